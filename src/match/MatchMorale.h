#pragma once
// What a recorded competition match does to the managers' players: their
// problem values, morale and thoughts (condition rows, StatoGiocatori).

#include "match/BoxScore.h"

// How a player's minutes are held against his usual minutes (Giocatori.Minuti).
enum class PlayingTimeTest {
  TooFewOnly,  // only more than 10 minutes below them counts (simulated match)
  EitherWay,   // more than 10 minutes away from them either way counts (live match)
};

// One side of a finished match as the morale step sees it.
struct MoraleSide {
  int club = 0;
  int playerIds[kBoxScorePlayers] = {};  // roster order, 0 for an empty row
  int minutes[kBoxScorePlayers] = {};
  int ownPoints = 0;
  int opponentPoints = 0;
};

// The manager slot coaching the club: the last of slots 1..4 whose club it
// is, 0 when no manager coaches it.
int ManagerSlotOfClub(int club);

// Updates the condition rows of the available players of the side's manager
// (none for a computer-run club): playing time, defeat, squad place and
// personal events raise the problem values and cost morale, raising player
// thoughts where a value crosses a threshold; a match without any of them
// calms the values and lifts morale.
void ApplyMatchMorale(const MoraleSide& side, PlayingTimeTest test);

// The calmed value of a problem: 10 less when above 10, kept within 0..99.
int CalmedProblemValue(int value);
