#include "match/MatchFixture.h"

int g_MatchCompetition = 0;
int g_MatchRound = 0;
int g_MatchPhase = 0;
int g_MatchGroup = 0;
bool g_MatchResultReady = false;
