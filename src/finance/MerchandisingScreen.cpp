// Screen 805: the selling prices of the club's five articles and what each
// article earned month by month.
#include <cstdio>
#include <string>

#include "db/RecordsFinance.h"
#include "finance/FinanceMonths.h"
#include "finance/FinanceScreenParts.h"
#include "finance/FinanceScreens.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/Spinner.h"

namespace {

// The column list both queries of this screen start from. Each caller appends its own WHERE, so
// the text must keep its trailing space.
constexpr char kRowColumns[] =
    "SELECT IdSquadra, Mese, Anno, INArt1, INArt2, INArt3, INArt4, INArt5, INArt6, INArt7 FROM "
    "DatiMerchandising ";

// One sold article: column is the field SetArticlePrice writes, heading titles its grid column,
// and minimum and maximum bound both the spinner and Clamp.
struct Article {
  const char* column;
  const char* heading;
  int minimum;
  int maximum;
  int y;  // of the spinner
};
// The order is shared: entry i belongs to spinner MerchSpinnerFirst + i, to setter i and to grid
// column i + 1, after the month. Moving an entry means moving its setter and its INArt value too.
constexpr Article kArticles[kMerchArticles] = {
    {"INArt1", "Magliette", 15, 60, 195},  {"INArt2", "Palle", 15, 50, 255},
    {"INArt3", "Cappellini", 10, 40, 315}, {"INArt4", "Sciarpe", 5, 30, 375},
    {"INArt5", "Poster", 5, 15, 445},
};
constexpr int kSpinnerX = 265;

// The manager's price row: DatiMerchandising, Mese 0, IdSquadra = minus his slot.
bool OpenPriceRow(DatiMerchandisingRow10& row) {
  // The minus sign keeps a manager's prices apart from the sales rows, which are looked up by a
  // positive club id.
  row.Open(std::string(kRowColumns) + "WHERE Mese = 0 AND IdSquadra = ?", -g_CurrentManager);
  return !row.Eof();
}

// Holds a price within the article's limits: for Poster (5 to 15) a value of 20 becomes 15 and 3
// becomes 5.
int Clamp(int value, const Article& a) {
  return value < a.minimum ? a.minimum : (value > a.maximum ? a.maximum : value);
}

// Stores what the spinner shows now. Without the spinner or the price row it returns and nothing
// is written.
void SetArticlePrice(int article) {
  Spinner* spinner = g_ScreenLayer->FindSpinner(MerchSpinnerFirst + article);
  if (!spinner) return;
  DatiMerchandisingRow10 row;
  if (!OpenPriceRow(row)) return;
  row.SetField(kArticles[article].column, Clamp(spinner->value, kArticles[article]));
  row.Update();
  row.RefreshRow();
}

}  // namespace

void BuildMerchandisingScreen() {
  DatiMerchandisingRow10 prices;
  const bool hasPrices = OpenPriceRow(prices);
  // Copied before the row is closed. Without a price row these values are not used: the spinners
  // then start at the minimum.
  const int values[kMerchArticles] = {prices.INArt1, prices.INArt2, prices.INArt3, prices.INArt4,
                                      prices.INArt5};
  prices.Close();
  // A widget callback takes no argument, so each article needs a function of its own that passes
  // its index.
  const WidgetCallback setters[kMerchArticles] = {SetArticlePrice1, SetArticlePrice2, SetArticlePrice3,
                                                  SetArticlePrice4, SetArticlePrice5};
  for (int i = 0; i < kMerchArticles; ++i) {
    const Article& a = kArticles[i];
    auto* spinner = new Spinner;
    // A stored price outside the limits is shown at the nearest one; the row itself changes only
    // when a setter runs.
    spinner->Load(g_Screen, "Graphics/GUI/SpinnerBlu.rvk", kSpinnerX, a.y, 65, 17, 17, a.minimum, a.maximum,
                  Clamp(hasPrices ? values[i] : a.minimum, a), g_FontGood);
    spinner->moneyDisplay = true;
    spinner->moneyMultiplier = 1;
    // With no price row there is nowhere to store a change, so the spinner is locked.
    spinner->enabled = hasPrices;
    spinner->callback = setters[i];
    g_ScreenLayer->AddSpinner(spinner);
  }

  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid805.rvk", 355, 195, 360, 290, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(60, TextAlignLeft, "Mese");
  for (const Article& a : kArticles) grid->AddColumn(60, TextAlignRight, a.heading);
  grid->Build(g_Screen);
  g_ScreenLayer->AddGrid(grid);
  // Must come after AddGrid, because the fill looks the grid up in the layer.
  FillMerchandisingGrid();
}

void FillMerchandisingGrid() {
  Grid* grid = g_ScreenLayer->FindGrid(MerchGridSales);
  if (!grid) return;
  DatiMerchandisingRow10 rows;
  grid->rowCount = 0;
  // Without a club the grid stays empty.
  const int club = FinanceScreenClub();
  // Mese <> 0 leaves out price rows. The club is tested before a row is read, and the row limit
  // keeps Cell within the grid.
  for (rows.Open(std::string(kRowColumns) + "WHERE Mese <> 0 AND IdSquadra = ? ORDER BY Anno, Mese", club);
       club > 0 && !rows.Eof() && grid->rowCount < kGridMaxRows; rows.MoveNext()) {
    const int r = grid->rowCount++;
    std::snprintf(grid->Cell(r, 0), kGridCellSize, "%s", FinanceMonthName(rows.Mese).c_str());
    const int sales[kMerchArticles] = {rows.INArt1, rows.INArt2, rows.INArt3, rows.INArt4, rows.INArt5};
    for (int i = 0; i < kMerchArticles; ++i)
      std::snprintf(grid->Cell(r, i + 1), kGridCellSize, "%s", AmountText(sales[i], true).c_str());
  }
  grid->RedrawRows();
}

void SetArticlePrice1() { SetArticlePrice(0); }
void SetArticlePrice2() { SetArticlePrice(1); }
void SetArticlePrice3() { SetArticlePrice(2); }
void SetArticlePrice4() { SetArticlePrice(3); }
void SetArticlePrice5() { SetArticlePrice(4); }
