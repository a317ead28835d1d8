// SQLite's full integrity check of a file, shared out over the processor's
// cores: the quick check walks the structure of every page and accounts for
// each one, and each table's own check matches its indexes against its rows
// (the long part on a played season). Together they check what the full
// check does; the load screen waits for the longest part only.

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "db/DbInternal.h"

namespace {

constexpr unsigned kMaxWorkers = 4;

// True when a check statement's single row says "ok".
bool CheckSaysOk(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  bool ok = false;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
    ok = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr &&
         std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok") == 0 &&
         sqlite3_step(stmt) == SQLITE_DONE;
  }
  sqlite3_finalize(stmt);
  return ok;
}

// A name from the file itself, quoted for the pragma's argument.
std::string QuotedName(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

bool DbFullIntegrityCheck(const std::string& path, sqlite3* db) {
  std::vector<std::string> tables;
  {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &stmt, nullptr) !=
        SQLITE_OK)
      return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const unsigned char* name = sqlite3_column_text(stmt, 0);
      tables.emplace_back(name != nullptr ? reinterpret_cast<const char*>(name) : "");
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) return false;
  }
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  // Each worker reads the file on a connection of its own.
  const auto checkTables = [&] {
    sqlite3* own = nullptr;
    if (sqlite3_open_v2(path.c_str(), &own, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      failed = true;
    } else {
      for (std::size_t i; !failed && (i = next++) < tables.size();) {
        if (!CheckSaysOk(own, "PRAGMA integrity_check(" + QuotedName(tables[i]) + ")")) failed = true;
      }
    }
    sqlite3_close(own);
  };
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) threads.emplace_back(checkTables);
  const bool structure = CheckSaysOk(db, "PRAGMA quick_check");
  for (std::thread& t : threads) t.join();
  return structure && !failed;
}
