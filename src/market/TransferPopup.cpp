// The club face of the negotiation pop-up: the two clubs side by side, three
// player slots each and the money; the computer club answers through the
// transfer evaluator.
#include "market/TransferPopup.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFinance.h"
#include "db/RecordsPlayers.h"
#include "finance/GameDateParts.h"
#include "market/ContractTalks.h"
#include "market/NegotiationPopup.h"
#include "market/TransferTalks.h"
#include "news/Desk.h"
#include "news/NewsItem.h"
#include "news/NewsTransfer.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/Label.h"
#include "shell/gui/Spinner.h"
#include "squad/TeamMateNames.h"

// Shows a negotiation between two clubs and turns the manager's clicks into an offer, a decision
// or a meeting step. BuildTransferPopup creates the widgets for the current variant, loads the
// negotiation when there is one, and fills in the clubs, squads and money. The click handlers read
// the widgets back into the evaluator's Offer. A new bid goes to OpenTransferNegotiation, a
// decision on a received bid is written straight to the negotiation row, and a meeting action goes
// through the evaluator's HoldMeeting. The evaluator, the row and the two id lists are globals
// shared by these steps, so building must come before any handler runs.
std::unique_ptr<TransferEvaluator> g_PopupTransferEvaluator;
TrattativeRow24b g_PopupNegotiationRow;
// Player ids behind the combo boxes: entry k-1 belongs to item k, because item 0 is the blank one.
// The three boxes of a side share one list, so ListSquad must refill the ids whenever it refills
// the boxes.
int g_PopupOfferedIds[kPopupSquadIds];
int g_PopupRequestedIds[kPopupSquadIds];

namespace {

// The order matters: code compares with <= TeamPopupOfferReceived and >= TeamPopupMeeting to tell
// bids from meetings. BuildTransferPopup turns 2 into 3 itself when the manager's club is the
// receiver of the loaded deal.
enum TeamPopupVariant {
  TeamPopupNewOffer = 0,
  TeamPopupOfferReceived = 1,
  TeamPopupMeeting = 2,
  TeamPopupMeetingReceived = 3,
};

// Widget ids, per kind in the order they are added.
constexpr int kCloseButton = kPopupCloseButton;
// Ids follow the order in which BuildTransferPopup adds the widgets, so a label or button inserted
// earlier shifts the later ones. Label 3 is the evaluator's reply in a meeting but the bid note in
// variant 0, which has no reply label.
constexpr int kSenderLabel = 1;
constexpr int kReceiverLabel = 2;
constexpr int kReplyLabel = 3;
constexpr int kMoneyCapLabel = 4;  // variant 2: the stored sum was above the budget, or nothing is offered
constexpr int kBidNoteLabel = 3;   // variant 0: nothing is offered yet
constexpr int kSenderIcon = 0;
constexpr int kReceiverIcon = 1;
constexpr int kMoneySpinner = 1;
constexpr int kBidButton = 2;           // variant 0's Offri
constexpr int kMeetingOfferButton = 4;  // variant 2's Offri
// Combo boxes 1..3 hold the offered players (3 on top), 4..6 the requested.
constexpr int kOfferedBoxes[3] = {3, 2, 1};    // OFF1, OFF2, OFF3
constexpr int kRequestedBoxes[3] = {6, 5, 4};  // RIC1, RIC2, RIC3

constexpr int kMoneyStep = 10000;
constexpr int kMoneyCapX = 200;
constexpr int kMoneyCapY = 300;
constexpr int kMoneyCapWidth = 470;
// Variant 0's note, left of its Offri.
constexpr int kBidNoteX = 115;
constexpr int kBidNoteY = 307;
constexpr int kBidNoteWidth = 235;
// Said while an offer holds neither money nor a player.
constexpr const char* kEmptyOfferNote = "Indica una somma o un giocatore da offrire.";
constexpr int kOtherLeagueFlag = 7;
const char* const kRoleTags[] = {"", "(PM)", "(G)", "(AP)", "(AG)", "(C)"};

int Slot() { return std::clamp(g_CurrentManager, 0, kMaxManagers); }
int ManagerTeam() { return g_ManagerTeam[Slot()]; }
bool ManagerIsSender() {
  return g_PopupTeamVariant == TeamPopupNewOffer || g_PopupTeamVariant == TeamPopupMeeting;
}

// Does nothing when the layer has no such label. Since the variants build different widgets, the
// lookups here and in the helpers below are checked for null.
void SetLabel(int id, const std::string& text) {
  if (Label* label = g_PopupLayer->FindLabel(id)) label->text = text;
}

void ShowButtons(int from, int to, bool visible) {
  for (int id = from; id <= to; ++id)
    if (Button* b = g_PopupLayer->FindButton(id)) b->visible = visible;
}

void EnableOfferWidgets(bool offered, bool requested) {
  for (int i = 0; i < 3; ++i) {
    if (ComboBox* c = g_PopupLayer->FindComboBox(kOfferedBoxes[i])) c->enabled = offered;
    if (ComboBox* c = g_PopupLayer->FindComboBox(kRequestedBoxes[i])) c->enabled = requested;
  }
}

void EnableMoney(bool enabled) {
  if (Spinner* s = g_PopupLayer->FindSpinner(kMoneySpinner)) s->enabled = enabled;
}

// The spinner counts steps of 10,000, so 1,250,000 becomes 125 and a remainder below one step is
// dropped. The value is assigned as it is, even above the spinner's maximum; CapMeetingMoney
// relies on seeing that excess.
void SetMoney(int money) {
  if (Spinner* s = g_PopupLayer->FindSpinner(kMoneySpinner)) s->value = money / kMoneyStep;
}

void SetFlag(int icon, int frame) {
  if (IconStrip* strip = g_PopupLayer->FindIconStrip(1)) strip->iconFrame[icon] = frame;
}

std::string PlayerItemText(const GiocatoriRow6b& p) {
  std::string text = ClubPlayerName(p.IdGiocatore, p.IdSquadra, p.Nome, p.Cognome, PlayerNameInList) + " ";
  if (p.Ruolo >= 1 && p.Ruolo <= 5) text += kRoleTags[p.Ruolo];
  return text;
}

// Item 0 is the blank entry that means "no player". It must stay first, because SelectedId and
// OnBoxChosen treat index 0 as an empty slot.
void ResetBoxes(const int (&boxes)[3]) {
  for (int id : boxes)
    if (ComboBox* c = g_PopupLayer->FindComboBox(id)) {
      c->Clear();
      c->AddItem("", 0);
      c->selectedIndex = 0;
    }
}

// True when the manager's club has any stored negotiation asking for this player, whatever its
// Progresso; ended ones count for as long as their row exists.
bool AlreadyRequested(int player) {
  TrattativeRow24b row;
  BaseQueryText(2);
  row.Open(AppendQueryText("%s WHERE Mittente=%d AND (RIC1=%d OR RIC2=%d OR RIC3=%d)", ManagerTeam(), player,
                           player, player));
  return !row.Eof();
}

// Lists a squad into one side's three boxes; `chosen` are the side's
// slot 1..3 players, preselected in the boxes from the top down.
void ListSquad(int club, const int (&boxes)[3], int* ids, const int (&chosen)[3], bool skipRequested) {
  // Zeroing the whole list first means that an index past the end of a shorter squad reads as 0,
  // an empty slot, and not as a player of the club listed before.
  std::fill(ids, ids + kPopupSquadIds, 0);
  ResetBoxes(boxes);
  GiocatoriRow6b squad;
  squad.Open(
      "SELECT Nome, Cognome, IdGiocatore, Ruolo, Nazione, IdSquadra FROM Giocatori WHERE IdSquadra = ? "
      "ORDER BY Ruolo, Cognome, Nome",
      club);
  int count = 0;
  // Stops at kPopupSquadIds players so that ids is never overrun; later players in the role and
  // name order are not listed.
  for (; !squad.Eof() && count < kPopupSquadIds; squad.MoveNext()) {
    // A skipped player takes neither an id nor an item, which keeps both numberings in step. With
    // the second of three players skipped, the third gets ids[1] and item 2.
    if (skipRequested && AlreadyRequested(squad.IdGiocatore)) continue;
    ids[count++] = squad.IdGiocatore;
    const std::string text = PlayerItemText(squad);
    for (int slot = 0; slot < 3; ++slot) {
      ComboBox* c = g_PopupLayer->FindComboBox(boxes[slot]);
      if (!c) continue;
      c->AddItem(text.c_str(), squad.Nazione);
      // count has already been advanced past this player, so it equals his item index: the first
      // player listed is stored in ids[0] and is item 1, after the blank.
      if (chosen[slot] > 0 && chosen[slot] == squad.IdGiocatore) c->selectedIndex = count;
    }
  }
}

// What the manager's club still has available for the market this season.
int AvailableBudget() {
  GameDateParts today;
  today.SplitCurrentDate();
  FinanzeRow23 finance;
  BaseQueryText(20);
  finance.Open(
      AppendQueryText("%s WHERE IdSquadra=%d AND Mese = 0 AND Anno=%d", ManagerTeam(), today.SeasonYear));
  // Without a finance row for the season the budget counts as 0. The money spinner's maximum is
  // then 0 and an offer can hold players only.
  return finance.Eof() ? 0 : finance.BudgetDisp;
}

// At a meeting the manager may offer no more money than his club has
// available: a sum agreed earlier above it comes down to it, and he is told.
void CapMeetingMoney(Spinner& money) {
  // Needs the maximum set from the budget and the stored sum already in the spinner, so it runs
  // after FillTransferPopup. With a maximum of 250 and a stored value of 300, the spinner drops to
  // 250 and the note names 2,500,000.
  if (g_PopupTeamVariant != TeamPopupMeeting || money.value <= money.maximum) return;
  money.value = money.maximum;
  char sum[24];
  FormatThousands(sum, static_cast<double>(money.maximum) * kMoneyStep, true);
  SetLabel(kMoneyCapLabel, std::string("L'offerta in denaro \xE8 stata ridotta a ") + sum +
                               ": il budget disponibile non consente di pi\xF9.");
}

// Leagues 1 to 6 have a flag frame of their own and any other value shares frame 7: league 3 gives
// 3, while 0 and 12 both give 7.
int ClubFlag(int league) { return league >= 1 && league < kOtherLeagueFlag ? league : kOtherLeagueFlag; }

void ShowOtherClub(int club, bool onLeft) {
  SquadreRow4b row;
  row.Open("SELECT Nome, Id, IdCampionato, Girone FROM Squadre WHERE Squadre.Id = ?", club);
  if (row.Eof()) return;
  SetLabel(onLeft ? kSenderLabel : kReceiverLabel, row.Nome);
  SetFlag(onLeft ? kSenderIcon : kReceiverIcon, ClubFlag(row.IdCampionato));
}

// Here g_PopupSubject is the id of a negotiation, whereas in a new bid it is the id of the player
// asked for. Returns false when the row no longer exists, and the row's Eof then tells later code
// so.
bool LoadPopupNegotiation() {
  BaseQueryText(2);
  g_PopupNegotiationRow.Open(AppendQueryText("%s WHERE Id=%d", g_PopupSubject));
  if (g_PopupNegotiationRow.Eof()) return false;
  SetMoney(g_PopupNegotiationRow.OFFSoldi);
  return true;
}

void FillTransferPopup() {
  const bool sender = ManagerIsSender();
  const int variant = g_PopupTeamVariant;
  const TrattativeRow24b& deal = g_PopupNegotiationRow;
  const bool haveDeal = variant != TeamPopupNewOffer && !deal.Eof();
  SetLabel(sender ? kSenderLabel : kReceiverLabel, g_ManagerTeamName[Slot()]);
  SetFlag(sender ? kSenderIcon : kReceiverIcon, std::clamp(g_ManagerLeague[Slot()], 1, kOtherLeagueFlag));

  const int noOne[3] = {0, 0, 0};
  const int requested[3] = {haveDeal ? deal.RIC1 : g_PopupSubject, haveDeal ? deal.RIC2 : 0,
                            haveDeal ? deal.RIC3 : 0};
  const int offered[3] = {haveDeal ? deal.OFF1 : 0, haveDeal ? deal.OFF2 : 0, haveDeal ? deal.OFF3 : 0};
  // The sender stands on the left with the offered boxes, the receiver on the right with the
  // requested ones. The manager's own squad therefore fills whichever side his club plays in this
  // deal, and the other club's squad fills the opposite one.
  if (sender)
    ListSquad(ManagerTeam(), kOfferedBoxes, g_PopupOfferedIds, haveDeal ? offered : noOne, false);
  else
    ListSquad(ManagerTeam(), kRequestedBoxes, g_PopupRequestedIds, haveDeal ? requested : noOne, false);

  int other = 0;
  if (variant == TeamPopupNewOffer) {
    GiocatoriRow6b player;
    player.Open(
        "SELECT Nome, Cognome, IdGiocatore, Ruolo, Nazione, IdSquadra FROM Giocatori WHERE IdGiocatore = ?",
        g_PopupSubject);
    if (!player.Eof()) other = player.IdSquadra;
  } else if (haveDeal) {
    other = sender ? deal.Destinatario : deal.Mittente;
  }
  ShowOtherClub(other, !sender);
  // Only a new bid hides players already asked for. At a meeting the requested players belong to
  // this very negotiation, so hiding them would empty the boxes that should show them.
  if (sender)
    ListSquad(other, kRequestedBoxes, g_PopupRequestedIds, requested, variant == TeamPopupNewOffer);
  else
    ListSquad(other, kOfferedBoxes, g_PopupOfferedIds, offered, false);

  if (haveDeal) SetMoney(deal.OFFSoldi);
  // A bid from another manager can only be accepted or refused.
  if (variant == TeamPopupOfferReceived && haveDeal && UserSlotOfTeam(deal.Mittente) != -1)
    ShowButtons(2, 2, false);
}

// Turns a box's selection into a player id, for example item 4 into ids[3]. A missing box, the
// blank item or an index out of range gives 0, the empty slot of a TransferOffer.
int SelectedId(int box, const int* ids) {
  const ComboBox* c = g_PopupLayer->FindComboBox(box);
  const int k = c ? c->selectedIndex : 0;
  return k >= 1 && k <= kPopupSquadIds ? ids[k - 1] : 0;
}

void ReadTransferOfferFromWidgets(TransferOffer& o) {
  o.OFF1 = SelectedId(kOfferedBoxes[0], g_PopupOfferedIds);
  o.OFF2 = SelectedId(kOfferedBoxes[1], g_PopupOfferedIds);
  o.OFF3 = SelectedId(kOfferedBoxes[2], g_PopupOfferedIds);
  o.RIC1 = SelectedId(kRequestedBoxes[0], g_PopupRequestedIds);
  o.RIC2 = SelectedId(kRequestedBoxes[1], g_PopupRequestedIds);
  o.RIC3 = SelectedId(kRequestedBoxes[2], g_PopupRequestedIds);
  const Spinner* s = g_PopupLayer->FindSpinner(kMoneySpinner);
  o.OFFSoldi = s ? s->value * kMoneyStep : 0;
}

// The requested players are not written: their boxes are disabled at meetings, so only the
// exchange players and the money can change. The row is stored and then read again, so that later
// steps work on what the table holds.
void WriteOfferIntoRow(const TransferOffer& o) {
  g_PopupNegotiationRow.SetField("OFF1", o.OFF1);
  g_PopupNegotiationRow.SetField("OFF2", o.OFF2);
  g_PopupNegotiationRow.SetField("OFF3", o.OFF3);
  g_PopupNegotiationRow.SetField("OFFSoldi", o.OFFSoldi);
  g_PopupNegotiationRow.Update();
  g_PopupNegotiationRow.RefreshRow();
}

// The numbers match TransferProgress: a meeting set (2), awaiting one (3), lapsed (8), contract
// talks (50) and a withdrawal by either side (94, 95). After any other answer the meeting goes on
// and the buttons stay.
bool AnswerEndsMeeting(int answer) {
  return answer == 2 || answer == 3 || answer == 8 || answer == 50 || answer == 94 || answer == 95;
}

// The close button is hidden while a meeting runs, so this is where it comes back. Buttons 2 to 4
// are the sender's three actions and 2 to 6 the receiver's five; a button added to either set must
// widen its range.
void EndTransferTalkIfConcluded(int answer) {
  if (g_PopupTeamVariant < TeamPopupMeeting || !AnswerEndsMeeting(answer)) return;
  EnableOfferWidgets(false, false);
  EnableMoney(false);
  ShowButtons(2, g_PopupTeamVariant == TeamPopupMeeting ? 4 : 6, false);
  ShowButtons(kCloseButton, kCloseButton, true);
}

// The action must be set before HoldMeeting, which is called without arguments. The reply text is
// taken from the global g_QueryText, so it is copied into the label straight after the call,
// before other work can reuse the buffer.
int HoldMeetingStep(int action) {
  TransferEvaluator& e = *g_PopupTransferEvaluator;
  e.Action = action;
  const int answer = e.HoldMeeting();
  SetLabel(kReplyLabel, g_QueryText);
  return answer;
}

// A decision on a bid received: written, announced, the message answered.
void ConcludeReceivedBid() {
  // The callers have only set fields. The row must be stored and refreshed before
  // PostTransferTalksUpdate, which is given this row to announce the decision.
  g_PopupNegotiationRow.Update();
  g_PopupNegotiationRow.RefreshRow();
  PostTransferTalksUpdate(g_PopupNegotiationRow);
  g_PopupPhase = OverlayPhaseClose;
  g_MarkNewsAnswered = true;
  MarkMessageAnswered();
}

// A bid or a meeting is answered only by the manager of the club its message
// waits for.
bool ManagerHoldsTheDeal() {
  if (g_PopupNegotiationRow.Eof() || ManagerTeam() <= 0) return false;
  const int form =
      g_PopupTeamVariant == TeamPopupOfferReceived ? NewsFormEvaluateOffer : NewsFormTransferMeeting;
  return ClubAnsweringDeal(form, g_PopupNegotiationRow) == ManagerTeam();
}

// Checked at the start of the answering handlers, so a click changes nothing when the negotiation
// is gone or another club is due to answer.
bool MeetingReady() { return g_PopupTransferEvaluator && ManagerHoldsTheDeal(); }

bool AnyChosen(const int (&boxes)[3]) {
  bool anyone = false;
  for (int id : boxes)
    if (const ComboBox* c = g_PopupLayer->FindComboBox(id)) anyone = anyone || c->selectedIndex >= 1;
  return anyone;
}

// The same rule as EnableOfferButton, applied to the offer that was read, so the click handler
// does not depend on the button having been disabled.
bool OffersSomething(const TransferOffer& o) {
  return o.OFFSoldi > 0 || o.OFF1 > 0 || o.OFF2 > 0 || o.OFF3 > 0;
}

// The manager's offer holds money or a player of his, or it is not sent
// (the pop-up says why); a bid also asks for at least one player: his club
// is the one it goes to.
void EnableOfferButton() {
  const bool bid = g_PopupTeamVariant == TeamPopupNewOffer;
  if (!bid && g_PopupTeamVariant != TeamPopupMeeting) return;
  const Spinner* money = g_PopupLayer->FindSpinner(kMoneySpinner);
  const bool offers = (money && money->value > 0) || AnyChosen(kOfferedBoxes);
  if (Button* b = g_PopupLayer->FindButton(bid ? kBidButton : kMeetingOfferButton))
    b->enabled = offers && (!bid || AnyChosen(kRequestedBoxes));
  // Label 4 of a meeting also carries the message about reduced money. So the note is cleared only
  // when it holds the empty-offer text; a reduction message survives later changes unless the
  // offer becomes empty.
  Label* note = g_PopupLayer->FindLabel(bid ? kBidNoteLabel : kMoneyCapLabel);
  if (!note) return;
  if (!offers) {
    note->text = kEmptyOfferNote;
  } else if (note->text == kEmptyOfferNote) {
    note->text.clear();
  }
}

// Keeps a player from filling two slots of one side. The three boxes list the same players in the
// same order, so an equal index means the same player: choosing item 5 in box 1 blanks box 3 if
// that showed item 5. The blank item is exempt, as several slots may be empty.
void OnBoxChosen(const int (&boxes)[3], int changed) {
  const ComboBox* c = g_PopupLayer->FindComboBox(changed);
  if (c && c->selectedIndex >= 1)
    for (int id : boxes)
      if (ComboBox* other = g_PopupLayer->FindComboBox(id); other && id != changed)
        if (other->selectedIndex == c->selectedIndex) other->selectedIndex = 0;
  EnableOfferButton();
}

void OnOfferedPlayer1Chosen() { OnBoxChosen(kOfferedBoxes, 1); }
void OnOfferedPlayer2Chosen() { OnBoxChosen(kOfferedBoxes, 2); }
void OnOfferedPlayer3Chosen() { OnBoxChosen(kOfferedBoxes, 3); }
void OnRequestedPlayer4Chosen() { OnBoxChosen(kRequestedBoxes, 4); }
void OnRequestedPlayer5Chosen() { OnBoxChosen(kRequestedBoxes, 5); }
void OnRequestedPlayer6Chosen() { OnBoxChosen(kRequestedBoxes, 6); }
// Indexed by the same i as the places table in BuildTransferPopup, so entry i must be the callback
// for box i + 1.
constexpr WidgetCallback kBoxCallbacks[6] = {OnOfferedPlayer1Chosen,   OnOfferedPlayer2Chosen,
                                             OnOfferedPlayer3Chosen,   OnRequestedPlayer4Chosen,
                                             OnRequestedPlayer5Chosen, OnRequestedPlayer6Chosen};

void OnTransferOfferClicked() {
  if (!g_PopupTransferEvaluator) return;
  TransferOffer& offer = g_PopupTransferEvaluator->Offer;
  ReadTransferOfferFromWidgets(offer);
  // Must come before the RIC1 test: a lone player chosen in the bottom requested box arrives as
  // RIC3, and OpenTransferNegotiation takes the receiving club from RIC1 and opens nothing when
  // that is 0.
  CloseOfferGaps(offer);
  if (!OffersSomething(offer)) return;  // an offer of nothing: the button is disabled
  if (g_PopupTeamVariant == TeamPopupNewOffer) {
    if (offer.RIC1 == 0) return;  // nobody asked for: the button is disabled
    OpenTransferNegotiation(ManagerTeam(), offer, 0, 0, 1);
    g_PopupPhase = OverlayPhaseClose;
    return;
  }
  if (!MeetingReady()) return;
  // The new terms are stored in the row before the evaluator answers, so the row and the
  // evaluator's Offer hold the same exchange players and money when the meeting step runs.
  WriteOfferIntoRow(offer);
  EndTransferTalkIfConcluded(HoldMeetingStep(TransferActionOffer));
}

void OnProposeMeetingClicked() {
  if (!MeetingReady()) return;
  if (g_PopupTeamVariant == TeamPopupOfferReceived) {
    // 2 is TransferMeetingSet. ProxUpdate gets the meeting day worked out for the two clubs, and
    // the bid is then concluded like an acceptance or a refusal.
    g_PopupNegotiationRow.SetField("Progresso", 2);
    g_PopupNegotiationRow.SetField(
        "ProxUpdate", NextMeetingDate(g_PopupNegotiationRow.Mittente, g_PopupNegotiationRow.Destinatario));
    ConcludeReceivedBid();
    return;
  }
  EndTransferTalkIfConcluded(HoldMeetingStep(TransferActionMeetAgain));
}

void OnAcceptOfferClicked() {
  if (!MeetingReady()) return;
  if (g_PopupTeamVariant == TeamPopupOfferReceived) {
    const TrattativeRow24b& d = g_PopupNegotiationRow;
    // Each player moving needs a contract talk with the club he would join, passed as the third
    // argument: requested players join the sender, offered ones the receiver. Empty slots are
    // skipped. Progresso 50 (TransferContractTalks) then marks that both clubs agree and the
    // players decide.
    for (int p : {d.RIC1, d.RIC2, d.RIC3})
      if (p != 0) OpenContractNegotiation(d.Id, p, d.Mittente, d.Destinatario);
    for (int p : {d.OFF1, d.OFF2, d.OFF3})
      if (p != 0) OpenContractNegotiation(d.Id, p, d.Destinatario, d.Mittente);
    g_PopupNegotiationRow.SetField("Progresso", 50);
    ConcludeReceivedBid();
    return;
  }
  EndTransferTalkIfConcluded(HoldMeetingStep(TransferActionAccept));
}

void OnRefuseOfferClicked(int value) {
  if (!MeetingReady()) return;
  g_PopupNegotiationRow.SetField("Progresso", RefusalProgress(value));
  g_PopupNegotiationRow.SetField("ProxUpdate", 0.0);
  ConcludeReceivedBid();
}

void OnAbandonTransferClicked() {
  if (!MeetingReady()) return;
  EndTransferTalkIfConcluded(HoldMeetingStep(g_PopupTeamVariant == TeamPopupMeeting
                                                 ? TransferActionSenderWithdraws
                                                 : TransferActionReceiverWithdraws));
}

void OnAskMoneyClicked() {
  if (!MeetingReady()) return;
  TransferOffer& offer = g_PopupTransferEvaluator->Offer;
  ReadTransferOfferFromWidgets(offer);
  // offer is a reference to the evaluator's own Offer, so a sum revised by the meeting step is
  // already in it when the call returns. It then goes to the row and the spinner; refreshing from
  // the widgets here would bring the old sum back.
  const int answer = HoldMeetingStep(TransferActionAskMoney);
  // The revised sum is the one on the table from now on.
  WriteOfferIntoRow(offer);
  SetMoney(offer.OFFSoldi);
  EnableOfferButton();
  EndTransferTalkIfConcluded(answer);
}

void OnAskPlayersClicked() {
  if (!MeetingReady()) return;
  TransferOffer& offer = g_PopupTransferEvaluator->Offer;
  ReadTransferOfferFromWidgets(offer);
  const int answer = HoldMeetingStep(TransferActionAskPlayers);
  const int offered[3] = {offer.OFF1, offer.OFF2, offer.OFF3};
  // Rebuilds the sender's boxes with the players now in the evaluator's Offer preselected, so the
  // pop-up shows the exchange that is written to the row next.
  ListSquad(g_PopupNegotiationRow.Mittente, kOfferedBoxes, g_PopupOfferedIds, offered, false);
  WriteOfferIntoRow(offer);
  EnableOfferButton();
  EndTransferTalkIfConcluded(answer);
}

Button* AddButton(const char* file, int width, int x, int y) {
  auto* b = new Button;
  b->Load(g_Screen, file, width, 26, 4, 4, 0);
  b->Move(x, y);
  g_PopupLayer->AddButton(b);
  return b;
}

void AddRefusalButtons() {
  const char* const files[] = {"Graphics/Btn/PopUp_ProponiA.rvk", "Graphics/Btn/PopUp_AccettaB.rvk",
                               "Graphics/Btn/PopUp_RifiutaA.rvk", "Graphics/Btn/PopUp_RifiutaB.rvk",
                               "Graphics/Btn/PopUp_RifiutaC.rvk"};
  for (int i = 0; i < 5; ++i) {
    Button* b = AddButton(files[i], 388, 210, 325 + 30 * i);
    if (i == 0) b->onLeftClick = OnProposeMeetingClicked;
    if (i == 1) b->onLeftClick = OnAcceptOfferClicked;
    if (i >= 2) {
      // The three refusal buttons are i = 2 to 4 and carry the values 1 to 3 that RefusalProgress
      // expects. Reordering the file list would change which reason gets stored.
      b->userValue = i - 1;
      b->onLeftClickValue = OnRefuseOfferClicked;
    }
  }
}

}  // namespace

void CloseOfferGaps(TransferOffer& o) {
  // The tuples hold references, so assigning to a, b and c changes the offer itself. The second
  // slot is filled before the first: (0, 0, 7) becomes (0, 7, 0) and then (7, 0, 0), while (3, 0,
  // 7) becomes (3, 7, 0). The players' order is kept.
  for (auto [a, b, c] : {std::tie(o.OFF1, o.OFF2, o.OFF3), std::tie(o.RIC1, o.RIC2, o.RIC3)}) {
    if (b == 0) b = std::exchange(c, 0);
    if (a == 0) {
      a = std::exchange(b, c);
      c = 0;
    }
  }
}

// Division drops the part below one step: 1,259,000 gives 125 steps, or 1,250,000. A budget of
// -30,000 would give -3, which is raised to 0 so that the spinner never gets a negative maximum.
int BidMoneySteps(int availableBudget) { return std::max(0, availableBudget / kMoneyStep); }

int RefusalProgress(int value) {
  if (value == 1) return 7;
  if (value == 2) return 5;
  return 6;
}

void BuildTransferPopup() {
  Button* close = AddButton("Graphics/Btn/InfoBox_Chiudi.rvk", 88, 610, 101);
  close->onLeftClick = OnPopupCloseClicked;
  close->visible = g_PopupTeamVariant <= TeamPopupOfferReceived;
  for (int x : {160, 450}) {
    auto* label = new Label;
    label->Init(x, 145, "Nome Squadra", g_FontHeadOrange);
    g_PopupLayer->AddLabel(label);
  }
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/GUI/ImgFlagsBlack.rvk", 44, 33, 7);
  flags->AddIcon(115, 140, 1, true);
  flags->AddIcon(405, 140, 1, true);
  g_PopupLayer->AddIconStrip(flags);

  // Created left column bottom to top, then the right one: ids 1..6.
  const int places[6][2] = {{205, 250}, {205, 225}, {205, 200}, {495, 250}, {495, 225}, {495, 200}};
  for (int i = 0; i < 6; ++i) {
    auto* box = new ComboBox;
    box->LoadWithIcons(g_Screen, "Graphics/GUI/ComboWhite150x15.rvk", places[i][0], places[i][1], 152, 17,
                       256, "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni.rvk", 20, 13,
                       65, 19, g_FontArial8);
    box->AddItem("", 0);
    box->selectedIndex = 0;
    box->callback = kBoxCallbacks[i];
    g_PopupLayer->AddComboBox(box);
  }
  auto* money = new Spinner;
  money->Load(g_Screen, "Graphics/GUI/SpinnerBluLong.rvk", 267, 275, 107, 17, 17, 0, 100, 0, g_FontArial8);
  money->moneyDisplay = true;
  money->moneyMultiplier = kMoneyStep;
  money->callback = EnableOfferButton;
  g_PopupLayer->AddSpinner(money);

  // Lets go of the row kept from an earlier opening; variant 0 loads none of its own.
  g_PopupNegotiationRow.Close();
  if (g_PopupTeamVariant == TeamPopupNewOffer) {
    money->maximum = BidMoneySteps(AvailableBudget());
    Button* bid = AddButton("Graphics/Btn/InfoBox_Offri.rvk", 88, 356, 313);
    bid->onLeftClick = OnTransferOfferClicked;
    bid->tooltip = "Invia l'offerta: scegli almeno un giocatore da richiedere";
    auto* note = new Label;
    note->Init(kBidNoteX, kBidNoteY, "", g_FontGood);
    note->wordWrap = true;
    note->wrapWidth = kBidNoteWidth;
    g_PopupLayer->AddLabel(note);
  } else if (g_PopupTeamVariant == TeamPopupOfferReceived) {
    EnableOfferWidgets(false, false);
    money->enabled = false;
    AddRefusalButtons();
  } else {
    LoadPopupNegotiation();
    // Which side the manager is on is known only from the row, so a meeting loads it before its
    // buttons are created. The variant has to change here, because the later calls use it to
    // choose the sides, the labels and the allowed actions.
    if (!g_PopupNegotiationRow.Eof() && g_PopupNegotiationRow.Destinatario == ManagerTeam()) {
      g_PopupTeamVariant = TeamPopupMeetingReceived;
      EnableOfferWidgets(false, false);
      money->enabled = false;
      AddButton("Graphics/Btn/PopUp_Proponi.rvk", 128, 130, 460)->onLeftClick = OnProposeMeetingClicked;
      AddButton("Graphics/Btn/PopUp_Abbandona.rvk", 128, 270, 460)->onLeftClick = OnAbandonTransferClicked;
      AddButton("Graphics/Btn/PopUp_Soldi.rvk", 128, 410, 460)->onLeftClick = OnAskMoneyClicked;
      AddButton("Graphics/Btn/PopUp_Contropartita.rvk", 128, 410, 435)->onLeftClick = OnAskPlayersClicked;
      AddButton("Graphics/Btn/PopUp_Accetta.rvk", 128, 550, 460)->onLeftClick = OnAcceptOfferClicked;
    } else {
      EnableOfferWidgets(true, false);
      money->maximum = BidMoneySteps(AvailableBudget());
      AddButton("Graphics/Btn/PopUp_Proponi.rvk", 128, 190, 460)->onLeftClick = OnProposeMeetingClicked;
      AddButton("Graphics/Btn/PopUp_Abbandona.rvk", 128, 330, 460)->onLeftClick = OnAbandonTransferClicked;
      AddButton("Graphics/Btn/InfoBox_Offri.rvk", 88, 470, 460)->onLeftClick = OnTransferOfferClicked;
    }
    auto* reply = new Label;
    reply->Init(200, 360, "", g_FontGood);
    reply->wordWrap = true;
    reply->wrapWidth = 470;
    g_PopupLayer->AddLabel(reply);
    if (g_PopupTeamVariant == TeamPopupMeeting) {
      auto* cap = new Label;
      cap->Init(kMoneyCapX, kMoneyCapY, "", g_FontGood);
      cap->wordWrap = true;
      cap->wrapWidth = kMoneyCapWidth;
      g_PopupLayer->AddLabel(cap);
    }
  }

  // One evaluator per opening: the previous one goes first.
  g_PopupTransferEvaluator.reset();
  g_PopupTransferEvaluator = std::make_unique<TransferEvaluator>();
  // A received bid is loaded only now, since its widgets do not depend on the row; meetings have
  // loaded theirs above. FillTransferPopup needs it in both cases.
  if (g_PopupTeamVariant == TeamPopupOfferReceived) LoadPopupNegotiation();
  if (g_PopupTeamVariant >= TeamPopupMeeting && ManagerHoldsTheDeal()) {
    // Emptied first so that, if PrepareMeeting writes no text, the reply label stays blank instead
    // of showing what the buffer held before.
    g_QueryText[0] = '\0';
    g_PopupTransferEvaluator->PrepareMeeting(g_PopupNegotiationRow);
    SetLabel(kReplyLabel, g_QueryText);
  }
  // These three calls depend on their order: filling sets the selections and the stored sum,
  // capping lowers the sum to the budget, and the button test then judges the final values. A sum
  // capped to 0 with no player offered thus ends with the button disabled and the empty-offer note
  // shown.
  FillTransferPopup();
  CapMeetingMoney(*money);
  EnableOfferButton();
  if (g_PopupTeamVariant != TeamPopupNewOffer && !ManagerHoldsTheDeal()) {
    // The negotiation is gone (cancelled or purged): nothing is left to
    // answer, and closing settles the message. One that is not his club's
    // is shown, never answered: its club answers for itself.
    ShowButtons(2, 6, false);
    ShowButtons(kCloseButton, kCloseButton, true);
    g_MarkNewsAnswered = g_PopupNegotiationRow.Eof();
  }
}
