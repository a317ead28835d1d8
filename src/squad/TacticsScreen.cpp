// Screen 403: the tactical schemes of one kind, the animated preview of an
// attack scheme, and the manager's ordered list of five schemes to train.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "db/RecordsTraining.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/CheckBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/Grid.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/IntervalTimer.h"
#include "shell/gui/Label.h"
#include "shell/gui/ListBox.h"
#include "squad/SchemePreview.h"
#include "squad/SquadScreens.h"

// The one cursor the handlers share: FillSchemeGrid opens it on the schemes of one kind,
// FindSelectedScheme puts it on the grid's row, and only then may a handler read or write the
// current record.
SchemiRow35 g_TacticsSchemeRow;

namespace {

// The values are those stored in Schemi.Tipo, since they go straight into the queries.
enum SchemeType { SchemeTypeDefence = 0, SchemeTypeAttack = 1 };

// Widget ids, per kind in the order they are added.
constexpr int kStepTimer = 1;
constexpr int kMoveTimer = 2;
constexpr int kSchemeGrid = 1;
constexpr int kAttackBox = 1;
constexpr int kDefenceBox = 2;
constexpr int kDescriptionLabel = 1;
constexpr int kNameLabel = 2;
constexpr int kBallImage = 6;  // images 1..5 the players
constexpr int kTrainingList = 1;
constexpr int kAddButton = 1;
constexpr int kPlayButton = 2;
constexpr int kRemoveButton = 3;
constexpr int kStopButton = 4;

constexpr int kStepPeriod = 500;  // ms
constexpr int kMovePeriod = 50;   // ms
constexpr int kCourtX = 500;      // court point (0, 0) on the screen
constexpr int kCourtY = 200;
constexpr int kMarkerSize = 27;
constexpr int kListRows = 5;
// The visible columns fill cells 0 to 3 (the name and three options), so the id is never drawn
// under a title.
constexpr int kIdCell = 5;      // the grid's hidden scheme id
constexpr int kListIdCell = 2;  // the list's hidden scheme id
constexpr int kButtonWidth = 82;
// Play and Stop stand under Aggiungi and Rimuovi: the whole panel under the
// court is left to the description, which runs to 499 characters.
constexpr int kPlayX = 200;
constexpr int kPlayY = 453;
constexpr int kStopY = 478;
constexpr int kButtonHeight = 22;

// In mover order, the ball last: a marker's image id is also its mover number, so the order here
// must match the one the preview uses.
const char* const kMarkerFiles[kSchemeMoverCount] = {
    "Graphics/GUI/PM.rvk", "Graphics/GUI/G.rvk", "Graphics/GUI/AP.rvk",
    "Graphics/GUI/AG.rvk", "Graphics/GUI/C.rvk", "Graphics/GUI/Palla.rvk",
};

// The training list belongs to the manager whose turn it is; without one
// there is no list to show or change.
bool HasManager() { return g_CurrentManager >= 1 && g_CurrentManager <= kMaxManagers; }
// The manager's number is the suffix, so manager 3 uses "Frequenza3". Callers test HasManager
// first, as any other number would name a column that is not a manager's.
std::string FrequencyColumn() { return "Frequenza" + std::to_string(g_CurrentManager); }

Button* AddButton(const char* file, int x, int y, const char* tooltip, WidgetCallback callback) {
  auto* b = new Button;
  b->Load(g_Screen, file, kButtonWidth, kButtonHeight, 4, 4, 0);
  b->Move(x, y);
  b->tooltip = tooltip;
  b->onLeftClick = callback;
  g_ScreenLayer->AddButton(b);
  return b;
}

void SetPlayButtons(bool playing) {
  if (Button* play = g_ScreenLayer->FindButton(kPlayButton)) play->enabled = !playing;
  if (Button* stop = g_ScreenLayer->FindButton(kStopButton)) stop->enabled = playing;
}

void StopTimers() {
  for (int id : {kStepTimer, kMoveTimer})
    if (IntervalTimer* t = g_ScreenLayer->FindTimer(id)) t->Stop();
}

// Read from the check box itself, so ShowSchemesOfType has to set the boxes before it fills the
// grid.
bool AttackMode() {
  const CheckBox* box = g_ScreenLayer->FindCheckBox(kAttackBox);
  return box && box->checked;
}

// The number serves both as image id and as mover number. Court positions are shifted to the
// screen: a mover at (30, 40) is drawn at (530, 240).
void MoveMarker(int number) {
  ImageWidget* image = g_ScreenLayer->FindImage(number);
  const SchemeMover& m = g_SchemePreview.Mover(number);
  if (image) image->Move(m.positionX + kCourtX, m.positionY + kCourtY);
}

// Puts the preview and its markers at the current record's starting positions, so the cursor must
// already stand on a scheme. The ball's marker is moved only when Palla names one of the five
// players.
void ResetPreview() {
  const SchemiRow35& s = g_TacticsSchemeRow;
  const int x[5] = {s.x1, s.x2, s.x3, s.x4, s.x5};
  const int y[5] = {s.y1, s.y2, s.y3, s.y4, s.y5};
  ResetSchemePreview(&g_SchemePreview, x, y, s.Palla);
  for (int k = 1; k <= 5; ++k) MoveMarker(k);
  if (s.Palla >= 1 && s.Palla <= 5) MoveMarker(kBallImage);
}

// The grid row's scheme made current in g_TacticsSchemeRow; false when the
// grid has no row chosen.
bool FindSelectedScheme() {
  const Grid* grid = g_ScreenLayer->FindGrid(kSchemeGrid);
  if (!grid || grid->selectedRow < 0 || grid->selectedRow >= grid->rowCount || !g_TacticsSchemeRow.IsOpen() ||
      g_TacticsSchemeRow.RecordCount() == 0)
    return false;
  // Filling the grid leaves the cursor past the last record and earlier searches leave it
  // anywhere, so each search starts again from the first one.
  g_TacticsSchemeRow.MoveFirst();
  g_TacticsSchemeRow.Find(std::string("Id=") + grid->CellText(grid->selectedRow, kIdCell));
  return !g_TacticsSchemeRow.Eof();
}

// Also the grid's row callback. The timers stop before anything else, so that an animation under
// way does not go on moving markers that now belong to another scheme.
void ShowSelectedScheme() {
  StopTimers();
  if (!FindSelectedScheme()) return;
  if (Label* name = g_ScreenLayer->FindLabel(kNameLabel)) name->text = g_TacticsSchemeRow.Nome;
  if (Label* text = g_ScreenLayer->FindLabel(kDescriptionLabel)) text->text = g_TacticsSchemeRow.Descrizione;
  ResetPreview();
  // Play is only ever turned on here, never off: for defence schemes it stays as ShowSchemesOfType
  // left it, disabled.
  if (AttackMode())
    if (Button* play = g_ScreenLayer->FindButton(kPlayButton)) play->enabled = true;
  if (Button* stop = g_ScreenLayer->FindButton(kStopButton)) stop->enabled = false;
}

// Opens the shared cursor on one kind and runs it to its end while filling the rows.
// ShowSelectedScheme then finds the first row's record again through the hidden id.
void FillSchemeGrid(int type) {
  Grid* grid = g_ScreenLayer->FindGrid(kSchemeGrid);
  if (!grid) return;
  char sql[64];
  std::snprintf(sql, sizeof sql, "FROM Schemi WHERE Tipo=%i", type);
  g_TacticsSchemeRow.Open(sql);
  int rows = 0;
  for (; !g_TacticsSchemeRow.Eof(); g_TacticsSchemeRow.MoveNext(), ++rows) {
    std::snprintf(grid->Cell(rows, 0), kGridCellSize, "%s", g_TacticsSchemeRow.Nome);
    const int options[3] = {g_TacticsSchemeRow.T1, g_TacticsSchemeRow.T2, g_TacticsSchemeRow.T3};
    // An attack scheme shows its options as role words, so 2 reads "G" and 0 leaves the cell
    // empty; a defence scheme shows "X" in all three.
    for (int i = 0; i < 3; ++i)
      std::snprintf(grid->Cell(rows, 1 + i), kGridCellSize, "%s",
                    type == SchemeTypeAttack ? RoleWord(options[i]) : "X");
    std::snprintf(grid->Cell(rows, kIdCell), kGridCellSize, "%i", g_TacticsSchemeRow.Id);
  }
  grid->rowCount = rows;
  // A kind without schemes leaves the grid empty, and nothing to show.
  grid->selectedRow = rows > 0 ? 0 : -1;
  grid->Build(g_Screen);
  ShowSelectedScheme();
}

// The id "0" marks a free row: adding and removing both read it back as a number to tell whether
// the row holds a scheme.
void EmptyListRow(ListBox* list, int row) {
  std::snprintf(list->cells[row][1], kListBoxCellSize, " ");
  std::snprintf(list->cells[row][kListIdCell], kListBoxCellSize, "0");
}

// Rebuilds the list from the manager's frequency column, which holds both a scheme's place and its
// training weight. All rows are emptied first, so places without a scheme, or a turn without a
// manager, show blank.
void FillTrainingSchemeList(int type) {
  ListBox* list = g_ScreenLayer->FindListBox(kTrainingList);
  if (!list) return;
  for (int r = 0; r < kListRows; ++r) EmptyListRow(list, r);
  if (!HasManager()) return;
  const std::string column = FrequencyColumn();
  char sql[160];
  std::snprintf(sql, sizeof sql, "FROM Schemi WHERE Tipo=%i AND %s>0 ORDER BY %s", type, column.c_str(),
                column.c_str());
  SchemiRow35b row;
  for (row.Open(sql); !row.Eof(); row.MoveNext()) {
    const int values[] = {row.Frequenza1, row.Frequenza2, row.Frequenza3, row.Frequenza4};
    // Frequency 5 goes to the top row 0 and frequency 1 to the last row 4. A value above 5 gives a
    // negative row and is skipped.
    const int listRow = kListRows - values[g_CurrentManager - 1];
    if (listRow < 0 || listRow >= kListRows) continue;
    std::snprintf(list->cells[listRow][1], kListBoxCellSize, "%s", row.Nome);
    std::snprintf(list->cells[listRow][kListIdCell], kListBoxCellSize, "%i", row.Id);
  }
}

// Takes the scheme out of the chosen list row and sets its frequency to 0. It works through a
// cursor of its own, found by id, so the grid's shared cursor keeps its place.
void RemoveTrainingScheme() {
  ListBox* list = g_ScreenLayer->FindListBox(kTrainingList);
  if (!list || !HasManager() || list->selectedRow < 0 || list->selectedRow >= kListRows) return;
  // Read before the cells are cleared, because the row's id is the only link to its record.
  const int id = std::atoi(list->cells[list->selectedRow][kListIdCell]);
  if (id == 0) return;
  char sql[64];
  std::snprintf(sql, sizeof sql, "FROM Schemi WHERE Id=%i", id);
  SchemiRow35c scheme;
  scheme.Open(sql);
  std::snprintf(list->cells[list->selectedRow][1], kListBoxCellSize, "%s", "");
  std::snprintf(list->cells[list->selectedRow][kListIdCell], kListBoxCellSize, "0");
  if (!scheme.Eof()) {
    scheme.SetField(FrequencyColumn(), 0);
    scheme.Update();
    scheme.RefreshRow();
  }
  scheme.Close();
}

// Puts the grid's scheme in the chosen list row, and needs a selection in both. It first clears
// the place the scheme already had, then evicts another scheme from the target row, and last
// writes the row and the record.
void AddTrainingScheme() {
  ListBox* list = g_ScreenLayer->FindListBox(kTrainingList);
  if (!list || !HasManager() || list->selectedRow < 0 || list->selectedRow >= kListRows ||
      !FindSelectedScheme())
    return;
  const int shown = g_TacticsSchemeRow.Id;
  // A scheme already in the list moves instead of appearing twice.
  for (int r = 0; r < kListRows; ++r)
    if (std::atoi(list->cells[r][kListIdCell]) == shown) {
      std::snprintf(list->cells[r][1], kListBoxCellSize, "%s", "");
      std::snprintf(list->cells[r][kListIdCell], kListBoxCellSize, "0");
    }
  const int row = list->selectedRow;
  // If the scheme already stood in this very row, the loop above has emptied it, so nothing is
  // removed and the same frequency is simply written again.
  if (std::atoi(list->cells[row][kListIdCell]) > 0) {
    RemoveTrainingScheme();
    // The record written below must be the grid's scheme, so the cursor is set on it once more
    // after the removal.
    FindSelectedScheme();
  }
  std::snprintf(list->cells[row][1], kListBoxCellSize, "%s", g_TacticsSchemeRow.Nome);
  std::snprintf(list->cells[row][kListIdCell], kListBoxCellSize, "%i", shown);
  // The reverse of the sum in FillTrainingSchemeList: row 0 stores 5, row 4 stores 1. A scheme
  // moved from row 0 to row 3 goes from 5 to 2, and one column holds its place, so the old one
  // needs no clearing. Training multiplies by this number.
  g_TacticsSchemeRow.SetField(FrequencyColumn(), kListRows - row);
  g_TacticsSchemeRow.Update();
  g_TacticsSchemeRow.RefreshRow();
}

// Sets both boxes, so exactly one is checked whichever was clicked. Play goes off before the grid
// is filled, because filling it shows the first scheme, which turns Play on again only for an
// attack scheme.
void ShowSchemesOfType(int type) {
  if (CheckBox* attack = g_ScreenLayer->FindCheckBox(kAttackBox)) attack->checked = type == SchemeTypeAttack;
  if (CheckBox* defence = g_ScreenLayer->FindCheckBox(kDefenceBox))
    defence->checked = type == SchemeTypeDefence;
  if (Button* play = g_ScreenLayer->FindButton(kPlayButton)) play->enabled = false;
  FillTrainingSchemeList(type);
  FillSchemeGrid(type);
}

void ShowAttackSchemes() { ShowSchemesOfType(SchemeTypeAttack); }
void ShowDefenceSchemes() { ShowSchemesOfType(SchemeTypeDefence); }

// Showing the scheme again stops a run in progress and returns the markers to their starting
// positions. The movement texts are loaded before the timers start, so that the first tick finds
// its programs.
void PlaySchemeAnimation() {
  if (!FindSelectedScheme()) return;
  ShowSelectedScheme();
  const SchemiRow35& s = g_TacticsSchemeRow;
  const char* const texts[kSchemeMoverCount] = {s.Mov1, s.Mov2, s.Mov3, s.Mov4, s.Mov5, s.Mov6};
  LoadSchemePrograms(&g_SchemePreview, texts);
  for (int id : {kStepTimer, kMoveTimer})
    if (IntervalTimer* t = g_ScreenLayer->FindTimer(id)) t->Start();
  SetPlayButtons(true);
}

// Showing the scheme again brings the markers back to the start and switches the buttons back.
void StopSchemeAnimation() {
  StopTimers();
  ShowSelectedScheme();
}

// Runs on the 500 ms timer. Once the preview reports its end, the timers stop but nothing is
// reset, so the markers stay where the scheme finished until it is shown or played again.
void StepSchemeAnimation() {
  if (!StepSchemePreview(&g_SchemePreview)) return;
  StopTimers();
  SetPlayButtons(false);
}

// Runs on the 50 ms timer, about ten times for each step, and redraws only the movers that report
// a move.
void MoveSchemeAnimation() {
  for (int k = 1; k <= kSchemeMoverCount; ++k) {
    // Taken before the move, which is free to change the holder: the ball's marker follows the
    // player who had it when the tick began.
    const bool carrying = k < kSchemeBall && g_SchemePreview.ballHolder == k;
    if (!MoveSchemeMover(&g_SchemePreview, k)) continue;
    MoveMarker(k);
    if (carrying) MoveMarker(kBallImage);
  }
}

}  // namespace

// Widget ids count from 1 within each kind in the order of adding, so changing the order of two
// widgets of a kind breaks the constants above. The lists are filled last, since filling them
// looks up the labels, images and buttons.
void BuildTacticsScreen() {
  for (int period : {kStepPeriod, kMovePeriod}) {
    auto* timer = new IntervalTimer;
    timer->period = period;
    timer->callback = period == kStepPeriod ? StepSchemeAnimation : MoveSchemeAnimation;
    g_ScreenLayer->AddTimer(timer);
  }

  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid403.rvk", 200, 175, 250, 155, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(130, 0, "Nome");
  for (const char* title : {"Opz1", "Opz2", "Opz3"}) grid->AddColumn(40, 2, title);
  grid->rowsReact = true;
  grid->rowCallback = ShowSelectedScheme;
  g_ScreenLayer->AddGrid(grid);

  // The attack box comes first to get id 1, and starts checked to agree with the attack schemes
  // loaded at the end.
  const struct {
    int x;
    bool on;
    WidgetCallback callback;
  } boxes[] = {{200, true, ShowAttackSchemes}, {330, false, ShowDefenceSchemes}};
  for (const auto& b : boxes) {
    auto* box = new CheckBox;
    box->Load(g_Screen, "Graphics/GUI/Options_Blu.rvk", 14, 14, b.on);
    box->Move(b.x, 345);
    box->callback = b.callback;
    box->callCallback = true;
    g_ScreenLayer->AddCheckBox(box);
  }

  auto* description = new Label;
  description->Init(502, 370, "Descrizione", g_FontGood);
  description->wordWrap = true;
  description->wrapWidth = 230;
  g_ScreenLayer->AddLabel(description);
  auto* name = new Label;
  name->Init(507, 175, "Nome Schema", g_FontHead);
  g_ScreenLayer->AddLabel(name);

  for (const char* file : kMarkerFiles) {
    auto* marker = new ImageWidget;
    marker->Load(g_Screen, file, 203, 143, kMarkerSize, kMarkerSize, 1);
    g_ScreenLayer->AddImage(marker);
  }

  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/Baselist165.rvk", 295, 400, 165, 18, g_FontArial8);
  list->AddColumn(0, 0);
  list->AddColumn(20, 0);
  for (int r = 0; r < kListRows; ++r) {
    char position[16];
    std::snprintf(position, sizeof position, "%i.", r + 1);
    list->AddCell(-1, "");
    list->AddCell(0, position);
  }
  // A row is chosen from the start, so a scheme can be added without first clicking the list.
  list->selectedRow = 0;
  g_ScreenLayer->AddListBox(list);

  AddButton("Graphics/Btn/Aggiungi_Blu.rvk", 200, 400,
            "Aggiungi lo schema selezionato nella lista degli schemi da allenare, nella posizione scelta",
            AddTrainingScheme);
  // Added second because its id is 2, although it stands below Rimuovi on the screen.
  AddButton("Graphics/Btn/Play_Blu.rvk", kPlayX, kPlayY, "Guarda l'animazione dello schema di attacco",
            PlaySchemeAnimation);
  AddButton("Graphics/Btn/Rimuovi_Blu.rvk", 200, 425,
            "Rimuovi lo schema selezionato nella lista degli schemi da allenare", RemoveTrainingScheme);
  Button* stop = AddButton("Graphics/Btn/Stop_Blu.rvk", kPlayX, kStopY,
                           "Interrompi l'animazione dello schema di attacco", StopSchemeAnimation);
  stop->enabled = false;

  // The same order as in ShowSchemesOfType. The grid's first scheme is shown at once, which also
  // enables Play when there is one.
  FillTrainingSchemeList(SchemeTypeAttack);
  FillSchemeGrid(SchemeTypeAttack);
}
