#include "finance/ClubAccountsWalk.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "finance/GameDateParts.h"

namespace {

// clang-format off
#define YearlyAccountsRow_COLUMNS(C)           \
  C(Row,         DbInt, "Finanze.rowid")       \
  C(IdSquadra,   DbInt, "Finanze.IdSquadra")   \
  C(Abbonati,    DbInt, "Finanze.Abbonati")    \
  C(INDirittiTV, DbInt, "Finanze.INDirittiTV")
// clang-format on
DB_RECORD(YearlyAccountsRow)

// clang-format off
#define ClubFiguresRow_COLUMNS(C)   \
  C(Id,        DbInt, "Id")         \
  C(Generale,  DbInt, "Generale")   \
  C(Girone,    DbInt, "Girone")     \
  C(Obiettivo, DbInt, "Obiettivo")
// clang-format on
DB_RECORD(ClubFiguresRow)

struct YearlyRow {
  int64_t rowid;
  int club;
  int holders;
  int tvRights;
};

struct ClubFigures {
  int id;
  int rating;
  int division;
  int objective;
};

struct Arena {
  int club;
  int capacity;
};

// The season's yearly rows in order of club id, one club's rows in the order
// they were written. Sorting here costs less than an ORDER BY.
std::vector<YearlyRow> ReadYearlyRows(int seasonYear) {
  std::vector<YearlyRow> list;
  YearlyAccountsRow rows;
  rows.Open("FROM Finanze WHERE Anno=? AND Mese=0 AND IdSquadra>0", seasonYear);
  for (; !rows.Eof(); rows.MoveNext())
    list.push_back({rows.Row, rows.IdSquadra, rows.Abbonati, rows.INDirittiTV});
  std::stable_sort(list.begin(), list.end(),
                   [](const YearlyRow& a, const YearlyRow& b) { return a.club < b.club; });
  return list;
}

// The clubs and the arenas in order of club id (their key).
std::vector<ClubFigures> ReadClubs() {
  std::vector<ClubFigures> list;
  ClubFiguresRow clubs;
  clubs.Open("FROM Squadre WHERE Id>0");
  for (; !clubs.Eof(); clubs.MoveNext())
    list.push_back({clubs.Id, clubs.Generale, clubs.Girone, clubs.Obiettivo});
  return list;
}

std::vector<Arena> ReadArenas() {
  std::vector<Arena> list;
  ImpiantiRow2 arenas;
  arenas.Open("FROM Impianti WHERE IdSquadra>0");
  for (; !arenas.Eof(); arenas.MoveNext()) list.push_back({arenas.IdSquadra, arenas.Capienza});
  return list;
}

// Moves `at` forward to the club's entry of a list in order of club id; true when found.
template <class T, class IdOf>
bool SeekClub(const std::vector<T>& list, std::size_t& at, int club, IdOf idOf) {
  while (at < list.size() && idOf(list[at]) < club) ++at;
  return at < list.size() && idOf(list[at]) == club;
}

}  // namespace

void WalkClubAccounts(bool arenas, const std::function<void(ClubAccounts&)>& book) {
  GameDateParts today;
  today.SplitCurrentDate();
  // Read whole before any booking: the changes are written after the walk.
  const std::vector<YearlyRow> yearly = ReadYearlyRows(today.SeasonYear);
  const std::vector<ClubFigures> clubs = ReadClubs();
  const std::vector<Arena> seats = arenas ? ReadArenas() : std::vector<Arena>{};
  std::vector<FinanceRowUpdate> updates;
  std::size_t club = 0;
  std::size_t arena = 0;
  for (const YearlyRow& row : yearly) {
    if (!SeekClub(clubs, club, row.club, [](const ClubFigures& c) { return c.id; })) continue;
    if (arenas && !SeekClub(seats, arena, row.club, [](const Arena& a) { return a.club; })) continue;
    const ClubFigures& c = clubs[club];
    const int slot = UserSlotOfTeam(row.club);
    ClubAccounts accounts{row.club,
                          c.rating,
                          c.division,
                          c.objective,
                          arenas ? seats[arena].capacity : 0,
                          slot > 0 ? slot : 0,
                          row.holders,
                          row.tvRights,
                          {}};
    book(accounts);
    updates.push_back({row.rowid, accounts.changes});
  }
  SaveFinanceRows(updates);
}
