// The game-state reset before a new game.

#include "season/GameStateReset.h"

#include "match/MatchFixture.h"
#include "season/SeasonGlobals.h"
#include "setup/DraftGlobals.h"
#include "setup/SetupGlobals.h"

namespace {

constexpr int kFirstSeasonYear = 2002;

}  // namespace

void ResetGameState() {
  for (int& club : g_DraftOrder) club = 0;
  for (int& club : g_DraftOrderClubs) club = 0;
  g_DraftsFinished = false;
  for (int slot = 0; slot <= kMaxManagers; ++slot) {
    g_ManagerTeam[slot] = 0;
    g_ManagerLeague[slot] = 0;
    g_ManagerGroup[slot] = 0;
    g_ManagerCalendarSlot[slot] = 0;
    g_ManagerInDraft[slot] = 0;
    g_ManagerTeamName[slot][0] = '\0';
    g_ManagerName[slot][0] = '\0';
  }
  g_NumManagers = 1;
  g_CurrentManager = 1;
  g_OptAgeing = true;
  g_OptSacking = true;
  g_DraftLeague = 0;
  g_DraftGroup = 0;
  g_OptSimStep = 0;
  g_OptTeamOffers = false;
  g_OptDraft = false;
  g_CurrentDate = 0.0;
  g_ProcessedDate = 0.0;
  g_DrawsDate = 0.0;
  g_CommitmentsDate = 0.0;
  g_TrainingFromDate = 0.0;
  g_SeasonYear = kFirstSeasonYear;
  g_MatchResultReady = false;
}
