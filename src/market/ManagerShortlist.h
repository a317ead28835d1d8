#pragma once
// Whether players are among a human manager's favourites (Shortlist rows
// whose IdAllenatore is minus the manager's slot). The lists are held in
// memory for the current game day; while the day's simulation runs (the wait
// box is shown) every question goes to the table.

#include "setup/SetupGlobals.h"

constexpr int kShortlistCacheSize = 300;

// Per slot 1..4: the player ids of the manager's list, their count (-1 when
// the list holds more than kShortlistCacheSize ids and is asked in the table
// instead), and the day the lists were read.
extern int g_ManagerShortlistIds[kMaxManagers + 1][kShortlistCacheSize];
extern int g_ManagerShortlistCount[kMaxManagers + 1];
extern double g_ManagerShortlistDate;

// True when any of the six ids (0 = none, never matches) is on the list of
// the manager in `slot` (1..4).
bool AnyOnManagerShortlist(int slot, const int players[6]);
bool IsOnManagerShortlist(int slot, int player);

// Forgets the lists, so the next question reads the table again. Called when
// a game is loaded and when a new career starts.
void ResetManagerShortlistCache();
