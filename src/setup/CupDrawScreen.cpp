// Screen 7: the cup draw. The groups were drawn when the wizard left the
// sponsor or jersey-number step; this screen only reveals round one's clubs.

#include "setup/CupDrawScreen.h"

#include <cstdio>
#include <string>

#include "db/RecordsClubs.h"
#include "db/RecordsFixtures.h"
#include "setup/MainMenu.h"
#include "setup/SetupGlobals.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"

int g_CupDrawStage = 1;

namespace {

// Widget ids, by kind.
constexpr int kFlags = 1;
constexpr int kMarkers = 2;
// The slot labels take ids 1 to 24, so the label built right after them is 25. A label added
// earlier in BuildCupDrawScreen would shift both.
constexpr int kLastClubLabel = 25;
constexpr int kRevealTimer = 1;
// Button ids match the order of the AddButton calls: Avanti 1, AnnullaBig 2, Auto 3, Inizia 4.
constexpr int kAvantiButton = 1;
constexpr int kAutoButton = 3;
constexpr int kIniziaButton = 4;

constexpr int kSlowPeriod = 1000;
constexpr int kFastPeriod = 1;
// Both layouts fill the same number of slots: 3 groups of 8 or 4 groups of 6.
constexpr int kSlots = 24;
// The Super Lega's four groups are narrower: a club's name wraps on two
// lines inside its group's panel.
constexpr int kSuperLegaNameRoom = 104;

// Indexed by Girone (1 to 4, row 0 unused) and by the 0-based place in the group; 0 means no club.
int g_CupDrawTeams[5][8] = {};
int g_CupDrawGroup = 0;
int g_CupDrawRow = 0;
// The 1-based line the next club of each group goes to, indexed by Girone like g_CupDrawTeams.
int g_CupDrawGroupFill[5] = {};
int g_CupDrawSlot = 1;
unsigned char g_CupDrawToggle = 0;
CalRow8 g_CupDrawFixtures;
SquadreRow5c g_CupDrawClubs;

// The whole layout follows g_CupDrawStage, so the stage may only change while the reveal timer is
// stopped; otherwise clubs would be placed by one layout on the widgets of the other.
bool SuperLegaLayout() { return g_CupDrawStage == 2; }
int Groups() { return SuperLegaLayout() ? 4 : 3; }
int Rows() { return SuperLegaLayout() ? 6 : 8; }
int SlotX(int group) { return SuperLegaLayout() ? 213 + 150 * group : 230 + 190 * group; }
int SlotY(int row) { return SuperLegaLayout() ? 205 + 30 * row : 195 + 20 * row; }
int MarkerX(int group) { return SuperLegaLayout() ? 303 + 150 * group : 342 + 190 * group; }

Button* AddButton(const char* file, int w, int h, int x, int y, const char* tooltip, WidgetCallback click) {
  auto* button = new Button;
  button->Load(g_Screen, file, w, h, 4, 4, 0);
  button->Move(x, y);
  button->tooltip = tooltip;
  button->onLeftClick = click;
  g_ScreenLayer->AddButton(button);
  return button;
}

void ResetFills() {
  for (int& fill : g_CupDrawGroupFill) fill = 1;
}

// Rebuilds the groups from the first matchday: each game gives two clubs, so four games fill a
// group of eight. Sorting by Girone lets a single position counter serve, restarting whenever the
// group changes. The clubs' recordset stays open because RevealNextDrawnTeam searches it at each
// tick.
void LoadDrawnTeams(const char* table) {
  char sql[200];
  std::snprintf(sql, sizeof sql,
                "SELECT NGiornata,Casa,Fuori,PtCasa,PtFuori,Girone,Griglia,Fase FROM %s WHERE Fase=1 AND "
                "NGiornata=1 ORDER BY Girone",
                table);
  g_CupDrawFixtures.Open(sql);
  // The stage gives the cup's code: 1 + 12 = 13 for the Coppa Europa, 2 + 12 = 14 for the Super
  // Lega.
  std::snprintf(sql, sizeof sql,
                "SELECT Id,Nome,IdCampionato,IdCalendario,Girone FROM Squadre WHERE Coppe=%i ORDER By NOME",
                g_CupDrawStage + 12);
  g_CupDrawClubs.Open(sql);
  for (auto& group : g_CupDrawTeams)
    for (int& club : group) club = 0;
  int girone = -1, position = 0;
  for (; !g_CupDrawFixtures.Eof(); g_CupDrawFixtures.MoveNext()) {
    if (g_CupDrawFixtures.Girone != girone) {
      girone = g_CupDrawFixtures.Girone;
      position = 0;
    }
    // Keeps the index inside the rows used for groups; fixtures of other groups are skipped.
    if (girone < 1 || girone > 4) continue;
    // Home club, then away club, of each fixture.
    for (g_CupDrawToggle = 0; g_CupDrawToggle < 2; ++g_CupDrawToggle) {
      if (position >= 8) break;
      g_CupDrawTeams[girone][position++] =
          g_CupDrawToggle == 0 ? g_CupDrawFixtures.Casa : g_CupDrawFixtures.Fuori;
    }
  }
}

// Runs once the last club is shown. g_CupDrawGroup is already back at 0, so resetting the row and
// the fills is enough for the next stage to start from the first slot.
void EndStage() {
  g_CupDrawRow = 0;
  ResetFills();
  g_ScreenLayer->FindTimer(kRevealTimer)->Stop();
  g_ScreenLayer->FindButton(kAvantiButton)->enabled = true;
  if (g_CupDrawStage == 1) {
    g_ScreenLayer->FindButton(kAutoButton)->enabled = true;
    g_ScreenLayer->FindButton(kIniziaButton)->enabled = true;
  }
  // Raised last, because the test above concerns the stage just ended. From here the next press of
  // Avanti builds the Super Lega (2) or leaves the screen (3).
  ++g_CupDrawStage;
}

}  // namespace

// Also called by StartCupDrawStage to lay out the second stage. Widgets are later found by id, so
// the order in which they are added matters.
void BuildCupDrawScreen() {
  g_CupDrawSlot = 1;
  ResetFills();
  g_CupDrawToggle = 0;
  g_CupDrawGroup = g_CupDrawRow = 0;
  RefreshHeaderBar(1);
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  g_ScreenLayer->AddIconStrip(flags);
  for (int group = 0; group < Groups(); ++group)
    for (int row = 0; row < Rows(); ++row) {
      // Icons are added in the same order as the labels, so slot s has label s and icon s - 1.
      // They stay hidden until their club is revealed.
      flags->AddIcon(SlotX(group) - 25, SlotY(row) + 1, 1, false);
      auto* slot = new Label;
      slot->Init(SlotX(group), SlotY(row), "----------", g_FontArial8);
      slot->wordWrap = SuperLegaLayout();
      slot->wrapWidth = kSuperLegaNameRoom;
      g_ScreenLayer->AddLabel(slot);
    }
  auto* markers = new IconStrip;
  markers->Load(g_Screen, "Graphics/Loghi/UtentiSmallBlue.rvk", 16, 16, 4);
  // One hidden marker for each manager, at index k - 1; it gets its position when his club comes
  // up.
  for (int k = 1; k <= g_NumManagers; ++k) markers->AddIcon(0, 0, k, false);
  g_ScreenLayer->AddIconStrip(markers);
  auto* last = new Label;
  last->Init(505, 437, "- - - - - - - - - -", g_FontHeadBlue);
  last->SetAlignment(LabelAlignCentre);
  g_ScreenLayer->AddLabel(last);
  auto* timer = new IntervalTimer;
  timer->period = kSlowPeriod;
  timer->callback = RevealNextDrawnTeam;
  g_ScreenLayer->AddTimer(timer);
  AddButton("Graphics/Btn/Avanti.rvk", 199, 35, 445, 543, "Procedi al sorteggio o alla schermata successiva",
            StartCupDrawStage);
  AddButton("Graphics/Btn/AnnullaBig.rvk", 199, 35, 227, 543,
            "Annulla la partita e torna alla schermata principale", ConfirmAbandonSetup);
  AddButton("Graphics/Btn/Auto.rvk", 82, 22, 513, 492, "Velocizza il sorteggio delle squadre",
            SpeedUpCupDraw);
  AddButton("Graphics/Btn/Inizia.rvk", 82, 22, 413, 492, "Procedi con il sorteggio dei gironi di coppa",
            StartCupDrawStage);
}

// Shared by Avanti and Inizia. Stage 1 uses the widgets already on screen, stage 2 rebuilds them
// first, and stage 3 closes the recordsets and moves on to the friendlies.
void StartCupDrawStage() {
  if (g_CupDrawStage >= 3) {
    g_CupDrawClubs.Close();
    g_CupDrawFixtures.Close();
    g_RequestedScreen = ScreenFriendlies;
    return;
  }
  const char* table = "CalEuro";
  if (g_CupDrawStage == 2) {
    // This button's own layer is emptied under it: the layer's generation
    // tells the input pass to stop touching it.
    g_ScreenLayer->ClearAll();
    if (g_Background) g_Background->ReloadFile("Graphics/Sfondi/SF007b.rvk");
    BuildCupDrawScreen();
    table = "CalSupro";
  }
  LoadDrawnTeams(table);
  // Looked up after any rebuild, so this is the timer of the current layout.
  g_ScreenLayer->FindTimer(kRevealTimer)->Start();
  // Both buttons start a stage, so they stay disabled until EndStage; a press during the reveal
  // would reload the clubs midway.
  g_ScreenLayer->FindButton(kAvantiButton)->enabled = false;
  g_ScreenLayer->FindButton(kIniziaButton)->enabled = false;
}

// Lasts for the current stage only, since the rebuild for the Super Lega creates a new timer with
// the slow period.
void SpeedUpCupDraw() {
  g_ScreenLayer->FindTimer(kRevealTimer)->period = kFastPeriod;
  g_ScreenLayer->FindButton(kAutoButton)->enabled = false;
}

// Each timer tick shows one club, going across the groups before moving down a row: first of group
// 1, first of group 2, and so on.
void RevealNextDrawnTeam() {
  const int group = g_CupDrawGroup;
  const int club = g_CupDrawTeams[group + 1][g_CupDrawRow];
  const int n = g_CupDrawGroupFill[group + 1]++;
  // The third club of the second group gets 3 + 8 * 1 = 11 in the Coppa Europa and 3 + 6 * 1 = 9
  // in the Super Lega.
  g_CupDrawSlot = n + Rows() * group;
  // The recordset is sorted by name, not in drawing order, so each search starts again from the
  // first row.
  g_CupDrawClubs.MoveFirst();
  char criteria[32];
  std::snprintf(criteria, sizeof criteria, "Id=%i", club);
  g_CupDrawClubs.Find(criteria);
  // A club that is not found leaves its dashes in place, but the counters below still advance, so
  // the stage reaches its end.
  if (!g_CupDrawClubs.Eof() && g_CupDrawSlot >= 1 && g_CupDrawSlot <= kSlots) {
    g_ScreenLayer->FindLabel(g_CupDrawSlot)->text = g_CupDrawClubs.Nome;
    g_ScreenLayer->FindLabel(kLastClubLabel)->text = g_CupDrawClubs.Nome;
    IconStrip* flags = g_ScreenLayer->FindIconStrip(kFlags);
    const int campionato = g_CupDrawClubs.IdCampionato;
    flags->iconFrame[g_CupDrawSlot - 1] = campionato;
    // A club without a league code (0) shows no flag.
    flags->iconVisible[g_CupDrawSlot - 1] = campionato > 0;
    IconStrip* markers = g_ScreenLayer->FindIconStrip(kMarkers);
    for (int k = 1; k <= g_NumManagers; ++k) {
      if (g_ManagerTeam[k] != club) continue;
      markers->SetIconPosition(k - 1, MarkerX(group), SlotY(n - 1));
      markers->iconVisible[k - 1] = true;
    }
  }
  // Group and row count like two digits: the row only advances after the last group, and the stage
  // ends after the last row, at the 24th tick.
  if (++g_CupDrawGroup < Groups()) return;
  g_CupDrawGroup = 0;
  if (++g_CupDrawRow < Rows()) return;
  EndStage();
}
