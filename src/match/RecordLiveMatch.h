#pragma once
// Recording a finished live match: the score into the fixture's calendar
// row, the statistics rows, and the managers' players' problem values,
// morale and thoughts.

// homeTeam plays side 0, awayTeam side 1; the box score is the live
// match's (g_MatchStats, g_MatchTeamTotals filled by SumTeamMatchStats).
void RecordLiveMatch(int homeTeam, int awayTeam, int competition, int matchday, int phase);

// Leaving a finished live match: the team totals, then the recording of a
// competition match or, for a friendly, its box score copied for the match
// card; then the live match is reset.
void EndLiveMatch();
