// Screen 502: the manager gives each of his scouts a search (an area and a
// role), recalls them and reads the players they list; the fourth tab holds
// his own favourites. Every callback ends by refreshing the lower part.
#include "market/ScoutingScreen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "db/RecordsStaff.h"
#include "market/Scouting.h"
#include "market/Shortlists.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/CheckBox.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "shell/gui/ListDrawing.h"
#include "shell/gui/Skin.h"
#include "shell/gui/Spinner.h"
#include "shell/gui/ValueBars.h"
#include "squad/TeamMateNames.h"

// Fills and drives the scouts' screen: BuildScoutingScreen creates the widgets, picks the opening
// tab and draws it, and from then on the callbacks do the work. A callback changes a tab, filter,
// assignment or list entry and calls RefreshScoutingScreen, which redraws the assignment part from
// the Scouting table and refills the grid from Shortlist. The state shared between callbacks is
// the current tab, the two filter flags and the scouts cached in g_ScreenScouts; the attribute
// filter and the sort column are read from the widgets at each refresh. The query text is built by
// two plain functions that touch neither widgets nor database.
struct ScreenScout {
  char Nome[33] = "";
  char Cognome[33] = "";
  int IdStaff = 0;
  int Valutazione = 0;
};

ScreenScout g_ScreenScouts[4];  // 1..3; the first slot stays empty
int g_ScoutTab = 1;
int g_ScoutingScreenScout = 0;
bool g_ScoutYoungFilter = false;
bool g_ScoutMarketFilter = false;

namespace {

// Widget ids, per kind in the order they are added.
constexpr int kFavouritesImage = 1;
constexpr int kRatingBars = 1;
constexpr int kAttributeSpinner = 1;
constexpr int kYoungOnBox = 1;
constexpr int kYoungOffBox = 2;
constexpr int kMarketOnBox = 3;
constexpr int kMarketOffBox = 4;
constexpr int kFirstTabBox = 5;  // tabs 1..4 are boxes 5..8
constexpr int kListGrid = 1;
constexpr int kAreaBox = 1;
constexpr int kRoleBox = 2;
constexpr int kAttributeBox = 3;
constexpr int kStartLabel = 1;
constexpr int kStateLabel = 2;
constexpr int kScoutNameLabel = 3;
constexpr int kEmptyLabel = 4;
constexpr int kNameCaption = 5;
constexpr int kRatingCaption = 6;
constexpr int kSearchButton = 1;
constexpr int kRecallButton = 2;
constexpr int kRemoveFavouriteButton = 3;

// This tab has no slot in g_ScreenScouts, whose last index is 3, so code must test for it before
// indexing the array with the tab number.
constexpr int kFavouritesTab = 4;
constexpr int kScoutSearchQuery = 3;  // base query of the Scouting rows

// Grid cells.
constexpr int kNameCell = 0;
constexpr int kAgeCell = 1;
constexpr int kClubCell = 2;
// From here on the cells are not columns of their own: the nation and league cells choose the
// icons of the name and club columns, and the player cell carries the id that ChosenPlayer reads
// back.
constexpr int kNationCell = 10;
constexpr int kLeagueCell = 11;
constexpr int kPlayerCell = 15;

// Area combo items: leagues 1..6, then Europe and the free agents.
constexpr int kAbroadItem = 6;
constexpr int kFreeAgentItem = 7;

// Leap days are not counted, so the limit falls about six days before a player's real 24th
// birthday.
constexpr double kYoungAgeDays = 8760;  // 24 years of 365 days

// The position in this table is the item number of the attribute combo and also the index into
// kAttributeColumns, so the two tables must keep the same order. The accented letter is written as
// a single byte, not as UTF-8.
const char* const kAttributeNames[kScoutAttributeCount] = {
    "NESSUN FILTRO", "Tiri Liberi",    "Tiri da 2", "Tiri da 3",       "Rimbalzi Dif.",
    "Rimbalzi Off.", "Recupero palla", "Assist",    "Controllo palla", "Stoppate",
    "Penetrazioni",  "Difesa",         "Fatica",    "Velocit\xE0"};
// Column names of Giocatori, pasted into the query as they stand: item 8, "Controllo palla",
// filters on Per. Item 0 is empty because ScoutListFilters adds no condition for it.
const char* const kAttributeColumns[kScoutAttributeCount] = {
    "", "TL", "T2", "T3", "RD", "RO", "Rec", "Ass", "Per", "ST", "COff", "CDif", "Fatica", "Vel"};

CheckBox* Box(int id) { return g_ScreenLayer->FindCheckBox(id); }

void SetChecked(int id, bool checked) {
  if (CheckBox* box = Box(id)) box->checked = checked;
}

void SetLabel(int id, const std::string& text, bool visible) {
  if (Label* label = g_ScreenLayer->FindLabel(id)) {
    label->text = text;
    label->visible = visible;
  }
}

void ShowButton(int id, bool visible, bool enabled) {
  if (Button* b = g_ScreenLayer->FindButton(id)) {
    b->visible = visible;
    b->enabled = enabled;
  }
}

void ShowCombo(int id, bool visible, bool enabled) {
  if (ComboBox* box = g_ScreenLayer->FindComboBox(id)) {
    box->visible = visible;
    box->enabled = enabled;
  }
}

// A missing combo counts as item 0, which for the attribute box means no filter.
int ComboItem(int id) {
  const ComboBox* box = g_ScreenLayer->FindComboBox(id);
  return box ? box->selectedIndex : 0;
}

void SetComboItem(int id, int item) {
  if (ComboBox* box = g_ScreenLayer->FindComboBox(id)) box->selectedIndex = item;
}

int ManagerClub() { return g_ManagerTeam[std::clamp(g_CurrentManager, 0, kMaxManagers)]; }

// Caches up to three scouts of the manager's club in slots 1 to 3, which are also their tab
// numbers. All slots are cleared first, so with fewer scouts the rest keep IdStaff 0, the mark of
// an empty tab used throughout. The query sets no order, so the database decides which scout gets
// which tab.
void LoadScreenScouts() {
  for (ScreenScout& s : g_ScreenScouts) s = ScreenScout{};
  StaffRow6 staff;
  staff.Open("SELECT IdStaff,Nome,Cognome,Squadra,Ruolo,Valutazione From Staff WHERE Squadra = " +
             std::to_string(ManagerClub()) + " AND (Ruolo = 8 OR Ruolo = 9 OR Ruolo = 10);");
  for (int i = 1; i <= 3 && !staff.Eof(); ++i, staff.MoveNext()) {
    std::snprintf(g_ScreenScouts[i].Nome, sizeof g_ScreenScouts[i].Nome, "%s", staff.Nome);
    std::snprintf(g_ScreenScouts[i].Cognome, sizeof g_ScreenScouts[i].Cognome, "%s", staff.Cognome);
    g_ScreenScouts[i].IdStaff = staff.IdStaff;
    g_ScreenScouts[i].Valutazione = staff.Valutazione;
  }
}

// Shows the upper part in one of three states: the favourites, with the search controls hidden; a
// scout with a Scouting row, whose area and role are locked and who can only be recalled; or a
// scout without one, whose combos are open for a new search.
void ShowScoutPart(int tab) {
  const bool scoutTab = tab != kFavouritesTab;
  // The favourites borrow the empty slot 0, so the rating code below can run for them too and
  // yields 0.
  const ScreenScout& scout = g_ScreenScouts[scoutTab ? tab : 0];
  SetLabel(kScoutNameLabel, scoutTab ? std::string(scout.Nome) + " " + scout.Cognome : std::string(),
           scoutTab);
  // The favourites have no scout to name or rate: no captions either.
  SetLabel(kNameCaption, "Nome:", scoutTab);
  SetLabel(kRatingCaption, "Giudizio:", scoutTab);
  if (ValueBars* bars = g_ScreenLayer->FindValueBars(kRatingBars)) {
    bars->visible = scoutTab;
    // The bar counts from its minimum: a rating of 50 draws nothing.
    bars->values[0] = std::clamp(scout.Valutazione - bars->minimum, 0, bars->maximum - bars->minimum);
  }
  if (ImageWidget* image = g_ScreenLayer->FindImage(kFavouritesImage)) image->visible = !scoutTab;
  ShowButton(kRemoveFavouriteButton, !scoutTab, true);
  if (!scoutTab) {
    ShowButton(kSearchButton, false, false);
    ShowButton(kRecallButton, false, false);
    ShowCombo(kAreaBox, false, false);
    ShowCombo(kRoleBox, false, false);
    SetLabel(kStartLabel, "", false);
    SetLabel(kStateLabel, "", false);
    return;
  }
  ScoutingRow8 search;
  // AppendQueryText gets only the id, so its %s stands for the base text chosen here; the two
  // calls must stay together and in this order.
  BaseQueryText(kScoutSearchQuery);
  search.Open(AppendQueryText("%s WHERE IdScout=%d", scout.IdStaff));
  if (!search.Eof()) {
    ShowButton(kSearchButton, true, false);
    ShowButton(kRecallButton, true, true);
    const int area = search.TipoRicerca;
    // Inverse of the mapping in OnStartScoutSearch: league 3 is shown as item 2, -1 as item 6 and
    // 0 as item 7. The two special areas must be tested first, since area - 1 would give them -2
    // and -1.
    SetComboItem(kAreaBox, area == ScoutAbroad       ? kAbroadItem
                           : area == ScoutFreeAgents ? kFreeAgentItem
                                                     : area - 1);
    SetComboItem(kRoleBox, std::clamp(search.Ruolo - 1, 0, 4));
    ShowCombo(kAreaBox, true, false);
    ShowCombo(kRoleBox, true, false);
    char start[16];
    DateToText(start, search.DataInizio);
    SetLabel(kStartLabel, start, true);
    // A finished search still has its row, so it reads "Conclusa" with the start button disabled
    // until the scout is recalled.
    SetLabel(kStateLabel, search.DataFine != 0 ? "Conclusa" : "Attiva", true);
  } else {
    // A tab without a scout offers no search.
    ShowButton(kSearchButton, true, scout.IdStaff != 0);
    ShowButton(kRecallButton, true, false);
    // Proposes the manager's own league: league 1 gives item 0, and a league of 0 would give -1,
    // which the clamp raises to 0.
    SetComboItem(kAreaBox,
                 std::clamp(g_ManagerLeague[std::clamp(g_CurrentManager, 0, kMaxManagers)] - 1, 0, 7));
    SetComboItem(kRoleBox, 0);
    ShowCombo(kAreaBox, true, true);
    ShowCombo(kRoleBox, true, true);
    SetLabel(kStartLabel, "-----", true);
    SetLabel(kStateLabel, "-----", true);
  }
}

// Rebuilds the list from the current tab, filters and sort column. Nothing is kept from the
// previous fill, so any change to these inputs must be stored before this runs.
void FillScoutGrid(int tab) {
  Grid* grid = g_ScreenLayer->FindGrid(kListGrid);
  if (!grid) return;
  const Spinner* spinner = g_ScreenLayer->FindSpinner(kAttributeSpinner);
  const std::string filters =
      ScoutListFilters(g_ScoutYoungFilter, g_ScoutMarketFilter, ComboItem(kAttributeBox),
                       spinner ? spinner->value : 50, g_CurrentDate);
  const bool favourites = tab == kFavouritesTab;
  ShortlistGiocatoriSquadreRow11 list;
  // Scout id 0 makes ScoutListQuery read the manager's favourites. A tab with an empty scout slot
  // would therefore show them as well, which is one reason such tabs are disabled when the screen
  // is built.
  list.Open(ScoutListQuery(favourites ? 0 : g_ScreenScouts[tab].IdStaff, std::clamp(g_CurrentManager, 1, 4),
                           ManagerClub(), filters, grid->selectedHeaderColumn));
  int rows = 0;
  // Entries beyond kGridMaxRows are dropped without notice; since the query is sorted, those are
  // the last in the chosen order.
  for (; !list.Eof() && rows < kGridMaxRows; list.MoveNext(), ++rows) {
    std::snprintf(
        grid->Cell(rows, kNameCell), kGridCellSize, "%s",
        ClubPlayerName(list.IDGiocatore, list.Id, list.Giocatori_Nome, list.Cognome, PlayerNameInList)
            .c_str());
    std::snprintf(grid->Cell(rows, kAgeCell), kGridCellSize, "%i", AgeInYears(list.Nascita));
    std::snprintf(grid->Cell(rows, kClubCell), kGridCellSize, "%s", list.Squadre_Nome);
    std::snprintf(grid->Cell(rows, kNationCell), kGridCellSize, "%i", list.Nazione);
    std::snprintf(grid->Cell(rows, kLeagueCell), kGridCellSize, "%i", list.IdCampionato);
    std::snprintf(grid->Cell(rows, kPlayerCell), kGridCellSize, "%i", list.IDGiocatore);
  }
  grid->rowCount = rows;
  SetLabel(kEmptyLabel, "Nessun giocatore", rows == 0);
  grid->Build(g_Screen);
  grid->Rewind();
}

void RefreshScoutingScreen(int tab) {
  ShowScoutPart(tab);
  FillScoutGrid(tab);
}

// Makes the four boxes act as one choice. A click on the current tab only sets its box again, so
// that one tab stays marked; a click on another clears the old box, which has to happen before
// g_ScoutTab is overwritten.
void OnScoutTab(int tab) {
  if (tab == g_ScoutTab) {
    SetChecked(kFirstTabBox + tab - 1, true);
    return;
  }
  SetChecked(kFirstTabBox + g_ScoutTab - 1, false);
  g_ScoutTab = tab;
  RefreshScoutingScreen(tab);
}

void OnScoutTab1() { OnScoutTab(1); }
void OnScoutTab2() { OnScoutTab(2); }
void OnScoutTab3() { OnScoutTab(3); }
void OnScoutTab4() { OnScoutTab(4); }

// Treats two boxes as an on/off pair: both are set explicitly, so clicking the one already chosen
// cannot leave the pair empty. The flag is stored before the refresh because FillScoutGrid reads
// it.
void SetFilter(bool* filter, bool on, int onBox, int offBox) {
  SetChecked(onBox, on);
  SetChecked(offBox, !on);
  *filter = on;
  RefreshScoutingScreen(g_ScoutTab);
}

void OnScoutYoungFilterOn() { SetFilter(&g_ScoutYoungFilter, true, kYoungOnBox, kYoungOffBox); }
void OnScoutYoungFilterOff() { SetFilter(&g_ScoutYoungFilter, false, kYoungOnBox, kYoungOffBox); }
void OnScoutMarketFilterOn() { SetFilter(&g_ScoutMarketFilter, true, kMarketOnBox, kMarketOffBox); }
void OnScoutMarketFilterOff() { SetFilter(&g_ScoutMarketFilter, false, kMarketOnBox, kMarketOffBox); }

// The minimum value has a meaning only with an attribute chosen, so the spinner is locked on item
// 0.
void OnScoutAttributeChanged() {
  if (Spinner* spinner = g_ScreenLayer->FindSpinner(kAttributeSpinner))
    spinner->enabled = ComboItem(kAttributeBox) > 0;
  RefreshScoutingScreen(g_ScoutTab);
}

void OnScoutRefresh() { RefreshScoutingScreen(g_ScoutTab); }

// Returns the player id stored in the selected row, or 0 when no row is selected. The check
// against rowCount also rejects a selection left over from a longer list.
int ChosenPlayer() {
  const Grid* grid = g_ScreenLayer->FindGrid(kListGrid);
  if (!grid || grid->selectedRow < 0 || grid->selectedRow >= grid->rowCount) return 0;
  return grid->CellInt(grid->selectedRow, kPlayerCell);
}

void OnScoutGridRowSelected() { g_HoveredPlayer = ChosenPlayer(); }

void OnStartScoutSearch() {
  // The favourites test must come first: it keeps tab 4 from indexing past the end of
  // g_ScreenScouts.
  if (g_ScoutTab == kFavouritesTab || g_ScreenScouts[g_ScoutTab].IdStaff == 0) return;
  const int item = ComboItem(kAreaBox);
  // Items 0 to 5 become leagues 1 to 6, item 6 becomes -1 and item 7 becomes 0. The role is
  // shifted in the same way, so item 4, "Centro", is passed as role 5.
  const int area = item == kAbroadItem ? ScoutAbroad : item == kFreeAgentItem ? ScoutFreeAgents : item + 1;
  StartScoutingAssignment(g_ScreenScouts[g_ScoutTab].IdStaff, area, ComboItem(kRoleBox) + 1, false);
  RefreshScoutingScreen(g_ScoutTab);
}

void OnRecallScout() {
  if (g_ScoutTab == kFavouritesTab || g_ScreenScouts[g_ScoutTab].IdStaff == 0) return;
  // With recallOnly set, the area and role are mere fillers.
  StartScoutingAssignment(g_ScreenScouts[g_ScoutTab].IdStaff, 0, 0, true);
  RefreshScoutingScreen(g_ScoutTab);
}

void OnRemoveFavourite() {
  const int player = ChosenPlayer();
  if (player == 0) return;
  // The owner of favourites is the negated manager slot. The call deletes every entry of this
  // player with a grade up to 6, so duplicates go together.
  RemoveFromShortlist(-g_CurrentManager, player, false);
  RefreshScoutingScreen(kFavouritesTab);
}

CheckBox* AddCheckBox(Skin* skin, int x, int y, bool checked, WidgetCallback callback) {
  auto* box = new CheckBox;
  // The boxes made here draw from one skin, whose tiles must be loaded before the first call.
  box->InitShared(skin->Sprite(), 14, 14, checked);
  box->Move(x, y);
  box->callback = callback;
  box->callCallback = true;
  g_ScreenLayer->AddCheckBox(box);
  return box;
}

void AddButton(const char* file, int x, int y, const char* tooltip, WidgetCallback callback) {
  auto* b = new Button;
  b->Load(g_Screen, file, 122, 22, 4, 4, 0);
  b->Move(x, y);
  b->tooltip = tooltip;
  b->onLeftClick = callback;
  g_ScreenLayer->AddButton(b);
}

Label* AddLabel(int x, int y, const char* text, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  g_ScreenLayer->AddLabel(label);
  return label;
}

}  // namespace

const char* ScoutAttributeName(int item) {
  return item >= 0 && item < kScoutAttributeCount ? kAttributeNames[item] : "";
}

// Each fragment starts with " AND", so the result can only follow an existing WHERE condition;
// with no filter on it is empty. With today at 45000 the young filter gives "Giocatori.Nascita >
// 36240", and a player born exactly on that day is left out.
std::string ScoutListFilters(bool young, bool market, int item, int value, double today) {
  std::string filters;
  char text[80];
  if (young) {
    std::snprintf(text, sizeof text, " AND Giocatori.Nascita > %.0f", today - kYoungAgeDays);
    filters += text;
  }
  // The parentheses are essential: AND binds tighter than OR, so without them every clubless
  // player would pass, whatever the list's owner or the join conditions say.
  if (market) filters += " AND (Giocatori.Mercato=4 OR Giocatori.IdSquadra=0)";
  // The range check keeps the index inside kAttributeColumns and skips the empty name of item 0.
  if (item > 0 && item < kScoutAttributeCount) {
    std::snprintf(text, sizeof text, " AND Giocatori.%s >= %i", kAttributeColumns[item], value);
    filters += text;
  }
  return filters;
}

// Joins each Shortlist entry to its player and club. The join is an inner one, so a player without
// a club (IdSquadra 0) is listed only if Squadre has a row with Id 0. Entries with a negative
// grade are left out.
std::string ScoutListQuery(int scoutId, int slot, int club, const std::string& filters, int sortColumn) {
  // One order per visible grid column: name, age, club. Birth date descending puts the youngest
  // first, and the names break ties.
  static const char* const kOrders[] = {
      " ORDER BY Giocatori.Cognome, Giocatori.Nome",
      " ORDER BY Giocatori.Nascita DESC, Giocatori.Cognome, Giocatori.Nome",
      " ORDER BY Squadre.Nome, Giocatori.Cognome, Giocatori.Nome",
  };
  std::string query =
      "SELECT Shortlist.IDAllenatore, Shortlist.IDGiocatore, Shortlist.Qualita, Giocatori.Nome, "
      "Giocatori.Cognome, Giocatori.Ruolo, Giocatori.Nazione, Giocatori.Nascita, Squadre.Id, Squadre.Nome, "
      "Squadre.IdCampionato FROM Shortlist,Giocatori, Squadre WHERE IDAllenatore = " +
      std::to_string(scoutId != 0 ? scoutId : -slot) +
      "  AND Shortlist.IDGiocatore = Giocatori.IdGiocatore AND Giocatori.IdSquadra = Squadre.Id AND "
      "Shortlist.Qualita >= 0 ";
  // Only a scout's list leaves out players now at the manager's club; favourites stay listed even
  // then.
  if (scoutId != 0) query += " AND Giocatori.IdSquadra<>" + std::to_string(club);
  // The filters must stand before ORDER BY. The clamp turns a sort column below 0 into the name
  // order.
  return query + filters + " " + kOrders[std::clamp(sortColumn, 0, 2)] + ";";
}

// Widgets are found again by the id constants at the top, which follow the order of adding within
// each kind, so inserting or moving one here means renumbering them. The first refresh comes last
// because it needs the widgets, the scouts and the opening tab in place.
void BuildScoutingScreen() {
  auto* image = new ImageWidget;
  image->Load(g_Screen, "Graphics/Loghi/Shortlist.rvk", 210, 200, 335, 50, 1);
  image->visible = false;
  g_ScreenLayer->AddImage(image);

  auto* bars = new ValueBars;
  bars->Load(g_Screen, "Graphics/GUI/Progress.rvk", 50, 13, 50, 100);
  bars->AddBar(680, 245, true, 50);
  g_ScreenLayer->AddValueBars(bars);

  auto* spinner = new Spinner;
  spinner->Load(g_Screen, "Graphics/GUI/SpinnerBlu.rvk", 664, 330, 65, 17, 17, 50, 99, 50, g_FontGood);
  // Matches the attribute combo, which starts on item 0; OnScoutAttributeChanged unlocks the
  // spinner.
  spinner->enabled = false;
  spinner->callback = OnScoutRefresh;
  g_ScreenLayer->AddSpinner(spinner);

  auto* skin = new Skin;
  skin->LoadTiles(g_Screen, "Graphics/GUI/Options_Blu.rvk", 14, 14, 4);
  g_ScreenLayer->AddSkin(skin);
  AddCheckBox(skin, 565, 380, false, OnScoutYoungFilterOn);
  AddCheckBox(skin, 565, 400, true, OnScoutYoungFilterOff);
  AddCheckBox(skin, 565, 450, false, OnScoutMarketFilterOn);
  AddCheckBox(skin, 565, 470, true, OnScoutMarketFilterOff);

  // Without a club the scouts are not loaded and g_ScreenScouts may still hold those of an earlier
  // visit, so the tests below ask noClub before they look at the array.
  const bool noClub = CurrentUserHasNoTeam();
  if (!noClub) LoadScreenScouts();
  const WidgetCallback tabs[] = {OnScoutTab1, OnScoutTab2, OnScoutTab3, OnScoutTab4};
  for (int tab = 1; tab <= 4; ++tab) {
    auto* box = new CheckBox;
    box->Load(g_Screen, "Graphics/GUI/Ck_Os" + std::to_string(tab) + ".rvk", 82, 28, false);
    box->Move(205 + 85 * (tab - 1), 170);
    box->callback = tabs[tab - 1];
    box->callCallback = true;
    // A tab whose scout is missing cannot be chosen.
    if (tab != kFavouritesTab && (noClub || g_ScreenScouts[tab].IdStaff == 0)) box->enabled = false;
    g_ScreenLayer->AddCheckBox(box);
  }

  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid502.rvk", 210, 245, 310, 215, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(130, TextAlignLeft, "Giocatore");
  grid->AddColumn(40, TextAlignCentre, "Et\xE0");
  grid->AddColumn(140, TextAlignLeft, "Squadra");
  grid->SetColumnIcon(g_Screen, kNameCell, "Graphics/loghi/Nazioni.rvk", kNationCell, 20, 13, 65);
  grid->SetColumnIcon(g_Screen, kClubCell, "Graphics/loghi/Nazioni.rvk", kLeagueCell, 20, 13, 65);
  grid->rowsReact = true;
  grid->rowCallback = OnScoutGridRowSelected;
  grid->headerReacts = true;
  grid->headerCallback = OnScoutRefresh;
  g_ScreenLayer->AddGrid(grid);

  auto* area = new ComboBox;
  area->LoadWithIcons(g_Screen, "Graphics/GUI/ComboBlu100x8.rvk", 265, 202, 102, 17, 137,
                      "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni_Camp.rvk", 20, 13,
                      7, 8, g_FontArial8);
  // The order fixes the item numbers: six leagues as items 0 to 5, then "Europa" as kAbroadItem
  // and "Free Agent" as kFreeAgentItem. A new league would shift both constants.
  const char* const areas[] = {"Italia", "Spagna", "Grecia", "Turchia", "Germania", "Francia", "Europa"};
  for (int i = 0; i < 7; ++i) area->AddItem(areas[i], i + 1);
  area->AddItem("Free Agent", 0);
  g_ScreenLayer->AddComboBox(area);

  auto* role = new ComboBox;
  role->Load(g_Screen, "Graphics/GUI/ComboBlu80x5.rvk", 435, 202, 82, 17, 86, "Graphics/GUI/BCBlu.rvk", 17,
             "", 0, "", 0, 5, g_FontArial8);
  for (const char* r : {"Playmaker", "Guardia", "Ala Piccola", "Ala Grande", "Centro"}) role->AddItem(r, 0);
  g_ScreenLayer->AddComboBox(role);

  auto* attribute = new ComboBox;
  attribute->Load(g_Screen, "Graphics/GUI/ComboBlu150x14.rvk", 560, 305, 152, 17, 239,
                  "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, 14, g_FontArial8);
  for (int i = 0; i < kScoutAttributeCount; ++i) attribute->AddItem(kAttributeNames[i], i);
  attribute->selectedIndex = 0;
  attribute->callback = OnScoutAttributeChanged;
  g_ScreenLayer->AddComboBox(attribute);

  AddLabel(290, 225, "Inizio", g_FontArial8);
  AddLabel(435, 225, "Stato", g_FontArial8);
  Label* name = AddLabel(630, 195, "Nome", g_FontGood);
  name->wordWrap = true;
  name->wrapWidth = 100;
  Label* empty = AddLabel(360, 345, "Nessun giocatore", g_FontHead);
  empty->SetAlignment(LabelAlignCentre);
  empty->visible = false;
  AddLabel(560, 196, "Nome:", g_FontGood);
  AddLabel(560, 245, "Giudizio:", g_FontGood);

  AddButton("Graphics/Btn/Ricerca.rvk", 210, 468, "Fai iniziare la ricerca impostata all'osservatore",
            OnStartScoutSearch);
  AddButton("Graphics/Btn/Richiama.rvk", 340, 468, "Interrompi la ricerca dell'osservatore richiamandolo",
            OnRecallScout);
  // Takes nearly the same place as the search button; ShowScoutPart shows one or the other,
  // depending on the tab.
  AddButton("Graphics/Btn/NoPreferiti.rvk", 210, 470,
            "Rimuovi dalla lista \"preferiti\" il giocatore selezionato", OnRemoveFavourite);

  // The flags outlive the screen, so they are reset to agree with the boxes created above, where
  // both "off" boxes start checked.
  g_ScoutYoungFilter = false;
  g_ScoutMarketFilter = false;
  // The tab of the scout asked for, else the first tab with a scout, the
  // favourites when there is none.
  g_ScoutTab = kFavouritesTab;
  // Counting down lets the lowest tab win: with scouts on tabs 1 and 2, the loop sets 2 and then
  // 1.
  for (int tab = 3; tab >= 1; --tab)
    if (!noClub && g_ScreenScouts[tab].IdStaff != 0) g_ScoutTab = tab;
  // Runs second so that the requested scout overrides the default; if he is not among the loaded
  // scouts, the default stands.
  for (int tab = 1; tab <= 3; ++tab)
    if (!noClub && g_ScoutingScreenScout != 0 && g_ScreenScouts[tab].IdStaff == g_ScoutingScreenScout)
      g_ScoutTab = tab;
  // The request serves one opening only; otherwise the next visit would jump to the same scout
  // again.
  g_ScoutingScreenScout = 0;
  SetChecked(kFirstTabBox + g_ScoutTab - 1, true);
  RefreshScoutingScreen(g_ScoutTab);
}
