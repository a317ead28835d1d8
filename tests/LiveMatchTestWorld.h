#pragma once
// A small world for the live match and the manager's unwatched fixture:
// clubs 1 and 2 with ten players each (two per role, the first five
// starting in their roles), club 3 with twelve players whose best player is
// in the infirmary, club 4 with seven players, club 5 with three called-up
// players out of six, club 6 with six players whose starters' places clash;
// an injury catalogue of one knock (Durata 0) and one long injury.

#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "KeptLastMatch.h"
#include "db/GameDates.h"
#include "match/LiveMatchEngine.h"
#include "match/LiveMatchState.h"
#include "match/LiveMatchView.h"
#include "match/MatchFixture.h"
#include "platform/KitClock.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "shell/gui/ClickSound.h"

struct TestPlayer {
  int id, club, ruolo, titolare, generale;
  int scelto = 0;
  int infortuni = 50;
};

class LiveMatchWorld : public DbTestDatabase {
 protected:
  static std::string PlayerSql(const TestPlayer& p) {
    auto n = [](int v) { return std::to_string(v); };
    const int r = 50 + (p.id * 37) % 40;  // 50..89
    return "INSERT INTO "
           "Giocatori(IdGiocatore,Numero,Nome,Cognome,IdSquadra,Ruolo,Titolare,Generale,Minuti,TL,T2,"
           "T3,RO,RD,Rec,Ass,Per,Fatica,ST,Falli,CDif,COff,Vel,QT,QT2,QT3,QTL,Infortuni,Scelto,Nazione) "
           "VALUES(" +
           n(p.id) + "," + n(p.id % 100) + ",'N" + n(p.id) + "','C" + n(p.id) + "'," + n(p.club) + "," +
           n(p.ruolo) + "," + n(p.titolare) + "," + n(p.generale) + "," + n(p.titolare ? 30 : 10) + "," +
           n(r) + "," + n(r) + "," + n(r - 5) + "," + n(r) + "," + n(r) + "," + n(r) + "," + n(r) + "," +
           n(r) + "," + n(r) + "," + n(r) + ",60," + n(r) + "," + n(r) + "," + n(r) + "," +
           n(10 + p.id % 20) + ",15," + n(5 + p.id % 10) + ",10," + n(p.infortuni) + "," +
           n(p.scelto ? -1 : 0) + ",3);";
  }

  const char* ExtraSql() const override {
    static const std::string sql = [] {
      std::string s =
          "INSERT INTO Squadre(Id,Nome) VALUES(1,'Aquile'),(2,'Lupi'),(3,'Orsi'),(4,'Volpi'),(5,'Gufi'),"
          "(6,'Cervi');"
          "INSERT INTO Infortuni(IdInfortunio,Gravita,Descrizione,Durata,Operazione,InPartita) VALUES"
          "(1,30,'Botta',0,0,-1),(2,20,'Frattura',40,-1,-1);"
          "INSERT INTO Infermeria(IdInfermeria,IdInfortunio,IdGiocatore,Archiviato) VALUES(1,2,301,0);";
      std::vector<TestPlayer> players;
      for (int club = 1; club <= 2; ++club) {
        for (int k = 1; k <= 10; ++k) {
          players.push_back({club * 100 + k, club, (k - 1) % 5 + 1, k <= 5 ? k : 0, 80 - k, 1});
        }
      }
      for (int k = 1; k <= 12; ++k) players.push_back({300 + k, 3, (k - 1) % 5 + 1, k <= 5 ? k : 0, 90 - k});
      for (int k = 1; k <= 7; ++k)
        players.push_back({400 + k, 4, (k - 1) % 5 + 1, k <= 5 ? k : 0, 80 - k, 1});
      for (int k = 1; k <= 6; ++k) players.push_back({500 + k, 5, k % 5 + 1, 0, 80 - k, k <= 3});
      // Two players claim slot 1; nobody claims slots 2 and 5; a power
      // forward waits among the reserves.
      const int clash[6][2] = {{1, 1}, {3, 1}, {3, 3}, {4, 4}, {2, 0}, {4, 0}};  // Ruolo, Titolare
      for (int k = 0; k < 6; ++k) players.push_back({601 + k, 6, clash[k][0], clash[k][1], 80 - k, 1});
      for (const TestPlayer& p : players) s += PlayerSql(p);
      return s;
    }();
    return sql.c_str();
  }

  void SetUp() override {
    DbTestDatabase::SetUp();
    KitUseVirtualClock(0, 1000000);
    g_SoundEffectsOn = 0;
    for (int& team : g_ManagerTeam) team = 0;
    g_CurrentDate = DateSerialFromParts(10, 11, 2002);
    g_SeasonYear = 2002;
    StopMatchTimer();
  }

  void TearDown() override {
    g_MatchLogRecord.Close();
    g_MatchDefences.Close();
    for (GiocatoriRow41b& roster : g_MatchRosterRecords) roster.Close();
    ResetGlobals();
    DbTestDatabase::TearDown();
  }

  // The live match between two clubs, team 0 played by a manager.
  void StartMatch(int home, int away, int sides = SidesTeam0Manager) {
    g_MatchTeams[0] = home;
    g_MatchTeams[1] = away;
    g_MatchSides = sides;
    std::snprintf(g_MatchTeamNames[0], sizeof g_MatchTeamNames[0], "Casa");
    std::snprintf(g_MatchTeamNames[1], sizeof g_MatchTeamNames[1], "Ospiti");
    g_MatchCompetition = 0;
    g_InjuryDone = false;
    SetUpLiveMatch();
    g_LiveMatchSetUp = true;
  }

  // What leaving a match resets, as the program starts with it.
  static void ResetGlobals() {
    g_MatchPaused = true;
    g_MatchTacticsTeam = 0;
    g_TimeoutCountdown[0] = g_TimeoutCountdown[1] = 0;
    g_MatchClock = 0;
    g_MatchEndTime = kRegulationEnd;
    g_PossessionTeam = 0;
    g_PossessionCountdown = 15;
    g_PossessionLength = 0;
    g_InjuryDone = false;
    g_LiveMatchSetUp = false;
    g_AiSubstitutionClock = 0;
    for (auto& table : g_PlayTable)
      for (auto& entry : table) entry[0] = entry[1] = entry[2] = 0;
  }

  static int Int(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0 : std::stoi(rows[0][0]);
  }
  static std::vector<std::vector<std::string>> Rows(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows;
  }

 private:
  KeptLastMatch keptLastMatch_;  // a friendly left or simulated writes it
};

// Team 0 played as the computer plays team 1: a player who may play no more
// is replaced, and a stopped match resumed.
inline void ResumePlay() {
  for (int k = 0; k < kOnCourt; ++k) {
    if (g_MatchRatings[0][g_OnCourt[0][k]][RatingAvailable] == 0) MakeAiSubstitution(SidesTeam1Manager, k);
  }
  if (!MatchTimerRunning()) {
    StartMatchTimer();
    ComputeOnCourtModifiers();
  }
}

// A seed whose first draws satisfy the test, searched from 1 on.
template <class Predicate>
unsigned SeedWhere(int draws, Predicate wanted) {
  for (unsigned seed = 1; seed < 1000000; ++seed) {
    GameSrand(seed);
    std::vector<int> next;
    for (int k = 0; k < draws; ++k) next.push_back(GameRand());
    if (wanted(next)) {
      GameSrand(seed);
      return seed;
    }
  }
  ADD_FAILURE() << "no seed gives the draws";
  return 0;
}
