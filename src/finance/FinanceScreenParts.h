#pragma once
// What the finance screens share: the club on show, the two-column amount
// lists and the money texts.
#include <span>
#include <string>

#include "db/RecordsFinance.h"
#include "finance/FinanceItem.h"

class ListBox;

// Shown where a figure is missing.
constexpr char kNotAvailable[] = "n.d.";

// The current manager's club (0 when he has none).
int FinanceScreenClub();
// An amount through FormatThousands, with or without the euro sign.
std::string AmountText(double amount, bool currency);
// A list of `rows` empty rows, `rowHeight` pixels high and 160 wide, without
// a row picture, in g_FontGood, with two right-aligned columns ending at x
// offsets 75 and 155; added to the screen layer.
ListBox* AddAmountList(int x, int y, int rows, int rowHeight = 20);
// Writes a cell of a list.
void SetListCell(ListBox* list, int row, int column, const std::string& text);
// Rows 0.. of the list's column: the items' amounts in the accounts row,
// without the euro sign. Returns their sum.
double FillListedItems(ListBox* list, int column, const FinanzeRow23& row,
                       std::span<const FinanceItem> items);
