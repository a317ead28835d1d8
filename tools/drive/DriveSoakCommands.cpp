#include "drive/DriveSoakCommands.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "db/WorldInvariants.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "drive/DriveTurnCommands.h"
#include "season/NewCareer.h"
#include "season/SeasonGlobals.h"
#include "setup/SaveFiles.h"

namespace {

constexpr double kMaxSeasonDays = 400;
constexpr int kMaxTurnsOnOneDay = 40;

std::string Today() {
  char text[16];
  DateToText(text, g_CurrentDate);
  return text;
}

// The peak resident memory of this process in kB (VmHWM), 0 when unknown.
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// The bytes of the working database's pages that hold data (its free pages
// left out).
long long UsedDatabaseBytes() {
  long long value[3] = {};
  const char* pragmas[] = {"PRAGMA page_count", "PRAGMA freelist_count", "PRAGMA page_size"};
  for (int i = 0; i < 3; ++i) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(g_DbConnection.db, pragmas[i], -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
      value[i] = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
  }
  return (value[0] - value[1]) * value[2];
}

}  // namespace

bool DriveNextSeason(const DriveLine& line, std::string* error) {
  if (!DriveNoArguments(line, error)) return false;
  const auto start = std::chrono::steady_clock::now();
  const int season = g_SeasonYear;
  const double firstDay = g_CurrentDate;
  double lastDate = g_CurrentDate;
  int turnsOnOneDay = 0;
  while (g_SeasonYear == season) {
    // A full disk or the last day stops the world, as it stops autoplay.
    if (DriveWorldStopped()) return DriveState(DriveLine{}, error);
    if (g_CurrentDate - firstDay > kMaxSeasonDays) {
      *error = Today() + ": no rollover in " + std::to_string(static_cast<int>(kMaxSeasonDays)) + " days";
      return false;
    }
    if (!DrivePlayOneTurn(error)) return false;
    if (g_CurrentDate != lastDate) {
      // The days behind are settled whole (a manager's game waits on its
      // day's other games until the next advance): the rules a saved game
      // must keep to be loaded hold now, and so do the standings (checked as
      // they fill, before the rollover empties them) and the jersey numbers.
      // The rules read the game as its save would hold it.
      WriteSaveRow();
      const std::string broken = FirstBrokenRuleOfSettledDays(g_DbConnection.db);
      if (!broken.empty()) {
        *error = Today() + ": " + broken;
        return false;
      }
      lastDate = g_CurrentDate;
      turnsOnOneDay = 0;
    } else if (++turnsOnOneDay > kMaxTurnsOnOneDay) {
      *error = Today() + ": the date does not move on";
      return false;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(DbWorkingDatabasePath(), ec);
  DriveState(DriveLine{}, error);
  std::cout << "season " << g_SeasonYear << " seconds " << seconds << " database " << (ec ? 0 : bytes)
            << " used " << UsedDatabaseBytes() << " peak " << PeakResidentKb() << std::endl;
  return true;
}

bool DriveInvariants(const DriveLine& line, std::string* error) {
  if (!DriveNoArguments(line, error)) return false;
  if (!g_DbConnection.IsOpen()) {
    *error = "no game database is open";
    return false;
  }
  // The honours of the season before, once a career has finished one.
  const int finished = g_SeasonYear > kCareerStartYear ? g_SeasonYear - 1 : 0;
  WriteSaveRow();
  const std::string broken = FirstBrokenInvariant(g_DbConnection.db, finished);
  if (!broken.empty()) {
    *error = Today() + ": " + broken;
    return false;
  }
  std::cout << "invariants ok" << std::endl;
  return true;
}
