/*
 * Pins what could make a career test differ between runs, then opens a private copy of 001.rvk.
 * SetUp installs the throwing fatal handler before it touches the database, then copies, opens,
 * seeds the generator and empties the manager slots. The static helpers work on the global
 * connection and manager arrays, so they need SetUp to have run. TearDown closes the connection,
 * if no transaction is open, before it removes the copy.
 */
#pragma once
// A fresh copy of the generated master database opened as the working copy,
// with the managers, the date and the random sequence pinned: for the tests
// of a career's turns on the real world.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "platform/KitClock.h"
#include "platform/KitFatal.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

class MasterCopyWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    KitSetFatalHandler(DbThrowingFatal);
    KitUseVirtualClock(0, 1025481600);
    // The process id keeps parallel test processes apart, and the counter keeps the tests of one
    // process apart.
    copy_ = std::filesystem::temp_directory_path() /
            ("tarvola-master-copy-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_) + ".rvk");
    std::filesystem::copy_file(std::filesystem::path(TARVOLA_TEST_DATA_DIR) / "001.rvk", copy_,
                               std::filesystem::copy_options::overwrite_existing);
    DbSetWorkingDatabasePath(copy_.string());
    DbOpenWorkingDatabase();
    GameSrand(7);
    g_NumManagers = 0;
    g_CurrentManager = 1;
    for (int slot = 0; slot <= kMaxManagers; ++slot) {
      g_ManagerTeam[slot] = 0;
      g_ManagerTurnDone[slot] = false;
    }
    g_CurrentDate = g_TrainingFromDate = DateSerialFromParts(1, 7, 2002);
    g_SeasonYear = 2002;
  }

  void TearDown() override {
    if (g_DbConnection.transactionDepth == 0) DbCloseConnection();
    KitSetFatalHandler(nullptr);
    for (int& team : g_ManagerTeam) team = 0;
    // With an error code the removal does not throw, so a file that cannot be deleted does not
    // fail the test.
    std::error_code ec;
    std::filesystem::remove(copy_, ec);
  }

  // The managers' clubs in slot order.
  static void SetManagers(const std::vector<int>& clubs) {
    // Slots count from 1 and the rest are emptied: {4, 9} gives slot 1 club 4, slot 2 club 9 and 0
    // beyond. Pass at most kMaxManagers clubs.
    g_NumManagers = static_cast<int>(clubs.size());
    for (int slot = 1; slot <= kMaxManagers; ++slot)
      g_ManagerTeam[slot] = slot <= g_NumManagers ? clubs[slot - 1] : 0;
  }

  static std::vector<std::vector<std::string>> Rows(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows;
  }
  static int Int(const std::string& sql) {
    // No row and an empty value both read as 0, so a 0 does not prove that a row exists.
    const auto rows = Rows(sql);
    return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0 : std::stoi(rows[0][0]);
  }

 private:
  std::filesystem::path copy_;
  static inline int counter_ = 0;
};
