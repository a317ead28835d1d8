// The master database "001.rvk": the build's file passes every invariant of
// the world, the generator is deterministic for a seed and varies with it,
// its fixed figures agree with the competition formats, and the check
// catches the faults it is there for.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/MasterCheck.h"
#include "common/MasterGenerator.h"
#include "common/MasterWorld.h"
#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/Schema.h"
#include "platform/KitFatal.h"

namespace {

namespace fs = std::filesystem;

// Stops after 20 problems, so that a badly broken world still gives a readable failure message.
std::string Join(const std::vector<std::string>& problems) {
  std::string out;
  for (size_t i = 0; i < problems.size() && i < 20; ++i) out += problems[i] + "\n";
  return out;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test an empty directory of its own and deletes it with everything in it afterwards.
// The process id in the name lets several test processes run at once.
class MasterFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarvola-master-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Returns the path even when the generator fails. The failure is recorded with the generator's
  // own message, and the test goes on.
  std::string Generate(const std::string& name, uint64_t seed) {
    std::string path = (dir_ / name).string(), problem;
    EXPECT_TRUE(WriteMasterDatabase(TARVOLA_SOURCE_DIR "/data", path, seed, &problem)) << problem;
    return path;
  }
  // Opens the file read-only, because one caller passes the build's own master, which other tests
  // copy from.
  std::vector<std::string> Check(const std::string& path) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::vector<std::string> problems = CheckMasterWorld(db);
    sqlite3_close(db);
    return problems;
  }

  // Holds the generated files, the working copy and the faulty copies. The build's data directory
  // is never written to.
  fs::path dir_;
};

TEST_F(MasterFiles, BuiltMasterPassesEveryCheck) {
  std::vector<std::string> problems = Check(TARVOLA_TEST_DATA_DIR "/001.rvk");
  EXPECT_TRUE(problems.empty()) << Join(problems);
}

// Files a and b share seed 7 and must match byte for byte, while c with seed 8 must differ and
// still be a valid world.
TEST_F(MasterFiles, SameSeedSameBytesOtherSeedOtherWorld) {
  std::string a = ReadBytes(Generate("a.rvk", 7));
  std::string b = ReadBytes(Generate("b.rvk", 7));
  std::string c = ReadBytes(Generate("c.rvk", 8));
  // Two unreadable files would both come back empty and pass as equal, so emptiness is ruled out
  // first.
  ASSERT_FALSE(a.empty());
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both whole binary files on a
  // mismatch.
  EXPECT_TRUE(a == b) << "the same seed gave different files";
  EXPECT_FALSE(a == c) << "another seed gave the same file";
  std::vector<std::string> problems = Check((dir_ / "c.rvk").string());
  EXPECT_TRUE(problems.empty()) << Join(problems);
  // The temporary file beside the target must be gone after a successful run.
  EXPECT_FALSE(fs::exists(dir_ / "c.rvk.tmp"));
}

// Points the generator at a data directory that does not exist. It must return false, name the
// input file it missed, and leave neither the target nor its temporary file.
TEST_F(MasterFiles, FailedRunLeavesNoFile) {
  std::string path = (dir_ / "x.rvk").string(), problem;
  EXPECT_FALSE(WriteMasterDatabase((dir_ / "no-such-data").string(), path, 1, &problem));
  EXPECT_NE(problem.find("nazioni.txt"), std::string::npos) << problem;
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// Turns a fatal error of the database layer into an exception, which EXPECT_NO_THROW can then
// report for one table while the loop goes on to the next.
[[noreturn]] void ThrowOnFatal(const std::string& text) { throw std::runtime_error(text); }

// The game's database layer accepts the master and reads every table of a
// working copy made from it, in the game's dialect.
TEST_F(MasterFiles, GameReadsEveryTableOfAWorkingCopy) {
  // Set before the first database call, and taken out again at the end because the handler
  // outlives the test.
  KitSetFatalHandler(ThrowOnFatal);
  std::string problem;
  EXPECT_TRUE(DbCheckDatabaseFile(TARVOLA_TEST_DATA_DIR "/001.rvk", &problem)) << problem;
  std::string working = (dir_ / "tmp.rvk").string();
  fs::copy_file(TARVOLA_TEST_DATA_DIR "/001.rvk", working, fs::copy_options::overwrite_existing);
  DbSetWorkingDatabasePath(working);
  DbOpenWorkingDatabase();
  for (const TableSchema& table : SchemaTables()) {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    // TOP is not SQLite syntax, so this also shows that the layer translates the query before
    // SQLite sees it.
    EXPECT_NO_THROW(DbSelectAsText("SELECT TOP 3 * FROM " + table.name, &columns, &rows)) << table.name;
    // The column count is compared with the schema, so a column too many or too few in the master
    // fails here even if the query runs.
    EXPECT_EQ(columns.size(), table.columns.size()) << table.name;
  }
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText("SELECT Nome FROM Squadre WHERE Id=0", &columns, &rows);
  // An assertion that stops the test, since the next line reads row 0.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "Svincolati");
  DbCloseConnection();
  KitSetFatalHandler(nullptr);
}

// The generator keeps its own league sizes and cup places. This test ties them to the competition
// formats, so a change on one side alone fails.
TEST(MasterWorldFigures, AgreeWithCompetitionFormats) {
  for (int league = 1; league <= 6; ++league) {
    LeagueSize size = WorldLeagueSize(league);
    EXPECT_EQ(size.a1, CompetitionFormat(FormatTeams, league, 1, 1)) << league;
    EXPECT_EQ(size.a2, CompetitionFormat(FormatTeams, league, 1, 2)) << league;
    EXPECT_EQ(WorldCupPlaces(league, 13), CompetitionFormat(FormatCoppaEuropaPlaces, league, 1, 1));
    EXPECT_EQ(WorldCupPlaces(league, 14), CompetitionFormat(FormatSuperLegaPlaces, league, 1, 1));
  }
  for (int cup = 13; cup <= 14; ++cup) {
    // The entrants of a cup are teams per group times number of groups, and cups 13 and 14 must
    // both come to the same constant.
    EXPECT_EQ(kWorldCupEntrants,
              CompetitionFormat(FormatTeams, cup, 1, 0) * CompetitionFormat(FormatGroups, cup, 1, 0));
  }
  EXPECT_EQ(16, CompetitionFormat(FormatTeams, 15, 1, 0) * CompetitionFormat(FormatGroups, 15, 1, 0));
  EXPECT_EQ(16, CompetitionFormat(FormatTeams, 16, 1, 0) * CompetitionFormat(FormatGroups, 16, 1, 0));
  EXPECT_EQ(12, CompetitionFormat(FormatTeams, 17, 1, 0) * CompetitionFormat(FormatGroups, 17, 1, 0));
}

TEST(MasterWorldFigures, DatesRatingsAndArticles) {
  EXPECT_EQ(WorldDaySerial(2002, 7, 1), kWorldStartDate);
  // The leap day has a serial of its own, so 1 March 2004 follows it at 38047.
  EXPECT_EQ(WorldDaySerial(2004, 2, 29), 38046);
  EXPECT_EQ(WorldDaySerial(2004, 3, 1), 38047);
  // Ages count years of 365 days without leap days: 7300 days before the start is 20, and 7299
  // days is still 19.
  EXPECT_EQ(WorldAgeAtStart(kWorldStartDate - 20 * 365), 20);
  EXPECT_EQ(WorldAgeAtStart(kWorldStartDate - 20 * 365 + 1), 19);

  // With all twelve skills equal, the differences between skills drop out and the rating's scale
  // shows: 50 stays 50, 80 becomes 81 and 99 stays 99.
  auto all = [](int v) { return WorldSkills{v, v, v, v, v, v, v, v, v, v, v, v}; };
  EXPECT_EQ(WorldOverallRating(all(50), 5), 50);
  EXPECT_EQ(WorldOverallRating(all(80), 5), 81);
  EXPECT_EQ(WorldOverallRating(all(80), 1), 81);
  EXPECT_EQ(WorldOverallRating(all(99), 3), 99);

  struct Case {
    const char* name;
    bool feminine;
    int article;
  };
  // Gender alone does not decide the article: the feminine Aurora and the masculine Atletico both
  // take 3, and masculine names appear with 1, 3 and 4.
  const Case cases[] = {{"Basket Montalba", false, 1},  {"Pallacanestro Valserra", true, 2},
                        {"Aurora Marenzo", true, 3},    {"Atletico Olivares", false, 3},
                        {"Sporting Lucerna", false, 4}, {"Stade Clairval", false, 4},
                        {"SC Rabenau", false, 3},       {"TSV Kornberg", false, 1},
                        {"Zelena Dolina BC", false, 4}, {"Sloga Ezerani", true, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(WorldArticleFor(c.name, c.feminine), c.article) << c.name;
    // The allowed articles are a bit mask with bit n for article n, so article 3 is tested with 1
    // << 3, which is 8. The chosen article must be among them.
    EXPECT_TRUE(WorldArticlesAllowed(c.name) & (1 << c.article)) << c.name;
  }
  // Shows that the mask really excludes something. A mask with every bit set would pass all the
  // checks in the loop.
  EXPECT_FALSE(WorldArticlesAllowed("Basket Montalba") & (1 << 3));
}

// Each fault, written into a copy of the built master, is reported.
TEST_F(MasterFiles, CheckCatchesFaults) {
  // Each statement runs alone on a new copy, so faults do not add up and their order does not
  // matter. A new one must change at least one row of the built master.
  const char* faults[] = {
      "UPDATE Giocatori SET Infortuni=4 WHERE IdGiocatore=10",
      "UPDATE Giocatori SET QTL=0, QT2=0, QT3=0 WHERE IdGiocatore=11",
      "UPDATE Giocatori SET Generale=Generale+1 WHERE IdGiocatore=12",
      "DELETE FROM Staff WHERE Squadra=3 AND Ruolo=6",
      "UPDATE Nazioni SET Coppe=15 WHERE Coppe=0 AND Id=(SELECT MIN(Id) FROM Nazioni WHERE Coppe=0)",
      "UPDATE Squadre SET IdCalendario=1 WHERE IdCampionato=2 AND Girone=2",
      "UPDATE Squadre SET Coppe=0 WHERE Id=(SELECT MIN(Id) FROM Squadre WHERE Coppe=13)",
      "UPDATE Squadre SET Nome='Club dal nome davvero troppo lungo' WHERE Id=4",
      "UPDATE Staff SET Cognome='Nu' || char(241) || 'ez' WHERE IdStaff=5",
      "UPDATE Sponsor SET Contratto=1 WHERE IdSponsor=2",
      "UPDATE Opzioni SET Esonero=1",
      "DELETE FROM Utenti",
      "INSERT INTO News (Utente) VALUES (1)",
      "UPDATE Giocatori SET Minuti=Minuti+20 WHERE IdSquadra=9 AND Titolare=1",
      "UPDATE Squadre SET Articoli=3 WHERE Id=(SELECT MIN(Id) FROM Squadre WHERE Articoli=1)",
      "UPDATE Giocatori SET Stipendio=Stipendio/3 WHERE Generale BETWEEN 70 AND 79",
      // Skills the rating leaves out, beyond the bounds the yearly development keeps.
      "UPDATE Giocatori SET Fatica=88 WHERE IdGiocatore=13",
      "UPDATE Giocatori SET Falli=56 WHERE IdGiocatore=14",
      // The club players of 18 to 20 (born after day 29773) made ten years older: none is left as young.
      "UPDATE Giocatori SET Nascita=Nascita-3653 WHERE IdSquadra>0 AND Nascita>29773",
      // Club 43, a Serie A1 club of nine stars, and club 198, which plays only in Europe, change
      // places: 43 now holds more stars than a club outside the leagues keeps.
      "UPDATE Squadre SET IdCampionato=CASE Id WHEN 43 THEN 18 ELSE 2 END, Coppe=CASE Id WHEN 43 THEN 0 "
      "ELSE 13 END, RaggiuntoEU=1, ObiettivoEU=(SELECT ObiettivoEU FROM Squadre WHERE Id=43) WHERE Id IN "
      "(43,198)",
  };
  for (const char* fault : faults) {
    std::string path = (dir_ / "fault.rvk").string();
    // Overwrites the copy spoiled by the previous fault.
    fs::copy_file(TARVOLA_TEST_DATA_DIR "/001.rvk", path, fs::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, fault, nullptr, nullptr, nullptr), SQLITE_OK) << fault;
    // A statement that matches no row would leave a valid world, and the missing report would then
    // wrongly point at the checker.
    ASSERT_GT(sqlite3_changes(db), 0) << fault;
    // It is enough that something is reported, not which rule. This relies on the built master
    // having no problems, which BuiltMasterPassesEveryCheck establishes.
    EXPECT_FALSE(CheckMasterWorld(db).empty()) << fault;
    sqlite3_close(db);
  }
}

}  // namespace
