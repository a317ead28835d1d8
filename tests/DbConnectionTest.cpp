// The connection: file copies around it, transactions and bad files.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "db/DbConnection.h"

namespace {

// Checks the connection layer against a one-row table, TConto, whose Saldo starts at 100. The
// tests change that number, then copy, load, commit or roll back, and read it back as text through
// Saldo(), so a wrong file or a lost change shows up as a wrong number. The working path and the
// connection are shared global state, so the order of the steps inside a test matters.
class DbConnectionTest : public DbTestDatabase {
 protected:
  const char* ExtraSql() const override {
    return "CREATE TABLE TConto(Id INTEGER PRIMARY KEY, Saldo INTEGER NOT NULL DEFAULT 0);"
           "INSERT INTO TConto VALUES(1,100);";
  }
  static std::string Saldo() {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText("SELECT Saldo FROM TConto WHERE Id=1", &names, &rows);
    return rows.at(0).at(0);
  }
};

TEST_F(DbConnectionTest, CopiesCloseAndReopenTheWorkingCopy) {
  const std::string save = (dir_ / "Saves" / "partita.sav").string();
  std::filesystem::create_directories(dir_ / "Saves");
  DbExecute("UPDATE TConto SET Saldo=200");
  ASSERT_TRUE(DbCopyDatabaseFile(path_, save));  // save
  EXPECT_TRUE(g_DbConnection.IsOpen());
  DbExecute("UPDATE TConto SET Saldo=300");
  // The save holds 200 and the working copy 300, so reading 200 afterwards proves both that the
  // file was replaced and that the reopened connection reads the new one.
  ASSERT_TRUE(DbCopyDatabaseFile(save, path_));  // load
  EXPECT_EQ(Saldo(), "200");
  std::string problem;
  EXPECT_TRUE(DbCheckDatabaseFile(save, &problem)) << problem;

  // A failed copy leaves both files as they were and the connection open.
  EXPECT_FALSE(DbCopyDatabaseFile((dir_ / "manca.sav").string(), path_));
  EXPECT_TRUE(g_DbConnection.IsOpen());
  EXPECT_EQ(Saldo(), "200");
}

TEST_F(DbConnectionTest, FilesThatAreNoGameDatabaseAreRefusedByName) {
  const std::string junk = (dir_ / "finto.sav").string();
  std::ofstream(junk) << "questo non e' un database, ma un testo qualsiasi lungo abbastanza";
  std::string problem;
  EXPECT_FALSE(DbCheckDatabaseFile(junk, &problem));
  EXPECT_NE(problem.find("finto.sav"), std::string::npos);

  // A genuine SQLite file this time, so the refusal has to come from its tables and not from its
  // format.
  const std::string empty = (dir_ / "vuoto.sav").string();
  sqlite3* db = nullptr;
  sqlite3_open(empty.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE Altro(x)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_FALSE(DbCheckDatabaseFile(empty, &problem));  // no game tables

  DbSetWorkingDatabasePath((dir_ / "manca.rvk").string());
  try {
    DbOpenWorkingDatabase();
    FAIL();
  } catch (const DbFatalError& e) {
    EXPECT_NE(std::string(e.what()).find("manca.rvk"), std::string::npos) << e.what();
  }
  // The path must point back at the real working copy first, because the copy below reopens
  // whatever file is set as the working one.
  DbSetWorkingDatabasePath(path_);
  try {
    DbCopyDatabaseFile(junk, path_);  // a working copy that is no database ends the program
    FAIL();
  } catch (const DbFatalError& e) {
    EXPECT_NE(std::string(e.what()).find("tmp.rvk"), std::string::npos) << e.what();
  }
}

TEST_F(DbConnectionTest, TransactionsCommitAtTheOutermostScopeAndRollBackOnThrow) {
  {
    DbTransaction outer;
    DbExecute("UPDATE TConto SET Saldo=Saldo+1");
    {
      DbTransaction inner;
      DbExecute("UPDATE TConto SET Saldo=Saldo+1");
    }
    EXPECT_EQ(g_DbConnection.transactionDepth, 1);
    // The throw is caught here, inside the scope, so outer still commits and both increments
    // stand: 100 + 1 + 1 = 102.
    EXPECT_THROW(DbCopyDatabaseFile(path_, (dir_ / "x.sav").string()), DbFatalError);  // no copies inside
  }
  EXPECT_EQ(g_DbConnection.transactionDepth, 0);
  EXPECT_EQ(Saldo(), "102");
  try {
    DbTransaction tx;
    DbExecute("UPDATE TConto SET Saldo=0");
    // The unknown column throws and unwinds tx, which takes the zero back. Had nothing been
    // thrown, tx would have committed 0 and the last check would fail.
    DbExecute("UPDATE TConto SET Nessuna=0");
  } catch (const DbFatalError& e) {
    EXPECT_NE(std::string(e.what()).find("UPDATE TConto SET Nessuna"), std::string::npos);
  }
  EXPECT_EQ(Saldo(), "102");
}

TEST_F(DbConnectionTest, TypedTextIsBoundNeverPasted) {
  const std::string typed = "x'; DELETE FROM TConto; --";
  // Id=1 matches the row and the typed text is not empty, so one row changes. The DELETE inside
  // the text stays data.
  EXPECT_EQ(DbExecute("UPDATE TConto SET Saldo=5 WHERE Id=? OR ?=''", 1, typed), 1);
  EXPECT_EQ(Saldo(), "5");
  // Two statements in one text are refused before the first one runs, or Saldo would read 1.
  EXPECT_THROW(DbExecute("UPDATE TConto SET Saldo=1; DELETE FROM TConto"), DbFatalError);
  EXPECT_EQ(Saldo(), "5");
}

}  // namespace
