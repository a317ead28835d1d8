// Automatic line-ups and the call-up of a manager's club.

#include "squad/Lineup.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "db/BoundRecord.h"
#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "squad/RoleRatings.h"

// The players a line-up is chosen from.
// clang-format off
#define LineupRow_COLUMNS(C)           \
  C(IdGiocatore, DbInt, "Giocatori.IdGiocatore") \
  C(Ruolo,       DbInt, "Giocatori.Ruolo")       \
  C(Generale,    DbInt, "Giocatori.Generale")    \
  C(Scelto,      DbInt, "Giocatori.Scelto")
// clang-format on
DB_RECORD(LineupRow)

namespace {

// The index of the best free player (by Generale, first in row order on a
// tie) whose role is between `lowRole` and `highRole`; -1 for none.
int BestFreePlayer(const std::vector<LineupCandidate>& players, int lowRole, int highRole) {
  int best = -1;
  for (int i = 0; i < int(players.size()); ++i) {
    const LineupCandidate& p = players[i];
    if (p.slot != 0 || p.ruolo < lowRole || p.ruolo > highRole) continue;
    if (best < 0 || p.generale > players[best].generale) best = i;
  }
  return best;
}

constexpr int kStarterMinutes[kLineupStarters] = {34, 32, 30, 29, 27};
constexpr int kBenchMinutes[] = {16, 12, 9, 7, 4, 2, 2, 1, 1};
constexpr int kScorerShots[] = {28, 17, 13, 11, 9, 7, 5, 4, 3, 3, 2};

// The entry of `table` for the rank, its last entry beyond its end.
template <size_t N>
int ByRank(const int (&table)[N], int rank) {
  return table[std::min<size_t>(rank, N - 1)];
}

std::vector<int> RowOrder(const std::vector<LineupCandidate>& players) {
  std::vector<int> order(players.size());
  std::iota(order.begin(), order.end(), 0);
  return order;
}

}  // namespace

void ChooseStarters(std::vector<LineupCandidate>& players) {
  for (LineupCandidate& p : players) p.slot = 0;
  int found = 0;
  for (int role = kFirstPlayerRole; role <= kLastPlayerRole; ++role) {
    int pick = BestFreePlayer(players, role, role);
    if (pick < 0) {
      pick =
          BestFreePlayer(players, std::max(role - 1, kFirstPlayerRole), std::min(role + 1, kLastPlayerRole));
    }
    if (pick >= 0) {
      players[pick].slot = role;
      ++found;
    }
  }
  if (found == kLineupStarters) return;

  std::vector<int> order = RowOrder(players);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (players[a].ruolo != players[b].ruolo) return players[a].ruolo > players[b].ruolo;
    return players[a].generale > players[b].generale;
  });
  for (int k = 0; k < int(order.size()); ++k)
    players[order[k]].slot = k < kLineupStarters ? kLastPlayerRole - k : 0;
}

std::vector<int> CallUpOrder(const std::vector<LineupCandidate>& players) {
  std::vector<int> order = RowOrder(players);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (players[a].slot != players[b].slot) return players[a].slot > players[b].slot;
    return players[a].generale > players[b].generale;
  });
  return order;
}

void SetUsualMinutes(std::vector<SquadPlace>& squad) {
  std::vector<SquadPlace*> order;
  for (SquadPlace& p : squad) order.push_back(&p);
  std::sort(order.begin(), order.end(), [](const SquadPlace* a, const SquadPlace* b) {
    return a->generale != b->generale ? a->generale > b->generale : a->id < b->id;
  });
  int starters = 0;
  int bench = 0;
  for (int rank = 0; rank < int(order.size()); ++rank) {
    SquadPlace& p = *order[rank];
    p.shots = ByRank(kScorerShots, rank);
    p.minutes = p.slot != 0 ? ByRank(kStarterMinutes, starters++) : ByRank(kBenchMinutes, bench++);
  }
}

namespace {

// The club's healthy players, in the club's row order, and whether each is
// called up.
std::vector<LineupCandidate> HealthyPlayers(int teamId, std::vector<bool>* calledUp) {
  std::vector<LineupCandidate> players;
  LineupRow rec;
  rec.Open(
      "FROM Giocatori WHERE IdSquadra=? AND NOT EXISTS (SELECT 1 FROM Infermeria WHERE "
      "Infermeria.IdGiocatore=Giocatori.IdGiocatore AND Archiviato=0)",
      teamId);
  for (; !rec.Eof(); rec.MoveNext()) {
    players.push_back(LineupCandidate{rec.IdGiocatore, rec.Ruolo, rec.Generale, 0});
    if (calledUp != nullptr) calledUp->push_back(rec.Scelto != 0);
  }
  return players;
}

// One statement sets `column` of the club's players to the values by id
// (`others` for every player not named); only the rows that change are
// written.
void WriteByPlayer(int teamId, const char* column, const std::vector<std::pair<int, int>>& values,
                   const char* others) {
  std::string value = others;
  std::vector<DbValue> pairs;
  if (!values.empty()) {
    value = "CASE IdGiocatore";
    for (const auto& [id, v] : values) {
      value += " WHEN ? THEN ?";
      pairs.push_back(DbMakeValue(id));
      pairs.push_back(DbMakeValue(v));
    }
    value += std::string(" ELSE ") + others + " END";
  }
  std::vector<DbValue> params = pairs;
  params.push_back(DbMakeValue(teamId));
  params.insert(params.end(), pairs.begin(), pairs.end());
  DbExecuteWithParams(std::string("UPDATE Giocatori SET ") + column + "=" + value +
                          " WHERE IdSquadra=? AND " + column + "<>" + value,
                      params.data(), params.size());
}

// The healthy players' usual minutes and shot shares from their places.
void WriteUsualMinutes(int teamId, const std::vector<LineupCandidate>& players) {
  std::vector<SquadPlace> squad;
  for (const LineupCandidate& p : players) squad.push_back(SquadPlace{p.id, p.generale, p.slot, 0, 0});
  SetUsualMinutes(squad);
  std::vector<std::pair<int, int>> minutes;
  std::vector<std::pair<int, int>> shots;
  for (const SquadPlace& p : squad) {
    minutes.emplace_back(p.id, p.minutes);
    shots.emplace_back(p.id, p.shots);
  }
  // The injured keep theirs.
  WriteByPlayer(teamId, "Minuti", minutes, "Minuti");
  WriteByPlayer(teamId, "QT", shots, "QT");
}

}  // namespace

void AutoSelectLineup(int teamId) {
  std::vector<bool> calledUp;
  std::vector<LineupCandidate> players = HealthyPlayers(teamId, &calledUp);

  ChooseStarters(players);
  // The starters take their slots, everyone else (the injured too) has none.
  std::vector<std::pair<int, int>> slots;
  for (const LineupCandidate& p : players) {
    if (p.slot != 0) slots.emplace_back(p.id, p.slot);
  }
  WriteByPlayer(teamId, "Titolare", slots, "0");
  WriteUsualMinutes(teamId, players);

  const bool managersClub = UserSlotOfTeam(teamId) >= 1;
  const std::vector<int> order = CallUpOrder(players);
  for (int k = 0; k < int(order.size()); ++k) {
    const int i = order[k];
    const bool called = managersClub && k < kManagerCallUp;
    if (called != calledUp[i])
      DbExecute("UPDATE Giocatori SET Scelto=? WHERE IdGiocatore=?", called, players[i].id);
  }
}

void FollowSquadChange(int teamId) {
  if (UserSlotOfTeam(teamId) < 1) {
    AutoSelectLineup(teamId);
    return;
  }
  std::vector<LineupCandidate> players = HealthyPlayers(teamId, nullptr);
  ChooseStarters(players);
  WriteUsualMinutes(teamId, players);
}

void FollowEverySquadChange() {
  SquadreRow2b clubs;
  clubs.Open("SELECT Id, IdCampionato FROM Squadre WHERE Id>0");
  for (; !clubs.Eof(); clubs.MoveNext()) FollowSquadChange(clubs.Id);
}
