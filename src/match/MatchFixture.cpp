/*
 * Defines the shared fixture and result state, zero at start, and counts a match as underway only
 * while its log is open.
 */
#include "match/MatchFixture.h"

#include "match/LiveMatchState.h"

int g_MatchCompetition = 0;
int g_MatchRound = 0;
int g_MatchPhase = 0;
int g_MatchGroup = 0;

int g_LastMatchScore[2] = {};
SimStatRow g_LastMatchPlayerStats[2][kBoxScoreRows] = {};
SimStatRow g_LastMatchTeamStats[2] = {};
bool g_MatchResultReady = false;

bool LiveMatchUnderway() { return g_MatchResultReady && g_LiveMatchSetUp && g_MatchLogRecord.IsOpen(); }
