// The record layer against bare SQLite: opening, walking and closing a
// 20-row result, and a keyed single-row update.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <string>

#include "BenchDatabase.h"
#include "db/BoundRecord.h"
#include "db/DbConnection.h"

namespace {

// clang-format off
#define BenchClubRow15_COLUMNS(C)                                                                       \
  C(Id, DbInt, "Id") C(Nome, DbText<100>, "Nome") C(Generale, DbInt, "Generale")                        \
  C(IdCampionato, DbInt, "IdCampionato") C(Coppe, DbInt, "Coppe") C(Girone, DbInt, "Girone")            \
  C(Obiettivo, DbInt, "Obiettivo") C(Raggiunto, DbInt, "Raggiunto") C(ObiettivoEU, DbInt, "ObiettivoEU") \
  C(RaggiuntoEU, DbInt, "RaggiuntoEU") C(Gradofin, DbInt, "Gradofin") C(DataSummit, DbDate, "DataSummit") \
  C(CausaSummit, DbInt, "CausaSummit") C(Articoli, DbInt, "Articoli") C(ProxUpdate, DbDate, "ProxUpdate")
// clang-format on
DB_RECORD(BenchClubRow15)

constexpr const char* kColumns =
    "Id,Nome,Generale,IdCampionato,Coppe,Girone,Obiettivo,Raggiunto,ObiettivoEU,RaggiuntoEU,Gradofin,"
    "DataSummit,"
    "CausaSummit,Articoli,ProxUpdate";

// A scratch game database holding 200 clubs, as the working database.
void EnsureDatabase() {
  // The SQL runs only on the first call in the process, so all four benchmarks share one table and
  // updates to club 7 stay in it; the walks read clubs 41 to 60 and never meet them. The INSERT
  // names no columns, so its SELECT must keep the table's column order. For i = 7 it gives
  // Generale 7, IdCampionato 2, Coppe 14, Girone 2, Obiettivo 3, Gradofin 8 and DataSummit 37445.
  UseBenchDatabase(
      "dbbench",
      "CREATE TABLE BenchClub(Id INTEGER PRIMARY KEY, Nome TEXT COLLATE NOCASE DEFAULT '', "
      "Generale INTEGER NOT NULL DEFAULT 0, IdCampionato INTEGER NOT NULL DEFAULT 0, "
      "Coppe INTEGER NOT NULL DEFAULT 0, Girone INTEGER NOT NULL DEFAULT 0, "
      "Obiettivo INTEGER NOT NULL DEFAULT 0, Raggiunto INTEGER NOT NULL DEFAULT 0, "
      "ObiettivoEU INTEGER NOT NULL DEFAULT 0, RaggiuntoEU INTEGER NOT NULL DEFAULT 0, "
      "Gradofin INTEGER NOT NULL DEFAULT 0, DataSummit REAL NOT NULL DEFAULT 0, "
      "CausaSummit INTEGER NOT NULL DEFAULT 0, Articoli INTEGER NOT NULL DEFAULT 0, "
      "ProxUpdate REAL NOT NULL DEFAULT 0);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<200) "
      "INSERT INTO BenchClub SELECT i, 'Polisportiva Esempio ' || i, i%100, i%6+1, 13+i%2, i%2+1, i%5+1, "
      "0, 0, 0, i%10+1, 37438+i, 0, 0, 37500 FROM n;");
}

// Times the open and close along with the walk, since both stand inside the loop while the record
// object is reused. Ids 41 to 60 give 20 rows, and each pass adds 1010 from Generale plus 20 times
// 'P' (80), 2610 in all.
void BM_RecordOpenWalkClose20(benchmark::State& state) {
  EnsureDatabase();
  BenchClubRow15 rec;
  long long sum = 0;
  for (auto _ : state) {
    rec.Open("FROM BenchClub WHERE Id>40 AND Id<=60");
    for (; !rec.Eof(); rec.MoveNext()) sum += rec.Generale + rec.Nome[0];
    rec.Close();
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_RecordOpenWalkClose20);

// Holds the same fields as BenchClubRow15 in plain types, so both walks copy out the same 15
// columns.
struct BareClub {
  int Id;
  char Nome[100];
  int Generale, IdCampionato, Coppe, Girone, Obiettivo, Raggiunto, ObiettivoEU, RaggiuntoEU, Gradofin;
  double DataSummit;
  int CausaSummit, Articoli;
  double ProxUpdate;
};

// The baseline for BM_RecordOpenWalkClose20: the same rows and the same sum. The statement is
// prepared once before the loop, so preparing it is not part of the measured time.
void BM_BareSqliteWalk20(benchmark::State& state) {
  EnsureDatabase();
  sqlite3_stmt* stmt = nullptr;
  // The column numbers read below, 0 to 14, are positions in kColumns; reordering that list means
  // renumbering them.
  const std::string sql =
      std::string("SELECT ") + kColumns + " FROM BenchClub WHERE Id>40 AND Id<=60 ORDER BY Id";
  sqlite3_prepare_v3(g_DbConnection.db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  BareClub row{};
  long long sum = 0;
  for (auto _ : state) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      row.Id = sqlite3_column_int(stmt, 0);
      // Copies at most 99 bytes, which leaves index 99 free for the terminator; 'Polisportiva
      // Esempio 41' takes 23.
      const int n = std::min(sqlite3_column_bytes(stmt, 1), 99);
      std::memcpy(row.Nome, sqlite3_column_text(stmt, 1), static_cast<std::size_t>(n));
      row.Nome[n] = '\0';
      row.Generale = sqlite3_column_int(stmt, 2);
      row.IdCampionato = sqlite3_column_int(stmt, 3);
      row.Coppe = sqlite3_column_int(stmt, 4);
      row.Girone = sqlite3_column_int(stmt, 5);
      row.Obiettivo = sqlite3_column_int(stmt, 6);
      row.Raggiunto = sqlite3_column_int(stmt, 7);
      row.ObiettivoEU = sqlite3_column_int(stmt, 8);
      row.RaggiuntoEU = sqlite3_column_int(stmt, 9);
      row.Gradofin = sqlite3_column_int(stmt, 10);
      row.DataSummit = sqlite3_column_double(stmt, 11);
      row.CausaSummit = sqlite3_column_int(stmt, 12);
      row.Articoli = sqlite3_column_int(stmt, 13);
      row.ProxUpdate = sqlite3_column_double(stmt, 14);
      sum += row.Generale + row.Nome[0];
    }
    // Rewinds the statement so that the next iteration walks the same 20 rows, keeping the
    // prepared plan.
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_BareSqliteWalk20);

// The record is opened once outside the loop, so only setting the field and writing the row are
// timed. The value rises on each pass so that no update repeats the one before it.
void BM_RecordKeyedUpdate(benchmark::State& state) {
  EnsureDatabase();
  BenchClubRow15 rec;
  rec.Open("FROM BenchClub WHERE Id=7");
  int value = 0;
  for (auto _ : state) {
    rec.SetField("Articoli", ++value);
    rec.Update();
  }
  rec.Close();
}
BENCHMARK(BM_RecordKeyedUpdate);

// The same update with the open and close inside the loop; the gap to BM_RecordKeyedUpdate is what
// they add.
void BM_RecordOpenSetUpdateClose(benchmark::State& state) {
  EnsureDatabase();
  BenchClubRow15 rec;
  int value = 0;
  for (auto _ : state) {
    rec.Open("FROM BenchClub WHERE Id=7");
    rec.SetField("Articoli", ++value);
    rec.Update();
    rec.Close();
  }
}
BENCHMARK(BM_RecordOpenSetUpdateClose);

}  // namespace
