// The end of the new-game wizard: the season starts behind the wait box and
// the game goes on from the desk.

#include "db/DbConnection.h"
#include "season/NewCareer.h"
#include "setup/FriendliesScreen.h"
#include "shell/FrameDriver.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/WaitBox.h"

void StartFirstSeason() {
  g_OverlayState = OverlayWaitBox;
  g_WaitBoxPhase = WaitPhaseSeasonStart;
  g_WaitBoxBarPos = 1;
  RunFrame(0);
  {
    // Committed before the desk reads it.
    DbTransaction transaction;
    StartNewCareer();
  }
  g_OverlayState = OverlayNone;
  g_ScreenLayer->ClearAll();
  g_RequestedScreen = ScreenDesk;
}
