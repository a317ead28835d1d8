#pragma once
// Every row of a query on an SQLite connection as texts: the world's rules and
// the tools' checks read files this way.

#include <sqlite3.h>

#include <string>
#include <vector>

// Every row of a query, each column as text (NULL as an empty text). A
// statement that cannot be prepared, or that fails part-way (a damaged page,
// an interrupt), gives no rows and sets failure to the statement and SQLite's
// message: a query cut short never reads as a shorter answer.
inline std::vector<std::vector<std::string>> SelectTextRows(sqlite3* db, const std::string& sql,
                                                            std::string* failure) {
  std::vector<std::vector<std::string>> rows;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    *failure = sql + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return rows;
  }
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      const unsigned char* text = sqlite3_column_text(statement, i);
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    rows.push_back(std::move(row));
  }
  if (step != SQLITE_DONE) {
    *failure = sql + ": " + sqlite3_errmsg(db);
    rows.clear();
  }
  sqlite3_finalize(statement);
  return rows;
}
