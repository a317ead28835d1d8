#include "drive/DriveTurnCommands.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "club/CoachCareer.h"
#include "common/CareerSetup.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/RecordsNews.h"
#include "drive/DriveFrame.h"
#include "drive/DriveMatchCommands.h"
#include "drive/DriveRenewals.h"
#include "drive/DriveTraining.h"
#include "info/InfoBoxIds.h"
#include "market/NegotiationPopup.h"
#include "match/MatchFixture.h"
#include "match/PreMatch.h"
#include "news/Desk.h"
#include "platform/KitInput.h"
#include "season/DayLoop.h"
#include "season/ManagerFixtures.h"
#include "season/SeasonGlobals.h"
#include "setup/FriendliesScreen.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameDriver.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/Grid.h"
#include "squad/CallUpCheck.h"
#include "squad/Lineup.h"

namespace {

// The pre-match screen: the line-ups' Gioca and check box, the card's Avanti.
constexpr int kPreMatchPlayButton = 1;
constexpr int kPreMatchSkipLiveBox = 1;
constexpr int kPreMatchNextButton = 1;
constexpr int kMaxAutoplayDays = 4000;
// Turns without a new date before autoplay gives up.
constexpr int kMaxTurnsOnOneDay = 40;
// Answers in one turn before the turn is tried anyway.
constexpr int kMaxAnswers = 200;

std::string Today() {
  char text[16];
  DateToText(text, g_CurrentDate);
  return text;
}

void PrintState() {
  std::cout << "date " << Today() << " season " << g_SeasonYear << " manager " << g_CurrentManager
            << " result " << g_LastAdvanceResult << " screen " << g_CurrentScreen << std::endl;
}

bool Settle(std::string* error) { return DriveSettle(DriveLine{}, error); }

}  // namespace

bool DriveClickButton(GuiContainer* layer, int id, std::string* error) {
  Button* button = layer->FindButton(id);
  if (!button || !button->visible) {
    *error = "button " + std::to_string(id) +
             (layer == g_PopupLayer ? std::string(" of the pop-up")
                                    : " of screen " + std::to_string(g_CurrentScreen)) +
             " is not shown";
    return false;
  }
  DriveClickAt((button->hitLeft + button->hitRight) / 2, (button->hitTop + button->hitBottom) / 2);
  return Settle(error);
}

bool DriveClickCheckBox(int id, std::string* error) {
  CheckBox* box = g_ScreenLayer->FindCheckBox(id);
  if (!box || !box->visible) {
    *error =
        "check box " + std::to_string(id) + " of screen " + std::to_string(g_CurrentScreen) + " is not shown";
    return false;
  }
  DriveClickAt((box->x + box->right) / 2, (box->y + box->bottom) / 2);
  return Settle(error);
}

bool DriveClickGridRow(int id, int row, std::string* error) {
  // The scroll arrows stand right of the grid, 2 pixels out.
  const int arrowX = kGridArrowSize / 2 + 2;
  for (;;) {
    const Grid* grid = g_ScreenLayer->FindGrid(id);
    if (!grid || !grid->visible || row < 0 || row >= grid->rowCount) {
      *error = "row " + std::to_string(row) + " of grid " + std::to_string(id) + " of screen " +
               std::to_string(g_CurrentScreen) + " is not listed";
      return false;
    }
    const int first = grid->FirstVisibleRow();
    if (row >= first && row < first + grid->VisibleRows()) {
      DriveClickAt(grid->x + 5,
                   grid->y + grid->HeaderHeight() + (row - first) * kGridRowHeight + kGridRowHeight / 2);
      return Settle(error);
    }
    const bool down = row >= first;
    DriveClickAt(grid->right + arrowX,
                 down ? grid->bottom - kGridArrowSize / 2 : grid->y + kGridArrowSize / 2);
    if (!Settle(error)) return false;
    const Grid* after = g_ScreenLayer->FindGrid(id);
    if (!after || after->FirstVisibleRow() == first) {
      *error = "grid " + std::to_string(id) + " of screen " + std::to_string(g_CurrentScreen) +
               " does not scroll to row " + std::to_string(row);
      return false;
    }
  }
}

namespace {

bool ClickButton(GuiContainer* layer, int id, std::string* error) {
  return DriveClickButton(layer, id, error);
}

bool ClickButton(int id, std::string* error) { return DriveClickButton(g_ScreenLayer, id, error); }

bool OnDesk() { return g_CurrentScreen == ScreenDesk && g_OverlayState == OverlayNone; }

// The message box waiting for a click, 0 when none.
int ShownMessage() {
  return g_OverlayState == OverlayMessageBox && g_MessagePhase == OverlayPhaseShown ? g_MessageId : 0;
}

// Selects the inbox row of the message, as a click on it would.
bool SelectMessage(int newsId) {
  Grid* grid = g_ScreenLayer->FindGrid(kDeskInboxGrid);
  if (!grid) return false;
  for (int row = 0; row < grid->rowCount; ++row) {
    if (grid->CellInt(row, kInboxNewsIdColumn) != newsId) continue;
    grid->selectedRow = row;
    ShowSelectedMessage();
    return true;
  }
  return false;
}

bool PopupShown() { return g_OverlayState == OverlayPopup && g_PopupPhase == OverlayPhaseShown; }

// A bid received, a contract or a transfer meeting: the desk's button opens
// the negotiation pop-up, the hands-off player turns the bid down (the
// coach's veto) or walks away from the meeting, except a contract of his own
// making (a renewal or a free agent), which he negotiates; then he closes the
// pop-up when it is still there.
bool AnswerInPopup(int form, std::string* error) {
  const bool bid = form == NewsFormEvaluateOffer;
  if (!ClickButton(bid ? kDeskOfferButton : kDeskMeetingButton, error)) return false;
  if (!PopupShown()) {
    *error = Today() + ": the desk's answer to form " + std::to_string(form) + " opened no pop-up";
    return false;
  }
  const int refusal = bid ? kPopupVetoButton : kPopupAbandonButton;
  if (DrivePopupIsOwnContract()) {
    if (!DriveNegotiateContract(error)) return false;
  } else if (const Button* b = g_PopupLayer->FindButton(refusal); b && b->visible && b->enabled) {
    if (!ClickButton(g_PopupLayer, refusal, error)) return false;
  }
  if (PopupShown() && !ClickButton(g_PopupLayer, kPopupCloseButton, error)) return false;
  if (g_OverlayState != OverlayNone) {
    *error = Today() + ": the pop-up of form " + std::to_string(form) + " did not close";
    return false;
  }
  return true;
}

// The current manager leaves his club on 30 June and `club`'s offer is its
// bench for the next season.
bool LetGoTakesNextSeasonJob(int club) {
  const std::string slot = std::to_string(g_CurrentManager);
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText("SELECT Futuro FROM Staff WHERE IdStaff=-" + slot, &columns, &rows);
  if (rows.empty() || rows[0][0] != std::to_string(CoachLeavingAtSeasonEnd)) return false;
  DbSelectAsText("SELECT Tipo FROM Obiettivi_Allenatori WHERE IdSquadra=" + std::to_string(club) +
                     " AND Utente" + slot + "=2 AND Tipo=" + std::to_string(VacancyNextSeason),
                 &columns, &rows);
  return !rows.empty();
}

// The desk's answer a hands-off player gives to a message that needs one.
bool Answer(int form, std::string* error) {
  switch (form) {
    case NewsFormJobOffer:
      // A manager without a club takes the first bench offered, and so does
      // one whose board let him go at the season's end, for the next season.
      if (g_ManagerTeam[g_CurrentManager] <= 0 || LetGoTakesNextSeasonJob(g_SelectedSubject)) {
        OnAcceptJobOffer();
      } else {
        OnRefuseJobOffer();
      }
      return true;
    case NewsFormRenewalOffer:
      OnAcceptBoardRenewal();
      return true;
    case NewsFormOfficialise:
      if (DriveDealIsOwnSigning(g_SelectedSubject)) {
        OnOfficialiseTransfer();
      } else {
        OnCancelTransferConfirmed();
      }
      return true;
    case NewsFormEvaluateOffer:
    case NewsFormContractMeeting:
    case NewsFormTransferMeeting:
      return AnswerInPopup(form, error);
    default:
      g_MarkNewsAnswered = 1;
      MarkMessageAnswered();
      return true;
  }
}

// The current manager's messages that still need an answer: (IdNews, Idform).
std::vector<std::pair<int, int>> OpenMessages() {
  std::vector<std::pair<int, int>> open;
  NewsRow19 news;
  news.Open(
      "SELECT IdNews, Testo, TipoNews, DataNews, Letta, IdForm, Utente, Oggetto, IdAssociato, Gruppo, "
      "Sottogruppo, Sezione, Sbloccata, IdGiocatore1, IdGiocatore2, IdGiocatore3, IdGiocatore4, "
      "IdGiocatore5, "
      "IdGiocatore6 FROM News WHERE Utente=? AND NOT Sbloccata AND TipoNews=1",
      g_CurrentManager);
  for (; !news.Eof(); news.MoveNext()) open.emplace_back(news.IdNews, news.IdForm);
  return open;
}

// Answers the current manager's messages that need an answer, one at a time:
// an answer may answer others too (walking away from a contract meeting
// settles the player's other messages).
bool AnswerBlockingMessages(std::string* error) {
  int lastAnswered = 0;
  for (int answers = 0; answers < kMaxAnswers; ++answers) {
    const std::vector<std::pair<int, int>> open = OpenMessages();
    if (open.empty()) return true;
    const auto [newsId, form] = open.front();
    if (newsId == lastAnswered) {
      *error = Today() + ": message " + std::to_string(newsId) + " is still unanswered";
      return false;
    }
    if (!SelectMessage(newsId)) {
      *error = "message " + std::to_string(newsId) + " is not in the inbox";
      return false;
    }
    if (!Answer(form, error)) return false;
    lastAnswered = newsId;
  }
  return true;  // the end of the turn names what is left
}

// A manager who plays today with a call-up the turn would refuse gets the automatic one.
void FixCallUp() {
  const int slot = g_CurrentManager;
  if (g_ManagerTeam[slot] <= 0 || CheckManagerFixtures(slot, 1) != 1) return;
  if (CheckCallUp(slot) != CallUpValid) AutoSelectLineup(g_ManagerTeam[slot]);
}

// One step of the hands-off player on the desk or the pre-match screen. A
// live match he finds under way (started and left) he plays to its end first;
// the card leads back to it in place of a simulation.
bool PlayOneTurn(std::string* error) {
  if (LiveMatchUnderway() && !DriveFinishLiveMatch(error)) return false;
  if (g_CurrentScreen == ScreenPreMatch) {
    // The line-ups: the hands-off player has his game simulated.
    if (g_PreMatchPhase == 1 &&
        (!DriveClickCheckBox(kPreMatchSkipLiveBox, error) || !ClickButton(kPreMatchPlayButton, error)))
      return false;
    if (LiveMatchUnderway() && !DriveFinishLiveMatch(error)) return false;
    return ClickButton(kPreMatchNextButton, error);
  }
  if (!OnDesk()) {
    *error =
        "neither the desk nor the pre-match screen is shown (screen " + std::to_string(g_CurrentScreen) + ")";
    return false;
  }
  // A step whose write finds the disk full ends the turn there: message 7007
  // shows, and the world stands still.
  bool (*const steps[])(std::string*) = {DriveSetTrainingWeek, DriveRenewSquad, DriveSignFreeAgents,
                                         DriveApplyForBench, AnswerBlockingMessages};
  for (const auto step : steps) {
    if (!step(error)) return false;
    if (DriveWorldStopped()) return true;
  }
  try {
    FixCallUp();
  } catch (const DbDiskFull&) {
    RequestNotice(MsgDiskFull);  // as inside a frame
    return Settle(error);
  }
  if (!ClickButton(kDeskEndTurnButton, error)) return false;
  if (const int message = ShownMessage(); message != 0 && !DriveWorldStopped()) {
    *error = Today() + ": the turn of manager " + std::to_string(g_CurrentManager) + " cannot end (message " +
             std::to_string(message) + ")";
    return false;
  }
  return true;
}

}  // namespace

bool DrivePlayOneTurn(std::string* error) { return PlayOneTurn(error); }

bool DriveWorldStopped() {
  if (g_MessageId != 0 && g_OverlayState == OverlayInfoBox && g_InfoPhase == OverlayPhaseShown) {
    std::string ignored;
    DriveClickButton(g_PopupLayer, g_InfoType == InfoComparison ? kCompareCloseButton : kCardCloseButton,
                     &ignored);
  }
  const int message = ShownMessage();
  return message == MsgDiskFull || message == MsgLastSeasonOver;
}

bool DriveWriteWizardRows(const std::vector<int>& clubs, bool* written, std::string* refused) {
  *written = false;
  // As inside a frame: a write that finds the disk full is undone, and the
  // player is told.
  try {
    if (!WriteWizardRows(clubs, refused)) return false;
  } catch (const DbDiskFull&) {
    RequestNotice(MsgDiskFull);
    return true;
  }
  *written = true;
  return true;
}

bool DriveWizardLastStep(std::string* error) {
  g_RequestedScreen = ScreenFriendlies;
  if (!Settle(error)) return false;
  for (const Button* b = g_ScreenLayer->Buttons().First(); b; b = g_ScreenLayer->Buttons().Next(b)) {
    if (b->onLeftClick == StartFirstSeason) return ClickButton(b->id, error);
  }
  *error = "the wizard's last step shows no Avanti";
  return false;
}

bool DriveState(const DriveLine& line, std::string* error) {
  if (!DriveNoArguments(line, error)) return false;
  PrintState();
  return true;
}

bool DriveNewCareer(const DriveLine& line, std::string* error) {
  std::vector<int> clubs;
  std::istringstream in(line.args);
  for (std::string word; in >> word;) {
    std::size_t used = 0;
    int club = 0;
    try {
      club = std::stoi(word, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used == 0 || used != word.size()) {
      *error = "expects 1 to 4 club ids";
      return false;
    }
    clubs.push_back(club);
  }
  DbResetWorkingDatabase();
  bool written = false;
  if (!DriveWriteWizardRows(clubs, &written, error)) return false;
  if (!written) return Settle(error);  // the disk is full: message 7007 shows
  return DriveWizardLastStep(error);
}

bool DriveEndTurn(const DriveLine& line, std::string* error) {
  if (!DriveNoArguments(line, error)) return false;
  if (!OnDesk()) {
    *error = "the desk is not shown";
    return false;
  }
  if (!ClickButton(kDeskEndTurnButton, error)) return false;
  PrintState();
  return true;
}

bool DriveAutoplay(const DriveLine& line, std::string* error) {
  long long days = 0;
  if (!DriveParseInts(line.args, 1, &days) || days < 1 || days > kMaxAutoplayDays) {
    *error = "expects a number of days from 1 to 4000";
    return false;
  }
  const double until = g_CurrentDate + static_cast<double>(days);
  double lastDate = g_CurrentDate;
  int turnsOnOneDay = 0;
  while (g_CurrentDate < until) {
    if (DriveWorldStopped()) {
      PrintState();
      return true;
    }
    if (!PlayOneTurn(error)) return false;
    if (g_CurrentDate != lastDate) {
      lastDate = g_CurrentDate;
      turnsOnOneDay = 0;
      PrintState();
    } else if (++turnsOnOneDay > kMaxTurnsOnOneDay) {
      *error = Today() + ": the date does not move on";
      return false;
    }
  }
  return true;
}
