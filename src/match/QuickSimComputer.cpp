// The quick simulation of a fixture between two computer-run clubs.

#include "db/DbConnection.h"
#include "match/QuickSim.h"
#include "match/RecordSimulatedMatch.h"
#include "shell/GameRandom.h"

namespace {

// Minutes are settled before any counter is drawn, because the counters are computed from a row's
// minutes and the side's sums.
void DrawSide(SimSide& side) {
  DrawSimMinutes(side);
  NormaliseSimMinutes(side);
  for (int row = 0; row < side.rostered; ++row) {
    if (side.rows[row][BoxMin] != 0) DrawComputerCounters(side, row);  // else he did not get on court
  }
}

void RateAndInjure(SimSide& side) {
  for (int row = 0; row < side.rostered; ++row) {
    if (side.rows[row][BoxMin] == 0) continue;
    RateRow(side, row);
    // With Infortuni 50 the draw is modulo 10 x (50 / 5) = 100, so draws 0 and 1 injure: 2 in 100.
    if (!RollInjury(side, row, kSimComputerInjuryThreshold)) continue;
    const InjuryKind* kind = DrawInjuryKind(MatchInjuryKinds());
    // Without a kind nothing is written and the side stays open, so a later row may still be
    // injured.
    if (kind == nullptr) continue;
    WriteInjuryRow(kind->id, side.roster[row].id, StandardInjuryLength(*kind));
    MarkSideInjured(side);
  }
}

}  // namespace

void PlayComputerMatch(int homeClub, int awayClub, SimSide sides[2]) {
  GameSeedFromClock();
  sides[0] = SimSide{};
  sides[1] = SimSide{};
  sides[0].club = homeClub;
  sides[1].club = awayClub;
  for (int s = 0; s < 2; ++s) {
    // The flag is only ever cleared here, so a side already closed for having fewer than eight
    // players stays closed.
    if (LoadHealthyRoster(sides[s]) > kSimMaxOpenInjuries) sides[s].openToInjury = false;
  }
  // Taken from the rosters' Generale; positive favours the home side.
  const int edge = SimStrengthEdge(sides[0], sides[1]);
  for (int s = 0; s < 2; ++s) DrawSide(sides[s]);
  PlaySimGame(sides, kSimComputerThreeBonus, edge);
  for (int s = 0; s < 2; ++s) RateAndInjure(sides[s]);
  FinishSimMatch(sides);
}

void SimulateComputerMatch(int homeClub, int awayClub, int competition, int mode, int* homePoints,
                           int* awayPoints, int matchday, int phase) {
  // Opened before play, since injuries are written during the match, ahead of the box scores.
  DbTransaction transaction;
  SimSide sides[2];
  PlayComputerMatch(homeClub, awayClub, sides);

  SimStatRow playerRows[2][kBoxScoreRows];
  SimStatRow teamRows[2];
  for (int s = 0; s < 2; ++s) {
    for (int j = 0; j < kBoxScoreRows; ++j) playerRows[s][j] = sides[s].rows[j];
    teamRows[s] = sides[s].totals;
  }
  *homePoints = teamRows[0][BoxPunti];
  *awayPoints = teamRows[1][BoxPunti];
  RecordSimulatedMatch(homeClub, awayClub, competition, mode, playerRows, teamRows, matchday, phase);
}
