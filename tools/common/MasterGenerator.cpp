/*
 * Builds the whole database under a temporary name and moves it into place only after every step
 * has succeeded. The lists are read and the world is built in memory before the first SQL
 * statement runs; schema and rows then go in as one transaction. The first step to fail sets the
 * problem text and stops the rest.
 */
#include "common/MasterGenerator.h"

#include "common/CatalogueLoad.h"
#include "common/MasterWorld.h"
#include "common/NewsTemplates.h"
#include "db/Schema.h"
#include "db/TextLike.h"

#include <cstdio>
#include <filesystem>

namespace {

bool Execute(sqlite3* db, const char* sql, std::string* problem) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  *problem = std::string(sql) + ": " + (message ? message : sqlite3_errmsg(db));
  sqlite3_free(message);
  return false;
}

bool Fill(sqlite3* db, const std::string& dataDir, uint64_t seed, std::string* problem) {
  WorldLists lists;
  World world;
  if (!ReadWorldLists(dataDir, &lists, problem)) return false;
  if (!BuildWorld(lists, seed, &world, problem)) return false;
  // The journal is kept in memory while the file is new: nothing to recover
  // if the run fails, since the file is thrown away then.
  return Execute(db, "PRAGMA journal_mode=MEMORY", problem) &&
         Execute(db, "PRAGMA synchronous=OFF", problem) && Execute(db, "BEGIN", problem) &&
         CreateSchema(db, problem) && WriteWorld(db, world, problem) &&
         LoadCatalogues(db, dataDir, problem) && LoadNewsTemplates(db, dataDir, problem) &&
         Execute(db, "COMMIT", problem);
}

}  // namespace

bool WriteMasterDatabase(const std::string& dataDir, const std::string& outPath, uint64_t seed,
                         std::string* problem) {
  namespace fs = std::filesystem;
  const std::string temporary = outPath + ".tmp";
  std::error_code error;
  // Without this, sqlite3_open would reopen a leftover file with its old contents.
  fs::remove(temporary, error);

  sqlite3* db = nullptr;
  bool ok = sqlite3_open(temporary.c_str(), &db) == SQLITE_OK;
  if (!ok) *problem = temporary + ": " + (db ? sqlite3_errmsg(db) : "cannot be created");
  // The game's LIKE, as on every connection of the game.
  if (ok && !DbRegisterTextLike(db)) {
    *problem = temporary + ": cannot register LIKE";
    ok = false;
  }
  ok = ok && Fill(db, dataDir, seed, problem);
  // Also runs after a failed open, which usually still yields a handle; closing null does nothing.
  // Testing ok last keeps the earlier problem text.
  if (sqlite3_close(db) != SQLITE_OK && ok) {
    *problem = temporary + ": cannot be closed";
    ok = false;
  }
  if (ok) {
    fs::rename(temporary, outPath, error);
    if (error) {
      *problem = "cannot rename " + temporary + " to " + outPath + ": " + error.message();
      ok = false;
    }
  }
  if (!ok) fs::remove(temporary, error);
  return ok;
}
