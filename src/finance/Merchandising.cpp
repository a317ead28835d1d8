// Merchandise sales.

#include "finance/Merchandising.h"

#include <algorithm>
#include <cstdio>

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFinance.h"
#include "finance/ClubAccountsWalk.h"
#include "finance/FinanceLedger.h"
#include "finance/FinanceMoney.h"
#include "shell/GameRandom.h"

namespace {

// Articles sold per thousand of the base: shirts, balls, caps, scarves, posters.
constexpr int kPerThousand[kMerchandiseArticles] = {41, 13, 4, 30, 12, 0, 0};
constexpr int kNeutralFans = 50;
const char* const kArticleColumns[kMerchandiseArticles] = {"INArt1", "INArt2", "INArt3", "INArt4",
                                                           "INArt5", "INArt6", "INArt7"};

int ArticleValue(const DatiMerchandisingRow10& row, int article) {
  const int values[kMerchandiseArticles] = {row.INArt1, row.INArt2, row.INArt3, row.INArt4,
                                            row.INArt5, row.INArt6, row.INArt7};
  return values[article];
}

// What the managers' clubs need beyond the walk: the head coach's join
// (rating and fans), each slot's prices and each club's month row.
struct ManagerShops {
  SquadreStaffRow26 coaches;
  int prices[kMaxManagers + 1][kMerchandiseArticles] = {};

  void Open() {
    BaseQueryText(32);
    coaches.Open(AppendQueryText("%s WHERE Ruolo=1 AND Squadra IN (%s) ORDER BY Squadre.Id",
                                 ManagerClubList().c_str()));
    // A slot without a price row sells at the prices a career starts with.
    for (int slot = 1; slot <= kMaxManagers; ++slot) {
      DatiMerchandisingRow10 row;
      std::snprintf(g_QueryText, sizeof g_QueryText,
                    "FROM DatiMerchandising WHERE IdSquadra=%d AND Mese=0 AND Anno=0", -slot);
      row.Open(g_QueryText);
      for (int a = 0; a < kMerchandiseArticles; ++a) {
        prices[slot][a] = row.Eof() ? kDefaultMerchandisePrices[a] : ArticleValue(row, a);
      }
    }
  }

  // One sales day of the slot's club; the takings by article go to its month row.
  int64_t Sell(const ClubAccounts& a, int year, int month) {
    int rating = a.rating;
    int fans = kNeutralFans;
    // The walk goes up the club ids, and so does the join. A club whose
    // head-coach row is missing sells by its own rating to neutral fans.
    if (SeekClubRow(coaches, a.id, [](const SquadreStaffRow26& c) { return c.Id; })) {
      rating = coaches.Generale;
      fans = coaches.FiduciaTIF;
    }
    const int64_t base = MerchandiseBase(rating, fans, GameRand() % 41 - 20);
    int64_t takings[kMerchandiseArticles];
    const int64_t total = MerchandiseTakings(base, prices[a.slot], takings);

    DatiMerchandisingRow10 row;
    std::snprintf(g_QueryText, sizeof g_QueryText,
                  "FROM DatiMerchandising WHERE IdSquadra=%d AND Anno=%d AND Mese=%d", a.id, year, month);
    row.Open(g_QueryText);
    if (!row.Eof()) {
      for (int art = 0; art < kMerchandiseArticlesSold; ++art) {
        SetMoneyField(row, kArticleColumns[art], int64_t{ArticleValue(row, art)} + takings[art]);
      }
      row.Update();
    }
    return total;
  }
};

}  // namespace

int64_t MerchandiseBase(int rating, int fans, int step) {
  const int64_t r = rating;
  int64_t base = r * r * r / 300;
  base += (fans - kNeutralFans) * base / 200;
  base += step * base / 100;
  return base;
}

int64_t MerchandiseTakings(int64_t base, const int prices[kMerchandiseArticles],
                           int64_t takings[kMerchandiseArticles]) {
  int64_t total = 0;
  for (int a = 0; a < kMerchandiseArticles; ++a) {
    takings[a] = base * kPerThousand[a] / 1000 * prices[a];
    total += takings[a];
  }
  return total;
}

int64_t ComputerMerchandise(int rating, int division, int draw) {
  return 20 * int64_t{rating} + 20 * int64_t{draw % 100 + 1} + 3000 * int64_t{division - 1};
}

void BookMerchandising() {
  DbTransaction transaction;
  GameDateParts today;
  today.SplitCurrentDate();
  ManagerShops shops;
  shops.Open();
  ManagerAmounts money{};
  WalkClubAccounts(false, [&](ClubAccounts& a) {
    const int64_t total = a.slot > 0 ? shops.Sell(a, today.Year, today.Month)
                                     : ComputerMerchandise(a.rating, a.division, GameRand());
    a.changes.Book(FinanceItemMerchandising, total);
    money[a.slot] += total;
  });
  AddToManagersMonthlyRows(FinanceItemMerchandising, money);
}
