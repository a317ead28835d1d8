// Automatic line-ups and the call-up of a manager's club.

#include "squad/Lineup.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "db/BoundRecord.h"
#include "db/DbConnection.h"
#include "db/QueryText.h"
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

void AutoSelectLineup(int teamId) {
  std::vector<LineupCandidate> players;
  std::vector<bool> calledUp;
  {
    LineupRow rec;
    rec.Open(
        "FROM Giocatori WHERE IdSquadra=? AND NOT EXISTS (SELECT 1 FROM Infermeria WHERE "
        "Infermeria.IdGiocatore=Giocatori.IdGiocatore AND Archiviato=0)",
        teamId);
    for (; !rec.Eof(); rec.MoveNext()) {
      players.push_back(LineupCandidate{rec.IdGiocatore, rec.Ruolo, rec.Generale, 0});
      calledUp.push_back(rec.Scelto != 0);
    }
  }

  ChooseStarters(players);
  // One statement for every slot: the starters take theirs, everyone else
  // (the injured too) has none; only the rows that change are written.
  std::string slot = "CASE IdGiocatore";
  std::vector<DbValue> slots;
  for (const LineupCandidate& p : players) {
    if (p.slot == 0) continue;
    slot += " WHEN ? THEN ?";
    slots.push_back(DbMakeValue(p.id));
    slots.push_back(DbMakeValue(p.slot));
  }
  if (slots.empty()) {
    DbExecute("UPDATE Giocatori SET Titolare=0 WHERE IdSquadra=? AND Titolare<>0", teamId);
  } else {
    slot += " ELSE 0 END";
    std::vector<DbValue> values = slots;
    values.push_back(DbMakeValue(teamId));
    values.insert(values.end(), slots.begin(), slots.end());
    DbExecuteWithParams("UPDATE Giocatori SET Titolare=" + slot + " WHERE IdSquadra=? AND Titolare<>" + slot,
                        values.data(), values.size());
  }

  const bool managersClub = UserSlotOfTeam(teamId) >= 1;
  const std::vector<int> order = CallUpOrder(players);
  for (int k = 0; k < int(order.size()); ++k) {
    const int i = order[k];
    const bool called = managersClub && k < kManagerCallUp;
    if (called != calledUp[i])
      DbExecute("UPDATE Giocatori SET Scelto=? WHERE IdGiocatore=?", called, players[i].id);
  }
}
