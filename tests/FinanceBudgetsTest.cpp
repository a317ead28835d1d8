// Season budgets, wage limits and release costs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FinanceTestWorld.h"
#include "finance/FinanceBudgets.h"

namespace {

using FinanceBudgets = FinanceWorld;

TEST_F(FinanceBudgets, WageLimitsAreSharesOfTheAvailableBudgetCappedAtOneAndAHalfMillion) {
  const struct {
    long long available;
    int level;
    int limit;
  } kCases[] = {
      {2000000, 1, 1500000}, {2000000, 2, 1200000}, {2000000, 3, 1125000}, {2000000, 4, 1050000},
      {2000000, 5, 975000},  {2000000, 6, 750000},  {800000, 1, 800000},   {800000, 2, 640000},
      {800000, 3, 600000},   {800000, 4, 560000},   {800000, 5, 520000},   {800000, 6, 400000},
      {800000, 0, 0},        {800000, 7, 0},        {-300000, 2, 0},  // a budget spent leaves no wage to
                                                                      // offer, not one below nothing
  };
  for (const auto& c : kCases) {
    DbExecute("DELETE FROM Finanze");
    AddYearlyRow(1, 2002, 0, c.available);
    EXPECT_EQ(MaxWageOffer(1, c.level), c.limit) << c.available << " level " << c.level;
  }
  EXPECT_EQ(MaxWageOffer(2, 1), 0);  // no yearly row
  AddYearlyRow(2, 2001, 0, 900000);  // a past season's row does not count
  EXPECT_EQ(MaxWageOffer(2, 1), 0);
}

TEST_F(FinanceBudgets, ReleaseCostCoversUpToThreeYearsAndNothingForAnEndedContract) {
  const struct {
    int wage;
    int daysLeft;
    int cost;
  } kCases[] = {
      {100000, 500, 64000},       // 50,000 + 38,000 x 135 / 365 = 64,054
      {100000, 0, 0},             // ends today
      {100000, -365, 0},          // ended a year ago: not an income
      {100000, 4 * 365, 110000},  // 114,000 before rounding; the fourth year is free
      {100000, 365, 50000},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ContractReleaseCost(c.wage, g_CurrentDate + c.daysLeft), c.cost) << c.daysLeft;
  }
  EXPECT_EQ(ContractReleaseCost(100000, 0), 0);  // no end date
}

// One club's budget: its balance, its president's capacity (-1: none), the
// players' wages and its staff wages beside the president's 100,000 and the
// manager's 300,000 of the world; the wage bill it counts as committed. The
// budget is always that wage bill and the money available.
struct BudgetCase {
  const char* what;
  long long balance;
  int capacity;
  std::vector<int> playerWages;
  long long budget;
  long long available;
  int kind;
  int committed;
};

TEST_F(FinanceBudgets, SeasonBudgetsFollowBalanceCapacityAndWages) {
  const BudgetCase kCases[] = {
      {"the worked example", 2000000, 50, {300000, 200000, 100000}, 1400000, 400000, 8, 1000000},
      // The highest wage held available: the budget grows to cover it.
      {"a negative balance", -500000, 50, {300000, 100000}, 1100000, 300000, 8, 800000},
      {"a negative balance without players", -500000, 50, {}, 400000, 0, 9, 400000},
      {"a balance of 40 million stays exact", 40000000, 95, {1000000}, 46000000, 44600000, 8, 1400000},
      {"no president", 2000000, -1, {100000}, 600000, 100000, 8, 500000},
  };
  for (const BudgetCase& c : kCases) {
    DbExecute("DELETE FROM Finanze");
    DbExecute("DELETE FROM News");
    DbExecute("DELETE FROM Giocatori WHERE IdSquadra=1");
    for (std::size_t i = 0; i < c.playerWages.size(); ++i) {
      DbExecute("INSERT INTO Giocatori (IdGiocatore,IdSquadra,Stipendio) VALUES (?,1,?)", 900 + int(i),
                c.playerWages[i]);
    }
    DbExecute("UPDATE Staff SET Ruolo=? , CapEconomiche=? WHERE IdStaff=201", c.capacity < 0 ? 2 : 4,
              c.capacity < 0 ? 0 : c.capacity);
    AddYearlyRow(1, 2002, c.balance);
    ComputeSeasonBudget(0);
    EXPECT_EQ(Line("SELECT Budget, BudgetDisp FROM Finanze WHERE IdSquadra=1"),
              std::to_string(c.budget) + "\t" + std::to_string(c.available))
        << c.what;
    EXPECT_EQ(Line("SELECT Utente, Gruppo, Sottogruppo, IdAssociato FROM News"),
              "1\t7\t" + std::to_string(c.kind) + "\t1")
        << c.what;
    EXPECT_EQ(CommittedWages(1), c.committed) << c.what;
    EXPECT_EQ(Line("SELECT Budget-BudgetDisp FROM Finanze WHERE IdSquadra=1"),
              std::to_string(CommittedWages(1)))
        << c.what << ": the budget is what is committed and what is left";
  }
}

TEST_F(FinanceBudgets, OneClubMidSeasonCountsItsWagesToTheFirstOfJuly) {
  // Club 3: 150,000 of players and the manager's 200,000; 181 days from
  // 1 January to 1 July 2003: 350,000 x 181 / 365 = 173,561.
  SetDate(1, 1, 2003);
  AddYearlyRow(1, 2002, 3000000, 777000);
  AddYearlyRow(3, 2002, 2000000);
  DbExecute("UPDATE Staff SET InizioContratto=? WHERE IdStaff=-2", g_CurrentDate);  // he took it over today
  DbExecute(
      "INSERT INTO Stringhe (Elemento,Lingua,Gruppo,Sottogruppo,Sezione,Testo) VALUES "
      "(1,1,7,8,1,'Budget'),(2,1,7,8,1,'[BUDGET] = [STIPENDI] + [BUDGETDISP]')");
  ComputeSeasonBudget(3);
  EXPECT_EQ(Line("SELECT Budget, BudgetDisp FROM Finanze WHERE IdSquadra=3"), "1203561\t1030000");
  EXPECT_EQ(Line("SELECT Budget, BudgetDisp FROM Finanze WHERE IdSquadra=1"), "0\t777000");
  EXPECT_EQ(Line("SELECT Utente, Sottogruppo FROM News"), "2\t8");
  // The committed wages are those the budget counted, later too; the news
  // gives the three figures, which add up.
  SetDate(1, 3, 2003);
  EXPECT_EQ(CommittedWages(3), 173561);
  EXPECT_EQ(Line("SELECT Testo FROM News"), "\x80 1.203.561 = \x80 173.561 + \x80 1.030.000");
}

}  // namespace
