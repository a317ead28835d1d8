// The storage floor of a simulated season (see SeasonFloor.h).

#include "SeasonFloor.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace {

// With 12 players in each of 200 clubs, player ids run from 1 to 2400; filling and playing both
// rely on this numbering.
constexpr int kClubs = 200;
constexpr int kPlayersPerClub = 12;
constexpr int kReadsPerMatch = 32;
constexpr int kRowsPerMatch = 22;
constexpr int kMatchesPerDay = 37;

using Clock = std::chrono::steady_clock;

// Any other result prints SQLite's message and ends the process with status 1, so callers carry on
// without testing for errors.
void Check(sqlite3* db, int rc) {
  if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return;
  std::fprintf(stderr, "bench_season: storage floor: %s\n", sqlite3_errmsg(db));
  std::exit(1);
}

void Exec(sqlite3* db, const char* sql) { Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr)); }

// The caller owns the statement and must finalize it before the connection is closed.
sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  Check(db, sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr));
  return stmt;
}

// One step completes an insert or update. The reset then lets the statement take new values and
// run again.
void Run(sqlite3_stmt* stmt) {
  Check(sqlite3_db_handle(stmt), sqlite3_step(stmt));
  sqlite3_reset(stmt);
}

void FillTables(sqlite3* db) {
  Exec(db,
       "CREATE TABLE Giocatori(IdGiocatore INTEGER PRIMARY KEY, IdSquadra INT, a INT, b INT, c INT, d INT, "
       "e INT, f INT, g INT, h INT);"
       "CREATE INDEX GiocatoriSquadra ON Giocatori(IdSquadra);"
       "CREATE TABLE Story(Id INTEGER PRIMARY KEY AUTOINCREMENT, NGioc INT, Data REAL, v1 INT, v2 INT, "
       "v3 INT, v4 INT, v5 INT, v6 INT, v7 INT, v8 INT, v9 INT, v10 INT, v11 INT, v12 INT, v13 INT, "
       "v14 INT, v15 INT, v16 INT, v17 INT);"
       "CREATE TABLE Stat(NGioc INTEGER PRIMARY KEY, Partite INT, Punti INT, Min INT, Ass INT, Rd INT, "
       "Ro INT);");
  // One transaction holds all 4800 inserts; otherwise SQLite would commit after each one.
  Exec(db, "BEGIN");
  sqlite3_stmt* player = Prepare(db, "INSERT INTO Giocatori VALUES(?,?,1,2,3,4,5,6,7,8)");
  sqlite3_stmt* stat = Prepare(db, "INSERT INTO Stat VALUES(?,0,0,0,0,0,0)");
  for (int id = 1; id <= kClubs * kPlayersPerClub; ++id) {
    sqlite3_bind_int(player, 1, id);
    // Integer division gives ids 1 to 12 club 1, id 13 club 2 and id 2400 club 200.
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

SeasonStorageFloor::SeasonStorageFloor(std::string path) : path_(std::move(path)) {
  // A file left at this path would already hold the tables, and CREATE TABLE would fail on them.
  std::filesystem::remove(path_);
  Check(db_, sqlite3_open(path_.c_str(), &db_));
  Exec(db_, "PRAGMA synchronous=OFF");
  Exec(db_, "PRAGMA journal_mode=MEMORY");
  FillTables(db_);
  // Statements are prepared after FillTables because SQLite resolves table names while preparing.
  // The index on IdSquadra serves this read.
  read_ = Prepare(db_, "SELECT * FROM Giocatori WHERE IdSquadra=?");
  story_ = Prepare(db_,
                   "INSERT INTO Story(NGioc,Data,v1,v2,v3,v4,v5,v6,v7,v8,v9,v10,v11,v12,v13,v14,v15,v16,v17) "
                   "VALUES(?,37500,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)");
  season_ =
      Prepare(db_, "UPDATE Stat SET Partite=Partite+1, Punti=Punti+?, Min=Min+20, Ass=Ass+1 WHERE NGioc=?");
}

// The order matters: sqlite3_close refuses to close while statements are still open, and the file
// is removed only after that. The error code keeps a failed removal from throwing out of the
// destructor.
SeasonStorageFloor::~SeasonStorageFloor() {
  if (inTransaction_) Exec(db_, "COMMIT");
  sqlite3_finalize(read_);
  sqlite3_finalize(story_);
  sqlite3_finalize(season_);
  sqlite3_close(db_);
  std::error_code ec;
  std::filesystem::remove(path_, ec);
}

void SeasonStorageFloor::PlayMatches(int count) {
  const Clock::time_point start = Clock::now();
  for (int n = 0; n < count; ++n, ++played_) {
    // played_ runs on across calls, so a transaction opens at matches 0, 37, 74 and so on, and may
    // stay open from one call to the next.
    if (played_ % kMatchesPerDay == 0) {
      if (inTransaction_) Exec(db_, "COMMIT");
      Exec(db_, "BEGIN");
      inTransaction_ = true;
    }
    const int club = played_ % kClubs + 1;
    for (int s = 0; s < kReadsPerMatch; ++s) {
      // Reads the 32 squads that follow the club, wrapping at the end: club 1 reads 2 to 33, club
      // 200 reads 1 to 32.
      sqlite3_bind_int(read_, 1, (club + s) % kClubs + 1);
      while (sqlite3_step(read_) == SQLITE_ROW) checksum_ += sqlite3_column_int(read_, 2);
      sqlite3_reset(read_);
    }
    for (int r = 0; r < kRowsPerMatch; ++r) {
      // The 22 rows stay within the club's 12 players: for club 2, rows 0 to 11 are players 13 to
      // 24, and rows 12 to 21 return to 13 to 22.
      const int player = (club - 1) * kPlayersPerClub + r % kPlayersPerClub + 1;
      sqlite3_bind_int(story_, 1, player);
      Run(story_);
      sqlite3_bind_int(season_, 1, r);
      sqlite3_bind_int(season_, 2, player);
      Run(season_);
    }
  }
  seconds_ += std::chrono::duration<double>(Clock::now() - start).count();
}

// Commits the transaction still open and adds its time to the total. A second call finds none open
// and returns the same figure.
double SeasonStorageFloor::Seconds() {
  if (inTransaction_) {
    const Clock::time_point start = Clock::now();
    Exec(db_, "COMMIT");
    inTransaction_ = false;
    seconds_ += std::chrono::duration<double>(Clock::now() - start).count();
  }
  return seconds_;
}
