// Posting a news item: recipients, two template queries among 300 keys of
// three variants each, the club and manager reads, the expansion and one row
// per manager, with 2000 older messages in the inbox table.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchDatabase.h"
#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "news/NewsCareer.h"
#include "news/NewsItem.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

void UseNewsDatabase() {
  UseBenchDatabase(
      "newsbench",
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<200) "
      "INSERT INTO Squadre (Id,Nome,Articoli,IdCampionato,Girone) "
      "SELECT i, 'Polisportiva Esempio ' || i, i%5, i%6+1, i%2+1 FROM n;"
      "INSERT INTO Utenti (Id,Nome,Cognome) VALUES (1,'Mario','Rossi'),(2,'Luca','Bianchi'),"
      "(3,'Anna','Verdi'),(4,'Sara','Neri');"
      "WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM k WHERE i<899) "
      "INSERT INTO Stringhe (Elemento,Lingua,Gruppo,Sottogruppo,Sezione,Testo) "
      "SELECT i%2+1, 1, 5, 0, i/3, 'Oggi [SIl][Snome] e [Pnome] [Pcognome]: contratto di [ANNI] anni "
      "per [SOLDI], lontano [Sda][Snome] e vicino [Sa][Dnome].' FROM k;"
      "WITH RECURSIVE m(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM m WHERE i<2000) "
      "INSERT INTO News (DataNews,Utente,TipoNews,Gruppo,Oggetto,Testo) "
      "SELECT 37500, i%4+1, 3, 5, 'Oggetto', 'Testo di prova' FROM m;");
  g_NumManagers = 4;
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    g_ManagerTeam[slot] = slot * 10;
    g_ManagerLeague[slot] = slot;
    g_ManagerGroup[slot] = 1;
  }
  g_CurrentDate = 37500;
}

// A manager welcomed at a new career: a row for every one of the four.
void BM_PostCareerNewsToFourManagers(benchmark::State& state) {
  UseNewsDatabase();
  GameSrand(1);
  SquadreRow15 club;
  BaseQueryText(7);
  club.Open(AppendQueryText("%s WHERE Id=%d", 10));
  DbTransaction tx;
  for (auto _ : state) {
    NewsCoachCareer().PostForManager(2, 0, 1, club, 150000, 3, 20);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PostCareerNewsToFourManagers)->Unit(benchmark::kMicrosecond);

}  // namespace
