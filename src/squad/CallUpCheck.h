#pragma once
// The rule a manager's call-up must meet before his club plays: the end of
// the turn refuses to go on while it does not.

// What CheckCallUp finds, in the order it looks.
enum CallUpResult {
  CallUpValid = 1,
  CallUpInjuredPlayer = -1,   // a called-up player is not available
  CallUpTooMany = -2,         // more than ten called up
  CallUpTooFew = -3,          // fewer than seven called up
  CallUpStartersMissing = -4  // fewer than five called-up starters
};

constexpr int kCallUpMaxPlayers = 10;
constexpr int kCallUpMinPlayers = 7;
constexpr int kCallUpStarters = 5;

// Checks the call-up of the club of the manager in `managerSlot` (1..4);
// writes nothing.
int CheckCallUp(int managerSlot);
