// Screen 4: the draft. Inizia il Draft starts the picks: a computer club
// picks in every frame, a manager's turn stops the clock until he buys a
// player from the pool (Giocatori liberi, then Acquista). After round 12
// Avanti frees the players nobody chose and goes on to the next draft or to
// the jersey numbers.

#include "setup/DraftScreen.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsPlayers.h"
#include "season/SeasonGlobals.h"
#include "setup/DraftPicks.h"
#include "setup/DraftSequence.h"
#include "setup/MainMenu.h"
#include "setup/SetupWidgets.h"
#include "shell/FrameRequests.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/MouseCursor.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "squad/TeamMateNames.h"

namespace {

// Widget ids, by kind.
constexpr int kTurnsCaption = 1;
// Ids are not passed to the widgets anywhere in this file: the constants here match the order in
// which the Build functions add the widgets of each kind. Keep the two in step when one is added
// or moved.
constexpr int kRoundBand = 2;  // image 3: the division
constexpr int kPoolGrid = 1;
constexpr int kNameLabel = 1;
constexpr int kBirthLabel = 2;
constexpr int kHeightLabel = 3;
constexpr int kWeightLabel = 4;
constexpr int kSalaryLabel = 5;
constexpr int kYearsLabel = 6;
constexpr int kClubLabel = 7;
constexpr int kClubFlags = 1;
constexpr int kClubBars = 1;
constexpr int kClubPlayersList = 1;
constexpr int kOrderList = 2;
constexpr int kAcquistaButton = 1;
constexpr int kIniziaButton = 2;
constexpr int kPoolButton = 3;
constexpr int kAvantiButton = 4;
constexpr int kTurnsButton = 5;
constexpr int kPickTimer = 1;
constexpr int kRoundSpinner = 1;

// Cells: the club list's hidden id; the grid's hidden id and flag frame.
constexpr int kListIdColumn = 5;
constexpr int kOrderPickColumn = 2;
constexpr int kGridIdColumn = 5;
constexpr int kGridFlagColumn = 10;

// Equal to kDraftRounds, as a club takes one player a round. Picks beyond the twelfth would not be
// listed.
constexpr int kClubRows = 12;
constexpr int kRowHeight = 18;
constexpr int kTickPeriod = 10;
constexpr char kNoPick[] = "-------";
// BuildOrderList puts the name at 20 and the pick at 160, so 134 leaves a gap of six pixels.
// Change them together.
constexpr int kOrderNameWidth = 134;  // from the name's column to the picks' column
const char* const kRoles[] = {"", "PM", "G", "AP", "AG", "C"};

// The drafted division's club names by IdCalendario.
std::map<int, std::string> g_DraftClubNames;

// The pool grid's orders, by the column of its title.
const char* const kPoolOrders[] = {
    " ORDER BY Giocatori.Cognome, Giocatori.Nome",
    " ORDER BY Giocatori.Ruolo, Giocatori.Generale DESC, Giocatori.Cognome",
    " ORDER BY Giocatori.Generale DESC, Giocatori.Cognome, Giocatori.Nome",
};

// A club's name cut short, with a full stop, where it would run into the
// picks' column.
std::string FittedClubName(const std::string& name) {
  // A name that fits is returned whole; otherwise the loop measures it with its full stop, so the
  // result fits too.
  if (g_FontGood->TextWidth(name) <= kOrderNameWidth) return name;
  std::string cut = name;
  while (!cut.empty() && g_FontGood->TextWidth(cut + ".") > kOrderNameWidth) cut.pop_back();
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  // Spaces left at the cut are gone by now, so the stop follows a letter instead of a gap.
  return cut + ".";
}

// A role outside 1..5 gives an empty text, so a bad record cannot index past kRoles.
const char* RoleText(int role) { return role >= 1 && role <= kDraftRoles ? kRoles[role] : ""; }

Label* AddLabel(int x, int y, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, "", font);
  g_ScreenLayer->AddLabel(label);
  return label;
}

ImageWidget* AddImage(const char* file, int x, int y, int w, int h, int frames) {
  auto* image = new ImageWidget;
  image->Load(g_Screen, file, x, y, w, h, frames);
  g_ScreenLayer->AddImage(image);
  return image;
}

Button* FindButton(int id) { return g_ScreenLayer->FindButton(id); }
Spinner* RoundSpinner() { return g_ScreenLayer->FindSpinner(kRoundSpinner); }
Grid* PoolGrid() { return g_ScreenLayer->FindGrid(kPoolGrid); }
ListBox* OrderList() { return g_ScreenLayer->FindListBox(kOrderList); }

// Without a cursor both calls do nothing. StartDraft and DraftPlayerForManager begin the busy
// state, and StopTicking ends it.
void BeginBusy() {
  if (g_Cursor) g_Cursor->BeginBusy();
}
void EndBusy() {
  if (g_Cursor) g_Cursor->EndBusy();
}

// "N. Cognome": the initial of the first name and the surname, or as much of
// the first name as tells him from a player of his club of that surname.
std::string ShortName(const GiocatoriSquadreRow17& player) {
  return GivenNameFirst(
      ClubPlayerName(player.IdGiocatore, player.IdSquadra, player.Nome, player.Cognome, PlayerNameInList),
      player.Cognome);
}

// The details every player shows: name, height, weight and salary.
void ShowPlayerDetails(const GiocatoriSquadreRow17& player) {
  // One buffer serves each text in turn, and snprintf cuts a longer name at 63 characters. Birth
  // and contract years are left to the callers, which show them differently for drafted and free
  // players.
  char text[64];
  std::snprintf(text, sizeof text, "%s %s", player.Nome, player.Cognome);
  g_ScreenLayer->FindLabel(kNameLabel)->text = text;
  std::snprintf(text, sizeof text, "%i cm", player.Altezza);
  g_ScreenLayer->FindLabel(kHeightLabel)->text = text;
  std::snprintf(text, sizeof text, "%i Kg", player.Peso);
  g_ScreenLayer->FindLabel(kWeightLabel)->text = text;
  FormatThousands(text, player.Stipendio, true);
  g_ScreenLayer->FindLabel(kSalaryLabel)->text = text;
  g_HoveredPlayer = player.IdGiocatore;
}

// The surname of a player, by id.
std::string Surname(int id) {
  // An id without a record gives an empty surname rather than a failure.
  GiocatoriRow3b player;
  player.Open("SELECT IdGiocatore,Nome,Cognome FROM Giocatori WHERE IdGiocatore=?", id);
  return player.Eof() ? std::string() : std::string(player.Cognome);
}

// The turns view or the pool grid.
void SetView(bool freeView) {
  // The flag is what ToggleDraftView inverts, so every change of view has to go through here to
  // keep flag and widgets agreeing.
  g_DraftFreeView = freeView;
  RoundSpinner()->visible = !freeView;
  OrderList()->visible = !freeView;
  Grid* grid = PoolGrid();
  grid->visible = freeView;
  if (freeView) grid->Rewind();
  // The pool may be looked at before the draft starts, but buying needs both the pool view and a
  // started draft.
  FindButton(kAcquistaButton)->enabled = freeView && g_DraftStarted;
  FindButton(kIniziaButton)->enabled = !freeView && !g_DraftStarted;
  // The two view buttons lie on the same spot (280, 490), so exactly one of them is visible.
  FindButton(kPoolButton)->visible = !freeView;
  FindButton(kTurnsButton)->visible = freeView;
  g_ScreenLayer->FindImage(kTurnsCaption)->visible = !freeView;
  g_ScreenLayer->FindImage(kRoundBand)->visible = !freeView;
}

// The third column of the order list: the picks of round r.
void ShowDraftRound(int r) {
  // Keeps round 13, the value after the last round, away from the pick table, whose last column is
  // 12.
  if (r < 1 || r > kDraftRounds) return;
  // One query over the division fills a map from id to surname, so the loop below needs no query
  // for each club. Its order has no effect on the map.
  std::map<int, std::string> surnames;
  GiocatoriSquadreRow17 players;
  players.Open(DraftDivisionQuery("ORDER BY Giocatori.Generale DESC"));
  for (; !players.Eof(); players.MoveNext()) surnames[players.IdGiocatore] = players.Cognome;
  ListBox* list = OrderList();
  for (int position = 1; position <= g_DraftTeamCount && position < kDraftOrderSize; ++position) {
    // A position that has not picked holds 0, finds no surname and shows kNoPick. Positions count
    // from 1 and rows from 0, so position 1 fills row 0.
    const auto found = surnames.find(g_DraftPicks[position][r]);
    const std::string text = found == surnames.end() ? kNoPick : found->second;
    std::snprintf(list->cells[position - 1][kOrderPickColumn], kListBoxCellSize, "%s", text.c_str());
  }
}

// The waiting after a manager's turn or the end: the clock stopped, the club
// list and the pool shown again.
void StopTicking() {
  // The timer stops first, or the next tick would find the same manager's turn and do all this
  // again. The club list is filled from the selected row of the order list, so a caller that wants
  // another club shown must select it before calling.
  g_ScreenLayer->FindTimer(kPickTimer)->Stop();
  ShowDraftClubPlayers();
  FillFreePlayersGrid();
  EndBusy();
  RoundSpinner()->enabled = true;
}

// The grid starts hidden because the screen opens on the turns; SetView swaps the two.
void BuildPoolGrid() {
  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid.rvk", "Graphics/SfGrid/SfGrid004.rvk", 190, 130, 250, 350, 20,
             g_FontArial8, g_FontGood);
  grid->AddColumn(150, TextAlignLeft, "Giocatore");
  grid->AddColumn(50, TextAlignRight, "Ruolo");
  grid->AddColumn(50, TextAlignRight, "Gen.");
  grid->SetColumnIcon(g_Screen, 0, "Graphics/loghi/Nazioni.rvk", kGridFlagColumn, 20, 13, 65);
  grid->rowsReact = true;
  grid->rowCallback = ShowFreePlayer;
  grid->headerReacts = true;
  // A click on a title refills the grid, and FillFreePlayersGrid reads the chosen column from
  // selectedHeaderColumn. Column 1, the role, is the order at the start.
  grid->headerCallback = FillFreePlayersGrid;
  grid->selectedHeaderColumn = 1;
  grid->Build(g_Screen);
  grid->visible = false;
  g_ScreenLayer->AddGrid(grid);
}

// Labels 1 to 6 are made here in the order of kNameLabel to kYearsLabel; BuildDraftScreen adds the
// seventh, the club's name, later.
void BuildClubPanel() {
  AddLabel(495, 436, g_FontHead);
  AddLabel(535, 461, g_FontArial8);
  AddLabel(637, 461, g_FontArial8);
  AddLabel(707, 461, g_FontArial8);
  AddLabel(625, 481, g_FontArial8);
  AddLabel(630, 501, g_FontArial8);
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  auto* bars = new ValueBars;
  bars->Load(g_Screen, "Graphics/GUI/Progress.rvk", 50, 13, 50, 100);
  // Flag and bar of row i sit at 187 + 18 * i, two pixels below the top of the list's row: row 0
  // at 187, row 11 at 385.
  for (int i = 0; i < kClubRows; ++i) {
    flags->AddIcon(490, 187 + kRowHeight * i, 1, false);
    bars->AddBar(690, 187 + kRowHeight * i, false, 50);
  }
  g_ScreenLayer->AddIconStrip(flags);
  g_ScreenLayer->AddValueBars(bars);
  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/Baselist260.rvk", 485, 185, 260, kRowHeight, g_FontArial8);
  list->AddColumn(23, TextAlignLeft);
  list->AddColumn(160, TextAlignCentre);
  list->AddColumn(196, TextAlignRight);
  // The twelve rows are made once here; ShowDraftClubPlayers only rewrites their cells.
  for (int i = 0; i < kClubRows; ++i) list->AddCell(-1, "");
  list->selectCallback = ShowDraftedPlayer;
  g_ScreenLayer->AddListBox(list);
}

void BuildOrderList() {
  // The map outlives the screen, so the names of the division drafted before must go first.
  g_DraftClubNames.clear();
  SquadreRow5b clubs;
  clubs.Open("SELECT Id,Nome,IdCampionato,IdCalendario,Girone FROM Squadre WHERE IdCampionato=? AND Girone=?",
             g_DraftLeague, g_DraftGroup);
  for (; !clubs.Eof(); clubs.MoveNext()) g_DraftClubNames[clubs.IdCalendario] = clubs.Nome;
  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/Baselist260Black.rvk", 190, 155, 260, kRowHeight, g_FontGood);
  list->AddColumn(15, TextAlignRight);
  list->AddColumn(20, TextAlignLeft);
  list->AddColumn(160, TextAlignLeft);
  // g_DraftTeamCount has to be set before this loop. Each name takes two lookups: if
  // g_DraftOrder[1] is 7, row 0 shows the club whose IdCalendario is 7.
  for (int i = 1; i <= g_DraftTeamCount && i < kDraftOrderSize; ++i) {
    list->AddCell(-1, nullptr);
    list->AddCell(0, (std::to_string(i) + ".").c_str());
    list->AddCell(1, FittedClubName(g_DraftClubNames[g_DraftOrder[i]]).c_str());
    list->AddCell(2, "----------");
  }
  list->selectCallback = ShowDraftClubPlayers;
  g_ScreenLayer->AddListBox(list);
}

void BuildButtons() {
  Button* buy = AddSetupButton("Graphics/Btn/Acquista.rvk", 82, 22, 370, 490,
                               "Acquista il giocatore per inserirlo nella tua squadra");
  // SetView enables it once the pool is open in a started draft.
  buy->enabled = false;
  buy->onLeftClick = DraftPlayerForManager;
  AddSetupButton("Graphics/Btn/IniziaDraft.rvk", 82, 22, 190, 490, "Inizia il Draft")->onLeftClick =
      StartDraft;
  AddSetupButton("Graphics/Btn/GiocLiberi.rvk", 82, 22, 280, 490,
                 "Visualizza l'elenco dei giocatori non ancora scelti")
      ->onLeftClick = ToggleDraftView;
  // The timer drives the computer clubs: StartDraft and DraftPlayerForManager start it,
  // StopTicking stops it.
  auto* timer = new IntervalTimer;
  timer->period = kTickPeriod;
  timer->callback = RunDraftTick;
  g_ScreenLayer->AddTimer(timer);
  auto* spinner = new Spinner;
  spinner->Load(g_Screen, "Graphics/GUI/Spinner.rvk", 385, 130, 65, 17, 17, 1, kDraftRounds, 1, g_FontGood);
  spinner->callback = ShowChosenDraftRound;
  g_ScreenLayer->AddSpinner(spinner);
  Button* avanti =
      AddSetupButton("Graphics/Btn/Avanti.rvk", 199, 35, 445, 543, "Procedi alla schermata successiva");
  // Shown by RunDraftTick when the last round is over, so the screen cannot be left this way with
  // picks outstanding.
  avanti->visible = false;
  avanti->onLeftClick = FinishDraft;
  Button* turns = AddSetupButton("Graphics/Btn/MostraTurni.rvk", 82, 22, 280, 490,
                                 "Mostra i turni e le scelte delle squadre");
  turns->visible = false;
  turns->onLeftClick = ToggleDraftView;
}

}  // namespace

// The order of the steps matters. The state is reset before anything reads it, the club count
// precedes the order list, and every label, list and grid exists before the two fill calls at the
// end look them up.
void BuildDraftScreen() {
  ResetDraftState();
  AddImage("Graphics/ImgTurniDraft.rvk", 194, 110, 108, 20, 1);
  AddImage("Graphics/GUI/ImgTurnoNumero.rvk", 185, 129, 267, 24, 1);
  AddImage("Graphics/GUI/ImgSerieA.rvk", 494, 145, 25, 18, 2)->frame = g_DraftGroup;
  BuildPoolGrid();
  BuildClubPanel();
  g_DraftTeamCount = DraftTeamCount();
  BuildOrderList();
  BuildButtons();
  AddLabel(530, 143, g_FontHead);
  AddSetupButton("Graphics/Btn/AnnullaBig.rvk", 199, 35, 227, 543,
                 "Annulla la partita e torna alla schermata principale")
      ->onLeftClick = ConfirmAbandonSetup;
  BuildDraftTurnQueue();
  // Entry 1 is the manager whose club picks first, or 0 when the queue is empty; then the header
  // and the selected row stay as they are.
  const int first = g_DraftTurnQueue[1];
  // The header bar names the manager who picks next.
  if (first != 0) RefreshHeaderBar(first);
  // Selects the first manager's club in the order list, so that ShowDraftClubPlayers opens on it.
  for (int position = 1; position <= g_DraftTeamCount && position < kDraftOrderSize; ++position)
    if (first != 0 && g_DraftOrder[position] == g_ManagerCalendarSlot[first])
      OrderList()->selectedRow = position - 1;
  ShowDraftClubPlayers();
  FillFreePlayersGrid();
}

// Nothing is picked here: the timer's first tick makes the first step. If a manager holds position
// 1, that tick stops the clock again at once.
void StartDraft() {
  g_DraftStarted = true;
  FindButton(kIniziaButton)->enabled = false;
  // The pool stays closed while computer clubs pick; RunDraftTick opens it at a manager's turn.
  FindButton(kPoolButton)->enabled = false;
  g_ScreenLayer->FindTimer(kPickTimer)->Start();
  BeginBusy();
  RoundSpinner()->enabled = false;
}

void RunDraftTick() {
  // RunDraftStep may move to a new round, so the old one is kept to notice the change. The step
  // from 12 to 13 is left out, as there is no round 13 to show.
  const int round = g_DraftRound;
  int player = 0;
  const DraftStep step = RunDraftStep(&player);
  if (g_DraftRound != round && g_DraftRound <= kDraftRounds) {
    RoundSpinner()->value = g_DraftRound;
    ShowDraftRound(g_DraftRound);
  }
  switch (step) {
    case DraftStepOver:
      StopTicking();
      FindButton(kAvantiButton)->visible = true;
      break;
    case DraftStepManagerTurn:
      RefreshHeaderBar(DraftTurnManager());
      // Must come before StopTicking, which lists the players of the club in the selected row.
      OrderList()->selectedRow = g_DraftPosition - 1;
      StopTicking();
      FindButton(kPoolButton)->enabled = true;
      break;
    case DraftStepPicked: {
      // The pick shows beside the club that made it.
      const int row = g_DraftPosition - 2;
      // The position has already moved on when the pick is shown. If the club at position 3
      // picked, g_DraftPosition is now 4 and its row is 4 - 2 = 2. After the last position the
      // round has not turned yet, so the same sum holds.
      if (row >= 0)
        std::snprintf(OrderList()->cells[row][kOrderPickColumn], kListBoxCellSize, "%s",
                      Surname(player).c_str());
      break;
    }
    case DraftStepPassed:
      break;
  }
}

void ToggleDraftView() { SetView(!g_DraftFreeView); }

void DraftPlayerForManager() {
  // Brings a position past the last club back to 1 of the next round before the pick is recorded;
  // within a round it changes nothing.
  AdvanceDraftRound();
  Grid* grid = PoolGrid();
  const int row = grid->selectedRow;
  // Without a valid selected row PickForManager is not called, and the message asks for a player.
  const int message = row < 0 || row >= grid->rowCount ? int(MsgSelectPlayer)
                                                       : PickForManager(grid->CellInt(row, kGridIdColumn));
  // On a refusal the clock stays stopped and the pool stays open, so the manager can choose
  // another player.
  if (message != 0) {
    g_MessageCallback = NoAction;
    g_MessageId = message;
    return;
  }
  // Closing the pool also disables Acquista, so a second click cannot buy again in the same turn.
  SetView(false);
  g_ScreenLayer->FindTimer(kPickTimer)->Start();
  BeginBusy();
  Spinner* spinner = RoundSpinner();
  spinner->enabled = false;
  // The manager may have browsed other rounds while the clock stood still; the list must return to
  // the current one, since the ticks write their picks into it.
  spinner->value = g_DraftRound;
  FindButton(kPoolButton)->enabled = false;
  ShowDraftRound(g_DraftRound);
  ShowDraftClubPlayers();
  FillFreePlayersGrid();
}

void ShowChosenDraftRound() { ShowDraftRound(RoundSpinner()->value); }

void ShowDraftClubPlayers() {
  ListBox* order = OrderList();
  const int row = order->selectedRow;
  // With no club selected the panel keeps what it shows.
  if (row < 0 || row >= g_DraftTeamCount || row + 1 >= kDraftOrderSize) return;
  g_DraftShownClub = g_DraftOrder[row + 1];
  g_ScreenLayer->FindLabel(kClubLabel)->text = g_DraftClubNames[g_DraftShownClub];
  // The text has 82 characters besides the number, so 120 bytes hold it with any int.
  char condition[120];
  std::snprintf(condition, sizeof condition,
                "AND Squadre.IdCalendario=%i AND Giocatori.Scelto<>0 ORDER BY Giocatori.Generale DESC",
                g_DraftShownClub);
  GiocatoriSquadreRow17 players;
  players.Open(DraftDivisionQuery(condition));
  ListBox* list = g_ScreenLayer->FindListBox(kClubPlayersList);
  IconStrip* flags = g_ScreenLayer->FindIconStrip(kClubFlags);
  ValueBars* bars = g_ScreenLayer->FindValueBars(kClubBars);
  for (int i = 0; i < kClubRows; ++i) {
    const bool shown = !players.Eof();
    flags->iconVisible[i] = bars->barVisible[i] = shown;
    // Rows after the last player are blanked and given id 0, which ShowDraftedPlayer takes as an
    // empty row.
    if (!shown) {
      for (int c : {0, 1, 2}) list->cells[i][c][0] = '\0';
      std::snprintf(list->cells[i][kListIdColumn], kListBoxCellSize, "0");
      continue;
    }
    flags->iconFrame[i] = players.Nazione;
    // The bar starts at a rating of 50: a player rated 78 gets 28.
    bars->values[i] = players.Generale - 50;
    std::snprintf(list->cells[i][0], kListBoxCellSize, "%s", ShortName(players).c_str());
    std::snprintf(list->cells[i][1], kListBoxCellSize, "%s", RoleText(players.Ruolo));
    std::snprintf(list->cells[i][2], kListBoxCellSize, "%i", players.Generale);
    std::snprintf(list->cells[i][kListIdColumn], kListBoxCellSize, "%i", players.IdGiocatore);
    players.MoveNext();
  }
  // The selected row may now hold another player, so his details are refreshed as well.
  ShowDraftedPlayer();
}

void ShowDraftedPlayer() {
  ListBox* list = g_ScreenLayer->FindListBox(kClubPlayersList);
  const int row = list->selectedRow;
  if (row < 0 || row >= kClubRows) return;
  const int id = std::atoi(list->cells[row][kListIdColumn]);
  if (id == 0) return;
  GiocatoriSquadreRow17 player;
  player.Open(DraftDivisionQuery("AND Giocatori.IdGiocatore=?"), id);
  if (player.Eof()) return;
  ShowPlayerDetails(player);
  char born[16];
  DateToText(born, player.Nascita);
  // Drafted players show the full birth date and no contract years; clearing the label removes
  // those of a free player shown before.
  g_ScreenLayer->FindLabel(kBirthLabel)->text = born;
  g_ScreenLayer->FindLabel(kYearsLabel)->text = "";
}

void ShowFreePlayer() {
  Grid* grid = PoolGrid();
  const int row = grid->selectedRow;
  if (row < 0 || row >= grid->rowCount) return;
  GiocatoriSquadreRow17 player;
  // Asking the pool rather than all players means that one no longer free to pick finds no row,
  // and the details stay unchanged.
  player.Open(DraftPoolQuery(" AND Giocatori.IdGiocatore=?"), grid->CellInt(row, kGridIdColumn));
  if (player.Eof()) return;
  ShowPlayerDetails(player);
  g_ScreenLayer->FindLabel(kBirthLabel)->text = std::to_string(AgeInYears(player.Nascita)) + " anni";
  // The years still to run from today: the contract's first day may lie
  // seasons back, and a player whose contract ends in three summers has three.
  const int years = static_cast<int>((player.FineContratto - g_CurrentDate) / 365);
  // Whole years only, the rest dropped: 1,100 days left show 3, and 364 show 0.
  g_ScreenLayer->FindLabel(kYearsLabel)->text = std::to_string(years);
}

void FillFreePlayersGrid() {
  Grid* grid = PoolGrid();
  // A column without an order of its own falls back to 1, the order by role.
  const int sort = grid->selectedHeaderColumn;
  GiocatoriSquadreRow17 pool;
  pool.Open(DraftPoolQuery(kPoolOrders[sort >= 0 && sort <= 2 ? sort : 1]));
  int row = 0;
  // Stops at kGridMaxRows, so with a larger pool the chosen order decides which players are
  // listed.
  for (; !pool.Eof() && row < kGridMaxRows; pool.MoveNext(), ++row) {
    std::snprintf(grid->Cell(row, 0), kGridCellSize, "%s", ShortName(pool).c_str());
    std::snprintf(grid->Cell(row, 1), kGridCellSize, "%s", RoleText(pool.Ruolo));
    std::snprintf(grid->Cell(row, 2), kGridCellSize, "%i", pool.Generale);
    std::snprintf(grid->Cell(row, kGridIdColumn), kGridCellSize, "%i", pool.IdGiocatore);
    std::snprintf(grid->Cell(row, kGridFlagColumn), kGridCellSize, "%i", pool.Nazione);
  }
  grid->rowCount = row;
  // A new list: no row stays selected, so Acquista never buys a player who
  // moved into the selected row.
  grid->selectedRow = -1;
  // Comes last, when cells, row count and selection all belong to the new list.
  grid->RedrawRows();
}

void FinishDraft() {
  // Must run before the next line: it looks for the next draft, and g_DraftsFinished tells whether
  // one was found.
  FinishDraftRows();
  g_RequestedScreen = g_DraftsFinished ? ScreenJerseyNumbers : ScreenDraftOrder;
}
