/*
 * Keeps one cached count of the clubs' squads and refreshes it at two costs: squad sizes are
 * queried at every count, roles just for clubs whose size changed or that a deal marked as moved.
 * Marks gather between counts and are used up by the next one. Each entry point reaches the cache
 * through a check of the connection's epoch, so a count from one database is not served for
 * another.
 */
#include "squad/SquadCensus.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "db/BoundRecord.h"
#include "db/DbConnection.h"
#include "db/IdList.h"
#include "season/SeasonGlobals.h"
#include "squad/RoleRatings.h"

namespace {

#define SquadSizeRow_COLUMNS(C) \
  C(Club, DbInt, "Club")        \
  C(Players, DbInt, "Players")
DB_RECORD(SquadSizeRow)

#define RoleCountRow_COLUMNS(C) \
  C(Club, DbInt, "Club")        \
  C(Roles, DbInt, "Roles")      \
  C(Most, DbInt, "Most")
DB_RECORD(RoleCountRow)

struct Census {
  uint64_t epoch = 0;  // the connection's: another database, or the same opened again, counts afresh
  double date = -1;
  std::map<int, SquadCensus> squads;
  std::set<int> moved;  // clubs whose players a deal moved since the count
};
Census g_Census;

// The census of the open database: a new one when the database is.
Census& CurrentCensus() {
  if (g_Census.epoch != g_DbConnection.epoch) {
    g_Census = Census{};
    g_Census.epoch = g_DbConnection.epoch;
  }
  return g_Census;
}

}  // namespace

const std::map<int, SquadCensus>& CountSquads() {
  Census& census = CurrentCensus();
  std::map<int, SquadCensus> squads;
  std::string changed;
  SquadSizeRow sizes;
  sizes.Open(
      "SELECT IdSquadra AS Club,COUNT(*) AS Players FROM Giocatori WHERE IdSquadra>0 GROUP BY IdSquadra");
  for (; !sizes.Eof(); sizes.MoveNext()) {
    // The role fields hold defaults here; either the previous entry replaces them or the second
    // query fills them in.
    SquadCensus squad{sizes.Players, false};
    const auto last = census.squads.find(sizes.Club);
    // Size alone would miss an exchange: one player out and one in leaves 12 at 12 though the
    // roles may differ, hence the test of the moved clubs.
    if (last != census.squads.end() && last->second.players == squad.players &&
        census.moved.count(sizes.Club) == 0) {
      squad = last->second;
    } else {
      AppendToIdList(&changed, sizes.Club);
    }
    squads[sizes.Club] = squad;
  }
  if (!changed.empty()) {
    RoleCountRow roles;
    roles.Open(
        "SELECT IdSquadra AS Club,COUNT(DISTINCT Ruolo) AS Roles,MAX(Players) AS Most FROM (SELECT "
        "IdSquadra,Ruolo,COUNT(*) AS Players FROM Giocatori WHERE IdSquadra IN (" +
        changed + ") GROUP BY IdSquadra,Ruolo) GROUP BY IdSquadra");
    for (; !roles.Eof(); roles.MoveNext()) {
      // The inner query yields one row per club and role held, so squads of 3, 2, 4, 0 and 3 by
      // role give Roles 4, below 5, and Most 4.
      squads[roles.Club].lacksARole = roles.Roles < kLastPlayerRole;
      squads[roles.Club].mostOfARole = roles.Most;
    }
  }
  // Callers hold a reference to this map, so a later count changes what they see.
  census.squads = std::move(squads);
  census.moved.clear();
  census.date = g_CurrentDate;
  return census.squads;
}

const std::map<int, SquadCensus>& RecentSquadCensus() {
  const Census& census = CurrentCensus();
  // With the current day at 100, a count dated 99 or 100 is reused and one dated 98 is taken
  // again. A club marked as moved does not by itself force a recount here.
  if (census.date >= g_CurrentDate - 1) return census.squads;
  return CountSquads();
}

void NoteSquadMoved(int club) { CurrentCensus().moved.insert(club); }

std::string ClubsWithoutARole(const std::map<int, SquadCensus>& census) {
  std::string ids;
  for (const auto& [club, squad] : census) {
    if (squad.lacksARole) AppendToIdList(&ids, club);
  }
  return ids;
}
