// The game's LIKE over Windows-1252 texts, on a bare connection and on the
// working copy.

#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "db/TextLike.h"

namespace {

// Texts in the game's bytes: \xF6 ö, \xD6 Ö, \xFC ü, \xE7 ç, \xE9 é, \xE8 è, \x8A Š, \x9A š, \xFF ÿ, \x9F Ÿ.
struct LikeCase {
  const char* pattern;
  const char* text;
  bool match;
};
const LikeCase kLikeCases[] = {
    {"K\xF6%", "K\xF6hler", true},
    {"k\xF6%", "K\xF6hler", true},  // case folded the Windows-1252 way
    {"K\xD6%", "k\xF6hler", true},
    {"K\xF6%", "K\xFC\xE7\xFCk", false},  // ö is not ü
    {"G\xFC%", "G\xE9rard", false},
    {"Grandpr\xE8", "Grandpr\xE9", false},
    {"\x8A%", "\x9Atefan", true},
    {"\x9F", "\xFF", true},
    {"\xD7", "\xF7", false},  // the signs × and ÷ are no letter pair
    {"%\xE7%", "K\xFC\xE7\xFCk", true},
    {"_\xFC%", "K\xFC\xE7\xFCk", true},  // _ is one byte: one letter
    {"__\xFC%", "K\xFC\xE7\xFCk", false},
    {"2%:%", "24:10", true},
    {"%a%b", "xaxbxab", true},
    {"%", "", true},
    {"_", "", false},
    {"abc", "ab", false},
};

TEST(TextLike, MatchesWindows1252BytesWithItsOwnCaseFolding) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  ASSERT_TRUE(DbRegisterTextLike(db));
  sqlite3_stmt* two = nullptr;
  sqlite3_stmt* three = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ?2 LIKE ?1", -1, &two, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ?2 LIKE ?1 ESCAPE '!'", -1, &three, nullptr), SQLITE_OK);
  for (const LikeCase& c : kLikeCases) {
    for (sqlite3_stmt* stmt : {two, three}) {
      sqlite3_bind_text(stmt, 1, c.pattern, -1, SQLITE_STATIC);
      sqlite3_bind_text(stmt, 2, c.text, -1, SQLITE_STATIC);
      ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
      EXPECT_EQ(sqlite3_column_int(stmt, 0) != 0, c.match) << c.pattern << " / " << c.text;
      sqlite3_reset(stmt);
    }
  }
  // ESCAPE makes a wildcard stand for itself.
  const struct {
    const char* sql;
    int result;
  } escaped[] = {
      {"SELECT '50%' LIKE '50!%' ESCAPE '!'", 1},
      {"SELECT '500' LIKE '50!%' ESCAPE '!'", 0},
      {"SELECT 'a_b' LIKE '%!_%' ESCAPE '!'", 1},
      {"SELECT 'ab' LIKE '%!_%' ESCAPE '!'", 0},
      {"SELECT NULL LIKE 'a'", -1},
  };
  for (const auto& e : escaped) {
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, e.sql, -1, &stmt, nullptr), SQLITE_OK) << e.sql;
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW) << e.sql;
    EXPECT_EQ(sqlite3_column_type(stmt, 0) == SQLITE_NULL ? -1 : sqlite3_column_int(stmt, 0), e.result)
        << e.sql;
    sqlite3_finalize(stmt);
  }
  EXPECT_NE(sqlite3_exec(db, "SELECT 'a' LIKE 'a' ESCAPE 'xy'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_finalize(two);
  sqlite3_finalize(three);
  sqlite3_close(db);
}

class TextLikeDbTest : public DbTestDatabase {
 protected:
  const char* ExtraSql() const override {
    return "CREATE TABLE TNome(Id INTEGER PRIMARY KEY, Cognome TEXT COLLATE NOCASE DEFAULT '');"
           "INSERT INTO TNome VALUES(1,'K\xF6hler');"
           "INSERT INTO TNome VALUES(2,'K\xFC\xE7\xFCk');"
           "INSERT INTO TNome VALUES(3,'G\xE9rard');"
           "INSERT INTO TNome VALUES(4,'Grandpr\xE9');";
  }
};

TEST_F(TextLikeDbTest, TheWorkingCopyUsesTheGamesLike) {
  const struct {
    const char* typed;
    const char* ids;
  } searches[] = {{"k\xF6%", "1"}, {"K\xDC%", "2"}, {"G\xFC%", ""}, {"Grandpr\xE8", ""}, {"g%", "3,4"}};
  for (const auto& s : searches) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText("SELECT group_concat(Id) FROM TNome WHERE Cognome LIKE '" + std::string(s.typed) + "'",
                   &names, &rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], s.ids) << s.typed;
  }
}

}  // namespace
