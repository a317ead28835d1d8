// Screen 5: the jersey numbers of each manager's squad.

#include "setup/JerseyNumbersScreen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "db/RecordsPlayers.h"
#include "setup/CupDrawScreen.h"
#include "setup/JerseyNumberRows.h"
#include "setup/MainMenu.h"
#include "setup/SetupGlobals.h"
#include "setup/SetupWidgets.h"
#include "setup/SponsorRows.h"
#include "shell/FrameRequests.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "squad/TeamMateNames.h"

namespace {

// Widget ids, by kind.
constexpr int kSquadList = 1;
constexpr int kFlags = 1;
constexpr int kRatings = 1;
constexpr int kFirstNumberButton = 1;  // 1..20: the numbers 4..23
constexpr int kFirstJerseyImage = 1;   // 1..20: the jerseys 4..23
// The twenty jersey images are added before the country image, so it comes twenty-first.
constexpr int kCountryImage = 21;
constexpr int kClubLabel = 1;
// The club label takes id 1, which puts the label of number n at n - 2.
constexpr int kFirstNumberLabel = 2;  // 2..21: the free numbers 4..23

// List columns.
constexpr int kNumberColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kRoleColumn = 2;
// Only columns 0 to 3 are added to the list, so this cell just carries the player's id as text for
// SelectedPlayer to read back.
constexpr int kIdColumn = 5;

constexpr int kShownRows = 14;
constexpr int kRowHeight = 18;
// Indexed by Ruolo, 1 to 5; the empty first entry keeps the roles in step with that.
constexpr const char* kRoles[] = {"", "PM", "G", "AP", "AG", "C"};

constexpr char kSquadQuery[] =
    "SELECT Giocatori.Numero,Giocatori.Nome,Giocatori.Cognome,Giocatori.Ruolo,Giocatori.IdSquadra,"
    "Giocatori.IdGiocatore,Giocatori.Extra,Giocatori.Generale,Giocatori.Scelto,Giocatori.Nascita,"
    "Giocatori.Nazione,Giocatori.Altezza,Giocatori.Peso,Giocatori.Stipendio,Giocatori.InizioContratto, "
    "Giocatori.FineContratto FROM Giocatori WHERE Giocatori.IdSquadra=? ORDER BY Giocatori.Ruolo, "
    "Giocatori.Cognome ";

int g_JerseyManager = 1;
int g_JerseySquadSize = 0;
// The number worn by the player in each list row, 0 for an empty row.
int g_JerseyNumberOfRow[kShownRows] = {};

int ShownClub() { return g_ManagerTeam[g_JerseyManager]; }

// Number 4 is button 1 and number 23 is button 20. The number must lie in the screen's range, so
// callers check it with IsScreenJerseyNumber or loop over the range.
Button* NumberButton(int number) {
  return g_ScreenLayer->FindButton(kFirstNumberButton + number - kFirstJerseyNumber);
}
ImageWidget* JerseyImage(int number) {
  return g_ScreenLayer->FindImage(kFirstJerseyImage + number - kFirstJerseyNumber);
}

// A worn number shows its jersey; a free one its number over the button.
void ShowJersey(int number, bool worn) {
  JerseyImage(number)->visible = worn;
  g_ScreenLayer->FindLabel(kFirstNumberLabel + number - kFirstJerseyNumber)->visible = !worn;
}

// Four numbers to a row: 4 lies at 512, 183, number 9 at 562, 243 and number 23 at 662, 423.
int NumberX(int number) { return 512 + 50 * ((number - kFirstJerseyNumber) % 4); }
int NumberY(int number) { return 183 + 60 * ((number - kFirstJerseyNumber) / 4); }

void BuildSquadWidgets() {
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  auto* ratings = new ValueBars;
  ratings->Load(g_Screen, "Graphics/GUI/Progress.rvk", 50, 13, 50, 100);
  // One flag and one bar for each list row, with the same row height, so that index i means the
  // same player in all three widgets.
  for (int i = 0; i < kShownRows; ++i) {
    flags->AddIcon(212, 206 + kRowHeight * i, 1, false);
    ratings->AddBar(382, 206 + kRowHeight * i, false, 0);
  }
  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/Baselist260Black.rvk", 190, 204, 260, kRowHeight, g_FontGood);
  list->AddColumn(15, TextAlignRight);
  list->AddColumn(40, TextAlignLeft);
  list->AddColumn(167, TextAlignCentre);
  list->AddColumn(200, TextAlignRight);
  for (int i = 0; i < kShownRows; ++i) list->AddCell(-1, "");
  list->selectCallback = SelectJerseyPlayer;
  g_ScreenLayer->AddListBox(list);
  g_ScreenLayer->AddIconStrip(flags);
  g_ScreenLayer->AddValueBars(ratings);
}

void BuildNumberWidgets() {
  // These buttons must be the first on the screen, since NumberButton counts their ids from 1.
  for (int n = kFirstJerseyNumber; n <= kLastJerseyNumber; ++n) {
    Button* button = AddSetupButton("Graphics/Btn/SettaCanotta.rvk", 50, 60, NumberX(n), NumberY(n),
                                    "Assegna il numero di maglia al giocatore selezionato");
    button->userValue = n;
    button->onLeftClickValue = JerseyNumberClicked;
  }
  for (int n = kFirstJerseyNumber; n <= kLastJerseyNumber; ++n) {
    char file[48];
    std::snprintf(file, sizeof file, "Graphics/loghi/Can%i.rvk", n);
    auto* jersey = new ImageWidget;
    jersey->Load(g_Screen, file, NumberX(n), NumberY(n), 50, 60, 2);
    // Each jersey has the place and size of its button, and stays hidden until ShowJersey finds
    // the number worn.
    jersey->visible = false;
    g_ScreenLayer->AddImage(jersey);
  }
}

// Runs after BuildNumberWidgets so that the country image gets its id after the jerseys; the club
// label likewise has to come before the number labels.
void BuildOtherWidgets() {
  AddSetupButton("Graphics/Btn/Avanti.rvk", 199, 35, 445, 543, "Procedi alla schermata successiva")
      ->onLeftClick = ConfirmJerseyNumbers;
  AddSetupButton("Graphics/Btn/AnnullaBig.rvk", 199, 35, 227, 543,
                 "Annulla la partita e torna alla schermata principale")
      ->onLeftClick = ConfirmAbandonSetup;
  AddSetupButton("Graphics/Btn/Auto.rvk", 82, 22, 368, 497,
                 "Assegna automaticamente i numeri di maglia ai giocatori")
      ->onLeftClick = AutoAssignJerseyNumbers;
  auto* country = new ImageWidget;
  country->Load(g_Screen, "Graphics/GUI/ImgFlagswood2.rvk", 190, 150, 44, 33, 7);
  g_ScreenLayer->AddImage(country);
  auto* club = new Label;
  club->Init(235, 155, "", g_FontHeadBlue);
  g_ScreenLayer->AddLabel(club);
  for (int n = kFirstJerseyNumber; n <= kLastJerseyNumber; ++n) {
    auto* number = new Label;
    // Half of the 50 by 60 button, so the number stands at its middle.
    number->Init(NumberX(n) + 25, NumberY(n) + 30, std::to_string(n), g_FontGood);
    number->SetAlignment(LabelAlignCentre);
    g_ScreenLayer->AddLabel(number);
  }
}

void ShowJerseySquad() {
  RefreshHeaderBar(g_JerseyManager);
  g_ScreenLayer->FindImage(kCountryImage)->frame = g_ManagerLeague[g_JerseyManager];
  g_ScreenLayer->FindLabel(kClubLabel)->text = g_ManagerTeamName[g_JerseyManager];
  // All numbers start as free, and the loops below then mark the worn ones; this clears the
  // jerseys of the squad shown before.
  for (int n = kFirstJerseyNumber; n <= kLastJerseyNumber; ++n) ShowJersey(n, false);
  ListBox* list = g_ScreenLayer->FindListBox(kSquadList);
  IconStrip* flags = g_ScreenLayer->FindIconStrip(kFlags);
  ValueBars* ratings = g_ScreenLayer->FindValueBars(kRatings);
  GiocatoriRow16 row;
  row.Open(kSquadQuery, ShownClub());
  g_JerseySquadSize = 0;
  for (int i = 0; i < kShownRows; ++i) {
    char(*cells)[kListBoxCellSize] = list->cells[i];
    // Every column is emptied, the undrawn id included, so a shorter squad leaves nothing of the
    // former one behind.
    for (int c = 0; c < kListBoxMaxColumns; ++c) cells[c][0] = '\0';
    // 0 lies outside the screen's numbers, so an empty row never highlights a jersey.
    g_JerseyNumberOfRow[i] = 0;
    if (row.Eof()) {
      flags->iconVisible[i] = false;
      ratings->barVisible[i] = false;
      continue;
    }
    std::snprintf(cells[kNumberColumn], kListBoxCellSize, "%i.", row.Numero);
    // Numbers outside 4 to 23 still appear in the list but have no jersey to show.
    if (IsScreenJerseyNumber(row.Numero)) ShowJersey(row.Numero, true);
    flags->iconFrame[i] = row.Nazione;
    flags->iconVisible[i] = true;
    const std::string name =
        ClubPlayerName(row.IdGiocatore, row.IdSquadra, row.Nome, row.Cognome, PlayerNameInList);
    std::snprintf(cells[kNameColumn], kListBoxCellSize, "%s", GivenNameFirst(name, row.Cognome).c_str());
    std::snprintf(cells[kRoleColumn], kListBoxCellSize, "%s",
                  row.Ruolo >= 1 && row.Ruolo <= 5 ? kRoles[row.Ruolo] : "");
    std::snprintf(cells[kIdColumn], kListBoxCellSize, "%i", row.IdGiocatore);
    // The bar starts at a rating of 50, so 80 gives a value of 30.
    ratings->values[i] = row.Generale - 50;
    ratings->barVisible[i] = true;
    g_JerseyNumberOfRow[i] = row.Numero;
    ++g_JerseySquadSize;
    row.MoveNext();
  }
  // Players beyond the fourteenth still count for the squad's size.
  for (; !row.Eof(); row.MoveNext()) {
    // These players are not in the list, yet their numbers are taken and must not look free.
    if (IsScreenJerseyNumber(row.Numero)) ShowJersey(row.Numero, true);
    ++g_JerseySquadSize;
  }
  list->rowCount = g_JerseySquadSize < kShownRows ? g_JerseySquadSize : kShownRows;
  list->selectedRow = 0;
  // Needs the row count and the selection set just above; it highlights the first player's jersey
  // and closes his button.
  SelectJerseyPlayer();
}

// Returns 0 when no filled row is selected, which AssignJerseyNumber takes as nobody to number.
int SelectedPlayer() {
  const ListBox* list = g_ScreenLayer->FindListBox(kSquadList);
  const int row = list->selectedRow;
  if (row < 0 || row >= list->rowCount) return 0;
  return std::atoi(list->cells[row][kIdColumn]);
}

}  // namespace

void BuildJerseyNumbersScreen() {
  // A new game's cup draw starts with the Coppa Europa.
  g_CupDrawStage = 1;
  g_JerseyManager = 1;
  g_JerseySquadSize = 0;
  // The build order fixes the widget ids, and ShowJerseySquad needs all of them in place.
  BuildSquadWidgets();
  BuildNumberWidgets();
  BuildOtherWidgets();
  ShowJerseySquad();
}

void SelectJerseyPlayer() {
  ListBox* list = g_ScreenLayer->FindListBox(kSquadList);
  for (int n = kFirstJerseyNumber; n <= kLastJerseyNumber; ++n) {
    // Undoes the highlight of the player selected before, whose number is not remembered anywhere.
    NumberButton(n)->enabled = true;
    JerseyImage(n)->frame = 1;
  }
  const int row = list->selectedRow;
  if (row < 0 || row >= list->rowCount) return;
  const int number = g_JerseyNumberOfRow[row];
  if (IsScreenJerseyNumber(number)) {
    // The player's own number is closed to him, as GiveJerseyNumber would refuse it as taken.
    NumberButton(number)->enabled = false;
    JerseyImage(number)->frame = 2;
  }
  // AssignJerseyNumber changes only g_JerseyNumberOfRow and relies on this line to bring the list
  // text up to date.
  std::snprintf(list->cells[row][kNumberColumn], kListBoxCellSize, "%i.", number);
  g_HoveredPlayer = SelectedPlayer();
}

void JerseyNumberClicked(int number) { AssignJerseyNumber(number); }

void AssignJerseyNumber(int number) {
  const int player = SelectedPlayer();
  if (player == 0 || !IsScreenJerseyNumber(number)) return;
  int former = 0;
  // The database is changed first; when the number is taken the message goes up and the screen
  // keeps its state.
  const int message = GiveJerseyNumber(ShownClub(), player, number, &former);
  if (message != 0) {
    g_MessageCallback = NoAction;
    g_MessageId = message;
    return;
  }
  const int row = g_ScreenLayer->FindListBox(kSquadList)->selectedRow;
  // Must be set before SelectJerseyPlayer, which reads the number to highlight from here.
  g_JerseyNumberOfRow[row] = number;
  ShowJersey(number, true);
  SelectJerseyPlayer();
  // Asked after the new number is written, so the player no longer counts. If two players wore 10
  // and one moves to 12, jersey 10 stays because the other still has it.
  if (IsScreenJerseyNumber(former) && JerseyNumberIsFree(ShownClub(), former)) ShowJersey(former, false);
}

void AutoAssignJerseyNumbers() {
  AutoNumberSquad(ShownClub());
  // Up to fifteen numbers may have changed, so the whole squad is read again; the selection
  // returns to the first row.
  ShowJerseySquad();
}

void ConfirmJerseyNumbers() {
  // The table is checked and not the list, so players beyond the fourteenth row count as well. The
  // manager stays on this squad until the duplicates are gone.
  if (!JerseyNumbersAreUnique(ShownClub())) {
    g_MessageCallback = NoAction;
    g_MessageId = MsgDuplicateJerseyNumbers;
    return;
  }
  // With two managers, the first confirmation shows the second squad and the next one takes the
  // counter to 3, which ends the step. BuildJerseyNumbersScreen sets it back to 1.
  ++g_JerseyManager;
  if (g_JerseyManager <= g_NumManagers) {
    ShowJerseySquad();
    return;
  }
  // When a manager still needs a sponsor, that screen comes next and this function leaves the
  // European groups uncreated.
  if (NextManagerNeedingSponsor(0) != 0) {
    g_RequestedScreen = ScreenSponsor;
    return;
  }
  // The groups are created before the cup draw screen is requested.
  CreateEuropeanGroups();
  g_RequestedScreen = ScreenCupDraw;
}
