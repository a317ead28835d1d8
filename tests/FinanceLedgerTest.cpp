// The ledger: period rows, month bookings of the managers' clubs, transfer
// money and the available budget.

#include <gtest/gtest.h>

#include <limits>

#include "FinanceTestWorld.h"
#include "finance/FinanceLedger.h"
#include "finance/FinanceMoney.h"
#include "finance/RoundMoney.h"

namespace {

using FinanceLedger = FinanceWorld;

TEST(FinanceMoney, ClampsToTheColumnRange) {
  EXPECT_EQ(ClampMoney(46000000000LL), std::numeric_limits<int>::max());
  EXPECT_EQ(ClampMoney(-46000000000LL), std::numeric_limits<int>::min());
  EXPECT_EQ(ClampMoney(-1234), -1234);
}

TEST_F(FinanceLedger, AFeeToAManagersClubRaisesTheMonthsBalanceAndTheSeasons) {
  AddYearlyRow(1, 2002, 3000000);
  AddMonthRow(1, 7, 2002);
  AddYearlyRow(3, 2002, 1000000);
  AddMonthRow(3, 7, 2002);
  BookTransferMoney(true, true, 1, 500000);
  EXPECT_EQ(Line("SELECT INMercato, OUTMercato, Bilancio FROM Finanze WHERE IdSquadra=1 AND Mese=0"),
            "500000\t0\t3500000");
  EXPECT_EQ(Line("SELECT INMercato, Bilancio FROM Finanze WHERE IdSquadra=1 AND Mese=7"), "500000\t500000");
  // The other manager's rows are untouched.
  EXPECT_EQ(Value("SELECT count(*) FROM Finanze WHERE IdSquadra=3 AND (INMercato<>0 OR Bilancio<>1000000 "
                  "AND Mese=0)"),
            0);

  // Spending goes to OUTMercato and lowers both balances: the month's
  // result is the season's change.
  BookTransferMoney(false, true, 1, 200000);
  EXPECT_EQ(Line("SELECT OUTMercato, Bilancio FROM Finanze WHERE IdSquadra=1 AND Mese=0"), "200000\t3300000");
  EXPECT_EQ(Line("SELECT OUTMercato, Bilancio FROM Finanze WHERE IdSquadra=1 AND Mese=7"), "200000\t300000");
}

TEST_F(FinanceLedger, AComputerClubsTransferMoneyTouchesOnlyItsYearlyRow) {
  AddYearlyRow(2, 2002, 800000);
  AddMonthRow(1, 7, 2002);
  BookTransferMoney(false, true, 2, 250000);
  BookTransferMoney(false, false, 2, 1000);  // advertising
  EXPECT_EQ(Line("SELECT OUTMercato, OUTPubblicita, INMercato, Bilancio FROM Finanze WHERE IdSquadra=2"),
            "250000\t1000\t0\t549000");
  EXPECT_EQ(Value("SELECT count(*) FROM Finanze WHERE Mese>0 AND (OUTMercato<>0 OR Bilancio<>0)"), 0);
  // A club without a yearly row books nothing.
  const std::string before = Accounts();
  BookTransferMoney(true, true, 4, 100000);
  EXPECT_EQ(Accounts(), before);
}

TEST_F(FinanceLedger, MonthBookingsSkipZeroAmountsAndManagersWithoutAMonthRow) {
  AddMonthRow(1, 7, 2002);
  AddMonthRow(2, 7, 2002);  // a computer club's stray row: never booked by slot
  const std::string before = Accounts();
  AddToManagersMonthlyRows(FinanceItemSponsor, ManagerAmounts{});
  EXPECT_EQ(Accounts(), before);

  // Slot 2's club 3 has no month row: its amount is dropped, slot 1's booked.
  AddToManagersMonthlyRows(FinanceItemArenaCosts, ManagerAmounts{0, 3000, 7000, 0, 0});
  EXPECT_EQ(Line("SELECT IdSquadra, OUTSpeseImpianto, Bilancio FROM Finanze WHERE Mese=7 AND "
                 "(OUTSpeseImpianto<>0 OR Bilancio<>0)"),
            "1\t3000\t-3000");
  EXPECT_EQ(Value("SELECT count(*) FROM Finanze"), 2);

  // Income items raise the balance; the holders' count is never booked by month.
  AddToManagersMonthlyRows(FinanceItemOtherIncome, ManagerAmounts{0, 5000, 0, 0, 0});
  AddToManagersMonthlyRows(FinanceItemSeasonTicketHolders, ManagerAmounts{0, 40, 0, 0, 0});
  EXPECT_EQ(Line("SELECT INAltro, Abbonati, Bilancio FROM Finanze WHERE IdSquadra=1"), "5000\t0\t2000");
}

TEST_F(FinanceLedger, AvailableBudgetMovesByIncomeLessCostToTheUnitAndMayGoBelowZero) {
  AddYearlyRow(1, 2002, 0, 400000);
  AdjustAvailableBudget(1, -100000, 250000);
  EXPECT_EQ(Value("SELECT BudgetDisp FROM Finanze WHERE IdSquadra=1"), 250000);
  AdjustAvailableBudget(1, 0, 1234567);
  EXPECT_EQ(Value("SELECT BudgetDisp FROM Finanze WHERE IdSquadra=1"), 250000 - 1234567);
  AdjustAvailableBudget(2, 0, 1000);  // slot 2's club has no yearly row
  EXPECT_EQ(Value("SELECT count(*) FROM Finanze"), 1);
}

TEST_F(FinanceLedger, FirstSeasonOpeningBalancesFollowTheGradeOneDrawPerClubInIdOrder) {
  // Club 4 has grade 0 and club 5 grade 12: they take the nearest grade.
  const struct {
    int club, low, high;
  } kBounds[] = {{1, 5850000, 7140000}, {2, 630000, 770000}, {4, 5850000, 7140000}, {5, 630000, 770000}};
  for (unsigned seed = 1; seed <= 25; ++seed) {
    DbExecute("DELETE FROM Finanze");
    GameSrand(seed);
    OpenFinancePeriodRows(false, 0);
    ASSERT_EQ(Value("SELECT count(*) FROM Finanze WHERE Anno=2002 AND Mese=0"), 8) << seed;
    ASSERT_EQ(Value("SELECT count(DISTINCT IdSquadra) FROM Finanze WHERE IdSquadra>0"), 8) << seed;
    for (const auto& b : kBounds) {
      const long long balance =
          Value("SELECT Bilancio FROM Finanze WHERE IdSquadra=" + std::to_string(b.club));
      EXPECT_GE(balance, b.low) << "club " << b.club << " seed " << seed;
      EXPECT_LE(balance, b.high) << "club " << b.club << " seed " << seed;
    }
  }
  // The draws go to clubs 1, 2, 3 ... in turn.
  GameSrand(3);
  const int first = GameRand() % 200;
  const int second = GameRand() % 200;
  DbExecute("DELETE FROM Finanze");
  GameSrand(3);
  OpenFinancePeriodRows(false, 0);
  EXPECT_EQ(Value("SELECT Bilancio FROM Finanze WHERE IdSquadra=1"),
            RoundMoney(6500000 + 650000 * (99 - first) / 100));
  EXPECT_EQ(Value("SELECT Bilancio FROM Finanze WHERE IdSquadra=2"),
            RoundMoney(700000 + 70000 * (99 - second) / 100));
}

TEST_F(FinanceLedger, TheSecondSeasonCarriesTheBalanceWithoutDrawsOrLetters) {
  AddYearlyRow(1, 2002, -1500000);
  AddYearlyRow(2, 2002, 2750000);
  DbExecute("UPDATE Finanze SET Comunicazioni=6, Budget=900000, INSponsor=5000 WHERE IdSquadra=1");
  SetDate(1, 7, 2003);
  GameSrand(4);
  OpenFinancePeriodRows(false, 0);
  EXPECT_EQ(Line("SELECT IdSquadra, Bilancio, Comunicazioni, Budget, INSponsor FROM Finanze WHERE Anno=2003 "
                 "ORDER BY IdSquadra"),
            "1\t-1500000\t0\t0\t0\n2\t2750000\t0\t0\t0");
  const int next = GameRand();
  GameSrand(4);
  EXPECT_EQ(GameRand(), next);  // nothing drawn
}

TEST_F(FinanceLedger, MonthRowsOpenOncePerClubAndMonthOnlyForManagers) {
  AddYearlyRow(1, 2002, 100);
  AddYearlyRow(2, 2002, 100);
  AddYearlyRow(3, 2002, 100);
  SetDate(1, 8, 2002);
  OpenFinancePeriodRows(true, 0);
  EXPECT_EQ(Line("SELECT IdSquadra, Anno, Bilancio FROM Finanze WHERE Mese=8 ORDER BY IdSquadra"),
            "1\t2002\t0\n3\t2002\t0");
  EXPECT_EQ(Line("SELECT IdSquadra, Anno, INArt1 FROM DatiMerchandising WHERE Mese=8 ORDER BY IdSquadra"),
            "1\t2002\t0\n3\t2002\t0");

  // Club 3 passes to slot 1 within the month: it keeps its one row of each kind.
  SetManagers({3, 0});
  OpenFinancePeriodRows(true, 1);
  EXPECT_EQ(Value("SELECT count(*) FROM Finanze WHERE Mese=8 AND IdSquadra=3"), 1);
  EXPECT_EQ(Value("SELECT count(*) FROM DatiMerchandising WHERE Mese=8 AND IdSquadra=3"), 1);
  // A jobless slot gets the club-0 merchandising row; no accounts.
  OpenFinancePeriodRows(true, 2);
  EXPECT_EQ(Value("SELECT count(*) FROM DatiMerchandising WHERE Mese=8 AND IdSquadra=0"), 1);
  EXPECT_EQ(Value("SELECT count(*) FROM Finanze WHERE Mese=8"), 2);

  // No manager with a club: nothing at all.
  SetManagers({0, 0});
  SetDate(1, 9, 2002);
  OpenFinancePeriodRows(true, 0);
  EXPECT_EQ(
      Value("SELECT count(*) FROM Finanze WHERE Mese=9") + Value("SELECT count(*) FROM DatiMerchandising "
                                                                 "WHERE Mese=9"),
      0);
}

}  // namespace
