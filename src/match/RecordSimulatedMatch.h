#pragma once
// The last step of both quick simulations: the finished box scores become
// statistics rows, and a manager's fixture moves his players' problem
// values, morale and thoughts. The fixture's score and the standings are
// written by the season code that drives the fixture.

#include "match/BoxScore.h"

// homeTeam plays side 0, awayTeam side 1; competition is the fixture's code
// 1..17 (a friendly is never recorded); managerFixture is non-zero when a
// human manager coaches either club. playerRows[s] holds side s's ten
// players in roster order (id in column 18, 0 for an empty row; row 10
// empty), teamRows[s] its totals (column 1 the final score).
void RecordSimulatedMatch(int homeTeam, int awayTeam, int competition, int managerFixture,
                          const SimStatRow playerRows[2][kBoxScoreRows], const SimStatRow teamRows[2],
                          int matchday, int phase);
