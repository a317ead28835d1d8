#pragma once
// The search assignments of a manager's scouts (table Scouting, at most one
// row per scout): an area and a role, scanned a week of work at a time, each
// step reported to the manager.

#include "db/RecordsMarket.h"

// Scouting.TipoRicerca; 1 to 6 search the league of that IdCampionato.
enum ScoutingArea {
  ScoutAbroad = -1,     // clubs of the rest of Europe (IdCampionato above 6)
  ScoutFreeAgents = 0,  // players without a club
};

// One step of the assignment current in `search`: the start report on its
// first day; later the players of the role at the next 4 clubs (or the next
// 25 free agents) are rated and the finds listed, the next step set a week
// ahead or, when the area is exhausted, the search ended; then the report.
void RunScoutingAssignment(ScoutingRow8& search);

// Ends the scout's assignment, if he has one, with his list; unless
// `recallOnly` is set, gives him a new one starting tomorrow, whose first
// scan falls 4 to 8 days from today. Always true.
bool StartScoutingAssignment(int scoutId, int area, int role, bool recallOnly);

// Deletes the list of the scout of the row current in `search`, then the row.
void ClearScoutShortlist(ScoutingRow8& search);
