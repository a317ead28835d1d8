#pragma once
// The player card's three files (PlayerCard.cpp, PlayerCardStats.cpp,
// PlayerCardMarket.cpp) and what they share.
#include <string>

#include "db/RecordsPlayerSheets.h"

// The card's player is the current manager's, and the game is at the desk:
// only then the own-club features (form, morale, thoughts, release, renewal,
// market status) are on.
bool CardOwnPlayerInGame();
// The card's player belongs to a club (not a free agent).
bool CardPlayerHasClub();
// The player's club by name; a free agent's reads "Svincolato", for him alone
// (the row of the free players is named for them all).
std::string PlayerClubName(const GiocatoriSquadreRow47& p);
// The club's name, with its division for a club of the six leagues:
// "Audax Brenzano (serie A1)".
std::string ClubWithSeries(const GiocatoriSquadreRow47& p);

// Statistics tab: Grids 1 and 2 and ComboBox 1, created hidden and filled.
void BuildPlayerCardStats();
void FillPlayerSeasonStats();
void FillPlayerHonoursGrid();

// Market tab and header actions, in creation order: Image 3 to Button 9; then
// (after the card's thought arrows) Buttons 12 and 13; then (after the
// thought) Label 32 and the choice between Buttons 5 and 9.
void BuildPlayerCardMarket();
void BuildReleaseConfirmation();
void FinishPlayerCardMarket();
// Shows the renewal button by its rule and enables the market-status box for
// an own player (the market tab being shown).
void ApplyMarketTabRules();
void FillAdmirersGrid();
void FillInterestedClubsGrid();
bool CanReleasePlayer();
bool NoOpenTransferTalks();
bool IsBeforeOfferDeadline();
bool RenewalAllowed();

// Tab switch (0 general, 1 statistics, 2 market) and thought browsing.
void OnPlayerCardTab(int tab);
void ShowCurrentThought();
void OnThoughtArrow(int direction);
extern int g_ThoughtCount;
extern int g_ThoughtIndex;
