#pragma once
// The finance screens of the current manager's club: the balance (801), the
// monthly trends with their chart (802), the ticket office (803), the
// merchandising prices (805) and the wages and contracts (806). Widget ids
// are the 1-based insertion numbers of each kind on the screen layer.

// Registers the builders of screens 801 to 806 with the screen dispatcher.
void RegisterFinanceScreens();

// Balance: incomes and expenses of the season and of the current month.
enum BalanceWidget {
  BalanceListIncome = 1,
  BalanceListExpense = 2,
  BalanceLabelMonth1 = 1,
  BalanceLabelMonth2 = 2,
  BalanceLabelFirstWage = 3,  // labels 3..7: the wage limits of the role levels 1..5
  BalanceLabelBalance = 8,
};
// Rows of the two balance lists (0-based).
constexpr int kBalanceTotalRow = 8;
constexpr int kBalanceResultRow = 9;
void BuildBalanceScreen();
void FillBalanceScreen();

// Trends: a month against the month before it, and one series on the chart.
enum TrendsWidget {
  TrendsListIncome = 1,
  TrendsListExpense = 2,
  TrendsComboChart = 1,
  TrendsComboMonth = 2,
  TrendsChart = 1,
};
// The totals' row of the two trends lists (0-based): the income items fill
// the rows above it, the fewer expense items leave the last ones empty.
constexpr int kTrendsTotalRow = 8;
void BuildFinanceTrendsScreen();
// Fills the two lists and labels 1-4 for the month chosen in combo box 2.
void CompareMonths();
// Fills the chart with the series chosen in combo box 1.
void FillFinanceChart();

// Ticket office: the three ticket prices and the takings of the home matches.
enum TicketWidget {
  TicketIconsTickets = 1,
  TicketIconsLogos = 2,
  TicketSpinnerVip = 1,
  TicketSpinnerNorm = 2,
  TicketSpinnerCurva = 3,
  TicketGridGates = 1,
};
void BuildTicketOfficeScreen();
void FillGateGrid();
void SetTicketPriceVip();
void SetTicketPriceNorm();
void SetTicketPriceCurva();

// Merchandising: the five article prices and the monthly sales.
enum MerchWidget {
  MerchSpinnerFirst = 1,  // spinners 1..5: articles 1..5
  MerchGridSales = 1,
};
constexpr int kMerchArticles = 5;
void BuildMerchandisingScreen();
void FillMerchandisingGrid();
void SetArticlePrice1();
void SetArticlePrice2();
void SetArticlePrice3();
void SetArticlePrice4();
void SetArticlePrice5();

// Wages: the players' contracts and the season budget.
enum WagesWidget {
  WagesIconsFlags = 1,
  WagesListPlayers = 1,
  WagesLabelBudget = 1,
  WagesLabelCommitted = 2,
  WagesLabelAvailable = 3,
};
constexpr int kWagesPlayerRows = 14;  // a squad holds at most 14 players
// The players, then the staff's line, the season's share of the wages and
// the indemnities and fees of the season's deals.
constexpr int kWagesRows = kWagesPlayerRows + 3;
constexpr int kWagesIdCell = 7;  // hidden cell: the player id
// The list row last chosen with a player in it, -1 when none.
extern int g_WagesSelectedRow;
void BuildWagesScreen();
void FillWagesScreen();
void OnWagesRowClick();
