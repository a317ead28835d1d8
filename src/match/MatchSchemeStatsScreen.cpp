// Screen 1102: the score minute by minute, the two sides compared, and what
// each play of one side has brought.

#include <algorithm>
#include <cstdio>
#include <string>

#include "db/RecordsTraining.h"
#include "match/ClubSetPlays.h"
#include "match/LiveMatchState.h"
#include "match/MatchScreenParts.h"
#include "match/MatchScreens.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/ListDrawing.h"

namespace {

// Builds a live-match screen from the match's global counters: a score chart, a grid of plays,
// figures for the selected play and a comparison of the two teams. BuildMatchSchemeStatsScreen
// adds each widget to g_ScreenLayer first; the Fill functions then look it up there by id and
// write into it. Chart and comparison are filled once, while choosing a grid row runs
// ShowPlayStats again through rowCallback. The plays' figures are those of the side in
// g_MatchTacticsTeam.
constexpr int kChart = 1;
constexpr int kPlayGrid = 1;
// AddLabel takes no id, so these values rely on the order in which BuildMatchSchemeStatsScreen
// adds the labels: six for the play, ten figures in pairs, then the two names. A label added in
// between would shift the later ids.
enum SchemeStatsLabelIds {
  StatsLabelPlayName = 1,
  StatsLabelPlayPoints = 2,
  StatsLabelFreeThrows = 3,
  StatsLabelTwos = 4,
  StatsLabelThrees = 5,
  StatsLabelSteals = 6,
  StatsLabelFirstFigure = 7,  // 7..16: paint, threes, starters, bench, best player; left team 0
  StatsLabelHomeName = 17,
  StatsLabelAwayName = 18,
};
// Column 4 gets no AddColumn call: the id travels with its row, without a heading, for
// ShowPlayStats to read back.
enum PlayGridColumn { PlayGridName = 0, PlayGridId = 4 };
constexpr int kComparisonRows = 5;
constexpr int kNameColumnWidth = 132;

struct ExtraPlay {
  const char* name;
  int id;
};
constexpr ExtraPlay kExtraPlays[] = {
    {"Contropiede", PlayFastBreak}, {"Transizione", PlayTransition}, {"Libero", PlayFree}};

Label* AddLabel(int x, int y, const char* text, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  g_ScreenLayer->AddLabel(label);
  return label;
}

void SetLabel(int id, const char* text) { g_ScreenLayer->FindLabel(id)->text = text; }

void SetLabelInt(int id, int value) { SetLabel(id, std::to_string(value).c_str()); }

void FillScoreChart() {
  LineChart* chart = g_ScreenLayer->FindChart(kChart);
  // At clock 754 minutes is 12: the axis spans 12, entries 1 to 11 are marked present and the
  // later ones are zeroed. Below clock 60 the chart is hidden and not rendered, with xCount held
  // at 1.
  const int minutes = g_MatchClock / 60;
  // The x axis spans the minutes played, so that the chart reads as it grows.
  chart->xCount = std::min(std::max(minutes, 1), kChartMaxPoints - 1);
  for (int i = 1; i < kChartMaxPoints && i < kMatchMinutes; ++i) {
    const bool played = i < minutes;
    for (int t = 0; t < kMatchTeams; ++t) {
      chart->points[t][i] = played ? g_ScoreByMinute[t][i] : 0;
      chart->present[t][i] = played;
    }
  }
  chart->seriesVisible[0] = chart->seriesVisible[1] = true;
  chart->visible = minutes != 0;
  if (minutes != 0) chart->Render();
}

void FillPlayGrid() {
  Grid* grid = g_ScreenLayer->FindGrid(kPlayGrid);
  SchemiRow35c schemes;
  schemes.Open(std::string(kSchemiColumns) + " FROM Schemi WHERE Tipo=1");
  int row = 0;
  for (; !schemes.Eof(); schemes.MoveNext(), ++row) {
    std::snprintf(grid->Cell(row, PlayGridName), kGridCellSize, "%s", static_cast<const char*>(schemes.Nome));
    const int shooters[3] = {schemes.T1, schemes.T2, schemes.T3};
    for (int k = 0; k < 3; ++k)
      std::snprintf(grid->Cell(row, 1 + k), kGridCellSize, "%s", RoleWord(shooters[k]));
    std::snprintf(grid->Cell(row, PlayGridId), kGridCellSize, "%i", static_cast<int>(schemes.Id));
  }
  for (const ExtraPlay& play : kExtraPlays) {
    std::snprintf(grid->Cell(row, PlayGridName), kGridCellSize, "%s", play.name);
    for (int k = 0; k < 3; ++k) std::snprintf(grid->Cell(row, 1 + k), kGridCellSize, "X");
    std::snprintf(grid->Cell(row, PlayGridId), kGridCellSize, "%i", play.id);
    ++row;
  }
  grid->rowCount = row;
  grid->Build(g_Screen);
  // Row 0 exists even when Schemi gives no rows, because the extra plays are appended after them.
  grid->selectedRow = 0;
  grid->RedrawRows();
}

// The first roster row with the side's highest Val; row 0 when none is above 0.
int BestPlayerRow(int team) {
  int best = 0, bestVal = 0;
  for (int i = 0; i < kMatchRosterRows; ++i) {
    // Strictly greater keeps the earlier of equal rows: values -3, 8, 8 give row 1.
    if (g_MatchStats[team][i][BoxVal] > bestVal) {
      bestVal = g_MatchStats[team][i][BoxVal];
      best = i;
    }
  }
  return best;
}

void FillTeamComparison() {
  for (int t = 0; t < kMatchTeams; ++t) {
    int starters = 0;
    // Counts the starting five, whoever is on court now. The bench figure is the rest of the
    // score: 78 points with 55 from the starters leave 23, so the two add up to the team's score.
    for (int k = 0; k < kOnCourt; ++k) starters += g_MatchStats[t][g_StartingFive[t][k]][BoxPunti];
    const int figures[kComparisonRows - 1] = {g_PointSplits[t][SplitPaint], g_PointSplits[t][SplitThrees],
                                              starters, g_MatchScore[t] - starters};
    // Row r and team t give the id 7 + 2r + t, so team 1's bench points go to label 7 + 6 + 1 =
    // 14.
    for (int r = 0; r < kComparisonRows - 1; ++r) SetLabelInt(StatsLabelFirstFigure + 2 * r + t, figures[r]);
    SetLabel(StatsLabelFirstFigure + 2 * (kComparisonRows - 1) + t,
             MatchPlayerName(t, BestPlayerRow(t), PlayerNameInList).c_str());
  }
}

// A team name cut to its column, which the other team's name follows: a
// long name ends in "." where it is cut.
std::string FittedName(const std::string& name) { return FitTextToWidth(g_FontGood, name, kNameColumnWidth); }

}  // namespace

void FormatShotShare(char* out, int size, int made, int tried) {
  // No attempts gives 0.0 instead of a division by zero; 7 made of 9 gives 77.8.
  const double share = tried > 0 ? 100.0 * made / tried : 0.0;
  std::snprintf(out, static_cast<size_t>(size), "%i / %i  %3.1f %%", made, tried, share);
}

void BuildMatchSchemeStatsScreen() {
  AddBackToMatchButton();
  auto* chart = new LineChart;
  chart->Load(g_Screen, "Graphics/Sfondi/SfGraph1102.rvk", 330, 425, g_FontArial8);
  chart->SetMargins(40, 15, 15, 25);
  chart->unitText = "punti, minuto per minuto";
  chart->axisColour = ChartColour{255, 255, 255};
  chart->AddSeriesColour(255, 255, 0);
  chart->AddSeriesColour(255, 0, 0);
  g_ScreenLayer->AddChart(chart);
  FillScoreChart();
  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid403.rvk", 33, 203, 250, 140, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(130, LabelAlignLeft, "Nome");
  for (const char* title : {"Opz1", "Opz2", "Opz3"}) grid->AddColumn(40, LabelAlignCentre, title);
  grid->rowsReact = true;
  grid->rowCallback = ShowPlayStats;
  g_ScreenLayer->AddGrid(grid);
  FillPlayGrid();
  for (int k = 0; k < 6; ++k) AddLabel(135, 355 + 25 * k, "", g_FontGood);
  for (int r = 0; r < kComparisonRows; ++r) {
    AddLabel(475, 225 + 25 * r, "", g_FontGood);
    AddLabel(615, 225 + 25 * r, "", g_FontGood);
  }
  AddLabel(475, 200, FittedName(g_MatchTeamNames[0]).c_str(), g_FontGood);
  AddLabel(615, 200, FittedName(g_MatchTeamNames[1]).c_str(), g_FontGood);
  FillTeamComparison();
  // The play labels were added empty, so the row that FillPlayGrid selected is written into them
  // here, once they exist.
  ShowPlayStats();
}

void ShowPlayStats() {
  Grid* grid = g_ScreenLayer->FindGrid(kPlayGrid);
  const int row = grid->selectedRow;
  if (row < 0 || row >= grid->rowCount) return;
  const int play = grid->CellInt(row, PlayGridId);
  // The id indexes g_PlayCounters, so it is checked against the table's size first. On an early
  // return the labels keep what they showed.
  if (play < 0 || play >= kPlayIds) return;
  const PlayCounterRow& c = g_PlayCounters[g_MatchTacticsTeam == 1 ? 1 : 0][play];
  SetLabel(StatsLabelPlayName, grid->CellText(row, PlayGridName));
  SetLabelInt(StatsLabelPlayPoints, c[CounterPoints]);
  char text[64];
  FormatShotShare(text, sizeof text, c[CounterFreeThrowsMade], c[CounterFreeThrowsTried]);
  SetLabel(StatsLabelFreeThrows, text);
  FormatShotShare(text, sizeof text, c[CounterTwosMade], c[CounterTwosTried]);
  SetLabel(StatsLabelTwos, text);
  FormatShotShare(text, sizeof text, c[CounterThreesMade], c[CounterThreesTried]);
  SetLabel(StatsLabelThrees, text);
  SetLabelInt(StatsLabelSteals, c[CounterStealBalance]);
}
