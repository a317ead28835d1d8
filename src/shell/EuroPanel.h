#pragma once
#include <cstdint>

#include "shell/gui/Widget.h"

class KitSurface;

// The European team picker (layer 4): a map that slides in from the right.
// Requesters set the league, group and callback and then g_EuroPanelState 1;
// the frame driver runs the slide and draws the map.
enum EuroPanelState { EuroPanelHidden = 0, EuroPanelOpening = 1, EuroPanelClosing = 2, EuroPanelOpen = 3 };

extern int g_EuroPanelState;
extern int g_EuroPanelFrame;  // slide frame 0..10
extern int g_EuroPanelX;      // x of the map
extern int g_EuroPanelTeam;   // the club picked, 0 none
extern WidgetCallback g_EuroPanelCallback;
extern int g_EuroPanelLeague;             // league shown, 1..6, 7 for the clubs of no league ("Altre")
extern int g_EuroPanelGroup;              // 1 or 2: Serie A1/A2, or for "Altre" Coppa Europa/Super Lega
extern uint8_t g_EuroPanelOthersEnabled;  // the "Altre" button works
extern KitSurface* g_EuroMapSurface;      // the map of the league shown; null when none

// 0 creates the map, 1..7 load that league's map, -1 deletes it.
void SetEuroPanelMap(int league);
void BuildEuroPanel();
// Places the widgets for slide frame 0..9.
void MoveEuroPanel(int frame);
// Clears the picker's layer, deletes the map, gives input back to layers 3, 2, 1, state hidden.
void CloseEuroPanel();
// Fills the two lists (up to 20 clubs by name) and the title for the league and group shown.
void FillEuroPanelLists();
// The picker's callbacks.
void OnEuroLeagueButton(int league);
void OnEuroGroupCheck(int box);
void OnEuroTeamPicked(int list);
void StartEuroPanelClose();

// Widget ids of the picker's layer.
enum EuroPanelIds {
  EuroImageTitle = 1,
  EuroButtonClose = 1,
  EuroButtonOthers = 2,
  EuroButtonFirstCountry = 3,  // 3..8: Italy, Spain, Greece, Turkey, Germany, France
  EuroListLeft = 1,
  EuroListRight = 2,
  EuroCheckGroup1 = 1,
  EuroCheckGroup2 = 2,
};
