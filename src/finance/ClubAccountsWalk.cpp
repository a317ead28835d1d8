#include "finance/ClubAccountsWalk.h"

#include <cstddef>
#include <vector>

#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "finance/FinanceLedger.h"
#include "finance/GameDateParts.h"

namespace {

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

// The clubs and arenas are read whole before the walk writes: a cursor moved
// after a write reads its row again.
std::vector<ClubFigures> ReadClubs() {
  std::vector<ClubFigures> list;
  SquadreRow15 clubs;
  BaseQueryText(7);
  clubs.Open(AppendQueryText("%s WHERE Id>0 ORDER BY Id"));
  for (; !clubs.Eof(); clubs.MoveNext())
    list.push_back({clubs.Id, clubs.Generale, clubs.Girone, clubs.Obiettivo});
  return list;
}

std::vector<Arena> ReadArenas() {
  std::vector<Arena> list;
  ImpiantiRow2 arenas;
  arenas.Open("FROM Impianti WHERE IdSquadra>0 ORDER BY IdSquadra");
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
  const std::vector<ClubFigures> clubs = ReadClubs();
  const std::vector<Arena> seats = arenas ? ReadArenas() : std::vector<Arena>{};
  FinanzeRow23 yearly;
  OpenSeasonYearlyRows(yearly, today.SeasonYear);
  std::size_t club = 0;
  std::size_t arena = 0;
  for (; !yearly.Eof(); yearly.MoveNext()) {
    const int id = yearly.IdSquadra;
    if (!SeekClub(clubs, club, id, [](const ClubFigures& c) { return c.id; })) continue;
    if (arenas && !SeekClub(seats, arena, id, [](const Arena& a) { return a.club; })) continue;
    const ClubFigures& c = clubs[club];
    const int slot = UserSlotOfTeam(id);
    ClubAccounts accounts{yearly,
                          id,
                          c.rating,
                          c.division,
                          c.objective,
                          arenas ? seats[arena].capacity : 0,
                          slot > 0 ? slot : 0};
    book(accounts);
  }
}
