// Sundry items and wages.

#include "finance/RunningCosts.h"

#include <cmath>

#include "db/DbConnection.h"
#include "db/RecordsPlayers.h"
#include "finance/ClubAccountsWalk.h"
#include "finance/FinanceLedger.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kMonthsInYear = 12;

// The yearly wage sum of a club from a list of (club, sum) in order of club; 0 without a row.
int64_t WageSum(GiocatoriRow2c& sums, int club) {
  // The lookup counts on a list sorted by club, which is why both wage queries end in ORDER BY. A
  // club with no players or no staff has no group and gets 0.
  return SeekClubRow(sums, club, [](const GiocatoriRow2c& s) { return s.Idsquadra; }) ? sums.SumStipendio : 0;
}

}  // namespace

// With rating 70, division 2, capacity 5,000 and draws 49, 99 and 999: income 20 x 50 + 1,400 =
// 2,400, costs 15 x 100 + 2,000 = 3,500, arena (1,000 + 2,500) / 2 = 1,750.
SundryItems ComputeSundryItems(int rating, int division, int capacity, int incomeDraw, int costDraw,
                               int arenaDraw) {
  SundryItems items;
  items.otherIncome = 20 * int64_t{incomeDraw % 100 + 1} + 20 * int64_t{rating};
  items.otherCosts = 15 * int64_t{costDraw % 100 + 1} + 2000;
  items.arenaCosts = static_cast<int64_t>(std::trunc(arenaDraw % 2000 + 1 + capacity * 0.5));
  // The range test also keeps a division of 0 from dividing by zero; a club outside 1..3 bears the
  // full cost.
  if (division >= 1 && division <= 3) items.arenaCosts /= division;
  return items;
}

// The remainder is dropped each month: 100,000 a year gives 8,333, or 99,996 over twelve months.
int64_t MonthlyWage(int64_t yearlySum) { return yearlySum / kMonthsInYear; }

void BookSundryItems() {
  DbTransaction transaction;
  ManagerAmounts income{};
  ManagerAmounts costs{};
  ManagerAmounts arena{};
  WalkClubAccounts(true, [&](ClubAccounts& a) {
    // Three separate statements fix the order of the draws. As arguments of one call they could be
    // evaluated in any order, and the same generator state could give other results.
    const int incomeDraw = GameRand();
    const int costDraw = GameRand();
    const int arenaDraw = GameRand();
    const SundryItems items =
        ComputeSundryItems(a.rating, a.division, a.capacity, incomeDraw, costDraw, arenaDraw);
    a.changes.Book(FinanceItemOtherIncome, items.otherIncome);
    a.changes.Book(FinanceItemOtherCosts, items.otherCosts);
    a.changes.Book(FinanceItemArenaCosts, items.arenaCosts);
    // Gathered by slot during the walk and written to the month rows once it is over.
    income[a.slot] += items.otherIncome;
    costs[a.slot] += items.otherCosts;
    arena[a.slot] += items.arenaCosts;
  });
  AddToManagersMonthlyRows(FinanceItemArenaCosts, arena);
  AddToManagersMonthlyRows(FinanceItemOtherCosts, costs);
  AddToManagersMonthlyRows(FinanceItemOtherIncome, income);
}

void BookMonthlyWages() {
  DbTransaction transaction;
  GiocatoriRow2c players;
  // HAVING leaves out club 0, whose players are under no club.
  players.Open("FROM Giocatori GROUP BY Giocatori.IdSquadra HAVING Giocatori.IdSquadra>0 ORDER BY IdSquadra");
  GiocatoriRow2c staff;
  staff.Open(
      "SELECT Squadra,Sum(Staff.Stipendio) FROM Staff GROUP BY Staff.Squadra HAVING Staff.Squadra>0 ORDER "
      "BY Squadra");
  ManagerAmounts playerWages{};
  ManagerAmounts staffWages{};
  WalkClubAccounts(false, [&](ClubAccounts& a) {
    // Players and staff are truncated apart: yearly sums of 90 and 90 give 7 + 7 = 14, not 180 /
    // 12 = 15.
    const int64_t forPlayers = MonthlyWage(WageSum(players, a.id));
    const int64_t forStaff = MonthlyWage(WageSum(staff, a.id));
    a.changes.Book(FinanceItemPlayerWages, forPlayers);
    a.changes.Book(FinanceItemStaffWages, forStaff);
    playerWages[a.slot] += forPlayers;
    staffWages[a.slot] += forStaff;
  });
  AddToManagersMonthlyRows(FinanceItemPlayerWages, playerWages);
  AddToManagersMonthlyRows(FinanceItemStaffWages, staffWages);
}
