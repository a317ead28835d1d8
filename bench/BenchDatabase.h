#pragma once
// Scratch game databases for the benchmarks: the game's schema plus a bench's
// own rows, written once per run into the temp folder, made the working
// database when a bench asks for it, and removed when the run ends.

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "db/DbConnection.h"
#include "db/Schema.h"

// The database "tarvola-<name>-<pid>.rvk" with the rows the SQL inserts (run in
// one transaction after the schema), opened as the working database.
inline void UseBenchDatabase(const std::string& name, const std::string& sql) {
  static std::map<std::string, std::string> made;  // name -> file
  auto it = made.find(name);
  if (it == made.end()) {
    if (made.empty())
      std::atexit([] {
        if (g_DbConnection.IsOpen()) DbCloseConnection();
        std::error_code ec;
        for (const auto& entry : made) std::filesystem::remove(entry.second, ec);
      });
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tarvola-" + name + "-" + std::to_string(::getpid()) + ".rvk"))
                                 .string();
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
    std::string problem;
    CreateSchema(db, &problem);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    it = made.emplace(name, path).first;
  }
  if (!g_DbConnection.IsOpen() || DbWorkingDatabasePath() != it->second) {
    DbSetWorkingDatabasePath(it->second);
    DbOpenWorkingDatabase();
  }
}
