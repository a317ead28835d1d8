#pragma once
// The info box in layer 6: the player card, the comparison of two players, the
// team card and the help page of a screen. A screen asks for one by writing
// g_InfoType and then g_InfoSubject (or a screen id into g_HelpRequest); the
// frame driver zooms the panel in and calls BuildInfoBox once.
#include "db/Records.h"
#include "info/InfoBoxIds.h"

// Fills g_PopupLayer with the widgets of the kind named by g_InfoType.
void BuildInfoBox();
// The click of every close button: the frame driver tears the box down in the
// next frame, and the header ticker slides out.
void CloseInfoBox();

// The subject's rows while a box is open; each keeps its last result until it
// is opened again.
extern GiocatoriSquadreRow47 g_InfoPlayerRow;              // the player of the card
extern GiocatoriSquadreRow47 g_ComparePlayerRow;           // the comparison's list, then its last pick
extern SquadreRow10 g_InfoTeamRow;                         // the club of the team card
extern PensieriStringhe_pensieriRow6 g_PlayerThoughtsRow;  // the card player's thoughts

// The kinds' builders and their shared tests (PlayerCard.cpp, PlayerComparison.cpp, TeamCard.cpp).
void BuildPlayerCard();
void BuildPlayerComparison();
void BuildTeamCard();
void BuildHelpPage();

// The comparison's state and steps (PlayerComparison.cpp).
extern int g_CompareRatings[kCompareRatingRows][2];  // rating row, side (0 left, 1 right)
extern int g_CompareLeftPlayer;
extern int g_CompareRightPlayer;
extern int g_CompareTeamIds[kCompareTeamSlots];  // the clubs of the club box's items 1 to 49
extern int g_CompareLeague;
extern int g_CompareGroup;
void ShowComparedPlayer(int id, int side);
void MarkBetterRatings();
void OnCompareLeftArrow();
void OnCompareRightArrow();
void OnCompareLeagueChanged();
void FillComparePlayerList();

// The team card's tab switch (0 general, 1 staff) and its honours (TeamCard.cpp).
void OnTeamCardTab(int tab);
void FillTeamCardHonours();
