// The European team picker: a map of the six leagues that slides in over any
// screen; the player picks a league, a group and a club, and the requesting
// screen's callback reads the club. The frame driver runs the slide.
#include "shell/EuroPanel.h"

#include <cstdio>
#include <cstdlib>

#include "db/Competitions.h"
#include "db/Records.h"
#include "platform/KitSurface.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"

int g_EuroPanelLeague = 1;
int g_EuroPanelGroup = 1;
uint8_t g_EuroPanelOthersEnabled = 1;
KitSurface* g_EuroMapSurface = nullptr;

namespace {

// The league number of the one button that stands for many leagues: its clubs are those with
// IdCampionato above 6.
constexpr int kOthers = 7;
constexpr int kRowsPerList = 10;
constexpr int kListRowWidth = 180;
constexpr int kListRowHeight = 15;
constexpr int kListTextX = 15;
constexpr int kTitleFrames = 13;
constexpr int kSlideStep = 40;
constexpr int kFirstEuropeanCup = 12;  // Coppe = group + 12

// Indexed by league - 1, so the order must follow the league numbers 1..7.
const char* const kMaps[] = {"Sfondo_Italia",   "Sfondo_Spagna",  "Sfondo_Grecia", "Sfondo_Turchia",
                             "Sfondo_Germania", "Sfondo_Francia", "Sfondo_Altre"};

struct Place {
  int x, y;  // the x at slide frame 0 is x - 40
};
// Open positions are x - 400 (frame 9): the title, buttons 1..8, lists 1..2, check boxes 1..2.
constexpr Place kTitle{904, 80};
// Index for index the same order as kButtonPictures: close, others, then leagues 1..6.
constexpr Place kButtons[8] = {{818, 87},   {858, 87},   {988, 254},  {884, 238},
                               {1063, 313}, {1100, 307}, {1002, 184}, {938, 202}};
constexpr Place kLists[2] = {{820, 368}, {1010, 368}};
constexpr Place kChecks[2] = {{903, 324}, {903, 340}};

struct ButtonPicture {
  const char* file;
  int width, height, frames;
};
constexpr ButtonPicture kButtonPictures[8] = {
    {"Btn_Close", 30, 30, 3},       {"Btn_Altre", 30, 30, 3},      {"Btn_Ov_Italia", 69, 92, 2},
    {"Btn_Ov_Spagna", 82, 75, 2},   {"Btn_Ov_Grecia", 43, 41, 2},  {"Btn_Ov_Turchia", 100, 56, 2},
    {"Btn_Ov_Germania", 50, 66, 2}, {"Btn_Ov_Francia", 74, 78, 2},
};

// The record through which the lists are read.
SquadreRow3i g_EuroTeams;

std::string EuroFile(const char* name) { return std::string("Graphics/Euro/") + name + ".rvk"; }

// The list and check box callbacks carry no argument, so these wrappers supply the number.
void OnLeftListPicked() { OnEuroTeamPicked(EuroListLeft); }
void OnRightListPicked() { OnEuroTeamPicked(EuroListRight); }
void OnGroup1Check() { OnEuroGroupCheck(EuroCheckGroup1); }
void OnGroup2Check() { OnEuroGroupCheck(EuroCheckGroup2); }

}  // namespace

// League 0 creates the surface with the first map, 1..7 reload it with that league's map, and -1
// frees it. A league number passed before the surface exists does nothing.
void SetEuroPanelMap(int league) {
  if (league == 0) {
    delete g_EuroMapSurface;
    g_EuroMapSurface = new KitSurface;
    g_EuroMapSurface->LoadFile(g_Screen, EuroFile(kMaps[0]), KitMemoryAny);
    g_EuroMapSurface->SetColourKey(0);
  } else if (league >= 1 && league <= kOthers) {
    if (g_EuroMapSurface) g_EuroMapSurface->ReloadFile(EuroFile(kMaps[league - 1]));
  } else if (league == -1) {
    delete g_EuroMapSurface;
    g_EuroMapSurface = nullptr;
  }
}

// Widgets are created at the place MoveEuroPanel gives for frame 0. That function finds them again
// by number, counted from 1 in the order they are added here, so this order and the position
// tables must change together.
void BuildEuroPanel() {
  GuiContainer* layer = g_EuroPanelLayer;
  auto* title = new ImageWidget;
  title->Load(g_Screen, EuroFile("Title"), kTitle.x - kSlideStep, kTitle.y, 218, 30, kTitleFrames);
  layer->AddImage(title);
  for (int i = 0; i < 8; ++i) {
    const ButtonPicture& p = kButtonPictures[i];
    auto* button = new Button;
    button->Load(g_Screen, EuroFile(p.file), p.width, p.height, p.frames, p.frames, 1);
    button->Move(kButtons[i].x - kSlideStep, kButtons[i].y);
    if (i == 0) {
      button->onLeftClick = StartEuroPanelClose;
    } else {
      // Counted from 0, button 1 carries league 7 and buttons 2..7 carry leagues 1..6.
      button->userValue = i == 1 ? kOthers : i - 1;
      button->onLeftClickValue = OnEuroLeagueButton;
    }
    if (i == 1) button->enabled = g_EuroPanelOthersEnabled != 0;
    layer->AddButton(button);
  }
  const WidgetCallback picked[2] = {OnLeftListPicked, OnRightListPicked};
  for (int i = 0; i < 2; ++i) {
    auto* list = new ListBox;
    list->Load(g_Screen, EuroFile("BaseLabList"), kLists[i].x - kSlideStep, kLists[i].y, kListRowWidth,
               kListRowHeight, g_FontArial8);
    list->AddColumn(kListTextX, 0);
    // The rows are made once, empty; FillEuroPanelLists later overwrites their cells in place.
    for (int row = 0; row < kRowsPerList; ++row) list->AddCell(-1, "");
    list->selectCallback = picked[i];
    layer->AddListBox(list);
  }
  const WidgetCallback toggled[2] = {OnGroup1Check, OnGroup2Check};
  for (int i = 0; i < 2; ++i) {
    auto* box = new CheckBox;
    box->Load(g_Screen, EuroFile("CheckA"), 10, 10, g_EuroPanelGroup == i + 1);
    box->Move(kChecks[i].x - kSlideStep, kChecks[i].y);
    box->callCallback = true;
    box->callback = toggled[i];
    layer->AddCheckBox(box);
  }
  // Must come last: it looks up the title and both lists and returns at once if one is missing.
  FillEuroPanelLists();
}

void FillEuroPanelLists() {
  GuiContainer* layer = g_EuroPanelLayer;
  ListBox* lists[2] = {layer->FindListBox(EuroListLeft), layer->FindListBox(EuroListRight)};
  ImageWidget* title = layer->FindImage(EuroImageTitle);
  if (!lists[0] || !lists[1] || !title) return;
  const int league = g_EuroPanelLeague;
  const int group = g_EuroPanelGroup;
  char sql[160];
  int count = 0;
  if (league == kOthers) {
    // Groups 1 and 2 select Coppe 13 and 14 here, and the record count decides how many rows are
    // filled.
    std::snprintf(
        sql, sizeof sql,
        "SELECT Id, Nome, IdCalendario FROM Squadre WHERE IdCampionato>6 AND Coppe=%i ORDER BY Nome",
        group + kFirstEuropeanCup);
    g_EuroTeams.Open(sql);
    count = g_EuroTeams.RecordCount();
  } else {
    std::snprintf(
        sql, sizeof sql,
        "SELECT Id, Nome, IdCalendario FROM Squadre WHERE IdCampionato=%i AND Girone=%i ORDER BY Nome",
        league, group);
    g_EuroTeams.Open(sql);
    count = CompetitionFormat(FormatTeams, league, 1, group);
  }
  // New rows: a click on any of them is a choice, even on the row selected before.
  for (ListBox* list : lists) list->selectedRow = -1;
  // i runs through both lists as one: i = 13 gives list 1, row 2. Clubs beyond the twentieth are
  // not shown.
  for (int i = 1; i <= 2 * kRowsPerList; ++i) {
    ListBox* list = lists[(i - 1) / kRowsPerList];
    char(&cells)[kListBoxMaxColumns][kListBoxCellSize] = list->cells[(i - 1) % kRowsPerList];
    // A league with fewer clubs in the database than its format ends at the last one.
    if (i <= count && !g_EuroTeams.Eof()) {
      std::snprintf(cells[0], kListBoxCellSize, "%s", g_EuroTeams.Nome);
      // Cell 1 keeps the club's Id as text for OnEuroTeamPicked to read back.
      std::snprintf(cells[1], kListBoxCellSize, "%i", g_EuroTeams.Id);
      g_EuroTeams.MoveNext();
    } else {
      cells[0][0] = '\0';
      // An emptied Id makes atoi return 0, which OnEuroTeamPicked takes as no club.
      cells[1][0] = '\0';
    }
  }
  g_EuroTeams.Close();
  // Two title frames per league: league 1 group 1 gives 1, league 6 group 2 gives 12, and the
  // others share 13 for both groups.
  title->frame = league == kOthers ? kTitleFrames : group + 2 * league - 2;
}

void MoveEuroPanel(int frame) {
  GuiContainer* layer = g_EuroPanelLayer;
  // Frame 0 gives 40 and frame 9 gives 400, which brings the title from 864 to 504. Missing
  // widgets are skipped.
  const int a = kSlideStep * frame + kSlideStep;
  if (ImageWidget* title = layer->FindImage(EuroImageTitle)) title->Move(kTitle.x - a, kTitle.y);
  for (int i = 0; i < 8; ++i)
    if (Button* button = layer->FindButton(i + 1)) button->Move(kButtons[i].x - a, kButtons[i].y);
  for (int i = 0; i < 2; ++i) {
    if (ListBox* list = layer->FindListBox(i + 1)) list->Move(kLists[i].x - a, kLists[i].y);
    if (CheckBox* box = layer->FindCheckBox(i + 1)) box->Move(kChecks[i].x - a, kChecks[i].y);
  }
}

void CloseEuroPanel() {
  // The globals for the chosen club, league and group are not reset here, so they can still be
  // read once the panel is gone.
  g_EuroPanelLayer->ClearAll();
  SetEuroPanelMap(-1);
  g_HeaderLayer->Activate(true);
  // A menu still dropping down keeps the toolbar off until it ends.
  if (g_ToolbarDropState != 1) g_ToolbarLayer->Activate(true);
  g_ScreenLayer->Activate(true);
  g_EuroPanelState = EuroPanelHidden;
}

void OnEuroLeagueButton(int league) {
  // The current league needs no reload, and its selected row stays. On a real change the group is
  // carried over to the new league.
  if (league == g_EuroPanelLeague) return;
  g_EuroPanelLeague = league;
  SetEuroPanelMap(league);
  FillEuroPanelLists();
}

void OnEuroGroupCheck(int box) {
  CheckBox* clicked = g_EuroPanelLayer->FindCheckBox(box);
  CheckBox* other =
      g_EuroPanelLayer->FindCheckBox(box == EuroCheckGroup1 ? EuroCheckGroup2 : EuroCheckGroup1);
  if (!clicked || !other) return;
  // A radio pair: one box always stays checked.
  if (clicked->checked) {
    other->checked = false;
    // The box number doubles as the group, which is why both are numbered 1 and 2.
    g_EuroPanelGroup = box;
  } else {
    // A click on the box already checked would clear it, so it is set again and the group stays.
    clicked->checked = true;
  }
  FillEuroPanelLists();
}

void OnEuroTeamPicked(int list) {
  const ListBox* box = g_EuroPanelLayer->FindListBox(list);
  // No selection is -1; the check keeps the index inside the list's rows.
  if (!box || box->selectedRow < 0 || box->selectedRow >= box->rowCount) return;
  g_EuroPanelTeam = std::atoi(box->cells[box->selectedRow][1]);
  if (g_EuroPanelTeam != 0) StartEuroPanelClose();
}

// Only sets the state: the widgets and the map stay alive until CloseEuroPanel removes them.
void StartEuroPanelClose() { g_EuroPanelState = EuroPanelClosing; }
