#pragma once
// The tables of the game database: every table with its columns in their
// stored order, their types and defaults, the key and the look-up indexes.
// The master generator creates a database from this list; the connection
// checks every database it opens against it.

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

enum class ColumnType {
  Integer,  // whole numbers, money, ids and codes: INTEGER NOT NULL DEFAULT 0
  Real,     // day serials and doubles: REAL NOT NULL DEFAULT 0
  YesNo,    // BOOLEAN NOT NULL DEFAULT 0; true is stored as -1
  Text,     // Windows-1252 bytes: TEXT COLLATE NOCASE DEFAULT ''
};

struct SchemaColumn {
  std::string name;
  ColumnType type = ColumnType::Integer;
  // A column that games saved by earlier builds lack: the SQL expression, over
  // the row, whose value their rows take when such a game is opened (0 when
  // it gives none). Such columns come last in their table. Empty: every
  // saved game has the column.
  std::string valueInOldSaves = "";
};

struct TableSchema {
  std::string name;
  std::vector<SchemaColumn> columns;
  // The key column (INTEGER PRIMARY KEY), empty for a table without one.
  std::string key;
  // The database numbers new rows itself (AUTOINCREMENT: never reused).
  bool autoIncrement = false;
  // Column lists of the indexes on the columns rows are looked up by.
  std::vector<std::vector<std::string>> indexes;
  // Games saved by earlier builds lack the table: opening one adds it, empty.
  bool newerThanOldSaves = false;
};

// The column of `Nazioni` that holds the nationality adjective, spelled with
// its accented letter (UTF-8 in the SQL text, like every other identifier).
inline constexpr const char* kColumnNazionalita = "Nazionalit\xC3\xA0";

// Every table of the game database, grouped by topic, in creation order.
const std::vector<TableSchema>& SchemaTables();

// The table of that name (compared without regard to ASCII case), or null.
const TableSchema* FindSchemaTable(std::string_view name);

// The CREATE TABLE statement and the CREATE INDEX statements of a table.
std::string CreateTableSql(const TableSchema& table);
std::vector<std::string> CreateIndexSql(const TableSchema& table);

// Creates every table and index in an empty database. False with *problem
// naming the statement that failed.
bool CreateSchema(sqlite3* db, std::string* problem);

// Adds, empty, every table that games saved by earlier builds lack and that
// the database's main schema does not hold: into `schema`, "main", or "temp"
// on a connection that only reads the file. False with *problem naming the
// statement that failed.
bool AddTablesNewerThanOldSaves(sqlite3* db, const char* schema, std::string* problem);

// The table as games saved before its newer columns declare it: its columns
// without those (the table itself when it has none).
TableSchema TableOfOldSaves(const TableSchema& table);

// Gives every table of the database's main schema that lacks the columns
// added since its save those columns, each row taking its value in old
// saves: into the table itself when `schema` is "main", else into a copy of
// the table made in "temp" (on a connection that only reads the file),
// which the game's unqualified names then read. False with *problem naming
// the statement that failed.
bool AddColumnsNewerThanOldSaves(sqlite3* db, const char* schema, std::string* problem);

// True when the database holds every table with the expected columns. A
// missing table, a wrong column count or a column of another name is refused
// with *problem naming the table (the first problem found).
bool CheckDatabaseSchema(sqlite3* db, std::string* problem);

// The strict check of a file offered as a saved game: the catalogue holds
// only tables and indexes; every game table is declared exactly as
// CreateTableSql writes it (each column's type and default, the row key) and
// carries exactly the indexes of CreateIndexSql; no view, no trigger. A table
// the game does not know is left alone (nothing of the game reaches it); one
// that games saved by earlier builds lack may be missing.
// False with *problem naming the first difference.
bool CheckSchemaObjects(sqlite3* db, std::string* problem);
