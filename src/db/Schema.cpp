/*
 * Holds the list of game tables in memory, turns it into SQL, and measures databases against it.
 * The list is built once from four topic groups; CreateSchema runs the statements of
 * CreateTableSql and CreateIndexSql for each entry. The two functions for old saves query the main
 * schema first and run the same statements, with a schema name spliced in, where something is
 * lacking. CheckDatabaseSchema wants every table with its full column count, so an old save needs
 * both additions before that check.
 */
#include "db/Schema.h"

#include "db/SchemaTables.h"

#include <cstdio>

namespace {

// Folds only A to Z, as SQLite does for identifiers. Other bytes must match exactly, so the two
// UTF-8 bytes of an accented letter are compared as they stand.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Does not double a quote inside the name, so names in the table list must not contain one.
std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// These words end up in the catalogue of each database, and CheckSchemaObjects compares that text
// exactly: changing one makes existing saves fail the check. NOT NULL also needs its non-null
// default here, or SQLite refuses the ALTER TABLE that adds such a column.
const char* ColumnDeclaration(ColumnType type) {
  switch (type) {
    case ColumnType::Integer:
      return "INTEGER NOT NULL DEFAULT 0";
    case ColumnType::Real:
      return "REAL NOT NULL DEFAULT 0";
    case ColumnType::YesNo:
      return "BOOLEAN NOT NULL DEFAULT 0";
    case ColumnType::Text:
      return "TEXT COLLATE NOCASE DEFAULT ''";
  }
  return "";
}

std::vector<TableSchema> BuildTables() {
  std::vector<TableSchema> tables;
  AddClubTables(tables);
  AddSeasonTables(tables);
  AddMatchTables(tables);
  AddMarketTables(tables);
  return tables;
}

bool Execute(sqlite3* db, const std::string& sql, std::string* problem) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
  if (problem) *problem = sql + ": " + (message ? message : sqlite3_errmsg(db));
  // SQLite allocates the message and the caller must free it; freeing null does nothing.
  sqlite3_free(message);
  return false;
}

// A statement of CreateTableSql or CreateIndexSql, which begins with `verb`,
// made in the schema named: CREATE TABLE "temp"."Ritirati" (...).
std::string InSchema(const std::string& create, const std::string& verb, const char* schema) {
  // For an index the schema goes before the index name and the table after ON stays unqualified,
  // as SQLite's syntax requires.
  return verb + Quoted(schema) + "." + create.substr(verb.size());
}

}  // namespace

// Leaves valueInOldSaves empty, which marks the column as one that every saved game has.
void AddColumn(TableSchema& table, const char* name, ColumnType type) {
  table.columns.push_back({name, type});
}

void AddIntegers(TableSchema& table, std::initializer_list<const char*> names) {
  for (const char* name : names) AddColumn(table, name, ColumnType::Integer);
}

// Both bounds are included: "Giocatore", 1, 5 appends Giocatore1 to Giocatore5.
void AddNumbered(TableSchema& table, const char* prefix, int first, int last, ColumnType type) {
  for (int i = first; i <= last; ++i) {
    table.columns.push_back({std::string(prefix) + std::to_string(i), type});
  }
}

// Built at the first call and kept until the program ends, so pointers into it stay valid.
// CheckSchemaObjects relies on that when it subtracts data() from a found table to get its
// position.
const std::vector<TableSchema>& SchemaTables() {
  static const std::vector<TableSchema> tables = BuildTables();
  return tables;
}

const TableSchema* FindSchemaTable(std::string_view name) {
  for (const TableSchema& table : SchemaTables()) {
    if (EqualNoCase(table.name, name)) return &table;
  }
  return nullptr;
}

std::string CreateTableSql(const TableSchema& table) {
  std::string sql = "CREATE TABLE " + Quoted(table.name) + " (";
  for (size_t i = 0; i < table.columns.size(); ++i) {
    const SchemaColumn& column = table.columns[i];
    if (i > 0) sql += ", ";
    sql += Quoted(column.name) + " ";
    // The key column's own type is ignored. INTEGER PRIMARY KEY makes the column an alias of
    // SQLite's rowid, so "Impianti" becomes ("IdSquadra" INTEGER PRIMARY KEY, "Capienza" INTEGER
    // NOT NULL DEFAULT 0).
    if (!table.key.empty() && EqualNoCase(column.name, table.key)) {
      sql += table.autoIncrement ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "INTEGER PRIMARY KEY";
    } else {
      sql += ColumnDeclaration(column.type);
    }
  }
  sql += ")";
  return sql;
}

// The name joins the table and its columns, which keeps it unique in the schema: Squadre's first
// index is "idx_Squadre_IdCampionato_Girone" over ("IdCampionato", "Girone").
std::vector<std::string> CreateIndexSql(const TableSchema& table) {
  std::vector<std::string> statements;
  for (const std::vector<std::string>& columns : table.indexes) {
    std::string name = "idx_" + table.name;
    std::string list;
    for (const std::string& column : columns) {
      name += "_" + column;
      if (!list.empty()) list += ", ";
      list += Quoted(column);
    }
    statements.push_back("CREATE INDEX " + Quoted(name) + " ON " + Quoted(table.name) + " (" + list + ")");
  }
  return statements;
}

// Opens no transaction: after a failure the tables already made remain unless the caller rolls
// them back.
bool CreateSchema(sqlite3* db, std::string* problem) {
  for (const TableSchema& table : SchemaTables()) {
    if (!Execute(db, CreateTableSql(table), problem)) return false;
    for (const std::string& sql : CreateIndexSql(table)) {
      if (!Execute(db, sql, problem)) return false;
    }
  }
  return true;
}

bool AddTablesNewerThanOldSaves(sqlite3* db, const char* schema, std::string* problem) {
  for (const TableSchema& table : SchemaTables()) {
    if (!table.newerThanOldSaves) continue;
    sqlite3_stmt* held = nullptr;
    // Looks in main even when the table is to go into temp. A failed prepare leaves its error code
    // in step, so one test below covers both calls: a row means present, done means absent,
    // anything else is an error.
    int step = sqlite3_prepare_v2(db, "SELECT 1 FROM main.sqlite_master WHERE type='table' AND name=?1", -1,
                                  &held, nullptr);
    if (step == SQLITE_OK) {
      sqlite3_bind_text(held, 1, table.name.c_str(), -1, SQLITE_TRANSIENT);
      step = sqlite3_step(held);
    }
    sqlite3_finalize(held);
    if (step == SQLITE_ROW) continue;
    if (step != SQLITE_DONE) {
      if (problem) *problem = std::string("Lettura dello schema non riuscita: ") + sqlite3_errmsg(db);
      return false;
    }
    if (!Execute(db, InSchema(CreateTableSql(table), "CREATE TABLE ", schema), problem)) return false;
    for (const std::string& sql : CreateIndexSql(table)) {
      if (!Execute(db, InSchema(sql, "CREATE INDEX ", schema), problem)) return false;
    }
  }
  return true;
}

TableSchema TableOfOldSaves(const TableSchema& table) {
  TableSchema old = table;
  std::erase_if(old.columns, [](const SchemaColumn& c) { return !c.valueInOldSaves.empty(); });
  return old;
}

bool AddColumnsNewerThanOldSaves(sqlite3* db, const char* schema, std::string* problem) {
  for (const TableSchema& table : SchemaTables()) {
    const TableSchema old = TableOfOldSaves(table);
    if (old.columns.size() == table.columns.size()) continue;
    sqlite3_stmt* held = nullptr;
    int step =
        sqlite3_prepare_v2(db, "SELECT count(*) FROM pragma_table_info(?1, 'main')", -1, &held, nullptr);
    if (step == SQLITE_OK) {
      sqlite3_bind_text(held, 1, table.name.c_str(), -1, SQLITE_TRANSIENT);
      step = sqlite3_step(held);
    }
    const std::size_t found = step == SQLITE_ROW ? std::size_t(sqlite3_column_int64(held, 0)) : 0;
    sqlite3_finalize(held);
    // count(*) gives one row even for a missing table, so no row means an error. A count of 0, or
    // one that already includes the newer columns, differs from the old count and is passed over
    // below.
    if (step != SQLITE_ROW) {
      if (problem) *problem = std::string("Lettura dello schema non riuscita: ") + sqlite3_errmsg(db);
      return false;
    }
    // A table of another shape is the schema check's to refuse.
    if (found != old.columns.size()) continue;
    const std::string name = Quoted(table.name);
    std::string oldColumns;
    for (const SchemaColumn& column : old.columns) oldColumns += Quoted(column.name) + ", ";
    std::string newColumns, newValues, assignments;
    // Starting at the old count reaches exactly the newer columns, because they come last in their
    // table.
    for (std::size_t i = old.columns.size(); i < table.columns.size(); ++i) {
      const SchemaColumn& column = table.columns[i];
      // The inner parentheses let the expression be a subquery; one that finds no row yields NULL,
      // which the NOT NULL columns would reject.
      const std::string value = "IFNULL((" + column.valueInOldSaves + "), 0)";
      // Appended piece by piece: GCC 12 takes a literal put before a
      // temporary string for an overlapping copy.
      const char* comma = newColumns.empty() ? "" : ", ";
      newColumns.append(comma).append(Quoted(column.name));
      newValues.append(comma).append(value);
      assignments.append(comma).append(Quoted(column.name)).append(" = ").append(value);
    }
    if (std::string(schema) == "main") {
      // Added at the end, the column reads in the catalogue as the table's own declaration.
      for (std::size_t i = old.columns.size(); i < table.columns.size(); ++i) {
        const SchemaColumn& column = table.columns[i];
        if (!Execute(db,
                     "ALTER TABLE main." + name + " ADD COLUMN " + Quoted(column.name) + " " +
                         ColumnDeclaration(column.type),
                     problem))
          return false;
      }
      // Runs after all the columns exist. SQLite works out every right-hand side from the row as
      // it was before assigning.
      if (!Execute(db, "UPDATE main." + name + " SET " + assignments, problem)) return false;
      continue;
    }
    // The copy needs all the rows and indexes, since a temp table hides the one of the same name
    // in main.
    if (!Execute(db, InSchema(CreateTableSql(table), "CREATE TABLE ", schema), problem)) return false;
    for (const std::string& sql : CreateIndexSql(table)) {
      if (!Execute(db, InSchema(sql, "CREATE INDEX ", schema), problem)) return false;
    }
    // Copying rowid keeps row identities in tables without a key. oldColumns ends with a comma, so
    // the statement reads (rowid, "A", "B") SELECT rowid, "A", IFNULL((...), 0).
    if (!Execute(db,
                 "INSERT INTO " + Quoted(schema) + "." + name + " (rowid, " + oldColumns + newColumns +
                     ") SELECT rowid, " + oldColumns + newValues + " FROM main." + name,
                 problem))
      return false;
  }
  return true;
}

bool CheckDatabaseSchema(sqlite3* db, std::string* problem) {
  sqlite3_stmt* statement = nullptr;
  // One statement serves all tables. It names no schema, so tables placed in temp are found too,
  // and ORDER BY cid gives the stored order that the comparison by position needs.
  if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?1) ORDER BY cid", -1, &statement,
                         nullptr) != SQLITE_OK) {
    if (problem) *problem = std::string("Lettura dello schema non riuscita: ") + sqlite3_errmsg(db);
    return false;
  }
  bool ok = true;
  for (const TableSchema& table : SchemaTables()) {
    // SQLite refuses a new binding on a statement that has been stepped and not reset.
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, table.name.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<std::string> found;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      found.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (step != SQLITE_DONE) {
      if (problem) *problem = "Lettura della tabella " + table.name + " non riuscita: " + sqlite3_errmsg(db);
      ok = false;
      break;
    }
    if (found.empty()) {
      if (problem) *problem = "Tabella mancante nel database: " + table.name;
      ok = false;
      break;
    }
    // Must come before the names are compared: equal counts keep i inside both lists.
    if (found.size() != table.columns.size()) {
      if (problem) {
        *problem = "La tabella " + table.name + " ha " + std::to_string(found.size()) +
                   " colonne invece di " + std::to_string(table.columns.size());
      }
      ok = false;
      break;
    }
    for (size_t i = 0; i < found.size(); ++i) {
      if (!EqualNoCase(found[i], table.columns[i].name)) {
        if (problem) {
          *problem = "La colonna " + std::to_string(i + 1) + " della tabella " + table.name + " si chiama " +
                     found[i] + " invece di " + table.columns[i].name;
        }
        ok = false;
        break;
      }
    }
    // The break above leaves only the column loop; this one ends the table loop, so the statement
    // is still finalized.
    if (!ok) break;
  }
  sqlite3_finalize(statement);
  return ok;
}
