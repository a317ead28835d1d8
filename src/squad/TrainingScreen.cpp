// Screen 402: the club's weekly plan (three exercises a day), each player's
// three individual options, and the saves section where plans are kept as
// training sets in the user folder's Saves/.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "db/QueryText.h"
#include "db/RecordsCondition.h"
#include "db/RecordsTraining.h"
#include "platform/KitFiles.h"
#include "platform/KitFolder.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/CheckBox.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/Label.h"
#include "shell/gui/Skin.h"
#include "shell/gui/TextField.h"
#include "squad/SquadScreens.h"
#include "squad/TeamMateNames.h"

// The three record sets are opened by BuildTrainingScreen and then shared by the callbacks, which
// move their cursors freely. Nothing here may assume that a cursor still stands where an earlier
// call left it.
AllenamentiRow5 g_TrainingPlanRow;
EserciziRow17 g_TrainingExerciseRow;
StatoGiocatoriGiocatoriRow20 g_TrainingSquadRow;
// 0 shows the weekly plan and 1 the saves section. Change it before calling ToggleTrainingSaves,
// which sets up the widgets from it.
uint8_t g_TrainingSavesMode = 0;
// Runs parallel to the items of the player box: entry i is the IdGiocatore of item i.
// SelectedPlayer turns the box's index into an id through it, so both must be filled together.
std::vector<int> g_TrainingPlayerIds;

namespace {

// Widget ids, per kind in the order they are added.
constexpr int kExerciseGrid = 1;
constexpr int kSetsGrid = 2;
// These numbers must follow the sequence of AddButton calls in BuildTrainingScreen: Rimuovi is the
// fifth button added, hence kRemoveButton is 5. Inserting a button in between shifts the later
// ones.
constexpr int kAddButton = 1;
constexpr int kSaveButton = 2;
constexpr int kDeleteButton = 3;
constexpr int kLoadButton = 4;
constexpr int kRemoveButton = 5;
constexpr int kOkButton = 6;
constexpr int kDescriptionLabel = 1;
constexpr int kPlayerLabel = 2;
constexpr int kPlanIcons = 1;
constexpr int kOptionIcons = 2;
constexpr int kNameField = 1;
constexpr int kThirdOptionBox = 1;  // All3, the bottom box
constexpr int kSecondOptionBox = 2;
constexpr int kFirstOptionBox = 3;  // All1, the top box
constexpr int kPlayerBox = 4;

constexpr int kDays = 7;
constexpr int kSlots = 3;
constexpr int kPlanBoxes = kDays * kSlots;
// Hidden link between a grid row and its record: FillTrainingGrid writes IdEsercizio into this
// cell, and the description and assignment callbacks read it back.
constexpr int kExerciseIdCell = 2;
constexpr int kButtonWidth = 82;
constexpr int kButtonHeight = 22;
constexpr char kSetExtension[] = ".all";
constexpr char kSavesHint[] =
    "Una volta terminate le operazioni con i salvataggi, premere il tasto OK qui sotto.";

// The position in this table is the number stored in All1..All3 and also the option box's index,
// so the words can't be reordered without changing what saved players train. The last word holds
// its accented letter as a single byte, not as UTF-8.
const char* const kOptionWords[] = {
    "Riposo",        "Tiri Liberi",    "Tiri da 2", "Tiri da 3",       "Rimbalzi Dif.",
    "Rimbalzi Off.", "Recupero palla", "Assist",    "Controllo palla", "Stoppate",
    "Penetrazioni",  "Difesa",         "Fatica",    "Velocit\xE0",
};

// The saved sets listed in grid 2, row by row.
std::vector<KitListedFile> g_TrainingSetFiles;

// Boxes run down the seven days of one slot before passing to the next slot. Box 10 gives (10 - 1)
// / 7 + 1 = slot 2.
int BoxSlot(int box) { return (box - 1) / kDays + 1; }
// Box 10 gives 10 % 7 = day 3. Boxes 7, 14 and 21 leave remainder 0 and are the seventh day of
// their slot.
int BoxDay(int box) { return box % kDays == 0 ? kDays : box % kDays; }
std::string SlotColumn(int slot) { return "Es" + std::to_string(slot); }

// For messages that merely inform: the callback is reset so that an action left by an earlier
// confirmation, such as a deletion, isn't tied to this message.
void ShowMessage(int id) {
  g_MessageCallback = NoAction;
  g_MessageId = id;
}

std::string SavesFolder() { return KitUserDir() + "/Saves"; }

// Leaves the cursor on the day's row and returns true, or returns false when the plan has no such
// row. It rewinds first because ShowTrainingPlan, for one, leaves the cursor past the last row.
bool MovePlanToDay(int day) {
  if (g_TrainingPlanRow.RecordCount() == 0) return false;
  g_TrainingPlanRow.MoveFirst();
  g_TrainingPlanRow.Find("Giorno=" + std::to_string(day));
  return !g_TrainingPlanRow.Eof();
}

// Redraws the plan's icons from the records. It walks the whole set and ends past the last row, so
// a caller that needs a row afterwards has to find it again.
void ShowTrainingPlan() {
  IconStrip* icons = g_ScreenLayer->FindIconStrip(kPlanIcons);
  if (!icons || g_TrainingPlanRow.RecordCount() == 0) return;
  for (g_TrainingPlanRow.MoveFirst(); !g_TrainingPlanRow.Eof(); g_TrainingPlanRow.MoveNext()) {
    const int day = g_TrainingPlanRow.Giorno;
    // A day outside 1..7 would give an icon index outside its column or outside the strip.
    if (day < 1 || day > kDays) continue;
    const int es[kSlots] = {g_TrainingPlanRow.Es1, g_TrainingPlanRow.Es2, g_TrainingPlanRow.Es3};
    for (int s = 1; s <= kSlots; ++s) {
      // Zero-based twin of the box numbering: day 3, slot 2 gives 2 + 7 * 1 = 9, the icon lying
      // under box 10.
      const int icon = (day - 1) + kDays * (s - 1);
      // An exercise of 0 means an empty slot. Its icon is hidden and keeps its old frame, since 0
      // stands for no exercise.
      icons->iconVisible[icon] = es[s - 1] > 0;
      if (es[s - 1] > 0) icons->iconFrame[icon] = es[s - 1];
    }
  }
}

// For the exercise grid it lists the records already open; for the sets grid it reads the folder
// again, so files saved or deleted meanwhile show up. Any value other than kExerciseGrid means the
// sets.
void FillTrainingGrid(int which) {
  if (which == kExerciseGrid) {
    Grid* grid = g_ScreenLayer->FindGrid(kExerciseGrid);
    if (!grid) return;
    int rows = 0;
    if (g_TrainingExerciseRow.RecordCount() > 0) g_TrainingExerciseRow.MoveFirst();
    for (; !g_TrainingExerciseRow.Eof(); g_TrainingExerciseRow.MoveNext(), ++rows) {
      std::snprintf(grid->Cell(rows, 0), kGridCellSize, "%s", g_TrainingExerciseRow.Nome);
      std::snprintf(grid->Cell(rows, 1), kGridCellSize, "%i", g_TrainingExerciseRow.TipoAll + 1);
      std::snprintf(grid->Cell(rows, kExerciseIdCell), kGridCellSize, "%i",
                    g_TrainingExerciseRow.IdEsercizio);
    }
    grid->rowCount = rows;
    grid->RedrawRows();
    return;
  }
  Grid* grid = g_ScreenLayer->FindGrid(kSetsGrid);
  if (!grid) return;
  // Replacing the list invalidates pointers that SelectedSet returned earlier, so callers must be
  // done with them before they refill the grid.
  g_TrainingSetFiles =
      KitListNamedFiles(SavesFolder(), kSetExtension, kTrainingSetNameLength, IsValidFileName);
  int rows = 0;
  for (const KitListedFile& f : g_TrainingSetFiles) {
    std::snprintf(grid->Cell(rows, 0), kGridCellSize, "%s", f.name.c_str());
    char when[32] = "";
    // localtime returns null for a time it can't convert; the date cell then stays blank.
    if (const std::tm* t = std::localtime(&f.lastWrite)) std::strftime(when, sizeof when, "%c", t);
    std::snprintf(grid->Cell(rows, 1), kGridCellSize, "%s", when);
    ++rows;
  }
  grid->rowCount = rows;
  // Row numbers may now stand for different files, so the old selection is dropped and SelectedSet
  // returns null until a row is chosen again.
  grid->selectedRow = -1;
  grid->Build(g_Screen);
  // Nothing chosen: nothing to delete.
  if (Button* del = g_ScreenLayer->FindButton(kDeleteButton)) del->enabled = false;
}

void ShowExerciseDescription() {
  const Grid* grid = g_ScreenLayer->FindGrid(kExerciseGrid);
  if (!grid || grid->selectedRow < 0 || g_TrainingExerciseRow.RecordCount() == 0) return;
  g_TrainingExerciseRow.MoveFirst();
  g_TrainingExerciseRow.Find(std::string("IdEsercizio=") +
                             grid->CellText(grid->selectedRow, kExerciseIdCell));
  if (g_TrainingExerciseRow.Eof()) return;
  // The list's narrow column cuts a long name (its end a dot): the
  // description under it begins with the name whole.
  if (Label* label = g_ScreenLayer->FindLabel(kDescriptionLabel))
    label->text = std::string(g_TrainingExerciseRow.Nome) + ": " + g_TrainingExerciseRow.Descrizione;
}

// Writes value into the slot of every ticked box, unticking it.
void WriteTickedSlots(int value) {
  for (int box = 1; box <= kPlanBoxes; ++box) {
    CheckBox* check = g_ScreenLayer->FindCheckBox(box);
    if (!check || !check->checked) continue;
    // A ticked box whose day has no row in the plan is skipped, yet it is unticked like the
    // others.
    if (MovePlanToDay(BoxDay(box))) {
      // Box 10, for instance, writes column Es2 of the row with Giorno=3.
      g_TrainingPlanRow.SetField(SlotColumn(BoxSlot(box)), value);
      g_TrainingPlanRow.Update();
      g_TrainingPlanRow.RefreshRow();
    }
    check->checked = false;
  }
  ShowTrainingPlan();
}

// Without a selected row the message appears and the ticks stay, so the manager can pick an
// exercise and press the button again.
void AssignExercise() {
  const Grid* grid = g_ScreenLayer->FindGrid(kExerciseGrid);
  if (!grid || grid->selectedRow < 0 || grid->selectedRow >= grid->rowCount) {
    ShowMessage(MsgSelectExercise);
    return;
  }
  WriteTickedSlots(grid->CellInt(grid->selectedRow, kExerciseIdCell));
}

// Shares the path of AssignExercise but needs no selected exercise: 0 empties the ticked slots.
void ClearExercises() { WriteTickedSlots(0); }

// Returns 0 when no player can be told from the box, as with an empty squad, where index 0 already
// lies beyond the id list. FindSquadPlayer refuses 0, so its callers stop there.
int SelectedPlayer() {
  const ComboBox* box = g_ScreenLayer->FindComboBox(kPlayerBox);
  if (!box || box->selectedIndex < 0 || box->selectedIndex >= static_cast<int>(g_TrainingPlayerIds.size()))
    return 0;
  return g_TrainingPlayerIds[box->selectedIndex];
}

bool FindSquadPlayer(int id) {
  if (id == 0 || g_TrainingSquadRow.RecordCount() == 0) return false;
  g_TrainingSquadRow.MoveFirst();
  g_TrainingSquadRow.Find("IdGiocatore=" + std::to_string(id));
  return !g_TrainingSquadRow.Eof();
}

// Copies the selected player's record into the option boxes, icons and name label. With no player
// found it leaves them all as they were.
void ShowPlayerTraining() {
  const int id = SelectedPlayer();
  if (!FindSquadPlayer(id)) return;
  const ComboBox* player = g_ScreenLayer->FindComboBox(kPlayerBox);
  if (Label* label = g_ScreenLayer->FindLabel(kPlayerLabel))
    label->text = player->items[player->selectedIndex].text;
  // Local arrays pair All1, All2 and All3 with their boxes; the ids run 3, 2, 1 because the boxes
  // are created from the bottom up.
  const int options[kSlots] = {g_TrainingSquadRow.All1, g_TrainingSquadRow.All2, g_TrainingSquadRow.All3};
  const int boxes[kSlots] = {kFirstOptionBox, kSecondOptionBox, kThirdOptionBox};
  IconStrip* icons = g_ScreenLayer->FindIconStrip(kOptionIcons);
  for (int k = 0; k < kSlots; ++k) {
    if (ComboBox* box = g_ScreenLayer->FindComboBox(boxes[k])) box->selectedIndex = options[k];
    if (!icons) continue;
    // Option 0 is rest and shows no icon; from 1 on the option number is also the icon's frame.
    icons->iconVisible[k] = options[k] >= 1;
    if (options[k] >= 1) icons->iconFrame[k] = options[k];
  }
  g_HoveredPlayer = id;
}

// Runs when any of the three option boxes changes, and stores all three. The box index goes into
// the record unchanged because AddOptionBox adds the words in the order of their numbers.
void SetPlayerTraining() {
  if (!FindSquadPlayer(SelectedPlayer())) return;
  const int boxes[kSlots] = {kFirstOptionBox, kSecondOptionBox, kThirdOptionBox};
  for (int k = 0; k < kSlots; ++k)
    if (const ComboBox* box = g_ScreenLayer->FindComboBox(boxes[k]))
      g_TrainingSquadRow.SetField("All" + std::to_string(k + 1), box->selectedIndex);
  g_TrainingSquadRow.Update();
  g_TrainingSquadRow.RefreshRow();
  // Shows the stored record again, which brings the icons into line with the boxes.
  ShowPlayerTraining();
}

// Brings the widgets into line with g_TrainingSavesMode. The tick boxes and the buttons that edit
// slots are disabled among the saves, while the plan's icons stay in view, so a loaded set can be
// seen at once.
void ToggleTrainingSaves() {
  const bool saves = g_TrainingSavesMode == 1;
  if (saves) FillTrainingGrid(kSetsGrid);
  if (!saves) FillTrainingGrid(kExerciseGrid);
  if (Grid* sets = g_ScreenLayer->FindGrid(kSetsGrid)) sets->visible = saves;
  if (Grid* exercises = g_ScreenLayer->FindGrid(kExerciseGrid)) exercises->visible = !saves;
  for (int id : {kAddButton, kRemoveButton})
    if (Button* b = g_ScreenLayer->FindButton(id)) b->enabled = !saves;
  for (int box = 1; box <= kPlanBoxes; ++box)
    if (CheckBox* check = g_ScreenLayer->FindCheckBox(box)) check->enabled = !saves;
  if (TextField* field = g_ScreenLayer->FindTextField(kNameField)) field->visible = saves;
  if (Button* ok = g_ScreenLayer->FindButton(kOkButton)) ok->visible = saves;
  // Disabled in both views: in the plan there is no file to delete, and in the saves
  // SelectTrainingSet enables it once a row is picked.
  if (Button* del = g_ScreenLayer->FindButton(kDeleteButton)) del->enabled = false;
  if (Label* label = g_ScreenLayer->FindLabel(kDescriptionLabel)) label->text = saves ? kSavesHint : "";
}

void OpenTrainingSaves() {
  g_TrainingSavesMode = 1;
  ToggleTrainingSaves();
}

std::string TypedSetName() {
  const TextField* field = g_ScreenLayer->FindTextField(kNameField);
  return field ? field->text : std::string();
}

// Serves as the button's action and as the callback of the overwrite question, so it checks the
// view and the name itself instead of relying on ConfirmSaveTrainingSet.
void SaveTrainingSet() {
  if (g_TrainingSavesMode != 1) {
    OpenTrainingSaves();
    return;
  }
  const std::string name = TypedSetName();
  if (!IsValidFileName(name.c_str()) || static_cast<int>(name.size()) > kTrainingSetNameLength) {
    ShowMessage(MsgInvalidFileName);
    return;
  }
  // Starts at zero, so a day without a row in the plan is saved as three empty slots.
  int es[kDays][kSlots] = {};
  for (int day = 1; day <= kDays; ++day) {
    if (!MovePlanToDay(day)) continue;
    es[day - 1][0] = g_TrainingPlanRow.Es1;
    es[day - 1][1] = g_TrainingPlanRow.Es2;
    es[day - 1][2] = g_TrainingPlanRow.Es3;
  }
  // The folder may now be another game's: nothing is written there.
  if (!KitUserDirStillLocked()) {
    ShowMessage(MsgUserDirTaken);
    return;
  }
  std::error_code error;
  // The error code keeps this call from throwing and isn't examined: if the folder can't be made,
  // the write below fails and its message tells the manager.
  std::filesystem::create_directories(SavesFolder(), error);
  if (!KitWriteFileAtomic(TrainingSetPath(name), TrainingSetBytes(es))) ShowMessage(MsgFileCopyFailed);
  FillTrainingGrid(kSetsGrid);
}

// Asks before replacing a set with the typed name, and otherwise saves directly. The names
// compared are those of the last listing of the folder, and the comparison is case-sensitive.
void ConfirmSaveTrainingSet() {
  // Only the saves section saves: in the plan view the button opens it.
  if (g_TrainingSavesMode == 1) {
    const std::string name = TypedSetName();
    for (const KitListedFile& f : g_TrainingSetFiles)
      if (f.name == name) {
        // The save is left to the message's callback, which reads the name field afresh.
        g_MessageCallback = SaveTrainingSet;
        g_MessageId = MsgOverwriteSave;
        return;
      }
  }
  SaveTrainingSet();
}

// The pointer leads into g_TrainingSetFiles and holds until the next FillTrainingGrid(kSetsGrid).
// Null means that no listed file is selected.
const KitListedFile* SelectedSet() {
  const Grid* grid = g_ScreenLayer->FindGrid(kSetsGrid);
  if (!grid || grid->selectedRow < 0 || grid->selectedRow >= static_cast<int>(g_TrainingSetFiles.size()))
    return nullptr;
  return &g_TrainingSetFiles[grid->selectedRow];
}

// In the plan view the button just opens the saves. Among the saves it overwrites the current plan
// in the records without asking first.
void LoadTrainingSet() {
  if (g_TrainingSavesMode != 1) {
    OpenTrainingSaves();
    return;
  }
  const KitListedFile* set = SelectedSet();
  if (!set) {
    ShowMessage(MsgSelectSave);
    return;
  }
  std::string bytes;
  // Needs no initial values: ReadTrainingSetBytes fills all 21 entries whenever it returns true,
  // and on false the array is not used.
  int es[kDays][kSlots];
  if (!KitReadFile(set->path, &bytes) || !ReadTrainingSetBytes(bytes, es)) {
    ShowMessage(MsgFileCopyFailed);
    return;
  }
  if (g_TrainingPlanRow.RecordCount() == 0) return;
  g_TrainingPlanRow.MoveFirst();
  // Follows the rows in their Giorno order, which the query's ORDER BY provides. Entry j = 7 is
  // es[2][1], written to Es2 of the third row.
  for (int j = 0; j < kDays * kSlots && !g_TrainingPlanRow.Eof(); ++j) {
    g_TrainingPlanRow.SetField(SlotColumn(j % kSlots + 1), es[j / kSlots][j % kSlots]);
    g_TrainingPlanRow.Update();
    // The cursor moves on only after the third slot, because three entries in a row belong to the
    // same day.
    if (j % kSlots == kSlots - 1) g_TrainingPlanRow.MoveNext();
  }
  ShowTrainingPlan();
}

void SelectTrainingSet() {
  const KitListedFile* set = SelectedSet();
  if (!set) return;
  // With the name copied to the field, pressing Salva next leads to the overwrite question for
  // this same set.
  if (TextField* field = g_ScreenLayer->FindTextField(kNameField)) field->text = set->name;
  if (Button* del = g_ScreenLayer->FindButton(kDeleteButton)) del->enabled = true;
}

void DeleteTrainingSet() {
  const KitListedFile* set = SelectedSet();
  if (!set) return;
  // The folder is checked before deleting, as it is before saving, since it may by then belong to
  // another game.
  if (!KitUserDirStillLocked())
    ShowMessage(MsgUserDirTaken);
  else if (!KitDeleteFile(set->path))
    ShowMessage(MsgFileCopyFailed);
  // Done after a failure too, so the list shows what the folder really holds. From here on the set
  // pointer is no longer valid.
  FillTrainingGrid(kSetsGrid);
}

void ConfirmDeleteTrainingSet() {
  if (!SelectedSet()) return;
  g_MessageCallback = DeleteTrainingSet;
  g_MessageId = MsgDeleteSave;
}

void CloseTrainingSaves() {
  g_TrainingSavesMode = 0;
  ToggleTrainingSaves();
}

// Returns the button so that the caller can adjust its starting state, as for the disabled Elimina
// and the hidden OK.
Button* AddButton(const char* file, int x, int y, const char* tooltip, WidgetCallback callback) {
  auto* b = new Button;
  b->Load(g_Screen, file, kButtonWidth, kButtonHeight, 4, 4, 0);
  b->Move(x, y);
  b->tooltip = tooltip;
  b->onLeftClick = callback;
  g_ScreenLayer->AddButton(b);
  return b;
}

Grid* AddGrid(const char* background, const char* title, WidgetCallback callback) {
  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", background, 200, 175, 130, 155, 20, g_FontGood,
             g_FontArial8);
  grid->AddColumn(130, 0, title);
  grid->rowsReact = true;
  grid->rowCallback = callback;
  g_ScreenLayer->AddGrid(grid);
  return grid;
}

void AddOptionBox(int y) {
  auto* box = new ComboBox;
  box->Load(g_Screen, "Graphics/GUI/ComboBlu100x14.rvk", 578, y, 102, 17, 239, "Graphics/GUI/BCBlu.rvk", 17,
            "", 0, "", 0, 14, g_FontArial8);
  for (int i = 0; i < static_cast<int>(std::size(kOptionWords)); ++i) box->AddItem(kOptionWords[i], i);
  box->callback = SetPlayerTraining;
  g_ScreenLayer->AddComboBox(box);
}

}  // namespace

// Writes the slots day by day, each number followed by a semicolon: a first day of 5, 0 and 12
// begins "5;0;12;". NUL bytes then bring the text to the fixed size that ReadTrainingSetBytes
// insists on.
std::string TrainingSetBytes(const int es[7][3]) {
  std::string text;
  for (int day = 0; day < kDays; ++day)
    for (int slot = 0; slot < kSlots; ++slot) text += std::to_string(es[day][slot]) + ";";
  text.resize(kTrainingSetFileSize, '\0');
  return text;
}

// Returns false only for a wrong size, leaving es untouched. Damaged text of the right size still
// loads, with 0 in the slots that can't be read.
bool ReadTrainingSetBytes(const std::string& bytes, int es[7][3]) {
  if (bytes.size() != static_cast<size_t>(kTrainingSetFileSize)) return false;
  // The 21 numbers of at most two digits, each with its semicolon, take 63 characters at most, so
  // they fit well inside this part. The text ends at the first NUL of the padding.
  const std::string head = bytes.substr(0, 80);
  const std::string text = head.substr(0, head.find('\0'));
  size_t start = 0;
  for (int j = 0; j < kDays * kSlots; ++j) {
    int value = 0;
    // Once the text runs out, start lies past its end and the remaining slots get 0. Text "5;"
    // gives 5, then an empty token read as 0, then no further reads.
    if (start <= text.size()) {
      size_t end = text.find(';', start);
      if (end == std::string::npos) end = text.size();
      const std::string token = text.substr(start, end - start);
      // The digit test refuses signs and spaces, which atoi would accept, and the length limit
      // keeps the number small: "+5" becomes 0 while "05" is read as 5.
      const bool digits =
          !token.empty() && token.size() <= 2 && token.find_first_not_of("0123456789") == std::string::npos;
      if (digits) value = std::atoi(token.c_str());
      // A missing, foreign or out-of-range number trains nothing.
      if (value < 1 || value > 21) value = 0;
      start = end + 1;
    }
    es[j / kSlots][j % kSlots] = value;
  }
  return true;
}

// Must name the same folder as SavesFolder and use the extension that FillTrainingGrid lists by,
// or a saved set would not appear in the grid.
std::string TrainingSetPath(const std::string& name) {
  return KitUserDir() + "/Saves/" + name + kSetExtension;
}

void BuildTrainingScreen() {
  const int u = g_CurrentManager;
  g_TrainingExerciseRow.Open(
      "SELECT "
      "IdEsercizio,Descrizione,Nome,Car1,Car2,Car3,Car4,Car5,Car6,Car7,Car8,Car9,Car10,Car11,Car12,Car13,"
      "TipoAll FROM Esercizi ORDER BY Nome");

  Grid* exercises = AddGrid("Graphics/SfGrid/SfGrid402.rvk", "Allenamenti", ShowExerciseDescription);
  exercises->SetColumnIcon(g_Screen, 0, "Graphics/Loghi/FlagAllen.rvk", 1, 20, 13, 2);
  Grid* sets = AddGrid("Graphics/SfGrid/SfGrid402b.rvk", "Salvataggi", SelectTrainingSet);
  sets->visible = false;

  AddButton("Graphics/Btn/Aggiungi_Blu.rvk", 200, 453, "Inserisci l'allenamento nelle caselle selezionate",
            AssignExercise);
  auto* description = new Label;
  description->Init(201, 335, "", g_FontArial8);
  description->wordWrap = true;
  description->wrapWidth = 150;
  g_ScreenLayer->AddLabel(description);
  auto* player = new Label;
  player->Init(570, 200, "", g_FontHead);
  g_ScreenLayer->AddLabel(player);

  auto* skin = new Skin;
  skin->LoadTiles(g_Screen, "Graphics/GUI/Ck_Allen.rvk", 42, 42, 4);
  g_ScreenLayer->AddSkin(skin);
  auto* planIcons = new IconStrip;
  planIcons->Load(g_Screen, "Graphics/Loghi/Allenamenti.rvk", 40, 40, 21);
  // Icons are added in box order, which ShowTrainingPlan relies on for its indices. Box 10 lands
  // at x = 397 + 50 = 447 and y = 175 + 94 = 269, one pixel inside its tick box.
  for (int i = 1; i <= kPlanBoxes; ++i)
    planIcons->AddIcon(397 + 50 * (BoxSlot(i) - 1), 175 + 47 * (BoxDay(i) - 1), 1, false);
  g_ScreenLayer->AddIconStrip(planIcons);
  for (int i = 1; i <= kPlanBoxes; ++i) {
    auto* check = new CheckBox;
    // All the boxes draw from the one sprite of the skin, which therefore has to be loaded before
    // this loop.
    check->InitShared(skin->Sprite(), 42, 42, false);
    check->Move(396 + 50 * (BoxSlot(i) - 1), 174 + 47 * (BoxDay(i) - 1));
    g_ScreenLayer->AddCheckBox(check);
  }
  auto* optionIcons = new IconStrip;
  optionIcons->Load(g_Screen, "Graphics/Loghi/Allenamenti_Indiv.rvk", 40, 40, 13);
  for (int x : {578, 628, 678}) optionIcons->AddIcon(x, 316, 1, false);
  g_ScreenLayer->AddIconStrip(optionIcons);

  AddButton("Graphics/Btn/Salva_Blu.rvk", 576, 478, "Salvataggi / Salva il file degli allenamenti",
            ConfirmSaveTrainingSet);
  AddButton("Graphics/Btn/Elimina_Blu.rvk", 576, 453, "Elimina il file allenamenti", ConfirmDeleteTrainingSet)
      ->enabled = false;
  AddButton("Graphics/Btn/Carica_Blu.rvk", 576, 428,
            "Salvataggi / Carica un file allenamenti salvato in precedenza", LoadTrainingSet);
  AddButton("Graphics/Btn/Rimuovi_Blu.rvk", 200, 478, "Rimuovi gli allenamenti dalle caselle selezionate",
            ClearExercises);
  AddButton("Graphics/Btn/OK_Blu.rvk", 200, 428,
            "Esci dalla sezione salvataggi e torna all'impostazione degli allenamenti settimanali di squadra",
            CloseTrainingSaves)
      ->visible = false;

  auto* name = new TextField;
  name->Load(g_Screen, "Graphics/GUI/TextBlu.rvk", 578, 400, 150, 20, g_FontGood);
  name->lengthLimit = kTrainingSetNameLength;
  name->visible = false;
  g_ScreenLayer->AddTextField(name);

  // The lowest box comes first and so gets id 1, the one for All3; the player box added after
  // these three becomes id 4.
  for (int y : {289, 266, 243}) AddOptionBox(y);
  auto* squad = new ComboBox;
  squad->LoadWithIcons(g_Screen, "Graphics/GUI/ComboBlu150x15.rvk", 568, 174, 152, 17, 256,
                       "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni.rvk", 20, 13, 65,
                       15, g_FontArial8);
  squad->callback = ShowPlayerTraining;
  g_ScreenLayer->AddComboBox(squad);

  FillTrainingGrid(kExerciseGrid);
  exercises->Build(g_Screen);
  char sql[1000];
  std::snprintf(sql, sizeof sql,
                "SELECT Giorno,Es1,Es2,Es3,Utente FROM Allenamenti WHERE Utente=%i ORDER BY Giorno", u);
  g_TrainingPlanRow.Open(sql);
  ShowTrainingPlan();

  std::snprintf(
      sql, sizeof sql,
      "SELECT StatoGiocatori.IdGiocatore,StatoGiocatori.FormaFisica,StatoGiocatori.Morale,"
      "StatoGiocatori.Attivo,StatoGiocatori.Problema1,StatoGiocatori.Problema2,StatoGiocatori.Problema3,"
      "StatoGiocatori.Problema4,StatoGiocatori.Problema5,StatoGiocatori.Problema6,"
      "StatoGiocatori.Problema7,StatoGiocatori.Problema8,StatoGiocatori.Problema9,StatoGiocatori.All1,"
      "StatoGiocatori.All2,StatoGiocatori.All3,StatoGiocatori.Utente,Giocatori.Nome,Giocatori.Cognome,"
      "Giocatori.Nazione FROM StatoGiocatori,Giocatori WHERE "
      "StatoGiocatori.IdGiocatore=Giocatori.IdGiocatore AND StatoGiocatori.Utente=%i ORDER BY "
      "Giocatori.Ruolo, Giocatori.Cognome",
      u);
  g_TrainingSquadRow.Open(sql);
  g_TrainingPlayerIds.clear();
  // The limit stops the ids and the items together, so the two lists stay in step when the squad
  // is larger than the box can hold.
  for (; !g_TrainingSquadRow.Eof() && squad->itemCount < kComboMaxItems; g_TrainingSquadRow.MoveNext()) {
    squad->AddItem(SquadPlayerName(g_TrainingSquadRow.IdGiocatore, PlayerNameInList).c_str(),
                   g_TrainingSquadRow.Nazione);
    g_TrainingPlayerIds.push_back(g_TrainingSquadRow.IdGiocatore);
  }
  squad->selectedIndex = 0;
  // The global may still be 1 from an earlier visit, whereas the widgets above were just created
  // in their plan view state.
  g_TrainingSavesMode = 0;
  ShowPlayerTraining();
}
