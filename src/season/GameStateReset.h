#pragma once
// The game-state globals as they are before a new game, and as they were
// before a day (or a career start) the disk had no room for.

#include "setup/SetupGlobals.h"

// No managers but one empty slot, no clubs, no dates, season 2002, the
// default options and no draft. Touches neither the database nor the turn
// flags, the sound switches or the language.
void ResetGameState();

// The globals a day of the day loop or the start of a career may change: the
// calendar, the managers' clubs and their turns.
struct GameStateMark {
  double currentDate, processedDate, commitmentsDate, drawsDate, trainingFromDate;
  int seasonYear;
  int team[kMaxManagers + 1], league[kMaxManagers + 1], group[kMaxManagers + 1],
      calendarSlot[kMaxManagers + 1];
  bool turnDone[kMaxManagers + 1];
  char name[kMaxManagers + 1][kManagerNameSize];
  char teamName[kMaxManagers + 1][kManagerTeamNameSize];
};
GameStateMark MarkGameState();
// Puts the globals back as marked and drops the day caches, which are
// filled again from the database.
void RestoreGameState(const GameStateMark& mark);
