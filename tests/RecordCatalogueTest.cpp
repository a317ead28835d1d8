// Every record class against the generated schema: each text the class is
// opened with is filled the way its callers fill it, adapted, prepared and
// opened on an empty database; the result must have at least the class's
// columns, each of a stored type the field can take.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "DbTestDatabase.h"
#include "db/Competitions.h"
#include "db/QueryText.h"
#include "db/Records.h"
#include "db/SqlDialect.h"
#include "season/SeasonRecords.h"

namespace {

using MakeRecord = std::unique_ptr<BoundRecord> (*)();

// Pairs a class's name with a function that builds a fresh record of it, so that each test gets
// its own object and no open query carries over from one class to the next.
struct RecordClass {
  const char* name;
  MakeRecord make;
};

// The name is made from the type by `#Class`, so the two cannot drift apart. The lambda captures
// nothing, which is what lets it convert to the plain function pointer MakeRecord.
#define RECORD_CLASS_ENTRY(Class) \
  {#Class, []() -> std::unique_ptr<BoundRecord> { return std::make_unique<Class>(); }},
const RecordClass kRecordClasses[] = {RECORD_CLASSES(RECORD_CLASS_ENTRY)};
#undef RECORD_CLASS_ENTRY

// One text that a class is opened with. A class with several texts has several entries, tied
// together by className.
struct OpenText {
  const char* className;
  MakeRecord make;
  int baseQuery;  // 0: the text stands alone
  // With a baseQuery other than 0 this must begin with "%s", the place that FillText gives to the
  // base text.
  const char* text;
  // Taken from left to right, and only by a %s that no rule of FillText claims first. An empty
  // string means no fills at all, while "a|" means two, "a" and an empty one.
  const char* fills;  // '|'-separated values of the freely chosen %s
  // Joined on before the formats are filled, so a % in it is read as a format too.
  const char* tail;
};

// The comma after the closing brace belongs to the macro, so the included list is a plain run of
// RECORD_OPEN entries with nothing between them.
#define RECORD_OPEN(Class, base, text, fills, tail)                     \
  {#Class, []() -> std::unique_ptr<BoundRecord> { return std::make_unique<Class>(); }, base, text, fills, \
   tail},
const OpenText kOpenTexts[] = {
#include "RecordCatalogueTexts.inc"
};
#undef RECORD_OPEN

// Checked against both the listed classes and the classes whose texts were opened, so adding or
// removing a class means changing this number as well.
constexpr std::size_t kCatalogueClassCount = 182;

// Columns whose stored type differs from the field's kind on purpose: these
// classes read a date column into an integer field, the whole day serial.
struct ColumnRef {
  const char* className;
  // Counted from 1 like BindingEntry::ordinal, not from 0 like SQLite's column index.
  int ordinal;
};
const ColumnRef kBoundOnPurpose[] = {
    {"SquadreStaffRow26", 13},  // DataSummit
    {"StaffRow11", 9},          // InizioContratto
    {"StaffRow11", 10},         // FineContratto
    {"StaffRow11d", 9},         // InizioContratto
    {"StaffRow11d", 10},        // FineContratto
    {"GiocatoriRow16", 15},     // InizioContratto
    {"GiocatoriRow16", 16},     // FineContratto
};

// Computed result columns (sums, differences, averages): no declared type.
const ColumnRef kComputedColumns[] = {
    {"GiocatoriRow2c", 2},
    {"StorySQSquadreRow24", 7},
    {"StatCampionatoRow21", 15},
    {"StatGiocatoriRow26", 22},
    // The Top 50's player: the id's player or the retired player's record.
    {"StatGiocatoriSquadreRow10", 3},
    {"StatGiocatoriSquadreRow10", 4},
    {"StatGiocatoriSquadreRow10", 5},
    {"StatGiocatoriSquadreRow10", 6},
};

// True when the column is in the table; every use is noted in `used`, so a
// stale entry shows.
template <std::size_t N>
bool Listed(const ColumnRef (&table)[N], std::string_view className, int ordinal,
            std::set<const ColumnRef*>* used) {
  for (const ColumnRef& ref : table) {
    if (className == ref.className && ordinal == ref.ordinal) {
      // The set keeps the entry's address, so an entry met by several texts of a class counts
      // once. The set's size can then be compared with the table's length to find entries that
      // were not met.
      used->insert(&ref);
      return true;
    }
  }
  return false;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  // toupper is undefined for a negative value other than EOF, hence the step through unsigned
  // char.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Position of the last whole word `word` in `text` (upper case), or npos.
std::size_t LastWord(const std::string& upper, const char* word) {
  const std::size_t n = std::strlen(word);
  // Walks leftwards from the last match until one stands alone as a word. At position 0 the search
  // has to stop: pos - 1 would wrap round to npos, and rfind would start again from the end of the
  // text.
  for (std::size_t pos = upper.rfind(word); pos != std::string::npos;
       pos = pos == 0 ? std::string::npos : upper.rfind(word, pos - 1)) {
    // Only letters and digits count as part of a word, so "XFROM" is no match for "FROM", but an
    // underscore or a bracket next to it ends the word.
    const bool before = pos == 0 || !std::isalnum(static_cast<unsigned char>(upper[pos - 1]));
    const bool after = pos + n >= upper.size() || !std::isalnum(static_cast<unsigned char>(upper[pos + n]));
    if (before && after) return pos;
  }
  return std::string::npos;
}

bool StartsWithWord(std::string_view text, const char* word) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t n = std::strlen(word);
  // The word must be given in upper case and be followed by a space: "select " starts with SELECT,
  // while "SELECT" at the very end of the text does not.
  return text.size() > i + n && Upper(text.substr(i, n)) == word && text[i + n] == ' ';
}

// The run-time table of a class's FROM clause: a calendar, standings or
// statistics table by the class's kind; the sub-selects of other classes
// read the home teams of a calendar.
std::string RunTimeTable(std::string_view className) {
  // Room for the name that CompetitionTableName builds. The result is turned into a std::string on
  // return, before this buffer goes out of scope.
  char name[32] = "";
  // StorySQSquadreRow24 reads a standings table but has neither prefix tested here, so it is named
  // outright. Without that it would fall through to the calendar.
  if (className.starts_with("Cla") || className == "StorySQSquadreRow24") {
    return CompetitionTableName(TableStandings, name, CompetitionLeagueItaly);
  }
  // The StatoGiocatori classes also begin with "Stat" but are no statistics classes, so they have
  // to be kept out of this branch.
  if (className.starts_with("Stat") && !className.starts_with("StatoGiocatori")) {
    return SeasonStatsTableName(CompetitionLeagueItaly, 1);
  }
  return CompetitionTableName(TableCalendar, name, CompetitionLeagueItaly);
}

// Fills the text as its callers do: integers 1, dates 7/1/2002, lists (1,2),
// run-time tables, a statistic for a run-time column, the listed fills for
// the rest (empty when none is listed).
std::string FillText(const OpenText& t, const BindingEntry* bindings) {
  // Builds the whole pattern first (base text, own text, tail), then replaces the formats from
  // left to right. What a %s becomes is decided by the text already written in front of it, so the
  // order of the tests below matters.
  std::string pattern = t.text;
  if (t.baseQuery != 0) {
    EXPECT_TRUE(pattern.starts_with("%s")) << t.text;
    pattern = std::string(BaseQueryText(t.baseQuery)) + pattern.substr(2);
  }
  pattern += t.tail;
  std::vector<std::string> fills;
  if (*t.fills != '\0') {
    std::string_view rest = t.fills;
    // The loop ends from inside, after the last piece is stored: with no bar left, substr(0, npos)
    // takes the whole rest. "a|b" gives "a" and "b".
    for (std::size_t bar = rest.find('|');; bar = rest.find('|')) {
      fills.emplace_back(rest.substr(0, bar));
      if (bar == std::string_view::npos) break;
      rest.remove_prefix(bar + 1);
    }
  }
  std::size_t nextFill = 0;
  int runTimeColumns = 0;
  // A binding with an empty column name is a column chosen at run time. Their number says how many
  // names a %s in the SELECT list must supply.
  for (const BindingEntry* e = bindings; e->ordinal != 0; ++e) runTimeColumns += *e->column == '\0';

  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out += pattern[i];
      continue;
    }
    std::size_t j = i + 1;
    std::string pad;
    // The space flag of printf: "% d" becomes " 1", as a positive number would be printed.
    if (j < pattern.size() && pattern[j] == ' ') pad = " ", ++j;
    // A lone % at the end of the pattern gives '\0' here and ends up in the failure branch below.
    const char conversion = j < pattern.size() ? pattern[j] : '\0';
    // From here on pattern[i] is the conversion letter, so pattern[i + 1] is the first character
    // after the format.
    i = j;
    if (conversion == '%') {
      out += '%';
    } else if (conversion == 'd' || conversion == 'i') {
      out += pad + "1";
    } else if (conversion == 's') {
      // Looks at the output and not the pattern, so keywords brought in by the base text or by an
      // earlier fill count too.
      const std::string upper = Upper(out);
      const std::size_t from = LastWord(upper, "FROM");
      const std::size_t where = LastWord(upper, "WHERE");
      // A %s between two # signs is a date: "#%s#" becomes "#7/1/2002#".
      const bool dateLiteral =
          !out.empty() && out.back() == '#' && i + 1 < pattern.size() && pattern[i + 1] == '#';
      if (dateLiteral) {
        out += "7/1/2002";
      } else if (i + 1 < pattern.size() && pattern[i + 1] == '.') {
        // A %s before a dot is a table name that qualifies a column. This has to be tested before
        // the SELECT rule, which would otherwise put a column name there.
        out += RunTimeTable(t.className);
      } else if (StartsWithWord(out, "SELECT") && from == std::string::npos) {
        // Still inside the SELECT list, so one %s stands for all the run-time columns: two of them
        // give "Punti, Punti", none gives nothing.
        for (int k = 0; k < runTimeColumns; ++k) out += k == 0 ? "Punti" : ", Punti";
      } else if (from != std::string::npos && (where == std::string::npos || from > where)) {
        // The last FROM comes after the last WHERE, so a table is expected. This also holds inside
        // a sub-select: after "WHERE A IN (SELECT B FROM " the nearest keyword is the inner FROM.
        out += RunTimeTable(t.className);
      } else if (upper.ends_with(" IN ")) {
        out += "(1,2)";
      } else if (nextFill < fills.size()) {
        out += fills[nextFill++];
      }
    } else {
      ADD_FAILURE() << "unknown format in " << t.text;
    }
  }
  // A fill left over means that a rule above claimed a %s it was meant for, or that the entry
  // lists too many.
  EXPECT_EQ(nextFill, fills.size()) << "unused fills for " << t.text;
  return out;
}

// The SELECT text a FROM text becomes (the class's own SELECT list in front).
std::string WholeSelect(const std::string& text, const BindingEntry* bindings) {
  // Mirrors what a record does when opened on a FROM text: with the columns Id and Nome, "FROM
  // Squadre" becomes "SELECT Id,Nome FROM Squadre". A text with its own SELECT passes unchanged.
  if (!StartsWithWord(text, "FROM")) return text;
  std::string select = "SELECT ";
  for (const BindingEntry* e = bindings; e->ordinal != 0; ++e) {
    if (e != bindings) select += ',';
    select += e->column;
  }
  return select + ' ' + text;
}

// Expects the declared type in upper case and compares it exactly. Any other type, or the kind
// None, does not suit, and the column must then be listed in kBoundOnPurpose.
bool KindSuits(DbFieldKind kind, const std::string& declared) {
  switch (kind) {
    case DbFieldKind::Integer:
      return declared == "INTEGER" || declared == "BOOLEAN";
    case DbFieldKind::Double:
      return declared == "REAL" || declared == "INTEGER";
    case DbFieldKind::Boolean:
      return declared == "BOOLEAN" || declared == "INTEGER";
    case DbFieldKind::Text:
      return declared == "TEXT";
    case DbFieldKind::None:
      break;
  }
  return false;
}

const char* KindName(DbFieldKind kind) {
  switch (kind) {
    case DbFieldKind::Integer:
      return "integer";
    case DbFieldKind::Double:
      return "double";
    case DbFieldKind::Boolean:
      return "yes/no";
    case DbFieldKind::Text:
      return "text";
    case DbFieldKind::None:
      break;
  }
  return "none";
}

// The digits after "Row" in a class name: the number of bound columns.
int ColumnsInName(std::string_view name) {
  // Reading stops at the first character that is no digit, so a letter suffix does no harm:
  // "StaffRow11d" gives 11. The name must contain "Row".
  const std::size_t row = name.rfind("Row");
  int n = 0;
  for (std::size_t i = row + 3; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

// The table has no stored length. Real ordinals start at 1, so an entry with ordinal 0 marks the
// end.
int BindingCount(const BindingEntry* bindings) {
  int n = 0;
  while (bindings[n].ordinal != 0) ++n;
  return n;
}

TEST(RecordCatalogue, EveryClassIsListedOnceAndHasItsTexts) {
  std::set<std::string> listed;
  for (const RecordClass& c : kRecordClasses) {
    EXPECT_TRUE(listed.insert(c.name).second) << c.name << " listed twice";
    const auto record = c.make();
    EXPECT_EQ(BindingCount(record->GetBindingEntries()), ColumnsInName(c.name)) << c.name;
  }
  EXPECT_EQ(listed.size(), kCatalogueClassCount);
  std::set<std::string> withTexts;
  for (const OpenText& t : kOpenTexts) withTexts.insert(t.className);
  // Comparing the sets finds both mistakes: a listed class without a text, and a text whose class
  // is not listed.
  EXPECT_EQ(withTexts, listed);
}

TEST(RecordCatalogue, BindingTablesDescribeTheFields) {
  for (const RecordClass& c : kRecordClasses) {
    const auto record = c.make();
    const BindingEntry* bindings = record->GetBindingEntries();
    for (int k = 0; bindings[k].ordinal != 0; ++k) {
      const BindingEntry& e = bindings[k];
      EXPECT_EQ(e.ordinal, k + 1) << c.name;
      // A size is given for text fields and for no others, since only they have a width to cut to.
      EXPECT_EQ(e.size != 0, e.kind == DbFieldKind::Text) << c.name << " column " << e.ordinal;
      if (k > 0) {
        // Strictly rising offsets mean that the columns follow the order of the fields and that no
        // two columns are bound to the same field.
        EXPECT_GT(e.offset, bindings[k - 1].offset) << c.name << " column " << e.ordinal;
      }
    }
  }
}

// Adds no rows of its own, unlike RecordCatalogueRows; the test below expects every record to open
// at its end.
class RecordCatalogueDatabase : public DbTestDatabase {};

TEST_F(RecordCatalogueDatabase, EveryTextPreparesWithTheClassColumns) {
  // Counts the texts per class that got as far as being opened. A class whose texts all fail to
  // prepare is missing here and shows in the final count.
  std::map<std::string, int> checked;
  std::set<const ColumnRef*> computedSeen;
  std::set<const ColumnRef*> onPurposeSeen;
  for (const OpenText& t : kOpenTexts) {
    const auto record = t.make();
    const BindingEntry* bindings = record->GetBindingEntries();
    const std::string filled = FillText(t, bindings);
    const std::string whole = WholeSelect(filled, bindings);
    SCOPED_TRACE(std::string(t.className) + ": " + whole);

    std::string adapted;
    std::string problem;
    // A text that cannot be adapted ends the whole test, while one that does not prepare is
    // reported and the loop goes on with the next.
    ASSERT_TRUE(DbAdaptSql(whole, &adapted, &problem)) << problem;
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(g_DbConnection.db, adapted.c_str(), -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
      ADD_FAILURE() << "does not prepare: " << sqlite3_errmsg(g_DbConnection.db) << "\n" << adapted;
      // After a failed prepare stmt is null, which sqlite3_finalize accepts and ignores.
      sqlite3_finalize(stmt);
      continue;
    }
    const int bound = BindingCount(bindings);
    // More columns than the class binds are allowed. Fewer are reported, and the loop below is
    // bounded by both numbers because the test carries on.
    EXPECT_GE(sqlite3_column_count(stmt), bound);
    for (int k = 0; k < bound && k < sqlite3_column_count(stmt); ++k) {
      const int ordinal = k + 1;
      const char* declared = sqlite3_column_decltype(stmt, k);
      // SQLite gives a declared type only for a result column that comes straight from a table
      // column; an expression such as a sum gives null.
      if (declared == nullptr) {
        EXPECT_TRUE(Listed(kComputedColumns, t.className, ordinal, &computedSeen))
            << "column " << ordinal << " (" << sqlite3_column_name(stmt, k) << ") has no stored type";
        continue;
      }
      if (!KindSuits(bindings[k].kind, Upper(declared))) {
        EXPECT_TRUE(Listed(kBoundOnPurpose, t.className, ordinal, &onPurposeSeen))
            << "column " << ordinal << " (" << sqlite3_column_name(stmt, k) << ") is " << declared
            << ", bound as " << KindName(bindings[k].kind);
      }
    }
    // The strings from sqlite3_column_decltype and sqlite3_column_name belong to the statement, so
    // they must not be used past this point.
    sqlite3_finalize(stmt);

    // The layer's own path: the record opens on the empty table.
    try {
      // The record gets the filled text, not the whole SELECT, so its own handling of a FROM text
      // is tested too. A text with a ? placeholder needs a value to bind.
      if (filled.find('?') != std::string::npos) {
        record->Open(filled, "A%");
      } else {
        record->Open(filled);
      }
      EXPECT_TRUE(record->Eof());
      EXPECT_EQ(record->RecordCount(), 0);
    } catch (const DbFatalError& e) {
      // Caught here so that one text that does not open leaves the others to be checked.
      ADD_FAILURE() << "the record does not open: " << e.what();
    }
    ++checked[t.className];
  }
  EXPECT_EQ(checked.size(), kCatalogueClassCount);
  // Each listed exception must have been needed at least once, otherwise its entry is stale and
  // has to go.
  EXPECT_EQ(computedSeen.size(), std::size(kComputedColumns));
  EXPECT_EQ(onPurposeSeen.size(), std::size(kBoundOnPurpose));
}

}  // namespace

// A few rows for the classes whose fields change meaning with the text.
class RecordCatalogueRows : public DbTestDatabase {
 protected:
  // The values are picked so that a mix-up of columns shows: Girone 2 against Fase 3, Car13 99
  // against All1 1. One player and one staff member belong to club 0, so the sums per club must
  // leave them out.
  const char* ExtraSql() const override {
    return "INSERT INTO Squadre (Id, Nome, IdCampionato, Girone, Coppe, Generale) VALUES "
           "(1, 'Polisportiva Fiumara di Sopra Basket Club', 3, 1, 13, 80);"
           "INSERT INTO Nazioni (Id, Coppe, Generale) VALUES (5, 13, 70);"
           "INSERT INTO ClaIta (NSquadra, Punti, PF, PS, Girone, Fase, Giocate) VALUES (1, 10, 500, 450, 2, "
           "3, 6);"
           "INSERT INTO AllPers (Utente, IdGiocatore, Car12, Car13) VALUES (1, 7, 12, 99);"
           "INSERT INTO StatoGiocatori (IdGiocatore, FormaFisica, Morale, Attivo, All1, All2, All3, Utente) "
           "VALUES (7, 80, 60, -1, 1, 2, 3, 1);"
           "INSERT INTO Giocatori (IdGiocatore, IdSquadra, Stipendio) VALUES (1, 1, 100), (2, 1, 50), (3, 0, "
           "70);"
           "INSERT INTO Staff (IdStaff, Squadra, Stipendio, Ruolo) VALUES (1, 1, 30, 1), (2, 1, 20, 2), (3, "
           "0, 10, 1);";
  }
};

TEST_F(RecordCatalogueRows, NationsAndClubsThroughOneClass) {
  SquadreRow2b rec;
  rec.Open("SELECT Id,Id FROM Nazioni WHERE Coppe=13 ORDER BY Generale DESC");
  ASSERT_EQ(rec.RecordCount(), 1);
  EXPECT_EQ(rec.Id, 5);
  // Columns are bound by position: the second Id of the SELECT lands in IdCampionato. With a FROM
  // text the class's own list applies, and the field holds the club's 3.
  EXPECT_EQ(rec.IdCampionato, 5);
  rec.Open("FROM Squadre WHERE Id=1");
  EXPECT_EQ(rec.Id, 1);
  EXPECT_EQ(rec.IdCampionato, 3);
}

TEST_F(RecordCatalogueRows, StandingsPhaseOnlyFromTheWholeSelect) {
  ClaRow7 rec;
  rec.Open("FROM ClaIta");
  EXPECT_EQ(rec.Girone, 2);
  // The stored Fase is 3, but with the class's own column list this field repeats Girone. Code
  // that needs the phase has to open the record with the whole SELECT, as below.
  EXPECT_EQ(rec.Fase, 2);
  rec.Open("SELECT NSquadra,Punti,Pf,Ps,Girone,Fase,Giocate FROM ClaIta");
  EXPECT_EQ(rec.Fase, 3);
  EXPECT_EQ(rec.Giocate, 6);
}

TEST_F(RecordCatalogueRows, TrainingRowJoinedWithTheCondition) {
  AllPersRow21 rec;
  rec.Open("FROM AllPers");
  EXPECT_EQ(rec.Car12, 12);
  // Without the join the condition fields hold the value of Car13, 99, and not the player's
  // condition.
  EXPECT_EQ(rec.All1, 99);
  EXPECT_EQ(rec.FormaFisica, 99);
  // The 21 columns must stand in the order of the class's fields, since the names in the text play
  // no part in where a value goes.
  rec.Open(
      "SELECT AllPers.Utente,AllPers.IdGiocatore,AllPers.Car1,AllPers.Car2,AllPers.Car3,AllPers.Car4,"
      "AllPers.Car5,AllPers.Car6,AllPers.Car7,AllPers.Car8,AllPers.Car9,AllPers.Car10,AllPers.Car11,"
      "AllPers.Car12,AllPers.Car13,StatoGiocatori.All1,StatoGiocatori.All2,StatoGiocatori.All3,"
      "StatoGiocatori.Attivo,StatoGiocatori.Morale,StatoGiocatori.FormaFisica FROM AllPers,StatoGiocatori "
      "WHERE AllPers.IdGiocatore=StatoGiocatori.IdGiocatore AND AllPers.Utente=1");
  ASSERT_EQ(rec.RecordCount(), 1);
  EXPECT_EQ(rec.Car13, 99);
  EXPECT_EQ(rec.All1, 1);
  EXPECT_EQ(rec.All3, 3);
  EXPECT_EQ(rec.Attivo, -1);
  EXPECT_EQ(rec.Morale, 60);
  EXPECT_EQ(rec.FormaFisica, 80);
}

TEST_F(RecordCatalogueRows, ClubNameCutToTheFieldWidth) {
  SquadreRow3 shortName;
  shortName.Open("FROM Squadre ORDER BY Id");
  // The short field keeps 31 characters of the 41 in the stored name.
  EXPECT_EQ(std::string(shortName.Nome), "Polisportiva Fiumara di Sopra B");
  SquadreRow15 longName;
  longName.Open(BaseQueryText(7));
  EXPECT_EQ(std::string(longName.Nome), "Polisportiva Fiumara di Sopra Basket Club");
}

// Three favourite clubs with three-digit ids must come back whole, or the
// third id would be read as another club.
TEST_F(RecordCatalogueRows, ManagerClubPreferencesKeepThreeLongIds) {
  DbExecute("INSERT INTO Utenti (Id, SqLove, SqHate) VALUES (1, '249;238;217', '101;102;103')");
  UtentiRow11 rec;
  rec.Open(
      "SELECT Id, Nome, Cognome, Eta, Nazione, SqLove, SqHate, RepNAZ, RepEURO, Carattere, Faccia "
      "FROM Utenti ORDER By Id");
  ASSERT_EQ(rec.RecordCount(), 1);
  EXPECT_EQ(std::string(rec.SqLove), "249;238;217");
  // The index counts from 0, so 2 is the third id.
  EXPECT_EQ(ListFieldToInt(rec.SqHate, 2), 103);
}

TEST_F(RecordCatalogueRows, WageSumsOfPlayersAndStaffPerClub) {
  GiocatoriRow2c rec;
  rec.Open("FROM Giocatori GROUP BY Giocatori.IdSquadra HAVING Giocatori.IdSquadra>0 ORDER BY IdSquadra");
  ASSERT_EQ(rec.RecordCount(), 1);
  EXPECT_EQ(rec.Idsquadra, 1);
  // Players 1 and 2 of club 1 earn 100 + 50. Player 3 is in club 0, which the HAVING clause drops.
  EXPECT_EQ(rec.SumStipendio, 150);
  rec.Open(
      "SELECT Squadra,Sum(Staff.Stipendio) FROM Staff GROUP BY Staff.Squadra HAVING Staff.Squadra>0 "
      "ORDER BY Squadra");
  ASSERT_EQ(rec.RecordCount(), 1);
  // The same class now holds staff wages, 30 + 20, because the SELECT puts club and sum in the
  // same two positions.
  EXPECT_EQ(rec.SumStipendio, 50);
}

// The shared season records: opened, re-opened on another text, closed and
// opened again, like any local record.
TEST_F(RecordCatalogueRows, SeasonRecordsReopenOnOtherTexts) {
  struct Case {
    BoundRecord* record;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {&g_GiocatoriRow3, "FROM Giocatori WHERE IdSquadra=1", "FROM Giocatori WHERE IdSquadra=0"},
      {&g_StaffRow11c, "FROM Staff WHERE Squadra=1 AND Ruolo=1", "FROM Staff WHERE Squadra=1"},
      {&g_SquadreRow24, "FROM Squadre WHERE Id=1", "FROM Squadre WHERE Id>0"},
      {&g_AllenamentiRow5b, "FROM Allenamenti", "FROM Allenamenti WHERE Utente=1 ORDER BY Giorno"},
      {&g_StatoGiocatoriRow17b, "FROM StatoGiocatori", "FROM StatoGiocatori WHERE IdGiocatore=7"},
      {&g_GiocatoriRow41, "FROM Giocatori WHERE Giocatori.IdGiocatore=1",
       "FROM Giocatori,StatoGiocatori WHERE Giocatori.IdGiocatore=StatoGiocatori.IdGiocatore AND "
       "StatoGiocatori.Attivo=false AND Giocatori.Scelto AND Giocatori.IdSquadra=1"},
      {&g_AllEserciziRow15, "FROM AllEsercizi", "FROM AllEsercizi WHERE Id=1 AND Tipo=1"},
      {&g_EserciziRow17b, "FROM Esercizi ORDER BY Nome", "FROM Esercizi ORDER BY Nome"},
      {&g_AllPersRow21, "FROM AllPers", "FROM AllPers WHERE Utente=2"},
      {&g_InfermeriaRow8b, "FROM Infermeria WHERE IdGiocatore=1 AND Archiviato=0 ORDER BY IdInfortunio",
       "FROM Infermeria WHERE DataFine<=#7/1/2002# AND Archiviato=0 ORDER BY IdInfortunio"},
      {&g_GiocatoriRow17, "FROM Giocatori",
       "FROM Giocatori,Squadre WHERE Giocatori.IdSquadra=Squadre.Id AND (Giocatori.ProxUpDate=0 OR "
       "Giocatori.ProxUpDate=#7/1/2002#)"},
      {&g_GiocatoriRow24, "FROM Giocatori WHERE IdSquadra=1", "FROM Giocatori WHERE IdGiocatore=3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    c.record->Open(c.first);
    const int first = c.record->RecordCount();
    // Opened again without a Close in between: a record has to accept a new text while still open.
    c.record->Open(c.second);
    EXPECT_TRUE(c.record->IsOpen());
    c.record->Close();
    EXPECT_FALSE(c.record->IsOpen());
    // Leaves each record on its first text, which the checks after the loop rely on.
    c.record->Open(c.first);
    EXPECT_EQ(c.record->RecordCount(), first);
  }
  // Still open on the players of club 1, two rows, standing on the first with its wage of 100.
  EXPECT_EQ(g_GiocatoriRow3.RecordCount(), 2);
  EXPECT_EQ(g_GiocatoriRow3.Stipendio, 100);
  g_GiocatoriRow3.Open("FROM Giocatori WHERE IdSquadra=0");
  EXPECT_EQ(g_GiocatoriRow3.IdGiocatore, 3);
}
