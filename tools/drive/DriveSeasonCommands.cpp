/*
 * Runs single steps of the season from a script: playing days, starting a phase, settling a
 * matchday, ranking groups, and seating or removing a manager. Two parsers check the arguments and
 * open the working database if none is open, so the commands can call the season code directly.
 * Commands that write do so within a DbTransaction, while ranking runs without one here. The date,
 * the manager count and the standings order are globals shared with the season code.
 */
#include "drive/DriveSeasonCommands.h"

#include <iostream>
#include <string>
#include <vector>

#include "club/CoachMarket.h"
#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "season/ManagerClub.h"
#include "season/ObjectiveFlags.h"
#include "season/RoundRobin.h"
#include "season/SettleRound.h"
#include "season/SeasonGlobals.h"
#include "season/Standings.h"
#include "season/TodaysRounds.h"
#include "setup/SetupGlobals.h"
#include "squad/InjuryRecovery.h"

namespace {

constexpr long long kLastCompetition = 17;
constexpr long long kMaxPhase = 6;
constexpr long long kMaxMatchday = 99;
constexpr long long kMaxDays = 400;
constexpr int kDaysPerTransaction = 7;  // as one call of the day loop

// Reads count numbers, at least 3, of which the last three must be competition, phase and group. A
// number before them is left for the caller to check.
bool ParseCompetitionArgs(const DriveLine& line, int count, long long* values, std::string* error,
                          const char* usage) {
  if (!DriveParseInts(line.args, count, values)) {
    *error = usage;
    return false;
  }
  // With count 4 this points at values[1], leaving the matchday in values[0]; with count 3 it is
  // values itself.
  const long long* c = values + count - 3;  // competition, phase, group come last
  if (c[0] < 1 || c[0] > kLastCompetition || c[1] < 1 || c[1] > kMaxPhase || c[2] < 0 || c[2] > 4) {
    *error = "expects a competition from 1 to 17, a phase from 1 to 6 and a group from 0 to 4";
    return false;
  }
  // Comes after the checks, so a malformed line does not create a database.
  if (!g_DbConnection.IsOpen()) DbResetWorkingDatabase();
  return true;
}

// CLUB SLOT: an existing club and a manager slot 1 to 4.
bool ParseClubAndSlot(const DriveLine& line, std::string* error, int* club, int* slot) {
  long long v[2];
  // The upper bound keeps the club id within int for the casts at the end.
  if (!DriveParseInts(line.args, 2, v) || v[0] <= 0 || v[0] > 2147483647LL || v[1] < 1 ||
      v[1] > kMaxManagers) {
    *error = "expects a club id and a manager slot from 1 to 4";
    return false;
  }
  if (!g_DbConnection.IsOpen()) DbResetWorkingDatabase();
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  // Looked up first, so that no manager is tied to a club that has no row.
  DbSelectAsText("SELECT Id FROM Squadre WHERE Id=" + std::to_string(v[0]), &names, &rows);
  if (rows.empty()) {
    *error = "no club with id " + std::to_string(v[0]);
    return false;
  }
  *club = static_cast<int>(v[0]);
  *slot = static_cast<int>(v[1]);
  return true;
}

}  // namespace

bool DriveMatchdays(const DriveLine& line, std::string* error) {
  long long days = 0;
  if (!DriveParseInts(line.args, 1, &days) || days < 1 || days > kMaxDays) {
    *error = "expects a number of days from 1 to 400";
    return false;
  }
  if (!g_DbConnection.IsOpen()) DbResetWorkingDatabase();
  if (g_CurrentDate == 0) {
    *error = "needs a game date (today DD-MM-YYYY)";
    return false;
  }
  // Each pass is one transaction and the inner loop advances done: 10 days run as 7 and then 3.
  for (long long done = 0; done < days;) {
    DbTransaction work;
    for (int d = 0; d < kDaysPerTransaction && done < days; ++d, ++done) {
      PlayTodaysRounds();
      const int started = StartTodaysPhases();
      if (started != 0) std::cout << "phases " << started << '\n';
      // The date moves on only after the day's matches and phase starts have used it; the injuries
      // are then checked against the new day.
      g_CurrentDate += 1;
      RecoverInjuries(g_CurrentDate);
    }
  }
  std::cout.flush();
  return true;
}

bool DriveTakeOver(const DriveLine& line, std::string* error) {
  int club = 0, slot = 0;
  if (!ParseClubAndSlot(line, error, &club, &slot)) return false;
  DbTransaction work;
  ManagerTakesOverClub(club, slot);
  // His bench as a hiring writes it: the manager's row, which a loaded game
  // reads his club from, and his coach's row; the club's coach goes free.
  DbExecute("UPDATE Utenti SET Squadra=? WHERE Id=?", club, slot);
  // A manager's coach row has the negated slot as its id: slot 2 is IdStaff -2. The same id tells
  // the release below which coach to keep.
  DbExecute("UPDATE Staff SET Squadra=? WHERE IdStaff=?", club, -slot);
  ReleaseOtherHeadCoaches(club, -slot);
  // Only ever raised, so taking over with slot 1 does not drop managers in higher slots.
  if (g_NumManagers < slot) g_NumManagers = slot;
  return true;
}

bool DriveLeave(const DriveLine& line, std::string* error) {
  int club = 0, slot = 0;
  if (!ParseClubAndSlot(line, error, &club, &slot)) return false;
  DbTransaction work;
  ManagerLeavesClub(club, slot);
  return true;
}

bool DrivePhase(const DriveLine& line, std::string* error) {
  long long v[3];
  if (!ParseCompetitionArgs(line, 3, v, error, "expects C F G")) return false;
  const int competition = static_cast<int>(v[0]), phase = static_cast<int>(v[1]),
            group = static_cast<int>(v[2]);
  // Declared outside the block so that the transaction has ended before the result is printed.
  int result;
  {
    DbTransaction work;
    // The first groups of the European cups are drawn as the new-game wizard does.
    if ((competition == 13 || competition == 14) && phase == 1) {
      // The group from the line plays no part in this case.
      result = CreateRoundRobin(competition, 1, 1);
    } else {
      result = BuildPhaseFixtures(competition, phase, group);
    }
    // Skipped when the builder returns 0, and for phase 1, which no club has to reach from an
    // earlier one.
    if (phase > 1 && result != 0) UpdateObjectiveFlags(competition, phase, group);
  }
  std::cout << result << std::endl;
  return true;
}

bool DriveRound(const DriveLine& line, std::string* error) {
  long long v[4];
  if (!ParseCompetitionArgs(line, 4, v, error, "expects D C F G")) return false;
  // Checked after the shared parser, so the working database may already have been made when a bad
  // matchday is refused.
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
  // The order is printed only for result 1; any other result stands alone on its line. With 2
  // groups of 4 clubs, two lines of four ids follow.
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
