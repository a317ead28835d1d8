#pragma once
// Knock-out brackets: the series of a phase after the group phases, who
// meets whom, the scoring of each played round and the decided series.

// Writes the bracket of a knock-out phase (every game of every series).
// girone is the division for a league, 0 otherwise. 1 written; 0 no
// connection; -1 a ranking failed, an entrant is not known (an undecided
// series before it) or the phase is already in the calendar; -3 the phase
// is not a knock-out phase. A refusal writes nothing.
int CreateBracket(int competition, int phase, int girone);
// The winner (the loser when `loser` is set) of a bracket slot; -2 the
// series is not decided; -1 no game of it played yet, or a one- or two-game
// series not complete; 0 no connection.
int SeriesWinner(int competition, int phase, int bracketSlot, int girone, bool loser);
// Scores the series after round `matchday` of a knock-out phase: each game's
// Situazione, the qualification of a decided series and the deletion of its
// games no longer needed; a national cup final also gets its news and title.
// bracketSlot 0 scores every slot. 1 done; 0 no connection.
int UpdateKnockoutRound(int matchday, int competition, int phase, int girone, int bracketSlot);
