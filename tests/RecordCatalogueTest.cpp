// Every record class against the generated schema: each text the class is
// opened with is filled the way its callers fill it, adapted, prepared and
// opened on an empty database; the result must have at least the class's
// columns, each of a stored type the field can take.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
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

struct RecordClass {
  const char* name;
  MakeRecord make;
};

#define RECORD_CLASS_ENTRY(Class) \
  {#Class, []() -> std::unique_ptr<BoundRecord> { return std::make_unique<Class>(); }},
const RecordClass kRecordClasses[] = {RECORD_CLASSES(RECORD_CLASS_ENTRY)};
#undef RECORD_CLASS_ENTRY

struct OpenText {
  const char* className;
  MakeRecord make;
  int baseQuery;     // 0: the text stands alone
  const char* text;
  const char* fills;  // '|'-separated values of the freely chosen %s
  const char* tail;
};

#define RECORD_OPEN(Class, base, text, fills, tail) \
  {#Class, []() -> std::unique_ptr<BoundRecord> { return std::make_unique<Class>(); }, base, text, fills, tail},
const OpenText kOpenTexts[] = {
#include "RecordCatalogueTexts.inc"
};
#undef RECORD_OPEN

constexpr std::size_t kCatalogueClassCount = 182;

// Columns whose stored type differs from the field's kind on purpose: the
// class reads them with another kind than the table declares.
struct BoundOnPurpose {
  const char* className;
  int ordinal;
};
const BoundOnPurpose kBoundOnPurpose[] = {
    {"", 0},
};

// Computed result columns (sums, differences, averages): no declared type.
const BoundOnPurpose kComputedColumns[] = {
    {"GiocatoriRow2c", 2},
    {"StorySQSquadreRow24", 7},
    {"StatCampionatoRow21", 15},
    {"StatGiocatoriRow26", 22},
};

bool Listed(const BoundOnPurpose* table, std::size_t count, std::string_view className, int ordinal) {
  for (std::size_t i = 0; i < count; ++i) {
    if (className == table[i].className && ordinal == table[i].ordinal) return true;
  }
  return false;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Position of the last whole word `word` in `text` (upper case), or npos.
std::size_t LastWord(const std::string& upper, const char* word) {
  const std::size_t n = std::strlen(word);
  for (std::size_t pos = upper.rfind(word); pos != std::string::npos;
       pos = pos == 0 ? std::string::npos : upper.rfind(word, pos - 1)) {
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
  return text.size() > i + n && Upper(text.substr(i, n)) == word && text[i + n] == ' ';
}

// The run-time table of a class's FROM clause: a calendar, standings or
// statistics table by the class's kind; the sub-selects of other classes
// read the home teams of a calendar.
std::string RunTimeTable(std::string_view className) {
  char name[32] = "";
  if (className.starts_with("Cla") || className == "StorySQSquadreRow24") {
    return CompetitionTableName(TableStandings, name, CompetitionLeagueItaly);
  }
  if (className.starts_with("Stat") && !className.starts_with("StatoGiocatori")) {
    return SeasonStatsTableName(CompetitionLeagueItaly, 1);
  }
  return CompetitionTableName(TableCalendar, name, CompetitionLeagueItaly);
}

// Fills the text as its callers do: integers 1, dates 7/1/2002, lists (1,2),
// run-time tables, a statistic for a run-time column, the listed fills for
// the rest (empty when none is listed).
std::string FillText(const OpenText& t, const BindingEntry* bindings) {
  std::string pattern = t.text;
  if (t.baseQuery != 0) {
    EXPECT_TRUE(pattern.starts_with("%s")) << t.text;
    pattern = std::string(BaseQueryText(t.baseQuery)) + pattern.substr(2);
  }
  pattern += t.tail;
  std::vector<std::string> fills;
  for (std::string_view rest = t.fills; !rest.empty();) {
    const std::size_t bar = rest.find('|');
    fills.emplace_back(rest.substr(0, bar));
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  }
  if (std::strchr(t.fills, '|') != nullptr && t.fills[std::strlen(t.fills) - 1] == '|') fills.emplace_back();
  std::size_t nextFill = 0;
  int runTimeColumns = 0;
  for (const BindingEntry* e = bindings; e->ordinal != 0; ++e) runTimeColumns += *e->column == '\0';

  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out += pattern[i];
      continue;
    }
    std::size_t j = i + 1;
    std::string pad;
    if (j < pattern.size() && pattern[j] == ' ') pad = " ", ++j;
    const char spec = j < pattern.size() ? pattern[j] : '\0';
    i = j;
    if (spec == '%') {
      out += '%';
    } else if (spec == 'd' || spec == 'i') {
      out += pad + "1";
    } else if (spec == 's') {
      const std::string upper = Upper(out);
      const std::size_t from = LastWord(upper, "FROM");
      const std::size_t where = LastWord(upper, "WHERE");
      const bool dateLiteral = !out.empty() && out.back() == '#' && i + 1 < pattern.size() && pattern[i + 1] == '#';
      if (dateLiteral) {
        out += "7/1/2002";
      } else if (i + 1 < pattern.size() && pattern[i + 1] == '.') {
        out += RunTimeTable(t.className);
      } else if (StartsWithWord(out, "SELECT") && from == std::string::npos) {
        for (int k = 0; k < runTimeColumns; ++k) out += k == 0 ? "Punti" : ", Punti";
      } else if (from != std::string::npos && (where == std::string::npos || from > where)) {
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
  EXPECT_EQ(nextFill, fills.size()) << "unused fills for " << t.text;
  return out;
}

// The SELECT text a FROM text becomes (the class's own SELECT list in front).
std::string WholeSelect(const std::string& text, const BindingEntry* bindings) {
  if (!StartsWithWord(text, "FROM")) return text;
  std::string select = "SELECT ";
  for (const BindingEntry* e = bindings; e->ordinal != 0; ++e) {
    if (e != bindings) select += ',';
    select += e->column;
  }
  return select + ' ' + text;
}

bool KindSuits(DbFieldKind kind, const std::string& declared) {
  switch (kind) {
    case DbFieldKind::Integer: return declared == "INTEGER" || declared == "BOOLEAN";
    case DbFieldKind::Double: return declared == "REAL" || declared == "INTEGER";
    case DbFieldKind::Boolean: return declared == "BOOLEAN" || declared == "INTEGER";
    case DbFieldKind::Text: return declared == "TEXT";
    case DbFieldKind::None: break;
  }
  return false;
}

const char* KindName(DbFieldKind kind) {
  switch (kind) {
    case DbFieldKind::Integer: return "integer";
    case DbFieldKind::Double: return "double";
    case DbFieldKind::Boolean: return "yes/no";
    case DbFieldKind::Text: return "text";
    case DbFieldKind::None: break;
  }
  return "none";
}

// The digits after "Row" in a class name: the number of bound columns.
int ColumnsInName(std::string_view name) {
  const std::size_t row = name.rfind("Row");
  int n = 0;
  for (std::size_t i = row + 3; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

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
  EXPECT_EQ(withTexts, listed);
}

TEST(RecordCatalogue, BindingTablesDescribeTheFields) {
  for (const RecordClass& c : kRecordClasses) {
    const auto record = c.make();
    const BindingEntry* bindings = record->GetBindingEntries();
    for (int k = 0; bindings[k].ordinal != 0; ++k) {
      const BindingEntry& e = bindings[k];
      EXPECT_EQ(e.ordinal, k + 1) << c.name;
      EXPECT_EQ(e.size != 0, e.kind == DbFieldKind::Text) << c.name << " column " << e.ordinal;
      if (k > 0) EXPECT_GT(e.offset, bindings[k - 1].offset) << c.name << " column " << e.ordinal;
    }
  }
}

class RecordCatalogueDatabase : public DbTestDatabase {};

TEST_F(RecordCatalogueDatabase, EveryTextPreparesWithTheClassColumns) {
  std::map<std::string, int> checked;
  for (const OpenText& t : kOpenTexts) {
    const auto record = t.make();
    const BindingEntry* bindings = record->GetBindingEntries();
    const std::string filled = FillText(t, bindings);
    const std::string whole = WholeSelect(filled, bindings);
    SCOPED_TRACE(std::string(t.className) + ": " + whole);

    std::string adapted;
    std::string problem;
    ASSERT_TRUE(DbAdaptSql(whole, &adapted, &problem)) << problem;
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(g_DbConnection.db, adapted.c_str(), -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
      ADD_FAILURE() << "does not prepare: " << sqlite3_errmsg(g_DbConnection.db) << "\n" << adapted;
      sqlite3_finalize(stmt);
      continue;
    }
    const int bound = BindingCount(bindings);
    EXPECT_GE(sqlite3_column_count(stmt), bound);
    for (int k = 0; k < bound && k < sqlite3_column_count(stmt); ++k) {
      const int ordinal = k + 1;
      const char* declared = sqlite3_column_decltype(stmt, k);
      if (declared == nullptr) {
        EXPECT_TRUE(Listed(kComputedColumns, std::size(kComputedColumns), t.className, ordinal))
            << "column " << ordinal << " (" << sqlite3_column_name(stmt, k) << ") has no stored type";
        continue;
      }
      if (!KindSuits(bindings[k].kind, Upper(declared))) {
        EXPECT_TRUE(Listed(kBoundOnPurpose, std::size(kBoundOnPurpose), t.className, ordinal))
            << "column " << ordinal << " (" << sqlite3_column_name(stmt, k) << ") is " << declared
            << ", bound as " << KindName(bindings[k].kind);
      }
    }
    sqlite3_finalize(stmt);

    // The layer's own path: the record opens on the empty table.
    try {
      if (filled.find('?') != std::string::npos) {
        record->Open(filled, "A%");
      } else {
        record->Open(filled);
      }
      EXPECT_TRUE(record->Eof());
      EXPECT_EQ(record->RecordCount(), 0);
    } catch (const DbFatalError& e) {
      ADD_FAILURE() << "the record does not open: " << e.what();
    }
    ++checked[t.className];
  }
  EXPECT_EQ(checked.size(), kCatalogueClassCount);
}

}  // namespace
