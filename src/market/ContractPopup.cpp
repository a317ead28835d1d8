// The contract face of the negotiation pop-up: the manager offers a squad
// place, a wage, years and the release clause; the player's agent answers
// through the contract evaluator until the talk ends, then the face closes.
#include "market/ContractPopup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "db/QueryText.h"
#include "db/RecordsPlayers.h"
#include "finance/FinanceBudgets.h"
#include "market/NegotiationPopup.h"
#include "news/Desk.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/CheckBox.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/Label.h"
#include "shell/gui/Spinner.h"

std::unique_ptr<ContractEvaluator> g_PopupContractEvaluator;
TrattativeContrattiSquadreRow17 g_PopupContractRow;

namespace {

// Widget ids, per kind in the order they are added.
constexpr int kCloseButton = kPopupCloseButton;
constexpr int kProposeButton = 2;
constexpr int kAbandonButton = kPopupAbandonButton;
constexpr int kOfferButton = 4;
constexpr int kPlayerLabel = 2;
constexpr int kRequestedStatusLabel = 3;
constexpr int kRequestedWageLabel = 4;
constexpr int kRequestedYearsLabel = 5;
constexpr int kRequestedClauseLabel = 6;
constexpr int kReplyLabel = 7;
constexpr int kStatusBox = 1;
constexpr int kWageSpinner = 1;
constexpr int kYearsSpinner = 2;
constexpr int kClauseBox = 1;

constexpr int kWageStep = 10000;
// Said before any offer when the club's budget leaves no wage to offer.
constexpr const char* kNoWageRoom =
    "Il budget disponibile \xE8 esaurito: non c'\xE8 margine per offrire uno stipendio.";
constexpr int kStarterItem = 1;  // "Titolare"
constexpr int kStatusItems = 5;

int Slot() { return std::clamp(g_CurrentManager, 0, kMaxManagers); }

Label* PopupLabel(int id) { return g_PopupLayer->FindLabel(id); }

void SetLabel(int id, const std::string& text) {
  if (Label* label = PopupLabel(id)) label->text = text;
}

bool LoadPopupContractRow() {
  BaseQueryText(8);
  g_PopupContractRow.Open(AppendQueryText("%s Where idgiocatore=%d and idsquadra=%d and IDTrattativa=%d",
                                          g_PopupSubject, g_ManagerTeam[Slot()], g_InboxNegotiationId));
  return !g_PopupContractRow.Eof();
}

// Shows the end of the talk: only the close button remains.
void EndContractTalkIfConcluded(int reply) {
  if (!ContractReplyEndsTalk(reply)) return;
  for (int id : {kProposeButton, kAbandonButton, kOfferButton})
    if (Button* b = g_PopupLayer->FindButton(id)) b->visible = false;
  if (Button* b = g_PopupLayer->FindButton(kCloseButton)) b->visible = true;
}

void HoldMeetingStep(int action) {
  if (!g_PopupContractEvaluator || g_PopupContractRow.Eof()) return;
  g_PopupContractEvaluator->Action = action;
  const int reply = g_PopupContractEvaluator->HoldMeeting();
  SetLabel(kReplyLabel, g_QueryText);
  EndContractTalkIfConcluded(reply);
}

// The agent's words, and when the budget leaves no wage to offer (a top of
// nothing) the note that says so; a note put there before goes first.
std::string WithNoWageNote(std::string words, int maximum) {
  if (const auto note = words.find(kNoWageRoom); note != std::string::npos)
    words.erase(note > 0 ? note - 1 : note);
  if (maximum > 0) return words;
  return words.empty() ? std::string(kNoWageRoom) : words + " " + kNoWageRoom;
}

void OnContractStatusChosen() {
  const ComboBox* status = g_PopupLayer->FindComboBox(kStatusBox);
  Spinner* wage = g_PopupLayer->FindSpinner(kWageSpinner);
  const Label* reply = PopupLabel(kReplyLabel);
  if (!status || !wage || !reply) return;
  wage->maximum = MaxWageOffer(g_ManagerTeam[Slot()], status->selectedIndex + 1) / kWageStep;
  wage->value = std::min(wage->value, wage->maximum);
  SetLabel(kReplyLabel, WithNoWageNote(reply->text, wage->maximum));
}

void OnContractOfferClicked() {
  ComboBox* status = g_PopupLayer->FindComboBox(kStatusBox);
  const Spinner* wage = g_PopupLayer->FindSpinner(kWageSpinner);
  const Spinner* years = g_PopupLayer->FindSpinner(kYearsSpinner);
  const CheckBox* clause = g_PopupLayer->FindCheckBox(kClauseBox);
  if (!g_PopupContractEvaluator || g_PopupContractRow.Eof() || !status || !wage || !years || !clause) return;
  ContractEvaluator& e = *g_PopupContractEvaluator;
  e.OfferStatus = status->selectedIndex + 1;
  e.OfferSalary = std::min(wage->value, wage->maximum) * kWageStep;
  e.OfferYears = years->value;
  e.OfferClause = clause->checked;
  HoldMeetingStep(ContractActionOffer);
  // The terms on the table are kept with the talk, an objection included.
  g_PopupContractRow.SetField("Status", e.OfferStatus);
  g_PopupContractRow.SetField("Stipendio", e.OfferSalary);
  g_PopupContractRow.SetField("Anni", e.OfferYears);
  g_PopupContractRow.SetField("Clausola", e.OfferClause);
  g_PopupContractRow.Update();
  g_PopupContractRow.RefreshRow();
  // The squad place is settled by the first offer of a meeting.
  status->enabled = false;
}

void OnContractProposeClicked() { HoldMeetingStep(ContractActionProposeMeeting); }
void OnContractAbandonClicked() { HoldMeetingStep(ContractActionAbandon); }

Button* AddButton(const char* file, int width, int x, int y, WidgetCallback callback) {
  auto* b = new Button;
  b->Load(g_Screen, file, width, 26, 4, 4, 0);
  b->Move(x, y);
  b->onLeftClick = callback;
  g_PopupLayer->AddButton(b);
  return b;
}

Label* AddLabel(int x, int y, const char* text, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  g_PopupLayer->AddLabel(label);
  return label;
}

void FillContractPopup() {
  if (!LoadPopupContractRow()) {
    // No talk of this club with the player: nothing to discuss, only the close.
    for (int id : {kProposeButton, kAbandonButton, kOfferButton})
      if (Button* b = g_PopupLayer->FindButton(id)) b->visible = false;
    if (Button* b = g_PopupLayer->FindButton(kCloseButton)) b->visible = true;
    return;
  }
  ContractEvaluator& e = *g_PopupContractEvaluator;
  e.PrepareTalk(g_PopupContractRow);
  GiocatoriRow6b player;
  player.Open(
      "SELECT Nome, Cognome, IdGiocatore, Ruolo, Nazione, IdSquadra FROM Giocatori WHERE IdGiocatore = " +
      std::to_string(g_PopupSubject) + " ORDER BY Ruolo, Cognome, Nome");
  if (!player.Eof()) SetLabel(kPlayerLabel, std::string(player.Nome) + " " + player.Cognome);
  const TrattativeContrattiSquadreRow17& talk = g_PopupContractRow;
  if (ComboBox* status = g_PopupLayer->FindComboBox(kStatusBox))
    if (talk.Status >= 1 && talk.Status <= kStatusItems) status->selectedIndex = talk.Status - 1;
  if (Spinner* wage = g_PopupLayer->FindSpinner(kWageSpinner)) wage->value = talk.Stipendio / kWageStep;
  if (Spinner* years = g_PopupLayer->FindSpinner(kYearsSpinner))
    if (talk.Anni > 0) years->value = talk.Anni;
  if (CheckBox* clause = g_PopupLayer->FindCheckBox(kClauseBox)) clause->checked = talk.Clausola;
  SetLabel(kRequestedStatusLabel, RequestedStatusWord(e.RequestedStatus));
  char money[32];
  FormatThousands(money, e.RequestedSalary, true);
  SetLabel(kRequestedWageLabel, money);
  SetLabel(kRequestedYearsLabel, std::to_string(e.RequestedYears));
  SetLabel(kRequestedClauseLabel, e.RequestedClause ? "Si" : "No");
  SetLabel(kReplyLabel, g_QueryText);
  // The stored wage comes down to what the budget allows for the squad
  // place on the table, as when the place is picked: the budget may have
  // fallen since the last meeting, and a wage above the top is not one he
  // may offer.
  OnContractStatusChosen();
}

}  // namespace

bool ContractReplyEndsTalk(int reply) { return reply == 1 || reply == 2 || reply == 4 || reply > 90; }

const char* RequestedStatusWord(int status) {
  static const char* const kWords[] = {"Leader",     "Titolare", "Sesto uomo",
                                       "Panchinaro", "Giovane",  "Non importante"};
  return status >= 1 && status <= 6 ? kWords[status - 1] : "";
}

void BuildContractPopup() {
  AddButton("Graphics/Btn/InfoBox_Chiudi.rvk", 88, 610, 101, OnPopupCloseClicked)->visible = false;
  AddLabel(160, 145, g_ManagerTeamName[Slot()], g_FontHeadOrange);
  AddLabel(405, 145, "Nome giocatore", g_FontHeadOrange);

  auto* flag = new IconStrip;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlagsBlack.rvk", 44, 33, 7);
  flag->AddIcon(115, 140, std::clamp(g_ManagerLeague[Slot()], 1, 7), true);
  g_PopupLayer->AddIconStrip(flag);

  auto* status = new ComboBox;
  status->Load(g_Screen, "Graphics/GUI/ComboWhite100x5.rvk", 255, 200, 102, 17, 86, "Graphics/GUI/BCBlu.rvk",
               17, "", 0, "", 0, 5, g_FontArial8);
  for (const char* item : {"Leader", "Titolare", "Sesto uomo", "Panchinaro", "Giovane promessa"})
    status->AddItem(item, 0);
  status->selectedIndex = kStarterItem;
  status->callback = OnContractStatusChosen;
  g_PopupLayer->AddComboBox(status);

  auto* wage = new Spinner;
  wage->Load(g_Screen, "Graphics/GUI/SpinnerBluLong.rvk", 255, 225, 107, 17, 17, 0,
             MaxWageOffer(g_ManagerTeam[Slot()], 2) / kWageStep, 0, g_FontArial8);
  wage->moneyDisplay = true;
  wage->moneyMultiplier = kWageStep;
  g_PopupLayer->AddSpinner(wage);

  auto* years = new Spinner;
  years->Load(g_Screen, "Graphics/GUI/SpinnerBlu.rvk", 255, 250, 65, 17, 17, 1, 5, 1, g_FontArial8);
  g_PopupLayer->AddSpinner(years);

  auto* clause = new CheckBox;
  clause->Load(g_Screen, "Graphics/GUI/CheckBox.rvk", 14, 14, true);
  clause->Move(265, 276);
  g_PopupLayer->AddCheckBox(clause);

  for (int y : {200, 225, 250, 275}) AddLabel(570, y, "", g_FontGood);
  AddButton("Graphics/Btn/PopUp_Proponi.rvk", 128, 190, 460, OnContractProposeClicked);
  AddButton("Graphics/Btn/PopUp_Abbandona.rvk", 128, 330, 460, OnContractAbandonClicked);
  AddButton("Graphics/Btn/InfoBox_Offri.rvk", 88, 470, 460, OnContractOfferClicked);
  Label* reply = AddLabel(200, 360, "", g_FontGood);
  reply->wordWrap = true;
  reply->wrapWidth = 470;

  // One evaluator per opening: the previous one goes first.
  g_PopupContractEvaluator.reset();
  g_PopupContractEvaluator = std::make_unique<ContractEvaluator>();
  FillContractPopup();
}
