#pragma once
// The manager's fixture being played live: set before the live match screen is
// requested and kept until the match is recorded. And the last friendly's
// result, kept for the match card.

#include "match/BoxScore.h"

extern int g_MatchCompetition;  // Competition code, 0 for a friendly
extern int g_MatchRound;        // Giornata
extern int g_MatchPhase;        // Fase
extern int g_MatchGroup;        // Girone

// The last friendly played: the two scores, each side's box score (the
// player id in column 18, row 10 empty) and its totals (columns 1..17).
extern int g_LastMatchScore[2];
extern SimStatRow g_LastMatchPlayerStats[2][kBoxScoreRows];
extern SimStatRow g_LastMatchTeamStats[2];
// Set when the pre-match card has started the live match; cleared once the
// card has shown that match's result.
extern bool g_MatchResultReady;
// True while the live match the pre-match card started is set up on the open
// database and has not been ended through its exit button: its result is not
// recorded yet, and its fixture waits for it.
bool LiveMatchUnderway();
