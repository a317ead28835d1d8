// The world's money against the contract talks' prices, on copies of the
// master database. "League clubs" are the clubs of Serie A1 and A2 of the six
// leagues. One "name: value" per line:
//
// From the master on 01-07-2002, each league club's budget worked out as the
// board works out a manager's (opening balance, president, wage bill):
//   request_wage_ratio_60, _70, _80  median of a club player's salary request
//       (no meeting held) over his wage, for the players rated 60-69, 70-79
//       and 80 or more
//   top_club_signable_80_pct   of the league players rated 80 or more outside
//       the league club with the highest budget, the per cent whose minimum
//       salary is within that club's wage limit for a leader
//   best_player_renewable_pct  the per cent of league clubs whose best-rated
//       player's minimum salary is within the club's own limit for a leader
// Then three seasons of a hands-off career (one manager at club 1, his games
// played unwatched, as bench_career plays them), every club's jobs included:
//   mover_wage_ratio   median, over the players who went from one club to
//       another, of the new wage over the old one
//   balance_ratio_3    the league clubs' median balance at the end of the
//       third season over their median opening balance
//   red_clubs_pct_max  the highest per cent of league clubs that ended one of
//       the three seasons below 0
//
//   bench_economy [master database] [--keep FILE]
//   (default: the data folder's 001.rvk; --keep copies the career's database
//    after the three seasons to FILE)

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../BenchHandsOffTurn.h"
#include "../BenchLeague.h"
#include "../BenchWorkingCopy.h"

#include "common/CareerSetup.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "finance/FinanceBudgets.h"
#include "finance/FinanceSetup.h"
#include "market/ContractMoney.h"
#include "platform/KitClock.h"
#include "season/NewCareer.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr uint32_t kVirtualClockSeconds = 1025481600;  // 1 July 2002: the same career every run
constexpr int kBenchClub = 1;
constexpr int kSeasons = 3;

int Int(const std::string& text) { return text.empty() ? 0 : std::stoi(text); }

double Percent(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0; }

struct Player {
  int club, generale, request, minimum;
  double wage;
};

// Every club player with his request and minimum salary as a talk opened
// today would work them out.
std::vector<Player> PricedPlayers() {
  std::vector<Player> players;
  for (const auto& r :
       BenchSelect("SELECT IdSquadra, Generale, Ambizione, Flessibilita, Nascita, Stipendio FROM "
                   "Giocatori WHERE IdSquadra>0")) {
    const int generale = Int(r[1]), ambizione = Int(r[2]), flessibilita = Int(r[3]);
    const int age = int((g_CurrentDate - std::stod(r[4])) * (1.0 / 365));
    const int request = ContractSalaryRequest(generale, ambizione, flessibilita, age, 0);
    players.push_back({Int(r[0]), generale, request, ContractMinimumSalary(request, ambizione, flessibilita),
                       std::stod(r[5])});
  }
  return players;
}

// The master's lines: requests against wages, and what the budgets allow.
void MeasureMaster() {
  g_NumManagers = 0;
  for (int& team : g_ManagerTeam) team = 0;
  g_SeasonYear = kCareerStartYear;
  g_CurrentDate = DateSerialFromParts(1, 7, kCareerStartYear);
  InitClubFinances();
  std::vector<int> clubs;
  for (const auto& r : BenchSelect(kLeagueClubs)) clubs.push_back(Int(r[0]));
  for (int club : clubs) ComputeSeasonBudget(club);

  const std::vector<Player> players = PricedPlayers();
  const int bands[3] = {60, 70, 80};
  for (int band : bands) {
    std::vector<double> ratios;
    for (const Player& p : players) {
      const bool inBand = p.generale >= band && (band == 80 || p.generale < band + 10);
      if (inBand && p.wage > 0) ratios.push_back(p.request / p.wage);
    }
    std::printf("request_wage_ratio_%d: %.2f\n", band, BenchMedian(ratios));
  }

  const auto top = BenchSelect(std::string("SELECT IdSquadra FROM Finanze WHERE Mese=0 AND IdSquadra IN (") +
                               kLeagueClubs + ") ORDER BY Budget DESC LIMIT 1");
  const int topClub = top.empty() ? 0 : Int(top[0][0]);
  const int topLimit = MaxWageOffer(topClub, WageLevelLeader);
  std::map<int, const Player*> best;  // league club -> its best-rated player
  int stars = 0, signable = 0;
  for (const Player& p : players) {
    if (std::find(clubs.begin(), clubs.end(), p.club) == clubs.end()) continue;
    const Player*& b = best[p.club];
    if (!b || p.generale > b->generale) b = &p;
    if (p.generale < 80 || p.club == topClub) continue;
    ++stars;
    signable += p.minimum <= topLimit;
  }
  int renewable = 0;
  for (const auto& [club, p] : best) renewable += p->minimum <= MaxWageOffer(club, WageLevelLeader);
  std::printf("top_club_signable_80_pct: %.1f\n", Percent(signable, stars));
  std::printf("best_player_renewable_pct: %.1f\n", Percent(renewable, int(clubs.size())));
}

// Every player's club and wage, to see who moved.
std::map<int, std::pair<int, double>> Contracts() {
  std::map<int, std::pair<int, double>> contracts;
  for (const auto& r : BenchSelect("SELECT IdGiocatore, IdSquadra, Stipendio FROM Giocatori"))
    contracts[Int(r[0])] = {Int(r[1]), std::stod(r[2])};
  return contracts;
}

// Three seasons of the career: the movers' lines and the balances'.
bool PlaySeasons() {
  if (!StartBenchCareer(kBenchClub, "bench_economy", false)) return false;
  const double opening = BenchMedian(LeagueBalances(kCareerStartYear));
  std::vector<double> moverRatios;
  double redMost = 0;
  auto before = Contracts();
  const double end = DateSerialFromParts(1, 7, kCareerStartYear + kSeasons);
  while (g_CurrentDate < end) {
    const int seasonYear = g_SeasonYear;
    {
      DbTransaction transaction;
      PlayHandsOffTurn();
    }
    auto after = Contracts();
    for (const auto& [player, now] : after) {
      const auto was = before.find(player);
      if (was == before.end()) continue;
      const auto [oldClub, oldWage] = was->second;
      if (oldClub > 0 && now.first > 0 && now.first != oldClub && oldWage > 0)
        moverRatios.push_back(now.second / oldWage);
    }
    before = std::move(after);
    if (g_SeasonYear != seasonYear) {
      const std::vector<double> balances = LeagueBalances(seasonYear);
      const int red = int(std::count_if(balances.begin(), balances.end(), [](double b) { return b < 0; }));
      redMost = std::max(redMost, Percent(red, int(balances.size())));
    }
  }
  const double last = BenchMedian(LeagueBalances(kCareerStartYear + kSeasons - 1));
  std::printf("mover_wage_ratio: %.2f\n", BenchMedian(moverRatios));
  std::printf("balance_ratio_3: %.2f\n", opening != 0 ? last / opening : 0.0);
  std::printf("red_clubs_pct_max: %.1f\n", redMost);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string master;
  std::string keep;
  if (!ReadBenchArguments(argc, argv, "bench_economy", &master, &keep)) return 2;
  KitUseVirtualClock(0, kVirtualClockSeconds);
  GameSrand(kVirtualClockSeconds);
  std::filesystem::path dir = OpenBenchWorkingCopy("bench_economy", "economy-master", master);
  if (dir.empty()) return 1;
  MeasureMaster();
  DbCloseConnection();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);

  GameSrand(kVirtualClockSeconds);
  dir = OpenBenchWorkingCopy("bench_economy", "economy", master);
  if (dir.empty()) return 1;
  const bool played = PlaySeasons();
  DbCloseConnection();
  const bool kept = keep.empty() || DbCopyDatabaseFile((dir / "tmp.rvk").string(), keep);
  if (!kept) std::fprintf(stderr, "bench_economy: could not write %s\n", keep.c_str());
  std::filesystem::remove_all(dir, ignored);
  return played && kept ? 0 : 1;
}
