#pragma once
// The walk the periodic bookings share: the running season's yearly rows,
// each with its club (and, when asked, its arena), in order of club id.

#include <functional>

#include "finance/FinanceLedger.h"

// One club as a booking sees it.
struct ClubAccounts {
  int id;
  int rating;                 // Squadre.Generale
  int division;               // Squadre.Girone
  int objective;              // Squadre.Obiettivo
  int capacity;               // the arena's seats (0 when the walk reads no arenas)
  int slot;                   // the manager's slot 1..4, 0 for a computer club
  int holders;                // the yearly row's Abbonati
  int tvRights;               // the yearly row's INDirittiTV
  FinanceRowChanges changes;  // what the booking adds to the yearly row
};

// Calls `book` for every club with a yearly row of the running season, a
// Squadre row and, with `arenas`, an arena, in order of club id. A club
// missing from one of the lists is passed over (and so draws nothing). The
// changes the bookings leave in their ClubAccounts are written to the yearly
// rows together once the walk is over.
void WalkClubAccounts(bool arenas, const std::function<void(ClubAccounts&)>& book);
