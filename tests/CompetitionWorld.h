/*
 * Puts competition tests on a fixed footing: one manager without a club, an empty standings order,
 * 10 May 2003 in season 2002 and a set random seed. The base SetUp runs first and the base
 * TearDown last, with the globals saved and restored in between, so a derived fixture that
 * overrides either must call this one. Tests then write clubs, games and standings through the
 * static helpers and read results back as whole numbers with Ints and Int.
 */
#pragma once
// A scratch database for the competition tests: clubs, calendars and
// standings written by the test; the managers' globals and the last ranking
// saved, cleared and restored.

#include <cstring>
#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "season/Qualification.h"
#include "season/SeasonGlobals.h"
#include "season/Standings.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

class CompetitionWorld : public DbTestDatabase {
 protected:
  void SetUp() override {
    DbTestDatabase::SetUp();
    // The copies take their size from the saved arrays and the clearing from the globals, so both
    // must keep the same dimensions; otherwise part of a global would be zeroed and not put back.
    std::memcpy(savedTeam_, g_ManagerTeam, sizeof savedTeam_);
    std::memcpy(savedLeague_, g_ManagerLeague, sizeof savedLeague_);
    std::memcpy(savedGroup_, g_ManagerGroup, sizeof savedGroup_);
    savedManagers_ = g_NumManagers;
    std::memset(g_ManagerTeam, 0, sizeof g_ManagerTeam);
    std::memset(g_ManagerLeague, 0, sizeof g_ManagerLeague);
    std::memset(g_ManagerGroup, 0, sizeof g_ManagerGroup);
    g_NumManagers = 1;
    savedDate_ = g_CurrentDate;
    savedYear_ = g_SeasonYear;
    std::memcpy(savedOrder_, g_StandingsOrder, sizeof savedOrder_);
    std::memset(g_StandingsOrder, 0, sizeof g_StandingsOrder);
    g_CurrentDate = DateSerialFromParts(10, 5, 2003);
    g_SeasonYear = 2002;
    // Done here and again in TearDown, so that nothing cached from one test's database carries
    // over to the next.
    ResetQualificationCache();
    GameSrand(11);
  }

  void TearDown() override {
    std::memcpy(g_ManagerTeam, savedTeam_, sizeof savedTeam_);
    std::memcpy(g_ManagerLeague, savedLeague_, sizeof savedLeague_);
    std::memcpy(g_ManagerGroup, savedGroup_, sizeof savedGroup_);
    g_NumManagers = savedManagers_;
    g_CurrentDate = savedDate_;
    g_SeasonYear = savedYear_;
    std::memcpy(g_StandingsOrder, savedOrder_, sizeof savedOrder_);
    ResetQualificationCache();
    DbTestDatabase::TearDown();
  }

 public:
  // Clubs first..last of a league division (or of no league), all with the given Coppe.
  static void AddClubs(int first, int last, int league, int girone, int coppe = 0) {
    for (int id = first; id <= last; ++id) {
      // Generale falls as the id rises, 99 for club 1 and 82 for club 18, so no two clubs tie on
      // it.
      DbExecute("INSERT INTO Squadre (Id,Nome,IdCampionato,Girone,Coppe,Generale) VALUES (?,?,?,?,?,?)", id,
                "Club " + std::to_string(id), league, girone, coppe, 100 - id);
    }
  }

  static void AddGame(const char* table, int round, int home, int away, int ptHome, int ptAway, int girone,
                      int phase, int slot = 0) {
    // The table name is joined into the text because SQL cannot bind one as a parameter; the
    // figures are bound.
    DbExecute(std::string("INSERT INTO ") + table +
                  " (Ngiornata,Casa,Fuori,PtCasa,PtFuori,Girone,Fase,Griglia,Situazione) VALUES "
                  "(?,?,?,?,?,?,?,?,0)",
              round, home, away, ptHome, ptAway, girone, phase, slot);
  }

  static void AddStanding(const char* table, int club, int points, int girone, int phase = 1, int scored = 0,
                          int conceded = 0) {
    DbExecute(std::string("INSERT INTO ") + table +
                  " (NSquadra,Punti,Pf,Ps,Girone,Fase,Giocate) VALUES (?,?,?,?,?,?,0)",
              club, points, scored, conceded, girone, phase);
  }

  // The first column of each row of a query, as numbers.
  static std::vector<int> Ints(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    std::vector<int> out;
    // Fractions are cut off, and a text that does not begin with a number makes stoi throw, which
    // fails the test.
    for (const auto& r : rows) out.push_back(r.empty() ? 0 : std::stoi(r[0]));
    return out;
  }
  // Manager slot 1 coaches the club of a league division.
  static void ManagerCoaches(int club, int league, int girone) {
    g_ManagerTeam[1] = club;
    g_ManagerLeague[1] = league;
    g_ManagerGroup[1] = girone;
  }
  static int Int(const std::string& sql) {
    const std::vector<int> v = Ints(sql);
    // A query without rows gives -999, which keeps "no such row" apart from a stored 0.
    return v.empty() ? -999 : v[0];
  }

 private:
  int savedTeam_[kMaxManagers + 1] = {};
  int savedLeague_[kMaxManagers + 1] = {};
  int savedGroup_[kMaxManagers + 1] = {};
  int savedManagers_ = 1;
  double savedDate_ = 0;
  int savedYear_ = 0;
  int savedOrder_[kStandingsGroups][kStandingsClubs] = {};  // a ranking leaves its order there
};
