#include "drive/DriveRenewals.h"

#include <algorithm>
#include <map>
#include <vector>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsPlayers.h"
#include "drive/DriveFrame.h"
#include "drive/DriveInfoCommands.h"
#include "drive/DriveTurnCommands.h"
#include "finance/FinanceBudgets.h"
#include "finance/GameDateParts.h"
#include "info/InfoBox.h"
#include "info/InfoBoxIds.h"
#include "info/PlayerCard.h"
#include "market/ContractMoney.h"
#include "market/ContractPopup.h"
#include "market/NegotiationPopup.h"
#include "market/TransferTalks.h"
#include "season/Retirements.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/CheckBox.h"
#include "shell/gui/ComboBox.h"
#include "shell/ScreenIds.h"
#include "shell/gui/Grid.h"
#include "shell/gui/Spinner.h"

namespace {

// The squad the hands-off player keeps for the next season, one above the
// eleven he needs so that a late departure leaves him eleven.
constexpr int kSquadKept = 12;
// Talks he opens with one player in one season before he gives up on him.
constexpr int kContractTries = 3;
// A club's squad holds at most this many players.
constexpr int kLargestSquad = 14;
// The kinds of contract talk he opens (Trattative.TipoTrattativa).
constexpr int kFreeAgentKind = 2;
constexpr int kRenewalKind = 3;
// Offers in one meeting: the third ends the meeting whatever the answer.
constexpr int kOffersPerMeeting = 3;
// Each new offer of a meeting adds this share of the request to the wage.
constexpr int kRaisePercent = 10;
constexpr int kWageStep = 10000;
// The months he opens renewals in: from July to February, so that each talk
// ends and its deal is made official while the market's daily jobs run.
constexpr int kLastRenewalMonth = 2;
constexpr int kFirstRenewalMonth = 7;
// The contract face's widgets.
constexpr int kStatusBox = 1;
constexpr int kWageSpinner = 1;
constexpr int kYearsSpinner = 2;
constexpr int kClauseBox = 1;
constexpr int kOfferButton = 4;
constexpr int kLongestContract = 5;
// Clicks on a spinner's arrow before the driver gives up on a value.
constexpr int kMaxSpinnerClicks = 400;
// The coaching jobs screen's list and its Candidati; a manager without a
// bench applies for every one listed once a week.
constexpr int kJobsGrid = 1;
constexpr int kApplyButton = 1;
constexpr int kDaysBetweenApplications = 7;

// Each manager's last week of applications, by slot (a date of another
// career, later than today, counts as none).
double g_LastApplication[kMaxManagers + 1] = {};

// Talks opened per player this season: (season, player) -> tries.
std::map<std::pair<int, int>, int> g_ContractTries;

int ManagerClub() { return g_ManagerTeam[std::clamp(g_CurrentManager, 0, kMaxManagers)]; }

// The first column of each row of a query with two integer columns.
template <class... P>
std::vector<int> Ids(const std::string& sql, const P&... params) {
  std::vector<int> ids;
  GiocatoriRow2 rows;
  rows.Open(sql, params...);
  for (; !rows.Eof(); rows.MoveNext()) ids.push_back(rows.IdGiocatore);
  return ids;
}

bool RenewalMonth() {
  GameDateParts today;
  today.SplitCurrentDate();
  return today.Month >= kFirstRenewalMonth || today.Month <= kLastRenewalMonth;
}

// A contract under way with the club: a talk, or its deal not yet carried
// out (kind 3 a renewal of one of its players, kind 2 a free agent).
std::string UnderWay(int kind) {
  const char* const talkClub = kind == kRenewalKind ? "Giocatori.IdSquadra" : "0";
  return "(IdGiocatore IN (SELECT IdGiocatore FROM TrattativeContratti WHERE IdSquadra=? AND "
         "IdSquadraAttuale=" +
         std::string(talkClub) +
         ") OR IdGiocatore IN (SELECT RIC1 FROM Trattative WHERE TipoTrattativa=" + std::to_string(kind) +
         " AND Mittente=? AND Progresso BETWEEN 50 AND 92))";
}

// The players who stay past the coming 1 July (their renewals and the free
// agents signing for the club included; a veteran who may retire then is
// not counted), the squad now with the free agents on their way, and the
// expiring ones he may ask to stay, best first.
struct SquadOutlook {
  int staying = 0;
  int squad = 0;
  std::vector<int> expiring;
};

SquadOutlook Outlook(int club) {
  const double julyFirst = DateSerialFromParts(1, 7, g_SeasonYear + 1);
  const std::string renewing = UnderWay(kRenewalKind);
  const int signing = static_cast<int>(
      Ids("SELECT IdGiocatore, 0 FROM Giocatori WHERE IdSquadra=0 AND " + UnderWay(kFreeAgentKind), club,
          club)
          .size());
  SquadOutlook outlook;
  // A player who may retire on 1 July is not counted on.
  GiocatoriRow10 staying;
  staying.Open(
      "SELECT Nome, Cognome, Ruolo, IdGiocatore, Generale, Nascita, Nazione, FineContratto, Stipendio, "
      "NBAEscape "
      "FROM Giocatori WHERE IdSquadra=? AND Futuro<>-1 AND (FineContratto>? OR " +
          renewing + ")",
      club, julyFirst, club, club);
  outlook.staying = signing;
  for (; !staying.Eof(); staying.MoveNext()) {
    if (RetirementChance(staying.Nascita, staying.Generale, julyFirst) == 0) ++outlook.staying;
  }
  outlook.squad =
      signing + static_cast<int>(Ids("SELECT IdGiocatore, 0 FROM Giocatori WHERE IdSquadra=?", club).size());
  outlook.expiring =
      Ids("SELECT IdGiocatore, 0 FROM Giocatori WHERE IdSquadra=? AND Futuro<>-1 AND "
          "FineContratto<=? AND NOT " +
              renewing + " ORDER BY Generale DESC",
          club, julyFirst, club, club);
  return outlook;
}

bool InfoBoxShown() { return g_OverlayState == OverlayInfoBox && g_InfoPhase == OverlayPhaseShown; }

// The player card's market tab, its button (Rinnovo or Offri) when the card
// shows it, then the card's close button.
bool AskOnCard(int player, int button, std::string* error) {
  g_InfoType = InfoPlayerCard;
  g_InfoSubject = player;
  if (!DriveSettle(DriveLine{}, error)) return false;
  if (!InfoBoxShown()) {
    *error = "the card of player " + std::to_string(player) + " did not open";
    return false;
  }
  if (!DriveClickButton(g_PopupLayer, kCardMarketTab, error)) return false;
  if (const Button* ask = g_PopupLayer->FindButton(button); ask && ask->visible && ask->enabled) {
    if (!DriveClickButton(g_PopupLayer, button, error)) return false;
    if (DriveWorldStopped()) return true;  // the disk is full: the card closed, message 7007 shows
  }
  return DriveClickButton(g_PopupLayer, kCardCloseButton, error);
}

// Clicks the spinner's arrows until it shows the value (or its limit).
void SetSpinner(int id, int value) {
  for (int clicks = 0; clicks < kMaxSpinnerClicks; ++clicks) {
    const Spinner* s = g_PopupLayer->FindSpinner(id);
    if (!s || !s->visible || !s->enabled) return;
    const int target = std::clamp(value, s->minimum, s->maximum);
    if (s->value == target) return;
    const int arrowLeft = s->value < target ? s->x + s->width - s->arrowWidth : s->x;
    DriveClickAt(arrowLeft + s->arrowWidth / 2, s->y + s->height / 2);
  }
}

bool TalkGoesOn() {
  const Button* offer = g_PopupLayer->FindButton(kOfferButton);
  return offer && offer->visible;
}

}  // namespace

bool DriveRenewSquad(std::string* error) {
  const int club = ManagerClub();
  if (club <= 0 || !RenewalMonth()) return true;
  const SquadOutlook outlook = Outlook(club);
  int wanted = kSquadKept - outlook.staying;
  for (const int player : outlook.expiring) {
    if (wanted <= 0 || DriveWorldStopped()) break;
    int& tries = g_ContractTries[{g_SeasonYear, player}];
    if (tries >= kContractTries) continue;
    ++tries;
    if (!AskOnCard(player, kCardRenewButton, error)) return false;
    --wanted;
  }
  return true;
}

bool DriveSignFreeAgents(std::string* error) {
  const int club = ManagerClub();
  if (club <= 0 || !IsBeforeOfferDeadline()) return true;
  const SquadOutlook outlook = Outlook(club);
  int wanted = std::min(kSquadKept - outlook.staying, kLargestSquad - outlook.squad);
  if (wanted <= 0) return true;
  const int limit = MaxWageOffer(club, WageLevelStarter);
  GiocatoriRow21 agents;
  BaseQueryText(5);
  // The best of those no better than his squad's average: a better one has
  // clubs above his courting him and seldom came.
  agents.Open(AppendQueryText("%s WHERE IdSquadra=0 AND Generale<=(SELECT AVG(Generale) FROM Giocatori WHERE "
                              "IdSquadra=?) AND NOT %s ORDER BY Generale DESC",
                              UnderWay(kFreeAgentKind).c_str()),
              club, club, club);
  for (; !agents.Eof() && wanted > 0 && !DriveWorldStopped(); agents.MoveNext()) {
    const int age = static_cast<int>((g_CurrentDate - agents.Nascita) / 365);
    if (ContractSalaryRequest(agents.Generale, agents.Ambizione, agents.Flessibilita, age, 0) > limit)
      continue;
    int& tries = g_ContractTries[{g_SeasonYear, agents.Idgiocatore}];
    if (tries >= kContractTries) continue;
    ++tries;
    if (!AskOnCard(agents.Idgiocatore, kCardOfferButton, error)) return false;
    --wanted;
  }
  return true;
}

bool DriveDealIsOwnSigning(int deal) {
  return !Ids("SELECT Id, 0 FROM Trattative WHERE Id=? AND TipoTrattativa=? AND Mittente=?", deal,
              kFreeAgentKind, ManagerClub())
              .empty();
}

bool DrivePopupIsOwnContract() {
  if (g_PopupIsPlayer != 1 || g_PopupContractRow.Eof() || g_PopupContractRow.IDSquadra != ManagerClub())
    return false;
  const int from = g_PopupContractRow.IdSquadraAttuale;
  return from == g_PopupContractRow.IDSquadra || from == 0;
}

bool DriveNegotiateContract(std::string* error) {
  if (!g_PopupContractEvaluator) return true;
  const ContractEvaluator& e = *g_PopupContractEvaluator;
  // The squad place he asks for (the combo's last item for one who asks for none).
  const int status = std::clamp(e.RequestedStatus, 1, kLongestContract) - 1;
  if (const ComboBox* box = g_PopupLayer->FindComboBox(kStatusBox);
      box && box->enabled && box->selectedIndex != status &&
      !DrivePickItem(g_PopupLayer, kStatusBox, status, error))
    return false;
  SetSpinner(kYearsSpinner, std::clamp(e.RequestedYears, 1, kLongestContract));
  if (const CheckBox* clause = g_PopupLayer->FindCheckBox(kClauseBox);
      clause && clause->checked != e.RequestedClause)
    DriveClickAt((clause->x + clause->right) / 2, (clause->y + clause->bottom) / 2);
  // The wage he asks for, rounded up to the spinner's step, then more at each
  // objection, as far as the club's limit lets the spinner go.
  const int request = (e.RequestedSalary + kWageStep - 1) / kWageStep;
  for (int offer = 0; offer < kOffersPerMeeting && TalkGoesOn(); ++offer) {
    SetSpinner(kWageSpinner, request + request * kRaisePercent * offer / 100);
    if (!DriveClickButton(g_PopupLayer, kOfferButton, error)) return false;
  }
  return true;
}

bool DriveApplyForBench(std::string* error) {
  double& last = g_LastApplication[std::clamp(g_CurrentManager, 0, kMaxManagers)];
  const double since = g_CurrentDate - last;
  if (ManagerClub() > 0 || (since >= 0 && since < kDaysBetweenApplications)) return true;
  last = g_CurrentDate;
  g_RequestedScreen = ScreenCoachingJobs;
  if (!DriveSettle(DriveLine{}, error)) return false;
  // Every bench listed, the list scrolled down to it: its row, then
  // Candidati when it is offered.
  for (int row = 0;; ++row) {
    const Grid* jobs = g_ScreenLayer->FindGrid(kJobsGrid);
    if (g_CurrentScreen != ScreenCoachingJobs || !jobs || row >= jobs->rowCount) break;
    if (!DriveClickGridRow(kJobsGrid, row, error)) return false;
    if (const Button* apply = g_ScreenLayer->FindButton(kApplyButton);
        apply && apply->visible && apply->enabled)
      if (!DriveClickButton(g_ScreenLayer, kApplyButton, error)) return false;
  }
  g_RequestedScreen = ScreenDesk;
  return DriveSettle(DriveLine{}, error);
}
