#pragma once
// What the game writes, column by column: the range of every integer and
// Yes/No column of every table, in one table (ColumnRanges.cpp). A saved
// game whose value lies outside its column's range, or that holds a real or
// a text in an integer column, is refused by the load.

#include <sqlite3.h>

#include <string>

// The first value outside its column's range, as "range: Table.Column
// outside L..H (row, value)" (or "... not one of the game's codes"), or an
// empty text when every value is one the game writes. A table named: its
// columns alone.
std::string FirstValueOutOfRange(sqlite3* db, const std::string& table = "");
// The row of the table that holds an integer column of the game's tables:
// the column's own name (a row of its own), "*" (its table's row), or an
// empty text when none does (the load then refuses every row of its table).
std::string RangeRowNaming(const std::string& table, const std::string& column);
