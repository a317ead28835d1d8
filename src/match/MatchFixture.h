#pragma once
// The manager's fixture being played live: set before the live match screen is
// requested and kept until the match is recorded.

extern int g_MatchCompetition;  // Competition code, 0 for a friendly
extern int g_MatchRound;        // Giornata
extern int g_MatchPhase;        // Fase
extern int g_MatchGroup;        // Girone
// Set when the pre-match card has started the live match; cleared once the
// card has shown that match's result.
extern bool g_MatchResultReady;
