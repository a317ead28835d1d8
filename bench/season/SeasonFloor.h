#pragma once
// The storage floor of a simulated season: the database work of its matches
// done as plainly as SQLite allows (per match 32 keyed reads of a squad, 22
// box-score inserts and 22 season-row updates, prepared statements, one
// transaction per 37 matches, a file opened as the game opens its working
// copy). The bench plays the floor's matches beside its own, round by
// round, so that both meet the same load of a shared machine.

#include <sqlite3.h>

#include <string>

class SeasonStorageFloor {
 public:
  // Makes the floor's database at `path`; the destructor removes it.
  explicit SeasonStorageFloor(std::string path);
  ~SeasonStorageFloor();
  SeasonStorageFloor(const SeasonStorageFloor&) = delete;
  SeasonStorageFloor& operator=(const SeasonStorageFloor&) = delete;

  // Does the work of `count` more matches, timed.
  void PlayMatches(int count);
  // Seconds taken by every match played so far, the last commit included.
  double Seconds();

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* read_ = nullptr;
  sqlite3_stmt* story_ = nullptr;
  sqlite3_stmt* season_ = nullptr;
  int played_ = 0;
  bool inTransaction_ = false;
  double seconds_ = 0;
  long checksum_ = 0;
};
