/*
 * Registers the builders of five finance screens with the dispatcher and supplies parts for
 * showing amounts. AddAmountList creates the rows as empty cells; SetListCell and FillListedItems
 * then write into them, the latter formatting values of a Finanze row through AmountText and
 * returning their unformatted sum.
 */
#include "finance/FinanceScreens.h"

#include <cstdio>

#include "db/QueryText.h"
#include "finance/FinanceScreenParts.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/ListBox.h"
#include "shell/gui/ListDrawing.h"

namespace {

constexpr int kAmountRowWidth = 160;
constexpr int kAmountColumnX[2] = {75, 155};

}  // namespace

void RegisterFinanceScreens() {
  RegisterScreenBuilder(ScreenBalance, BuildBalanceScreen);
  RegisterScreenBuilder(ScreenFinanceTrends, BuildFinanceTrendsScreen);
  RegisterScreenBuilder(ScreenTicketOffice, BuildTicketOfficeScreen);
  RegisterScreenBuilder(ScreenMerchandising, BuildMerchandisingScreen);
  RegisterScreenBuilder(ScreenWages, BuildWagesScreen);
}

int FinanceScreenClub() {
  // Manager slots start at 1, so 0 or a number above kMaxManagers yields club 0 without indexing
  // g_ManagerTeam.
  if (g_CurrentManager < 1 || g_CurrentManager > kMaxManagers) return 0;
  return g_ManagerTeam[g_CurrentManager];
}

std::string AmountText(double amount, bool currency) {
  char text[24];
  FormatThousands(text, amount, currency);
  return text;
}

ListBox* AddAmountList(int x, int y, int rows, int rowHeight) {
  auto* list = new ListBox;
  list->Load(g_Screen, "", x, y, kAmountRowWidth, rowHeight, g_FontGood);
  list->SetTextOffset(0, 0);
  for (int column : kAmountColumnX) list->AddColumn(column, TextAlignRight);
  for (int row = 0; row < rows; ++row) list->AddCell(-1, "");
  // The figures are read, not chosen.
  list->enabled = false;
  g_ScreenLayer->AddListBox(list);
  return list;
}

void SetListCell(ListBox* list, int row, int column, const std::string& text) {
  // A text too long for the cell is cut to kListBoxCellSize - 1 characters; the row must already
  // have been added.
  std::snprintf(list->cells[row][column], kListBoxCellSize, "%s", text.c_str());
}

double FillListedItems(ListBox* list, int column, const FinanzeRow23& row,
                       std::span<const FinanceItem> items) {
  // Summing in double lets several amounts near the int limit add up without integer overflow.
  double total = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const int amount = FinanceItemValue(row, items[i]);
    SetListCell(list, int(i), column, AmountText(amount, false));
    total += amount;
  }
  return total;
}
