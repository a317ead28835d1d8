#pragma once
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
extern int g_EuroPanelLeague;      // league shown, 1..7
extern KitSurface* g_EuroMapSurface;  // the map of the league shown; null when none

// 0 creates the map, 1..7 load that league's map, -1 deletes it.
void SetEuroPanelMap(int league);
void BuildEuroPanel();
// Places the widgets for slide frame 0..9.
void MoveEuroPanel(int frame);
// Clears the picker's layer, deletes the map, gives input back to layers 3, 2, 1, state hidden.
void CloseEuroPanel();
