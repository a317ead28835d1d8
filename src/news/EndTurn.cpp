// The end of a manager's turn: the refusals, the hand-over to the next
// manager, and after the last one the advance of the game world.

#include "news/EndTurn.h"

#include <cmath>
#include <cstdio>

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsNews.h"
#include "news/Desk.h"
#include "season/DayLoop.h"
#include "season/ManagerFixtures.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameDriver.h"
#include "shell/FrameRequests.h"
#include "shell/MessageIds.h"
#include "shell/ShellGlobals.h"
#include "shell/WaitBox.h"
#include "squad/CallUpCheck.h"
#include "squad/Training.h"

namespace {

constexpr int kPlaysToday = 1;
constexpr int kToolbarFirstMenu = 1;

struct CallUpRefusal {
  int result;
  int message;
};
constexpr CallUpRefusal kCallUpRefusals[] = {
    {CallUpInjuredPlayer, MsgInjuredConvoked},
    {CallUpTooMany, MsgTooManyConvoked},
    {CallUpTooFew, MsgTooFewConvoked},
    {CallUpStartersMissing, MsgStartersNotConvoked},
};

bool HasUnansweredMessages(int slot) {
  char sql[400];
  std::snprintf(
      sql, sizeof sql,
      "SELECT IdNews, Testo, TipoNews, DataNews, Letta, IdForm, Utente, Oggetto, IdAssociato, Gruppo, "
      "Sottogruppo, Sezione, Sbloccata, IdGiocatore1, IdGiocatore2, IdGiocatore3, IdGiocatore4, "
      "IdGiocatore5, IdGiocatore6  FROM News WHERE Utente=%i AND NOT Sbloccata AND TipoNews=1",
      slot);
  NewsRow19 news;
  news.Open(sql);
  return !news.Eof();
}

// The message refusing the call-up of the manager, or 0.
int CallUpRefusalMessage(int slot) {
  if (CurrentUserHasNoTeam() || CheckManagerFixtures(slot, kPlaysToday) != 1) return 0;
  const int result = CheckCallUp(slot);
  for (const CallUpRefusal& r : kCallUpRefusals)
    if (r.result == result) return r.message;
  return 0;
}

// The next manager whose turn is not done, or 0.
int NextManager() {
  for (int slot = 1; slot <= g_NumManagers; ++slot)
    if (!g_ManagerTurnDone[slot]) return slot;
  return 0;
}

// The last manager has ended his turn: the world advances behind the wait
// box, a day at a time; the training and the pending games follow in one
// transaction that commits before the screen comes back.
void AdvanceTheWorld() {
  g_OverlayState = OverlayWaitBox;
  g_WaitBoxPhase = WaitPhaseSimulation;
  g_WaitBoxBarPos = 1;
  RunFrame(0);
  const int result = AdvanceDaysTellingThePlayer();
  DbTransaction transaction;
  g_OverlayState = OverlayNone;
  g_LastAdvanceResult = result;
  g_CurrentManager = 1;
  if (result != AdvanceManagerGame) ShowDeskHeader(1);
  for (int slot = 1; slot <= kMaxManagers; ++slot) g_ManagerTurnDone[slot] = false;
  const int days = static_cast<int>(std::floor(g_CurrentDate) - g_TrainingFromDate);
  if (days != 0) ApplyTraining(days);
  if (result == AdvanceManagerGame) {
    g_RequestedScreen = ScreenPreMatch;
    return;
  }
  if (result == AdvanceManagerNotice)
    for (int slot = 1; slot <= kMaxManagers; ++slot) PlayManagerFixture(slot, 0);
  g_RequestedToolbarMenu = kToolbarFirstMenu;
}

}  // namespace

void EndTurn() {
  g_MessageCallback = NoAction;
  if (HasUnansweredMessages(g_CurrentManager)) {
    g_MessageId = MsgAnswerMessagesFirst;
    return;
  }
  if (const int refusal = CallUpRefusalMessage(g_CurrentManager)) {
    g_MessageId = refusal;
    return;
  }
  DbExecute("UPDATE News SET Letta = TRUE WHERE Utente = ? AND NOT Letta", g_CurrentManager);
  g_ManagerTurnDone[g_CurrentManager] = true;
  if (const int next = NextManager()) {
    g_CurrentManager = next;
    g_RequestedToolbarMenu = kToolbarFirstMenu;
    ShowDeskHeader(next);
  } else {
    AdvanceTheWorld();
  }
  ShowDeskDate();
}
