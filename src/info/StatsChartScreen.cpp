// Screen 304: up to five series of one statistic each, match by match, for a
// player or a club, in the league's regular season or in the European cups.

#include <algorithm>
#include <cstdio>

#include "db/QueryText.h"
#include "db/RecordsMatch.h"
#include "db/RecordsPlayers.h"
#include "info/StatsScreens.h"
#include "setup/SetupGlobals.h"
#include "shell/EuroPanel.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "shell/gui/LineChart.h"
#include "shell/gui/ListBox.h"
#include "squad/TeamMateNames.h"

// One entry per chart slot in each of these arrays. Together they describe what the slot plots,
// and LoadChartSeries reads them to build its query.
bool g_ChartSeriesIsTeam[kChartSlots] = {};
int g_ChartSeriesTeam[kChartSlots] = {};
int g_ChartSeriesPlayer[kChartSlots] = {};
int g_ChartSeriesStatistic[kChartSlots] = {};
int g_ChartSeriesCompetition[kChartSlots] = {};
int g_ChartSeriesPoints[kChartSlots] = {};
// The club whose players the combo offers now. A series keeps its own club in g_ChartSeriesTeam,
// so one chart can mix several clubs.
int g_ChartTeam = 1;
// Entry k belongs to combo item k + 1, since item 0 stands for the whole club. Unused entries are
// 0.
int g_ChartPlayerIds[kChartPlayerSlots] = {};

namespace {

// Serves as the item index in the competition combo, as the value stored for the slot and as the
// choice of the second query condition.
constexpr int kEuropeanCups = 1;
constexpr int kFlagFrameUnknown = 33;
constexpr int kListFirstIconY = 180;
// The pitch equals the 16 and the 7 that the series list gets in Load and SetRowSpacing, which
// keeps each flag beside its row. Slot 2 has its flag at 180 + 46 = 226.
constexpr int kListPitch = 23;

// The columns text always holds two SQL expressions, so every query has the same three-column
// shape. For a percentage they are the shots made and the shots tried; otherwise the second just
// repeats the first.
struct ChartStatistic {
  const char* item;
  const char* listText;
  const char* columns;
  bool percentage;
};
// The order here is also the order of the combo's items and the meaning of g_ChartSeriesStatistic.
// Moving an entry affects both, as well as the kChartMinutes test in AddChartSeries.
const ChartStatistic kStatistics[kChartStatisticCount] = {
    {"Punti", "Pt", "Punti, Punti", false},
    {"Tiri liberi fatti", "TLF", "TLF, TLF", false},
    {"Tiri liberi tentati", "TLT", "TLT, TLT", false},
    {"Tiri liberi %", "TL%", "TLF, TLT", true},
    {"Tiri da 2 fatti", "T2F", "T2F, T2F", false},
    {"Tiri da 2 tentati", "T2T", "T2T, T2T", false},
    {"Tiri da 2 %", "T2%", "T2F, T2T", true},
    {"Tiri da 3 fatti", "T3F", "T3F, T3F", false},
    {"Tiri da 3 tentati", "T3T", "T3T, T3T", false},
    {"Tiri da 3 %", "T3%", "T3F, T3T", true},
    {"Rimbalzi dif.", "RD", "RD, RD", false},
    {"Rimbalzi off.", "RO", "RO, RO", false},
    {"Rimbalzi Tot.", "RT", "RD+RO, RD+RO", false},
    {"Assist", "Ass", "Ass, Ass", false},
    {"Stoppate", "ST", "ST, ST", false},
    {"Palle Rec.", "Rec", "Rec, Rec", false},
    {"Palle Per.", "Per", "Per, Per", false},
    {"Minuti giocati", "Min", "Min, Min", false},
};
// Index 0 is the league's regular season, index 1 the European cups.
const char* const kConditions[] = {"Evento < 7 AND Fase = 1", "Evento > 12"};

LineChart* Chart() { return g_ScreenLayer->FindChart(ChartWidget); }
ListBox* SeriesList() { return g_ScreenLayer->FindListBox(ChartSeriesList); }
ComboBox* Combo(int id) { return g_ScreenLayer->FindComboBox(id); }

void SetListRow(int slot, const char* who, const char* what) {
  ListBox* list = SeriesList();
  if (!list || slot < 0 || slot >= list->rowCount) return;
  std::snprintf(list->cells[slot][0], kListBoxCellSize, "%s", who);
  std::snprintf(list->cells[slot][1], kListBoxCellSize, "%s", what);
}

// Hiding an icon leaves its frame as it was, so callers may pass any frame along with false.
void ShowSlotIcon(int slot, bool shown, int frame) {
  IconStrip* icons = g_ScreenLayer->FindIconStrip(ChartIconStrip);
  if (!icons || slot >= icons->iconCount) return;
  icons->iconVisible[slot] = shown;
  if (shown) icons->iconFrame[slot] = frame;
}

// The horizontal axis must hold the longest series. With counts of 12, 0, 30, 0 and 0 it gets 30
// points, and with all slots empty it gets 0, which hides the chart.
void UpdatePointCount(LineChart* chart) {
  chart->xCount = *std::max_element(g_ChartSeriesPoints, g_ChartSeriesPoints + kChartSlots);
}

// Gives -1 when there is no list or no valid row, so callers need only test for a negative slot.
int SelectedSlot() {
  ListBox* list = SeriesList();
  return list && list->selectedRow >= 0 && list->selectedRow < kChartSlots ? list->selectedRow : -1;
}

// The value of one match; false when the point is absent (a percentage
// without attempts).
bool PointValue(const ChartStatistic& stat, const StoryRow3& row, int* value) {
  if (!stat.percentage) {
    *value = row.Valore1;
    return true;
  }
  // Without attempts there is no percentage to show and *value is left untouched, so the caller
  // must go by the result. Otherwise the fraction is dropped: 7 made out of 9 gives 700 / 9 = 77.
  if (row.Valore2 < 1) return false;
  *value = 100 * row.Valore1 / row.Valore2;
  return true;
}

}  // namespace

void BuildStatsChartScreen() {
  auto* competitions = new ComboBox;
  competitions->Load(g_Screen, "Graphics/GUI/ComboBlu100x2.rvk", 270, 280, 102, 17, 69,
                     "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, 4, g_FontArial8);
  competitions->AddItem("Campionato", 0);
  competitions->AddItem("Coppa europea", 0);
  g_ScreenLayer->AddComboBox(competitions);
  auto* statistics = new ComboBox;
  statistics->Load(g_Screen, "Graphics/GUI/ComboBlu100x18.rvk", 270, 250, 102, 17, 307,
                   "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, 18, g_FontArial8);
  for (const ChartStatistic& s : kStatistics) statistics->AddItem(s.item, 0);
  g_ScreenLayer->AddComboBox(statistics);
  auto* players = new ComboBox;
  players->LoadWithIcons(g_Screen, "Graphics/GUI/ComboBlu150x15.rvk", 270, 220, 152, 17, 256,
                         "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni.rvk", 20, 13, 65,
                         15, g_FontArial8);
  // A placeholder only: LoadChartTeam, at the end of this build, clears the combo and fills it
  // with the club and its players.
  players->AddItem("", 0);
  players->callback = ChartPlayerChosen;
  g_ScreenLayer->AddComboBox(players);

  auto* flag = new ImageWidget;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlagsUE.rvk", 203, 178, 44, 33, 7);
  g_ScreenLayer->AddImage(flag);
  auto* series = new ImageWidget;
  series->Load(g_Screen, "Graphics/GUI/ImgSerieA.rvk", 258, 184, 25, 18, 2);
  g_ScreenLayer->AddImage(series);
  auto* name = new Label;
  name->Init(295, 183, "Nome squadra", g_FontHead);
  g_ScreenLayer->AddLabel(name);
  auto* empty = new Label;
  empty->Init(445, 435, "Nessun grafico disponibile!", g_FontHeadBlue);
  empty->SetAlignment(LabelAlignCentre);
  g_ScreenLayer->AddLabel(empty);

  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/BaseListGraph.rvk", 556, 179, 176, 16, g_FontArial8);
  list->SetRowSpacing(7);
  list->AddColumn(20, 0);
  list->AddColumn(145, 0);
  for (int slot = 0; slot < kChartSlots; ++slot) {
    list->AddCell(-1, "");
    list->AddCell(0, "-----");
    list->AddCell(1, "---");
  }
  // The first slot starts selected, so a series can be added without clicking the list first.
  list->selectedRow = 0;
  list->selectCallback = ChartSeriesSelected;
  g_ScreenLayer->AddListBox(list);
  auto* icons = new IconStrip;
  icons->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  for (int slot = 0; slot < kChartSlots; ++slot)
    icons->AddIcon(559, kListFirstIconY + kListPitch * slot, kFlagFrameUnknown, false);
  g_ScreenLayer->AddIconStrip(icons);

  auto* arrow = new Button;
  arrow->Load(g_Screen, "Graphics/GUI/B_ArrowBlu.rvk", 29, 29, 11, 4, 0);
  arrow->Move(510, 177);
  arrow->onLeftClick = OpenTeamPicker;
  arrow->tooltip = "Seleziona la squadra da esaminare";
  g_ScreenLayer->AddButton(arrow);
  auto* add = new Button;
  add->Load(g_Screen, "Graphics/Btn/Aggiungi_Blu.rvk", 82, 22, 4, 4, 1);
  add->Move(450, 246);
  add->onLeftClick = AddChartSeries;
  add->tooltip = "Inserisci il dato nel grafico";
  g_ScreenLayer->AddButton(add);
  auto* remove = new Button;
  remove->Load(g_Screen, "Graphics/Btn/Elimina_Blu.rvk", 82, 22, 4, 4, 1);
  remove->Move(450, 276);
  remove->onLeftClick = RemoveChartSeries;
  remove->tooltip = "Rimuovi il dato selezionato dal grafico";
  g_ScreenLayer->AddButton(remove);

  auto* chart = new LineChart;
  chart->Load(g_Screen, "Graphics/Sfondi/SfGraph304.rvk", 180, 330, g_FontArial8);
  chart->SetMargins(40, 15, 15, 25);
  chart->axisColour = ChartColour{255, 255, 255};
  // One colour per slot, in slot order, so the first series is yellow and the second red.
  const ChartColour colours[kChartSlots] = {
      {255, 255, 0}, {255, 0, 0}, {0, 255, 0}, {0, 255, 255}, {255, 0, 255}};
  for (const ChartColour& c : colours) chart->AddSeriesColour(c.red, c.green, c.blue);
  for (int slot = 0; slot < kChartSlots; ++slot) chart->seriesVisible[slot] = false;
  chart->xCount = 0;
  chart->visible = false;
  g_ScreenLayer->AddChart(chart);

  // These globals outlive the screen. They are reset to match the new, empty chart; otherwise old
  // point counts would still enter the maximum taken by UpdatePointCount.
  for (int slot = 0; slot < kChartSlots; ++slot) {
    g_ChartSeriesIsTeam[slot] = false;
    g_ChartSeriesTeam[slot] = g_ChartSeriesPlayer[slot] = 0;
    g_ChartSeriesStatistic[slot] = g_ChartSeriesCompetition[slot] = g_ChartSeriesPoints[slot] = 0;
  }
  // The team picker reports back through this callback. The panel's league and group are set below
  // so that they agree with the user's own club, or with the first league for a user without a
  // team.
  g_EuroPanelCallback = ChartTeamPicked;
  if (CurrentUserHasNoTeam()) {
    g_EuroPanelLeague = g_EuroPanelGroup = g_ChartTeam = 1;
  } else {
    g_ChartTeam = g_ManagerTeam[g_CurrentManager];
    g_EuroPanelLeague = g_ManagerLeague[g_CurrentManager];
    g_EuroPanelGroup = g_ManagerGroup[g_CurrentManager];
  }
  // Needs g_ChartTeam as well as the header widgets and the player combo, so it runs last.
  LoadChartTeam();
}

// Shows g_ChartTeam in the header and rebuilds the player combo for it. The series already on the
// chart are not touched.
void LoadChartTeam() {
  ShowClubHeader(g_ChartTeam, ChartFlagImage, ChartSeriesImage, ChartNameLabel);
  ComboBox* players = Combo(ChartPlayerCombo);
  if (!players) return;
  players->Clear();
  players->AddItem("SQUADRA", 0);
  // The ids are cleared first because a smaller squad would otherwise leave the previous club's
  // players in the tail, where ChartSeriesSelected could match them.
  for (int& id : g_ChartPlayerIds) id = 0;
  GiocatoriRow5 p;
  p.Open(
      "SELECT IdGiocatore, Nome, Cognome, Nazione, Ruolo FROM Giocatori WHERE IdSquadra = ? ORDER BY Ruolo, "
      "Cognome",
      g_ChartTeam);
  // The combo item and its id are added in the same pass, which keeps item k + 1 and entry k in
  // step. Players beyond kChartPlayerSlots are left out of both.
  for (int k = 0; !p.Eof() && k < kChartPlayerSlots; p.MoveNext(), ++k) {
    players->AddItem(ClubPlayerName(p.IdGiocatore, g_ChartTeam, p.Nome, p.Cognome, PlayerNameInList).c_str(),
                     p.Nazione);
    g_ChartPlayerIds[k] = p.IdGiocatore;
  }
  // Back to the club item, since an index from the previous squad would point to another player.
  players->selectedIndex = 0;
}

void ChartTeamPicked() {
  g_ChartTeam = g_EuroPanelTeam;
  LoadChartTeam();
}

void ChartPlayerChosen() {
  ComboBox* players = Combo(ChartPlayerCombo);
  if (!players) return;
  const int k = players->selectedIndex;
  // Item 0 is the club itself, so choosing it leaves g_HoveredPlayer unchanged.
  if (k > 0 && k <= kChartPlayerSlots) g_HoveredPlayer = g_ChartPlayerIds[k - 1];
}

// Puts the combos' choice into the selected slot, replacing whatever it held. The slot's
// description is stored first, then its list row and flag are updated, and LoadChartSeries fetches
// the points.
void AddChartSeries() {
  ComboBox* competitions = Combo(ChartCompetitionCombo);
  ComboBox* statistics = Combo(ChartStatisticCombo);
  ComboBox* players = Combo(ChartPlayerCombo);
  const int slot = SelectedSlot();
  if (!competitions || !statistics || !players || slot < 0) return;
  const int k = players->selectedIndex;
  const int statistic = statistics->selectedIndex;
  // Minutes are offered for players only. For the club the user gets a message and the slot keeps
  // its present series.
  if (k <= 0 && statistic == kChartMinutes) {
    g_MessageCallback = NoAction;
    g_MessageId = MsgStatisticUseless;
    return;
  }
  // Both indexes are checked before anything is stored, so a rejected choice leaves no
  // half-changed slot.
  if (statistic < 0 || statistic >= kChartStatisticCount || k > kChartPlayerSlots) return;
  g_ChartSeriesTeam[slot] = g_ChartTeam;
  const char* who;
  if (k > 0) {
    g_ChartSeriesIsTeam[slot] = false;
    g_ChartSeriesPlayer[slot] = g_ChartPlayerIds[k - 1];
    who = players->items[k].text;
    // The item's value is the nation that LoadChartTeam stored with the player, and it picks the
    // flag's frame.
    ShowSlotIcon(slot, true, players->items[k].value);
  } else {
    g_ChartSeriesIsTeam[slot] = true;
    g_ChartSeriesPlayer[slot] = 0;
    Label* name = g_ScreenLayer->FindLabel(ChartNameLabel);
    who = name ? name->text.c_str() : "";
    // A club series has no flag, so the one left by an earlier player in this slot is hidden.
    ShowSlotIcon(slot, false, 0);
  }
  g_ChartSeriesStatistic[slot] = statistic;
  // Any index other than the European one, including no selection, counts as the league.
  g_ChartSeriesCompetition[slot] = competitions->selectedIndex == kEuropeanCups ? kEuropeanCups : 0;
  SetListRow(slot, who, kStatistics[statistic].listText);
  // Comes last because it reads the slot's globals set above.
  LoadChartSeries(slot);
}

// Rebuilds one slot's points from the database using its stored description. The points and their
// present flags are written straight into the chart's arrays; then the shared point count and the
// chart's visibility are brought up to date.
void LoadChartSeries(int slot) {
  LineChart* chart = Chart();
  if (!chart || slot < 0 || slot >= kChartSlots) return;
  const ChartStatistic& stat = kStatistics[g_ChartSeriesStatistic[slot]];
  const bool european = g_ChartSeriesCompetition[slot] == kEuropeanCups;
  const char* condition = kConditions[european ? 1 : 0];
  char sql[300];
  // Club figures come from StorySq without its total rows, player figures from Story. The player
  // query also filters on the club, so only matches played for that club are plotted.
  if (g_ChartSeriesIsTeam[slot])
    std::snprintf(
        sql, sizeof sql,
        "SELECT Giornata, %s FROM StorySq WHERE NOT Totali AND IdSq=%i AND %s ORDER BY Fase, Giornata",
        stat.columns, g_ChartSeriesTeam[slot], condition);
  else
    std::snprintf(sql, sizeof sql,
                  "SELECT Giornata, %s FROM Story WHERE NumG=%i AND %s AND IdSq=%i ORDER BY Fase, Giornata",
                  stat.columns, g_ChartSeriesPlayer[slot], condition, g_ChartSeriesTeam[slot]);
  StoryRow3 row;
  row.Open(sql);
  int* points = chart->points[slot];
  bool* present = chart->present[slot];
  int i = 0;
  // No matches: the slot is not drawn and counts 0 points, and the loop further down blanks its
  // whole array.
  if (row.Eof()) {
    g_ChartSeriesPoints[slot] = 0;
    chart->seriesVisible[slot] = false;
  } else {
    chart->seriesVisible[slot] = true;
    int count = 0;
    // i is the next point to fill, and rows beyond the chart's capacity are not read.
    for (; !row.Eof() && i < kChartMaxPoints; row.MoveNext()) {
      // In the league a point's position is its matchday, so point i stands for matchday i + 1.
      // Matchdays 1, 2, 2 and 5 fill points 0 and 1, skip the repeat, mark points 2 and 3 absent
      // and put the last match in point 4. European matches are simply placed one after another in
      // query order.
      if (!european) {
        // A row at or below the last point filled (a matchday twice) is skipped;
        // the matchdays missed before it are absent points.
        if (row.Giornata <= i) continue;
        while (i < kChartMaxPoints && row.Giornata > i + 1) {
          points[i] = 0;
          present[i++] = false;
        }
        // The gap ran to the end of the array, so this match has no place left. Without the stop,
        // the write below would go past the last point.
        if (i >= kChartMaxPoints) break;
      }
      present[i] = PointValue(stat, row, &points[i]);
      ++i;
      // The count moves on only after a real match, so padding that merely ran into the end of the
      // array does not lengthen the axis. A match without attempts still counts, as an absent
      // point.
      count = i;
    }
    g_ChartSeriesPoints[slot] = count;
  }
  // The rest is blanked so that nothing remains of a longer series this slot held before.
  for (int j = i; j < kChartMaxPoints; ++j) {
    points[j] = 0;
    present[j] = false;
  }
  // The count comes first, since UpdateChartVisibility decides by xCount.
  UpdatePointCount(chart);
  UpdateChartVisibility();
}

// Shows either the chart or the "no chart" label, never both. The chart is rendered anew here, so
// any change to points or series has to be made before this call.
void UpdateChartVisibility() {
  LineChart* chart = Chart();
  Label* empty = g_ScreenLayer->FindLabel(ChartEmptyLabel);
  if (!chart || !empty) return;
  if (chart->xCount <= 0) {
    chart->visible = false;
    empty->visible = true;
  } else {
    chart->Render();
    chart->visible = true;
    empty->visible = false;
  }
}

// Returns the selected slot to the dashes and hidden flag it had when the screen was built. Other
// slots keep their place, and the axis shrinks if this was the longest series.
void RemoveChartSeries() {
  LineChart* chart = Chart();
  const int slot = SelectedSlot();
  if (!chart || slot < 0) return;
  g_ChartSeriesIsTeam[slot] = false;
  g_ChartSeriesTeam[slot] = g_ChartSeriesPlayer[slot] = 0;
  SetListRow(slot, "-----", "---");
  ShowSlotIcon(slot, false, 0);
  chart->seriesVisible[slot] = false;
  for (int j = 0; j < kChartMaxPoints; ++j) {
    chart->points[slot][j] = 0;
    chart->present[slot][j] = false;
  }
  g_ChartSeriesPoints[slot] = 0;
  UpdatePointCount(chart);
  UpdateChartVisibility();
}

// Sets the combos to what the clicked slot plots, so the user can vary it and add it again. A slot
// with nothing drawn leaves the combos as they are.
void ChartSeriesSelected() {
  LineChart* chart = Chart();
  const int slot = SelectedSlot();
  if (!chart || slot < 0 || !chart->seriesVisible[slot]) return;
  // The club must be loaded before the search below, because g_ChartPlayerIds holds only the
  // players of g_ChartTeam. When the club is already the current one, the reload is spared.
  if (g_ChartSeriesTeam[slot] != g_ChartTeam) {
    g_ChartTeam = g_ChartSeriesTeam[slot];
    LoadChartTeam();
  }
  ComboBox* players = Combo(ChartPlayerCombo);
  if (players) {
    if (g_ChartSeriesIsTeam[slot]) {
      players->selectedIndex = 0;
    } else {
      g_HoveredPlayer = g_ChartSeriesPlayer[slot];
      // The player's position is looked up by id. If he is not among the listed players, the combo
      // keeps its current item.
      for (int k = 0; k < kChartPlayerSlots; ++k)
        if (g_ChartPlayerIds[k] == g_ChartSeriesPlayer[slot]) {
          players->selectedIndex = k + 1;
          break;
        }
    }
  }
  if (ComboBox* competitions = Combo(ChartCompetitionCombo))
    competitions->selectedIndex = g_ChartSeriesCompetition[slot];
  if (ComboBox* statistics = Combo(ChartStatisticCombo))
    statistics->selectedIndex = g_ChartSeriesStatistic[slot];
}
