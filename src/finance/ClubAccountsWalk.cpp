#include "finance/ClubAccountsWalk.h"

#include <cstdio>
#include <vector>

#include "db/QueryText.h"
#include "finance/GameDateParts.h"

namespace {

// A yearly row with its club and arena (a club without one reads 0 seats).
// clang-format off
#define ClubYearRow_COLUMNS(C)                   \
  C(Row,         DbInt, "Finanze.rowid")         \
  C(IdSquadra,   DbInt, "Finanze.IdSquadra")     \
  C(Abbonati,    DbInt, "Finanze.Abbonati")      \
  C(INDirittiTV, DbInt, "Finanze.INDirittiTV")   \
  C(Generale,    DbInt, "Squadre.Generale")      \
  C(Girone,      DbInt, "Squadre.Girone")        \
  C(Obiettivo,   DbInt, "Squadre.Obiettivo")     \
  C(Capienza,    DbInt, "Impianti.Capienza")
// clang-format on
DB_RECORD(ClubYearRow)

}  // namespace

void WalkClubAccounts(bool arenas, const std::function<void(ClubAccounts&)>& book) {
  GameDateParts today;
  today.SplitCurrentDate();
  // Read whole before any booking: the changes are written after the walk.
  ClubYearRow rows;
  std::snprintf(g_QueryText, sizeof g_QueryText,
                "FROM (Finanze INNER JOIN Squadre ON Squadre.Id=Finanze.IdSquadra) %s JOIN Impianti ON "
                "Impianti.IdSquadra=Finanze.IdSquadra WHERE Finanze.Anno=? AND Finanze.Mese=0 AND "
                "Finanze.IdSquadra>0 ORDER BY Finanze.IdSquadra",
                arenas ? "INNER" : "LEFT");
  rows.Open(g_QueryText, today.SeasonYear);
  std::vector<FinanceRowUpdate> updates;
  for (; !rows.Eof(); rows.MoveNext()) {
    const int slot = UserSlotOfTeam(rows.IdSquadra);
    ClubAccounts accounts{rows.IdSquadra,
                          rows.Generale,
                          rows.Girone,
                          rows.Obiettivo,
                          arenas ? rows.Capienza : 0,
                          slot > 0 ? slot : 0,
                          rows.Abbonati,
                          rows.INDirittiTV,
                          {}};
    book(accounts);
    updates.push_back({rows.Row, accounts.changes});
  }
  SaveFinanceRows(updates);
}
