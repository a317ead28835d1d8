// A season of the finance calendar on a copy of the master database: one
// manager at club 1, the new career's accounts on 1 July 2002 (not timed),
// then the 365 days to 1 July 2003, committed every seven days as the day
// loop commits. Prints one "name: value" per line.
//
//   bench_finance [master database]   (default: the data folder's 001.rvk)

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../BenchWorkingCopy.h"

#include "common/FinanceDays.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "finance/FinanceSetup.h"
#include "platform/KitClock.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kSeasonYear = 2002;
constexpr int kSeasonDays = 365;
constexpr int kDaysPerCommit = 7;
constexpr int kManagersClub = 1;
constexpr uint32_t kVirtualClockSeconds = 1025481600;  // a fixed wall clock: the same season every run

long Count(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows.empty() || rows[0].empty() ? 0 : std::stol(rows[0][0]);
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir = OpenBenchWorkingCopy("bench_finance", "finance", argc > 1 ? argv[1] : "");
  if (dir.empty()) return 1;
  const std::string working = (dir / "tmp.rvk").string();

  KitUseVirtualClock(0, kVirtualClockSeconds);
  GameSrand(kSeasonYear);
  g_NumManagers = 1;
  g_CurrentManager = 1;
  for (int& team : g_ManagerTeam) team = 0;
  g_ManagerTeam[1] = kManagersClub;
  g_SeasonYear = kSeasonYear;
  g_CurrentDate = DateSerialFromParts(1, 7, kSeasonYear);
  {
    DbTransaction transaction;
    InitClubFinances();
  }

  double seconds = 0;
  double slowest = -1;
  double slowestDate = 0;
  RunFinanceDays(kSeasonDays, kDaysPerCommit, [&](double date, double daySeconds) {
    seconds += daySeconds;
    if (daySeconds > slowest) {
      slowest = daySeconds;
      slowestDate = date;
    }
  });

  char slowestText[16];
  DateToText(slowestText, slowestDate);
  char reached[16];
  DateToText(reached, g_CurrentDate);
  const long clubs = Count("SELECT COUNT(*) FROM Squadre WHERE Id>0");
  std::printf("clubs: %ld\n", clubs);
  std::printf("days: %d\n", kSeasonDays);
  std::printf("season_seconds: %.3f\n", seconds);
  std::printf("slowest_day: %s\n", slowestText);
  std::printf("slowest_day_ms: %.2f\n", slowest * 1000);
  // Every club opened the new season with a yearly row.
  const long opened = Count("SELECT COUNT(*) FROM Finanze WHERE Mese=0 AND Anno=2003");

  DbCloseConnection();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return opened == clubs && std::string(reached) == "01-07-2003" ? 0 : 1;
}
