// The keyset cursor behind every record class: the rows of a result are
// fetched at Open together with the rowid of every FROM item; a move copies
// the row into the record's fields, re-reading it by its keys when the
// connection has written anything since it was fetched.

#include "db/BoundRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "db/DbConnection.h"
#include "db/DbInternal.h"

namespace {

// Stands in keys where a rowid would be. Reread binds it back as NULL, and SetField refuses to
// write to a table whose key is this value.
constexpr int64_t kNoRow = std::numeric_limits<int64_t>::min();  // a LEFT JOIN that found no row

// OpenWithParams adds this to a field's offset to find where the field ends, and so how many bytes
// a row image needs. For text, size counts the closing zero byte.
std::size_t FieldBytes(const BindingEntry& e) {
  switch (e.kind) {
    case DbFieldKind::Integer:
      return sizeof(DbInt);
    case DbFieldKind::Double:
      return sizeof(double);
    case DbFieldKind::Boolean:
      return sizeof(bool);
    case DbFieldKind::Text:
      return static_cast<std::size_t>(e.size);
    default:
      return 0;
  }
}

// Copies one result column into its field at e.offset of a row image. A NULL reads as 0, 0.0,
// false or an empty string, since that is what SQLite's column functions give for it.
void ReadColumn(sqlite3_stmt* stmt, int col, const BindingEntry& e, unsigned char* block) {
  unsigned char* field = block + e.offset;
  switch (e.kind) {
    case DbFieldKind::Integer: {
      // SQLite reads a real as a whole number by truncating it, as the field wants.
      const DbInt v = static_cast<DbInt>(sqlite3_column_int64(stmt, col));
      std::memcpy(field, &v, sizeof v);
      break;
    }
    case DbFieldKind::Double: {
      const double v = sqlite3_column_double(stmt, col);
      std::memcpy(field, &v, sizeof v);
      break;
    }
    case DbFieldKind::Boolean: {
      // A real is tested as a real: 0.5 read as an integer would be cut to 0 and turn a set flag
      // into false.
      const bool v = sqlite3_column_type(stmt, col) == SQLITE_FLOAT ? sqlite3_column_double(stmt, col) != 0.0
                                                                    : sqlite3_column_int64(stmt, col) != 0;
      std::memcpy(field, &v, sizeof v);
      break;
    }
    case DbFieldKind::Text: {
      const unsigned char* text = sqlite3_column_text(stmt, col);
      std::size_t n = text != nullptr ? static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)) : 0;
      // Text longer than the field is cut to leave room for the closing zero: a field of size 10
      // keeps at most 9 bytes.
      if (n > static_cast<std::size_t>(e.size - 1)) n = static_cast<std::size_t>(e.size - 1);
      if (n > 0) std::memcpy(field, text, n);
      field[n] = '\0';
      break;
    }
    default:
      break;
  }
}

// Fits a value to the column before it waits in pending. A boolean column stores -1 for true and 0
// for false, whatever type the caller passed.
DbValue ConvertForColumn(const DbResultColumn& col, const DbValue& value) {
  if (col.boolean) {
    bool set = false;
    if (const auto* i = std::get_if<int64_t>(&value)) set = *i != 0;
    if (const auto* d = std::get_if<double>(&value)) set = *d != 0.0;
    if (const auto* s = std::get_if<std::string>(&value)) set = std::atof(s->c_str()) != 0.0;
    return DbValue(int64_t(set ? -1 : 0));
  }
  if (col.integer) {
    // Rounds to the nearest whole number, and under the default rounding mode a half goes to the
    // even one: 2.5 is stored as 2, 3.5 as 4. Reading a real back in ReadColumn truncates instead.
    if (const auto* d = std::get_if<double>(&value)) return DbValue(static_cast<int64_t>(std::nearbyint(*d)));
  }
  return value;
}

}  // namespace

// The state behind one open record. images, keys and states run in parallel, indexed by row, and
// rows are added at the end but not taken out: a deletion just sets a flag, so row numbers and pos
// stay valid. The record's own fields are a separate copy, filled when a move lands on a row.
struct RecordCursor {
  // Shared with other records opened on the same query. Though the plan is const here, its
  // writeTexts and namedColumns grow as records use them, so one record's lookups serve the next.
  std::shared_ptr<const DbQueryPlan> plan;
  const BindingEntry* bindings = nullptr;
  std::size_t bindingCount = 0;
  std::size_t blockSize = 0;
  // The connection's epoch at Open. Require compares it with the present one to refuse a record
  // left over from a closed database.
  uint64_t epoch = 0;
  bool open = false;

  std::vector<unsigned char> images;  // rows x blockSize
  std::vector<int64_t> keys;          // rows x keyCount
  struct RowState {
    uint64_t fetchedAt = 0;  // the connection's write count when the row was read
    bool deleted = false;    // deleted through this record
    bool gone = false;       // a move found it deleted (in any table) by another statement
  };
  std::vector<RowState> states;
  int rows = 0;
  // Rows not deleted through this record. A row found gone because another statement deleted it
  // still counts.
  int live = 0;
  int pos = 0;  // -1 before the first row, rows past the last

  bool adding = false;
  // Filled by SetField and emptied by Update. It holds at most one entry for each stored column,
  // in the order the columns were first set.
  std::vector<std::pair<int, DbValue>> pending;  // result column, value

  const std::string& Sql() const { return plan->shownSql; }
  unsigned char* Image(int row) { return images.data() + static_cast<std::size_t>(row) * blockSize; }
  int64_t* Keys(int row) { return keys.data() + static_cast<std::size_t>(row) * plan->keyCount; }
  RowState& State(int row) { return states[static_cast<std::size_t>(row)]; }
  const RowState& State(int row) const { return states[static_cast<std::size_t>(row)]; }

  // The statement gives the keys first and the record's columns after them. Ordinals start at 1,
  // so with two keys ordinal 1 is read from statement column 2. Both the opening query and the
  // reread query must keep this layout.
  void ReadRowInto(sqlite3_stmt* stmt, unsigned char* image) {
    const int available = sqlite3_column_count(stmt) - plan->keyCount;
    for (std::size_t b = 0; b < bindingCount; ++b) {
      const BindingEntry& e = bindings[b];
      if (e.ordinal > available) {
        DbFatal("the record binds " + std::to_string(bindingCount) + " columns, the query gives " +
                    std::to_string(available),
                Sql());
      }
      ReadColumn(stmt, plan->keyCount + e.ordinal - 1, e, image);
    }
  }

  void AppendRow(sqlite3_stmt* stmt) {
    if (rows == 0) {
      // Most results are a squad or fewer rows: room for them at once.
      constexpr std::size_t kFirstRows = 16;
      images.reserve(kFirstRows * blockSize);
      keys.reserve(kFirstRows * static_cast<std::size_t>(plan->keyCount));
      states.reserve(kFirstRows);
    }
    // Growing the vector may move its storage, so Image is asked for again after this and no
    // earlier row pointer is kept.
    images.resize(images.size() + blockSize);
    if (rows == 0 || bindingCount == 0)
      std::memset(Image(rows), 0, blockSize);
    else
      std::memcpy(Image(rows), Image(rows - 1), blockSize);  // bytes between fields stay defined
    ReadRowInto(stmt, Image(rows));
    for (int k = 0; k < plan->keyCount; ++k) {
      keys.push_back(sqlite3_column_type(stmt, k) == SQLITE_NULL ? kNoRow : sqlite3_column_int64(stmt, k));
    }
    // The stamp Fresh later compares with the write count to tell whether the image may be out of
    // date.
    states.push_back({g_DbConnection.writeCount});
    ++rows;
    ++live;
  }

  // Reads a row again by its keys; false when it no longer exists.
  bool Reread(int row) {
    // A plan that cannot be reread counts the row as still there, with the image taken at Open.
    if (!plan->rereadable) return true;
    sqlite3_stmt* stmt = DbPrepared(plan->rereadSql, Sql(), &plan->reread);
    const int64_t* k = Keys(row);
    // Binds the keys in FROM order. Where the LEFT JOIN had found no row, NULL is bound in place
    // of the marker.
    for (int i = 0; i < plan->keyCount; ++i) {
      if (k[i] == kNoRow)
        sqlite3_bind_null(stmt, i + 1);
      else
        sqlite3_bind_int64(stmt, i + 1, k[i]);
    }
    bool found = DbStep(stmt, Sql());
    if (found) {
      // With a LEFT JOIN the query can still give a row after a joined table's row was deleted,
      // with NULL for its key. A key that was there at Open and is NULL now means the whole result
      // row counts as gone. Keys that were missing from the start are skipped.
      for (int i = 0; i < plan->keyCount; ++i) {
        if (k[i] != kNoRow && sqlite3_column_type(stmt, i) == SQLITE_NULL) found = false;
      }
      // Reads the image only once all keys have passed, so a gone row keeps its last known values.
      if (found) ReadRowInto(stmt, Image(row));
    }
    sqlite3_reset(stmt);
    RowState& state = State(row);
    state.fetchedAt = g_DbConnection.writeCount;
    // Once found deleted a row stays so: a new row may take its key later.
    if (!found) state.gone = true;
    return found && !state.gone;
  }

  // Reads the row again when the connection has written since it was read;
  // false when it (or its row of any joined table) no longer exists.
  bool Fresh(int row) {
    // Goes from the cheapest test to the dearest: the gone flag, the connection's write count, the
    // last write to the row's own keys, and only then a query. For example, a row read at count 40
    // when the count is now 43 and its last write was at 38 needs no query, and its stamp moves up
    // to 43.
    RowState& state = State(row);
    if (state.gone) return false;
    if (state.fetchedAt == g_DbConnection.writeCount || plan->keyCount == 0) return true;
    // Written since, but nothing the row comes from.
    if (DbLastWriteToRow(*plan, Keys(row)) <= state.fetchedAt) {
      state.fetchedAt = g_DbConnection.writeCount;
      return true;
    }
    return Reread(row);
  }

  // Callers set pos before landing, so a row found gone is still the current one, and a later
  // Update on it is refused.
  void Land(int row, void* fields) {
    if (!Fresh(row)) return;  // deleted since the open: the fields stay as they were
    std::memcpy(fields, Image(row), blockSize);
  }

  // Passes over rows deleted through this record, but not over those another statement deleted.
  // Gives rows when none is left, which is the Eof position. NextLive(-1) finds the first live
  // row.
  int NextLive(int from) const {
    int r = from + 1;
    while (r < rows && State(r).deleted) ++r;
    return r;
  }
  // The mirror of NextLive: gives -1 when none is left, and PreviousLive(rows) finds the last live
  // row.
  int PreviousLive(int from) const {
    int r = from - 1;
    while (r >= 0 && State(r).deleted) --r;
    return r;
  }

  // The statement that stores the pending columns of a new row (item -1: an
  // INSERT) or of one FROM item of the current row (an UPDATE by rowid), with
  // their values in `values`; null when no pending column belongs to the
  // item. A record writes the same columns row after row, so each text is
  // written out once per query.
  DbQueryPlan::WriteText* WriteText(int item, std::vector<DbValue>* values) {
    const auto belongs = [&](int index) {
      return item < 0 || plan->columns[static_cast<std::size_t>(index)].item == item;
    };
    // The values are gathered in pending order, the same order in which the key and the statement
    // list the columns, so each one meets its own question mark.
    values->clear();
    for (const auto& [index, value] : pending) {
      if (belongs(index)) values->push_back(value);
    }
    // Only an UPDATE can have nothing to do. An INSERT with no columns set still adds a row,
    // through DEFAULT VALUES.
    if (item >= 0 && values->empty()) return nullptr;
    // A known text's key is the item followed by the result columns in the order they were set.
    // Setting columns 3 and 5 of item 0 gives {0, 3, 5}; setting 5 first gives {0, 5, 3}, which is
    // kept as a text of its own.
    for (DbQueryPlan::WriteText& known : plan->writeTexts) {
      if (known.key.size() != values->size() + 1 || known.key[0] != item) continue;
      bool same = true;
      std::size_t k = 1;
      for (const auto& [index, value] : pending) {
        if (!belongs(index)) continue;
        if (known.key[k++] != index) {
          same = false;
          break;
        }
      }
      if (same) return &known;
    }
    std::vector<int> key{item};
    for (const auto& [index, value] : pending) {
      if (belongs(index)) key.push_back(index);
    }
    std::string text;
    if (item < 0) {
      std::string names;
      std::string marks;
      for (std::size_t k = 1; k < key.size(); ++k) {
        if (k > 1) {
          names += ',';
          marks += ',';
        }
        names += '[';
        names += plan->columns[static_cast<std::size_t>(key[k])].column;
        names += ']';
        marks += '?';
      }
      // Table 0 is the right one because AddNew accepts only a query over a single table.
      const std::string table = "[" + plan->items[0].table + "]";
      text = names.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                           : "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
    } else {
      text = "UPDATE [" + plan->items[static_cast<std::size_t>(item)].table + "] SET ";
      for (std::size_t k = 1; k < key.size(); ++k) {
        if (k > 1) text += ',';
        text += '[';
        text += plan->columns[static_cast<std::size_t>(key[k])].column;
        text += "]=?";
      }
      // The rowid is the last mark, so Update must append the key after the column values.
      text += " WHERE rowid=?";
    }
    plan->writeTexts.push_back({std::move(key), std::move(text), {}});
    return &plan->writeTexts.back();
  }

  // The result column a name stands for: the result name, Table.Column or
  // Alias.Column. A record writes the same few names row after row, so each
  // is looked up once per query.
  int ColumnByName(std::string_view name) const {
    // Compares the exact spelling, while ResolveColumn ignores case: a name written in another
    // case gets an entry of its own with the same index.
    for (const auto& [known, index] : plan->namedColumns) {
      if (known == name) return index;
    }
    const int index = ResolveColumn(name);
    plan->namedColumns.emplace_back(name, index);
    return index;
  }

  // A plain name is compared with the result names. A name with a dot is compared with the column
  // in the table, and its qualifier with either the alias or the table name.
  int ResolveColumn(std::string_view name) const {
    const std::size_t dot = name.find('.');
    const std::string_view qualifier =
        dot == std::string_view::npos ? std::string_view() : name.substr(0, dot);
    const std::string_view column = dot == std::string_view::npos ? name : name.substr(dot + 1);
    int found = -1;
    for (std::size_t i = 0; i < plan->columns.size(); ++i) {
      const DbResultColumn& c = plan->columns[i];
      bool match;
      if (dot == std::string_view::npos) {
        match = SqlEqualNoCase(c.name, column);
      } else {
        match = c.item >= 0 && SqlEqualNoCase(c.column, column) &&
                (SqlEqualNoCase(plan->items[c.item].alias, qualifier) ||
                 SqlEqualNoCase(plan->items[c.item].table, qualifier));
      }
      if (!match) continue;
      // The same table column selected twice is no conflict, and the first one is kept. Two
      // different sources are: with one table joined under two aliases, Table.Column matches both,
      // and only Alias.Column tells them apart.
      if (found >= 0) {
        const DbResultColumn& first = plan->columns[static_cast<std::size_t>(found)];
        if (first.item < 0 || first.item != c.item || !SqlEqualNoCase(first.column, c.column)) {
          DbFatal("the column name \"" + std::string(name) + "\" stands for two columns", Sql());
        }
        continue;
      }
      found = static_cast<int>(i);
    }
    if (found < 0) DbFatal("no column \"" + std::string(name) + "\" in the result", Sql());
    return found;
  }
};

// Binding offsets count from fieldBlock, and rows are copied there byte by byte, so the block must
// stay in place as long as the record is used.
BoundRecord::BoundRecord(void* fieldBlock) : fieldBlock_(fieldBlock) {}

// Defined here, where RecordCursor is complete, as the unique_ptr needs to destroy it. Changes
// still pending are dropped, not stored.
BoundRecord::~BoundRecord() = default;

namespace {

// Guards the record's operations. The code after a DbFatal relies on it not returning: here the
// cursor could be null.
RecordCursor& Require(const std::unique_ptr<RecordCursor>& cursor, const char* operation) {
  if (!cursor || !cursor->open) DbFatal(std::string(operation) + " on a record that is not open", "");
  if (cursor->epoch != g_DbConnection.epoch) {
    DbFatal(std::string(operation) + " on a record opened before the database was closed", cursor->Sql());
  }
  return *cursor;
}

// Asks for a blank after the word, so a longer word that begins with FROM does not pass.
bool StartsWithFrom(std::string_view sql) {
  std::size_t i = 0;
  while (i < sql.size() && (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\n')) ++i;
  return sql.size() - i > 4 && SqlEqualNoCase(sql.substr(i, 4), "FROM") &&
         (sql[i + 4] == ' ' || sql[i + 4] == '\t' || sql[i + 4] == '\n');
}

}  // namespace

void BoundRecord::Open(std::string_view sql) { OpenWithParams(sql, nullptr, 0); }

void BoundRecord::OpenWithParams(std::string_view text, const DbValue* values, std::size_t valueCount) {
  const DbLiftedStatement statement(text, values, valueCount);
  const std::string_view sql = statement.sql;
  const DbValue* params = statement.params;
  const std::size_t count = statement.count;
  // The cursor is made at the first Open and used again by later ones, which spares allocating its
  // vectors anew.
  if (!cursor_) cursor_ = std::make_unique<RecordCursor>();
  RecordCursor& c = *cursor_;
  const BindingEntry* bindings = GetBindingEntries();
  // Measures the bindings, whose list ends at ordinal 0, only when the list changes. The block
  // reaches to the furthest field end: a double at offset 8 ends at 16, a text of size 20 at
  // offset 16 ends at 36, so a row takes 36 bytes.
  if (c.bindings != bindings) {
    c.bindings = bindings;
    c.bindingCount = 0;
    c.blockSize = 0;
    for (const BindingEntry* e = bindings; e->ordinal != 0; ++e) {
      ++c.bindingCount;
      c.blockSize = std::max(c.blockSize, e->offset + FieldBytes(*e));
    }
  }
  std::shared_ptr<const DbQueryPlan> plan;
  if (!StartsWithFrom(sql)) {
    plan = DbPlanForText(sql);
  } else if (const auto* recent = DbRecentPlan(bindings, sql)) {
    plan = *recent;
  } else {
    // A text that begins with FROM takes the class's own SELECT list, written
    // out the first time only.
    std::string key(reinterpret_cast<const char*>(&bindings), sizeof bindings);
    key += sql;
    if (auto* cached = DbCachedPlan(key)) {
      DbRequireOpen(sql);
      plan = *cached;
    } else {
      std::string full = "SELECT ";
      for (std::size_t i = 0; i < c.bindingCount; ++i) {
        if (i > 0) full += ',';
        full += bindings[i].column;
      }
      full += ' ';
      full += sql;
      plan = DbPlanFor(key, full);
    }
    DbRememberPlan(bindings, sql, plan);
  }
  if (!plan->isSelect) DbFatal("a record opened on a statement that is not a SELECT", plan->shownSql);
  c.plan = std::move(plan);
  // The record counts as closed until all its rows are read. Changes pending from the previous
  // result are dropped here, so a caller who wants them must call Update before opening again.
  c.open = false;
  c.images.clear();
  c.keys.clear();
  c.states.clear();
  c.rows = c.live = c.pos = 0;
  c.adding = false;
  c.pending.clear();

  sqlite3_stmt* stmt = DbPrepared(c.plan->sql, c.Sql(), &c.plan->statement);
  DbBindValues(stmt, params, count, c.Sql());
  while (DbStep(stmt, c.Sql())) c.AppendRow(stmt);
  // All rows are in memory by now. Resetting ends the read, so the statement holds no lock and
  // another record on the same plan can run it.
  sqlite3_reset(stmt);
  c.epoch = g_DbConnection.epoch;
  c.open = true;
  // An empty result leaves the fields as they were, so the caller must test Eof before using them.
  if (c.rows > 0) std::memcpy(fieldBlock_, c.Image(0), c.blockSize);
}

// Drops changes not yet stored. The rows' memory stays for the next Open.
void BoundRecord::Close() {
  if (cursor_) {
    cursor_->open = false;
    cursor_->adding = false;
    cursor_->pending.clear();
  }
}

// A record opened before the database was closed reads nothing until it is opened again.
bool BoundRecord::IsOpen() const {
  return cursor_ && cursor_->open && cursor_->epoch == g_DbConnection.epoch;
}

// The moves, Find, AddNew and RefreshRow call this first, while pos still stands on the edited
// row; later, the changes would go to another row. After AddNew it inserts the row even if no
// field was set.
void BoundRecord::StorePendingChanges() {
  if (cursor_ && cursor_->open && (cursor_->adding || !cursor_->pending.empty())) Update();
}

void BoundRecord::MoveFirst() {
  StorePendingChanges();
  RecordCursor& c = Require(cursor_, "MoveFirst");
  if (c.live == 0) DbFatal("MoveFirst on an empty result", c.Sql());
  c.pos = c.NextLive(-1);
  c.Land(c.pos, fieldBlock_);
}

void BoundRecord::MoveLast() {
  StorePendingChanges();
  RecordCursor& c = Require(cursor_, "MoveLast");
  if (c.live == 0) DbFatal("MoveLast on an empty result", c.Sql());
  c.pos = c.PreviousLive(c.rows);
  c.Land(c.pos, fieldBlock_);
}

// Stepping off the last row is allowed and leaves the record at Eof with the last row's fields.
// One more step is fatal, and so is the first step on an empty result.
void BoundRecord::MoveNext() {
  StorePendingChanges();
  RecordCursor& c = Require(cursor_, "MoveNext");
  if (c.pos >= c.rows) DbFatal("MoveNext past the last row", c.Sql());
  c.pos = c.NextLive(c.pos);
  if (c.pos < c.rows) c.Land(c.pos, fieldBlock_);
}

void BoundRecord::MovePrevious() {
  StorePendingChanges();
  RecordCursor& c = Require(cursor_, "MovePrevious");
  if (c.pos < 0 || c.rows == 0) DbFatal("MovePrevious before the first row", c.Sql());
  c.pos = c.PreviousLive(c.pos);
  if (c.pos >= 0) c.Land(c.pos, fieldBlock_);
}

// Counts live rows and stops one past either end: with five rows, Move(4) from row 3 ends at 5,
// which is Eof. Only the row it ends on is read into the fields. Move(0) lands on the current row
// again.
void BoundRecord::Move(int n) {
  StorePendingChanges();
  RecordCursor& c = Require(cursor_, "Move");
  if ((n > 0 && c.pos >= c.rows) || (n < 0 && (c.pos < 0 || c.rows == 0))) {
    DbFatal("Move by " + std::to_string(n) + " past the end of the result", c.Sql());
  }
  for (; n > 0 && c.pos < c.rows; --n) c.pos = c.NextLive(c.pos);
  for (; n < 0 && c.pos >= 0; ++n) c.pos = c.PreviousLive(c.pos);
  if (c.pos >= 0 && c.pos < c.rows) c.Land(c.pos, fieldBlock_);
}

// Searches forward from the current row, that row included, and does not wrap round. To find the
// next match the caller must first move on. With no match the record is at Eof and the fields are
// unchanged.
void BoundRecord::Find(std::string_view criterion) {
  StorePendingChanges();
  RecordCursor& c = Require(cursor_, "Find");
  const std::size_t eq = criterion.find('=');
  if (eq == std::string_view::npos) DbFatal("Find needs Column=value", criterion);
  auto trim = [](std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
  };
  const std::string_view name = trim(criterion.substr(0, eq));
  std::string_view value = trim(criterion.substr(eq + 1));
  const int column = c.ColumnByName(name);
  const BindingEntry* entry = nullptr;
  for (std::size_t b = 0; b < c.bindingCount; ++b) {
    // Column indexes start at 0 and ordinals at 1.
    if (c.bindings[b].ordinal == column + 1) entry = &c.bindings[b];
  }
  if (entry == nullptr)
    DbFatal("Find on a column the record does not bind: " + std::string(criterion), c.Sql());
  if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"'))
    value = value.substr(1, value.size() - 2);
  const std::string wanted(value);
  const double number = std::atof(wanted.c_str());
  for (int row = c.pos < 0 ? c.NextLive(-1) : c.pos; row < c.rows; row = c.NextLive(row)) {
    // The starting row may itself have been deleted through this record. Fresh runs before the
    // comparison, so the search sees values written since the Open.
    if (c.State(row).deleted || !c.Fresh(row)) continue;
    const unsigned char* field = c.Image(row) + entry->offset;
    bool match = false;
    switch (entry->kind) {
      case DbFieldKind::Integer: {
        DbInt v;
        std::memcpy(&v, field, sizeof v);
        // Compares as reals, so a criterion of 3.5 matches no integer field rather than matching
        // 3.
        match = v == number;
        break;
      }
      case DbFieldKind::Double: {
        double v;
        std::memcpy(&v, field, sizeof v);
        match = v == number;
        break;
      }
      case DbFieldKind::Boolean: {
        bool v;
        std::memcpy(&v, field, sizeof v);
        // Any number other than 0 stands for true, so 1, -1 and true all find a set flag.
        match = v == (number != 0 || SqlEqualNoCase(wanted, "true"));
        break;
      }
      case DbFieldKind::Text:
        // Compares with the text as cut to the field: a field of size 10 never matches a wanted
        // text of 12 letters.
        match = SqlEqualNoCase(reinterpret_cast<const char*>(field), wanted);
        break;
      default:
        break;
    }
    if (match) {
      c.pos = row;
      // Fresh has just brought the image up to date, so it is copied without landing again.
      std::memcpy(fieldBlock_, c.Image(row), c.blockSize);
      return;
    }
  }
  c.pos = c.rows;
}

bool BoundRecord::Eof() const {
  const RecordCursor& c = Require(cursor_, "EOF");
  return c.pos >= c.rows;
}

// An empty result is at Bof and at Eof together.
bool BoundRecord::Bof() const {
  const RecordCursor& c = Require(cursor_, "BOF");
  return c.pos < 0 || c.rows == 0;
}

int BoundRecord::RecordCount() const { return Require(cursor_, "RecordCount").live; }

// Only notes the value: the table is written by Update, or by the next move, and the record's own
// fields are not changed here.
void BoundRecord::SetField(std::string_view column, const DbValue& value) {
  RecordCursor& c = Require(cursor_, "SetField");
  if (!c.plan->readOnlyReason.empty()) {
    DbFatal("writing \"" + std::string(column) + "\" into " + c.plan->readOnlyReason, c.Sql());
  }
  const int index = c.ColumnByName(column);
  const DbResultColumn& target = c.plan->columns[static_cast<std::size_t>(index)];
  if (target.item < 0) DbFatal("\"" + std::string(column) + "\" is not a table column", c.Sql());
  // The checks on the current row apply to stored rows only. A row being added has no place in the
  // keyset yet, so its key may be set.
  if (!c.adding) {
    if (c.pos < 0 || c.pos >= c.rows || c.State(c.pos).deleted) {
      DbFatal("writing \"" + std::string(column) + "\" with no current row", c.Sql());
    }
    if (c.Keys(c.pos)[target.item] == kNoRow) {
      DbFatal("writing \"" + std::string(column) + "\" where the join found no row", c.Sql());
    }
    // The keyset stands on the key: a row whose key changed could not be found again.
    if (target.key) DbFatal("writing the row key \"" + std::string(column) + "\" of a stored row", c.Sql());
  }
  // Two names of one table column write one pending value.
  for (auto& p : c.pending) {
    if (p.first == target.storedAs) {
      p.second = ConvertForColumn(target, value);
      return;
    }
  }
  c.pending.emplace_back(target.storedAs, ConvertForColumn(target, value));
}

// Only begins the new row. Update, or the next move, inserts it, and until then pos stays on the
// old row.
void BoundRecord::AddNew() {
  StorePendingChanges();
  RecordCursor& c = Require(cursor_, "AddNew");
  if (!c.plan->readOnlyReason.empty()) DbFatal("AddNew on " + c.plan->readOnlyReason, c.Sql());
  if (c.plan->items.size() != 1) DbFatal("AddNew on a query over several tables", c.Sql());
  c.adding = true;
  c.pending.clear();
}

void BoundRecord::Update() {
  RecordCursor& c = Require(cursor_, "Update");
  const DbQueryPlan& plan = *c.plan;
  std::vector<DbValue> values;
  values.reserve(c.pending.size() + 1);
  if (c.adding) {
    // Cannot be null, as WriteText gives null only for an UPDATE.
    DbQueryPlan::WriteText* write = c.WriteText(-1, &values);
    const std::string& sql = write->text;
    sqlite3_stmt* stmt = DbPrepared(sql, sql, &write->statement);
    DbBindValues(stmt, values.data(), values.size(), sql);
    DbStep(stmt, sql);
    sqlite3_reset(stmt);
    // Must be read before any other insert on this connection, which would replace it.
    const int64_t key = sqlite3_last_insert_rowid(g_DbConnection.db);
    DbNoteRowWrite(plan.itemTables[0], key);
    // The new row joins the end of the keyset and becomes current.
    const int row = c.rows;
    c.images.resize(c.images.size() + c.blockSize);
    std::memset(c.Image(row), 0, c.blockSize);
    c.keys.push_back(key);
    // One behind the write count, so Fresh does not take the zeroed image for an up-to-date one.
    c.states.push_back({g_DbConnection.writeCount - 1});  // read at the next landing
    ++c.rows;
    ++c.live;
    c.pos = row;
    c.adding = false;
    c.pending.clear();
    return;
  }
  if (c.pending.empty()) return;
  if (c.pos < 0 || c.pos >= c.rows || c.State(c.pos).deleted) {
    DbFatal("Update with no current row", c.Sql());
  }
  // Every table's row of the result row must still be there, not only the ones
  // written to: a row a move found deleted stays so.
  if (!c.Fresh(c.pos)) DbFatal("Update of a row deleted since the query was opened", c.Sql());
  // Writes one UPDATE for each table with pending columns: in a join of three tables with changes
  // to the first and third, two statements run.
  for (std::size_t item = 0; item < plan.items.size(); ++item) {
    DbQueryPlan::WriteText* write = c.WriteText(static_cast<int>(item), &values);
    if (write == nullptr) continue;
    const std::string& sql = write->text;
    values.emplace_back(std::in_place_type<int64_t>, c.Keys(c.pos)[item]);
    sqlite3_stmt* stmt = DbPrepared(sql, sql, &write->statement);
    DbBindValues(stmt, values.data(), values.size(), sql);
    DbStep(stmt, sql);
    sqlite3_reset(stmt);
    // SQLite counts the rows matched even when the values are the same, so 0 means that the rowid
    // is no longer there.
    if (sqlite3_changes(g_DbConnection.db) == 0) {
      DbFatal("Update of a row deleted since the query was opened", c.Sql());
    }
    // Lets the Fresh test of this and other open records see that the row has changed.
    DbNoteRowWrite(plan.itemTables[item], c.Keys(c.pos)[item]);
  }
  c.pending.clear();
}

// The position does not move: pos stays on the deleted row and the fields keep its values. Until
// the caller moves, SetField and a second Delete are refused.
void BoundRecord::Delete() {
  RecordCursor& c = Require(cursor_, "Delete");
  if (!c.plan->readOnlyReason.empty()) DbFatal("Delete on " + c.plan->readOnlyReason, c.Sql());
  if (c.plan->items.size() != 1) DbFatal("Delete on a query over several tables", c.Sql());
  if (c.pos < 0 || c.pos >= c.rows || c.State(c.pos).deleted) {
    DbFatal("Delete with no current row", c.Sql());
  }
  // The table name comes from the plan and the key is bound as a parameter, so the text is the
  // same for each row deleted from a table.
  const std::string sql = "DELETE FROM [" + c.plan->items[0].table + "] WHERE rowid=?";
  sqlite3_stmt* stmt = DbPrepared(sql, sql);
  const DbValue key(c.Keys(c.pos)[0]);
  DbBindValues(stmt, &key, 1, sql);
  DbStep(stmt, sql);
  sqlite3_reset(stmt);
  if (sqlite3_changes(g_DbConnection.db) == 0)
    DbFatal("Delete of a row deleted since the query was opened", c.Sql());
  DbNoteRowWrite(c.plan->itemTables[0], c.Keys(c.pos)[0]);
  // The row is marked rather than taken out, so the numbers of the rows after it do not shift in
  // the middle of a loop.
  c.State(c.pos).deleted = true;
  --c.live;
  c.pending.clear();
}

// Rereads by key without asking the write count, so it also picks up changes made through another
// connection.
void BoundRecord::RefreshRow() {
  StorePendingChanges();
  RecordCursor& c = Require(cursor_, "RefreshRow");
  if (c.live == 0) DbFatal("RefreshRow on an empty result", c.Sql());
  int row = c.pos;
  // Past either end it shows the nearest live row, but leaves pos where it was, so Eof and Bof
  // answer as before.
  if (row >= c.rows) row = c.PreviousLive(c.rows);
  if (row < 0) row = c.NextLive(-1);
  if (c.State(row).deleted) return;
  // A gone row leaves the fields alone. A query without keys cannot be reread, so the image from
  // Open is copied again, which undoes any edits made to the fields.
  if (c.plan->keyCount > 0 && (c.State(row).gone || !c.Reread(row))) return;
  std::memcpy(fieldBlock_, c.Image(row), c.blockSize);
}
