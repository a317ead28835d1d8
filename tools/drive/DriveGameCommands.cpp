/*
 * Puts game state in place and runs finance steps directly, without going through the screens.
 * Each command checks its arguments first, then opens the working database if none is open, and
 * then works on the season and manager globals or calls the finance code. A refused argument
 * therefore leaves both the database and the globals as they were. Commands that produce a value
 * print it on one line for the script's reader.
 */
#include "drive/DriveGameCommands.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <vector>

#include "common/FinanceDays.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/RecordsClubs.h"
#include "finance/FinanceSetup.h"
#include "finance/GateReceipts.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"

namespace {

void OpenDatabase() {
  // An open database is kept, so that changes made by earlier commands of the script survive.
  if (!g_DbConnection.IsOpen()) DbResetWorkingDatabase();
}

// Whole numbers separated by blanks; false on anything else.
bool ParseIntList(const std::string& args, std::vector<long long>* values) {
  std::istringstream in(args);
  for (std::string word; in >> word;) {
    std::size_t used = 0;
    try {
      values->push_back(std::stoll(word, &used));
    } catch (const std::exception&) {
      return false;
    }
    // stoll stops at the first character that is no digit: "12a" gives 12 with used at 2, and the
    // length of 3 exposes the rest.
    if (used != word.size()) return false;
  }
  return true;
}

// "DD-MM-YYYY" of a real day.
bool ParseDate(const std::string& text, int* day, int* month, int* year) {
  // The fixed shape and the digit test below come first, so the stoi calls cannot throw.
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  *day = std::stoi(text.substr(0, 2));
  *month = std::stoi(text.substr(3, 2));
  *year = std::stoi(text.substr(6, 4));
  // The month is tested before DaysInMonth is called with it; 31-04-2025 fails on the day, as
  // April has 30.
  return *year >= 1900 && *month >= 1 && *month <= 12 && *day >= 1 && *day <= DaysInMonth(*month, *year);
}

// Whole numbers that each fit an int.
bool ParseGameInts(const std::string& args, int count, int* values) {
  long long v[8];
  // The count is compared with the size of v before anything is parsed into it.
  if (count > 8 || !DriveParseInts(args, count, v)) return false;
  for (int i = 0; i < count; ++i) {
    if (v[i] < -2147483647LL || v[i] > 2147483647LL) return false;
    values[i] = static_cast<int>(v[i]);
  }
  return true;
}

}  // namespace

bool DriveManagers(const DriveLine& line, std::string* error) {
  std::vector<long long> clubs;
  if (!ParseIntList(line.args, &clubs) || clubs.empty() || clubs.size() > kMaxManagers) {
    *error = "expects 1 to 4 club ids";
    return false;
  }
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (clubs[i] == clubs[j]) {
        *error = "names club " + std::to_string(clubs[i]) + " twice";
        return false;
      }
    }
  }
  OpenDatabase();
  SquadreRow5b rows[kMaxManagers];
  // All clubs are looked up before any manager global is written, so an unknown id leaves the
  // previous managers in place.
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    if (clubs[i] > 0 && clubs[i] <= 2147483647LL) {
      char sql[80];
      std::snprintf(sql, sizeof sql, "FROM Squadre WHERE Id=%lld", clubs[i]);
      rows[i].Open(sql);
    }
    // The range is tested again first, so Eof is not asked of a row that was never opened.
    if (clubs[i] <= 0 || clubs[i] > 2147483647LL || rows[i].Eof()) {
      *error = "no club with id " + std::to_string(clubs[i]);
      return false;
    }
  }
  g_NumManagers = static_cast<int>(clubs.size());
  g_CurrentManager = 1;
  // Slots count from 1 and rows from 0. Slots past the last club are cleared, so that a shorter
  // list leaves no manager of an earlier one: with two clubs, slots 3 and 4 get team 0 and an
  // empty name.
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    const bool used = slot <= g_NumManagers;
    const SquadreRow5b& club = rows[slot - 1];
    g_ManagerTeam[slot] = used ? club.Id : 0;
    std::snprintf(g_ManagerTeamName[slot], sizeof g_ManagerTeamName[slot], "%s", used ? club.Nome : "");
    g_ManagerLeague[slot] = used ? club.IdCampionato : 0;
    g_ManagerGroup[slot] = used ? club.Girone : 0;
    g_ManagerCalendarSlot[slot] = used ? club.IdCalendario : 0;
    g_ManagerTurnDone[slot] = false;
  }
  return true;
}

bool DriveToday(const DriveLine& line, std::string* error) {
  OpenDatabase();
  if (line.args.empty()) {
    char text[16];
    DateToText(text, g_CurrentDate);
    std::cout << text << std::endl;
    return true;
  }
  int day = 0, month = 0, year = 0;
  if (!ParseDate(line.args, &day, &month, &year)) {
    *error = "expects a date DD-MM-YYYY";
    return false;
  }
  g_CurrentDate = DateSerialFromParts(day, month, year);
  // A season is named by the year it starts in, with July as its first month: 15-03-2026 gives
  // 2025, 01-07-2026 gives 2026.
  g_SeasonYear = month > 6 ? year : year - 1;
  return true;
}

bool DriveFinanceStart(const DriveLine& line, std::string* error) {
  if (!DriveNoArguments(line, error)) return false;
  OpenDatabase();
  // Lives until the function returns, so the whole of InitClubFinances runs inside it.
  DbTransaction transaction;
  InitClubFinances();
  return true;
}

bool DriveGates(const DriveLine& line, std::string* error) {
  int v[4];
  if (!ParseGameInts(line.args, 4, v)) {
    *error = "expects ROUND COMP PHASE GROUP";
    return false;
  }
  OpenDatabase();
  BookRoundGateReceipts(v[0], v[1], v[2], v[3]);
  return true;
}

bool DriveHomeGate(const DriveLine& line, std::string* error) {
  int v[7];
  if (!ParseGameInts(line.args, 7, v) || v[1] < 0 || v[1] > 1000000) {
    *error = "expects CLUB SPECTATORS COMP PHASE GROUP ROUND OPPONENT (0 to 1000000 spectators)";
    return false;
  }
  OpenDatabase();
  std::cout << BookHomeMatchReceipts(v[0], v[1], v[2], v[3], v[4], v[5], v[6]) << std::endl;
  return true;
}

bool DriveFinanceDays(const DriveLine& line, std::string* error) {
  int days = 0;
  if (!ParseGameInts(line.args, 1, &days) || days < 1 || days > 400) {
    *error = "expects a number of days, 1 to 400";
    return false;
  }
  OpenDatabase();
  RunFinanceDays(days, 0, nullptr);
  char text[16];
  DateToText(text, g_CurrentDate);
  std::cout << text << std::endl;
  return true;
}
