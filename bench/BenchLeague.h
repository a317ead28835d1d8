#pragma once
// What the world's bench tools read of the league clubs (the clubs of Serie
// A1 and A2 of the six leagues): query rows as text, medians, and the clubs'
// yearly balances.

#include <algorithm>
#include <string>
#include <vector>

#include <cstdio>

#include "club/ManagerCareer.h"
#include "common/CareerSetup.h"
#include "db/DbConnection.h"
#include "season/NewCareer.h"

inline constexpr char kLeagueClubs[] =
    "SELECT Id FROM Squadre WHERE IdCampionato BETWEEN 1 AND 6 AND Girone IN (1,2)";

using BenchRows = std::vector<std::vector<std::string>>;

inline BenchRows BenchSelect(const std::string& sql) {
  std::vector<std::string> names;
  BenchRows rows;
  DbSelectAsText(sql, &names, &rows);
  return rows;
}

inline double BenchMedian(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// The league clubs' balances in the yearly rows of the season that began in
// `seasonYear`.
inline std::vector<double> LeagueBalances(int seasonYear) {
  std::vector<double> balances;
  for (const auto& r : BenchSelect("SELECT Bilancio FROM Finanze WHERE Mese=0 AND Anno=" +
                                   std::to_string(seasonYear) + " AND IdSquadra IN (" + kLeagueClubs + ")"))
    balances.push_back(std::stod(r[0]));
  return balances;
}

// A new career at `club` through the wizard's rows and its last step; with
// `resign` its manager leaves at once and the world goes on without him.
inline bool StartBenchCareer(int club, const char* tool, bool resign) {
  std::string problem;
  if (!WriteWizardRows({club}, &problem)) {
    std::fprintf(stderr, "%s: %s\n", tool, problem.c_str());
    return false;
  }
  DbTransaction transaction;
  StartNewCareer();
  if (resign) LeaveTeam(1);
  return true;
}
