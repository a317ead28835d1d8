// Screen 1: one to four managers and the game's options. The editor is
// stored into the manager's Utenti row every 300 ms and at every character
// typed into a name, so the rows always hold what the screen shows; Avanti
// writes the options and goes to the team choice.

#include "setup/ManagersScreen.h"

#include <cstdio>
#include <string>

#include "setup/MainMenu.h"
#include "setup/ManagerRows.h"
#include "setup/SetupGlobals.h"
#include "season/GameStateReset.h"
#include "shell/EuroPanel.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"

namespace {

// Widget ids, by kind.
constexpr int kManagersList = 1;
// Ids count up within each kind in the order the builders add the widgets, so adding or moving one
// there shifts the ids after it.
constexpr int kManagerIcons = 1;
constexpr int kDraftCheck = 1;
constexpr int kJobOffersCheck = 2;
// The step is the radio's id minus 4, so the default radio 5 means step 1.
constexpr int kFirstSimStepRadio = 4;  // 4, 5, 6: StepSim 0, 1, 2
constexpr int kDefaultSimStepRadio = 5;
constexpr int kFirstNameField = 1;
constexpr int kSurnameField = 2;
constexpr int kAgeSpinner = 1;
constexpr int kRepNazSpinner = 2;
constexpr int kRepEuroSpinner = 3;
constexpr int kCharacterCombo = 1;
constexpr int kNationCombo = 2;
constexpr int kAddButton = 1;
// Comes after Aggiungi (1), Avanti (2) and the six preference arrows (3 to 8).
constexpr int kRemoveButton = 9;
constexpr int kFirstPreferenceLabel = 1;  // 1-3 favourite, 4-6 disliked
constexpr int kRefreshTimer = 1;

constexpr char kNoClubText[] = "----------";
constexpr int kRefreshPeriodMs = 300;
// Shared by the list and the icons beside it, which keeps each icon level with its row.
constexpr int kListRowHeight = 18;

// Screen state.
int g_EditedManagerSlot = 1;
// Club ids of the edited manager, 0 for none. The labels hold only names, so the ids have to be
// kept here until StoreManagerEditor writes them.
int g_FavouriteClubs[kClubPreferences] = {};
int g_DislikedClubs[kClubPreferences] = {};
// The preference the club picker was opened for: 1 to 3 favourite, 4 to 6 disliked.
int g_ClubPreferenceSlot = 1;
// By slot from 1, so row 0 is not a manager's: first the RepNAZ value, then RepEURO.
int g_ManagerReputations[kMaxManagers + 1][2] = {};
int g_SimStepRadio = kDefaultSimStepRadio;

struct Place {
  int x, y;
};

// The layer holds the button, and the returned pointer lets the caller attach its callback
// afterwards.
Button* AddButton(const char* file, int w, int h, Place at, const char* tooltip) {
  auto* button = new Button;
  button->Load(g_Screen, file, w, h, 4, 4, 0);
  button->Move(at.x, at.y);
  button->tooltip = tooltip;
  g_ScreenLayer->AddButton(button);
  return button;
}

CheckBox* AddCheck(const char* file, Place at, bool checked) {
  auto* box = new CheckBox;
  box->Load(g_Screen, file, 14, 14, checked);
  box->Move(at.x, at.y);
  g_ScreenLayer->AddCheckBox(box);
  return box;
}

Spinner* AddSpinner(Place at, int minimum, int maximum, int value) {
  auto* spinner = new Spinner;
  spinner->Load(g_Screen, "Graphics/GUI/SpinnerBlu.rvk", at.x, at.y, 65, 17, 17, minimum, maximum, value,
                g_FontGood);
  g_ScreenLayer->AddSpinner(spinner);
  return spinner;
}

// The limits in use, 9 and 14 characters, are well within the 32-byte names of ManagerEntry.
TextField* AddTextField(Place at, int limit) {
  auto* field = new TextField;
  field->Load(g_Screen, "Graphics/GUI/TextBlu.rvk", at.x, at.y, 150, 20, g_FontGood);
  field->lengthLimit = limit;
  // A name is stored as it is typed: whatever the player clicks next sees it.
  field->changed = RefreshManagerList;
  g_ScreenLayer->AddTextField(field);
  return field;
}

void AddLabel(Place at, const char* text) {
  auto* label = new Label;
  label->Init(at.x, at.y, text, g_FontArial8);
  g_ScreenLayer->AddLabel(label);
}

// Takes preferences 1 to 6. Club 0 and a club without a row both show the dashes.
void SetPreferenceLabel(int preference, int club) {
  const std::string name = club > 0 ? ClubNameOf(club) : std::string();
  g_ScreenLayer->FindLabel(kFirstPreferenceLabel + preference - 1)->text = name.empty() ? kNoClubText : name;
}

bool JobOffersChecked() { return g_ScreenLayer->FindCheckBox(kJobOffersCheck)->checked; }

// Locking puts both reputations back to 60, and the next store writes that into the edited
// manager. Unlocking only makes the spinners usable again: the values from before the lock do not
// return.
void SetReputationsLocked(bool locked) {
  for (int id : {kRepNazSpinner, kRepEuroSpinner}) {
    Spinner* spinner = g_ScreenLayer->FindSpinner(id);
    if (locked) spinner->value = kDefaultReputation;
    spinner->enabled = !locked;
  }
}

// The editor's widgets into the edited manager's row, and his list row.
void StoreManagerEditor() {
  // Everything goes to g_EditedManagerSlot, so callers that change the slot must store first and
  // change it afterwards.
  ManagerEntry entry;
  std::snprintf(entry.nome, sizeof entry.nome, "%s",
                g_ScreenLayer->FindTextField(kFirstNameField)->text.c_str());
  std::snprintf(entry.cognome, sizeof entry.cognome, "%s",
                g_ScreenLayer->FindTextField(kSurnameField)->text.c_str());
  entry.eta = g_ScreenLayer->FindSpinner(kAgeSpinner)->value;
  entry.repNaz = g_ScreenLayer->FindSpinner(kRepNazSpinner)->value;
  entry.repEuro = g_ScreenLayer->FindSpinner(kRepEuroSpinner)->value;
  // Kept in memory as well as in the row, because LoadManagerEditor takes the reputations from
  // here.
  g_ManagerReputations[g_EditedManagerSlot][0] = entry.repNaz;
  g_ManagerReputations[g_EditedManagerSlot][1] = entry.repEuro;
  entry.carattere = g_ScreenLayer->FindComboBox(kCharacterCombo)->selectedIndex;
  // The combo counts from 0 and the nation codes from 1: the third item, index 2, is stored as 3.
  // LoadManagerEditor takes the 1 off again.
  entry.nazione = g_ScreenLayer->FindComboBox(kNationCombo)->selectedIndex + 1;
  for (int i = 0; i < kClubPreferences; ++i) {
    entry.favourite[i] = g_FavouriteClubs[i];
    entry.disliked[i] = g_DislikedClubs[i];
  }
  StoreManagerRow(g_EditedManagerSlot, entry);
  // The list row is filled from what was stored, so it shows the names as the row gives them back.
  // List rows count from 0 and slots from 1; column 1 is the name, column 0 the number.
  ManagerEntry stored;
  LoadManagerRow(g_EditedManagerSlot, &stored);
  const std::string name = std::string(stored.nome) + " " + stored.cognome;
  std::snprintf(g_ScreenLayer->FindListBox(kManagersList)->cells[g_EditedManagerSlot - 1][1],
                kListBoxCellSize, "%s", name.c_str());
}

// The reverse of StoreManagerEditor, for the slot already set in g_EditedManagerSlot. Without a
// row the widgets stay as they are.
void LoadManagerEditor() {
  ManagerEntry entry;
  if (!LoadManagerRow(g_EditedManagerSlot, &entry)) return;
  g_ScreenLayer->FindTextField(kFirstNameField)->text = entry.nome;
  g_ScreenLayer->FindTextField(kSurnameField)->text = entry.cognome;
  g_ScreenLayer->FindSpinner(kAgeSpinner)->value = entry.eta;
  // With job offers ticked every manager is shown with reputation 60, whatever was kept for him.
  // The spinners' enabled state is left alone, since it depends on the check box and not on the
  // manager.
  const bool locked = JobOffersChecked();
  g_ScreenLayer->FindSpinner(kRepNazSpinner)->value =
      locked ? kDefaultReputation : g_ManagerReputations[g_EditedManagerSlot][0];
  g_ScreenLayer->FindSpinner(kRepEuroSpinner)->value =
      locked ? kDefaultReputation : g_ManagerReputations[g_EditedManagerSlot][1];
  g_ScreenLayer->FindComboBox(kCharacterCombo)->selectedIndex = entry.carattere;
  g_ScreenLayer->FindComboBox(kNationCombo)->selectedIndex = entry.nazione - 1;
  g_ScreenLayer->FindListBox(kManagersList)->selectedRow = g_EditedManagerSlot - 1;
  // The ids and the labels are set together: the next store writes the ids, so a label changed
  // alone would show a club that is not saved.
  for (int i = 0; i < kClubPreferences; ++i) {
    g_FavouriteClubs[i] = entry.favourite[i];
    g_DislikedClubs[i] = entry.disliked[i];
    SetPreferenceLabel(i + 1, entry.favourite[i]);
    SetPreferenceLabel(i + 1 + kClubPreferences, entry.disliked[i]);
  }
}

// The remove button follows the rule of RemoveManagerRow, which refuses to delete the last
// manager.
void ShowManagerCount() {
  IconStrip* icons = g_ScreenLayer->FindIconStrip(kManagerIcons);
  for (int k = 0; k < kMaxManagers; ++k) icons->iconVisible[k] = k < g_NumManagers;
  g_ScreenLayer->FindButton(kRemoveButton)->enabled = g_NumManagers > 1;
}

void BuildManagerList() {
  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/Baselist190Black.rvk", 210, 130, 190, kListRowHeight, g_FontGood);
  list->SetTextOffset(5, 0);
  list->AddColumn(0, 0);
  list->AddColumn(15, 0);
  // All four rows exist from the start with their numbers. Adding or removing a manager only
  // changes the name cells, and RefreshManagerList can write to each of them without a check.
  for (int k = 1; k <= kMaxManagers; ++k) {
    char number[16];
    std::snprintf(number, sizeof number, "%i.", k);
    list->AddCell(-1, nullptr);
    list->AddCell(0, number);
  }
  list->selectedRow = 0;
  list->selectCallback = SelectManagerRow;
  g_ScreenLayer->AddListBox(list);

  auto* icons = new IconStrip;
  icons->Load(g_Screen, "Graphics/Loghi/UtentiSmall.rvk", 16, 16, 1);
  // The icons start at the list's own y and step by its row height, so the third one is at 130 +
  // 18 * 2 = 166. Only the first is visible, for the one manager the screen opens with.
  for (int k = 0; k < kMaxManagers; ++k) icons->AddIcon(190, 130 + kListRowHeight * k, k + 1, k == 0);
  g_ScreenLayer->AddIconStrip(icons);
}

// The order of the boxes fixes their ids: draft 1, job offers 2, a hidden one 3, the radios 4 to 6
// and a hidden one 7.
void BuildOptionBoxes() {
  AddCheck("Graphics/GUI/CheckBox.rvk", {200, 295}, false);
  CheckBox* offers = AddCheck("Graphics/GUI/CheckBox.rvk", {200, 330}, true);
  offers->callback = ToggleJobOffers;
  offers->callCallback = true;
  // Never seen or clicked, but it takes id 3, so that the radios start at 4 as kFirstSimStepRadio
  // says.
  CheckBox* unused = AddCheck("Graphics/GUI/CheckBox.rvk", {200, 325}, true);
  unused->visible = unused->enabled = false;
  // The callback has no argument, so each radio gets a small function of its own that passes its
  // id.
  static const WidgetCallback kRadios[] = {[] { SelectSimStepRadio(kFirstSimStepRadio); },
                                           [] { SelectSimStepRadio(kFirstSimStepRadio + 1); },
                                           [] { SelectSimStepRadio(kFirstSimStepRadio + 2); }};
  for (int i = 0; i < 3; ++i) {
    CheckBox* radio =
        AddCheck("Graphics/GUI/Options.rvk", {200, 425 + 25 * i}, kFirstSimStepRadio + i == g_SimStepRadio);
    radio->callback = kRadios[i];
    radio->callCallback = true;
  }
  CheckBox* unused7 = AddCheck("Graphics/GUI/CheckBox.rvk", {200, 350}, true);
  unused7->visible = unused7->enabled = false;
}

void BuildEditor() {
  AddTextField({580, 160}, kManagerFirstNameLength);
  AddTextField({580, 185}, kManagerSurnameLength);
  AddSpinner({665, 212}, 18, 65, kDefaultManagerAge);
  auto* character = new ComboBox;
  character->Load(g_Screen, "Graphics/GUI/ComboBlu100x5.rvk", 610, 262, 102, 17, 5 * 17,
                  "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, 5, g_FontGood);
  for (const char* text : {"Tranquillo", "Pacato", "Normale", "Esuberante", "Agitato"})
    character->AddItem(text, character->itemCount);
  g_ScreenLayer->AddComboBox(character);
  AddButton("Graphics/Btn/Aggiungi.rvk", 82, 22, {210, 212}, "Aggiungi un nuovo manager alla partita")
      ->onLeftClick = AddManager;
  AddButton("Graphics/Btn/Avanti.rvk", 199, 35, {445, 543}, "Procedi alla schermata successiva")
      ->onLeftClick = SaveManagersAndOptions;
  // The favourites come first, which gives them label ids 1 to 3 and the disliked clubs 4 to 6, as
  // SetPreferenceLabel counts them.
  for (int i = 0; i < kClubPreferences; ++i) AddLabel({493, 377 + 40 * i}, kNoClubText);
  for (int i = 0; i < kClubPreferences; ++i) AddLabel({633, 377 + 40 * i}, kNoClubText);
  // The two columns are made in one run. For i = 4 the arrow is in the disliked column at x 601,
  // in its second row at y 371 + 40 = 411, and passes preference 5.
  for (int i = 0; i < 2 * kClubPreferences; ++i) {
    const bool favourite = i < kClubPreferences;
    Button* arrow = AddButton("Graphics/GUI/B_ArrowBlu.rvk", 29, 29,
                              {favourite ? 461 : 601, 371 + 40 * (i % kClubPreferences)},
                              favourite ? "Inserisci una squadra per cui simpatizzi"
                                        : "Inserisci una squadra antipatica al manager");
    arrow->userValue = i + 1;
    arrow->onLeftClickValue = OpenClubPreferencePicker;
  }
  // These start disabled because the job offers box starts ticked; ToggleJobOffers keeps the two
  // in step from then on. They must follow the age spinner to get ids 2 and 3.
  AddSpinner({665, 287}, 50, 99, kDefaultReputation)->enabled = false;
  AddSpinner({665, 312}, 50, 99, kDefaultReputation)->enabled = false;
  auto* nation = new ComboBox;
  nation->LoadWithIcons(g_Screen, "Graphics/GUI/ComboBlu100x6.rvk", 610, 237, 102, 17, 6 * 17,
                        "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni_Camp.rvk", 20, 13,
                        7, 6, g_FontGood);
  // The order is that of the nation codes 1 to 6: StoreManagerEditor saves the index plus 1, so a
  // changed order would give managers another nation.
  const char* const kNations[] = {"Italiano", "Spagnolo", "Greco", "Turco", "Tedesco", "Francese"};
  for (int i = 0; i < 6; ++i) nation->AddItem(kNations[i], i + 1);
  g_ScreenLayer->AddComboBox(nation);
  Button* remove =
      AddButton("Graphics/Btn/Elimina.rvk", 82, 22, {297, 212}, "Elimina il manager selezionato");
  remove->enabled = false;
  remove->onLeftClick = RemoveManager;
  // Catches the changes that have no callback of their own here, such as the age, the character
  // and the nation.
  auto* timer = new IntervalTimer;
  timer->period = kRefreshPeriodMs;
  timer->callback = RefreshManagerList;
  g_ScreenLayer->AddTimer(timer);
  timer->Start();
  AddButton("Graphics/Btn/AnnullaBig.rvk", 199, 35, {227, 543},
            "Annulla la partita e torna alla schermata principale")
      ->onLeftClick = ConfirmAbandonSetup;
}

}  // namespace

// The screen state outlives the screen, so it is set back at each build; otherwise a second new
// game would open with the clubs and reputations of the first. The radio has to be set before
// BuildOptionBoxes, which ticks the box by it, and all widgets must exist before the first
// RefreshManagerList reads them.
void BuildManagersScreen() {
  ResetGameState();
  for (auto& pair : g_ManagerReputations) pair[0] = pair[1] = kDefaultReputation;
  for (int i = 0; i < kClubPreferences; ++i) g_FavouriteClubs[i] = g_DislikedClubs[i] = 0;
  g_SimStepRadio = kDefaultSimStepRadio;
  BuildManagerList();
  BuildOptionBoxes();
  BuildEditor();
  g_EuroPanelCallback = StorePickedClubPreference;
  g_EditedManagerSlot = 1;
  // The first store writes the editor's defaults into row 1.
  RefreshManagerList();
}

// The editor goes into its row, the rows into g_ManagerName and the names into the list. Slots
// above g_NumManagers are emptied, which also clears the last line after a removal.
void RefreshManagerList() {
  StoreManagerEditor();
  RefreshManagerNames();
  ListBox* list = g_ScreenLayer->FindListBox(kManagersList);
  for (int slot = 1; slot <= kMaxManagers; ++slot)
    std::snprintf(list->cells[slot - 1][1], kListBoxCellSize, "%s",
                  slot <= g_NumManagers ? g_ManagerName[slot] : "");
}

void SelectManagerRow() {
  ListBox* list = g_ScreenLayer->FindListBox(kManagersList);
  const int slot = list->selectedRow + 1;
  // The click has already moved the selection, so for a row without a manager it is put back on
  // the edited one.
  if (slot < 1 || slot > g_NumManagers) {
    list->selectedRow = g_EditedManagerSlot - 1;
    return;
  }
  // Must come before the slot changes: afterwards the widgets of the old manager would be written
  // into the row of the new one.
  StoreManagerEditor();
  g_EditedManagerSlot = slot;
  LoadManagerEditor();
}

// The current manager is stored first, since the editor is about to show the new one. With four
// managers entered, AddManagerRow returns 0 and the editor stays where it was.
void AddManager() {
  StoreManagerEditor();
  const int slot = AddManagerRow();
  if (slot == 0) return;
  g_EditedManagerSlot = slot;
  // The slot may still hold the reputations of a manager removed earlier, and LoadManagerEditor
  // would show them.
  g_ManagerReputations[slot][0] = g_ManagerReputations[slot][1] = kDefaultReputation;
  for (int i = 0; i < kClubPreferences; ++i) g_FavouriteClubs[i] = g_DislikedClubs[i] = 0;
  ShowManagerCount();
  LoadManagerEditor();
}

void RemoveManager() {
  const int removed = g_EditedManagerSlot;
  if (!RemoveManagerRow(removed)) return;
  // Follows the renumbering of the rows: when slot 2 goes, 3 moves to 2 and 4 to 3. Slot 4 keeps
  // its old pair until AddManager resets it.
  for (int slot = removed; slot < kMaxManagers; ++slot) {
    g_ManagerReputations[slot][0] = g_ManagerReputations[slot + 1][0];
    g_ManagerReputations[slot][1] = g_ManagerReputations[slot + 1][1];
  }
  ShowManagerCount();
  // The editor is loaded before the refresh, because the refresh stores it: the other way round,
  // the removed manager's data would overwrite manager 1.
  g_EditedManagerSlot = 1;
  LoadManagerEditor();
  RefreshManagerList();
}

void ToggleJobOffers() { SetReputationsLocked(JobOffersChecked()); }

// Sets all three boxes, so a click on the one already ticked leaves it ticked.
void SelectSimStepRadio(int radio) {
  g_SimStepRadio = radio;
  for (int id = kFirstSimStepRadio; id < kFirstSimStepRadio + 3; ++id)
    g_ScreenLayer->FindCheckBox(id)->checked = id == radio;
}

// The panel reports its choice through a callback without arguments, so the preference to fill is
// remembered here first.
void OpenClubPreferencePicker(int preference) {
  g_ClubPreferenceSlot = preference;
  g_EuroPanelCallback = StorePickedClubPreference;
  g_EuroPanelState = EuroPanelOpening;
}

// Preference 5 goes to g_DislikedClubs[5 - 1 - 3], the second disliked club. Only the ids in
// memory and the label change here; the next store, at the latest by the timer, writes the row.
void StorePickedClubPreference() {
  const int n = g_ClubPreferenceSlot;
  if (n <= kClubPreferences)
    g_FavouriteClubs[n - 1] = g_EuroPanelTeam;
  else
    g_DislikedClubs[n - 1 - kClubPreferences] = g_EuroPanelTeam;
  SetPreferenceLabel(n, g_EuroPanelTeam);
}

// The editor is stored once more because the names are checked in the rows, not in the widgets.
// When one is missing, the message is shown and the screen stays open with nothing lost.
void SaveManagersAndOptions() {
  StoreManagerEditor();
  SetupOptions options;
  options.draft = g_ScreenLayer->FindCheckBox(kDraftCheck)->checked;
  options.teamOffers = JobOffersChecked();
  options.simStep = g_SimStepRadio - kFirstSimStepRadio;
  const int message = SaveManagersAndOptionsRows(options);
  if (message != 0) {
    g_MessageCallback = NoAction;
    g_MessageId = message;
    return;
  }
  g_RequestedScreen = ScreenTeamChoice;
}
