// Recording simulated matches into a database that already holds half a
// season of statistics, and writing an injury row.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchDatabase.h"
#include "match/InjuryRecords.h"
#include "match/RecordSimulatedMatch.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kClubs = 36;
// The SQL below also spells this size out as 12 (i/12, i%12), so the two must change together. The
// 432 players get ids 1000 to 1431, twelve in a row for each club.
constexpr int kPlayersPerClub = 12;

// 36 clubs of 12 players, 17 recorded rounds of statistics, 2000 injuries
// and a manager (slot 1, club 1) with condition rows, as the working database.
void EnsureDatabase() {
  const std::string players = std::to_string(kClubs * kPlayersPerClub);
  // Giocatori must be filled first, because later statements select from it. Player i = 13 becomes
  // id 1013 in club 2 with Titolare 2. The season rows agree with the 17 rounds: 17 * 20 = 340
  // minutes, 17 * 10 = 170 points, and 17 * 80 = 1360 for a club. The 2000 injuries fall on ids
  // 1000 to 1399, five each.
  const std::string sql =
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<" + players +
      "-1) "
      "INSERT INTO Giocatori(IdGiocatore,Nome,Cognome,IdSquadra,Minuti,Titolare,Generale,Potenziale,Nascita) "
      "SELECT 1000+i,'Nome','Cognome',i/12+1,20,CASE WHEN i%12<5 THEN i%12+1 ELSE 0 END,60,8,25000 FROM n;"
      "INSERT INTO StatCampionato(NGioc,IdSq,Anno,Partite,Min,Punti,T2T) "
      "SELECT IdGiocatore,IdSquadra,2002,17,340,170,150 FROM Giocatori;"
      "WITH RECURSIVE r(g) AS (SELECT 1 UNION ALL SELECT g+1 FROM r WHERE g<17) "
      "INSERT INTO Story(NumG,IdSq,Giornata,Evento,Fase,Punti,Min) "
      "SELECT IdGiocatore,IdSquadra,g,1,1,10,20 FROM Giocatori,r WHERE IdGiocatore%12<10;"
      "WITH RECURSIVE r(g) AS (SELECT 1 UNION ALL SELECT g+1 FROM r WHERE g<17) "
      "INSERT INTO StorySq(IdSq,Giornata,Evento,Fase,Totali,Punti) SELECT Id,g,1,1,0,80 FROM "
      "(SELECT DISTINCT IdSquadra AS Id FROM Giocatori),r;"
      "INSERT INTO StorySq(IdSq,Giornata,Evento,Fase,Totali,Punti) "
      "SELECT DISTINCT IdSquadra,17,1,1,-1,1360 FROM Giocatori;"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
      "INSERT INTO Infermeria(IdInfermeria,IdGiocatore,Archiviato) SELECT i,1000+i%400,-1 FROM n;"
      "INSERT INTO StatoGiocatori(IdGiocatore,Morale,Attivo,Problema4,Utente) "
      "SELECT IdGiocatore,70,-1,30,1 FROM Giocatori WHERE IdSquadra=1;";
  // The rows are inserted only on the first call, while the globals below are set again before
  // each benchmark.
  UseBenchDatabase("recbench", sql);
  g_SeasonYear = 2002;
  g_CurrentDate = 37600;
  g_ManagerTeam[1] = 1;
}

struct BenchBoxScore {
  SimStatRow players[2][kBoxScoreRows] = {};
  SimStatRow teams[2] = {};
  BenchBoxScore(int home, int away, int homePoints, int awayPoints) {
    const int clubs[2] = {home, away};
    for (int s = 0; s < 2; ++s) {
      for (int j = 0; j < kBoxScorePlayers; ++j) {
        SimStatRow& line = players[s][j];
        for (int c = BoxPunti; c <= BoxVal; ++c) line[c] = (j + c) % 9;
        line[BoxMin] = 40 - 3 * j;
        line[kSimPlayerIdColumn] = 1000 + (clubs[s] - 1) * kPlayersPerClub + j;
        for (int c = BoxPunti; c <= BoxVal; ++c) teams[s][c] += line[c];
      }
    }
    // The score asked for replaces the summed points, so a team's points need not equal those of
    // its players.
    teams[0][BoxPunti] = homePoints;
    teams[1][BoxPunti] = awayPoints;
  }
};

void BM_RecordComputerMatch(benchmark::State& state) {
  EnsureDatabase();
  GameSrand(1);
  DbTransaction transaction;  // the day loop runs in one transaction
  int round = 18;
  for (auto _ : state) {
    // Picks from clubs 2 to 36, leaving out the manager's club 1. Round 18 gives 20 against 27;
    // the two never coincide, because an offset of 7 is not a multiple of 35.
    const int home = 2 + round % (kClubs - 1);
    const int away = 2 + (round + 7) % (kClubs - 1);
    const BenchBoxScore box(home, away, 81, 77);
    RecordSimulatedMatch(home, away, 1, 0, box.players, box.teams, round, 1);
    ++round;
  }
}
BENCHMARK(BM_RecordComputerMatch);

// Club 1, the one managed in slot 1, loses 70-84 at home to an opponent that changes with the
// round and is never club 1 itself.
void BM_RecordManagerFixtureLost(benchmark::State& state) {
  EnsureDatabase();
  GameSrand(2);
  DbTransaction transaction;
  int round = 18;
  for (auto _ : state) {
    const BenchBoxScore box(1, 2 + round % (kClubs - 1), 70, 84);
    RecordSimulatedMatch(1, 2 + round % (kClubs - 1), 1, 1, box.players, box.teams, round, 1);
    ++round;
  }
}
BENCHMARK(BM_RecordManagerFixtureLost);

void BM_WriteInjuryRow(benchmark::State& state) {
  EnsureDatabase();
  GameSrand(3);
  DbTransaction transaction;
  const InjuryKind kind{1, 10, 10, false};
  int player = 1000;
  for (auto _ : state) {
    WriteInjuryRow(kind.id, player, StandardInjuryLength(kind));
    // Since 1000 % 400 is 200, each step moves 201 places within ids 1000 to 1399: 1000, 1201,
    // 1002, 1203. As 201 and 400 share no factor, all 400 players come up before one repeats.
    player = 1000 + (player + 1) % 400;
  }
}
BENCHMARK(BM_WriteInjuryRow);

}  // namespace
