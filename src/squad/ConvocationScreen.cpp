// Screen 401: the manager's squad with form, morale and rating, the ten
// places of the call-up (five starting roles, five reserves) and how well the
// selected player fits each role. Every click is written at once.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "db/RecordsPlayerSheets.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "shell/gui/ListBox.h"
#include "shell/gui/ValueBars.h"
#include "squad/RoleRatings.h"
#include "squad/SquadScreens.h"
#include "squad/TeamMateNames.h"

namespace {
constexpr int kListRows = 14;
constexpr int kPlaces = 10;
constexpr int kStarterPlaces = 5;
// Lies just past the ten places, so MarkPlace ignores it and RefreshConvocation loads no picture
// for it, while ToggleCallUp still sees a value above 0 and can take the player out again.
constexpr int kPlaceWithoutButton = 11;  // called up when every place was taken
}  // namespace

// Element 0: the list row selected last; 1..14: the place of each row's player.
int g_ConvocationRowPlace[kListRows + 1];
// Place p (1..10) is free: element p - 1.
bool g_ConvocationPlaceFree[kPlaces];
// One cursor shared by the whole screen. FindPlayer and StarterSurname move it, so code that needs
// a certain player's fields must find him again first.
GiocatoriStatoGiocatoriRow44 g_ConvocationSquadRow;

namespace {

// Widget ids, per kind in the order they are added.
constexpr int kSquadList = 1;
constexpr int kFlagIcons = 1;
constexpr int kConditionIcons = 2;
constexpr int kRatingBars = 1;
constexpr int kSuitabilityBars = 2;
// BuildConvocationScreen adds the 14 row buttons before the ten place buttons, so place p has id
// 14 + p. Adding a button, label or bar group in another order shifts these ids.
constexpr int kFirstRowButton = 1;     // .. 14
constexpr int kFirstPlaceButton = 15;  // .. 24
constexpr int kClubLabel = 1;
constexpr int kFirstSuitabilityLabel = 2;  // .. 6
constexpr int kSelectedLabel = 7;
constexpr int kFirstCourtLabel = 8;  // .. 12

constexpr int kNumberCell = 0;
constexpr int kNameCell = 1;
constexpr int kRoleCell = 2;
// Only cells 0 to 4 get a column in BuildConvocationScreen. This one carries the player's id as
// text from AddRowWidgets to RowPlayer, which ties a list row to its database record.
constexpr int kIdCell = 10;  // hidden

constexpr int kListX = 232;
constexpr int kListY = 228;
constexpr int kFirstRowY = 230;
constexpr int kRowPitch = 18;
constexpr int kPlaceButtonWidth = 33;
constexpr int kPlaceButtonHeight = 18;

// Rows count from 1: row 1 is at 230 and row 14 at 230 + 18 * 13 = 464.
int RowY(int row) { return kFirstRowY + kRowPitch * (row - 1); }

// Indexed by place: element 0 is the picture of a player without a place, 1 to 10 are the places
// themselves.
const char* const kPlacePictures[kPlaces + 1] = {
    "Graphics/Btn/Btn_Conv_NO.rvk", "Graphics/Btn/Btn_Conv_PM.rvk", "Graphics/Btn/Btn_Conv_G.rvk",
    "Graphics/Btn/Btn_Conv_AP.rvk", "Graphics/Btn/Btn_Conv_AG.rvk", "Graphics/Btn/Btn_Conv_C.rvk",
    "Graphics/Btn/Btn_Conv_6.rvk",  "Graphics/Btn/Btn_Conv_7.rvk",  "Graphics/Btn/Btn_Conv_8.rvk",
    "Graphics/Btn/Btn_Conv_9.rvk",  "Graphics/Btn/Btn_Conv_10.rvk",
};

const char* const kPlaceTooltips[kStarterPlaces] = {
    "Assegna il ruolo di playmaker titolare al giocatore selezionato",
    "Assegna il ruolo di guardia titolare al giocatore selezionato",
    "Assegna il ruolo di ala piccola titolare al giocatore selezionato",
    "Assegna il ruolo di ala grande titolare al giocatore selezionato",
    "Assegna il ruolo di centro titolare al giocatore selezionato",
};

struct CourtLabel {
  int x, y;
  const char* text;
};
constexpr CourtLabel kCourtLabels[kStarterPlaces] = {
    {650, 257, "Play"},       {710, 237, "Guardia"}, {600, 207, "Ala Piccola"},
    {700, 177, "Ala Grande"}, {640, 162, "Centro"},
};

ListBox* SquadList() { return g_ScreenLayer->FindListBox(kSquadList); }

// Takes a row counted from 1 and returns 0 when there is no list, no such row or no number in the
// hidden cell; callers treat 0 as "no player".
int RowPlayer(int row) {
  const ListBox* list = SquadList();
  if (!list || row < 1 || row > list->rowCount) return 0;
  return std::atoi(list->cells[row - 1][kIdCell]);
}

// On success the shared cursor stays on the player, and the setters below write through that
// position. A failed search shows as Eof.
bool FindPlayer(int playerId) {
  if (g_ConvocationSquadRow.RecordCount() == 0) return false;
  g_ConvocationSquadRow.MoveFirst();
  g_ConvocationSquadRow.Find("IdGiocatore=" + std::to_string(playerId));
  return !g_ConvocationSquadRow.Eof();
}

// Place 0 takes the player out of both the starters and the call-up; 1 to 5 store the role and
// call him up in the same update.
void SetPlayerLineupPlace(int place, int playerId) {
  if (!FindPlayer(playerId)) return;
  g_ConvocationSquadRow.SetField("Titolare", place);
  g_ConvocationSquadRow.SetField("Scelto", place > 0);
  g_ConvocationSquadRow.Update();
  g_ConvocationSquadRow.RefreshRow();
}

// Stores a reserve or a player left out; either way his starting role is cleared. The number of a
// reserve place is held only in g_ConvocationRowPlace, so rebuilding the screen hands places 6 to
// 10 out again in row order.
void SetPlayerCalledUp(int row, bool calledUp) {
  if (!FindPlayer(RowPlayer(row))) return;
  g_ConvocationSquadRow.SetField("Scelto", calledUp);
  g_ConvocationSquadRow.SetField("Titolare", 0);
  g_ConvocationSquadRow.Update();
  g_ConvocationSquadRow.RefreshRow();
}

// Places 0 (none) and 11 (called up without a place) fall outside the range and are ignored, so
// callers can pass a row's place as it is.
void MarkPlace(int place, bool free) {
  if (place >= 1 && place <= kPlaces) g_ConvocationPlaceFree[place - 1] = free;
}

// The surname of the called-up starter of a role, with as much of his first
// name as tells him from a team-mate of that surname. A player left out of
// the call-up keeps his old role until the line-up is chosen again: the
// search goes past him to the player put in his place.
std::string StarterSurname(int role) {
  if (g_ConvocationSquadRow.RecordCount() == 0) return "";
  for (g_ConvocationSquadRow.MoveFirst(); !g_ConvocationSquadRow.Eof(); g_ConvocationSquadRow.MoveNext()) {
    const GiocatoriStatoGiocatoriRow44& p = g_ConvocationSquadRow;
    if (p.Titolare == role && p.Scelto)
      return ClubPlayerName(p.IdGiocatore, p.IdSquadra, p.Nome, p.Cognome, PlayerNameInCell);
  }
  return "";
}

// Brings the court names, place buttons and row pictures in line with the records and the two
// place arrays. It must run after a change has been written, and it leaves the squad cursor moved.
void RefreshConvocation() {
  for (int r = 1; r <= kStarterPlaces; ++r) {
    if (Label* label = g_ScreenLayer->FindLabel(kFirstCourtLabel + r - 1)) label->text = StarterSurname(r);
  }
  for (int p = 1; p <= kPlaces; ++p)
    if (Button* b = g_ScreenLayer->FindButton(kFirstPlaceButton + p - 1))
      b->enabled = g_ConvocationPlaceFree[p - 1];
  for (int row = 1; row <= kListRows; ++row) {
    const int place = g_ConvocationRowPlace[row];
    Button* b = g_ScreenLayer->FindButton(kFirstRowButton + row - 1);
    // A player called up without a place has the value 11, for which there is no picture, so his
    // button keeps the one it had.
    if (b && place <= kPlaces) b->ReloadImage(kPlacePictures[place]);
  }
}

// Runs when a list row is selected. selectedRow counts from 0 while the place array and RowPlayer
// count from 1, hence the + 1 here and the - 1 below.
void ShowRoleSuitability() {
  ListBox* list = SquadList();
  if (!list) return;
  const int row = list->selectedRow + 1;
  const int id = RowPlayer(row);
  // An empty row cannot stay selected: the selection goes back to the row remembered in element 0,
  // and the bars and words keep showing that player.
  if (id == 0) {
    list->selectedRow = g_ConvocationRowPlace[0] - 1;
    return;
  }
  g_ConvocationRowPlace[0] = row;
  if (Label* selected = g_ScreenLayer->FindLabel(kSelectedLabel))
    selected->text =
        std::string(list->cells[row - 1][kNameCell]) + " (" + list->cells[row - 1][kRoleCell] + ")";
  ValueBars* bars = g_ScreenLayer->FindValueBars(kSuitabilityBars);
  for (int role = kFirstPlayerRole; role <= kLastPlayerRole; ++role) {
    const int s = RoleRating(id, role, false);
    // The bars cover ratings 50 to 100 in 50 pixels: a rating of 80 gives the value 30 and a bar
    // of 30 pixels, and 50 or less draws nothing.
    if (bars) bars->values[role - 1] = s - 50;
    if (Label* word = g_ScreenLayer->FindLabel(kFirstSuitabilityLabel + role - 1))
      word->text = SuitabilityWord(s);
  }
}

// Searching upwards fills the five starting roles before the reserve places; 0 means that all ten
// are taken.
int LowestFreePlace() {
  for (int p = 1; p <= kPlaces; ++p)
    if (g_ConvocationPlaceFree[p - 1]) return p;
  return 0;
}

// The row button's callback; row is the button's userValue. With places 1, 2 and 4 taken, a player
// without a place gets place 3 and is stored as the starter of role 3; a second click frees it
// again.
void ToggleCallUp(int row) {
  const int id = RowPlayer(row);
  if (id == 0) return;
  const int place = g_ConvocationRowPlace[row];
  if (place > 0) {
    if (place <= kStarterPlaces)
      SetPlayerLineupPlace(0, id);
    else
      SetPlayerCalledUp(row, false);
    MarkPlace(place, true);
    g_ConvocationRowPlace[row] = 0;
  } else {
    const int p = LowestFreePlace();
    if (p == 0) {
      // Every place taken: called up all the same, without a place.
      SetPlayerCalledUp(row, true);
      g_ConvocationRowPlace[row] = kPlaceWithoutButton;
    } else {
      MarkPlace(p, false);
      g_ConvocationRowPlace[row] = p;
      if (p <= kStarterPlaces)
        SetPlayerLineupPlace(p, id);
      else
        SetPlayerCalledUp(row, true);
    }
  }
  RefreshConvocation();
}

// The place button's callback, moving the selected player to that place. It does not test whether
// the place is free; RefreshConvocation enables only the buttons of free places.
void AssignCallUpPlace(int place) {
  const ListBox* list = SquadList();
  if (!list) return;
  const int row = list->selectedRow + 1;
  const int id = RowPlayer(row);
  // The player must be available: his Attivo, not his condition icon, decides.
  if (id == 0 || !FindPlayer(id) || !g_ConvocationSquadRow.Attivo) return;
  const int old = g_ConvocationRowPlace[row];
  if (old > 0) {
    if (old <= kStarterPlaces && place > kStarterPlaces) SetPlayerLineupPlace(0, id);
    // The old place is freed before the new one is taken, so a player assigned to the place he
    // already has leaves it marked as taken.
    MarkPlace(old, true);
  }
  g_ConvocationRowPlace[row] = place;
  MarkPlace(place, false);
  if (place <= kStarterPlaces)
    SetPlayerLineupPlace(place, id);
  else
    SetPlayerCalledUp(row, true);
  RefreshConvocation();
}

// Fills one row from the cursor's current player. Past the last player it still adds an empty row
// and a disabled button, which keeps 14 row buttons and so the ids of the place buttons after
// them.
void AddRowWidgets(ListBox* list, IconStrip* flags, IconStrip* conditions, ValueBars* ratings, int row) {
  const bool player = !g_ConvocationSquadRow.Eof();
  const GiocatoriStatoGiocatoriRow44& p = g_ConvocationSquadRow;
  list->AddCell(-1, "");
  int place = 0;
  if (player) {
    char text[kListBoxCellSize];
    std::snprintf(text, sizeof text, "%i.", p.Numero);
    list->AddCell(kNumberCell, text);
    list->AddCell(kNameCell,
                  ClubPlayerName(p.IdGiocatore, p.IdSquadra, p.Nome, p.Cognome, PlayerNameInList).c_str());
    list->AddCell(kRoleCell, RoleWord(p.Ruolo));
    std::snprintf(text, sizeof text, "%i", p.FormaFisica);
    list->AddCell(3, p.Attivo ? text : "---");
    std::snprintf(text, sizeof text, "%i", p.Morale);
    list->AddCell(4, text);
    std::snprintf(text, sizeof text, "%i", p.IdGiocatore);
    list->AddCell(kIdCell, text);
    flags->AddIcon(252, RowY(row), p.Nazione, true);
    conditions->AddIcon(493, RowY(row), ConditionIcon(p.FormaFisica, p.Morale, p.Attivo != 0), true);
    ratings->AddBar(402, RowY(row), true, p.Generale - 50);
    // A called-up starter keeps his stored role as his place. Starters use 1 to 5 and reserves 6
    // to 10, so the order of the rows cannot make the two groups collide.
    if (p.Scelto && p.Titolare > 0 && p.Titolare <= kStarterPlaces) {
      place = p.Titolare;
    } else if (p.Scelto) {
      // The next reserve place; a sixth reserve keeps no place of his own.
      place = kPlaceWithoutButton;
      for (int q = kStarterPlaces + 1; q <= kPlaces; ++q)
        if (g_ConvocationPlaceFree[q - 1]) {
          place = q;
          break;
        }
    }
    MarkPlace(place, false);
  }
  g_ConvocationRowPlace[row] = place;

  auto* button = new Button;
  // Every row button starts with the picture for no place; RefreshConvocation loads the right one
  // once all rows exist.
  button->Load(g_Screen, kPlacePictures[0], kPlaceButtonWidth, kPlaceButtonHeight, 4, 4, 0);
  button->Move(198, RowY(row) - 2);
  button->tooltip = "Convoca questo giocatore e assegnagli il primo ruolo libero";
  button->userValue = row;
  button->onLeftClickValue = ToggleCallUp;
  button->enabled = player;
  g_ScreenLayer->AddButton(button);
}

}  // namespace

// Form 80 and morale 70 average 75, which gives (75 - 50) / 10 + 1 = 3 in integer arithmetic. Two
// values of 100 would give 6 and are held at 5.
int ConditionIcon(int formaFisica, int morale, bool attivo) {
  if (!attivo) return kConditionInactiveIcon;
  // The icon of an available player stays within 1..5: a fully fit player
  // would otherwise get the icon of an unavailable one.
  return std::clamp(((formaFisica + morale) / 2 - 50) / 10 + 1, 1, 5);
}

// Each limit belongs to the better word: 59 is "Nullo", 60 is "Inadatto" and 90 is already
// "Ottimo".
const char* SuitabilityWord(int s) {
  if (s < 60) return "Nullo";
  if (s < 70) return "Inadatto";
  if (s < 80) return "Medio";
  if (s < 90) return "Buono";
  return "Ottimo";
}

// Opens the squad, clears the place arrays, adds the widgets and then fills them through the same
// functions the clicks use. The record set stays open afterwards because the callbacks search and
// write through it.
void BuildConvocationScreen() {
  char sql[300];
  std::snprintf(sql, sizeof sql,
                "FROM Giocatori,StatoGiocatori WHERE StatoGiocatori.IdGiocatore=Giocatori.IdGiocatore AND "
                "Giocatori.IdSquadra=%i ORDER BY Ruolo, Generale DESC, Giocatori.Cognome",
                g_ManagerTeam[g_CurrentManager]);
  g_ConvocationSquadRow.Open(sql);
  // Both arrays must be reset before the rows are added, since AddRowWidgets marks places as taken
  // and looks for free ones as it goes.
  std::fill(std::begin(g_ConvocationPlaceFree), std::end(g_ConvocationPlaceFree), true);
  std::fill(std::begin(g_ConvocationRowPlace), std::end(g_ConvocationRowPlace), 0);

  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/Baselist282.rvk", kListX, kListY, 282, kRowPitch, g_FontGood);
  const int columns[5][2] = {{15, 1}, {40, 0}, {150, 2}, {232, 1}, {250, 1}};
  for (const auto& c : columns) list->AddColumn(c[0], c[1]);
  list->selectCallback = ShowRoleSuitability;
  g_ScreenLayer->AddListBox(list);
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  g_ScreenLayer->AddIconStrip(flags);
  auto* conditions = new IconStrip;
  conditions->Load(g_Screen, "Graphics/Loghi/StatusGioc.rvk", 15, 14, 6);
  g_ScreenLayer->AddIconStrip(conditions);
  auto* ratings = new ValueBars;
  ratings->Load(g_Screen, "Graphics/GUI/Progress.rvk", 50, 13, 50, 100);
  g_ScreenLayer->AddValueBars(ratings);

  // A squad of more than 14 (after a draft, or with new players) shows its first 14.
  if (g_ConvocationSquadRow.RecordCount() > 0) g_ConvocationSquadRow.MoveFirst();
  for (int row = 1; row <= kListRows; ++row) {
    AddRowWidgets(list, flags, conditions, ratings, row);
    // The cursor stops at Eof in a squad of fewer than 14, and the remaining passes add empty
    // rows.
    if (!g_ConvocationSquadRow.Eof()) g_ConvocationSquadRow.MoveNext();
  }

  auto* club = new Label;
  club->Init(295, 178, g_ManagerTeamName[g_CurrentManager], g_FontHead);
  g_ScreenLayer->AddLabel(club);
  auto* league = new ImageWidget;
  league->Load(g_Screen, "Graphics/GUI/ImgFlagsUE.rvk", 203, 173, 44, 33, 7);
  league->frame = std::clamp(g_ManagerLeague[g_CurrentManager], 1, 7);
  g_ScreenLayer->AddImage(league);
  auto* division = new ImageWidget;
  division->Load(g_Screen, "Graphics/GUI/ImgSerieA.rvk", 258, 179, 25, 18, 2);
  division->frame = std::clamp(g_ManagerGroup[g_CurrentManager], 1, 2);
  g_ScreenLayer->AddImage(division);

  auto* suitability = new ValueBars;
  suitability->Load(g_Screen, "Graphics/GUI/Progress.rvk", 50, 13, 50, 100);
  // Bars are added in role order because ShowRoleSuitability writes role r into element r - 1.
  // They start at 0, which draws nothing.
  for (int role = 1; role <= kStarterPlaces; ++role) suitability->AddBar(595, 343 + 23 * (role - 1), true, 0);
  g_ScreenLayer->AddValueBars(suitability);
  for (int role = 1; role <= kStarterPlaces; ++role) {
    auto* word = new Label;
    // The role's name is only the first text; ShowRoleSuitability replaces it with the word for
    // the selected player's rating.
    word->Init(650, 342 + 23 * (role - 1), RoleWord(role), g_FontGood);
    g_ScreenLayer->AddLabel(word);
  }
  auto* selected = new Label;
  selected->Init(555, 312, "", g_FontHead);
  g_ScreenLayer->AddLabel(selected);

  for (int p = 1; p <= kPlaces; ++p) {
    auto* button = new Button;
    button->Load(g_Screen, kPlacePictures[p], kPlaceButtonWidth, kPlaceButtonHeight, 4, 4, 0);
    button->Move(198 + 32 * (p - 1), 487);
    button->tooltip =
        p <= kStarterPlaces ? kPlaceTooltips[p - 1] : "Convoca il giocatore come riserva della squadra";
    button->userValue = p;
    button->onLeftClickValue = AssignCallUpPlace;
    g_ScreenLayer->AddButton(button);
  }
  // The table must stay in role order: RefreshConvocation puts the starter of role r into the r-th
  // of these labels, or an empty text when there is none.
  for (const CourtLabel& c : kCourtLabels) {
    auto* label = new Label;
    label->Init(c.x, c.y, c.text, g_FontGood);
    label->SetAlignment(LabelAlignCentre);
    g_ScreenLayer->AddLabel(label);
  }

  // Selects the first row in both countings, 0 in the list and 1 in the array, before the first
  // refresh. These calls come last because they look up by id the widgets added above.
  list->selectedRow = 0;
  g_ConvocationRowPlace[0] = 1;
  RefreshConvocation();
  ShowRoleSuitability();
}
