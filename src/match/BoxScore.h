#pragma once
// Box-score lines as the match code hands them to the recorders.
//
// The live match (MatchStatRow, id in column 0) and the quick simulation
// (SimStatRow, id in column 18) share the statistic columns 1 to 17 below;
// a side's totals line uses columns 1 to 16.

#include <array>
#include <cstdint>

enum BoxScoreColumn {
  BoxPunti = 1,
  BoxTLT = 2,
  BoxTLF = 3,
  BoxT2T = 4,
  BoxT2F = 5,
  BoxT3T = 6,
  BoxT3F = 7,
  BoxRD = 8,
  BoxRO = 9,
  BoxPer = 10,
  BoxRec = 11,
  BoxAss = 12,
  BoxST = 13,
  BoxFalliF = 14,
  BoxFalliS = 15,
  BoxVal = 16,
  BoxMin = 17,
};

// One line of a simulated box score: column 0 always 0, the statistics in
// columns 1 to 17 and the player id in column 18 (0 in an empty row).
constexpr int kSimStatColumns = 19;
constexpr int kSimPlayerIdColumn = 18;
using SimStatRow = std::array<int32_t, kSimStatColumns>;

// Rows of a side's box score: ten players in roster order and an empty one.
constexpr int kBoxScorePlayers = 10;
constexpr int kBoxScoreRows = 11;
