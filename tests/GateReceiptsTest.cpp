// Gate money of the managers' home matches and of the computer clubs' rounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FinanceTestWorld.h"
#include "finance/GateReceipts.h"

namespace {

using GateReceipts = FinanceWorld;

void AddTicketPrices(int slot, int vip, int normal, int terrace) {
  DbExecute(
      "INSERT INTO DatiPartite (IdSquadra,Giornata,BigliettiVIP,BigliettiNORM,BigliettiCURVA) "
      "VALUES (?,0,?,?,?)",
      -slot, vip, normal, terrace);
}

TEST_F(GateReceipts, AManagersHomeMatchBooksItsTakingsByTheSectorsPaying) {
  const struct {
    const char* what;
    int spectators, holders, competition;
    bool prices, monthRow;
    int total;
    const char* column;
  } kCases[] = {
      // 3,200 paying: 128 / 832 / 2,240 seats, 6,400 + 24,960 + 44,800.
      {"the worked example", 5000, 1800, 1, true, true, 76160, "INBigliettiCamp"},
      // 1,140 paying (60 % of all): 45 / 296 / 798 seats.
      {"few paying", 1900, 1800, 1, true, true, 27090, "INBigliettiCamp"},
      {"Coppa Europa", 5000, 1800, 13, true, true, 76160, "INBigliettiCoppa"},
      {"a friendly", 5000, 1800, 0, true, true, 76160, "INBigliettiCamp"},
      {"a national cup", 5000, 1800, 7, true, true, 76160, "INBigliettiCoppa"},
      // 60 / 40 / 30 without a price row: 7,680 + 33,280 + 67,200.
      {"no price row", 5000, 1800, 2, false, true, 108160, "INBigliettiCamp"},
      {"no month row", 5000, 1800, 1, true, false, 76160, "INBigliettiCamp"},
  };
  for (const auto& c : kCases) {
    DbExecute("DELETE FROM Finanze");
    DbExecute("DELETE FROM DatiPartite");
    AddYearlyRow(1, 2002, 1000000, 0, c.holders);
    if (c.monthRow) AddMonthRow(1, 7, 2002);
    if (c.prices) AddTicketPrices(1, 50, 30, 20);
    EXPECT_EQ(BookHomeMatchReceipts(1, c.spectators, c.competition, 1, 2, 5, 6), c.total) << c.what;
    const std::string column = c.column;
    EXPECT_EQ(Line("SELECT " + column + ", Bilancio FROM Finanze WHERE Mese=0"),
              std::to_string(c.total) + "\t" + std::to_string(1000000 + c.total))
        << c.what;
    EXPECT_EQ(Line("SELECT " + column + ", Bilancio FROM Finanze WHERE Mese=7"),
              c.monthRow ? std::to_string(c.total) + "\t" + std::to_string(c.total) : "")
        << c.what;
    EXPECT_EQ(Value("SELECT INBigliettiCamp + INBigliettiCoppa FROM Finanze WHERE Mese=0"), c.total)
        << c.what;
  }
  // The last match row as written.
  EXPECT_EQ(Value("SELECT Data FROM DatiPartite WHERE Giornata<>0"), static_cast<long long>(g_CurrentDate));
  EXPECT_EQ(
      Line("SELECT IdSquadra, Spettatori, BigliettiVIP, BigliettiNORM, BigliettiCURVA, IncassoVIP, "
           "IncassoNORM, IncassoCURVA, Competizione, Fase, Girone, Giornata, Avversario FROM DatiPartite "
           "WHERE Giornata<>0"),
      "1\t5000\t128\t832\t2240\t6400\t24960\t44800\t1\t1\t2\t5\t6");
}

TEST_F(GateReceipts, AComputerClubsHomeMatchIsNotBookedHere) {
  AddYearlyRow(2, 2002, 1000000);
  const std::string before = Accounts();
  EXPECT_EQ(BookHomeMatchReceipts(2, 5000, 1, 1, 1, 5, 1), 0);
  EXPECT_EQ(Accounts(), before);
  EXPECT_EQ(Value("SELECT count(*) FROM DatiPartite"), 0);
}

// A round of the Italian league: a manager's club away at club 2, two
// computer fixtures, a manager's club at home, and a host without accounts.
class RoundGates : public FinanceWorld {
 protected:
  void SetUp() override {
    FinanceWorld::SetUp();
    for (int club = 1; club <= 7; ++club) AddYearlyRow(club, 2002, 1000000);
    DbExecute(
        "INSERT INTO CalIta (Ngiornata,Casa,Fuori,Girone,Fase) VALUES (3,2,3,1,1),(3,4,6,1,1),"
        "(3,1,7,1,1),(3,7,5,1,1),(3,8,2,1,1),(4,6,4,1,1),(3,6,8,2,1)");
  }

  std::string GateMoney() {
    return Line(
        "SELECT IdSquadra, INBigliettiCamp, INBigliettiCoppa, Bilancio FROM Finanze ORDER BY IdSquadra");
  }
};

TEST_F(RoundGates, ComputerHostsGetARatingSumAndManagersFixturesDrawNothing) {
  GameSrand(21);
  BookRoundGateReceipts(3, 1, 1, 1);
  const std::string withManagers = GateMoney();
  for (int club : {1, 2, 3, 5, 6}) {
    EXPECT_EQ(Value("SELECT INBigliettiCamp FROM Finanze WHERE IdSquadra=" + std::to_string(club)), 0)
        << club;
  }
  for (int club : {4, 7}) {
    const long long rating = Value("SELECT Generale FROM Squadre WHERE Id=" + std::to_string(club));
    const long long money =
        Value("SELECT INBigliettiCamp FROM Finanze WHERE IdSquadra=" + std::to_string(club));
    EXPECT_GE(money, 30000 + 200 * rating) << club;
    EXPECT_LT(money, 50000 + 200 * rating) << club;
    EXPECT_EQ(Value("SELECT Bilancio FROM Finanze WHERE IdSquadra=" + std::to_string(club)), 1000000 + money);
  }

  // The same round without the managers' fixtures gives the same money.
  DbExecute("UPDATE Finanze SET INBigliettiCamp=0, Bilancio=1000000");
  DbExecute("DELETE FROM CalIta WHERE Casa=1 OR Fuori=3");
  GameSrand(21);
  BookRoundGateReceipts(3, 1, 1, 1);
  EXPECT_EQ(GateMoney(), withManagers);
}

TEST_F(RoundGates, NationalCupsAndNationalTeamsBookNothing) {
  DbExecute("INSERT INTO CalCoppaITA (Ngiornata,Casa,Fuori,Girone,Fase) VALUES (1,4,6,0,1)");
  DbExecute("INSERT INTO CalNAZ (Ngiornata,Casa,Fuori,Girone,Fase) VALUES (1,4,6,0,1)");
  const std::string before = Accounts();
  GameSrand(5);
  BookRoundGateReceipts(1, 7, 1, 0);
  BookRoundGateReceipts(1, 15, 1, 0);
  EXPECT_EQ(Accounts(), before);
  const int next = GameRand();
  GameSrand(5);
  EXPECT_EQ(GameRand(), next);
}

TEST_F(RoundGates, AEuropeanHostOfRatingSixtyTakesTwelveToEightyTwoThousand) {
  // Club 5 (rating 60, 12,000 seats) hosts in each group of phase 1.
  DbExecute("INSERT INTO CalEuro (Ngiornata,Casa,Fuori,Girone,Fase) VALUES (2,5,6,1,1),(2,4,1,2,1)");
  long long lowest = 1LL << 40, highest = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    DbExecute("UPDATE Finanze SET INBigliettiCoppa=0, Bilancio=0");
    GameSrand(seed);
    BookRoundGateReceipts(2, 13, 1, 7);  // no group condition in Europe
    const long long money = Value("SELECT INBigliettiCoppa FROM Finanze WHERE IdSquadra=5");
    EXPECT_EQ(Value("SELECT Bilancio FROM Finanze WHERE IdSquadra=5"), money);
    lowest = std::min(lowest, money);
    highest = std::max(highest, money);
    EXPECT_EQ(Value("SELECT INBigliettiCoppa FROM Finanze WHERE IdSquadra=4"), 0);  // hosts a manager
  }
  EXPECT_GE(lowest, 12000);
  EXPECT_LE(highest, 81999);
  EXPECT_GT(highest, lowest);
}

}  // namespace
