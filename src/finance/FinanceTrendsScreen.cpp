// Screen 802: a month of the season against the month before it, and one
// series of figures over the season on a line chart.
#include <cstdint>
#include <cstdio>
#include <string>

#include "db/QueryText.h"
#include "db/RecordsFinance.h"
#include "finance/FinanceItem.h"
#include "finance/FinanceMonths.h"
#include "finance/FinanceScreenParts.h"
#include "finance/FinanceScreens.h"
#include "finance/GameDateParts.h"
#include "season/SeasonGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Label.h"
#include "shell/gui/LineChart.h"
#include "shell/gui/ListBox.h"

namespace {

// Every item a total counts has its row, so the rows are closer than on the
// other finance screens and the month choice and the chart move to make room.
static_assert(kTrendsTotalRow == kListedIncomeCount);
// Items fill rows 0 to 7 and the total is row 8, so each list has nine rows.
constexpr int kTrendsListRows = kTrendsTotalRow + 1;
constexpr int kListY = 200;
constexpr int kListRowHeight = 15;
constexpr int kIncomeListX = 292;
constexpr int kExpenseListX = 572;
constexpr int kMonthLabelY = 180;
constexpr int kMonthComboX = 250;
constexpr int kMonthComboY = 160;
constexpr int kSeriesComboX = 300;
constexpr int kSeriesComboY = 354;
constexpr int kChartX = 203;
constexpr int kChartY = 376;
// Labels 1 and 3 the previous month, 2 and 4 the chosen one.
constexpr int kMonthLabelX[4] = {333, 413, 613, 693};

constexpr char kComboArrow[] = "Graphics/GUI/BCBlu.rvk";
constexpr int kComboWidth = 102;
constexpr int kComboHeight = 17;
constexpr int kComboArrowWidth = 17;

// The chart's series, by the index of combo box 1.
enum ChartSeries {
  // Each value is at once the combo box index, the place in kSeriesNames and the place in
  // kSeriesUnits, so the three must keep the same order. SeriesArenaCosts also serves as the upper
  // bound when the box is filled and the unit is chosen.
  SeriesTicketsMonthly = 0,
  SeriesTicketsPerMatch = 1,
  SeriesSpectators = 2,
  SeriesMerchandising = 3,
  SeriesArenaCosts = 4,
};
constexpr const char* kSeriesNames[] = {"Biglietti (mensile)", "Biglietti a partita", "Spettatori",
                                        "Merchandising", "Spese impianto"};

// Competizione 0 leaves out friendlies, which BookHomeMatchReceipts also stores here. The
// managers' price rows carry 0 as well, but their negative club key already keeps them out.
constexpr char kMatchRowsSql[] =
    "SELECT Id, IdSquadra, Data, Spettatori, BigliettiVIP, BigliettiNORM, BigliettiCURVA, IncassoVip, "
    "IncassoNORM, IncassoCURVA, Competizione, Fase, Girone, Giornata, Avversario FROM DatiPartite "
    "WHERE Competizione <> 0 AND IdSquadra = %i ORDER BY Giornata, Competizione";

// The calendar year of a month of the running season.
int SeasonMonthYear(int month) { return month >= 7 ? g_SeasonYear : g_SeasonYear + 1; }

// One month's column of both lists: every item its total counts, the
// expense list's spare rows empty, and the totals on one line.
void FillMonthColumn(ListBox* income, ListBox* expense, int column, const FinanzeRow23& row) {
  // FillListedItems writes the item cells and returns their sum, so the total always agrees with
  // the rows shown above it.
  const double incomeTotal = FillListedItems(income, column, row, kListedIncomeItems);
  const double expenseTotal = FillListedItems(expense, column, row, kListedExpenseItems);
  for (int i = kListedExpenseCount; i < kTrendsTotalRow; ++i) SetListCell(expense, i, column, "");
  SetListCell(income, kTrendsTotalRow, column, AmountText(incomeTotal, true));
  SetListCell(expense, kTrendsTotalRow, column, AmountText(expenseTotal, true));
}

void FillMonthColumnNotAvailable(ListBox* income, ListBox* expense, int column) {
  for (int i = 0; i <= kTrendsTotalRow; ++i) {
    SetListCell(income, i, column, kNotAvailable);
    // The expense list's spare rows have no caption: they stay empty.
    SetListCell(expense, i, column, i < kListedExpenseCount || i == kTrendsTotalRow ? kNotAvailable : "");
  }
}

ComboBox* AddCombo(const char* box, int x, int y, int listHeight) {
  auto* combo = new ComboBox;
  // The row count follows from the list height by whole division: 86 / 17 gives 5 for the five
  // series, 205 / 17 gives 12 for the twelve months.
  combo->Load(g_Screen, box, x, y, kComboWidth, kComboHeight, listHeight, kComboArrow, kComboArrowWidth, "",
              0, "", 0, listHeight / kComboHeight, g_FontArial8);
  g_ScreenLayer->AddComboBox(combo);
  return combo;
}

// What the values of each series count, written over the chart's y axis.
constexpr const char* kSeriesUnits[] = {"migliaia di \x80", "migliaia di biglietti", "spettatori",
                                        "migliaia di \x80", "migliaia di \x80"};

// The chosen series' values in query order, at most kChartMaxPoints, and under
// each monthly value its month's short name.
int ReadSeries(int series, int (&values)[kChartMaxPoints], std::string (&months)[kChartMaxPoints]) {
  const int club = FinanceScreenClub();
  int count = 0;
  if (club <= 0) return 0;
  if (series == SeriesTicketsPerMatch || series == SeriesSpectators) {
    DatiPartiteRow15b rows;
    // The 16 spare bytes are enough for any club id: %i gives way to at most 11 characters.
    char sql[sizeof kMatchRowsSql + 16];
    std::snprintf(sql, sizeof sql, kMatchRowsSql, club);
    for (rows.Open(sql); !rows.Eof() && count < kChartMaxPoints; rows.MoveNext()) {
      // A match row holds tickets sold by sector, not prices. Their sum is cut to whole thousands,
      // so 200 + 1,300 + 3,499 = 4,999 tickets plot as 4. The month names stay empty for both
      // match series.
      values[count++] = series == SeriesSpectators
                            ? rows.Spettatori
                            : (rows.BigliettiVIP + rows.BigliettiNORM + rows.BigliettiCURVA) / 1000;
    }
    return count;
  }
  FinanzeRow23 rows;
  BaseQueryText(20);
  // Mese 0 marks the club's yearly row, whose season figures would otherwise appear as one more
  // month.
  for (rows.Open(AppendQueryText("%s WHERE IdSquadra=%i AND Mese <> 0 ORDER BY Mese", club));
       !rows.Eof() && count < kChartMaxPoints; rows.MoveNext()) {
    // The name is stored before count goes up in the switch, so name and value share one index.
    months[count] = FinanceMonthShort(rows.Mese);
    switch (series) {
      case SeriesMerchandising:
        values[count++] = rows.INMerchandising / 1000;
        break;
      case SeriesArenaCosts:
        values[count++] = rows.OUTSpeseImpianto / 1000;
        break;
      default:
        // The monthly tickets series lands here. The sum is widened first because two int amounts
        // of 1.5 billion each would overflow; after the division by 1000 it fits an int again.
        values[count++] = static_cast<int>((int64_t{rows.INBigliettiCamp} + rows.INBigliettiCoppa) / 1000);
        break;
    }
  }
  return count;
}

}  // namespace

void BuildFinanceTrendsScreen() {
  GameDateParts today;
  today.SplitCurrentDate();
  const int month = today.Month;
  // Income must be added before expense: the insertion order gives the lists the ids 1 and 2 by
  // which CompareMonths finds them.
  AddAmountList(kIncomeListX, kListY, kTrendsListRows, kListRowHeight);
  AddAmountList(kExpenseListX, kListY, kTrendsListRows, kListRowHeight);
  for (int x : kMonthLabelX) {
    auto* label = new Label;
    label->Init(x, kMonthLabelY, "", g_FontGood);
    label->SetAlignment(LabelAlignCentre);
    g_ScreenLayer->AddLabel(label);
  }
  // The series box comes first and the month box second, matching TrendsComboChart and
  // TrendsComboMonth; swapping them would make each callback read the other's choice.
  ComboBox* chart = AddCombo("Graphics/GUI/ComboBlu100x5.rvk", kSeriesComboX, kSeriesComboY, 86);
  for (int i = SeriesTicketsMonthly; i <= SeriesArenaCosts; ++i) chart->AddItem(kSeriesNames[i], i);
  chart->selectedIndex = SeriesTicketsMonthly;
  chart->callback = FillFinanceChart;
  ComboBox* months = AddCombo("Graphics/GUI/ComboBlu100x12.rvk", kMonthComboX, kMonthComboY, 205);
  for (int m = 1; m <= 12; ++m) months->AddItem(FinanceMonthName(m).c_str(), m);
  // The index is the month less one, so October (10) selects index 9; a month outside 1 to 12
  // falls back on January.
  months->selectedIndex = month >= 1 && month <= 12 ? month - 1 : 0;
  months->callback = CompareMonths;

  auto* graph = new LineChart;
  graph->Load(g_Screen, "Graphics/Sfondi/SfGraph802.rvk", kChartX, kChartY, g_FontArial8);
  graph->SetMargins(40, 15, 15, 25);
  graph->axisColour = ChartColour{255, 255, 255};
  graph->AddSeriesColour(255, 0, 0);
  // The chart starts empty and hidden; FillFinanceChart shows it once the series has at least one
  // point.
  graph->xCount = 0;
  graph->visible = false;
  g_ScreenLayer->AddChart(graph);

  // Both fillers look their widgets up by id and return without doing anything if one is absent,
  // so they run after everything has been added.
  CompareMonths();
  FillFinanceChart();
}

void CompareMonths() {
  ListBox* income = g_ScreenLayer->FindListBox(TrendsListIncome);
  ListBox* expense = g_ScreenLayer->FindListBox(TrendsListExpense);
  ComboBox* months = g_ScreenLayer->FindComboBox(TrendsComboMonth);
  if (!income || !expense || !months || months->selectedIndex < 0) return;
  const int month = months->selectedIndex + 1;
  // With a season begun in 2001, January is 2002 and is compared with December 2001. July is 2001
  // and is compared with June 2001, a month of the season before.
  const int year = SeasonMonthYear(month);
  const int previous = month == 1 ? 12 : month - 1;
  const int previousYear = month == 1 ? year - 1 : year;
  const std::string shown[2] = {FinanceMonthShort(previous) + " " + std::to_string(previousYear),
                                FinanceMonthShort(month) + " " + std::to_string(year)};
  for (int id = 1; id <= 4; ++id) {
    // Labels 1 and 3 take the previous month, 2 and 4 the chosen one, since (id - 1) % 2 gives 0,
    // 1, 0, 1.
    if (Label* label = g_ScreenLayer->FindLabel(id)) label->text = shown[(id - 1) % 2];
  }

  FinanzeRow23 rows;
  BaseQueryText(20);
  rows.Open(
      AppendQueryText("%s WHERE IdSquadra=%i AND ((Mese = %i AND Anno = %i) OR (Mese = %i AND Anno = %i)) "
                      "ORDER By Anno, Mese",
                      FinanceScreenClub(), previous, previousYear, month, year));
  const bool hasClub = FinanceScreenClub() > 0;
  // The query sorts the earlier month first, but either row may be missing. If the first row is
  // not the previous month it must be the chosen one, so the cursor stays on it for column 1. When
  // June has no row, for instance, column 0 reads not available and July still fills its own
  // column.
  if (hasClub && !rows.Eof() && rows.Mese == previous && rows.Anno == previousYear) {
    FillMonthColumn(income, expense, 0, rows);
    rows.MoveNext();
  } else {
    FillMonthColumnNotAvailable(income, expense, 0);
  }
  if (hasClub && !rows.Eof()) {
    FillMonthColumn(income, expense, 1, rows);
  } else {
    FillMonthColumnNotAvailable(income, expense, 1);
  }
  rows.Close();
}

void FillFinanceChart() {
  LineChart* graph = g_ScreenLayer->FindChart(TrendsChart);
  ComboBox* series = g_ScreenLayer->FindComboBox(TrendsComboChart);
  if (!graph || !series) return;
  int values[kChartMaxPoints] = {};
  std::string months[kChartMaxPoints];
  const int count = ReadSeries(series->selectedIndex, values, months);
  graph->xCount = count;
  // All the labels are copied, not just count of them, so month names from an earlier choice are
  // cleared when a match series leaves them empty.
  for (int i = 0; i < kChartMaxPoints; ++i) graph->xLabels[i] = months[i];
  const int chosen = series->selectedIndex;
  // The check keeps an index of -1, with nothing selected, from reading outside kSeriesUnits.
  graph->unitText = chosen >= 0 && chosen <= SeriesArenaCosts ? kSeriesUnits[chosen] : "";
  for (int i = 0; i < kChartMaxPoints; ++i) {
    graph->points[0][i] = i < count ? values[i] : 0;
    // Slots past count are zeroed and marked absent, so a shorter series keeps no points of the
    // longer one shown before it.
    graph->present[0][i] = i < count;
  }
  graph->visible = count > 0;
  if (count > 0) graph->Render();
}
