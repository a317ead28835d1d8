// The game-state reset before a new game.

#include "season/GameStateReset.h"

#include "match/MatchFixture.h"
#include "season/DayCaches.h"
#include "season/SeasonGlobals.h"
#include "setup/DraftGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/StateMark.h"

namespace {

constexpr int kFirstSeasonYear = 2002;

}  // namespace

void ResetGameState() {
  for (int& club : g_DraftOrder) club = 0;
  for (int& club : g_DraftOrderClubs) club = 0;
  g_DraftsFinished = false;
  // Slot 0 is cleared as well: the arrays hold kMaxManagers + 1 entries, and managers use slots 1
  // to kMaxManagers.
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
  // AdvanceDays takes a current date of 0 as no game loaded and returns AdvanceNoGame until a real
  // date is set.
  g_CurrentDate = 0.0;
  g_ProcessedDate = 0.0;
  g_DrawsDate = 0.0;
  g_CommitmentsDate = 0.0;
  g_TrainingFromDate = 0.0;
  g_SeasonYear = kFirstSeasonYear;
  g_MatchResultReady = false;
}

namespace {

// Copies every marked global into the mark, or back from it.
void CopyMarked(GameStateMark* mark, bool restore) {
  // One list serves both directions, so a global that is marked is also restored. A further global
  // that a day may change needs a field in GameStateMark and a line here.
  const auto copy = [restore](auto& global, auto& marked) { CopyMarkedGlobal(global, marked, restore); };
  copy(g_CurrentDate, mark->currentDate);
  copy(g_ProcessedDate, mark->processedDate);
  copy(g_CommitmentsDate, mark->commitmentsDate);
  copy(g_DrawsDate, mark->drawsDate);
  copy(g_TrainingFromDate, mark->trainingFromDate);
  copy(g_SeasonYear, mark->seasonYear);
  copy(g_ManagerTeam, mark->team);
  copy(g_ManagerLeague, mark->league);
  copy(g_ManagerGroup, mark->group);
  copy(g_ManagerCalendarSlot, mark->calendarSlot);
  copy(g_ManagerTurnDone, mark->turnDone);
  copy(g_ManagerName, mark->name);
  copy(g_ManagerTeamName, mark->teamName);
}

}  // namespace

GameStateMark MarkGameState() {
  GameStateMark mark{};
  CopyMarked(&mark, false);
  return mark;
}

void RestoreGameState(const GameStateMark& mark) {
  // CopyMarked takes a writable mark because it can copy either way, hence the local copy of the
  // const one.
  GameStateMark copy = mark;
  CopyMarked(&copy, true);
  // The caches may hold facts worked out during the undone day, which no longer match the restored
  // date and database.
  ResetDayCaches();
}
