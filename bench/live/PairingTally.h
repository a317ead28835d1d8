#pragma once
// What the pairings mode of bench_live reads from its matches: the winning
// margins, how often the side whose eight best players are weaker wins, by
// the gap between the two sides, and how the shots and points of a side are
// shared among its players.

#include <string>

// A side of a played match: its players' shot shares (QT), field-goal
// attempts and points, rows 0..players-1, and the side's twos, threes and
// free throws made and tried.
struct PairingSide {
  static constexpr int kRows = 11;
  enum Shot { Two, Three, FreeThrow, kShots };
  int players = 0;
  int qt[kRows] = {};
  int attempts[kRows] = {};
  int points[kRows] = {};
  int made[kShots] = {};
  int tried[kShots] = {};
};

struct PairingTally {
  static constexpr int kBands = 4;  // gaps under 2, 2 to 4, 4 to 7, 7 and more
  long games = 0;
  double marginSum = 0;
  long within5 = 0, by20 = 0, by40 = 0;
  long unequal = 0, weakerWins = 0;  // games with a gap of half a point or more
  long bandGames[kBands] = {}, bandWeakerWins[kBands] = {};
  long sides = 0;
  double topShareSum = 0;  // the highest-QT player's share of his side's attempts
  long scorer35 = 0, scorer50 = 0;
  double pointsSum = 0;
  double made[PairingSide::kShots] = {}, tried[PairingSide::kShots] = {};

  // strength: each side's eight best players' mean Generale.
  void AddGame(const double strength[2], const int points[2], const PairingSide side[2]);
  // The shares and top scorers of one side alone.
  void AddSide(int points, const PairingSide& side);
  void Print(const std::string& prefix) const;
  void PrintSides(const std::string& prefix) const;
  // Points a side and the shooting.
  void PrintShooting(const std::string& prefix) const;
};

// The club's eight best healthy players' mean Generale (all of them when it
// has fewer).
double ClubStrength(int club);
