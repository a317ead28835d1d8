// One double round-robin season of the twelve league divisions, every
// fixture simulated and recorded as the day loop would, on a copy of the
// master database, with the daily squad jobs (market review, injury
// recovery) of every day the season passes. Prints the time the matches
// took, the same against the storage floor of their database work played
// beside them (floor_ratio), and the season's averages per team and game,
// one "name: value" per line.
//
//   bench_season [master database]   (default: the data folder's 001.rvk)

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../BenchWorkingCopy.h"

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "match/QuickSim.h"
#include "SeasonFloor.h"
#include "platform/KitClock.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "squad/InjuryRecovery.h"
#include "squad/Lineup.h"
#include "squad/MarketStatus.h"

namespace {

constexpr int kLeagues = 6;
constexpr int kDivisions = 2;
constexpr int kSeasonYear = 2002;
constexpr int kDaysBetweenRounds = 7;
constexpr uint32_t kVirtualClockSeconds = 1033430400;  // a fixed wall clock: the same season every run

using Fixture = std::pair<int, int>;  // home, away
using Round = std::vector<Fixture>;

struct Division {
  int league = 0;
  std::vector<Round> rounds;
};

std::vector<std::vector<std::string>> Select(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows;
}

// The circle method: n - 1 rounds in which every club meets every other
// once, then the same rounds with home and away swapped.
std::vector<Round> DoubleRoundRobin(std::vector<int> clubs) {
  if (clubs.size() % 2 != 0) clubs.push_back(0);  // 0: the club that rests
  const int n = int(clubs.size());
  std::vector<Round> rounds;
  for (int r = 0; r < n - 1; ++r) {
    Round round;
    for (int k = 0; k < n / 2; ++k) {
      const int a = clubs[k];
      const int b = clubs[n - 1 - k];
      if (a == 0 || b == 0) continue;
      round.push_back(r % 2 == 0 ? Fixture{a, b} : Fixture{b, a});
    }
    rounds.push_back(round);
    std::rotate(clubs.begin() + 1, clubs.end() - 1, clubs.end());
  }
  const int firstHalf = int(rounds.size());
  for (int r = 0; r < firstHalf; ++r) {
    Round back;
    for (const Fixture& f : rounds[r]) back.push_back({f.second, f.first});
    rounds.push_back(back);
  }
  return rounds;
}

std::vector<Division> LeagueDivisions() {
  std::vector<Division> divisions;
  for (int league = 1; league <= kLeagues; ++league) {
    for (int girone = 1; girone <= kDivisions; ++girone) {
      std::vector<int> clubs;
      for (const auto& row : Select("SELECT Id FROM Squadre WHERE IdCampionato=" + std::to_string(league) +
                                    " AND Girone=" + std::to_string(girone) + " ORDER BY Id")) {
        clubs.push_back(std::stoi(row[0]));
      }
      divisions.push_back({league, DoubleRoundRobin(clubs)});
    }
  }
  return divisions;
}

double Ratio(double part, double whole) { return whole != 0 ? part / whole : 0; }

long Count(const std::string& sql) { return std::stol(Select(sql)[0][0]); }

// The daily squad jobs of the day loop, timed apart from the matches; the
// counts are read before each job, outside its time.
struct SquadJobs {
  std::chrono::steady_clock::duration time{};
  long days = 0;
  long marketReviews = 0;
  long marketReviewsFirstDay = 0;
  long injuriesRecovered = 0;

  template <class Job>
  void Timed(Job job) {
    const auto start = std::chrono::steady_clock::now();
    job();
    time += std::chrono::steady_clock::now() - start;
  }

  // `count` days from today: the market review of the day, then, with the
  // date moved on, the injuries that end by the new day; each day commits on
  // its own, as the day loop's days do.
  void RunDays(int count) {
    for (int d = 0; d < count; ++d, ++days) {
      std::optional<DbTransaction> transaction(std::in_place);
      const long due =
          Count("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra>0 AND (ProxUpdate=0 OR ProxUpdate=" +
                std::to_string(g_CurrentDate) + ")");
      marketReviews += due;
      if (days == 0) marketReviewsFirstDay = due;
      Timed(UpdateMarketStatus);
      g_CurrentDate += 1;
      injuriesRecovered += Count("SELECT COUNT(*) FROM Infermeria WHERE Archiviato=0 AND DataFine<=" +
                                 std::to_string(g_CurrentDate));
      Timed([] { RecoverInjuries(g_CurrentDate); });
      Timed([&] { transaction.reset(); });
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir = OpenBenchWorkingCopy("bench_season", "season", argc > 1 ? argv[1] : "");
  if (dir.empty()) return 1;
  const std::string working = (dir / "tmp.rvk").string();

  KitUseVirtualClock(0, kVirtualClockSeconds);
  GameSrand(kSeasonYear);
  for (int& team : g_ManagerTeam) team = 0;
  g_SeasonYear = kSeasonYear;
  g_CurrentDate = DateSerialFromParts(1, 7, kSeasonYear);
  {
    DbTransaction transaction;
    for (const auto& row : Select("SELECT Id FROM Squadre WHERE Id>0 ORDER BY Id"))
      AutoSelectLineup(std::stoi(row[0]));
  }
  SquadJobs squadJobs;
  squadJobs.Timed(ResetPlayerUpdateDates);
  const std::vector<Division> divisions = LeagueDivisions();
  std::size_t roundCount = 0;
  for (const Division& d : divisions) roundCount = std::max(roundCount, d.rounds.size());

  g_CurrentDate = DateSerialFromParts(5, 10, kSeasonYear);
  long matches = 0;
  long homeWins = 0;
  SeasonStorageFloor storageFloor((dir / "floor.rvk").string());
  std::chrono::steady_clock::duration busy{};
  for (std::size_t r = 0; r < roundCount; ++r) {
    const long playedBefore = matches;
    const auto start = std::chrono::steady_clock::now();
    {
      DbTransaction transaction;
      for (const Division& d : divisions) {
        if (r >= d.rounds.size()) continue;
        for (const Fixture& f : d.rounds[r]) {
          int homePoints = 0;
          int awayPoints = 0;
          SimulateComputerMatch(f.first, f.second, d.league, 0, &homePoints, &awayPoints, int(r) + 1, 1);
          ++matches;
          if (homePoints > awayPoints) ++homeWins;
        }
      }
    }
    busy += std::chrono::steady_clock::now() - start;
    storageFloor.PlayMatches(int(matches - playedBefore));
    squadJobs.RunDays(kDaysBetweenRounds);
  }
  const double seconds = std::chrono::duration<double>(busy).count();
  const double floorSeconds = storageFloor.Seconds();

  const auto sums = Select(
      "SELECT COUNT(*),SUM(Punti),SUM(T2F),SUM(T2T),SUM(T3F),SUM(T3T),SUM(TLF),SUM(TLT),SUM(RD)+SUM(RO),"
      "SUM(Ass),SUM(Per),SUM(Rec),SUM(FalliF) FROM StorySq WHERE Totali=0")[0];
  const auto value = [&](int k) { return sums[k].empty() ? 0.0 : std::stod(sums[k]); };
  const double teamGames = 2.0 * matches;
  std::printf("matches: %ld\n", matches);
  std::printf("seconds: %.3f\n", seconds);
  std::printf("matches_per_second: %.0f\n", Ratio(matches, seconds));
  std::printf("floor_seconds: %.3f\n", floorSeconds);
  std::printf("floor_ratio: %.2f\n", Ratio(seconds, floorSeconds));
  std::printf("points: %.2f\n", Ratio(value(1), teamGames));
  std::printf("fg2_pct: %.2f\n", 100 * Ratio(value(2), value(3)));
  std::printf("fg3_pct: %.2f\n", 100 * Ratio(value(4), value(5)));
  std::printf("ft_pct: %.2f\n", 100 * Ratio(value(6), value(7)));
  std::printf("rebounds: %.2f\n", Ratio(value(8), teamGames));
  std::printf("assists: %.2f\n", Ratio(value(9), teamGames));
  std::printf("turnovers: %.2f\n", Ratio(value(10), teamGames));
  std::printf("steals: %.2f\n", Ratio(value(11), teamGames));
  std::printf("fouls: %.2f\n", Ratio(value(12), teamGames));
  std::printf("home_win_pct: %.2f\n", 100 * Ratio(homeWins, matches));
  std::printf("market_reviews: %ld\n", squadJobs.marketReviews);
  std::printf("market_reviews_first_day: %ld\n", squadJobs.marketReviewsFirstDay);
  std::printf("injuries_recovered: %ld\n", squadJobs.injuriesRecovered);
  std::printf("squad_jobs_seconds: %.3f\n", std::chrono::duration<double>(squadJobs.time).count());

  DbCloseConnection();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return value(0) == teamGames ? 0 : 1;  // every match left both sides' rows
}
