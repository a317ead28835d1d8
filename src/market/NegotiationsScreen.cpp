// Screen 501: every negotiation the manager's club opened or received, the
// players it names and, for a chosen player, his contract talk. From here the
// manager proposes meetings to the other club or to a player's agent, and
// cancels a negotiation.
#include "market/NegotiationsScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsMarket.h"
#include "db/RecordsPlayers.h"
#include "db/DbConnection.h"
#include "market/ContractTalks.h"
#include "market/TransferTalks.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/Label.h"
#include "shell/gui/ListBox.h"
#include "squad/SquadScreens.h"

// Builds the widgets, then fills them from the database in three steps: the grid of negotiations,
// the two player lists of the chosen one, and the talk of the chosen player. Each step finds its
// subject in hidden cells that the step before it wrote. The row objects here are shared state:
// one function opens a row, and later code reads or updates the record it was left on. The meeting
// and cancel handlers save a new Progresso and then run fill steps again, so the display follows
// the database. Widgets are found by id, so the order of adding them in BuildNegotiationsScreen
// must match the id constants.
TrattativeRow24 g_NegotiationsRow;
// Left open on the talk that ShowTalkDetails last looked up; OnProposeAgentMeetingClicked updates
// this same record without searching for it again.
TrattativeContrattiRow12 g_NegotiationsContractRow;
SquadreRow3f g_NegotiationsClubRow;
GiocatoriRow5 g_NegotiationsPlayerRow;
// The two picks are list rows 0 to 2, or -1 for none. At most one of them is set at a time,
// because choosing in one list clears the other.
int g_NegotiationsOfferedPick = -1;
int g_NegotiationsRequestedPick = -1;

namespace {

// Widget ids, per kind in the order they are added.
constexpr int kFlagIcons = 1;  // icons 0..2 the offered list, 3..5 the requested list
constexpr int kNegotiationsGrid = 1;
// The requested list has the first id because it is added first, although it is drawn below the
// offered one.
constexpr int kRequestedList = 1;
constexpr int kOfferedList = 2;
// Ids 1 to 6 are the talk's labels and must stay consecutive: ClearTalkDetails blanks them in one
// loop. The two after them belong to the negotiation and survive that loop.
constexpr int kPlayerNameLabel = 1;
constexpr int kStatusLabel = 2;
constexpr int kWageLabel = 3;
constexpr int kYearsLabel = 4;
constexpr int kClauseLabel = 5;
constexpr int kTalkSentenceLabel = 6;
constexpr int kNegotiationSentenceLabel = 7;
constexpr int kMoneyLabel = 8;
// The negotiation's sentence under the requested players, above the buttons:
// three lines fit; a longer one starts a line higher, over the third player's
// row, which only a three-player exchange fills.
constexpr int kSentenceX = 200, kSentenceY = 438;
constexpr int kSentenceLines = 3;
constexpr int kSentenceLineHeight = 15;
constexpr int kClubMeetingButton = 1;
constexpr int kCancelButton = 2;
constexpr int kAgentMeetingButton = 3;

// Grid cells (0-based).
constexpr int kTypeCell = 0;
constexpr int kSenderCell = 1;
constexpr int kReceiverCell = 2;
constexpr int kStartCell = 3;
constexpr int kStateCell = 4;
// From here on the cells lie beyond the five columns the grid is given, so they carry data for the
// code and are not shown as text.
constexpr int kIdCell = 10;
constexpr int kProgressCell = 11;
constexpr int kSenderFlagCell = 13;
constexpr int kReceiverFlagCell = 14;

// List cells.
constexpr int kNameCell = 0;
constexpr int kRoleCell = 1;
// Hidden cells again: ShowTalkDetails takes the player and negotiation ids from them, and an empty
// player cell marks an empty slot.
constexpr int kPlayerCell = 9;
constexpr int kNegotiationCell = 10;
constexpr int kNationCell = 12;

// One row for each of RIC1 to RIC3 and OFF1 to OFF3. The flag strip holds twice this number of
// icons.
constexpr int kListRows = 3;

// Shared by the grid's query and the read of a single negotiation, so both fill the same fields of
// g_NegotiationsRow. It ends in a space, so a WHERE can be appended directly.
const char kNegotiationColumns[] =
    "SELECT ID,Mittente,Destinatario,TipoTrattativa,RIC1,RIC2,RIC3,OFF1,OFF2,OFF3,OFFSoldi,NEG1,NEG2,NEG3,"
    "NEGSoldi,DataInizio,LastUpdate,ProxUpdate,Progresso,Tentativi,Incontri,IDobiettivo,Priorita,Elimina "
    "From "
    "Trattative ";
const char kTalkColumns[] =
    "SELECT IDTrattativa,IDGiocatore,IDSquadra,IDSquadraAttuale,Status,Stipendio,Anni,Clausola,Incontri,"
    "Progresso,LastUpdate,ProxUpdate From TrattativeContratti ";

// Returns 0 when the manager has no club. The clamp keeps the index within 0 to kMaxManagers,
// whatever g_CurrentManager holds.
int ManagerClub() { return g_ManagerTeam[std::clamp(g_CurrentManager, 0, kMaxManagers)]; }

void SetButtonEnabled(int id, bool enabled) {
  if (Button* b = g_ScreenLayer->FindButton(id)) b->enabled = enabled;
}

void SetLabel(int id, const std::string& text) {
  if (Label* label = g_ScreenLayer->FindLabel(id)) label->text = text;
}

// Must run after the sentence is set, since it measures the label's current lines, and while
// g_NegotiationsRow still holds the same negotiation, since it tests RIC3.
void PlaceNegotiationSentence() {
  Label* label = g_ScreenLayer->FindLabel(kNegotiationSentenceLabel);
  if (!label) return;
  const bool thirdPlayer = g_NegotiationsRow.RIC3 > 0;
  const int extra = std::max(0, label->LineCount() - kSentenceLines);
  // The label rises by one line at most. Five lines give extra = 2, cut to 1, so y is 438 - 15 =
  // 423; with a third requested player it stays at 438 and leaves his row readable.
  label->Move(kSentenceX, kSentenceY - (thirdPlayer ? 0 : std::min(extra, 1) * kSentenceLineHeight));
}

std::string LabelText(int id) {
  const Label* label = g_ScreenLayer->FindLabel(id);
  return label ? label->text : std::string();
}

// The chosen negotiation's id, 0 when none is chosen.
int ChosenNegotiation() {
  const Grid* grid = g_ScreenLayer->FindGrid(kNegotiationsGrid);
  // The bounds test matters because a selected row may lie outside the rows now filled; such a
  // choice counts as none.
  if (!grid || grid->selectedRow < 0 || grid->selectedRow >= grid->rowCount) return 0;
  return grid->CellInt(grid->selectedRow, kIdCell);
}

// Reads the negotiation into g_NegotiationsRow; false when it is gone or is
// not his club's (a manager without a club has none).
bool ReadNegotiation(int id) {
  // On success the global row stays on this negotiation, and callers go on to read or update it.
  // Reading it afresh means they work on the saved state and not on the text in the grid.
  g_NegotiationsRow.Open(std::string(kNegotiationColumns) + " WHERE  ID = " + std::to_string(id) + " ;");
  const int mine = ManagerClub();
  return !g_NegotiationsRow.Eof() && mine > 0 &&
         (g_NegotiationsRow.Mittente == mine || g_NegotiationsRow.Destinatario == mine);
}

// The other club's name and league, empty and 0 when it no longer exists.
void ReadClub(int club, std::string* name, int* league) {
  // Uses its own row object, so FillNegotiationsGrid can call this inside its loop without losing
  // its place in g_NegotiationsRow.
  g_NegotiationsClubRow.Open("SELECT Id,Nome, IdCampionato From Squadre WHERE Id = " + std::to_string(club) +
                             " ;");
  *name = g_NegotiationsClubRow.Eof() ? std::string() : std::string(g_NegotiationsClubRow.Nome) + " ";
  *league = g_NegotiationsClubRow.Eof() ? 0 : g_NegotiationsClubRow.IdCampionato;
}

void FillNegotiationsGrid() {
  Grid* grid = g_ScreenLayer->FindGrid(kNegotiationsGrid);
  if (!grid) return;
  // Taken before any cell is rewritten: the id is read from the selected row's own cell, which the
  // loop below overwrites.
  const int chosen = ChosenNegotiation();
  const int mine = ManagerClub();
  // A manager without a club has no negotiation: club 0 is no club's id.
  const std::string club =
      mine > 0 ? "(Mittente = " + std::to_string(mine) + " OR  Destinatario = " + std::to_string(mine) + ")"
               : std::string("0");
  // Completed deals are kept season after season: a long career lists the
  // newest negotiations the grid holds.
  g_NegotiationsRow.Open(std::string(kNegotiationColumns) + "WHERE " + club +
                         " AND ID IN (SELECT ID FROM Trattative WHERE " + club + " ORDER BY ID DESC LIMIT " +
                         std::to_string(kGridMaxRows) + ") ORDER BY Progresso");
  int rows = 0;
  for (; !g_NegotiationsRow.Eof(); g_NegotiationsRow.MoveNext(), ++rows) {
    // The query returns only negotiations with this club on one side, so when it is not the sender
    // it is the receiver, and the other club is the one to look up.
    const bool sent = g_NegotiationsRow.Mittente == mine;
    std::string other;
    int otherLeague = 0;
    ReadClub(sent ? g_NegotiationsRow.Destinatario : g_NegotiationsRow.Mittente, &other, &otherLeague);
    const std::string own = g_ManagerTeamName[std::clamp(g_CurrentManager, 0, kMaxManagers)];
    const int ownLeague = g_ManagerLeague[std::clamp(g_CurrentManager, 0, kMaxManagers)];
    char start[16];
    DateToText(start, g_NegotiationsRow.DataInizio);
    std::snprintf(grid->Cell(rows, kTypeCell), kGridCellSize, "%s",
                  NegotiationTypeWord(g_NegotiationsRow.TipoTrattativa));
    std::snprintf(grid->Cell(rows, kSenderCell), kGridCellSize, "%s", (sent ? own : other).c_str());
    std::snprintf(grid->Cell(rows, kReceiverCell), kGridCellSize, "%s", (sent ? other : own).c_str());
    // The flag cells hold league ids, which the column icons use as their picture. They swap sides
    // together with the names.
    std::snprintf(grid->Cell(rows, kSenderFlagCell), kGridCellSize, "%i", sent ? ownLeague : otherLeague);
    std::snprintf(grid->Cell(rows, kReceiverFlagCell), kGridCellSize, "%i", sent ? otherLeague : ownLeague);
    std::snprintf(grid->Cell(rows, kStartCell), kGridCellSize, "%s", start);
    std::snprintf(grid->Cell(rows, kStateCell), kGridCellSize, "%s",
                  NegotiationStateWord(g_NegotiationsRow.Progresso));
    std::snprintf(grid->Cell(rows, kIdCell), kGridCellSize, "%i", g_NegotiationsRow.ID);
    std::snprintf(grid->Cell(rows, kProgressCell), kGridCellSize, "%i", g_NegotiationsRow.Progresso);
  }
  grid->rowCount = rows;
  // The chosen negotiation stays chosen where its new state moved it.
  grid->selectedRow = -1;
  for (int k = 0; k < rows && chosen != 0; ++k)
    if (grid->CellInt(k, kIdCell) == chosen) grid->selectedRow = k;
  grid->Build(g_Screen);
}

// Fills list row `row` with player `player` of negotiation `negotiation`;
// returns his nationality (0 for an empty slot).
int FillListRow(ListBox* list, int row, int player, int negotiation) {
  // Every cell is emptied first, so a slot without a player, or with one no longer in the
  // database, keeps no id from the previous negotiation. OnListRowChosen relies on that to
  // recognise an empty row.
  for (auto& cell : list->cells[row]) cell[0] = '\0';
  if (player == 0) return 0;
  g_NegotiationsPlayerRow.Open(
      "SELECT IdGiocatore ,Nome,Cognome, Nazione, Ruolo From Giocatori WHERE IdGiocatore = " +
      std::to_string(player) + " ;");
  if (g_NegotiationsPlayerRow.Eof()) return 0;
  std::snprintf(list->cells[row][kNameCell], kListBoxCellSize, "%s %s", g_NegotiationsPlayerRow.Nome,
                g_NegotiationsPlayerRow.Cognome);
  std::snprintf(list->cells[row][kRoleCell], kListBoxCellSize, "%s", RoleWord(g_NegotiationsPlayerRow.Ruolo));
  std::snprintf(list->cells[row][kPlayerCell], kListBoxCellSize, "%i", player);
  std::snprintf(list->cells[row][kNegotiationCell], kListBoxCellSize, "%i", negotiation);
  std::snprintf(list->cells[row][kNationCell], kListBoxCellSize, "%i", g_NegotiationsPlayerRow.Nazione);
  return g_NegotiationsPlayerRow.Nazione;
}

void ClearTalkDetails() {
  for (int id = kPlayerNameLabel; id <= kTalkSentenceLabel; ++id) SetLabel(id, "");
  SetButtonEnabled(kAgentMeetingButton, false);
}

// Runs when a grid row is clicked and again after a negotiation is changed. It drops the player
// choice first, so code that still needs the picks must run before it.
void OnNegotiationChosen() {
  ListBox* requested = g_ScreenLayer->FindListBox(kRequestedList);
  ListBox* offered = g_ScreenLayer->FindListBox(kOfferedList);
  if (!requested || !offered) return;
  requested->selectedRow = -1;
  offered->selectedRow = -1;
  g_NegotiationsOfferedPick = -1;
  g_NegotiationsRequestedPick = -1;
  const int id = ChosenNegotiation();
  // With no valid choice only the list selections are dropped; the lists, labels and buttons keep
  // what they show.
  if (id == 0) return;
  if (!ReadNegotiation(id)) return;
  const int progresso = g_NegotiationsRow.Progresso;
  // Both buttons depend on the state alone, so a handler that changes Progresso must come back
  // here to refresh them.
  SetButtonEnabled(kClubMeetingButton, CanProposeClubMeeting(progresso));
  SetButtonEnabled(kCancelButton, CanCancelNegotiation(progresso));
  const int ric[kListRows] = {g_NegotiationsRow.RIC1, g_NegotiationsRow.RIC2, g_NegotiationsRow.RIC3};
  const int off[kListRows] = {g_NegotiationsRow.OFF1, g_NegotiationsRow.OFF2, g_NegotiationsRow.OFF3};
  IconStrip* flags = g_ScreenLayer->FindIconStrip(kFlagIcons);
  for (int i = 0; i < kListRows; ++i) {
    const int requestedFlag = FillListRow(requested, i, ric[i], id);
    const int offeredFlag = FillListRow(offered, i, off[i], id);
    if (flags) {
      // The strip keeps the offered flags first: for i = 1 the offered player's flag is icon 1 and
      // the requested player's is icon 3 + 1 = 4.
      flags->iconFrame[i] = offeredFlag;
      flags->iconFrame[kListRows + i] = requestedFlag;
    }
  }
  // The icons are added hidden, because before the first choice there are no players to show flags
  // for.
  if (flags)
    for (int i = 0; i < 2 * kListRows; ++i) flags->iconVisible[i] = true;
  // Stays empty when no money is offered, so the label shows nothing instead of a zero.
  char money[32] = "";
  if (g_NegotiationsRow.OFFSoldi > 0) FormatThousands(money, g_NegotiationsRow.OFFSoldi, true);
  SetLabel(kMoneyLabel, money);
  TeamNameForms sender, receiver;
  LoadTeamNameForms(&sender, g_NegotiationsRow.Mittente);
  LoadTeamNameForms(&receiver, g_NegotiationsRow.Destinatario);
  std::string sentence;
  // Counts the filled slots wherever they stand: ids {12, 0, 7} count as 2.
  const int requestedPlayers = (ric[0] != 0) + (ric[1] != 0) + (ric[2] != 0);
  const int offeredPlayers = (off[0] != 0) + (off[1] != 0) + (off[2] != 0);
  if (TransferStatusSentence(&sentence, progresso, g_NegotiationsRow.TipoTrattativa, sender, receiver,
                             UserSlotOfTeam(g_NegotiationsRow.Mittente) > 0, requestedPlayers,
                             offeredPlayers))
    SetLabel(kNegotiationSentenceLabel, sentence);
  // Placed last because the line count depends on the sentence just set.
  PlaceNegotiationSentence();
}

// Shows the talk of the player in row `row` of `list`.
void ShowTalkDetails(const ListBox& list, int row) {
  const int negotiation = std::atoi(list.cells[row][kNegotiationCell]);
  const int player = std::atoi(list.cells[row][kPlayerCell]);
  SetLabel(kPlayerNameLabel, list.cells[row][kNameCell]);
  g_HoveredPlayer = player;
  g_NegotiationsContractRow.Open(std::string(kTalkColumns) +
                                 "WHERE IDTrattativa = " + std::to_string(negotiation) +
                                 " AND IDGiocatore = " + std::to_string(player) + ";");
  const TrattativeContrattiRow12& talk = g_NegotiationsContractRow;
  // The manager does not see what another club offers one of his own players.
  if (talk.Eof() || (talk.IDSquadraAttuale == ManagerClub() && talk.IDSquadra != talk.IDSquadraAttuale)) {
    // This also blanks the name written above, so a hidden talk looks the same as a missing one. A
    // talk is hidden when the player's present club is the manager's and the club talking to him
    // is another.
    ClearTalkDetails();
    return;
  }
  char wage[32];
  FormatThousands(wage, talk.Stipendio, true);
  SetLabel(kStatusLabel, TalkStatusWord(talk.Status));
  SetLabel(kWageLabel, wage);
  SetLabel(kYearsLabel, std::to_string(talk.Anni));
  SetLabel(kClauseLabel, talk.Clausola ? "SI" : "NO");
  TeamNameForms club;
  LoadTeamNameForms(&club, talk.IDSquadra);
  // The player's name is read back from the label filled at the top, so that step must come before
  // this one.
  SetLabel(kTalkSentenceLabel, ContractStatusSentence(talk.Progresso, LabelText(kPlayerNameLabel), club));
  // A meeting can be proposed only while the talk waits for one; once it is set, the next refresh
  // disables the button.
  SetButtonEnabled(kAgentMeetingButton, talk.Progresso == ContractAwaitingMeeting);
}

// The twin handlers of the two lists: an empty row keeps the previous choice.
void OnListRowChosen(int listId, int otherListId, int* pick, int* otherPick) {
  ListBox* list = g_ScreenLayer->FindListBox(listId);
  ListBox* other = g_ScreenLayer->FindListBox(otherListId);
  if (!list || !other || list->selectedRow < 0 || list->selectedRow >= list->rowCount) return;
  const int row = list->selectedRow;
  if (std::atoi(list->cells[row][kPlayerCell]) == 0) {
    // The click has already moved the selection, so it is put back on the last valid row, or on -1
    // if there was none. The talk on display stays as it is.
    list->selectedRow = *pick;
    return;
  }
  *pick = row;
  // Clearing the other list keeps a single chosen player across both, which RefreshChosenPlayer
  // depends on.
  other->selectedRow = -1;
  *otherPick = -1;
  ShowTalkDetails(*list, row);
}

void OnRequestedListRowChosen() {
  OnListRowChosen(kRequestedList, kOfferedList, &g_NegotiationsRequestedPick, &g_NegotiationsOfferedPick);
}

void OnOfferedListRowChosen() {
  OnListRowChosen(kOfferedList, kRequestedList, &g_NegotiationsOfferedPick, &g_NegotiationsRequestedPick);
}

// Shows again the talk of the player chosen in either list.
void RefreshChosenPlayer() {
  const ListBox* requested = g_ScreenLayer->FindListBox(kRequestedList);
  const ListBox* offered = g_ScreenLayer->FindListBox(kOfferedList);
  if (requested && g_NegotiationsRequestedPick >= 0)
    ShowTalkDetails(*requested, g_NegotiationsRequestedPick);
  else if (offered && g_NegotiationsOfferedPick >= 0)
    ShowTalkDetails(*offered, g_NegotiationsOfferedPick);
}

void OnProposeClubMeetingClicked() {
  const int id = ChosenNegotiation();
  if (id == 0) return;
  if (!ReadNegotiation(id)) return;
  g_NegotiationsRow.SetField("Progresso", static_cast<int>(TransferMeetingSet));
  // ProxUpdate takes the meeting's date, worked out from the two clubs, and is saved in the same
  // update as the state that announces the meeting.
  g_NegotiationsRow.SetField("ProxUpdate",
                             NextMeetingDate(g_NegotiationsRow.Mittente, g_NegotiationsRow.Destinatario));
  g_NegotiationsRow.Update();
  g_NegotiationsRow.RefreshRow();
  // Reads the saved row again, so the buttons and the sentence follow the new state. The grid is
  // then refilled because its order and its state column depend on Progresso.
  OnNegotiationChosen();
  FillNegotiationsGrid();
}

void OnCancelNegotiationConfirmed() {
  // The negotiation is looked up again, since this runs as a callback after the click. If it is
  // gone or no longer the club's, nothing is written.
  const int id = ChosenNegotiation();
  if (id == 0) return;
  if (!ReadNegotiation(id)) return;
  // The final state records which side withdrew, so it depends on whether the manager's club
  // opened the negotiation.
  const bool sent = g_NegotiationsRow.Mittente == ManagerClub();
  g_NegotiationsRow.SetField("Progresso",
                             static_cast<int>(sent ? TransferSenderWithdrew : TransferReceiverWithdrew));
  g_NegotiationsRow.Update();
  g_NegotiationsRow.RefreshRow();
  // Every unanswered message about it, to the club or on a player, is answered.
  DbExecute(
      "UPDATE News SET sbloccata=true WHERE sbloccata=false AND Tiponews=1 AND ((Gruppo=101 AND "
      "IdAssociato=?) "
      "OR (Gruppo=102 AND IdGiocatore6=?)) AND IdAssociato>0",
      id, id);
  // A separate row object walks through all the talks of this negotiation, while the global one
  // holds only the talk on display.
  TrattativeContrattiRow12 talks;
  talks.Open(std::string(kTalkColumns) + "WHERE IDTrattativa = " + std::to_string(id));
  for (; !talks.Eof(); talks.MoveNext()) talks.Delete();
  // Has to come before OnNegotiationChosen, which resets both picks. With the talks deleted, the
  // lookup finds none, so the details are blanked and the agent button is disabled.
  RefreshChosenPlayer();
  OnNegotiationChosen();
  FillNegotiationsGrid();
}

// Changes nothing itself: it requests the message and registers the handler that does the work
// once the manager confirms.
void OnCancelNegotiationClicked() {
  if (ChosenNegotiation() == 0) return;
  g_MessageCallback = OnCancelNegotiationConfirmed;
  g_MessageId = MsgCancelMarketNegotiation;
}

// Works on the record ShowTalkDetails left open, and does nothing if that lookup found no talk.
void OnProposeAgentMeetingClicked() {
  if (g_NegotiationsContractRow.Eof()) return;
  g_NegotiationsContractRow.SetField("Progresso", static_cast<int>(ContractMeetingSet));
  g_NegotiationsContractRow.SetField(
      "ProxUpdate",
      NextMeetingDate(g_NegotiationsContractRow.IDSquadra, g_NegotiationsContractRow.IDSquadraAttuale));
  g_NegotiationsContractRow.Update();
  g_NegotiationsContractRow.RefreshRow();
  // Opens the talk again with its new state, which updates the sentence and disables this button.
  RefreshChosenPlayer();
}

void AddButton(const char* file, int x, const char* tooltip, WidgetCallback callback) {
  auto* b = new Button;
  b->Load(g_Screen, file, 122, 22, 4, 4, 0);
  b->Move(x, 483);
  b->tooltip = tooltip;
  b->onLeftClick = callback;
  // Buttons start disabled: the first two wait for a negotiation to be chosen, the third for a
  // player whose talk awaits a meeting.
  b->enabled = false;
  g_ScreenLayer->AddButton(b);
}

Label* AddLabel(int x, int y, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, "", font);
  g_ScreenLayer->AddLabel(label);
  return label;
}

void AddPlayerList(int y, WidgetCallback callback) {
  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/BaseList255.rvk", 197, y, 255, 18, g_FontArial8);
  list->SetTextOffset(10, 0);
  list->AddColumn(25, TextAlignLeft);
  list->AddColumn(220, TextAlignCentre);
  // The entries are created empty once; FillListRow later overwrites the cells in place.
  for (int i = 0; i < kListRows; ++i) list->AddCell(-1, "");
  list->selectCallback = callback;
  g_ScreenLayer->AddListBox(list);
}

}  // namespace

// Adding order matters here, as it gives each widget its id within its kind. The grid must already
// be in the layer when FillNegotiationsGrid looks it up at the end.
void BuildNegotiationsScreen() {
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  // The offered flags come first, at y 282, 300 and 318, two pixels below the top of each 18-pixel
  // row of the list at 280. The second loop does the same for the requested list at 385.
  for (int i = 0; i < kListRows; ++i) flags->AddIcon(202, 282 + 18 * i, 1, false);
  for (int i = 0; i < kListRows; ++i) flags->AddIcon(202, 387 + 18 * i, 1, false);
  g_ScreenLayer->AddIconStrip(flags);

  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid501.rvk", 200, 160, 540, 65, 20,
             g_FontGood, g_FontArial8);
  // The type and state columns hold their longest words whole ("FREEAGENT",
  // "VALUTAZIONE"); the club columns give up the room.
  grid->AddColumn(80, TextAlignCentre, "Tipo");
  grid->AddColumn(140, TextAlignLeft, "Aperta da");
  grid->AddColumn(140, TextAlignLeft, "Con");
  grid->AddColumn(70, TextAlignLeft, "Inizio");
  grid->AddColumn(100, TextAlignLeft, "Stato");
  grid->SetColumnIcon(g_Screen, kSenderCell, "Graphics/loghi/Nazioni.rvk", kSenderFlagCell, 20, 13, 65);
  grid->SetColumnIcon(g_Screen, kReceiverCell, "Graphics/loghi/Nazioni.rvk", kReceiverFlagCell, 20, 13, 65);
  grid->rowsReact = true;
  grid->rowCallback = OnNegotiationChosen;
  g_ScreenLayer->AddGrid(grid);

  AddPlayerList(385, OnRequestedListRowChosen);
  AddPlayerList(280, OnOfferedListRowChosen);

  AddLabel(485, 260, g_FontHead);
  AddLabel(623, 289, g_FontGood);
  AddLabel(623, 314, g_FontGood);
  AddLabel(623, 339, g_FontGood);
  AddLabel(623, 364, g_FontGood);
  // The first pass makes the talk's sentence (id 6) at x 485, the second the negotiation's (id 7)
  // at x 200. Swapping the two values would swap their texts on the screen.
  for (const int x : {485, kSentenceX}) {
    Label* sentence = AddLabel(x, x == 485 ? 415 : kSentenceY, g_FontArial8);
    sentence->wordWrap = true;
    sentence->wrapWidth = 250;
  }
  AddLabel(445, 340, g_FontGood)->SetAlignment(LabelAlignRight);

  AddButton("Graphics/Btn/ProponiIncontro.rvk", 199,
            "Proponi un incontro alla dirigenza della squadra avversaria per ridiscutere la trattativa",
            OnProposeClubMeetingClicked);
  AddButton("Graphics/Btn/AnnullaTrattativa.rvk", 329, "Annulla la trattativa", OnCancelNegotiationClicked);
  AddButton("Graphics/Btn/ProponiIncontro.rvk", 479,
            "Proponi un incontro al procuratore del giocatore per ridiscutere i termini del contratto",
            OnProposeAgentMeetingClicked);

  // The picks are globals that outlast the screen's widgets, so a row left from an earlier visit
  // must not point into the new, empty lists.
  g_NegotiationsOfferedPick = -1;
  g_NegotiationsRequestedPick = -1;
  FillNegotiationsGrid();
}
