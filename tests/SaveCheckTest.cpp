// The check of a file offered as a saved game, and the file copies behind a
// save or a load: damaged, doctored or unreadable files are refused and the
// running game and the old files stay as they were.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "db/DbConnection.h"
#include "platform/KitFiles.h"

namespace {

namespace fs = std::filesystem;

// Each test plays a running game, reached through the Db functions, against files in dir_. The
// helpers alter those files through connections or streams of their own, so a change seen in the
// running game can only come from the call under test.
class SaveCheckTest : public DbTestDatabase {
 protected:
  // TConto is the mark of the running game: its one row starts at 100, the tests change it, and
  // reading it back later shows whether the open database is still the same one.
  const char* ExtraSql() const override {
    return "CREATE TABLE TConto(Id INTEGER PRIMARY KEY, Saldo INTEGER NOT NULL DEFAULT 0);"
           "INSERT INTO TConto VALUES(1,100);";
  }
  // The at() calls throw when the query gives no row, so an empty result fails the test instead of
  // reading past the end.
  static std::string One(const char* sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows.at(0).at(0);
  }
  // A save made from the generated master database.
  std::string Save(const std::string& name) const {
    // Overwriting lets a loop reuse one name and start from an undamaged copy on each pass.
    const fs::path save = dir_ / name;
    fs::copy_file(fs::path(TARVOLA_TEST_DATA_DIR) / "001.rvk", save, fs::copy_options::overwrite_existing);
    return save.string();
  }
  // The ASSERT leaves only this helper, not the test that called it.
  static void Run(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
  }
  // Gives the first column of the first row, or "error" when the file cannot be read as a
  // database. The read-only open keeps the question from changing the file.
  static std::string Pragma(const std::string& path, const char* pragma) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::string result = "error";
    if (sqlite3_prepare_v2(db, pragma, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
  }
  static void PokeByte(const std::string& path, std::streamoff at, char value) {
    // Opening for both reading and writing keeps the old contents; writing alone would truncate
    // the file to nothing.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.put(value);
  }
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(SaveCheckTest, DamagedOrDoctoredSavesAreRefusedAndTheGameGoesOn) {
  struct Variant {
    const char* what;
    void (*damage)(const std::string& path);
  };
  const Variant variants[] = {
      // Two indexes swap their trees: every page is sound (the quick check
      // passes) but neither index holds its table's rows.
      {"a broken index",
       [](const std::string& p) {
         // Sum minus own root gives the other root: with roots 12 and 15 the sum is 27, so 12
         // becomes 15 and 15 becomes 12. SQLite lets sqlite_master be updated only with
         // writable_schema on.
         Run(p,
             "PRAGMA writable_schema=ON;"
             "UPDATE sqlite_master SET rootpage=(SELECT sum(rootpage) FROM sqlite_master WHERE name IN "
             "('idx_Giocatori_IdSquadra','idx_Giocatori_Nazione'))-rootpage "
             "WHERE name IN ('idx_Giocatori_IdSquadra','idx_Giocatori_Nazione')");
         // Proves the premise of this case: the quick check does not compare an index with its
         // table, so a refusal must come from a deeper check.
         ASSERT_EQ(Pragma(p, "PRAGMA quick_check"), "ok");
       }},
      {"a header that opens read-only", [](const std::string& p) { PokeByte(p, 18, 3); }},
      {"a header that cannot be read", [](const std::string& p) { PokeByte(p, 19, 3); }},
      {"a UTF-16 text encoding", [](const std::string& p) { PokeByte(p, 59, 2); }},
      {"Opzioni as a view",
       [](const std::string& p) {
         // The view answers a SELECT of the options with the same column names, so reading them
         // alone would not tell it from the table.
         Run(p,
             "DROP TABLE Opzioni; CREATE VIEW Opzioni AS SELECT 0 AS Draft, 0 AS OfferteSq, 0 AS "
             "Competizioni, "
             "0 AS Esonero, 0 AS Invecchiamento, 0 AS StepSim, 0 AS VelPartita");
       }},
      {"a trigger",
       [](const std::string& p) {
         // The file stays a sound database, but one update of a club would empty the players'
         // table.
         Run(p, "CREATE TRIGGER Pulizia AFTER UPDATE ON Squadre BEGIN DELETE FROM Giocatori; END");
       }},
      {"a unique index of its own",
       [](const std::string& p) {
         Run(p, "CREATE UNIQUE INDEX Unico ON Squadre(IdCampionato, Girone, Id)");
       }},
      {"a table declared otherwise",
       [](const std::string& p) {
         // The column names stay the same, but the CHECK turns away a match speed of zero or more.
         Run(p,
             "DROP TABLE Opzioni; CREATE TABLE Opzioni(Draft BOOLEAN, OfferteSq BOOLEAN, Competizioni "
             "INTEGER, "
             "Esonero BOOLEAN, Invecchiamento BOOLEAN, StepSim INTEGER, VelPartita INTEGER "
             "CHECK(VelPartita<0))");
       }},
      {"a missing index", [](const std::string& p) { Run(p, "DROP INDEX idx_Giocatori_IdSquadra"); }},
      {"a truncated file", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
      {"a file shorter than a header", [](const std::string& p) { fs::resize_file(p, 60); }},
  };
  std::string problem;
  // The control: an undamaged copy must pass, or the refusals below would prove nothing.
  ASSERT_TRUE(DbCheckDatabaseFile(Save("sano.sav"), &problem)) << problem;
  DbExecute("UPDATE TConto SET Saldo=150");
  for (const Variant& v : variants) {
    const std::string save = Save("guasto.sav");
    v.damage(save);
    // Emptied so that the file name looked for below comes from this check and not from the pass
    // before.
    problem.clear();
    EXPECT_FALSE(DbCheckDatabaseFile(save, &problem)) << v.what;
    EXPECT_NE(problem.find("guasto.sav"), std::string::npos) << v.what << ": " << problem;
    // The running game was not touched.
    ASSERT_TRUE(g_DbConnection.IsOpen()) << v.what;
    EXPECT_EQ(One("SELECT Saldo FROM TConto"), "150") << v.what;
  }
}

TEST_F(SaveCheckTest, AReadOnlyFileOrAnExtraTableIsStillASave) {
  const std::string save = Save("sola-lettura.sav");
  // An added table is tolerated, unlike the added trigger and unique index of the test above.
  Run(save, "CREATE TABLE Appunti(Testo TEXT)");
  ASSERT_EQ(::chmod(save.c_str(), 0444), 0);
  std::string problem;
  EXPECT_TRUE(DbCheckDatabaseFile(save, &problem)) << problem;
  // Loading copies it: the working copy is writable.
  ASSERT_TRUE(DbCopyDatabaseFile(save, path_));
  // Setting the column to itself still counts as a changed row, so 1 shows that the write went
  // through.
  EXPECT_EQ(DbExecute("UPDATE Opzioni SET VelPartita=VelPartita"), 1);
}

TEST_F(SaveCheckTest, AnUnreadableSourceFailsTheCopyAndKeepsTheTarget) {
  const fs::path folder = dir_ / "cartella.sav";
  fs::create_directories(folder);
  const struct {
    const char* what;
    std::string path;
  } sources[] = {
      {"a folder", folder.string()},
      {"a read error", "/proc/self/mem"},  // opens, then every read fails
      {"a missing file", (dir_ / "manca.sav").string()},
  };
  const std::string target = (dir_ / "vecchio.sav").string();
  // The unnamed stream closes at the end of the statement, so the text is on disk before the first
  // copy is tried.
  std::ofstream(target) << "il vecchio salvataggio";
  for (const auto& s : sources) {
    // A failed read must leave the caller's string alone, neither emptied nor half filled.
    std::string bytes = "prima";
    EXPECT_FALSE(KitReadFile(s.path, &bytes)) << s.what;
    EXPECT_EQ(bytes, "prima") << s.what;
    // A fresh change on each pass gives a failed copy something to lose.
    DbExecute("UPDATE TConto SET Saldo=Saldo+1");
    EXPECT_FALSE(DbCopyDatabaseFile(s.path, target)) << s.what;  // a save onto the old one
    EXPECT_EQ(ReadAll(target), "il vecchio salvataggio") << s.what;
    EXPECT_FALSE(DbCopyDatabaseFile(s.path, path_)) << s.what;  // a load over the working copy
    ASSERT_TRUE(g_DbConnection.IsOpen()) << s.what;
  }
  // 100 plus one for each of the three sources: no failed save or load undid a change.
  EXPECT_EQ(One("SELECT Saldo FROM TConto"), "103");
}

}  // namespace
