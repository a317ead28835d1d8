// Good free agents sought by the league clubs that can pay them.
//
// A club looks for a player only when its board plans the season in July, or
// when its squad falls below twelve, and then only for a role it has no
// starter for; for a starter's place it takes the best free agent it can
// pay, and the clubs that named a star it could not pay found him too dear
// when they came to him. A good player who came free, or whose talks failed,
// was never looked at by the clubs that could pay him and would have started
// him, and a star will not talk to a Serie A2 club: he sat unsigned until
// the next summer. A club short of players that could pay nobody, one up
// from the level below Serie A2 among them, signed nobody and played its
// season with nine.

#include "club/FreeAgentChase.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "club/PlayerReleases.h"
#include "club/TransferObjectives.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsPlayers.h"
#include "finance/WageRoom.h"
#include "market/ContractMoney.h"
#include "market/ContractTalks.h"
#include "market/TransferCompletion.h"
#include "market/TransferEvaluator.h"
#include "market/TransferTalks.h"
#include "squad/RoleRatings.h"
#include "squad/SquadCensus.h"

namespace {

constexpr int kGoodRating = 70;  // a free agent rated this much is sought

#define FreeAgentRow_COLUMNS(C)          \
  C(IdGiocatore, DbInt, "IdGiocatore")   \
  C(Generale, DbInt, "Generale")         \
  C(Ruolo, DbInt, "Ruolo")               \
  C(Ambizione, DbInt, "Ambizione")       \
  C(Flessibilita, DbInt, "Flessibilita") \
  C(Nascita, DbDate, "Nascita")
DB_RECORD(FreeAgentRow)

#define RoleBestRow_COLUMNS(C)     \
  C(IdSquadra, DbInt, "IdSquadra") \
  C(Ruolo, DbInt, "Ruolo")         \
  C(Best, DbInt, "Best")           \
  C(Worst, DbInt, "Worst")         \
  C(Players, DbInt, "Players")
DB_RECORD(RoleBestRow)

#define ClubCountRow_COLUMNS(C) \
  C(Club, DbInt, "Club")        \
  C(Count, DbInt, "Count")
DB_RECORD(ClubCountRow)

// A computer club as the chase sees it.
struct Chaser {
  bool league = false;  // plays in the leagues
  int girone = 0;
  int generale = 0;
  int players = 0;  // as its board counts them against the 14
  std::map<int, int> bestByRole;
  std::map<int, int> worstByRole;
  std::map<int, int> playersByRole;  // the roles it holds
  bool talking = false;              // already in talks with a free agent
  int64_t room = -1;                 // its wage room, read when first needed
  int spare = -1;                    // 1 with money to spare, read when first needed
};

// The computer-run league clubs, with the clubs outside the leagues too
// when `abroad`.
std::map<int, Chaser> ReadChasers(bool abroad) {
  std::map<int, Chaser> clubs;
  SquadreRow15 rows;
  BaseQueryText(7);
  rows.Open(AppendQueryText("%s WHERE Id>0"));
  for (; !rows.Eof(); rows.MoveNext()) {
    const bool league = PlaysInTheLeagues(rows.IdCampionato, rows.Girone);
    if ((league || abroad) && UserSlotOfTeam(rows.Id) < 1) {
      clubs[rows.Id].league = league;
      clubs[rows.Id].girone = rows.Girone;
      clubs[rows.Id].generale = rows.Generale;
    }
  }
  RoleBestRow best;
  best.Open(
      "SELECT IdSquadra, Ruolo, MAX(Generale) AS Best, MIN(Generale) AS Worst, COUNT(*) AS Players FROM "
      "Giocatori WHERE IdSquadra>0 "
      "GROUP BY IdSquadra, Ruolo");
  for (; !best.Eof(); best.MoveNext()) {
    auto club = clubs.find(best.IdSquadra);
    if (club == clubs.end()) continue;
    club->second.bestByRole[best.Ruolo] = best.Best;
    club->second.worstByRole[best.Ruolo] = best.Worst;
    club->second.playersByRole[best.Ruolo] = best.Players;
  }
  ClubCountRow talks;
  talks.Open(
      "SELECT IDSquadra AS Club,COUNT(*) AS Count FROM TrattativeContratti WHERE IdSquadraAttuale=0 GROUP BY "
      "IDSquadra");
  for (; !talks.Eof(); talks.MoveNext()) {
    auto club = clubs.find(talks.Club);
    if (club != clubs.end()) club->second.talking = true;
  }
  for (const auto& [id, players] : SquadsAtMost()) {
    auto club = clubs.find(id);
    if (club != clubs.end()) club->second.players = players;
  }
  return clubs;
}

// Whether the club would go after the player: he would start there (with
// money to spare, he would be better than its weakest of his role), talk to
// it, and find a place in its squad (a full squad lets the weakest of its
// most crowded role go when he signs), unless it has plenty of his role and
// room to take him.
bool WouldChase(int id, Chaser& club, const FreeAgentRow& player) {
  if (club.talking || club.players > kMaxSquad) return false;
  const auto held = club.playersByRole.find(player.Ruolo);
  if (club.players < kMaxSquad && held != club.playersByRole.end() && held->second >= kMostOfARole)
    return false;
  if (!PlayerWillMove(player.Generale, player.Flessibilita, club.generale, club.girone)) return false;
  const auto best = club.bestByRole.find(player.Ruolo);
  if (best == club.bestByRole.end() || best->second < player.Generale) return true;
  if (club.worstByRole[player.Ruolo] >= player.Generale) return false;
  if (club.spare < 0) club.spare = ClubHasMoneyToSpare(id) ? 1 : 0;
  return club.spare == 1;
}

// The free agents rated `least` or more whom nobody is talking to, best
// first. An injured player is sought once healed: a club takes on no long
// injury.
void OpenFreeAgents(FreeAgentRow& players, int least) {
  players.Open(
      "SELECT IdGiocatore, Generale, Ruolo, Ambizione, Flessibilita, Nascita FROM Giocatori WHERE "
      "IdSquadra=0 "
      "AND Generale>=? AND IdGiocatore NOT IN (SELECT IdGiocatore FROM TrattativeContratti) AND IdGiocatore "
      "NOT IN (SELECT RIC1 FROM Trattative WHERE Progresso IN (?,?,?)) AND IdGiocatore NOT IN (SELECT "
      "IdGiocatore FROM Infermeria WHERE Archiviato=0) ORDER BY Generale DESC",
      least, int(TransferAgreed), int(TransferAuthorised), int(TransferOfficial));
}

int64_t Request(const FreeAgentRow& player) {
  return ContractSalaryRequest(player.Generale, player.Ambizione, player.Flessibilita,
                               AgeInYears(player.Nascita), 0);
}

// The club's talk with the free agent; true when it was opened.
bool Approach(int club, int player, TransferEvaluator& evaluator) {
  evaluator.Offer = TransferOffer{};
  evaluator.Offer.RIC1 = player;
  evaluator.BuildOffer(club);
  return OpenTransferNegotiation(club, evaluator.Offer, 0, 0, NegotiationFreeAgent) != 0;
}

// A free agent as a short club weighs him.
struct FreeAgent {
  int id, generale, flessibilita, role;
  int64_t request;
};

// The best free agent of the market who will come to the club and whose
// request its wage room pays, else the one who will come asking least (none
// when nobody will come); only of a role it lacks with `lackedRoleOnly`,
// never of one it holds four of.
std::vector<FreeAgent>::iterator ChooseFreeAgent(const Chaser& club, std::vector<FreeAgent>& market,
                                                 bool lackedRoleOnly) {
  auto cheapest = market.end();
  for (auto agent = market.begin(); agent != market.end(); ++agent) {
    const auto held = club.playersByRole.find(agent->role);
    if (held != club.playersByRole.end() && (lackedRoleOnly || held->second >= kMostOfARole)) continue;
    if (!PlayerWillMove(agent->generale, agent->flessibilita, club.generale, club.girone)) continue;
    if (WageRoomPays(club.room, agent->request)) return agent;
    if (cheapest == market.end() || agent->request < cheapest->request) cheapest = agent;
  }
  return cheapest;
}

// Whether a club of the list is run by the computer.
bool AnyComputerClub(const std::string& ids) {
  if (ids.empty()) return false;
  SquadreRow15 rows;
  BaseQueryText(7);
  rows.Open(AppendQueryText("%s WHERE Id IN (%s)", ids.c_str()));
  for (; !rows.Eof(); rows.MoveNext()) {
    if (UserSlotOfTeam(rows.Id) < 1) return true;
  }
  return false;
}

}  // namespace

void LetCrowdedRolesGo() {
  for (const auto& [club, squad] : RecentSquadCensus()) {
    if (squad.mostOfARole > kMostOfARole && squad.players > kPlayableSquad && UserSlotOfTeam(club) < 1)
      MarkWeakestForRelease(club, kMostOfARole);
  }
}

void ChaseGoodFreeAgents() {
  FreeAgentRow players;
  OpenFreeAgents(players, kGoodRating);
  if (players.Eof()) return;
  std::map<int, Chaser> clubs = ReadChasers(false);
  TransferEvaluator evaluator;
  for (; !players.Eof(); players.MoveNext()) {
    const int64_t request = Request(players);
    int chaser = 0;
    for (auto& [id, club] : clubs) {
      if (!WouldChase(id, club, players)) continue;
      if (club.room < 0) club.room = ClubWageRoom(id);
      if (WageRoomPays(club.room, request) && (chaser == 0 || club.room > clubs[chaser].room)) chaser = id;
    }
    if (chaser != 0 && Approach(chaser, players.IdGiocatore, evaluator)) clubs[chaser].talking = true;
  }
}

void FillShortSquads() {
  // Most days no club is short of players or of a role.
  const std::map<int, int> squads = SquadsAtMost();
  if (std::none_of(squads.begin(), squads.end(),
                   [](const std::pair<const int, int>& squad) { return squad.second < kPlayableSquad; }) &&
      !AnyComputerClub(ClubsWithoutARole(RecentSquadCensus())))
    return;
  // A club outside the leagues is short only of a role its squad lacks: one
  // that a manager's purchase left without it held none for months.
  std::map<int, Chaser> clubs = ReadChasers(true);
  std::vector<int> shortClubs;
  for (const auto& [id, club] : clubs) {
    const bool lacksARole = club.playersByRole.size() < kLastPlayerRole;
    const bool isShort =
        club.league ? club.players < kPlayableSquad || lacksARole : lacksARole && !club.playersByRole.empty();
    if (isShort && !club.talking) shortClubs.push_back(id);
  }
  if (shortClubs.empty()) return;
  std::vector<FreeAgent> market;
  FreeAgentRow players;
  OpenFreeAgents(players, 0);
  for (; !players.Eof(); players.MoveNext()) {
    market.push_back(
        {players.IdGiocatore, players.Generale, players.Flessibilita, players.Ruolo, Request(players)});
  }
  TransferEvaluator evaluator;
  for (int id : shortClubs) {
    Chaser& club = clubs[id];
    club.room = ClubWageRoom(id);
    // A club without a player of a role looks for one of the roles it lacks;
    // short of players, it takes the best of any role when none of those
    // will come.
    const bool lacksARole = club.playersByRole.size() < kLastPlayerRole;
    auto chosen = ChooseFreeAgent(club, market, lacksARole);
    if (chosen == market.end() && lacksARole && club.league && club.players < kPlayableSquad)
      chosen = ChooseFreeAgent(club, market, false);
    if (chosen == market.end()) continue;
    Approach(id, chosen->id, evaluator);
    market.erase(chosen);
  }
}
