#pragma once
// Screen 502: the manager's scouts, their search assignments and their lists,
// and his own favourites.

#include <string>

void BuildScoutingScreen();
// The scout (a staff id) whose tab the screen opens on next, as a scout's
// report asks; 0 (and after every build) the first tab with a scout.
extern int g_ScoutingScreenScout;

// The attribute filter items of the screen: 0 "NESSUN FILTRO", then 13
// player ratings.
constexpr int kScoutAttributeCount = 14;
const char* ScoutAttributeName(int item);

// The conditions added to a list query, in the screen's order: the young
// filter (born after today - 8760 days), the market filter, then the
// attribute `item` at least `value`. Built from fixed texts and numbers only.
std::string ScoutListFilters(bool young, bool market, int item, int value, double today);
// The list query of a scout's tab (`scoutId`, the manager's club left out)
// or, with `scoutId` 0, of the favourites of manager `slot`, ordered by grid
// column `sortColumn`.
std::string ScoutListQuery(int scoutId, int slot, int club, const std::string& filters, int sortColumn);
