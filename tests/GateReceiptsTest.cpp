// Gate money of the managers' home matches and of the computer clubs' rounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FinanceTestWorld.h"
#include "finance/GateReceipts.h"
#include "match/PreMatchFigures.h"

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
      // A league match on the computer clubs' scale: 52,591 for a rating of
      // 70, times 119,000 (the whole crowd's 200 / 1,300 / 3,500 seats at
      // 50 / 30 / 20) over 119,570 (the 5,025 expected at the starting
      // prices): 4,398 + 17,153 + 30,788.
      {"the worked example", 5000, 1800, 1, true, true, 52339, "INBigliettiCamp"},
      // A national cup at the paying spectators' takings: 1,140 paying (60 %
      // of all), 45 / 296 / 798 seats.
      {"few paying", 1900, 1800, 7, true, true, 27090, "INBigliettiCoppa"},
      // 77,632 for 4,852 spectators at 16 a head, on the same shares.
      {"Coppa Europa", 5000, 1800, 13, true, true, 77261, "INBigliettiCoppa"},
      // 3,200 paying: 128 / 832 / 2,240 seats, 6,400 + 24,960 + 44,800.
      {"a friendly", 5000, 1800, 0, true, true, 76160, "INBigliettiCamp"},
      {"a national cup", 5000, 1800, 7, true, true, 76160, "INBigliettiCoppa"},
      // 60 / 40 / 30 without a price row: 169,000 of the whole crowd.
      {"no price row", 5000, 1800, 2, false, true, 74331, "INBigliettiCamp"},
      {"no month row", 5000, 1800, 1, true, false, 52339, "INBigliettiCamp"},
  };
  // Club 1's fans fill 46 % of its 10,000 seats.
  DbExecute("UPDATE Squadre SET FiduciaTIF=46 WHERE Id=1");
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
      "1\t5000\t128\t832\t2240\t4398\t17153\t30788\t1\t1\t2\t5\t6");
}

TEST_F(GateReceipts, AComputerClubsHomeMatchIsNotBookedHere) {
  AddYearlyRow(2, 2002, 1000000);
  const std::string before = Accounts();
  EXPECT_EQ(BookHomeMatchReceipts(2, 5000, 1, 1, 1, 5, 1), 0);
  EXPECT_EQ(Accounts(), before);
  EXPECT_EQ(Value("SELECT count(*) FROM DatiPartite"), 0);
}

// A manager's club (1) and a computer club (6) made alike: the same arena,
// rating, division and fans. Club 6 hosts club 7 in the round of the
// competition played below.
class SameClubs : public FinanceWorld {
 protected:
  struct Club {
    int capacity, rating, division, fans, holders;
  };

  void MakeAlike(const Club& c) {
    DbExecute("DELETE FROM Finanze");
    DbExecute("DELETE FROM DatiPartite");
    DbExecute("UPDATE Squadre SET Generale=?, Girone=?, FiduciaTIF=? WHERE Id IN (1,6)", c.rating, c.division,
              c.fans);
    DbExecute("UPDATE Impianti SET Capienza=? WHERE IdSquadra IN (1,6)", c.capacity);
    AddYearlyRow(1, 2002, 0, 0, c.holders);
    AddYearlyRow(6, 2002, 0);
    AddTicketPrices(1, kStartingTicketPrices[0], kStartingTicketPrices[1], kStartingTicketPrices[2]);
  }

  // Club 6's mean gate over many draws of its home match.
  long long ComputerMean(int competition, int phase) {
    DbExecute("DELETE FROM CalIta");
    DbExecute("DELETE FROM CalEuro");
    DbExecute("DELETE FROM CalSupro");
    const std::string table = competition == 1 ? "CalIta" : competition == 13 ? "CalEuro" : "CalSupro";
    DbExecute("INSERT INTO " + table + " (Ngiornata,Casa,Fuori,Girone,Fase) VALUES (1,6,7,1,?)", phase);
    constexpr int kDraws = 400;
    long long sum = 0;
    GameSrand(1);
    for (int draw = 0; draw < kDraws; ++draw) {
      DbExecute("UPDATE Finanze SET INBigliettiCamp=0, INBigliettiCoppa=0 WHERE IdSquadra=6");
      BookRoundGateReceipts(1, competition, phase, 1);
      sum += Value("SELECT INBigliettiCamp + INBigliettiCoppa FROM Finanze WHERE IdSquadra=6");
    }
    return sum / kDraws;
  }

  // The manager's booked gate at a crowd estimated as the match card does.
  long long ManagersGate(int competition, int phase) {
    GameSrand(7);
    return BookHomeMatchReceipts(1, EstimateAttendance(1), competition, phase, 1, 1, 7);
  }
};

TEST_F(SameClubs, AtTheStartingPricesAManagerTakesWhatAComputerClubTakes) {
  const struct {
    const char* what;
    Club club;
    int competition, phase;
  } kCases[] = {
      {"A1 league, big arena", {14000, 94, 1, 76, 6000}, 1, 1},
      {"A1 league, few holders", {9000, 80, 1, 70, 500}, 1, 1},
      {"A2 league, small arena", {5000, 58, 2, 80, 2500}, 1, 1},
      {"A2 league, holders fill the crowd", {6000, 62, 2, 75, 4700}, 1, 1},
      {"Coppa Europa groups, A1", {12000, 88, 1, 74, 5000}, 13, 1},
      {"Coppa Europa final rounds, A1", {12000, 88, 1, 74, 5000}, 13, 4},
      {"Super Lega, A2", {7000, 63, 2, 78, 3000}, 14, 2},
      {"Super Lega, a small A1 arena", {7500, 76, 1, 77, 4000}, 14, 3},
  };
  for (const auto& c : kCases) {
    MakeAlike(c.club);
    const long long computer = ComputerMean(c.competition, c.phase);
    const long long manager = ManagersGate(c.competition, c.phase);
    EXPECT_GE(manager * 4, computer * 3) << c.what << ": " << manager << " against " << computer;
    EXPECT_LE(manager * 4, computer * 5) << c.what << ": " << manager << " against " << computer;
    // The match row's sectors add up to what is booked.
    EXPECT_EQ(Value("SELECT IncassoVIP + IncassoNORM + IncassoCURVA FROM DatiPartite WHERE Giornata<>0"),
              manager)
        << c.what;
  }
}

TEST_F(SameClubs, HisPricesAndCrowdStillMoveHisTakings) {
  MakeAlike({10000, 70, 1, 70, 3000});
  const long long atStart = ManagersGate(1, 1);
  // The crowd the estimate gives at the prices, times what it pays a head,
  // against 106 % and 23.80 a head at the starting prices.
  const struct {
    const char* what;
    int vip, normal, terrace;
    double share;
  } kCases[] = {
      {"every price at its top: 47 % of the crowd at 44.00", 75, 50, 40, 0.84},
      {"every price at its bottom: 145 % at 12.10", 30, 15, 10, 0.69},
      {"a dearer terrace: 80 % at 37.80", 50, 30, 40, 1.20},
  };
  for (const auto& c : kCases) {
    DbExecute("UPDATE DatiPartite SET BigliettiVIP=?, BigliettiNORM=?, BigliettiCURVA=? WHERE Giornata=0",
              c.vip, c.normal, c.terrace);
    EXPECT_NEAR(static_cast<double>(ManagersGate(1, 1)) / static_cast<double>(atStart), c.share, 0.03)
        << c.what;
  }
  // A bigger crowd at the same prices pays more.
  EXPECT_GT(BookHomeMatchReceipts(1, 8000, 1, 1, 1, 1, 7), BookHomeMatchReceipts(1, 7000, 1, 1, 1, 1, 7));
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

// A computer club hosting a manager's club is paid as for any other guest;
// the manager's own home match is left to his match card.
TEST_F(RoundGates, ComputerHostsGetARatingSumAndAManagersHomeMatchDrawsNothing) {
  GameSrand(21);
  BookRoundGateReceipts(3, 1, 1, 1);
  const std::string withManagers = GateMoney();
  for (int club : {1, 3, 5, 6}) {
    EXPECT_EQ(Value("SELECT INBigliettiCamp FROM Finanze WHERE IdSquadra=" + std::to_string(club)), 0)
        << club;
  }
  for (int club : {2, 4, 7}) {
    const long long rating = Value("SELECT Generale FROM Squadre WHERE Id=" + std::to_string(club));
    const long long money =
        Value("SELECT INBigliettiCamp FROM Finanze WHERE IdSquadra=" + std::to_string(club));
    EXPECT_GE(money, 30000 + 200 * rating) << club;
    EXPECT_LT(money, 50000 + 200 * rating) << club;
    EXPECT_EQ(Value("SELECT Bilancio FROM Finanze WHERE IdSquadra=" + std::to_string(club)), 1000000 + money);
  }

  // The same round without the manager's home match gives the same money.
  DbExecute("UPDATE Finanze SET INBigliettiCamp=0, Bilancio=1000000");
  DbExecute("DELETE FROM CalIta WHERE Casa=1");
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
    EXPECT_GT(Value("SELECT INBigliettiCoppa FROM Finanze WHERE IdSquadra=4"), 0);  // hosts a manager
  }
  EXPECT_GE(lowest, 12000);
  EXPECT_LE(highest, 81999);
  EXPECT_GT(highest, lowest);
}

}  // namespace
