#pragma once
// One turn of a hands-off career, as the desk and the pre-match screen run it
// when nobody plays: the news marked read, the day loop, the managers' games
// played unwatched (the pre-match screen's simulate path), the training of
// the days that passed. Runs inside the caller's transaction.

#include <cmath>

#include "db/DbConnection.h"
#include "season/DayLoop.h"
#include "season/ManagerFixtures.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "squad/Training.h"

// The day loop's result and the managers' games played after it.
struct HandsOffTurn {
  int result = 0;
  int managerGames = 0;
};

inline HandsOffTurn PlayHandsOffTurn() {
  HandsOffTurn turn;
  DbExecute("UPDATE News SET Letta = TRUE WHERE NOT Letta");
  turn.result = AdvanceDays();
  if (turn.result == AdvanceManagerGame || turn.result == AdvanceManagerNotice) {
    for (int slot = 1; slot <= g_NumManagers; ++slot)
      while (PlayManagerFixture(slot, 0) == 1) ++turn.managerGames;
  }
  const int days = static_cast<int>(std::floor(g_CurrentDate) - g_TrainingFromDate);
  if (days != 0) ApplyTraining(days);
  return turn;
}
