#pragma once
// The walk the periodic bookings share: the running season's yearly rows,
// each with its club (and, when asked, its arena), in order of club id.

#include <functional>

#include "db/RecordsFinance.h"

// One club as a booking sees it.
struct ClubAccounts {
  FinanzeRow23& yearly;  // the club's yearly row of the running season
  int id;
  int rating;     // Squadre.Generale
  int division;   // Squadre.Girone
  int objective;  // Squadre.Obiettivo
  int capacity;   // the arena's seats (0 when the walk reads no arenas)
  int slot;       // the manager's slot 1..4, 0 for a computer club
};

// Calls `book` for every club with a yearly row of the running season, a
// Squadre row and, with `arenas`, an arena, in order of club id. A club
// missing from one of the lists is passed over (and so draws nothing).
void WalkClubAccounts(bool arenas, const std::function<void(ClubAccounts&)>& book);
