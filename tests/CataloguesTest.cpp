// The catalogues of the game world (schemes, exercises, injuries, thoughts):
// the source files load and pass every check, the generated master holds
// them, and the checks catch the faults they are there for.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/CatalogueCheck.h"
#include "common/CatalogueLoad.h"
#include "SchemaTestDb.h"
#include "db/Schema.h"

namespace {

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

class CatalogueDb : public SchemaTestDb {
 protected:
  void LoadSources() {
    // ASSERT_TRUE leaves only this helper, not the test that called it. After a failed load the
    // test runs on against whatever the tables hold, so the first failure reported is the one to
    // read.
    std::string problem;
    ASSERT_TRUE(LoadCatalogues(db_, TARVOLA_SOURCE_DIR "/data", &problem)) << problem;
  }
  int Count(const std::string& table) { return std::stoi(Text("SELECT COUNT(*) FROM " + table)); }
};

// The exercises are counted exactly because their ids must be 1 to 21. The other tables have only
// a lower bound, so rows can be added to them without touching this test.
TEST_F(CatalogueDb, SourceFilesLoadAndPassEveryCheck) {
  LoadSources();
  EXPECT_EQ(Count("Esercizi"), 21);
  EXPECT_GE(Count("Schemi"), 16);
  EXPECT_GT(Count("Infortuni"), 0);
  EXPECT_GE(Count("Stringhe_pensieri"), 24);
  std::vector<std::string> problems = CheckCatalogues(db_);
  EXPECT_TRUE(problems.empty()) << Join(problems);
}

// The expected texts hold one byte per accented letter: \xF9 and \xE0, where UTF-8 would need two
// bytes each. A yes is stored as -1, so code that compares such a column with 1 would miss it.
TEST_F(CatalogueDb, TextsAreStoredAsWindows1252AndYesNoAsMinusOne) {
  LoadSources();
  EXPECT_EQ(Text("SELECT Oggetto FROM Stringhe_pensieri WHERE Pensiero=111"),
            "%s chiede pi\xF9 spazio a coach %s");
  EXPECT_EQ(Text("SELECT Nome FROM Esercizi WHERE IdEsercizio=14"), "Scatti e rapidit\xE0");
  EXPECT_EQ(Text("SELECT InPartita FROM Infortuni WHERE IdInfortunio=1"), "-1");
  EXPECT_EQ(Text("SELECT InPartita FROM Infortuni WHERE IdInfortunio=25"), "0");
  EXPECT_EQ(Text("SELECT Frequenza3 FROM Schemi WHERE Id=5"), "5");
}

TEST(CatalogueMaster, GeneratedMasterHoldsTheCatalogues) {
  std::string path = TARVOLA_TEST_DATA_DIR "/001.rvk";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no master database generated at " << path;
  sqlite3* db = nullptr;
  // Opened read-only, so the check can't alter the generated file that other tests may use. The
  // handle is closed before the expectation, whatever the check found.
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::vector<std::string> problems = CheckCatalogues(db);
  sqlite3_close(db);
  EXPECT_TRUE(problems.empty()) << Join(problems);
}

// Each change breaks one rule; the check must name it.
TEST_F(CatalogueDb, ChecksCatchBrokenRows) {
  // The expected text is a fragment of a message. A change may break several rules at once, so a
  // case passes as soon as one of the reported problems contains the fragment.
  struct Case {
    const char* sql;
    const char* expected;
  };
  const Case cases[] = {
      {"UPDATE Schemi SET Frequenza1=5 WHERE Id=6", "Frequenza1 5 taken twice"},
      {"UPDATE Schemi SET Frequenza2=6 WHERE Id=7", "Frequenza2 out of 0..5"},
      {"UPDATE Schemi SET Allenamento4=10000 WHERE Id=7", "Allenamento4 out of 0..9999"},
      {"UPDATE Schemi SET Nome='Zona mista' WHERE Id=3", "must be named Zona 1-3-1"},
      {"UPDATE Schemi SET Id=100 WHERE Id=16", "attack id outside 5..99"},
      {"UPDATE Schemi SET Mov6='6;4' WHERE Id=5", "away from its first option"},
      {"UPDATE Schemi SET Mov1='3;160;60' WHERE Id=5", "the ball jumps"},
      {"UPDATE Schemi SET Mov5='1;104;57' WHERE Id=5", "less than 10 units"},
      {"UPDATE Schemi SET Mov2='4;40;150' WHERE Id=5", "off the court"},
      {"UPDATE Schemi SET T2=5 WHERE Id=5", "two options for one role"},
      {"DELETE FROM Esercizi WHERE IdEsercizio=21", "exactly 1..21"},
      {"UPDATE Esercizi SET Car3=0 WHERE IdEsercizio=3", "does not weigh most on Car3"},
      {"UPDATE Infortuni SET Operazione=0 WHERE IdInfortunio=1", "outside 4..25"},
      {"UPDATE Infortuni SET Durata=20 WHERE IdInfortunio=20", "outside 150..300"},
      {"UPDATE Infortuni SET IdLogo=14 WHERE IdInfortunio=2", "IdLogo out of 1..13"},
      {"UPDATE Infortuni SET Descrizione='Mal di testa' WHERE IdInfortunio=2", "no believable length"},
      {"UPDATE Stringhe_pensieri SET Oggetto='%s e basta' WHERE Pensiero=111", "Oggetto: needs exactly 2"},
      {"UPDATE Stringhe_pensieri SET Testo=Testo || ' al 100%' WHERE Pensiero=111", "Testo: needs exactly 4"},
      {"UPDATE Stringhe_pensieri SET Pensiero=111 WHERE Pensiero=112", "Pensiero used twice"},
      {"DELETE FROM Stringhe_pensieri WHERE Pensiero=432", "group 4 weight 10"},
      {"UPDATE Stringhe_pensieri SET PensieroGioc='\xC3\xA8 troppo' WHERE Pensiero=111",
       "UTF-8 instead of Windows-1252"},
  };
  // The sources are loaded once for all the cases, so each change has to be undone before the
  // next, or its problems would show up in later cases.
  LoadSources();
  for (const Case& c : cases) {
    Exec("SAVEPOINT broken");
    Exec(c.sql);
    std::vector<std::string> problems = CheckCatalogues(db_);
    bool found = false;
    for (const std::string& p : problems)
      if (p.find(c.expected) != std::string::npos) found = true;
    // EXPECT and not ASSERT, so that a failing case still reaches the rollback below and the
    // remaining cases run.
    EXPECT_TRUE(found) << c.sql << "\nexpected: " << c.expected << "\ngot:\n" << Join(problems);
    // ROLLBACK TO undoes the change but leaves the savepoint open. RELEASE then removes it,
    // otherwise each round would nest another one inside the last.
    Exec("ROLLBACK TO broken");
    Exec("RELEASE broken");
  }
}

// A copy of the source catalogues in a scratch folder, one file replaced.
class BrokenSources : public CatalogueDb {
 protected:
  void SetUp() override {
    CatalogueDb::SetUp();
    // The process id keeps test processes running at the same time out of each other's folder,
    // which TearDown deletes whole.
    dir_ = std::filesystem::temp_directory_path() / ("tarvola-catalogues-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "catalogues");
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    CatalogueDb::TearDown();
  }
  // The four source files, with one of them replaced by the given text.
  void WriteSources(const char* file, const std::string& text) {
    // All four files are copied again for each case, overwriting the old ones, so the file broken
    // by the previous case is sound again and only the new one is at fault.
    for (const char* name : {"schemi.txt", "esercizi.txt", "infortuni.txt", "pensieri.txt"})
      std::filesystem::copy_file(std::filesystem::path(TARVOLA_SOURCE_DIR "/data/catalogues") / name,
                                 dir_ / "catalogues" / name,
                                 std::filesystem::copy_options::overwrite_existing);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file. Binary mode keeps the bytes and line ends as the case gives them.
    std::ofstream(dir_ / "catalogues" / file, std::ios::binary) << text;
  }
  std::filesystem::path dir_;
};

TEST_F(BrokenSources, AFaultyFileNamesItsLineAndLeavesNoRows) {
  struct Case {
    const char* file;
    const char* text;
    const char* expected;
  };
  // Comments and blank lines count towards the line number: in the first case the line without a
  // colon is the fourth, after a comment, a blank line and the id.
  const Case cases[] = {
      {"infortuni.txt", "# kinds\n\nIdInfortunio: 1\nGravita dieci\n", "infortuni.txt:4"},
      {"infortuni.txt", "IdInfortunio: 1\nGravita: dieci\n", "Gravita: 'dieci' is not a number"},
      {"esercizi.txt", "IdEsercizio: 1\nNome: a\nNome: b\n", "field Nome given twice"},
      {"esercizi.txt", "IdEsercizio: 1\nEffetti: Tiri lunghi 80\n", "unknown training option"},
      {"schemi.txt", "Id: 5\nPosizioni: 1 2 3\n", "ten numbers"},
      {"schemi.txt", "Id: 5\nPalla: PG\n", "not a role"},
      {"schemi.txt", "Id: 5\nColore: blu\n", "unknown field 'Colore'"},
      {"pensieri.txt", "Gruppo: 1\nPeso: 4\n", "record without Pensiero"},
      {"pensieri.txt", "Pensiero: 1\nTesto: \xE2\x9C\x93\n", "Windows-1252 lacks"},
  };
  for (const Case& c : cases) {
    WriteSources(c.file, c.text);
    std::string problem;
    EXPECT_FALSE(LoadCatalogues(db_, dir_.string(), &problem)) << c.file << ": " << c.text;
    EXPECT_NE(problem.find(c.expected), std::string::npos) << problem;
    // A load is all or nothing. One bad file must leave all four tables empty, including those
    // whose own files were good.
    for (const char* table : {"Schemi", "Esercizi", "Infortuni", "Stringhe_pensieri"})
      EXPECT_EQ(Count(table), 0) << table << " after: " << problem;
  }
}

TEST(CatalogueText, Utf8ToWindows1252) {
  struct Case {
    const char* utf8;
    bool ok;
    const char* cp1252;
  };
  // The euro sign, the dash and the curly apostrophe take three bytes in UTF-8 and one here: \x80,
  // \x96 and \x92. The literals are split before "ala" because a hex escape takes in every hex
  // digit after it, and the "a" would become part of it.
  const Case cases[] = {
      {"citt\xC3\xA0 \xC3\xA8 gi\xC3\xB9", true, "citt\xE0 \xE8 gi\xF9"},
      {"\xE2\x82\xAC 5 \xE2\x80\x93 l\xE2\x80\x99"
       "ala",
       true,
       "\x80 5 \x96 l\x92"
       "ala"},
      {"\xC5\x91", false, ""},          // o with double acute: not in Windows-1252
      {"\xF0\x9F\x8F\x80", false, ""},  // a basketball emoji
      {"\xC3", false, ""},              // cut short
      {"\xC3\x28", false, ""},          // bad continuation byte
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(Utf8ToCp1252(c.utf8, &out), c.ok) << c.utf8;
    // After a refused conversion only the return value is tested; what is left in the output is
    // not part of the contract here.
    if (c.ok) {
      EXPECT_EQ(out, c.cp1252);
    }
  }
}

TEST(CatalogueText, PlaceholderCount) {
  bool stray = false;
  EXPECT_EQ(CountPlaceholders("%s %s ha chiesto a %s %s", &stray), 4);
  EXPECT_FALSE(stray);
  // The percent sign before the space is stray, but the %s after it still counts, giving 1 and
  // true. Only %s is a placeholder, so the %d below counts as none.
  EXPECT_EQ(CountPlaceholders("vince al 100% con %s", &stray), 1);
  EXPECT_TRUE(stray);
  EXPECT_EQ(CountPlaceholders("%d minuti", &stray), 0);
  EXPECT_TRUE(stray);
}

TEST(SchemeMoves, ParseStopsAtTheFirstEmptyToken) {
  EXPECT_EQ(ParseMoveText("2;120;40;3;150;90"), (std::vector<int>{2, 120, 40, 3, 150, 90}));
  EXPECT_EQ(ParseMoveText("2;120;40;"), (std::vector<int>{2, 120, 40}));
  // The empty token ends the parse, so the 40 after it is lost and two numbers remain.
  EXPECT_EQ(ParseMoveText("2;120;;40"), (std::vector<int>{2, 120}));
  // 40000 doesn't fit a signed 16-bit number and wraps round: 40000 - 65536 = -25536.
  EXPECT_EQ(ParseMoveText("40000"), (std::vector<int>{-25536}));  // stored as 16 bits
  EXPECT_TRUE(ParseMoveText("").empty());
}

TEST(SchemeMoves, TextRules) {
  struct Case {
    int mover;  // 0..4 players, 5 the ball
    const char* text;
    const char* expected;  // null: no problem
  };
  // A player's text is made of triples: a wait, then the x and y to run to. The ball's text is
  // made of pairs: a wait, then the role from 1 to 5 that receives the pass. From (100, 40), a run
  // to (105, 40) covers 5 units and is refused as too short. The text refused for its length has
  // 35 characters, though each of its triples is well formed.
  const Case cases[] = {
      {0, "2;120;40", nullptr},
      {5, "1;2;3;1", nullptr},
      {0, "2;105;40", "less than 10 units"},
      {0, "0;120;40", "waits less than one step"},
      {0, "2;120;140", "off the court"},
      {0, "2;120", "whole triples"},
      {0, "2;120;40;;1;150;90", "empty token inside"},
      {0, "2;120;40;1;150;90;1;120;40;1;150;90", "longer than 31"},
      {0, "2;120;4O", "holds 'O'"},
      {5, "1;6", "passes to 6"},
  };
  for (const Case& c : cases) {
    SchemeMoves s;
    // The players stand in a column at x 100, with y from 40 to 120 in steps of 20. Mover 0
    // therefore starts at (100, 40), which the distance case relies on.
    for (int k = 0; k < 5; ++k) {
      s.x[k] = 100;
      s.y[k] = 40 + 20 * k;
    }
    s.palla = 1;
    s.mov[c.mover] = c.text;
    std::vector<std::string> problems = CheckSchemeMoveTexts(s);
    if (!c.expected) {
      EXPECT_TRUE(problems.empty()) << c.text << ": " << Join(problems);
      continue;
    }
    bool found = false;
    for (const std::string& p : problems)
      if (p.find(c.expected) != std::string::npos) found = true;
    EXPECT_TRUE(found) << c.text << ": " << Join(problems);
  }
}

TEST(SchemeMoves, ReplayFollowsThePassesAndTheRunners) {
  SchemeMoves s;
  // The numbers are x and y pairs in role order: role 1 starts at (104, 99) and role 2 at (178,
  // 77).
  const int start[10] = {104, 99, 178, 77, 30, 77, 203, 11, 59, 25};
  for (int k = 0; k < 5; ++k) {
    s.x[k] = start[2 * k];
    s.y[k] = start[2 * k + 1];
  }
  s.palla = 1;
  s.mov[0] = "2;118;15";  // give and go: PM passes to G, cuts, gets it back
  // Role 1 passes to role 2 after a wait of 1, and role 2 passes back after a wait of 2, so the
  // ball must end with role 1.
  s.mov[5] = "1;2;2;1";
  PreviewReplay r = ReplaySchemePreview(s);
  EXPECT_TRUE(r.finished);
  EXPECT_TRUE(r.problems.empty()) << Join(r.problems);
  EXPECT_EQ(r.finalHolder, 1);
  EXPECT_EQ(r.stepTicks, 3);

  // The same scheme is used again: positions and first holder stay, and only the move texts
  // change. Role 1's cut has to be cleared so that the runner is the only cause of a jump.
  s.mov[0] = "";
  s.mov[1] = "2;30;77";        // G sets off across the court just as the pass
  s.mov[5] = "2;2";            // leaves: the ball lands where he is going long
  r = ReplaySchemePreview(s);  // before him and then snaps back to him
  bool jump = false;
  for (const std::string& p : r.problems) jump |= p.find("jumps") != std::string::npos;
  EXPECT_TRUE(jump) << Join(r.problems);

  s.mov[1] = "";
  s.mov[5] = "1;1";  // PM holds the ball already
  r = ReplaySchemePreview(s);
  // ASSERT, because the next line reads the first problem, which an empty list doesn't have.
  ASSERT_FALSE(r.problems.empty());
  EXPECT_NE(r.problems[0].find("passes the ball to himself"), std::string::npos);
}

TEST(InjuryLengths, FormulasOfTheMatchEngines) {
  struct Case {
    int gravita, durata;
    bool operazione;
    int days, form;
  };
  // Computer matches: no staff.
  const Case standard[] = {
      {30, 0, false, 0, 60},    // a knock: no absence
      {50, 0, false, 12, 70},   // (50 - 40) x 1.25
      {20, 10, false, 42, 90},  // (10 + 20) x 1.15 = 34, x 1.25 = 42
      {22, 8, true, 10, 89},    // 8 x 1.25
      {16, 200, true, 250, 92},
  };
  for (const Case& c : standard) {
    InjuryLength l = StandardInjuryLength(c.gravita, c.durata, c.operazione);
    EXPECT_EQ(l.days, c.days) << c.gravita << "/" << c.durata;
    EXPECT_EQ(l.form, c.form) << c.gravita << "/" << c.durata;
  }
  // A manager's match with staff rated 70 and 90: factors 1.15 - 0.12 and
  // 1.25 - 0.40.
  const Case staffed[] = {
      {20, 10, false, 25, 90},  // 30 x 1.03 = 30.9 -> 30, x 0.85 = 25.5 -> 25
      {22, 8, true, 6, 89},     // 8 x 0.85 = 6.8
      {30, 0, false, 0, 60},    // fitness 90 - 30 = 60 >= 50
      {46, 0, false, 5, 70},    // 90 - 46 = 44: (50 - 44) x 0.85 = 5.1
  };
  for (const Case& c : staffed) {
    // The last three arguments are the player's fitness, 90, and the two staff ratings, 70 and 90.
    // The first rating lowers the 1.15 and the second the 1.25. At fitness 90 the limit of 50 is
    // passed when the severity exceeds 40, the same point as in computer matches.
    InjuryLength l = StaffInjuryLength(c.gravita, c.durata, c.operazione, 90, 70, 90);
    EXPECT_EQ(l.days, c.days) << c.gravita << "/" << c.durata;
    EXPECT_EQ(l.form, c.form) << c.gravita << "/" << c.durata;
  }
  // Neutral staff (rated 50) on a kind with a base length is the computer's rule.
  EXPECT_EQ(StaffInjuryLength(20, 10, false, 90, 50, 50).days, 42);
}

}  // namespace
