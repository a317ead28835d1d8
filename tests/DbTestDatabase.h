#pragma once
// A scratch game database for the database tests: the game's tables plus
// small tables of the test's own, opened as the working copy.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "db/DbConnection.h"
#include "db/Schema.h"
#include "platform/KitFatal.h"

struct DbFatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void DbThrowingFatal(const std::string& text) { throw DbFatalError(text); }

class DbTestDatabase : public ::testing::Test {
 protected:
  // Extra CREATE/INSERT statements of the test, run before the file is opened.
  virtual const char* ExtraSql() const { return ""; }

  void SetUp() override {
    KitSetFatalHandler(DbThrowingFatal);
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvola-db-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
    // An earlier run killed under the same process id may have left the folder.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "tmp.rvk").string();
    std::filesystem::copy_file(SchemaTemplate(), path_);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const std::string extra = std::string("PRAGMA synchronous=OFF; BEGIN;") + ExtraSql() + ";COMMIT";
    ASSERT_EQ(sqlite3_exec(db, extra.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_close(db);
    DbSetWorkingDatabasePath(path_);
    DbOpenWorkingDatabase();
  }

  void TearDown() override {
    if (g_DbConnection.transactionDepth == 0) DbCloseConnection();
    KitSetFatalHandler(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // An empty game database, made once per run.
  static const std::string& SchemaTemplate() {
    static const std::string path = [] {
      const std::string p = (std::filesystem::temp_directory_path() /
                             ("tarvola-db-schema-" + std::to_string(::getpid()) + ".rvk"))
                                .string();
      std::filesystem::remove(p);
      sqlite3* db = nullptr;
      sqlite3_open(p.c_str(), &db);
      sqlite3_exec(db, "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr,
                   nullptr);
      std::string problem;
      if (!CreateSchema(db, &problem)) ADD_FAILURE() << problem;
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      std::atexit([] {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::temp_directory_path() /
                                    ("tarvola-db-schema-" + std::to_string(::getpid()) + ".rvk"),
                                ec);
      });
      return p;
    }();
    return path;
  }

  std::filesystem::path dir_;
  std::string path_;
  static inline int counter_ = 0;
};
