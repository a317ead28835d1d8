// Screen 701: in a running game the save screen (name field, Salva,
// Elimina), otherwise the load screen (the chosen save's card, Carica).

#include "setup/SaveLoadScreen.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/KitFiles.h"
#include "setup/MainMenu.h"
#include "setup/SaveFiles.h"
#include "setup/SetupWidgets.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"

namespace {

// Widget ids, by kind.
constexpr int kSavesGrid = 1;
constexpr int kSaveDeleteButton = 1;  // save mode
constexpr int kSaveNameField = 1;
constexpr int kSaveEmptyLabel = 1;
// These ids match the order in which BuildLoadMode adds its labels: 1 is the title, 2 to 9 are two
// labels per manager, 10 is the date and 11 the empty-list text. A label added in between shifts
// the ones after it.
constexpr int kLoadNameLabel = 1;  // load mode
constexpr int kLoadLeagueIcons = 1;
constexpr int kLoadDateLabel = 10;
constexpr int kLoadEmptyLabel = 11;

constexpr int kNameColumn = 0;
constexpr int kTimeColumn = 1;
constexpr int kIconColumn = 2;
constexpr char kNoSaves[] = "Nessun salvataggio";
constexpr char kNoCard[] = "Scheda non disponibile";

bool SaveMode() { return g_DisplayMode == DisplayModeGame; }

Grid* SavesGrid() { return g_ScreenLayer->FindGrid(kSavesGrid); }

Label* AddLabel(int x, int y, const char* text, const BitmapFont* font, int alignment = LabelAlignLeft) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  label->SetAlignment(alignment);
  g_ScreenLayer->AddLabel(label);
  return label;
}

// Shared by both modes. The columns must be added in the order of kNameColumn and kTimeColumn,
// because ListSaves fills the cells and SelectedName reads them by those numbers.
void AddGrid(const char* header, int x, int y, int width, int height, int nameWidth, WidgetCallback onRow) {
  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", header, x, y, width, height, 20, g_FontGood,
             g_FontArial8);
  grid->AddColumn(nameWidth, 0, "Salvataggi");
  grid->AddColumn(180, 0, "Data Salvataggio");
  grid->SetColumnIcon(g_Screen, 1, "Graphics/Loghi/TipoSave.rvk", kIconColumn, 14, 14, 2);
  grid->rowCallback = onRow;
  grid->rowsReact = true;
  grid->Build(g_Screen);
  g_ScreenLayer->AddGrid(grid);
}

void BuildSaveMode() {
  AddGrid("Graphics/SfGrid/SfGrid701b.rvk", 197, 170, 520, 260, 340, OnSaveRowClick);
  Button* remove = AddSetupButton("Graphics/Btn/Elimina_Blu.rvk", 82, 22, 305, 480,
                                  "Elimina il salvataggio selezionato nella griglia");
  // Nothing is selected yet; OnSaveRowClick enables the button once a row with a name is chosen.
  remove->enabled = false;
  remove->onLeftClick = AskDeleteSave;
  AddSetupButton("Graphics/Btn/Salva_Blu.rvk", 82, 22, 205, 480, "Salva la partita attuale")->onLeftClick =
      OnSaveButton;
  auto* field = new TextField;
  field->Load(g_Screen, "Graphics/GUI/Text300Blu.rvk", 335, 445, 300, 20, g_FontGood);
  field->lengthLimit = kSaveNameLength;
  // The field and the Salva button share one callback, so both routes pass the overwrite question.
  field->callback = OnSaveButton;
  g_ScreenLayer->AddTextField(field);
  AddLabel(460, 290, kNoSaves, g_FontHead, LabelAlignCentre)->visible = false;
}

void BuildLoadMode() {
  AddGrid("Graphics/SfGrid/SfGrid701.rvk", 150, 110, 500, 215, 320, ShowSaveCard);
  AddLabel(150, 370, "", g_FontHead);
  auto* icons = new IconStrip;
  icons->Load(g_Screen, "Graphics/loghi/Nazioni_Camp.rvk", 20, 13, 7);
  // Icons and labels use the same 25-pixel step, so manager i has one line: y is 402, 427, 452 and
  // 477.
  for (int i = 0; i < kMaxManagers; ++i) icons->AddIcon(380, 402 + 25 * i, 1, false);
  g_ScreenLayer->AddIconStrip(icons);
  // Adds the name label, then the club label, so slot 1 gets ids 2 and 3 and slot 4 gets 8 and 9.
  // ShowSaveCard relies on this pairing.
  for (int i = 0; i < kMaxManagers; ++i) {
    AddLabel(175, 402 + 25 * i, "", g_FontGood);
    AddLabel(405, 402 + 25 * i, "", g_FontGood);
  }
  AddLabel(670, 375, "", g_FontGood, LabelAlignRight);
  AddLabel(400, 210, kNoSaves, g_FontHead, LabelAlignCentre)->visible = false;
  AddSetupButton("Graphics/Btn/SaveAnnulla.rvk", 180, 40, 143, 535, "")->onLeftClick = GoToMainMenu;
  AddSetupButton("Graphics/Btn/SaveCarica.rvk", 180, 40, 490, 535, "")->onLeftClick = LoadGame;
}

// An empty string means that no listed row is selected; each caller tests for it before it acts.
std::string SelectedName() {
  const Grid* grid = SavesGrid();
  if (grid->selectedRow < 0 || grid->selectedRow >= grid->rowCount) return std::string();
  return grid->CellText(grid->selectedRow, kNameColumn);
}

// Sets the callback with every message, so a plain notice replaces a SaveGame or
// DeleteSelectedSave left by an earlier question.
void ShowMessage(int message, WidgetCallback onOk = NoAction) {
  g_MessageCallback = onOk;
  g_MessageId = message;
}

void EmptyCard(const char* title) {
  g_ScreenLayer->FindLabel(kLoadNameLabel)->text = title;
  for (int id = 2; id <= kLoadDateLabel; ++id) g_ScreenLayer->FindLabel(id)->text.clear();
  IconStrip* icons = g_ScreenLayer->FindIconStrip(kLoadLeagueIcons);
  for (int i = 0; i < kMaxManagers; ++i) icons->iconVisible[i] = false;
}

}  // namespace

void BuildSaveLoadScreen() {
  if (SaveMode())
    BuildSaveMode();
  else
    BuildLoadMode();
  // Comes last because ListSaves looks up the grid, the empty-list label and, in save mode, the
  // delete button.
  ListSaves();
}

void ListSaves() {
  Grid* grid = SavesGrid();
  const std::vector<SaveListEntry> saves = ListSaveFiles(SavesFolder());
  g_ScreenLayer->FindLabel(SaveMode() ? kSaveEmptyLabel : kLoadEmptyLabel)->visible = saves.empty();
  // Saves past the grid's capacity are left out; as the list is sorted by name, these are the last
  // names.
  const int count = std::min<int>(static_cast<int>(saves.size()), kGridMaxRows);
  for (int row = 0; row < count; ++row) {
    std::snprintf(grid->Cell(row, kNameColumn), kGridCellSize, "%s", saves[row].name.c_str());
    std::snprintf(grid->Cell(row, kTimeColumn), kGridCellSize, "%s", saves[row].timeText.c_str());
    std::snprintf(grid->Cell(row, kIconColumn), kGridCellSize, "1");
  }
  grid->rowCount = count;
  // The kept selection may now lie past the last row.
  if (grid->selectedRow >= count) grid->selectedRow = -1;
  // Deleting the last of five rows (index 4) leaves a count of 4, so the selection is dropped and
  // the button goes grey. Deleting an earlier row keeps the index, which then points to the save
  // that moved up.
  if (SaveMode() && grid->selectedRow < 0) g_ScreenLayer->FindButton(kSaveDeleteButton)->enabled = false;
  grid->RedrawRows();
}

// Copying the name into the field makes the selected save the target of the next Salva, which then
// asks before overwriting.
void OnSaveRowClick() {
  const std::string name = SelectedName();
  if (name.empty()) return;
  g_ScreenLayer->FindButton(kSaveDeleteButton)->enabled = true;
  g_ScreenLayer->FindTextField(kSaveNameField)->text = name;
}

// Asks first when the typed name equals a listed one, and saves at once otherwise. The name's
// validity is left to SaveGameFiles, whose message SaveGame shows.
void OnSaveButton() {
  const std::string& name = g_ScreenLayer->FindTextField(kSaveNameField)->text;
  const Grid* grid = SavesGrid();
  for (int row = 0; row < grid->rowCount; ++row) {
    if (name == grid->CellText(row, kNameColumn)) {
      ShowMessage(MsgOverwriteSave, SaveGame);
      return;
    }
  }
  SaveGame();
}

// Runs directly or as the callback of the overwrite question. It takes no arguments, so it reads
// the name from the field again.
void SaveGame() {
  const int message = SaveGameFiles(SavesFolder(), g_ScreenLayer->FindTextField(kSaveNameField)->text);
  if (message != 0) {
    ShowMessage(message);
    return;
  }
  ListSaves();
}

void AskDeleteSave() {
  if (SelectedName().empty()) return;
  ShowMessage(MsgDeleteSave, DeleteSelectedSave);
}

// Runs once the question is confirmed and reads the selection afresh. The list is refilled even
// after a failure, so it shows what the folder holds.
void DeleteSelectedSave() {
  const std::string name = SelectedName();
  const int message = name.empty() ? 0 : DeleteSaveFiles(SavesFolder(), name);
  if (message != 0) ShowMessage(message);
  ListSaves();
}

// The card is only a preview: LoadGame never reads it, so a save whose card is missing or
// unreadable can still be chosen and loaded.
void ShowSaveCard() {
  const std::string name = SelectedName();
  if (name.empty()) return;
  std::string bytes;
  SaveCard card;
  if (!KitReadFile(SavesFolder() + "/" + name + ".dat", &bytes, kSaveCardReadLimit) ||
      !ReadSaveCard(bytes, &card)) {
    EmptyCard(kNoCard);
    return;
  }
  // Clears all manager lines first, since the loop fills only card.managers of them; after a
  // four-manager card, a card of one would otherwise keep three old lines.
  EmptyCard(name.c_str());
  g_ScreenLayer->FindLabel(kLoadDateLabel)->text = "Data corrente: " + card.date;
  IconStrip* icons = g_ScreenLayer->FindIconStrip(kLoadLeagueIcons);
  for (int slot = 1; slot <= card.managers; ++slot) {
    // Slots count from 1 and icons from 0: slot 3 uses labels 6 and 7 and icon 2.
    g_ScreenLayer->FindLabel(2 * slot)->text = card.managerName[slot];
    const bool hasLeague = card.league[slot] >= 1;
    icons->iconFrame[slot - 1] = card.league[slot];
    icons->iconVisible[slot - 1] = hasLeague;
    // A manager without a club has no league or series to show.
    char text[160];
    // A card field holds at most 100 bytes, so the club name with its short prefix fits in the
    // buffer.
    if (hasLeague)
      std::snprintf(text, sizeof text, "Serie A%i - %s", card.group[slot], card.clubName[slot].c_str());
    else
      std::snprintf(text, sizeof text, "%s", card.clubName[slot].c_str());
    g_ScreenLayer->FindLabel(2 * slot + 1)->text = text;
  }
}

void LoadGame() {
  const std::string name = SelectedName();
  if (name.empty()) {
    ShowMessage(MsgSelectSave);
    return;
  }
  const int message = LoadGameFiles(SavesFolder(), name);
  if (message != 0) {
    ShowMessage(message);
    return;
  }
  // Reached only when LoadGameFiles returned 0, with the globals already filled from the save; on
  // any failure the player stays on this screen with the message.
  g_RequestedScreen = ScreenDesk;
}
