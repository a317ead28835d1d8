// The formulas of the periodic bookings, and the bookings on a small world.

#include <gtest/gtest.h>

#include <string>

#include "FinanceTestWorld.h"
#include "finance/FinanceLedger.h"
#include "finance/FinanceReports.h"
#include "finance/Merchandising.h"
#include "finance/RunningCosts.h"
#include "finance/SummerIncome.h"

namespace {

// Checks what clubs earn and pay in a season, first as bare formulas, then as bookings in the
// database. The formulas take their random draws as arguments, so exact sums can be expected; the
// bookings draw for themselves, so their tests replay a seed, search for one or check a range.
// Each club has a yearly row in Finanze (Mese=0), and a manager's club may also have a row for the
// month, which must receive the same money. The board letters then act on the yearly balance and
// keep their place in Comunicazioni.
TEST(FinanceFormulas, SeasonTickets) {
  // The part kept back is truncated, then subtracted: 7,999 - 1,599 = 6,400. An arena one seat
  // smaller therefore sells 400 more season tickets.
  EXPECT_EQ(SeasonTicketSeats(8000), 6000);  // a quarter kept back from 8,000 seats on
  EXPECT_EQ(SeasonTicketSeats(7999), 6400);  // a fifth below
  EXPECT_EQ(SeasonTicketPrice(70, 1), 180);
  EXPECT_EQ(SeasonTicketPrice(70, 2), 120);
  // The first case adds up to 6,112, a quarter of which is 1,528. Without the A1 share 3,862
  // remain, and 965.5 is truncated to 965. The humbler objective adds 450: 4,312 / 4 = 1,078.
  // Outside the divisions the sum is 3,862 + 4,500 = 8,362, more than the seats on sale, and still
  // gives 2,090 for the day, at the lower price of 120.
  const struct {
    int capacity, rating, division, objective, draw;
    long long tickets, money;
  } kCases[] = {
      // 7,500 seats: 2,625 + 675 + 562 (+ 2,250 in A1), a quarter a day
      {10000, 70, 1, 3, 49, 1528, 1528 * 180},
      {10000, 70, 2, 3, 49, 965, 965 * 120},
      {10000, 70, 2, 5, 49, 1078, 1078 * 120},  // a humbler objective sells more
      {10000, 70, 0, 3, 49, 2090, 2090 * 120},  // outside the divisions: twice the A1 share
  };
  for (const auto& c : kCases) {
    const SeasonTicketSale sale = SeasonTicketDay(c.capacity, c.rating, c.division, c.objective, c.draw);
    EXPECT_EQ(sale.tickets, c.tickets) << c.division << " " << c.objective;
    EXPECT_EQ(sale.money, c.money) << c.division << " " << c.objective;
  }
}

TEST(FinanceFormulas, TvRightsAndSponsors) {
  // The draw adds 2,000 x (draw + 1), so 4 brings 10,000 and 99 brings 200,000. The sum keeps two
  // leading figures: 51,360 becomes 51,000.
  const struct {
    long long holders;
    int division, draw, money;
  } kTv[] = {
      {12000, 2, 4, 410000},                                           // the holders' part stops at 400,000
      {5000, 2, 4, 210000},                                            // 5,000 x 40
      {5000, 1, 4, 610000},                                            // A1 adds 400,000
      {0, 2, 0, 2000},       {0, 2, 99, 200000}, {1234, 2, 0, 51000},  // 49,360 + 2,000 rounded
  };
  for (const auto& c : kTv) EXPECT_EQ(TvRightsMoney(c.holders, c.division, c.draw), c.money) << c.holders;

  // At rating 70 the thousands are 154 plus the draw, and the draw wraps at the spread: 130 with a
  // spread of 130 counts as 0, hence 154 again in the last case. The factor draws 0 and 3 give the
  // factors 6 and 3. Two leading figures are kept here too, so 849 becomes 850.
  const struct {
    int rating, factorDraw, draw, spread, money;
  } kSponsors[] = {
      {70, 0, 0, 150, 920000},    // 6 x 154 thousands, rounded
      {70, 3, 149, 150, 910000},  // 3 x 303
      {70, 3, 129, 130, 850000},  // 3 x 283: a manager's smaller range
      {70, 3, 130, 130, 460000},  // 3 x 154
  };
  for (const auto& c : kSponsors) {
    EXPECT_EQ(SponsorMoney(c.rating, c.factorDraw, c.draw, c.spread), c.money)
        << c.factorDraw << " " << c.draw;
  }
}

TEST(FinanceFormulas, Merchandising) {
  // Confidence 50 is neutral, and each point away from it counts half a percent. The change is
  // truncated before it is applied: 20 % of 1,143 is 228.6, so 228 is added or taken, giving 1,371
  // and 915.
  EXPECT_EQ(MerchandiseBase(70, 50, 0), 1143);
  EXPECT_EQ(MerchandiseBase(70, 90, 0), 1371);  // +20 %
  EXPECT_EQ(MerchandiseBase(70, 10, 0), 915);   // -20 %
  EXPECT_EQ(MerchandiseBase(70, 50, 20), 1371);
  EXPECT_EQ(MerchandiseBase(70, 50, -20), 915);
  int64_t takings[kMerchandiseArticles];
  // Pieces sold times price: 46 x 30, 14 x 35, 4 x 20, 34 x 15 and 13 x 7 make 2,551.
  EXPECT_EQ(MerchandiseTakings(1143, kDefaultMerchandisePrices, takings), 2551);
  const int64_t expected[kMerchandiseArticles] = {1380, 490, 80, 510, 91, 0, 0};  // 46 / 14 / 4 / 34 / 13
  for (int a = 0; a < kMerchandiseArticles; ++a) EXPECT_EQ(takings[a], expected[a]) << a;
  // A price of 0 removes the first article's takings and leaves the other articles' sales as they
  // were.
  const int noShirts[kMerchandiseArticles] = {0, 35, 20, 15, 7, 100, 100};  // 6 and 7 never sell
  EXPECT_EQ(MerchandiseTakings(1143, noShirts, takings), 2551 - 1380);

  // In division 1 this is 20 x (rating + 1 + draw): 20 x 71 = 1,420 and 20 x 170 = 3,400. Division
  // 2 adds 3,000.
  EXPECT_EQ(ComputerMerchandise(70, 1, 0), 1420);
  EXPECT_EQ(ComputerMerchandise(70, 1, 99), 3400);
  EXPECT_EQ(ComputerMerchandise(70, 2, 0), 4420);
  EXPECT_EQ(ComputerMerchandise(70, 2, 99), 6400);
}

TEST(FinanceFormulas, SundryItemsAndWages) {
  // Income is 20 x (rating + 1 + draw), so 20 x 61 = 1,220; costs are 2,000 + 15 x (draw + 1). The
  // arena costs half a unit per seat plus draw + 1, and that sum is divided by the division: 5,001
  // / 2 gives 2,500 and 5,001 / 3 gives 1,667. Division 0 must skip the division.
  const struct {
    int division, incomeDraw, costDraw, arenaDraw;
    long long income, costs, arena;
  } kCases[] = {
      {1, 0, 0, 0, 1220, 2015, 5001},  // a 10,000-seat arena in A1, rating 60
      {1, 99, 99, 1999, 3200, 3500, 7000},
      {2, 0, 0, 0, 1220, 2015, 2500},  // A2 pays half
      {2, 99, 99, 1999, 3200, 3500, 3500},
      {0, 0, 0, 0, 1220, 2015, 5001},  // outside the divisions: not divided
      {3, 0, 0, 0, 1220, 2015, 1667},
  };
  for (const auto& c : kCases) {
    const SundryItems items =
        ComputeSundryItems(60, c.division, 10000, c.incomeDraw, c.costDraw, c.arenaDraw);
    EXPECT_EQ(items.otherIncome, c.income) << c.division;
    EXPECT_EQ(items.otherCosts, c.costs) << c.division;
    EXPECT_EQ(items.arenaCosts, c.arena) << c.division;
  }
  EXPECT_EQ(ComputeSundryItems(60, 1, 10001, 0, 0, 0).arenaCosts, 5001);  // 5,001.5 truncated
  EXPECT_EQ(MonthlyWage(1000000), 83333);
  // Truncation is not made up at the end of the year: twelve payments fall 4 short.
  EXPECT_EQ(12 * MonthlyWage(1000000), 999996);
  EXPECT_EQ(MonthlyWage(0), 0);
}

TEST(FinanceFormulas, BoardLetters) {
  // Half the distance from 50 is added to 50. For 49 that half truncates to 0, so 49 and 50 give
  // the same chance.
  EXPECT_EQ(BoardLetterChance(0), 25);
  EXPECT_EQ(BoardLetterChance(50), 50);
  EXPECT_EQ(BoardLetterChance(100), 75);
  EXPECT_EQ(BoardLetterChance(49), 50);  // truncating toward zero
  EXPECT_EQ(BoardLetterChance(48), 49);
  // The base is capacity squared times 500: 50 gives 1,250,000 and 40 gives 800,000. Draws 0 to 20
  // move it from -10 % to +10 %, and 31 wraps round to 10, no change.
  EXPECT_EQ(BailOutBalance(50, 10), 1250000);  // no random change
  EXPECT_EQ(BailOutBalance(50, 0), 1125000);
  EXPECT_EQ(BailOutBalance(50, 20), 1375000);
  EXPECT_EQ(BailOutBalance(40, 31), 800000);
  EXPECT_EQ(BailOutBalance(0, 5), 0);
  // What a president of capacity 100 pays for a club at -1,500,000: the deficit and his 5,000,000.
  EXPECT_EQ(BailOutBalance(100, 10) - -1500000, 6500000);
}

class FinanceBookings : public FinanceWorld {
 protected:
  void SetUp() override {
    FinanceWorld::SetUp();
    SetManagers({1});
    g_ManagerLeague[1] = 1;
    for (int club = 1; club <= 8; ++club) AddYearlyRow(club, 2002, 0);
  }
  void TearDown() override {
    // The league is a global, so it is put back before the next test.
    g_ManagerLeague[1] = league_;
    FinanceWorld::TearDown();
  }
  // Initialised when the fixture is constructed, before SetUp writes over the global.
  int league_ = g_ManagerLeague[1];

  static long long Yearly(int club, const std::string& column) {
    // Anno is the year the season began, so the tests dated June 2003 still read 2002.
    return Value("SELECT " + column +
                 " FROM Finanze WHERE Mese=0 AND Anno=2002 AND IdSquadra=" + std::to_string(club));
  }
};

TEST_F(FinanceBookings, AManagersSponsorContractPaysInFullAndDrawsNothing) {
  SetDate(5, 8, 2002);
  AddMonthRow(1, 8, 2002);
  // Contracts are in thousands: 300 + 50 make 350,000. The third belongs to another manager and
  // must not count.
  DbExecute("INSERT INTO Sponsor (IdSponsor,SoldiContratto,Utente) VALUES (1,300,1),(2,50,1),(3,900,2)");
  GameSrand(3);
  BookSponsorMoney();
  // The next number shows how many draws the booking used. The replay below must reach the same
  // one after fourteen draws, so one draw for the manager's club would shift it.
  const int next = GameRand();
  EXPECT_EQ(Yearly(1, "INSponsor"), 350000);
  EXPECT_EQ(Yearly(1, "Bilancio"), 350000);
  EXPECT_EQ(Line("SELECT INSponsor, Bilancio FROM Finanze WHERE Mese=8"), "350000\t350000");
  GameSrand(3);
  for (int draw = 0; draw < 2 * 7; ++draw) GameRand();  // two for each of the seven other clubs
  EXPECT_EQ(GameRand(), next);
  EXPECT_GT(Yearly(2, "INSponsor"), 0);
}

TEST_F(FinanceBookings, TvMoneyReplacesTheColumnAndSeasonTicketsCountOnlyInTheYearlyRow) {
  SetDate(5, 7, 2002);
  AddMonthRow(1, 7, 2002);
  // A value that could not survive by addition: the multiple of 10,000 expected below shows that
  // it was replaced.
  DbExecute("UPDATE Finanze SET INDirittiTV=77777 WHERE Mese=0");
  BookSeasonTickets();
  const long long holders = Yearly(1, "Abbonati");
  const long long money = Yearly(1, "INAbbonamenti");
  EXPECT_GT(holders, 0);
  EXPECT_EQ(money, holders * 180);  // Virtus, A1, rating 70
  // The month gets the money but not the number of holders, which stays 0 there.
  EXPECT_EQ(Line("SELECT INAbbonamenti, Abbonati, Bilancio FROM Finanze WHERE Mese=7"),
            std::to_string(money) + "\t0\t" + std::to_string(money));
  SetDate(1, 8, 2002);
  BookTvRights();
  const long long tv = Yearly(2, "INDirittiTV");
  // Two leading figures of a six-figure sum make a multiple of 10,000.
  EXPECT_EQ(tv % 10000, 0);
  EXPECT_GE(tv, 400000 + 2000);
  EXPECT_EQ(Yearly(2, "Bilancio"), Yearly(2, "INAbbonamenti") + tv);  // the balance takes the TV money whole
}

TEST_F(FinanceBookings, AManagersMerchandiseGoesToTheMonthsArticlesAndHisAccounts) {
  SetDate(6, 10, 2002);
  AddMonthRow(1, 10, 2002);
  // Takings already in the row, so the test can tell adding from overwriting; the 5 is subtracted
  // again below.
  DbExecute("INSERT INTO DatiMerchandising (IdSquadra,Mese,Anno,INArt1,INArt6) VALUES (1,10,2002,5,9)");
  // This row holds prices, the same five the formula test sells at. Articles 6 and 7 have a price
  // too, yet must bring nothing.
  DbExecute(
      "INSERT INTO DatiMerchandising (IdSquadra,Mese,Anno,INArt1,INArt2,INArt3,INArt4,INArt5,INArt6,INArt7) "
      "VALUES (-1,0,0,30,35,20,15,7,50,50)");
  // Neutral confidence leaves the random change as the only thing that moves the base.
  DbExecute("UPDATE Squadre SET FiduciaTIF=50 WHERE Id=1");
  BookMerchandising();
  const auto articles = Rows(
      "SELECT INArt1, INArt2, INArt3, INArt4, INArt5, INArt6, INArt7 FROM "
      "DatiMerchandising WHERE IdSquadra=1");
  ASSERT_EQ(articles.size(), 1u);
  long long sold = 0;
  for (int a = 0; a < 5; ++a) sold += std::stoll(articles[0][a]);
  EXPECT_EQ(articles[0][5], "9");  // articles 6 and 7 never sell
  EXPECT_EQ(articles[0][6], "0");
  EXPECT_EQ(Yearly(1, "INMerchandising"), sold - 5);
  EXPECT_GE(sold - 5, 2030);  // bases 915 .. 1,371: a random -20 % .. +20 % around 2,551
  EXPECT_LE(sold - 5, 3102);
  EXPECT_EQ(Line("SELECT INMerchandising, Bilancio FROM Finanze WHERE Mese=10"),
            std::to_string(sold - 5) + "\t" + std::to_string(sold - 5));
  // By the formula for computer clubs: 20 x (50 + 1) = 1,020 up to 20 x (50 + 100) = 3,000.
  const long long computer = Yearly(8, "INMerchandising");  // Libertas, A1, rating 50
  EXPECT_GE(computer, 1020);
  EXPECT_LE(computer, 3000);
}

TEST_F(FinanceBookings, WagesAreAMonthOfEachClubsYearlySums) {
  SetDate(27, 10, 2002);
  AddMonthRow(1, 10, 2002);
  BookMonthlyWages();
  // Virtus: players 600,000, staff 100,000 (president) + 300,000 (the manager).
  EXPECT_EQ(
      Line("SELECT OUTStipendiGioc, OUTStipendiStaff, Bilancio FROM Finanze WHERE IdSquadra=1 ORDER BY Mese"),
      "50000\t33333\t-83333\n50000\t33333\t-83333");
  // 500,000 a year gives 41,666.67 a month, truncated.
  EXPECT_EQ(Yearly(2, "OUTStipendiGioc"), 41666);
  EXPECT_EQ(Yearly(7, "OUTStipendiGioc"), 0);  // no players, an unpaid president
  EXPECT_EQ(Yearly(7, "Bilancio"), 0);
}

TEST_F(FinanceBookings, SundryItemsBookThreeItemsInEveryClubAndTheManagersMonth) {
  SetDate(4, 10, 2002);
  AddMonthRow(1, 10, 2002);
  BookSundryItems();
  const auto month =
      Rows("SELECT INAltro, OUTAltro, OUTSpeseImpianto, Bilancio FROM Finanze WHERE Mese=10")[0];
  const auto year = Rows(
      "SELECT INAltro, OUTAltro, OUTSpeseImpianto, Bilancio FROM Finanze WHERE Mese=0 AND "
      "IdSquadra=1")[0];
  // Both rows began at zero and took the same three items, so they must match in every column.
  EXPECT_EQ(month, year);
  EXPECT_EQ(std::stoll(year[3]), std::stoll(year[0]) - std::stoll(year[1]) - std::stoll(year[2]));
  // 5,000 for the seats plus a random 1 to 2,000.
  EXPECT_GE(std::stoll(year[2]), 5001);  // 10,000 seats in A1
  EXPECT_LE(std::stoll(year[2]), 7000);
  EXPECT_EQ(Value("SELECT count(*) FROM Finanze WHERE Mese=0 AND INAltro>0 AND OUTAltro>=2015 AND "
                  "OUTSpeseImpianto>0"),
            8);
}

// ---- Board letters -------------------------------------------------------

TEST_F(FinanceBookings, ADeficitBelowAMillionStartsTheLetters) {
  SetDate(12, 6, 2003);
  // The limit is strict: exactly a million of debt sends nothing, one more starts the letters.
  DbExecute("UPDATE Finanze SET Bilancio=-1000000 WHERE IdSquadra=2");
  DbExecute("UPDATE Finanze SET Bilancio=-1000001 WHERE IdSquadra=6");
  DbExecute(
      "INSERT INTO Finanze (IdSquadra,Mese,Anno,Bilancio) VALUES (4,0,2001,-5000000)");  // an old season
  SendBoardFinanceLetters();
  EXPECT_EQ(Line("SELECT IdSquadra, Anno, Comunicazioni FROM Finanze WHERE Comunicazioni<>0"), "6\t2002\t1");
  EXPECT_EQ(Line("SELECT Utente, Sottogruppo, IdAssociato FROM News"), "1\t3\t6");
  EXPECT_EQ(Yearly(6, "Bilancio"), -1000001);  // a warning only
  EXPECT_EQ(Value("SELECT Bilancio FROM Finanze WHERE IdSquadra=4 AND Anno=2001"), -5000000);
}

TEST_F(FinanceBookings, AClubThatOverspendsOnTheMarketGetsTheLetters) {
  SetDate(12, 6, 2003);
  DbExecute("UPDATE Finanze SET Bilancio=500000 WHERE IdSquadra=6");
  // 500,000 + 400,000 - 2,000,000 = -1,100,000, which is past the limit.
  BookTransferMoney(true, true, 6, 400000);    // a player sold
  BookTransferMoney(false, true, 6, 2000000);  // two bought
  EXPECT_EQ(Yearly(6, "Bilancio"), -1100000);
  SendBoardFinanceLetters();
  EXPECT_EQ(Yearly(6, "Comunicazioni"), BoardLetterStepWarned);
  EXPECT_EQ(Line("SELECT Sottogruppo, IdAssociato FROM News"), "3\t6");
}

TEST_F(FinanceBookings, TheSequenceGoesOnAtAMillionAndEndsSilentlyAbove) {
  SetDate(12, 6, 2003);
  // Exactly a million does not start the letters, but a sequence already under way goes on there.
  DbExecute("UPDATE Finanze SET Bilancio=-1000000, Comunicazioni=1 WHERE IdSquadra=2");
  // One above the limit: the step returns to 0 without any news, and the balance is left alone.
  DbExecute("UPDATE Finanze SET Bilancio=-999999, Comunicazioni=6 WHERE IdSquadra=6");
  DbExecute(
      "UPDATE Finanze SET Bilancio=-3000000, Comunicazioni=2 WHERE IdSquadra=8");  // no letter leads there
  SendBoardFinanceLetters();
  EXPECT_EQ(Line("SELECT IdAssociato FROM News"), "2");
  EXPECT_EQ(Yearly(6, "Comunicazioni"), 0);
  EXPECT_EQ(Yearly(6, "Bilancio"), -999999);
  EXPECT_EQ(Line("SELECT Bilancio, Comunicazioni FROM Finanze WHERE IdSquadra=8"), "-3000000\t2");
}

// Runs one letter day for a club from a step, with seeds tried in turn until
// the president's bail-out comes with no random change; true when found.
bool BailOutWithoutChange(int club, int step, long long balance, int* seed) {
  for (*seed = 1; *seed < 500; ++*seed) {
    // Each try changes the news, the balance and the step, so all are set back before the next
    // seed.
    DbExecute("DELETE FROM News");
    DbExecute("UPDATE Finanze SET Bilancio=?, INAltro=0, Comunicazioni=? WHERE IdSquadra=? AND Mese=0",
              balance, step, club);
    DbExecute("UPDATE Finanze SET Bilancio=0, INAltro=0 WHERE Mese>0");
    GameSrand(*seed);
    SendBoardFinanceLetters();
    // 1,250,000 is the unchanged sum for capacity 50, so the club's president must have that
    // capacity. On success the tables stay as this run left them, for the caller to read.
    if (FinanceWorld::Value("SELECT Bilancio FROM Finanze WHERE Mese=0 AND IdSquadra=" +
                            std::to_string(club)) == 1250000) {
      return true;
    }
  }
  return false;
}

TEST_F(FinanceBookings, ThePresidentBringsTheBalanceToHisMoneyAndAManagersMonthShowsIt) {
  SetDate(12, 6, 2003);
  AddMonthRow(1, 6, 2003);
  int seed = 0;
  // Virtus's president has capacity 50: 1,250,000 with no random change.
  ASSERT_TRUE(BailOutWithoutChange(1, BoardLetterStepWarned, -1500000, &seed));
  // Other income is 1,250,000 + 1,500,000 = 2,750,000 in both rows. The month's balance started
  // from 0, not from the debt, so it shows the whole payment.
  EXPECT_EQ(Line("SELECT INAltro, Bilancio, Comunicazioni FROM Finanze WHERE IdSquadra=1 ORDER BY Mese"),
            "2750000\t1250000\t0\n2750000\t2750000\t0");
  const long long kind = Value("SELECT Sottogruppo FROM News");
  // Chance decides between the two letters; the money is the same with either.
  EXPECT_TRUE(kind == BoardLetterCovered || kind == BoardLetterRefused) << kind;
}

TEST_F(FinanceBookings, AHesitatingPresidentPaysAtTheNextLetter) {
  SetDate(12, 6, 2003);
  DbExecute("UPDATE Staff SET Flessibilita=100 WHERE IdStaff=206");
  int seed = 0;
  ASSERT_TRUE(BailOutWithoutChange(6, BoardLetterStepHesitating, -4000000, &seed));
  // 1,250,000 + 4,000,000 of debt.
  EXPECT_EQ(Line("SELECT INAltro, Comunicazioni FROM Finanze WHERE IdSquadra=6"), "5250000\t0");
  const long long kind = Value("SELECT Sottogruppo FROM News");
  EXPECT_TRUE(kind == BoardLetterCoveredLater || kind == BoardLetterRefused) << kind;

  // The first decision: the steps a warned club can take.
  bool seen[8] = {};
  // Enough seeds for all three decisions to turn up; the last check of the test needs each of
  // them.
  for (int s = 1; s < 200; ++s) {
    DbExecute("DELETE FROM News");
    DbExecute("UPDATE Finanze SET Bilancio=-2000000, INAltro=0, Comunicazioni=1 WHERE IdSquadra=6");
    GameSrand(s);
    SendBoardFinanceLetters();
    const long long k = Value("SELECT Sottogruppo FROM News");
    const long long step = Yearly(6, "Comunicazioni");
    // Must stop the test, since k is used as an index into seen below.
    ASSERT_TRUE(k == BoardLetterCovered || k == BoardLetterHesitates || k == BoardLetterRefused) << k;
    EXPECT_EQ(step, k == BoardLetterHesitates ? BoardLetterStepHesitating : BoardLetterStepNone);
    // Compares two conditions: the debt is untouched exactly when he hesitates.
    EXPECT_EQ(Yearly(6, "Bilancio") == -2000000,
              k == BoardLetterHesitates);  // no money yet while he hesitates
    seen[k] = true;
  }
  EXPECT_TRUE(seen[BoardLetterCovered] && seen[BoardLetterHesitates] && seen[BoardLetterRefused]);
}

TEST_F(FinanceBookings, AClubWithoutAPresidentIsBailedOutToNothing) {
  SetDate(12, 6, 2003);
  DbExecute("DELETE FROM Staff WHERE IdStaff=208");
  // The lowest balance whose opposite still fits a 32-bit int, so the income booked is the largest
  // such value.
  DbExecute("UPDATE Finanze SET Bilancio=-2147483647, Comunicazioni=6 WHERE IdSquadra=8");
  SendBoardFinanceLetters();
  // Capacity 0: the balance goes to 0 and the whole deficit is other income.
  EXPECT_EQ(Line("SELECT INAltro, Bilancio, Comunicazioni FROM Finanze WHERE IdSquadra=8"),
            "2147483647\t0\t0");
}

}  // namespace
