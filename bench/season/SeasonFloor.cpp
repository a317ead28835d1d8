// The storage floor of a simulated season (see SeasonFloor.h).

#include "SeasonFloor.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kClubs = 200;
constexpr int kPlayersPerClub = 12;
constexpr int kReadsPerMatch = 32;
constexpr int kRowsPerMatch = 22;
constexpr int kMatchesPerDay = 37;

void Check(sqlite3* db, int rc) {
  if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return;
  std::fprintf(stderr, "bench_season: storage floor: %s\n", sqlite3_errmsg(db));
  std::exit(1);
}

void Exec(sqlite3* db, const char* sql) { Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr)); }

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  Check(db, sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr));
  return stmt;
}

void Run(sqlite3_stmt* stmt) {
  Check(sqlite3_db_handle(stmt), sqlite3_step(stmt));
  sqlite3_reset(stmt);
}

void FillPlayers(sqlite3* db) {
  Exec(db,
       "CREATE TABLE Giocatori(IdGiocatore INTEGER PRIMARY KEY, IdSquadra INT, a INT, b INT, c INT, d INT, "
       "e INT, f INT, g INT, h INT);"
       "CREATE INDEX GiocatoriSquadra ON Giocatori(IdSquadra);"
       "CREATE TABLE Story(Id INTEGER PRIMARY KEY AUTOINCREMENT, NGioc INT, Data REAL, v1 INT, v2 INT, "
       "v3 INT, v4 INT, v5 INT, v6 INT, v7 INT, v8 INT, v9 INT, v10 INT, v11 INT, v12 INT, v13 INT, "
       "v14 INT, v15 INT, v16 INT, v17 INT);"
       "CREATE TABLE Stat(NGioc INTEGER PRIMARY KEY, Partite INT, Punti INT, Min INT, Ass INT, Rd INT, "
       "Ro INT);");
  Exec(db, "BEGIN");
  sqlite3_stmt* player = Prepare(db, "INSERT INTO Giocatori VALUES(?,?,1,2,3,4,5,6,7,8)");
  sqlite3_stmt* stat = Prepare(db, "INSERT INTO Stat VALUES(?,0,0,0,0,0,0)");
  for (int id = 1; id <= kClubs * kPlayersPerClub; ++id) {
    sqlite3_bind_int(player, 1, id);
    sqlite3_bind_int(player, 2, (id - 1) / kPlayersPerClub + 1);
    Run(player);
    sqlite3_bind_int(stat, 1, id);
    Run(stat);
  }
  sqlite3_finalize(player);
  sqlite3_finalize(stat);
  Exec(db, "COMMIT");
}

}  // namespace

double TimeSeasonStorageFloor(int matches, const std::string& path) {
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  Check(db, sqlite3_open(path.c_str(), &db));
  Exec(db, "PRAGMA synchronous=OFF");
  Exec(db, "PRAGMA journal_mode=MEMORY");
  FillPlayers(db);
  sqlite3_stmt* read = Prepare(db, "SELECT * FROM Giocatori WHERE IdSquadra=?");
  sqlite3_stmt* story = Prepare(db,
                                "INSERT INTO Story(NGioc,Data,v1,v2,v3,v4,v5,v6,v7,v8,v9,v10,v11,v12,v13,"
                                "v14,v15,v16,v17) VALUES(?,37500,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)");
  sqlite3_stmt* season =
      Prepare(db, "UPDATE Stat SET Partite=Partite+1, Punti=Punti+?, Min=Min+20, Ass=Ass+1 WHERE NGioc=?");

  const auto start = std::chrono::steady_clock::now();
  long sum = 0;
  for (int m = 0; m < matches; ++m) {
    if (m % kMatchesPerDay == 0) {
      if (m > 0) Exec(db, "COMMIT");
      Exec(db, "BEGIN");
    }
    const int club = m % kClubs + 1;
    for (int s = 0; s < kReadsPerMatch; ++s) {
      sqlite3_bind_int(read, 1, (club + s) % kClubs + 1);
      while (sqlite3_step(read) == SQLITE_ROW) sum += sqlite3_column_int(read, 2);
      sqlite3_reset(read);
    }
    for (int r = 0; r < kRowsPerMatch; ++r) {
      const int player = (club - 1) * kPlayersPerClub + r % kPlayersPerClub + 1;
      sqlite3_bind_int(story, 1, player);
      Run(story);
      sqlite3_bind_int(season, 1, r);
      sqlite3_bind_int(season, 2, player);
      Run(season);
    }
  }
  if (matches > 0) Exec(db, "COMMIT");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  sqlite3_finalize(read);
  sqlite3_finalize(story);
  sqlite3_finalize(season);
  sqlite3_close(db);
  std::filesystem::remove(path);
  if (sum < 0) std::fprintf(stderr, "bench_season: storage floor read nothing\n");
  return seconds;
}
