// bench_world's squads: their sizes, the free agents, where the stars play,
// the players' ages and the squads' roles.

#include <algorithm>
#include <array>

#include "WorldBench.h"
#include "db/GameDates.h"
#include "season/SeasonGlobals.h"
#include "squad/RoleRatings.h"

namespace {

// Where the world's players rated 80 or more are, and how old the players at
// clubs are on 1 October.
void MeasureStarsAndAges(Lines* lines, int season) {
  const double stars = Number("SELECT COUNT(*) FROM Giocatori WHERE Generale>=80");
  lines->Set("league_share_80", season,
             100 * Ratio(Number("SELECT COUNT(*) " + kLeaguePlayers + " AND Generale>=80"), stars));
  // The groups are sorted by size and cut to one row, so this is the largest number of such
  // players at a single club outside the league. IdSquadra>0 keeps the free agents from forming a
  // group.
  lines->Set("outside_80_most", season,
             Number(std::string("SELECT COUNT(*) c FROM Giocatori WHERE Generale>=80 AND IdSquadra>0 AND "
                                "IdSquadra NOT IN (") +
                    kLeagueClubs + ") GROUP BY IdSquadra ORDER BY c DESC LIMIT 1"));
  // The age is SQL text, placed in both conditions below, so the database works it out for each
  // player.
  const std::string age = AgeOn(DateSerialFromParts(1, kOctober, g_SeasonYear));
  lines->Set("players_38", season,
             Number("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra>0 AND " + age + ">=38"));
  lines->Set("players_40", season,
             Number("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra>0 AND " + age + ">=40"));
}

}  // namespace

// Builds a table of player counts by club and role, then counts clubs, not roles. A club with
// seven players of one role and none of another adds one to all three lines.
void MeasureSquadRoles(Lines* lines, int season) {
  constexpr int kCrowded = 5, kVeryCrowded = 7;
  std::map<std::string, std::array<int, kLastPlayerRole + 1>> clubs;
  // GROUP BY returns no row for a role nobody plays, so every club starts with zeros; otherwise a
  // club without players would be left out of the missing count.
  for (const auto& r : BenchSelect(std::string("SELECT Id FROM (") + kLeagueClubs + ")")) clubs[r[0]] = {};
  for (const auto& r :
       BenchSelect("SELECT IdSquadra, Ruolo, COUNT(*) " + kLeaguePlayers + " GROUP BY IdSquadra, Ruolo")) {
    const int role = std::stoi(r[1]);
    // The role is an index into the array, so a value outside the range must be dropped.
    if (role >= kFirstPlayerRole && role <= kLastPlayerRole) clubs[r[0]][role] = std::stoi(r[2]);
  }
  int crowded = 0, veryCrowded = 0, missing = 0;
  for (const auto& [club, roles] : clubs) {
    // The search starts at kFirstPlayerRole because slots below it are never filled; the count of
    // zeros further down skips them for the same reason.
    const auto most = *std::max_element(roles.begin() + kFirstPlayerRole, roles.end());
    crowded += most >= kCrowded;
    veryCrowded += most >= kVeryCrowded;
    missing += std::count(roles.begin() + kFirstPlayerRole, roles.end(), 0) > 0;
  }
  lines->Set("clubs_role_5plus", season, crowded);
  lines->Set("clubs_role_7plus", season, veryCrowded);
  lines->Set("clubs_role_missing", season, missing);
}

void MeasureSquads(Lines* lines, int season) {
  // Counting in a subquery for each club gives 0 for an empty squad, which grouping the players by
  // club would lose.
  const BenchRows squads =
      BenchSelect(std::string("SELECT (SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=c.Id) FROM (") +
                  kLeagueClubs + ") c");
  // The large start value gives way to the first squad read; with no clubs the minimum is reported
  // as 0.
  double smallest = squads.empty() ? 0 : 1e9, total = 0;
  for (const auto& r : squads) {
    smallest = std::min(smallest, std::stod(r[0]));
    total += std::stod(r[0]);
  }
  lines->Set("squad_min", season, smallest);
  lines->Set("squad_avg", season, Ratio(total, double(squads.size())));
  lines->Set("free_agents", season, Number("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=0"));
  // The two rating lines overlap: a free agent rated 85 counts in both.
  lines->Set("free_agents_70", season,
             Number("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=0 AND Generale>=70"));
  lines->Set("free_agents_80", season,
             Number("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=0 AND Generale>=80"));
  MeasureStarsAndAges(lines, season);
}
