/*
 * Runs the computer clubs' jobs from a script, opening the working database first if needed and
 * wrapping the work in a transaction.
 */
#include "drive/DriveClubCommands.h"

#include <iostream>

#include "common/ClubDays.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "season/SeasonGlobals.h"

namespace {

// The error text in DriveClubDays spells out this limit too.
constexpr long long kMaxClubDays = 400;

}  // namespace

bool DriveClubStart(const DriveLine& line, std::string* error) {
  if (!line.args.empty()) {
    *error = "takes no arguments";
    return false;
  }
  if (!g_DbConnection.IsOpen()) DbResetWorkingDatabase();
  DbTransaction transaction;
  StartClubJobs();
  return true;
}

bool DriveClubDays(const DriveLine& line, std::string* error) {
  long long days = 0;
  if (!DriveParseInts(line.args, 1, &days) || days < 1 || days > kMaxClubDays) {
    *error = "expects a number of days from 1 to 400";
    return false;
  }
  if (!g_DbConnection.IsOpen()) DbResetWorkingDatabase();
  if (g_CurrentDate == 0) {
    *error = "needs a game date (today DD-MM-YYYY)";
    return false;
  }
  {
    // The inner block ends the transaction before the date is printed. The run can stop early, so
    // the printed date may be fewer days ahead than requested.
    DbTransaction transaction;
    RunClubDays(static_cast<int>(days));
  }
  char text[16];
  DateToText(text, g_CurrentDate);
  std::cout << text << std::endl;
  return true;
}
