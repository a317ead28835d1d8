#pragma once
// The drawn groups of the European club competitions (13, 14) and of the
// national-team tournaments (15 to 17).

#include "season/Standings.h"

using DrawnGroups = int[kStandingsGroups][kStandingsClubs];

// Fills groups[g][0..k-1] for every group g of the phase (0 elsewhere): one
// seeding pot per position, clubs of one league kept apart while the draw
// allows it. 1 filled; 0 no connection; -1 the candidates are not as
// expected (or the phase has no rule to fill its pots); -2 the ranking of the
// previous phase failed; -3 the competition has no such group phase.
int DrawGroups(DrawnGroups groups, int competition, int phase, int girone);
// The best of the three clubs placed sixth in Coppa Europa's first phase
// (points, then points scored, then fewest conceded); -1 they were not found
// as three rows; -2 the ranking failed.
int PickBestSixthPlaced();
