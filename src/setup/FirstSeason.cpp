// The end of the new-game wizard: the season starts behind the wait box and
// the game goes on from the desk.

#include "db/DbConnection.h"
#include "db/WholeOrRestore.h"
#include "season/GameStateReset.h"
#include "season/NewCareer.h"
#include "setup/FriendliesScreen.h"
#include "shell/FrameDriver.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/WaitBox.h"

void StartFirstSeason() {
  g_OverlayState = OverlayWaitBox;
  g_WaitBoxPhase = WaitPhaseSeasonStart;
  g_WaitBoxBarPos = 1;
  RunFrame(0);
  // The career starts whole or not at all: on a full disk nothing of it
  // stays, in the database or in memory, and the player stays on this last
  // step of the wizard, told why.
  // Committed before the desk reads it.
  if (!RunWholeOrRestore(MarkGameState, RestoreGameState, StartNewCareer)) {
    g_OverlayState = OverlayNone;
    RequestNotice(MsgDiskFull);
    return;
  }
  g_OverlayState = OverlayNone;
  g_ScreenLayer->ClearAll();
  g_RequestedScreen = ScreenDesk;
}
