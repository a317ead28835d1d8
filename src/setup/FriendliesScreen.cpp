// Screen 8: each manager books up to five friendlies in August 2002 on a
// month calendar; Avanti starts the season.

#include "setup/FriendliesScreen.h"

#include <cstdio>
#include <string>

#include "db/GameDates.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFixtures.h"
#include "db/RecordsStaff.h"
#include "setup/FriendlyRows.h"
#include "setup/MainMenu.h"
#include "setup/SetupGlobals.h"
#include "setup/SetupWidgets.h"
#include "shell/EuroPanel.h"
#include "shell/FrameRequests.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"

namespace {

// Widget ids, by kind.
constexpr int kManagersList = 1;
// These ids follow the order in which the Build functions add widgets of each kind: the manager
// icons are the first icon strip, the flags the second, the day markers the third. Adding a widget
// earlier in that order shifts the ids after it.
constexpr int kManagerIcons = 1;
constexpr int kHomeFlags = 2;
constexpr int kDayMarkers = 3;
// Labels 1 to 10 are the home and away names of the five friendly rows, so the picker's label
// comes eleventh.
constexpr int kOpponentLabel = 11;
constexpr int kDateLabel = 12;
constexpr int kHomeCheck = 1;
constexpr int kAwayCheck = 2;
constexpr int kFirstDayButton = 1;  // 1..31
constexpr int kOpponentButton = 32;
constexpr int kAddButton = 33;
constexpr int kFirstDeleteButton = 34;  // 34..38
// The room of the club names: a friendly's row up to its delete button (at
// x 376), the chosen opponent up to the picker's arrow (at x 695).
constexpr int kRowNameRoom = 376 - 4 - 239;
constexpr int kOpponentRoom = 695 - 6 - 510;
constexpr int kDivisionImage = 1;

constexpr int kDaysInAugust = 31;
// Cell 4 is 1 August and cell 34 is 31 August; cells 1 to 3 and 35 to 42 belong to the months
// around it.
constexpr int kFirstCell = 4;  // the calendar starts on Monday 29 July 2002
constexpr int kCalendarCells = 42;
constexpr int kRowHeight = 18;

int g_FriendlyManager = 1;
// The list row of the manager on show, kept so that a click on a row without a manager can be
// undone.
int g_FriendlyManagerRow = 0;
int g_FriendlyCount = 0;
// Indexed from 1, like the userValue of the delete buttons. It holds the IdAmichevole of a
// friendly the shown manager booked himself, or -1 for an empty row or another manager's booking.
int g_FriendlyRowIds[kMaxFriendlies + 1] = {};
int g_FriendlyOpponent = kNoOpponent;
// A day serial; 0.0 means no day is picked yet, which AddFriendlyRow answers with a message.
double g_FriendlyDate = 0.0;
double g_FriendlyMonthStart = 0.0;

// Seven cells to a row, counted from 1: cell 4 lies at x 597, y 203, and cell 11 right below it at
// y 228.
int CellX(int cell) { return 492 + 35 * ((cell - 1) % 7); }
int CellY(int cell) { return 203 + 25 * ((cell - 1) / 7); }

Label* AddLabel(int x, int y, const std::string& text, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  g_ScreenLayer->AddLabel(label);
  return label;
}

// Gives an empty name when the club has no row, and then leaves *league untouched, so a caller
// must set it beforehand. league may be null.
std::string ClubName(int club, int* league) {
  SquadreRow5d row;
  row.Open("SELECT Id,Nome,IdCampionato,IdCalendario,Girone FROM Squadre WHERE Id=?", club);
  if (row.Eof()) return std::string();
  if (league) *league = row.IdCampionato;
  return row.Nome;
}

// Every day the manager's club plays is marked, whoever booked the game.
void MarkFriendlyDays() {
  // All days are opened again first, or those of the manager shown before would stay closed.
  for (int d = 1; d <= kDaysInAugust; ++d) g_ScreenLayer->FindButton(kFirstDayButton + d - 1)->enabled = true;
  IconStrip* markers = g_ScreenLayer->FindIconStrip(kDayMarkers);
  for (int j = 0; j < kMaxFriendlies; ++j) markers->iconVisible[j] = false;
  AmichevoliRow5 row;
  row.Open(ClubFriendliesQuery(g_FriendlyManager));
  // j moves on even when a date is skipped below; that marker simply stays hidden.
  for (int j = 0; !row.Eof() && j < kMaxFriendlies; row.MoveNext(), ++j) {
    char text[16];
    DateToText(text, row.Data);
    const int d = static_cast<int>(DateQuery(text, DateQueryDay));
    if (d < 1 || d > kDaysInAugust) continue;
    Button* day = g_ScreenLayer->FindButton(kFirstDayButton + d - 1);
    // A day already taken is not offered again, since a club plays one friendly a day.
    day->enabled = false;
    markers->SetIconPosition(j, day->x - 2, day->y - 2);
    markers->iconVisible[j] = true;
  }
}

// The friendlies the manager's club plays: his own, and those another
// manager booked against it (only the one who booked a game deletes it).
void ShowManagerFriendlies(int slot) {
  // The query sorts by date, so the screen rows run by date and not by booking number. All five
  // rows are rewritten each time, the ones past the last friendly as blanks.
  AmichevoliRow5 row;
  row.Open(ClubFriendliesQuery(slot));
  g_FriendlyCount = 0;
  IconStrip* flags = g_ScreenLayer->FindIconStrip(kHomeFlags);
  for (int k = 0; k < kMaxFriendlies; ++k) {
    // Row k owns two neighbouring labels: ids 1 and 2 for k = 0, 9 and 10 for k = 4.
    Label* home = g_ScreenLayer->FindLabel(2 * k + 1);
    Label* away = g_ScreenLayer->FindLabel(2 * k + 2);
    Button* remove = g_ScreenLayer->FindButton(kFirstDeleteButton + k);
    if (row.Eof()) {
      home->text.clear();
      away->text.clear();
      flags->iconVisible[k] = false;
      g_FriendlyRowIds[k + 1] = -1;
      remove->enabled = false;
      continue;
    }
    // Casa is stored as a Yes/No column.
    const FriendlySide side = FriendlyFor(slot, row.IdUtente, row.Avversario, row.Casa != 0);
    // Zero stands for no league, and stays so if ClubName finds no club; the flag is then hidden.
    int ownLeague = 0, otherLeague = 0;
    const std::string own = ClubName(g_ManagerTeam[slot], &ownLeague);
    const std::string other = ClubName(side.otherClub, &otherLeague);
    // The home side is on the upper line, whichever of the two clubs is the manager's.
    home->text = side.atHome ? own : other;
    away->text = side.atHome ? other : own;
    // A long club name stops short of the row's delete button.
    FitLabelText(home, kRowNameRoom, g_FontGood);
    FitLabelText(away, kRowNameRoom, g_FontGood);
    // The flag is that of the league of the home club, so an away friendly shows the opponent's.
    const int league = side.atHome ? ownLeague : otherLeague;
    flags->iconFrame[k] = league;
    // A club of no league has no flag to show.
    flags->iconVisible[k] = league >= 1 && league <= 6;
    const bool booked = row.IdUtente == slot;
    // A friendly booked by someone else gets -1 and a disabled button, and DeleteFriendly refuses
    // -1 as well.
    g_FriendlyRowIds[k + 1] = booked ? row.IdAmichevole : -1;
    remove->enabled = booked;
    // Games booked by others count too, as they do for the limit in AddFriendlyRow.
    ++g_FriendlyCount;
    row.MoveNext();
  }
  g_ScreenLayer->FindButton(kAddButton)->enabled = g_FriendlyCount < kMaxFriendlies;
  MarkFriendlyDays();
}

void BuildManagersList() {
  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/Baselist190Black.rvk", 210, 135, 190, kRowHeight, g_FontGood);
  list->SetTextOffset(5, 0);
  list->AddColumn(0, 0);
  UtentiRow4 row;
  row.Open("SELECT Id, Nome, Cognome, Squadra FROM Utenti ORDER By Id");
  // Four rows are made however many managers play; the spare ones stay nameless, and
  // SelectFriendlyManager turns their selection down.
  for (int k = 0; k < 4; ++k) {
    list->AddCell(-1, nullptr);
    if (row.Eof()) continue;
    char name[80];
    std::snprintf(name, sizeof name, "%s %s", row.Nome, row.Cognome);
    list->AddCell(0, name);
    row.MoveNext();
  }
  list->selectedRow = 0;
  list->selectCallback = SelectFriendlyManager;
  g_ScreenLayer->AddListBox(list);
  auto* icons = new IconStrip;
  icons->Load(g_Screen, "Graphics/Loghi/UtentiSmall.rvk", 16, 16, 1);
  // With two managers only the icons of k = 0 and k = 1 are visible.
  for (int k = 0; k < 4; ++k) icons->AddIcon(190, 135 + kRowHeight * k, k + 1, g_NumManagers >= k + 1);
  g_ScreenLayer->AddIconStrip(icons);
}

void BuildFriendlyRowsAndPicker() {
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/GUI/ImgFlags.rvk", 44, 33, 1);
  for (int k = 0; k < kMaxFriendlies; ++k) flags->AddIcon(195, 265 + 50 * k, 1, false);
  g_ScreenLayer->AddIconStrip(flags);
  // The two labels of a row are added together, which gives the 2k + 1 and 2k + 2 numbering that
  // ShowManagerFriendlies relies on.
  for (int k = 0; k < kMaxFriendlies; ++k) {
    AddLabel(239, 265 + 50 * k, "", g_FontGood);
    AddLabel(239, 280 + 50 * k, "", g_FontGood);
  }
  // This prompt is kOpponentLabel: the name of the chosen club later replaces it.
  AddLabel(510, 389, "Scegliere una squadra", g_FontHead);
  AddLabel(715, 428, "----------", g_FontGood)->SetAlignment(LabelAlignRight);
  auto* home = new CheckBox;
  home->Load(g_Screen, "Graphics/GUI/Options_Blu.rvk", 14, 14, true);
  home->Move(475, 453);
  home->callback = ChooseFriendlyHome;
  home->callCallback = true;
  g_ScreenLayer->AddCheckBox(home);
  auto* away = new CheckBox;
  away->Load(g_Screen, "Graphics/GUI/Options_Blu.rvk", 14, 14, false);
  away->Move(575, 453);
  away->callback = ChooseFriendlyAway;
  away->callCallback = true;
  g_ScreenLayer->AddCheckBox(away);
}

// Only the August cells get a button, so button ids 1 to 31 equal the days. That holds only while
// the calendar is built before the other buttons.
void BuildCalendar() {
  for (int cell = 1; cell <= kCalendarCells; ++cell) {
    const int x = CellX(cell), y = CellY(cell);
    const int day = cell - kFirstCell + 1;
    if (day >= 1 && day <= kDaysInAugust) {
      Button* button = AddSetupButton("Graphics/Btn/Btn_Calendario.rvk", 38, 28, x - 19, y - 8,
                                      "Seleziona il giorno dell'amichevole");
      button->SetHitMargins(1, 1, 1, 1);
      // The value passed on is the cell, not the day; ChooseFriendlyDay takes the offset off.
      button->userValue = cell;
      button->onLeftClickValue = ChooseFriendlyDay;
      AddLabel(x, y, std::to_string(day), g_FontGood)->SetAlignment(LabelAlignCentre);
    } else {
      // July before, September after.
      const int shown = day < 1 ? 31 + day : day - kDaysInAugust;
      // Cell 1 gives day -2 and shows 31 - 2 = 29; cell 35 gives day 32 and shows 1.
      AddLabel(x, y, std::to_string(shown), g_FontGoodBlu)->SetAlignment(LabelAlignCentre);
    }
  }
}

// Must follow BuildCalendar: the arrow, the add button and the five delete buttons then take ids
// 32, 33 and 34 to 38. The last two buttons are never looked up, so they have no id constant.
void BuildButtons() {
  AddSetupButton("Graphics/GUI/B_ArrowBlu.rvk", 29, 29, 695, 384,
                 "Seleziona la squadra avversaria per l'amichevole")
      ->onLeftClick = OpenFriendlyOpponentPicker;
  AddSetupButton("Graphics/Btn/Aggiungi_Blu.rvk", 82, 22, 550, 485,
                 "Inserisci l'amichevole impostata nel calendario degli impegni della tua squadra")
      ->onLeftClick = AddFriendly;
  for (int k = 0; k < kMaxFriendlies; ++k) {
    Button* remove =
        AddSetupButton("Graphics/Btn/B_Elimina.rvk", 29, 29, 376, 266 + 50 * k, "Cancella questa amichevole");
    remove->userValue = k + 1;
    remove->onLeftClickValue = DeleteFriendly;
  }
  auto* markers = new IconStrip;
  markers->Load(g_Screen, "Graphics/Loghi/Ck_Calendario_Red.rvk", 40, 30, 1);
  // The position is a placeholder; MarkFriendlyDays moves a marker onto its day before showing it.
  for (int k = 0; k < kMaxFriendlies; ++k) markers->AddIcon(0, 0, 1, false);
  g_ScreenLayer->AddIconStrip(markers);
  auto* division = new ImageWidget;
  division->Load(g_Screen, "Graphics/GUI/ImgSerieA.rvk", 473, 390, 25, 18, 2);
  // Hidden until StoreFriendlyOpponent has a club whose division it can show.
  division->visible = false;
  g_ScreenLayer->AddImage(division);
  AddSetupButton("Graphics/Btn/AnnullaBig.rvk", 199, 35, 227, 543,
                 "Annulla la partita e torna alla schermata principale")
      ->onLeftClick = ConfirmAbandonSetup;
  AddSetupButton("Graphics/Btn/Avanti.rvk", 199, 35, 445, 543, "Procedi con l'avvio della stagione")
      ->onLeftClick = StartFirstSeason;
}

}  // namespace

// The globals outlive the screen, so the choices of an earlier visit are cleared before anything
// is built.
void BuildFriendliesScreen() {
  g_FriendlyOpponent = kNoOpponent;
  g_FriendlyManager = 1;
  g_FriendlyManagerRow = 0;
  g_FriendlyDate = 0.0;
  g_FriendlyCount = 0;
  RefreshHeaderBar(1);
  g_EuroPanelCallback = StoreFriendlyOpponent;
  BuildManagersList();
  BuildFriendlyRowsAndPicker();
  BuildCalendar();
  BuildButtons();
  g_FriendlyMonthStart = DateSerialFromParts(1, 8, 2002);
  // Comes last because it looks up flags, labels, markers and buttons by id, and all of them must
  // exist by now.
  ShowManagerFriendlies(1);
}

void SelectFriendlyManager() {
  ListBox* list = g_ScreenLayer->FindListBox(kManagersList);
  const int slot = list->selectedRow + 1;
  // With two managers, a click on the third row gives slot 3, and the selection jumps back to the
  // row it had.
  if (slot < 1 || slot > g_NumManagers) {
    list->selectedRow = g_FriendlyManagerRow;
    return;
  }
  // The chosen opponent and day are kept when the manager changes; AddFriendlyRow checks them
  // against the new one's club and games.
  g_FriendlyManager = slot;
  g_FriendlyManagerRow = slot - 1;
  ShowManagerFriendlies(slot);
  RefreshHeaderBar(slot);
}

void ChooseFriendlyDay(int cell) {
  // Cell 18 is 14 days after the first, hence 15 August. Nothing is booked until AddFriendly runs.
  g_FriendlyDate = g_FriendlyMonthStart + (cell - kFirstCell);
  char text[32];
  DateToLongText(text, g_FriendlyDate);
  g_ScreenLayer->FindLabel(kDateLabel)->text = text;
}

void OpenFriendlyOpponentPicker() {
  // Any club may come for a friendly, those of no league too.
  g_EuroPanelOthersEnabled = 1;
  const int league = g_ManagerLeague[g_FriendlyManager];
  // The panel opens on the manager's own league and group, with 1 in place of any value outside
  // the range.
  g_EuroPanelLeague = league >= 1 && league <= 6 ? league : 1;
  g_EuroPanelGroup = g_ManagerGroup[g_FriendlyManager] == 2 ? 2 : 1;
  g_EuroPanelCallback = StoreFriendlyOpponent;
  // The choice is not known when this returns; it arrives later through StoreFriendlyOpponent.
  g_EuroPanelState = EuroPanelOpening;
}

void StoreFriendlyOpponent() {
  SquadreRow5d row;
  row.Open("SELECT Id,Nome,IdCampionato,IdCalendario,Girone FROM Squadre WHERE Id=?", g_EuroPanelTeam);
  // If the panel's team has no row, the opponent chosen before stays in force, on screen and in
  // g_FriendlyOpponent.
  if (row.Eof()) return;
  Label* opponent = g_ScreenLayer->FindLabel(kOpponentLabel);
  opponent->text = row.Nome;
  FitLabelText(opponent, kOpponentRoom, g_FontHead);
  ImageWidget* division = g_ScreenLayer->FindImage(kDivisionImage);
  division->frame = row.Girone;
  // A club of no league plays in no division.
  division->visible = row.IdCampionato >= 1 && row.IdCampionato <= 6;
  g_FriendlyOpponent = row.Id;
}

// The two boxes work as a pair with exactly one checked. Setting the clicked one too means a
// second click cannot clear it.
void ChooseFriendlyHome() {
  g_ScreenLayer->FindCheckBox(kHomeCheck)->checked = true;
  g_ScreenLayer->FindCheckBox(kAwayCheck)->checked = false;
}

void ChooseFriendlyAway() {
  g_ScreenLayer->FindCheckBox(kHomeCheck)->checked = false;
  g_ScreenLayer->FindCheckBox(kAwayCheck)->checked = true;
}

void AddFriendly() {
  const int message = AddFriendlyRow(g_FriendlyManager, g_FriendlyOpponent, g_FriendlyDate,
                                     g_ScreenLayer->FindCheckBox(kHomeCheck)->checked);
  // On a refusal nothing was written, so the rows on screen are still right and only the message
  // is raised.
  if (message != 0) {
    g_MessageCallback = NoAction;
    g_MessageId = message;
    return;
  }
  // Reads everything back from the table, which also closes the new day and updates the add
  // button.
  ShowManagerFriendlies(g_FriendlyManager);
}

void DeleteFriendly(int row) {
  if (row < 1 || row > kMaxFriendlies || g_FriendlyRowIds[row] < 0) return;
  const int slot = g_ScreenLayer->FindListBox(kManagersList)->selectedRow + 1;
  DeleteFriendlyRow(slot, g_FriendlyRowIds[row]);
  // The deletion renumbers the later bookings, so the ids held in g_FriendlyRowIds are stale until
  // this reloads them.
  ShowManagerFriendlies(g_FriendlyManager);
}
