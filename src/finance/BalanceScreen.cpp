// Screen 801: the club's incomes and expenses for the season so far and for
// the current month, the season balance and the highest wages on offer.

#include "db/QueryText.h"
#include "db/RecordsFinance.h"
#include "finance/FinanceBudgets.h"
#include "finance/FinanceMonths.h"
#include "finance/FinanceScreenParts.h"
#include "finance/FinanceScreens.h"
#include "finance/GameDateParts.h"
#include "season/SeasonGlobals.h"
#include "shell/Layers.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Label.h"
#include "shell/gui/ListBox.h"

namespace {

constexpr char kNoResult[] = "-";  // the result row of the list the result is not in
constexpr int kBalanceListRows = 10;
constexpr int kListY = 193;
constexpr int kIncomeListX = 292;
constexpr int kExpenseListX = 572;

struct LabelPlace {
  int x;
  int y;
};
constexpr LabelPlace kMonthLabels[2] = {{413, 167}, {693, 167}};
constexpr LabelPlace kWageLabels[5] = {{445, 445}, {445, 465}, {445, 485}, {645, 445}, {645, 465}};
constexpr LabelPlace kBalanceLabel = {445, 400};

// One column of both lists from a row: the items, the totals and the result
// under the list it belongs to.
void FillColumn(ListBox* income, ListBox* expense, int column, const FinanzeRow23& row) {
  const double inTotal = FillListedItems(income, column, row, kListedIncomeItems);
  const double outTotal = FillListedItems(expense, column, row, kListedExpenseItems);
  SetListCell(income, kBalanceTotalRow, column, AmountText(inTotal, true));
  SetListCell(expense, kBalanceTotalRow, column, AmountText(outTotal, true));
  // The result stands under the list it belongs to; the other list's "Utile"
  // or "Perdita" reads a dash, so that no caption stands without a figure.
  // A loss is written as the amount lost: "Perdita" already says its sign.
  const double result = inTotal - outTotal;
  SetListCell(income, kBalanceResultRow, column, result >= 0 ? AmountText(result, true) : kNoResult);
  SetListCell(expense, kBalanceResultRow, column, result < 0 ? AmountText(-result, true) : kNoResult);
}

// A period without its row: every figure "n.d.", the results too.
void FillColumnNotAvailable(ListBox* income, ListBox* expense, int column) {
  for (int i = 0; i < kListedIncomeCount; ++i) SetListCell(income, i, column, kNotAvailable);
  for (int i = 0; i < kListedExpenseCount; ++i) SetListCell(expense, i, column, kNotAvailable);
  for (ListBox* list : {income, expense}) {
    SetListCell(list, kBalanceTotalRow, column, kNotAvailable);
    SetListCell(list, kBalanceResultRow, column, kNotAvailable);
  }
}

Label* AddLabel(LabelPlace place, int alignment, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(place.x, place.y, "", font);
  label->SetAlignment(alignment);
  g_ScreenLayer->AddLabel(label);
  return label;
}

}  // namespace

void BuildBalanceScreen() {
  AddAmountList(kIncomeListX, kListY, kBalanceListRows);
  AddAmountList(kExpenseListX, kListY, kBalanceListRows);
  for (LabelPlace place : kMonthLabels) AddLabel(place, LabelAlignCentre, g_FontGood);
  const int club = FinanceScreenClub();
  for (int level = WageLevelLeader; level <= WageLevelProspect; ++level) {
    Label* label = AddLabel(kWageLabels[level - 1], LabelAlignRight, g_FontGood);
    label->text = club > 0 ? AmountText(MaxWageOffer(club, level), true) : kNotAvailable;
  }
  AddLabel(kBalanceLabel, LabelAlignRight, g_FontGoodOrange);
  FillBalanceScreen();
}

void FillBalanceScreen() {
  ListBox* income = g_ScreenLayer->FindListBox(BalanceListIncome);
  ListBox* expense = g_ScreenLayer->FindListBox(BalanceListExpense);
  Label* balance = g_ScreenLayer->FindLabel(BalanceLabelBalance);
  if (!income || !expense || !balance) return;
  GameDateParts today;
  today.SplitCurrentDate();
  for (int id : {BalanceLabelMonth1, BalanceLabelMonth2}) {
    if (Label* month = g_ScreenLayer->FindLabel(id)) month->text = FinanceMonthName(today.Month);
  }

  FinanzeRow23 rows;
  BaseQueryText(20);
  rows.Open(AppendQueryText(
      "%s WHERE IdSquadra=%d AND ((Mese=0 AND Anno=%d) OR (Mese=%d AND Anno=%d)) ORDER BY Mese",
      FinanceScreenClub(), g_SeasonYear, today.Month, today.Year));
  // Column 1 the season row, column 2 the month row; either may be missing.
  const bool hasClub = FinanceScreenClub() > 0;
  if (hasClub && !rows.Eof() && rows.Mese == 0) {
    FillColumn(income, expense, 0, rows);
    balance->text = AmountText(rows.Bilancio, true);
    rows.MoveNext();
  } else {
    FillColumnNotAvailable(income, expense, 0);
    balance->text = kNotAvailable;
  }
  if (hasClub && !rows.Eof() && rows.Mese == today.Month) {
    FillColumn(income, expense, 1, rows);
  } else {
    FillColumnNotAvailable(income, expense, 1);
  }
  rows.Close();
}
