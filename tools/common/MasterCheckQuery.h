#pragma once
// Small query helpers shared by the master-database checks.

#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "db/TextRows.h"

struct MasterCheckContext {
  sqlite3* db;
  std::vector<std::string>* problems;

  // Every row of a query, each column as text (NULL as an empty text).
  std::vector<std::vector<std::string>> Rows(const std::string& sql) {
    std::string failure;
    auto rows = SelectTextRows(db, sql, &failure);
    if (!failure.empty()) Fail(failure);
    return rows;
  }

  // The first column of the first row as a number, 0 without rows.
  long long Number(const std::string& sql) {
    auto rows = Rows(sql);
    return rows.empty() || rows[0].empty() ? 0 : std::atoll(rows[0][0].c_str());
  }

  void Fail(const std::string& problem) { problems->push_back(problem); }
  void Expect(bool ok, const std::string& problem) {
    if (!ok) Fail(problem);
  }
};

inline long long AsNumber(const std::string& text) { return std::atoll(text.c_str()); }
inline double AsReal(const std::string& text) { return std::atof(text.c_str()); }

// The squads, staff and texts part of the check, adding its violations.
void CheckMasterPeople(MasterCheckContext& check);
