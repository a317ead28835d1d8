#include "drive/DriveSeasonCommands.h"

#include <iostream>
#include <string>

#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "season/ObjectiveFlags.h"
#include "season/RoundRobin.h"
#include "season/SettleRound.h"
#include "season/Standings.h"

namespace {

constexpr long long kLastCompetition = 17;
constexpr long long kMaxPhase = 6;
constexpr long long kMaxMatchday = 99;

bool ParseCompetitionArgs(const DriveLine& line, int count, long long* values, std::string* error,
                          const char* usage) {
  if (!DriveParseInts(line.args, count, values)) {
    *error = usage;
    return false;
  }
  const long long* c = values + count - 3;  // competition, phase, group come last
  if (c[0] < 1 || c[0] > kLastCompetition || c[1] < 1 || c[1] > kMaxPhase || c[2] < 0 || c[2] > 4) {
    *error = "expects a competition from 1 to 17, a phase from 1 to 6 and a group from 0 to 4";
    return false;
  }
  if (!g_DbConnection.IsOpen()) DbResetWorkingDatabase();
  return true;
}

}  // namespace

bool DrivePhase(const DriveLine& line, std::string* error) {
  long long v[3];
  if (!ParseCompetitionArgs(line, 3, v, error, "expects C F G")) return false;
  const int competition = static_cast<int>(v[0]), phase = static_cast<int>(v[1]),
            group = static_cast<int>(v[2]);
  int result;
  {
    DbTransaction work;
    // The first groups of the European cups are drawn as the new-game wizard does.
    if ((competition == 13 || competition == 14) && phase == 1) {
      result = CreateRoundRobin(competition, 1, 1);
    } else {
      result = BuildPhaseFixtures(competition, phase, group);
    }
    if (phase > 1 && result != 0) UpdateObjectiveFlags(competition, phase, group);
  }
  std::cout << result << std::endl;
  return true;
}

bool DriveRound(const DriveLine& line, std::string* error) {
  long long v[4];
  if (!ParseCompetitionArgs(line, 4, v, error, "expects D C F G")) return false;
  if (v[0] < 1 || v[0] > kMaxMatchday) {
    *error = "expects a matchday from 1 to 99";
    return false;
  }
  DbTransaction work;
  SettleRound(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3]));
  return true;
}

bool DriveRank(const DriveLine& line, std::string* error) {
  long long v[3];
  if (!ParseCompetitionArgs(line, 3, v, error, "expects C F G")) return false;
  const int competition = static_cast<int>(v[0]), phase = static_cast<int>(v[1]),
            group = static_cast<int>(v[2]);
  const int result = RankGroupStandings(competition, phase, group);
  std::cout << result << '\n';
  if (result == 1) {
    const int clubs = CompetitionFormat(FormatTeams, competition, phase, group);
    const int groups = CompetitionFormat(FormatGroups, competition, phase, group);
    for (int k = 0; k < groups; ++k) {
      for (int i = 0; i < clubs; ++i) std::cout << (i > 0 ? " " : "") << g_StandingsOrder[k][i];
      std::cout << '\n';
    }
  }
  std::cout.flush();
  return true;
}
