#include "finance/ClubAccountsWalk.h"

#include <cstdio>

#include "db/QueryText.h"
#include "finance/FinanceLedger.h"
#include "finance/GameDateParts.h"

void WalkClubAccounts(bool arenas, const std::function<void(ClubAccounts&)>& book) {
  GameDateParts today;
  today.SplitCurrentDate();
  FinanzeRow23 yearly;
  OpenSeasonYearlyRows(yearly, today.SeasonYear);
  SquadreRow15 clubs;
  BaseQueryText(7);
  clubs.Open(AppendQueryText("%s WHERE Id>0 ORDER BY Id"));
  ImpiantiRow2 seats;
  if (arenas) seats.Open("FROM Impianti WHERE IdSquadra>0 ORDER BY IdSquadra");

  for (; !yearly.Eof(); yearly.MoveNext()) {
    const int id = yearly.IdSquadra;
    if (!SeekClubRow(clubs, id, [](const SquadreRow15& c) { return c.Id; })) continue;
    if (arenas && !SeekClubRow(seats, id, [](const ImpiantiRow2& a) { return a.IdSquadra; })) continue;
    const int slot = UserSlotOfTeam(id);
    ClubAccounts accounts{yearly, clubs, arenas ? seats.Capienza : 0, slot > 0 ? slot : 0};
    book(accounts);
  }
}
