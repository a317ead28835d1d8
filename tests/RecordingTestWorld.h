#pragma once
// A small world for the match-recording, squad-status and thought tests:
// three clubs, ten players each, the coaches, a thought catalogue with two
// texts per group and weight, and the manager of club 1 in slot 1.

#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "db/GameDates.h"
#include "match/BoxScore.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

class RecordingTestWorld : public DbTestDatabase {
 protected:
  static constexpr int kManagerClub = 1;
  static constexpr int kComputerClub = 2;
  static constexpr int kThirdClub = 3;

  const char* ExtraSql() const override {
    static const std::string sql = [] {
      std::string s =
          "INSERT INTO Squadre(Id,Nome) VALUES(1,'Aquile'),(2,'Lupi'),(3,'Orsi');"
          "INSERT INTO Staff(IdStaff,Nome,Cognome,Ruolo,Squadra) VALUES"
          "(1,'Ugo','Neri',3,1),(2,'Marco','Bianchi',1,1),(3,'Piero','Verdi',1,2);";
      for (int club = 1; club <= 3; ++club) {
        for (int k = 1; k <= 10; ++k) {
          const int id = club * 100 + k;
          s += "INSERT INTO "
               "Giocatori(IdGiocatore,Nome,Cognome,IdSquadra,Minuti,Titolare,Generale,Potenziale,Nascita)"
               " VALUES(" +
               std::to_string(id) + ",'Nome" + std::to_string(id) + "','Cognome" + std::to_string(id) + "'," +
               std::to_string(club) + ",20," + std::to_string(k <= 5 ? k : 0) + ",60,5,20000);";
        }
      }
      for (int group = 1; group <= 4; ++group) {
        for (int weight : {4, 7, 10}) {
          for (int extra : {0, 50}) {
            s += "INSERT INTO "
                 "Stringhe_pensieri(Lingua,Gruppo,Pensiero,PesoMin,PesoMax,Testo,Oggetto,PensieroGioc)"
                 " VALUES(1," +
                 std::to_string(group) + "," + std::to_string(ThoughtId(group, weight) + extra) + "," +
                 std::to_string(weight) + "," + std::to_string(weight) +
                 ",'%s %s ne parla con %s %s.','%s e coach %s','');";
          }
        }
      }
      return s;
    }();
    return sql.c_str();
  }

  // The catalogue's first text of a group and weight; the second is 50 more.
  static int ThoughtId(int group, int weight) { return group * 100 + weight; }

  void SetUp() override {
    DbTestDatabase::SetUp();
    g_CurrentDate = DateSerialFromParts(3, 11, 2002);
    g_SeasonYear = 2002;
    for (int& team : g_ManagerTeam) team = 0;
    g_ManagerTeam[1] = kManagerClub;
    GameSrand(1234);
  }

  void TearDown() override {
    for (int& team : g_ManagerTeam) team = 0;
    DbTestDatabase::TearDown();
  }

  // The first value of a query, as text ("<none>" for no row).
  static std::string One(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows.empty() || rows[0].empty() ? std::string("<none>") : rows[0][0];
  }
  static int Int(const std::string& sql) { return std::stoi(One(sql)); }

  // The next `count` numbers the generator gives after GameSrand(seed); the
  // generator is left seeded again, so the code under test sees them.
  static std::vector<int> UpcomingDraws(unsigned seed, int count) {
    GameSrand(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(GameRand());
    GameSrand(seed);
    return draws;
  }
};

// A made-up box score: side s's players are club*100+1.., a line's
// statistics depend on the player and on `variant`, the totals are the sums.
struct TestBoxScore {
  SimStatRow players[2][kBoxScoreRows] = {};
  SimStatRow teams[2] = {};

  TestBoxScore(int homeClub, int awayClub, int variant, int rostered = kBoxScorePlayers) {
    const int clubs[2] = {homeClub, awayClub};
    for (int s = 0; s < 2; ++s) {
      for (int j = 0; j < rostered; ++j) {
        SimStatRow& line = players[s][j];
        const int seed = (j + 1) * (s + 2) + variant;
        line[BoxTLT] = seed % 7;
        line[BoxTLF] = line[BoxTLT] / 2;
        line[BoxT2T] = seed % 11 + 2;
        line[BoxT2F] = line[BoxT2T] / 2;
        line[BoxT3T] = seed % 5;
        line[BoxT3F] = line[BoxT3T] / 3;
        line[BoxPunti] = line[BoxTLF] + 2 * line[BoxT2F] + 3 * line[BoxT3F];
        line[BoxRD] = seed % 6;
        line[BoxRO] = seed % 3;
        line[BoxPer] = seed % 4;
        line[BoxRec] = seed % 2;
        line[BoxAss] = seed % 5;
        line[BoxST] = seed % 2;
        line[BoxFalliF] = seed % 5;
        line[BoxFalliS] = (seed + 1) % 5;
        line[BoxVal] = line[BoxPunti] + line[BoxRD] - line[BoxPer];
        line[BoxMin] = 40 - 3 * j;
        line[kSimPlayerIdColumn] = clubs[s] * 100 + j + 1;
        for (int c = BoxPunti; c <= BoxVal; ++c) teams[s][c] += line[c];
      }
    }
  }
};
