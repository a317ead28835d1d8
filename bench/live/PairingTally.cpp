// The pairings mode's tallies (PairingTally.h).

#include "PairingTally.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "db/DbConnection.h"

namespace {

// Accumulates raw sums and counts game by game and turns them into means and percentages only when
// printing. AddGame books the game-level figures, then passes both sides to AddSide, which can
// also be called alone. PrintSides and PrintShooting read only what AddSide gathers, so they need
// no AddGame call. ClubStrength reads a club's mean rating from the database.
constexpr double kUnequalGap = 0.5;                                 // a smaller gap has no weaker side
constexpr double kBandFloors[PairingTally::kBands] = {0, 2, 4, 7};  // each band's smallest gap
constexpr const char* kBandNames[PairingTally::kBands] = {"gap0", "gap2", "gap4", "gap7"};
constexpr int kStrengthPlayers = 8;
constexpr int kCloseMargin = 5;
constexpr int kWideMargin = 20;
constexpr int kRoutMargin = 40;
constexpr int kBigNight = 35;
constexpr int kHugeNight = 50;

// A zero whole gives 0, so an empty tally prints 0.00 instead of dividing by zero.
double Pct(double part, double whole) { return whole != 0 ? 100 * part / whole : 0; }

void Line(const std::string& prefix, const char* name, double value) {
  std::printf("%s%s: %.2f\n", prefix.c_str(), name, value);
}

}  // namespace

void PairingTally::AddGame(const double strength[2], const int points[2], const PairingSide side[2]) {
  ++games;
  const int margin = std::abs(points[0] - points[1]);
  marginSum += margin;
  within5 += margin <= kCloseMargin;
  // The wide counts overlap: a margin of 45 raises both by20 and by40.
  by20 += margin >= kWideMargin;
  by40 += margin >= kRoutMargin;
  const double gap = std::fabs(strength[0] - strength[1]);
  // Closer games enter neither unequal nor a band, so the band counts add up to unequal, not to
  // games.
  if (gap >= kUnequalGap) {
    const int weaker = strength[0] < strength[1] ? 0 : 1;
    // Level points count as no win for the weaker side.
    const bool won = points[weaker] > points[1 - weaker];
    ++unequal;
    weakerWins += won;
    // Searches down from the highest floor: a gap of 5 is below 7 but not below 4, so it lands in
    // band 2.
    int band = kBands - 1;
    while (band > 0 && gap < kBandFloors[band]) --band;
    ++bandGames[band];
    bandWeakerWins[band] += won;
  }
  for (int s = 0; s < 2; ++s) AddSide(points[s], side[s]);
}

void PairingTally::AddSide(int points, const PairingSide& p) {
  int top = 0;
  int best = 0;
  int attempts = 0;
  for (int i = 0; i < p.players; ++i) {
    // The strict comparison keeps the earliest row when qt values tie.
    if (p.qt[i] > p.qt[top]) top = i;
    if (p.points[i] > best) best = p.points[i];
    attempts += p.attempts[i];
  }
  ++sides;
  pointsSum += points;
  for (int k = 0; k < PairingSide::kShots; ++k) {
    made[k] += p.made[k];
    tried[k] += p.tried[k];
  }
  // Each side weighs the same: 20 of 80 attempts adds 0.25. A side without attempts adds 0 but
  // still counts in sides.
  topShareSum += attempts != 0 ? double(p.attempts[top]) / attempts : 0;
  // Counts sides, not players; a best of 52 raises both counters.
  scorer35 += best >= kBigNight;
  scorer50 += best >= kHugeNight;
}

void PairingTally::Print(const std::string& prefix) const {
  std::printf("%sgames: %ld\n", prefix.c_str(), games);
  Line(prefix, "margin_mean", games != 0 ? marginSum / games : 0);
  Line(prefix, "margin_le5_pct", Pct(within5, games));
  Line(prefix, "margin_ge20_pct", Pct(by20, games));
  Line(prefix, "margin_ge40_pct", Pct(by40, games));
  Line(prefix, "points", sides != 0 ? pointsSum / sides : 0);
  Line(prefix, "weaker_wins_pct", Pct(weakerWins, unequal));
  for (int b = 0; b < kBands; ++b) {
    std::printf("%sgames_%s: %ld\n", prefix.c_str(), kBandNames[b], bandGames[b]);
    Line(prefix, ("weaker_wins_pct_" + std::string(kBandNames[b])).c_str(),
         Pct(bandWeakerWins[b], bandGames[b]));
  }
  PrintSides(prefix);
}

void PairingTally::PrintShooting(const std::string& prefix) const {
  Line(prefix, "points", sides != 0 ? pointsSum / sides : 0);
  Line(prefix, "fg2_pct", Pct(made[PairingSide::Two], tried[PairingSide::Two]));
  Line(prefix, "fg3_pct", Pct(made[PairingSide::Three], tried[PairingSide::Three]));
  Line(prefix, "ft_pct", Pct(made[PairingSide::FreeThrow], tried[PairingSide::FreeThrow]));
}

void PairingTally::PrintSides(const std::string& prefix) const {
  // The sum holds fractions, so Pct over sides yields their mean as a percentage.
  Line(prefix, "top_qt_fga_pct", Pct(topShareSum, sides));
  Line(prefix, "top_scorer_35_pct", Pct(scorer35, sides));
  std::printf("%stop_scorer_50: %ld\n", prefix.c_str(), scorer50);
}

double ClubStrength(int club) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText("SELECT Generale FROM Giocatori WHERE IdSquadra=" + std::to_string(club) +
                     " AND IdGiocatore NOT IN (SELECT IdGiocatore FROM Infermeria WHERE Archiviato=0) "
                     "ORDER BY Generale DESC LIMIT " +
                     std::to_string(kStrengthPlayers),
                 &names, &rows);
  double sum = 0;
  for (const auto& row : rows) sum += std::stod(row[0]);
  // Divides by the rows found, so a short list is not diluted; no rows give 0.
  return rows.empty() ? 0 : sum / rows.size();
}
