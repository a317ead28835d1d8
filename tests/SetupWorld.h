/*
 * Gives a test its own copy of the master database in a temporary folder, opens it as the working
 * database and resets the game state; TearDown closes it and removes the folder. Rows, Text and
 * Int read through that open connection, so they belong between SetUp and TearDown.
 */
#pragma once
// The generated master database as the working copy, as the main menu leaves
// it before a new game, with the game-state globals reset.

#include <filesystem>
#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "season/GameStateReset.h"
#include "setup/SetupGlobals.h"

class SetupWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    KitSetFatalHandler(DbThrowingFatal);
    // The process id separates parallel runs, and the counter separates repeated SetUp calls
    // within one run.
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvola-setup-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "tmp.rvk").string();
    std::filesystem::copy_file(std::filesystem::path(TARVOLA_TEST_DATA_DIR) / "001.rvk", path_);
    DbSetWorkingDatabasePath(path_);
    DbOpenWorkingDatabase();
    ResetGameState();
  }

  void TearDown() override {
    if (g_DbConnection.transactionDepth == 0) DbCloseConnection();
    DbSetWorkingDatabasePath("");
    KitSetFatalHandler(nullptr);
    // With an error code, a folder that cannot be removed does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  static std::vector<std::vector<std::string>> Rows(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows;
  }
  static std::string Text(const std::string& sql) {
    const auto rows = Rows(sql);
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
  }
  static int Int(const std::string& sql) {
    // The leading zero turns an empty result into 0 where stoi would throw, and "12" is read as
    // "012". It suits values from 0 up, since "0-5" would read as 0.
    std::string number = "0";
    number += Text(sql);
    return std::stoi(number);
  }

  std::filesystem::path dir_;
  std::string path_;
  static inline int counter_ = 0;
};
