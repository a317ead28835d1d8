// Season tickets, TV rights and sponsors.

#include "finance/SummerIncome.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "db/DbConnection.h"
#include "db/RecordsStaff.h"
#include "finance/ClubAccountsWalk.h"
#include "finance/FinanceLedger.h"
#include "finance/FinanceMoney.h"
#include "finance/RoundMoney.h"
#include "db/Competitions.h"
#include "db/QueryText.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kBigArena = 8000;  // from here on a quarter of the seats is kept back
constexpr int kTvPerHolder = 40;
constexpr int64_t kTvHoldersCap = 400000;  // the holders' part of the TV money at most
constexpr int64_t kTvA1Bonus = 400000;
constexpr int kTvDrawStep = 2000;
constexpr int64_t kSponsorUnit = 1000;  // SoldiContratto and the drawn sums are in thousands

// The sum of a manager's sponsor contracts, in currency units.
int64_t ContractSponsorMoney(int slot) {
  SponsorRow2b contracts;
  // g_QueryText is a shared buffer, so the query is opened right after the text is written.
  std::snprintf(g_QueryText, sizeof g_QueryText, "FROM Sponsor WHERE Utente=%d", slot);
  contracts.Open(g_QueryText);
  int64_t money = 0;
  // Widened before the multiplication, so that a large contract in thousands does not overflow an
  // int.
  for (; !contracts.Eof(); contracts.MoveNext()) money += int64_t{contracts.SoldiContratto} * kSponsorUnit;
  return money;
}

}  // namespace

int64_t SeasonTicketSeats(int capacity) {
  const int64_t c = capacity;
  // The seats kept back are truncated. 7,999 seats keep back 1,599 and offer 6,400, while 8,000
  // keep back 2,000 and offer 6,000.
  return c >= kBigArena ? c - c * 25 / 100 : c - c * 20 / 100;
}

// For capacity 5,000, rating 70, A2, objective 3 and draw 49: 4,000 seats, base 600, total 1,400 +
// 360 + 300 = 2,060, so 515 tickets at 120 make 61,800. In A1 1,200 more join the total: 815
// tickets at 180.
SeasonTicketSale SeasonTicketDay(int capacity, int rating, int division, int objective, int draw) {
  const int64_t seats = SeasonTicketSeats(capacity);
  const int64_t base = seats * 15 / 100;
  int64_t total = (seats / 2) * rating / 100 + base * objective / 5 + base * (draw % 100 + 1) / 100;
  // The term is 0 for A2; the test keeps a higher division number from turning it negative.
  if (division <= DivisionA2) total += (seats * 30 / 100) * (DivisionA2 - division);
  SeasonTicketSale sale;
  sale.tickets = total / 4;  // a quarter of the campaign on each of its days
  sale.money = sale.tickets * SeasonTicketPrice(rating, division);
  return sale;
}

int SeasonTicketPrice(int rating, int division) {
  return division == DivisionA1 ? 110 + rating : 50 + rating;
}

// The holders' part reaches its cap at 10,000 holders. With 5,100 holders in A2 and draw 0 the sum
// is 204,000 + 2,000 = 206,000, which rounds to 210,000.
int TvRightsMoney(int64_t holders, int division, int draw) {
  int64_t tv = std::min(holders * kTvPerHolder, kTvHoldersCap);
  if (division == DivisionA1 || division == DivisionA2) tv += (DivisionA2 - division) * kTvA1Bonus;
  tv += int64_t{draw % 100 + 1} * kTvDrawStep;
  return RoundMoney(ClampMoney(tv));
}

// The factor runs from 3 to 6, and spread must not be 0. Rating 70, factorDraw 5, draw 135 and
// spread 130 give 5 x (154 + 5) = 795 thousand, rounded up to 800,000.
int SponsorMoney(int rating, int factorDraw, int draw, int spread) {
  const int64_t factor = 6 - factorDraw % 4;
  const int64_t thousands = static_cast<int64_t>(std::trunc(rating * 2.2)) + draw % spread;
  return RoundMoney(ClampMoney(factor * thousands * kSponsorUnit));
}

void BookSeasonTickets() {
  DbTransaction transaction;
  ManagerAmounts money{};
  WalkClubAccounts(true, [&](ClubAccounts& a) {
    const SeasonTicketSale sale = SeasonTicketDay(a.capacity, a.rating, a.division, a.objective, GameRand());
    // Holders are a count, not money, so they are added to their item alone and only the takings
    // are booked.
    a.changes.AddToItem(FinanceItemSeasonTicketHolders, sale.tickets);
    a.changes.Book(FinanceItemSeasonTickets, sale.money);
    money[a.slot] += sale.money;  // the count stays in the yearly row only
  });
  AddToManagersMonthlyRows(FinanceItemSeasonTickets, money);
}

void BookTvRights() {
  DbTransaction transaction;
  ManagerAmounts money{};
  WalkClubAccounts(false, [&](ClubAccounts& a) {
    const int tv = TvRightsMoney(a.holders, a.division, GameRand());
    // Adding the difference replaces the old amount: with 300,000 stored and 500,000 new, the item
    // grows by 200,000 but the balance by the full 500,000.
    a.changes.AddToItem(FinanceItemTvRights, int64_t{tv} - a.tvRights);
    a.changes.AddToBalance(tv);
    money[a.slot] += tv;
  });
  AddToManagersMonthlyRows(FinanceItemTvRights, money);
}

void BookSponsorMoney() {
  DbTransaction transaction;
  ManagerAmounts money{};
  WalkClubAccounts(false, [&](ClubAccounts& a) {
    // Contract money is taken as it stands, without rounding. A manager whose contracts add up to
    // 0 gets a drawn sum like a computer club, and only then are numbers drawn.
    int64_t sponsor = a.slot > 0 ? ContractSponsorMoney(a.slot) : 0;
    if (sponsor == 0) {
      const int factorDraw = GameRand();  // the factor first, then the sum
      sponsor = SponsorMoney(a.rating, factorDraw, GameRand(),
                             a.slot > 0 ? kManagerSponsorSpread : kComputerSponsorSpread);
    }
    a.changes.Book(FinanceItemSponsor, sponsor);
    money[a.slot] += sponsor;
  });
  AddToManagersMonthlyRows(FinanceItemSponsor, money);
}
