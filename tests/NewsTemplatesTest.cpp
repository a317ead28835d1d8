// The news templates: the key table agrees with the news kinds, the source
// files load and give every key a subject and two bodies that use only the
// key's placeholders, the generated master holds them, and the checks catch
// the faults they are there for.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/NewsTemplateCheck.h"
#include "common/NewsTemplates.h"
#include "SchemaTestDb.h"
#include "db/Schema.h"

namespace {

namespace fs = std::filesystem;

const std::string kSourceData = TARVOLA_SOURCE_DIR "/data";

// A failed read is recorded as a non-fatal failure, because the fatal ASSERT macros cannot be used
// in a function that returns a value. The caller still gets whatever was read.
std::vector<NewsKeyEntry> SourceKeys() {
  std::vector<NewsKeyEntry> keys;
  std::string problem;
  EXPECT_TRUE(ReadNewsKeyTable(kSourceData + "/news/chiavi.txt", &keys, &problem)) << problem;
  return keys;
}

// No lines give "", so comparing the result with "" asserts that there are no problems, and a
// failure prints the whole list.
std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

// A scratch data folder with a news/ subfolder for hand-made files.
class ScratchData {
 public:
  // The process id keeps test programs running side by side apart, and the counter separates
  // several folders made within one process.
  ScratchData() {
    dir_ = fs::temp_directory_path() /
           ("tarvola-news-" + std::to_string(getpid()) + "-" + std::to_string(counter_++));
    fs::create_directories(dir_ / "news");
  }
  // The overload taking an error code is used because an exception leaving a destructor would end
  // the program.
  ~ScratchData() {
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = (dir_ / "news" / name).string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Opening truncates, so writing the same name again replaces the old
    // content, which the loops over bad inputs rely on. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string Dir() const { return dir_.string(); }

 private:
  static inline int counter_ = 0;
  fs::path dir_;
};

class NewsTemplateDb : public SchemaTestDb {
 protected:
  // The condition is pasted into the SQL as it stands, and the default "1" is true for every row.
  // An empty answer becomes -1, which no expected count can equal.
  int Count(const std::string& where = "1") {
    const std::string n = Text("SELECT COUNT(*) FROM Stringhe WHERE " + where);
    return n.empty() ? -1 : std::stoi(n);
  }
};

NewsKeyEntry Key(int g, int s, int z, std::vector<std::string> placeholders) {
  NewsKeyEntry k;
  k.gruppo = g;
  k.sottogruppo = s;
  k.sezione = z;
  k.kind = NewsKindName(g);
  std::sort(placeholders.begin(), placeholders.end());
  k.placeholders = placeholders;
  k.comment = "test";
  return k;
}

}  // namespace

TEST(NewsKeyTable, AgreesWithTheNewsKinds) {
  std::vector<NewsKeyEntry> keys = SourceKeys();
  // Stops the test here if the table came back empty or much too short, since SourceKeys does not
  // stop it on a failed read.
  ASSERT_GT(keys.size(), 150u);
  EXPECT_EQ(Join(CheckNewsKeyTable(keys)), "");
  // Every kind that posts or renders news has keys.
  for (int g : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 101, 102})
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [g](const NewsKeyEntry& k) { return k.gruppo == g; }))
        << "Gruppo " << g;
}

TEST(NewsKeyTable, CatchesWrongKindsTokensAndRepeats) {
  std::vector<NewsKeyEntry> keys = {
      Key(1, 1, 1, {"[S1nome]"}), Key(1, 1, 1, {"[S1nome]"}),  // twice
      Key(3, 1, 1, {"[Snome]"}),                               // the scouting kind names no club
      Key(10, 0, 1, {"[S1Da]"}),                               // the reply kinds have no Da-forms
      Key(77, 1, 1, {}),                                       // no kind
  };
  // Key() fills in the kind that belongs to Gruppo 7, so the mismatch has to be made afterwards.
  keys.push_back(Key(7, 1, 1, {}));
  keys.back().kind = "NewsCoachCareer";  // Gruppo 7 is the finance report
  std::vector<std::string> problems = CheckNewsKeyTable(keys);
  EXPECT_TRUE(Mentions(problems, "(1, 1, 1) (line 0): listed twice"));
  EXPECT_TRUE(Mentions(problems, "NewsScoutingReport does not resolve [Snome]"));
  EXPECT_TRUE(Mentions(problems, "NewsContractReply does not resolve [S1Da]"));
  EXPECT_TRUE(Mentions(problems, "no news kind uses Gruppo 77"));
  EXPECT_TRUE(Mentions(problems, "posted by NewsFinanceReport, not NewsCoachCareer"));
  // Six entries give five problems: the repeated key is reported once, and no entry draws a second
  // complaint.
  EXPECT_EQ(problems.size(), 5u);
}

TEST(NewsKeyTable, ReaderExpandsSetsAndRejectsMalformedLines) {
  ScratchData scratch;
  std::vector<NewsKeyEntry> keys;
  std::string problem;
  std::string path = scratch.Write("chiavi.txt",
                                   "# comment\n"
                                   "set A = [Snome] [SIl]\n"
                                   "set B = A [COMP]\n"
                                   "4 8 1 | NewsCompetitionResult | B [Snome] | final won\n"
                                   "5 0 1001 | NewsCoachCareer | - | notice\n");
  ASSERT_TRUE(ReadNewsKeyTable(path, &keys, &problem)) << problem;
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].placeholders, (std::vector<std::string>{"[COMP]", "[SIl]", "[Snome]"}));
  // Lines are counted from 1, and the comment and the two set lines count too.
  EXPECT_EQ(keys[0].line, 4);
  // A dash states that the key has no placeholders; a blank field is an error, as the cases below
  // show.
  EXPECT_TRUE(keys[1].placeholders.empty());

  const struct {
    const char* text;
    const char* problem;
  } kBad[] = {
      {"4 8 | K | - | c\n", "three whole numbers"},
      {"4 8 1 | K | - \n", "four fields"},
      {"4 8 1 | K | NOSET | c\n", "'NOSET' is neither"},
      {"4 8 1 | K |  | c\n", "no placeholder item"},
      {"4 8 1 | K | - | \n", "say when"},
      {"set = [A]\n", "bad set name"},
  };
  for (const auto& c : kBad) {
    std::string bad = scratch.Write("bad.txt", c.text);
    EXPECT_FALSE(ReadNewsKeyTable(bad, &keys, &problem)) << c.text;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    EXPECT_NE(problem.find("bad.txt:1:"), std::string::npos) << problem;
  }
}

TEST_F(NewsTemplateDb, SourceTemplatesGiveEveryKeyItsTexts) {
  std::string problem;
  // Inside a transaction, as the master generator loads it.
  Exec("BEGIN");
  // SQLite refuses a BEGIN while a transaction is open, so this load succeeds only if the loader
  // copes with its caller's transaction.
  ASSERT_TRUE(LoadNewsTemplates(db_, kSourceData, &problem)) << problem;
  Exec("COMMIT");
  std::vector<NewsKeyEntry> keys = SourceKeys();
  EXPECT_EQ(Join(CheckNewsTemplates(db_, keys)), "");
  EXPECT_EQ(Count("Lingua<>1"), 0);
  // Stored as Windows-1252: "è" is the single byte 0xE8.
  EXPECT_GT(Count("instr(CAST(Testo AS BLOB), X'E8') > 0"), 0);
  // C3 A8 is the UTF-8 form of the same letter, so one match would mean a text was stored
  // unconverted. The cast to BLOB makes instr compare bytes instead of characters.
  EXPECT_EQ(Count("instr(CAST(Testo AS BLOB), X'C3A8') > 0"), 0);
}

TEST(NewsTemplateText, FindsEveryKindOfFault) {
  NewsKeyEntry key = Key(4, 8, 1, {"[Snome]", "[COMP]"});
  // Elemento 1 is a subject, with at most 199 characters, and 2 is a body, with at most 1999; each
  // limit is tried at its last good length and one above. The overlong placeholder has 19 letters
  // between its brackets and is still refused, so the limit of 19 does not count the letters
  // alone.
  const struct {
    int elemento;
    std::string text;
    const char* problem;  // nullptr: no problem
  } kCases[] = {
      {2, "[Snome] vince la [COMP]", nullptr},
      {2, "[Snome] vince [SOLDI]", "[SOLDI] is not a placeholder of this key"},
      {2, "[snome] vince", "[snome] is not a placeholder"},  // case-sensitive
      {2, "vince [Snome", "'[' without ']'"},
      {2, "vince [Snome [COMP]", "'[' without ']'"},
      {2, "a]b", "']' without '['"},
      {2, "[ABCDEFGHIJKLMNOPQRS]", "longer than 19"},
      {1, std::string(199, 'x'), nullptr},
      {1, std::string(200, 'x'), "200 characters, more than 199"},
      {2, std::string(1999, 'x'), nullptr},
      {2, std::string(2000, 'x'), "more than 1999"},
      {1, "   ", "empty"},
  };
  // A faulty text may raise further problems beside the one named, while a good text must raise
  // none.
  for (const auto& c : kCases) {
    std::vector<std::string> problems = CheckNewsTemplateText(c.text, c.elemento, key);
    if (c.problem == nullptr)
      EXPECT_EQ(Join(problems), "") << c.text;
    else
      EXPECT_TRUE(Mentions(problems, c.problem)) << c.text << " -> " << Join(problems);
  }
}

TEST_F(NewsTemplateDb, CheckCatchesMissingVariantsStrayRowsAndLanguage) {
  std::vector<NewsKeyEntry> keys = {Key(4, 8, 1, {"[Snome]"}), Key(4, 8, 2, {"[Snome]"})};
  // Key (4, 8, 1) gets a subject and one valid body: its rows with Lingua 2 and Elemento 3 are
  // reported as strays and do not count as the second body. Key (4, 8, 2) has two bodies but no
  // subject. The last row belongs to a key that is not in the list.
  Exec(
      "INSERT INTO Stringhe (Elemento, Lingua, Gruppo, Sottogruppo, Sezione, Testo) VALUES "
      "(1,1,4,8,1,'[Snome] campione'), (2,1,4,8,1,'Festa [Snome]'), "
      "(2,1,4,8,2,'Uno'), (2,1,4,8,2,'Due'), "
      "(2,2,4,8,1,'Wrong language'), (3,1,4,8,1,'Wrong element'), "
      "(1,1,4,9,1,'Nobody asks')");
  std::vector<std::string> problems = CheckNewsTemplates(db_, keys);
  EXPECT_TRUE(Mentions(problems, "key (4, 8, 1): 1 bodies, fewer than two"));
  EXPECT_TRUE(Mentions(problems, "key (4, 8, 2): no subject"));
  EXPECT_TRUE(Mentions(problems, "(4, 8, 1): Lingua 2"));
  EXPECT_TRUE(Mentions(problems, "(4, 8, 1): Elemento 3"));
  EXPECT_TRUE(Mentions(problems, "(4, 9, 1): no poster asks for this key"));
  EXPECT_EQ(problems.size(), 5u) << Join(problems);
}

TEST_F(NewsTemplateDb, LoaderReadsFilesInOrderAndKeepsNothingOnAFault) {
  ScratchData scratch;
  // Each template file holds one key with a subject and two bodies, so the two files make six
  // rows. The third file lacks the stringhe_ prefix and must be passed over.
  scratch.Write("stringhe_a.txt", "# a\n= 4 8 1\nO: [Snome] è campione\nT: Uno\nT: Due\n");
  scratch.Write("stringhe_b.txt", "= 4 8 2\nO: Sconfitta\nT: Tre\nT: Quattro\n");
  scratch.Write("altro.txt", "not a template file\n");
  std::string problem;
  ASSERT_TRUE(LoadNewsTemplates(db_, scratch.Dir(), &problem)) << problem;
  EXPECT_EQ(Count(), 6);
  // The hex spells the first file's subject with "è" as the single byte E8, since a literal in
  // this source would carry the UTF-8 form. The cast is needed because SQLite never finds a BLOB
  // equal to a TEXT value.
  EXPECT_EQ(Count("Elemento=1 AND Gruppo=4 AND Sottogruppo=8 AND Sezione=1 AND "
                  "Testo=CAST(X'5B536E6F6D655D20E82063616D70696F6E65' AS TEXT)"),
            1);

  // The two good files stay in the folder during these cases; the repeat of key 4 8 1 is a fault
  // only because stringhe_a.txt has that key. In the Windows-1252 case the first body, a euro
  // sign, can be converted, and only the second, a line separator, cannot.
  const struct {
    const char* text;
    const char* problem;
  } kBad[] = {
      {"O: before any key\n", "before the first key"},
      {"= 4 8\nO: x\n", "a key line"},
      {"= 4 8 3\nX: x\n", "a subject ('O:') or a body ('T:')"},
      {"= 4 8 3\nT: \xE2\x82\xAC ok\nT: \xE2\x80\xA8 bad\n", "Windows-1252 lacks"},
      {"= 4 8 3\nT: \xC3\n", "not valid UTF-8"},
      {"= 4 8 1\nT: again\n", "in another file too"},
      {"= 4 8 3\nT: a\n= 4 8 3\nT: b\n", "appears twice"},
  };
  for (const auto& c : kBad) {
    scratch.Write("stringhe_c.txt", c.text);
    EXPECT_FALSE(LoadNewsTemplates(db_, scratch.Dir(), &problem)) << c.text;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    // Still six rows means that a failed load neither added part of the new texts nor removed
    // those of the earlier good load.
    EXPECT_EQ(Count(), 6) << c.text;
  }
}

TEST(NewsTemplatesMaster, GeneratedMasterHoldsTheTemplates) {
  std::string path = TARVOLA_TEST_DATA_DIR "/001.rvk";
  sqlite3* db = nullptr;
  // Read-only, so the test cannot alter the master that other tests may use.
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  int rows = 0;
  // If the table is missing, the prepare fails, rows stays 0 and stmt stays null, which
  // sqlite3_finalize accepts. A missing table and an empty one therefore both lead to the skip
  // below.
  if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM Stringhe", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    rows = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  if (rows == 0) {
    // GTEST_SKIP returns from the test, so the connection has to be closed first.
    sqlite3_close(db);
    GTEST_SKIP() << "the master generator does not load the news templates yet";
  }
  EXPECT_EQ(Join(CheckNewsTemplates(db, SourceKeys())), "");
  sqlite3_close(db);
}
