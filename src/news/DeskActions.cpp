// The desk's message actions: the meeting pop-up, the Dettagli targets and
// the answered mark.

#include <string>

#include "market/ScoutingScreen.h"
#include "news/Desk.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Grid.h"

namespace {

// Where Dettagli leads for each Gruppo; the rows of a group are tried in
// order, the first whose conditions hold wins. A range of -1..-1 takes any
// value.
struct DetailsRule {
  int group;
  int subgroupFrom, subgroupTo;
  int sectionFrom, sectionTo;
  int target;
};

constexpr int kAny = -1;
constexpr int kNowhere = 0;
constexpr int kLow = -32768, kHigh = 32767;

constexpr DetailsRule kDetailsRules[] = {
    {1, kAny, kAny, kAny, kAny, ScreenNegotiations},
    {2, kAny, kAny, kAny, kAny, ScreenNegotiations},
    {101, kAny, kAny, kAny, kAny, ScreenNegotiations},
    {102, kAny, kAny, kAny, kAny, ScreenNegotiations},
    {3, kAny, kAny, kAny, kAny, ScreenScouting},
    {4, 2, 2, 1, 1, ScreenEuropeanCups},
    {4, 2, 2, 3, 3, ScreenEuropeanCups},
    {4, 2, 2, 2, 2, ScreenStandings},
    {4, 3, 3, 1, 2, ScreenEuropeanCups},
    {4, 3, 3, 3, 3, ScreenStandings},
    {4, 2, 3, kAny, kAny, kNowhere},
    {4, kAny, kAny, kAny, kAny, ScreenCalendar},
    {5, 1, 3, kLow, 1, ScreenCoachingJobs},
    {5, 1, 3, kAny, kAny, kDetailsTeamCard},
    {5, kAny, kAny, 10, 10, ScreenManagerProfile},
    {5, kAny, kAny, 11, 15, ScreenConfidence},
    {5, kAny, kAny, kAny, kAny, kDetailsTeamCard},
    {6, kAny, kAny, kAny, kAny, ScreenConvocation},
    {7, 1, 2, kAny, kAny, ScreenBalance},
    {7, 8, 9, kAny, kAny, ScreenWages},
    {7, kAny, kAny, kAny, kAny, kDetailsTeamCard},
    {8, 3, 5, kAny, kAny, kNowhere},
    {8, kAny, kAny, kAny, kAny, kDetailsTeamCard},
    {12, kAny, kAny, kAny, kAny, kDetailsTeamCard},
    {200, kAny, kAny, kAny, kAny, ScreenInfirmary},
    {300, kAny, kAny, kAny, kAny, ScreenConvocation},
};

bool InRange(int value, int from, int to) { return from == kAny || (value >= from && value <= to); }

// What the pop-up shows for a form: the player pop-up, or the club pop-up's variant.
struct MeetingRequest {
  int form;
  int isPlayer;
  int teamVariant;
};
constexpr MeetingRequest kMeetings[] = {
    {NewsFormEvaluateOffer, 0, 1},
    {NewsFormContractMeeting, 1, 0},
    {NewsFormTransferMeeting, 0, 2},
};

}  // namespace

int DetailsTarget(int group, int subgroup, int section, int subject) {
  // Competition news name their competition: the European cups have screen 203.
  if (group == 9) return subject >= 13 ? ScreenEuropeanCups : ScreenCalendar;
  for (const DetailsRule& rule : kDetailsRules)
    if (rule.group == group && InRange(subgroup, rule.subgroupFrom, rule.subgroupTo) &&
        InRange(section, rule.sectionFrom, rule.sectionTo))
      return rule.target;
  return kNowhere;
}

void OnMeetingClicked() {
  for (const MeetingRequest& m : kMeetings) {
    if (m.form != g_SelectedForm) continue;
    g_PopupIsPlayer = m.isPlayer;
    g_PopupTeamVariant = m.teamVariant;
    g_PopupSubject = g_SelectedSubject;
    return;
  }
}

// The id the shown message names, 0 when it names none.
int ShownMessageSubject() {
  const Grid* grid = g_ScreenLayer->FindGrid(kDeskInboxGrid);
  if (!grid || grid->selectedRow < 0 || grid->selectedRow >= grid->rowCount) return 0;
  return grid->CellInt(grid->selectedRow, kInboxSubjectIdColumn);
}

void OnDetailsClicked() {
  const int target = DetailsTarget(g_SelectedGroup, g_SelectedSubgroup, g_SelectedSection, g_SelectedSubject);
  // A scout's report opens on that scout's tab.
  if (target == ScreenScouting) g_ScoutingScreenScout = ShownMessageSubject();
  if (target == kDetailsTeamCard) {
    g_InfoType = InfoTeamCard;
    g_InfoSubject = g_SelectedSubject;
  } else if (target != kNowhere) {
    g_RequestedScreen = target;
  }
}

void MarkMessageAnswered() {
  if (!g_MarkNewsAnswered) return;
  Grid* grid = g_ScreenLayer->FindGrid(kDeskInboxGrid);
  if (!grid || grid->selectedRow < 0 || !g_InboxRecord.IsOpen() || g_InboxRecord.RecordCount() == 0) return;
  const int newsId = grid->CellInt(grid->selectedRow, kInboxNewsIdColumn);
  g_SelectedNewsId = newsId;
  g_InboxRecord.MoveFirst();
  g_InboxRecord.Find("IdNews=" + std::to_string(newsId));
  if (g_InboxRecord.Eof()) return;
  g_InboxRecord.SetField("Sbloccata", true);
  g_InboxRecord.Update();
  ShowSelectedMessage();
  FillInbox();
}
