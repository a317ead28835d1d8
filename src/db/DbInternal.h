#pragma once
// Inside the database layer: query plans, the statement cache and the table
// column lists the keyset cursor needs.

#include <sqlite3.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/BoundRecord.h"
#include "db/SqlTokens.h"

// A prepared statement remembered where its text is run again and again (a
// plan, a record's write): found again without looking the text up, as long
// as the statement cache has let no statement go since (its generation).
struct DbStatementSlot {
  uint64_t generation = 0;
  std::list<std::pair<std::string, sqlite3_stmt*>>::iterator entry;
};

// What a result column is in terms of the tables of the FROM clause.
struct DbResultColumn {
  std::string name;      // the AS name or the column's own name (or SQLite's name of an expression)
  int item = -1;         // the FROM item whose column it is; -1 for an expression
  std::string column;    // the table column
  bool boolean = false;  // a Yes/No column: writes store -1 for true
  bool integer = false;  // an integer column: a real written to it is rounded
  bool key = false;      // the table's row key (INTEGER PRIMARY KEY): the keyset stands on it
  int storedAs = -1;     // the first result column that is the same table column (itself, mostly)
};

struct DbQueryPlan {
  std::string sql;       // what runs: the adapted text (a SELECT: with the row keys in front)
  std::string shownSql;  // the adapted text as the caller wrote it, for messages
  bool isSelect = false;
  std::vector<SqlFromItem> items;
  int keyCount = 0;            // one rowid per FROM item in front of the columns; 0 when read-only
  std::string readOnlyReason;  // not empty: no writes through this result
  bool rereadable = false;
  std::string rereadSql;              // keys and columns of one row, by its keys (?1..?n)
  mutable DbStatementSlot statement;  // of `sql`
  mutable DbStatementSlot reread;     // of `rereadSql`
  // Write-stamp slots: of each FROM item, and of every other table a row read
  // through the text depends on (every table it names when it has a sub-select).
  // A row is read again only after a write that can have changed it.
  std::vector<int> itemTables;
  std::vector<int> otherTables;
  int writtenTable = -1;  // the table a write statement changes; -1: unknown, or a SELECT
  std::vector<DbResultColumn> columns;
  // The result column of each name already looked up, as the caller spelled it.
  mutable std::vector<std::pair<std::string, int>> namedColumns;
  // The INSERT (-1) or UPDATE (FROM item) text of each set of result columns
  // already written, keyed by the item followed by the column indexes.
  struct WriteText {
    std::vector<int> key;
    std::string text;
    DbStatementSlot statement;
  };
  mutable std::vector<WriteText> writeTexts;
};

// A small table of entries found again by where a text lies (a literal, a
// kept string): two entries share each place, the one used less lately
// making room, so two texts that fall on one place do not keep pushing each
// other out. Only texts of up to kLongest bytes are kept: longer ones are
// lists made up at run time, each seldom the same, and keeping them would
// fill the table with copies of them.
template <class Entry, std::size_t kPlaces>
class DbPlaceTable {
 public:
  static constexpr std::size_t kLongest = 2048;
  static bool Keeps(std::string_view text) { return text.size() <= kLongest; }

  // The entry at the place of `text` that `matches` accepts; null when none does.
  template <class Matches>
  Entry* Find(const void* tag, std::string_view text, Matches matches) {
    Place& place = PlaceOf(tag, text);
    for (int way = 0; way < 2; ++way) {
      if (!matches(place.entries[way])) continue;
      place.older = 1 - way;
      return &place.entries[way];
    }
    return nullptr;
  }
  // The entry at the place of `text` to fill in: the one used less lately.
  Entry& Claim(const void* tag, std::string_view text) {
    Place& place = PlaceOf(tag, text);
    const int way = place.older;
    place.older = 1 - way;
    return place.entries[way];
  }

 private:
  struct Place {
    Entry entries[2];
    int older = 0;
  };
  Place& PlaceOf(const void* tag, std::string_view text) {
    const std::uintptr_t at =
        reinterpret_cast<std::uintptr_t>(text.data()) ^ reinterpret_cast<std::uintptr_t>(tag);
    return places_[((at >> 4) ^ text.size()) % kPlaces];
  }
  Place places_[kPlaces];
};

// A statement text with the numbers it compares with (`Id=12`, `Data<=#7/1/2002#`)
// turned into parameters, and the values of all its parameters in order (the
// caller's own `?` among them). False when nothing was lifted (or the text does
// not read): the text and the caller's values stand as they are. The lifted
// text is the one remembered for the caller's text: it holds until the next call.
bool DbLiftLiterals(std::string_view sql, const DbValue* params, std::size_t count, std::string_view* text,
                    std::vector<DbValue>* values);

// A statement as it runs: its numbers lifted into parameters where
// DbLiftLiterals lifts any, else the caller's text and values as they came.
class DbLiftedStatement {
 public:
  DbLiftedStatement(std::string_view text, const DbValue* values, std::size_t valueCount) {
    if (DbLiftLiterals(text, values, valueCount, &text, &liftedValues_)) {
      values = liftedValues_.data();
      valueCount = liftedValues_.size();
    }
    sql = text;
    params = values;
    count = valueCount;
  }
  DbLiftedStatement(const DbLiftedStatement&) = delete;
  DbLiftedStatement& operator=(const DbLiftedStatement&) = delete;

  std::string_view sql;
  const DbValue* params;
  std::size_t count;

 private:
  std::vector<DbValue> liftedValues_;
};

// SQLite's full integrity check of the database file at `path`, open read-only
// as `db`; true when it finds nothing wrong.
bool DbFullIntegrityCheck(const std::string& path, sqlite3* db);

// The plan of a statement text, cached by `key` (the text, or the text and its record class).
std::shared_ptr<const DbQueryPlan> DbPlanFor(std::string_view key, std::string_view sql);
// The plan of a text run by itself (the key is the text), found first among
// the texts run last where they lie.
std::shared_ptr<const DbQueryPlan> DbPlanForText(std::string_view sql);
// Among the texts run last: the plan of `text` where it lies, for `tag` (the
// record class of a text that begins with FROM, null otherwise); null when it
// is not there. The plan remembered for a text.
const std::shared_ptr<const DbQueryPlan>* DbRecentPlan(const void* tag, std::string_view text);
void DbRememberPlan(const void* tag, std::string_view text, const std::shared_ptr<const DbQueryPlan>& plan);
// The plan cache itself (emptied when the connection closes).
std::shared_ptr<const DbQueryPlan>* DbCachedPlan(std::string_view key);
void DbCachePlan(std::string_view key, std::shared_ptr<const DbQueryPlan> plan);
// A prepared statement for an adapted text, prepared once and reused.
sqlite3_stmt* DbPrepared(const std::string& sql, std::string_view shownSql);
// The same, through a slot that keeps it at hand for the next run of the text.
sqlite3_stmt* DbPrepared(const std::string& sql, std::string_view shownSql, DbStatementSlot* slot);
// Binds values to ?1.. of a statement: all of them, so no value of an earlier run is left.
void DbBindValues(sqlite3_stmt* stmt, const DbValue* params, std::size_t count, std::string_view shownSql);
// Steps a statement; true for a row, false when done; an error is fatal.
bool DbStep(sqlite3_stmt* stmt, std::string_view shownSql);
// Marks a write on the connection: every row fetched before is read again.
void DbNoteWrite();
// Write stamps, as values of g_DbConnection.writeCount: the slot of a table (by
// name, without regard to case), a write that can change any of its rows (slot
// -1: of any table), a write to one row by its key, and the last write that
// can have changed the row with these keys (one per FROM item) of a plan.
int DbTableSlot(std::string_view table);
void DbNoteTableWrite(int slot);
void DbNoteRowWrite(int slot, int64_t rowid);
uint64_t DbLastWriteToRow(const DbQueryPlan& plan, const int64_t* keys);
// Ends the program unless the connection is open.
void DbRequireOpen(std::string_view shownSql);

// The column names and declared types of a table, in table order.
struct DbTableColumn {
  std::string name;
  std::string type;  // upper case
  bool key = false;  // the INTEGER PRIMARY KEY: another name of the rowid
};
const std::vector<DbTableColumn>& DbTableColumns(const std::string& table);
