#pragma once
// The standings of the group phases: each played game is counted in the
// competition's standings table, and a group is ranked into g_StandingsOrder
// by points (with or without the head-to-head tie-break).

constexpr int kStandingsGroups = 4;
constexpr int kStandingsClubs = 18;

// Club ids in rank order: row k is the k-th group, rank 1 in column 0. A
// ranking overwrites the rows it fills and leaves the other cells as they were.
extern int g_StandingsOrder[kStandingsGroups][kStandingsClubs];

// Settles the standings of the clubs of a matchday of a group phase: each
// row is set from every game its club has played in the phase (2 points a
// win, points scored and conceded, one game played; a level game counts as
// played without points, a game without points is not played yet), so a
// game counted before its round (a manager's) is not counted twice.
void UpdateStandings(int matchday, int competition, int phase, int group);
// The same for the two clubs of one game, once its score is written (a
// manager's game, recorded before the rest of its day); nothing outside a
// group phase.
void SettleGameStandings(int competition, int phase, int group, int home, int away);
// Sets every row of every group phase's standings from the results played,
// as above, first giving back the row of a club of the phase that lacks
// one: a loaded game's tables rank the clubs of its fixtures and equal its
// results whatever wrote them.
void SettleAllStandings();
// Adds one game, just played by its round, to its two clubs' rows: a round
// counts the games it plays as it plays them, and settles the others (a
// manager's) from the results.
void AddGameToStandings(int competition, int phase, int group, int home, int away, int homePoints,
                        int awayPoints);
// Ranks by points only (equal points keep the table's order).
void RankByPoints(int competition, int phase, int group);
// Ranks every group of the phase by points, then by the point difference in
// the games among the clubs level on points. 1 ranked; 0 no connection; -1 a
// group has a number of rows other than the format's; -3 no such format.
int RankGroupStandings(int competition, int phase, int group);
// The lower placed of clubs a and b in `group` of the competition's first
// phase; -2 when both have the same place (in practice: neither found) or
// the format gives no clubs; 0 with no connection.
int CompareGroupPlaces(int competition, int group, int a, int b);
// The 1-based place of the club in the row of `group` of the last phase-1
// ranking of the competition (as CompareGroupPlaces reads it); 0 when not there.
int RankedGroupPlace(int competition, int group, int club);
