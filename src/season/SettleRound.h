#pragma once
// The work after a played matchday: standings, objective flags and the
// group's end for a group phase, the series for a knock-out phase.

// Whether a round's standings are still to be set from its results, or were
// counted game by game as the round played them.
enum class RoundStandings { FromResults, Counted };

// Settles matchday `matchday` of a phase (group: the division of a league,
// otherwise as the calendar row gives it) once its scores are written.
// 1 done; 0 no connection; -2 the matchday has no fixture (nothing changes);
// -3 no such competition.
int SettleRound(int matchday, int competition, int phase, int group,
                RoundStandings standings = RoundStandings::FromResults);
// True for the group phases (round robins); the other phases are knock-out.
bool IsGroupPhase(int competition, int phase);
// Builds the fixtures of a phase that starts: the round robin of a group
// phase, the bracket of a knock-out phase. The first group phases of
// competitions 13 and 14 are drawn beforehand (at the season's end or the
// career's start) and need nothing here: 1. Otherwise the builder's result.
int BuildPhaseFixtures(int competition, int phase, int girone);
