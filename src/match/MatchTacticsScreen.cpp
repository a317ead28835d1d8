// Screen 1101: a manager's tactics during the live match. The defence and
// who marks whom, the weights of set play, transition and fast break, up to
// five set plays and each player's shot tendencies. Nothing is written to the
// database: the back button puts the choices into the live match.

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "db/RecordsTraining.h"
#include "match/ClubSetPlays.h"
#include "match/LiveMatchState.h"
#include "match/MatchScreenParts.h"
#include "match/MatchScreens.h"
#include "platform/KitSurface.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Label.h"

// Lets one side's tactics be edited on widgets that start from the live match's global tables.
// BuildMatchTacticsScreen creates the widgets and fills them; their callbacks find them again by
// id in the screen layer. Choices of defence, marking and set play go into the global tables as
// soon as they are made. Slider positions are different: they are turned into weights and
// tendencies only in ApplyMatchTactics, which then requests the live match screen. Side() decides
// which team all of this reads and writes.
DefenceOption g_DefenceOptions[kMaxDefenceOptions] = {};
int g_DefenceOptionCount = 0;
// The slot PickMarker stored last. It stays until the next pick, so several AssignMarker calls can
// use the same one.
int g_MatchupPick = 0;

namespace {

constexpr int kSchemeGrid = 1;
constexpr int kSetPlayList = 1;
constexpr int kDefenceCombo = 1;
constexpr int kMarkingDiagram = 1;
// The Add helpers take no id, so the label, button and slider ids here rely on the order in which
// BuildMatchTacticsScreen adds each kind. A new widget has to come after the existing ones of its
// kind, or these values must move with it.
enum TacticsLabelIds {
  TacticsLabelDescription = 1,
  TacticsLabelLevel = 2,
  TacticsLabelScheme = 3,
  TacticsLabelFirstPlayer = 4,  // 4..8
  TacticsLabelNoSetPlay = 9
};
enum TacticsButtonIds {
  TacticsButtonAdd = 1,
  TacticsButtonRemove = 2,
  TacticsButtonBack = 3,
  TacticsButtonFirstPick = 4,    // 4..8
  TacticsButtonFirstAssign = 9,  // 9..13
};
enum TacticsSliderIds {
  TacticsSliderFirstPlayType = 1,  // 1..3: set play, transition, fast break
  TacticsSliderBalance = 4,
  TacticsSliderFirstSetPlay = 5,    // 5..9
  // k is the on-court slot and c the tendency: slot 2, tendency 3 is slider 10 + 8 + 3 = 21.
  TacticsSliderFirstTendency = 10,  // 10 + 4 k + c
};
enum SchemeGridColumn { SchemeGridName = 0, SchemeGridId = 4 };

constexpr const char* kManToManName = "Marcature a uomo";
constexpr const char* kEmptySetPlay = "-----";
constexpr const char* kNoSetPlay = "Nessuno schema: aggiungilo dalla lista";
constexpr const char* kMarkerButtons[kOnCourt] = {
    "Graphics/Btn/Btn_Conv_PM.rvk", "Graphics/Btn/Btn_Conv_G.rvk", "Graphics/Btn/Btn_Conv_AP.rvk",
    "Graphics/Btn/Btn_Conv_AG.rvk", "Graphics/Btn/Btn_Conv_C.rvk"};
constexpr int kTendencyShift = 5;  // a slider moves a tendency by -5..+5
// A slider runs from 0 to 60 and its middle, 30, means no change. With a base of 40 and a rating
// of 42 it stands at (42 - 40 + 5) * 6 = 42, and ApplyMatchTactics gets back 42 / 6 + 40 - 5 = 42.
constexpr int kTendencyScale = 6;  // slider units per tendency point
// Sliders of 0 to 60 give set-play weights of 0 to 10; with the scale below, sliders of 0 to 100
// give weights of 0 to 20.
constexpr int kSetPlayScale = 6;
constexpr int kPlayTypeScale = 5;
// Must stay equal to kOnCourt: ApplyMatchTactics reads the players' tendencies and the set-play
// weights in one loop.
constexpr int kSetPlays = kOnCourt;
constexpr uint16_t kWhite = 0xFFFF;
// The description's column, between the scheme's name and the play-type sliders.
constexpr int kDescriptionWidth = 255;
constexpr int kDescriptionLines = 4;

// The side being edited.
int Side() { return g_MatchTacticsTeam == 1 ? 1 : 0; }

int TrainingLevel(const SchemiRow35c& scheme) {
  return SchemeTrainingLevel(scheme, g_MatchTeamManager[Side()]);
}

// The training level of the scheme last loaded, for AddSetPlay.
int g_LastSchemeLevel = 0;

// Besides filling the record, a successful load overwrites g_LastSchemeLevel, which AddSetPlay
// later stores. When no attack scheme has the id it returns false and leaves the level alone.
bool LoadAttackScheme(int id, SchemiRow35c* scheme) {
  scheme->Open(std::string(kSchemiColumns) + " FROM Schemi WHERE Tipo=1 AND Id=?", id);
  if (scheme->Eof()) return false;
  g_LastSchemeLevel = TrainingLevel(*scheme);
  return true;
}

GuiContainer* Layer() { return g_ScreenLayer; }

Button* AddButton(const char* file, int width, int height, int x, int y) {
  auto* button = new Button;
  button->Load(g_Screen, file, width, height, 4, 4, 0);
  button->Move(x, y);
  Layer()->AddButton(button);
  return button;
}

Label* AddLabel(int x, int y, const char* text, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  Layer()->AddLabel(label);
  return label;
}

Slider* AddSlider(const char* image, int x, int y, int width, int height, int thumb, int maximum) {
  auto* slider = new Slider;
  slider->Load(g_Screen, image, x, y, width, height, thumb, maximum, 0, 1);
  Layer()->AddSlider(slider);
  return slider;
}

void BuildSchemeGrid() {
  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid403.rvk", 33, 203, 250, 125, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(130, LabelAlignLeft, "Nome");
  for (const char* title : {"Opz1", "Opz2", "Opz3"}) grid->AddColumn(40, LabelAlignCentre, title);
  grid->rowsReact = true;
  grid->rowCallback = ShowSchemeDetails;
  Layer()->AddGrid(grid);
  SchemiRow35c schemes;
  schemes.Open(std::string(kSchemiColumns) + " FROM Schemi WHERE Tipo=1");
  int row = 0;
  for (; !schemes.Eof(); schemes.MoveNext(), ++row) {
    std::snprintf(grid->Cell(row, SchemeGridName), kGridCellSize, "%s",
                  static_cast<const char*>(schemes.Nome));
    const int shooters[3] = {schemes.T1, schemes.T2, schemes.T3};
    for (int k = 0; k < 3; ++k)
      std::snprintf(grid->Cell(row, 1 + k), kGridCellSize, "%s", RoleWord(shooters[k]));
    std::snprintf(grid->Cell(row, SchemeGridId), kGridCellSize, "%i", static_cast<int>(schemes.Id));
  }
  grid->rowCount = row;
  grid->Build(g_Screen);
  // With no schemes the selection is -1, which makes ShowSchemeDetails and AddSetPlay return
  // early.
  grid->selectedRow = row > 0 ? 0 : -1;
  grid->RedrawRows();
}

// Man-to-man has no Schemi row: it is the first entry, then the zones.
void BuildDefenceCombo() {
  auto* combo = new ComboBox;
  combo->Load(g_Screen, "Graphics/GUI/ComboWhite150x14.rvk", 585, 220, 152, 17, 239, "Graphics/GUI/BCBlu.rvk",
              17, "", 0, "", 0, 14, g_FontArial8);
  combo->callback = ChooseDefence;
  Layer()->AddComboBox(combo);
  g_DefenceOptionCount = 0;
  g_DefenceOptions[g_DefenceOptionCount++] = {DefenceManToMan, 0};
  combo->AddItem(kManToManName, 0);
  SchemiRow35c defences;
  defences.Open(std::string(kSchemiColumns) + " FROM Schemi WHERE Tipo=0");
  // Man-to-man already holds one of the 20 places, so at most 19 zones are read.
  for (; !defences.Eof() && g_DefenceOptionCount < kMaxDefenceOptions; defences.MoveNext()) {
    combo->AddItem(defences.Nome, g_DefenceOptionCount);
    g_DefenceOptions[g_DefenceOptionCount++] = {defences.Id, TrainingLevel(defences)};
  }
  combo->selectedIndex = 0;
  // Selects the side's current defence; if its id is not among the options, the first entry stays
  // selected.
  for (int i = 0; i < g_DefenceOptionCount; ++i)
    if (g_DefenceOptions[i].id == g_Defence[Side()][0]) combo->selectedIndex = i;
}

void ShowMarking(bool manToMan) {
  // One loop covers both button columns, ids 4 to 13, because the assign ids follow directly on
  // the pick ids.
  for (int id = TacticsButtonFirstPick; id < TacticsButtonFirstAssign + kOnCourt; ++id) {
    Button* b = Layer()->FindButton(id);
    b->enabled = manToMan;
    b->visible = manToMan;
  }
  ImageWidget* diagram = Layer()->FindImage(kMarkingDiagram);
  diagram->visible = manToMan;
}

void DrawMatchupLines() {
  ImageWidget* diagram = Layer()->FindImage(kMarkingDiagram);
  // Reloading brings back the bare picture, so that lines of an earlier marking do not stay under
  // the new ones.
  diagram->Reload(g_Screen, "Graphics/Loghi/BaseMarc.rvk", 100, 100, 1);
  KitSurface* surface = diagram->Surface();
  if (surface->Empty()) return;
  const int opponent = 1 - Side();
  for (int i = 0; i < kOnCourt; ++i) {
    // Rows are 20 pixels apart, like the marker buttons, so slot 3 sits at y 69. The second line,
    // one pixel lower, thickens the stroke.
    const int right = 20 * g_Matchup[opponent][i] + 9;
    surface->DrawLine(0, 20 * i + 9, 99, right, kWhite);
    surface->DrawLine(0, 20 * i + 10, 99, right + 1, kWhite);
  }
}

// With no set play chosen the panel says how to choose one.
void ShowNoSetPlayHint() {
  bool none = true;
  for (const auto& entry : g_PlayTable[Side()]) none = none && entry[0] == 0;
  Layer()->FindLabel(TacticsLabelNoSetPlay)->visible = none;
}

void FillSetPlayList() {
  ListBox* list = Layer()->FindListBox(kSetPlayList);
  const int t = Side();
  for (int i = 0; i < kSetPlays; ++i) {
    Slider* slider = Layer()->FindSlider(TacticsSliderFirstSetPlay + i);
    SchemiRow35c scheme;
    const int id = g_PlayTable[t][i][0];
    // Id 0 marks a free entry. A free entry, or an id that Schemi does not return, shows the empty
    // text with its slider at 0 and disabled. Otherwise a weight of 7 puts the slider at 42, which
    // can be moved only while the match is paused.
    if (id != 0 && LoadAttackScheme(id, &scheme)) {
      std::snprintf(list->cells[i][1], kListBoxCellSize, "%s", static_cast<const char*>(scheme.Nome));
      std::snprintf(list->cells[i][2], kListBoxCellSize, "%i", g_PlayTable[t][i][1]);
      slider->value = kSetPlayScale * g_PlayTable[t][i][1];
      slider->enabled = g_MatchPaused;
    } else {
      std::snprintf(list->cells[i][1], kListBoxCellSize, "%s", kEmptySetPlay);
      std::snprintf(list->cells[i][2], kListBoxCellSize, "0");
      slider->value = 0;
      slider->enabled = false;
    }
  }
  ShowNoSetPlayHint();
}

void BuildOnCourtRows() {
  const int t = Side();
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  auto* bars = new ValueBars;
  bars->Load(g_Screen, "Graphics/Loghi/ProgressBall.rvk", 43, 9, 0, 50);
  for (int k = 0; k < kOnCourt; ++k) {
    // g_OnCourt turns a court slot into a roster row; ratings and tendencies are kept by roster
    // row, widgets by slot.
    const int row = g_OnCourt[t][k];
    flags->AddIcon(335, 455 + 25 * k, g_MatchRatings[t][row][RatingNazione], true);
    bars->AddBar(457, 457 + 25 * k, true, g_ShotTendencies[t][row][3]);
  }
  Layer()->AddIconStrip(flags);
  Layer()->AddValueBars(bars);
  for (int k = 0; k < kOnCourt; ++k)
    AddLabel(360, 454 + 25 * k, MatchPlayerName(t, g_OnCourt[t][k], PlayerNameInList).c_str(), g_FontGood);
  const int columnX[4] = {505, 570, 635, 700};
  for (int k = 0; k < kOnCourt; ++k) {
    const int row = g_OnCourt[t][k];
    for (int c = 0; c < 4; ++c) {
      Slider* s = AddSlider("Graphics/GUI/Slider60.rvk", columnX[c], 452 + 25 * k, 60, 15, 9, 60);
      s->value = (g_MatchRatings[t][row][RatingQTL + c] - g_ShotTendencies[t][row][c] + kTendencyShift) *
                 kTendencyScale;
    }
  }
}

// Measures with a throwaway label that has the same font, wrap and width as the description label,
// so the two must be changed together.
bool FitsDescriptionLines(const std::string& text) {
  Label label;
  label.Init(0, 0, text, g_FontArial8);
  label.wordWrap = true;
  label.wrapWidth = kDescriptionWidth;
  return label.LineCount() <= kDescriptionLines;
}

// The description cut at a word with "..." when it is longer than the lines.
std::string DescriptionCutAtAWord(const std::string& text) {
  const int lines = kDescriptionLines;
  std::string fitted;
  int line = 0, width = 0;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const int w = g_FontArial8 != nullptr ? g_FontArial8->TextWidth(word + " ") : 0;
    // A word that would pass the column's edge starts a new line: at width 240 a word of 30 makes
    // 270, over 255. The width > 0 test lets a word wider than the column stand alone on a line.
    // The word that would open a fifth line ends the text.
    if (width > 0 && width + w > kDescriptionWidth) {
      if (++line == lines) return fitted + "...";
      width = 0;
    }
    fitted += (fitted.empty() ? "" : " ") + word;
    width += w;
  }
  return fitted;
}

// The description as far as it fits above the play-type sliders: a longer
// one ends at its last whole sentence that fits, the full stop made an
// ellipsis; a first sentence longer than the lines is cut at a word.
std::string FittedDescription(const std::string& text) {
  const std::string cut = DescriptionCutAtAWord(text);
  if (cut == text || g_FontArial8 == nullptr) return cut;
  // Tries sentence ends from the last to the first, so the longest fitting text wins. The full
  // stop is kept and two more added: "Uno. Due" gives "Uno...". The end > 0 test keeps end - 1
  // from wrapping around.
  for (std::size_t end = text.rfind(". "); end != std::string::npos && end > 0;
       end = text.rfind(". ", end - 1)) {
    const std::string sentences = text.substr(0, end + 1) + "..";
    if (FitsDescriptionLines(sentences)) return sentences;
  }
  return cut;
}

}  // namespace

const char* TrainingLevelWords(int level) {
  // Each upper bound belongs to its own step: 2000 is still "Poco allenato", 2001 is "Poco
  // affidabile".
  if (level <= 0) return "Mai allenato";
  if (level <= 2000) return "Poco allenato";
  if (level <= 4000) return "Poco affidabile";
  if (level <= 6000) return "Normale";
  if (level <= 8000) return "Ben allenato";
  return "Ottimo";
}

// The order of the calls matters twice: it fixes the widget ids, and the filling functions at the
// end need their widgets already in the layer. BuildOnCourtRows therefore comes after the nine
// other sliders and before the set-play hint's label.
void BuildMatchTacticsScreen() {
  const int t = Side();
  BuildSchemeGrid();
  Label* description = AddLabel(35, 360, "", g_FontArial8);
  description->wordWrap = true;
  description->wrapWidth = kDescriptionWidth;
  AddLabel(442, 340, "", g_FontArial8);
  AddLabel(130, 340, "", g_FontGood);
  Button* add = AddButton("Graphics/Btn/Aggiungi_Blu.rvk", 82, 22, 316, 366);
  add->onLeftClick = AddSetPlay;
  add->enabled = g_MatchPaused;
  Button* remove = AddButton("Graphics/Btn/Rimuovi_Blu.rvk", 82, 22, 406, 366);
  remove->onLeftClick = RemoveSetPlay;
  remove->enabled = g_MatchPaused;
  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/Baselist165.rvk", 320, 220, 165, 18, g_FontArial8);
  list->AddColumn(18, LabelAlignRight);
  list->AddColumn(24, LabelAlignLeft);
  list->AddColumn(158, LabelAlignRight);
  for (int i = 0; i < kSetPlays; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "%i.", i + 1);
    list->AddCell(-1, "");
    list->AddCell(0, number);
  }
  list->selectedRow = 0;
  Layer()->AddListBox(list);
  BuildDefenceCombo();
  for (int k = 0; k < 3; ++k) {
    Slider* s = AddSlider("Graphics/GUI/Slider5.rvk", 200, 428 + 25 * k, 100, 17, 17, 100);
    s->value = kPlayTypeScale * g_PlayWeights[t][2 * k];
  }
  Slider* balance = AddSlider("Graphics/GUI/Slider6.rvk", 122, 509, 100, 17, 17, 100);
  balance->value = kPlayTypeScale * g_PlayWeights[t][8];
  balance->enabled = g_MatchPaused;
  for (int i = 0; i < kSetPlays; ++i)
    AddSlider("Graphics/GUI/Slider60.rvk", 490, 220 + 18 * i, 60, 15, 9, 60);
  // Unlike the button of AddBackToMatchButton, which only requests the live screen, this one
  // stores the slider values first.
  AddButton("Graphics/Btn/Partita_Torna.rvk", 279, 24, 26, 554)->onLeftClick = ApplyMatchTactics;
  for (int k = 0; k < kOnCourt; ++k) {
    Button* b = AddButton(kMarkerButtons[k], 33, 18, 582, 277 + 20 * k);
    b->userValue = k;
    b->onLeftClickValue = PickMarker;
  }
  for (int k = 0; k < kOnCourt; ++k) {
    Button* b = AddButton(kMarkerButtons[k], 33, 18, 727, 277 + 20 * k);
    b->userValue = k;
    b->onLeftClickValue = AssignMarker;
  }
  BuildOnCourtRows();
  auto* diagram = new ImageWidget;
  diagram->Load(g_Screen, "Graphics/Loghi/BaseMarc.rvk", 620, 277, 100, 100, 1);
  Layer()->AddImage(diagram);
  AddLabel(322, 316, kNoSetPlay, g_FontArial8);
  FillSetPlayList();
  // Has to follow FillSetPlayList, which loads schemes too and so changes g_LastSchemeLevel.
  // Loading the grid's selected scheme last leaves its level there for AddSetPlay.
  ShowSchemeDetails();
  ShowMarking(g_Defence[t][0] == DefenceManToMan);
  DrawMatchupLines();
}

void ShowSchemeDetails() {
  Grid* grid = Layer()->FindGrid(kSchemeGrid);
  if (grid->selectedRow < 0 || grid->selectedRow >= grid->rowCount) return;
  SchemiRow35c scheme;
  if (!LoadAttackScheme(grid->CellInt(grid->selectedRow, SchemeGridId), &scheme)) return;
  Layer()->FindLabel(TacticsLabelDescription)->text = FittedDescription(scheme.Descrizione);
  Layer()->FindLabel(TacticsLabelLevel)->text = TrainingLevelWords(TrainingLevel(scheme));
  Layer()->FindLabel(TacticsLabelScheme)->text = scheme.Nome;
}

void AddSetPlay() {
  Grid* grid = Layer()->FindGrid(kSchemeGrid);
  ListBox* list = Layer()->FindListBox(kSetPlayList);
  const int entry = list->selectedRow;
  if (entry < 0 || entry >= kSetPlays || grid->selectedRow < 0 || grid->selectedRow >= grid->rowCount) return;
  int* e = g_PlayTable[Side()][entry];
  e[0] = grid->CellInt(grid->selectedRow, SchemeGridId);
  e[1] = 0;
  // This level belongs to the selected grid row because ShowSchemeDetails, the grid's row
  // callback, loaded that scheme last.
  e[2] = g_LastSchemeLevel;
  std::snprintf(list->cells[entry][1], kListBoxCellSize, "%s",
                grid->CellText(grid->selectedRow, SchemeGridName));
  std::snprintf(list->cells[entry][2], kListBoxCellSize, "%i", 0);
  // The slider keeps its place: the back button reads the weight from it.
  Layer()->FindSlider(TacticsSliderFirstSetPlay + entry)->enabled = true;
  ShowNoSetPlayHint();
}

void RemoveSetPlay() {
  ListBox* list = Layer()->FindListBox(kSetPlayList);
  const int entry = list->selectedRow;
  if (entry < 0 || entry >= kSetPlays) return;
  int* e = g_PlayTable[Side()][entry];
  // An id of 0 frees the entry; ShowNoSetPlayHint tests for it just below.
  e[0] = e[1] = 0;
  std::snprintf(list->cells[entry][1], kListBoxCellSize, "%s", kEmptySetPlay);
  std::snprintf(list->cells[entry][2], kListBoxCellSize, "0");
  Layer()->FindSlider(TacticsSliderFirstSetPlay + entry)->enabled = false;
  ShowNoSetPlayHint();
}

void ChooseDefence() {
  ComboBox* combo = Layer()->FindComboBox(kDefenceCombo);
  const int option = combo->selectedIndex;
  if (option < 0 || option >= g_DefenceOptionCount) return;
  const int t = Side();
  // Option 0 is man-to-man, the one defence for which the marking buttons and diagram are shown.
  ShowMarking(option == 0);
  // The edited side's own name: the live screen shows each side's defence.
  std::snprintf(g_DefenceName[t], sizeof g_DefenceName[t], "%s", combo->items[option].text);
  g_Defence[t][0] = g_DefenceOptions[option].id;
  g_Defence[t][1] = g_DefenceOptions[option].level;
}

void PickMarker(int slot) { g_MatchupPick = slot; }

void AssignMarker(int slot) {
  if (slot < 0 || slot >= kOnCourt) return;
  int* marking = g_Matchup[1 - Side()];
  const int marker = g_MatchupPick;
  const int oldMarker = marking[slot];
  // Swaps instead of overwriting, so a one-to-one marking stays one-to-one. From {0, 1, 2, 3, 4},
  // picking 3 and assigning it to slot 1 gives slot 3 the old value 1: {0, 3, 2, 1, 4}.
  for (int q = 0; q < kOnCourt; ++q) {
    if (q != slot && marking[q] == marker) marking[q] = oldMarker;
  }
  marking[slot] = marker;
  // The table is changed even when no screen layer or diagram exists; only the drawing is skipped.
  if (Layer() != nullptr && Layer()->FindImage(kMarkingDiagram) != nullptr) DrawMatchupLines();
}

void ApplyMatchTactics() {
  const int t = Side();
  for (int k = 0; k < 3; ++k) {
    // Integer division rounds down: a slider at 63 gives 12. The three weights go to the even
    // places 0, 2 and 4, and the odd place after each is cleared.
    g_PlayWeights[t][2 * k] = Layer()->FindSlider(TacticsSliderFirstPlayType + k)->value / kPlayTypeScale;
    g_PlayWeights[t][2 * k + 1] = 0;
  }
  for (int k = 0; k < kOnCourt; ++k) {
    const int row = g_OnCourt[t][k];
    for (int c = 0; c < 4; ++c) {
      const int value = Layer()->FindSlider(TacticsSliderFirstTendency + 4 * k + c)->value;
      const int tendency = value / kTendencyScale + g_ShotTendencies[t][row][c] - kTendencyShift;
      // A low base can fall below zero: base 3 with the slider at 0 gives 0 + 3 - 5 = -2, stored
      // as 0.
      g_MatchRatings[t][row][RatingQTL + c] = std::max(0, tendency);
    }
    g_PlayTable[t][k][1] = Layer()->FindSlider(TacticsSliderFirstSetPlay + k)->value / kSetPlayScale;
  }
  const int v = Layer()->FindSlider(TacticsSliderBalance)->value;
  g_PlayWeights[t][8] = v / kPlayTypeScale;
  // One slider sets two weights that add up to 20: at 65, place 8 gets 13 and place 6 gets 7.
  g_PlayWeights[t][6] = 20 - v / kPlayTypeScale;
  g_RequestedScreen = ScreenLiveMatch;
}
