// bench_world's money: the league clubs' wages, balances, yearly items,
// fees, releases and their presidents' bail-outs.

#include <cmath>
#include <iterator>

#include "WorldBench.h"
#include "db/IdList.h"
#include "finance/FinanceReports.h"
#include "season/SeasonGlobals.h"

namespace {

// Works out what the league's clubs earned, spent and were given over a season. ReadLeague takes a
// snapshot of the clubs, ReadDeals adds up the fees of completed transfers, and Measure turns
// both, with the yearly Finanze rows (Mese=0), into report lines. ReadLeague must have run before
// either of the others, since both look clubs up in league_. Measure ends by reading the league
// again and clearing the season's totals, so each season starts from its own clubs and from zero.
constexpr double kDeficitLimit = -kBoardDeficitLimit;

// Each name is both a Finanze column and the end of a report line's name. The order matters:
// Measure finds OUTMercato by its position, 11.
constexpr const char* kFinanceItems[] = {
    "INBigliettiCamp",  "INBigliettiCoppa", "INAbbonamenti", "INSponsor",       "INDirittiTV",
    "INMerchandising",  "INMercato",        "INAltro",       "OUTStipendiGioc", "OUTStipendiStaff",
    "OUTSpeseImpianto", "OUTMercato",       "OUTAltro"};
constexpr double kThousand = 1000;

// An empty map gives "0", so the IN (...) built around the result always holds an id.
std::string IdList(const std::map<int, std::vector<double>>& clubs) {
  std::string list;
  for (const auto& [club, figures] : clubs) AppendToIdList(&list, club);
  return list.empty() ? "0" : list;
}

}  // namespace

double MeanWage() { return Number("SELECT AVG(Stipendio) " + kLeaguePlayers); }

// Takes INAltro as it stands before any president pays; BailOutsSince later compares it with the
// same clubs' new figure.
std::map<std::string, double> ClubsAwaitingPresident() {
  std::map<std::string, double> income;
  for (const auto& r :
       BenchSelect("SELECT IdSquadra, INAltro FROM Finanze WHERE Mese=0 AND Comunicazioni>0 AND Anno=" +
                   std::to_string(g_SeasonYear)))
    income[r[0]] = std::stod(r[1]);
  return income;
}

// The year is a parameter because it must be the one the earlier figures were read for. Amounts
// are added to money, so a club helped twice keeps one entry with the sum, while the return value
// counts the payments of this call alone.
int BailOutsSince(const std::map<std::string, double>& before, int seasonYear, std::map<int, double>* money) {
  int paid = 0;
  for (const auto& [club, income] : before) {
    const double now =
        Number("SELECT INAltro FROM Finanze WHERE Mese=0 AND Anno=" + std::to_string(seasonYear) +
               " AND IdSquadra=" + club);
    // INAltro can grow for other reasons, so only a rise above the limit counts as a bail-out.
    if (now - income <= kDeficitLimit) continue;
    ++paid;
    (*money)[std::stoi(club)] += now - income;
  }
  return paid;
}

// Each club maps to {Generale, Girone, Capienza}, which Measure reads as f[0], f[1] and f[2]. The
// LEFT JOIN keeps a club without an Impianti row, with a capacity of 0.
void SeasonMoney::ReadLeague() {
  league_.clear();
  for (const auto& r : BenchSelect(std::string("SELECT s.Id, s.Generale, s.Girone, i.Capienza FROM Squadre s "
                                               "LEFT JOIN Impianti i ON i.IdSquadra=s.Id WHERE s.Id IN (") +
                                   kLeagueClubs + ")"))
    league_[std::stoi(r[0])] = {std::stod(r[1]), std::stod(r[2]), r[3].empty() ? 0 : std::stod(r[3])};
}

void SeasonMoney::ReadDeals() {
  for (const auto& r : BenchSelect("SELECT Id, Mittente, Destinatario, OFFSoldi FROM Trattative WHERE "
                                   "Progresso=100 AND OFFSoldi>0")) {
    const int payer = std::stoi(r[1]), payee = std::stoi(r[2]);
    const double fee = std::stod(r[3]);
    // Repeated calls meet the same rows again, so a deal counts once. The key holds the parties
    // and the fee as well as the Id, so an Id reused for another deal still counts.
    if (!seen_.insert({std::stol(r[0]), payer, payee, fee}).second) continue;
    const bool payerIn = league_.count(payer) > 0, payeeIn = league_.count(payee) > 0;
    // A fee of 500 from a league club to an outsider adds 500 to feesPaid_ and feesOut_; between
    // two league clubs it adds to feesPaid_ alone.
    if (payerIn) feesPaid_ += fee;
    if (payerIn && !payeeIn) feesOut_ += fee;
    if (!payerIn && payeeIn) feesIn_ += fee;
  }
}

void SeasonMoney::Measure(Lines* lines, int season, int seasonYear) {
  const double clubs = double(league_.size());
  std::string columns;
  for (const char* item : kFinanceItems) columns += std::string(", SUM(") + item + ")";
  const BenchRows sums = BenchSelect("SELECT COUNT(*)" + columns +
                                     " FROM Finanze WHERE Mese=0 AND Anno=" + std::to_string(seasonYear) +
                                     " AND IdSquadra IN (" + IdList(league_) + ")");
  // Column 0 is the COUNT(*), so item k sits in column k + 1.
  for (int k = 0; k < int(std::size(kFinanceItems)); ++k)
    lines->Set(std::string("mean_") + kFinanceItems[k], season,
               Ratio(std::stod(sums[0][k + 1]), clubs) / kThousand);
  std::vector<double> holders;
  for (const auto& r :
       BenchSelect("SELECT Abbonati FROM Finanze WHERE Mese=0 AND Anno=" + std::to_string(seasonYear) +
                   " AND IdSquadra IN (" + IdList(league_) + ")"))
    holders.push_back(std::stod(r[0]));
  const double median = BenchMedian(holders);
  double mean = 0;
  for (double h : holders) mean += h;
  mean = Ratio(mean, double(holders.size()));
  // Season 1 is the base of both ratios, so it has to be measured before the later ones.
  if (season == 1) {
    firstMedian_ = median;
    firstMean_ = mean;
  }
  lines->Set("holders_median_ratio", season, Ratio(median, firstMedian_));
  lines->Set("holders_mean_ratio", season, Ratio(mean, firstMean_));
  const double outMercato = std::stod(sums[0][1 + 11]);
  lines->Set("fees_out", season, Ratio(feesOut_, clubs) / kThousand);
  lines->Set("fees_in", season, Ratio(feesIn_, clubs) / kThousand);
  // What OUTMercato holds beyond the fees of the deals read is taken as releases: 900 spent with
  // 700 in fees leaves 200.
  lines->Set("releases", season, Ratio(outMercato - feesPaid_, clubs) / kThousand);
  double bailOut = 0;
  int bailedOut = 0;
  for (const auto& [club, money] : bailOuts_) {
    if (league_.count(club) == 0) continue;
    bailOut += money;
    ++bailedOut;
  }
  lines->Set("bailout_money", season, Ratio(bailOut, clubs) / kThousand);
  lines->Set("league_bailouts", season, bailedOut);
  double sum = 0, squares = 0, a1Seats = 0, a1Clubs = 0;
  for (const auto& [club, f] : league_) {
    sum += f[0];
    squares += f[0] * f[0];
    if (f[1] == 1) {
      a1Seats += f[2];
      ++a1Clubs;
    }
  }
  lines->Set("club_rating_mean", season, Ratio(sum, clubs));
  lines->Set("club_rating_sd", season,
             std::sqrt(std::max(0.0, Ratio(squares, clubs) - Ratio(sum * sum, clubs * clubs))));
  lines->Set("a1_capacity_mean", season, Ratio(a1Seats, a1Clubs));
  // The old clubs are copied before ReadLeague replaces them; comparing the two sets shows who
  // came in and who left. Both balances still come from seasonYear's rows.
  const std::map<int, std::vector<double>> before = league_;
  ReadLeague();
  const auto meanBalance = [&](const std::map<int, std::vector<double>>& from,
                               const std::map<int, std::vector<double>>& notIn) {
    std::map<int, std::vector<double>> crossing;
    for (const auto& [club, f] : from)
      if (!notIn.count(club)) crossing[club] = f;
    if (crossing.empty()) return 0.0;
    return Number("SELECT AVG(Bilancio) FROM Finanze WHERE Mese=0 AND Anno=" + std::to_string(seasonYear) +
                  " AND IdSquadra IN (" + IdList(crossing) + ")") /
           kThousand;
  };
  lines->Set("entrants_balance", season, meanBalance(league_, before));
  lines->Set("leavers_balance", season, meanBalance(before, league_));
  // seen_ is kept, so deals still in the table are not counted again next season.
  feesOut_ = feesIn_ = feesPaid_ = 0;
  bailOuts_.clear();
}
