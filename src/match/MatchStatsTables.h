#pragma once
// The statistics rows every recorded competition match leaves behind: one
// Story row per rostered player, the side's StorySq match row and running
// totals row, and each player's running row in the competition's season
// statistics table (SeasonStatsTableName, db/Competitions.h).

#include <cstdint>

#include "match/BoxScore.h"

// One side of a finished match as the tables see it.
struct BoxScoreSide {
  int club = 0;
  // The players' lines in roster order (statistics in columns 1 to 17); a
  // row whose id is 0 is empty and leaves no rows.
  const int32_t* players[kBoxScorePlayers] = {};
  int playerIds[kBoxScorePlayers] = {};
  // The side's totals line (columns 1 to 16).
  const int32_t* totals = nullptr;
};

// The Fase of a club's StorySq totals row: the stages of a competition that
// share one running total.
int StatsTotalsPhase(int competition, int phase);
// The competition code stored in Evento: every code above 13 is kept as 14.
int StoredCompetitionCode(int competition);

// Writes the side's rows of a match of competition code 1..17: for every
// rostered player his season row (created or accumulated) and his Story row,
// then the side's StorySq match row and its totals row. The matchday and
// the phase are stored as the fixture has them. Sums that would leave the
// 16-bit range of the tables stop at its edge.
void RecordSideStatistics(const BoxScoreSide& side, int competition, int matchday, int phase);
