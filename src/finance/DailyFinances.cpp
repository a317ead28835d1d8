// The finance calendar.

#include "finance/DailyFinances.h"

#include <iterator>

#include "db/DbConnection.h"
#include "finance/FinanceBudgets.h"
#include "finance/FinanceLedger.h"
#include "finance/FinanceReports.h"
#include "finance/GameDateParts.h"
#include "finance/Merchandising.h"
#include "finance/RunningCosts.h"
#include "finance/SummerIncome.h"

namespace {

// Months as bits (bit m for month m).
constexpr unsigned Month(int m) { return 1u << m; }
constexpr unsigned kEveryMonth = 0x1FFEu;
constexpr unsigned kJuly = Month(7);
constexpr unsigned kAugust = Month(8);
constexpr unsigned kSummer = kJuly | kAugust;
constexpr unsigned kNotJuly = kEveryMonth & ~kJuly;
constexpr unsigned kFebruary = Month(2);
constexpr unsigned kThirtyDays = Month(4) | Month(6) | Month(9) | Month(11);

void OpenSeasonRows() { OpenFinancePeriodRows(false, 0); }
void OpenMonthRows() { OpenFinancePeriodRows(true, 0); }
void ComputeManagersBudgets() { ComputeSeasonBudget(0); }

struct CalendarEntry {
  int day;
  unsigned months;
  void (*job)();
};

// The bookings by day of the month, in the order they run within a day. On
// the first, month rows open before the report reads the month before; in
// July the season just ended is reported before the new one opens, and the
// budgets come last. Sponsors follow 5 August's season tickets; February's
// month end books before its merchandising. 29 February books nothing.
const CalendarEntry kCalendar[] = {
    {1, kJuly, PostFinanceReports},
    {1, kJuly, OpenSeasonRows},
    {1, kJuly, OpenMonthRows},
    {1, kJuly, ComputeManagersBudgets},
    {1, kNotJuly, OpenMonthRows},
    {1, kNotJuly, PostFinanceReports},
    {1, kAugust, BookTvRights},
    {4, kEveryMonth, BookSundryItems},
    {5, kSummer, BookSeasonTickets},
    {5, kAugust, BookSponsorMoney},
    {6, kEveryMonth, BookMerchandising},
    {9, kEveryMonth, BookSundryItems},
    {12, kSummer, BookSeasonTickets},
    {13, kEveryMonth, BookMerchandising},
    {15, kEveryMonth, BookSundryItems},
    {19, kSummer, BookSeasonTickets},
    {20, kEveryMonth, BookSundryItems},
    {21, kEveryMonth, BookMerchandising},
    {25, kEveryMonth, BookSundryItems},
    {26, kSummer, BookSeasonTickets},
    {27, kEveryMonth, BookMonthlyWages},
    {28, kFebruary, BookSundryItems},
    {28, kEveryMonth, BookMerchandising},
    {30, kThirtyDays, BookSundryItems},
    {31, kEveryMonth, BookSundryItems},
};

}  // namespace

int RunDailyFinances() {
  DbTransaction transaction;
  GameDateParts today;
  today.SplitCurrentDate();
  for (const CalendarEntry& entry : kCalendar) {
    if (entry.day == today.Day && (entry.months & Month(today.Month)) != 0) entry.job();
  }
  // The board letters: 2 January, 4 February, ... 24 December.
  if (today.Day == 2 * today.Month) SendBoardFinanceLetters();
  return 0;
}
