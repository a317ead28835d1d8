// A whole career season without frames: one manager at club 1, set up as
// the driver's `newcareer` does, then turn after turn from 01-07-2002 to
// 01-07-2003 (news marked read, the day loop, the manager's games played
// unwatched, the training), the 1 July rollover included. Prints one
// "name: value" per line:
//
//   seconds           the whole season, career start excluded
//   matches           games played in every competition before the rollover
//   advances          calls of the day loop
//   manager_fixtures  the manager's games played unwatched
//   rollover_seconds  the day-loop call that crossed 1 July 2003
//
//   bench_career [master database]   (default: the data folder's 001.rvk)

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../BenchHandsOffTurn.h"
#include "../BenchWorkingCopy.h"

#include "common/CareerSetup.h"
#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "platform/KitClock.h"
#include "season/NewCareer.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr uint32_t kVirtualClockSeconds = 1025481600;  // 1 July 2002: the same career every run
constexpr int kBenchClub = 1;
constexpr int kLastCompetition = 17;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

long long Count(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows.empty() || rows[0].empty() ? 0 : std::stoll(rows[0][0]);
}

// Games with a result in every competition's calendar.
long long PlayedMatches() {
  long long total = 0;
  for (int competition = 1; competition <= kLastCompetition; ++competition) {
    char table[16] = {};
    CompetitionTableName(TableCalendar, table, competition);
    total += Count(std::string("SELECT count(*) FROM ") + table + " WHERE PtCasa>0");
  }
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir = OpenBenchWorkingCopy("bench_career", "career", argc > 1 ? argv[1] : "");
  if (dir.empty()) return 1;
  const std::string working = (dir / "tmp.rvk").string();

  KitUseVirtualClock(0, kVirtualClockSeconds);
  GameSrand(kVirtualClockSeconds);
  std::string problem;
  if (!WriteWizardRows({kBenchClub}, &problem)) {
    std::fprintf(stderr, "bench_career: %s\n", problem.c_str());
    return 1;
  }
  {
    DbTransaction transaction;
    StartNewCareer();
  }

  const double end = DateSerialFromParts(1, 7, kCareerStartYear + 1);
  long long matches = 0;
  int advances = 0, managerFixtures = 0;
  double rolloverSeconds = 0;
  const Clock::time_point start = Clock::now();
  while (g_CurrentDate < end) {
    const Clock::time_point turn = Clock::now();
    const int seasonYear = g_SeasonYear;
    // The calendars go with the rollover: the games are counted in the last week before it.
    const long long playedSoFar = end - g_CurrentDate <= kMaxDaysPerAdvance ? PlayedMatches() : matches;
    DbTransaction transaction;
    managerFixtures += PlayHandsOffTurn().managerGames;
    ++advances;
    if (g_SeasonYear != seasonYear) {
      rolloverSeconds = Seconds(Clock::now() - turn);
      matches = playedSoFar;
    }
  }
  const double seconds = Seconds(Clock::now() - start);
  DbCloseConnection();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);

  std::printf("seconds: %.3f\n", seconds);
  std::printf("matches: %lld\n", matches);
  std::printf("advances: %d\n", advances);
  std::printf("manager_fixtures: %d\n", managerFixtures);
  std::printf("rollover_seconds: %.3f\n", rolloverSeconds);
  return 0;
}
