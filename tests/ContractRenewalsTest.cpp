// Contract renewals of the computer clubs and the escape clauses.

#include "ClubTestWorld.h"
#include "club/ContractRenewals.h"

namespace {

// Puts the world on 10 March 2003 and lets a test build players with Due, run one pass of
// RunContractRenewals and read the outcome back from Giocatori. Where the outcome hangs on chance,
// UpcomingDraws gives the coming random numbers for a seed, and the test works out from them what
// the pass must do. The pass therefore has to be the next thing that draws.
class ContractRenewalsTest : public ClubTestWorld {
 protected:
  void SetUp() override {
    ClubTestWorld::SetUp();
    Today(10, 3, 2003);
  }
  // A player whose contract ends on 1 July 2003 and whose decision day is tomorrow.
  static void Due(int id, int club, int rating, int age, bool clause, int wage = 200) {
    AddPlayer(id, club, 1, rating, 2, age);
    // The decision day is counted from g_CurrentDate at the time of the call, so a test that wants
    // another day calls Today before Due.
    DbExecute("UPDATE Giocatori SET FineContratto=?,ProxUpdate=?,NBAEscape=?,Stipendio=? WHERE IdGiocatore=?",
              Date(1, 7, 2003), g_CurrentDate + 1, clause, wage, id);
  }
  // Reads the decision: 0 while he stays or is undecided, -1 when he leaves by his escape clause,
  // -10 when his contract is left to run out.
  static int Futuro(int id) {
    return Int("SELECT Futuro FROM Giocatori WHERE IdGiocatore=" + std::to_string(id));
  }
};

TEST_F(ContractRenewalsTest, DecisionDaysAreDrawnOnTheFirstOfFebruary) {
  Today(1, 2, 2003);
  // Clubs 0 and -1 are given a decision day as well, although the daily pass later leaves their
  // players alone.
  for (int club : {2, 0, -1, 1}) {
    AddPlayer(100 + club, club, 1, 70);
    DbExecute("UPDATE Giocatori SET FineContratto=? WHERE IdGiocatore=?", Date(1, 7, 2003), 100 + club);
  }
  AddPlayer(200, 2, 1, 70);
  // His contract ends a year later, so the odd value 7 must survive: he gets no decision day this
  // season.
  DbExecute("UPDATE Giocatori SET FineContratto=?,ProxUpdate=7 WHERE IdGiocatore=200", Date(1, 7, 2004));
  RunContractRenewals(true);
  for (const std::string& day : Column("SELECT ProxUpdate FROM Giocatori WHERE IdGiocatore<>200")) {
    // The days run from 5 to 104 days after 1 February, both ends included.
    EXPECT_GE(std::stod(day), Date(6, 2, 2003));
    EXPECT_LE(std::stod(day), Date(16, 5, 2003));
  }
  EXPECT_EQ(Real("SELECT ProxUpdate FROM Giocatori WHERE IdGiocatore=200"), 7);
  // The same day's pass finds nobody due tomorrow.
  RunContractRenewals(false);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE Futuro<>0"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 0);
}

// The expected chances fit rating + 85 - 5 x age: 85 + 85 - 150 = 20 and 70 + 85 - 100 = 55. The
// third, 80 + 85 - 170 = -5, lies below any draw, so he never leaves.
TEST_F(ContractRenewalsTest, EscapeClauseChances) {
  struct Case {
    int age, rating, chance;
  };
  for (const Case c : {Case{30, 85, 20}, Case{20, 70, 55}, Case{34, 80, -5}}) {
    for (unsigned seed = 1; seed <= 15; ++seed) {
      DbExecute("DELETE FROM Giocatori");
      Due(100, 2, c.rating, c.age, true);
      // The draw becomes a number from 1 to 100, and he leaves when it does not exceed his chance.
      const int r = UpcomingDraws(seed, 1)[0] % 100 + 1;
      RunContractRenewals(false);
      // Compared with -1 alone, so a -10 from the renewal draw would still count as not using the
      // clause.
      EXPECT_EQ(Futuro(100) == -1, r <= c.chance) << c.age << " " << c.rating << " r " << r;
    }
  }
}

TEST_F(ContractRenewalsTest, APlayerHurtForLongIsKept) {
  // Hurt for months, he neither uses his escape clause nor is let go by the
  // draw: no club would sign him before he heals.
  for (bool clause : {true, false}) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      DbExecute("DELETE FROM Giocatori");
      DbExecute("DELETE FROM Infermeria");
      // Healthy, he would have a chance of 80 + 85 - 100 = 65 to use the clause, so twenty seeds
      // would show it if the injury were ignored.
      Due(100, 2, 80, 20, clause);
      // The injury lasts until 8 July, a week past the end of his contract.
      DbExecute("INSERT INTO Infermeria(IdGiocatore,DataInizio,DataFine,Archiviato) VALUES(100,?,?,0)",
                g_CurrentDate - 10, g_CurrentDate + 120);
      GameSrand(seed);
      RunContractRenewals(false);
      EXPECT_EQ(Futuro(100), 0) << "clause " << clause << ", seed " << seed;
      // Staying undecided is not enough: the contract must really be extended.
      EXPECT_GT(Real("SELECT FineContratto FROM Giocatori"), Date(1, 7, 2003));
    }
  }
}

TEST_F(ContractRenewalsTest, ComputerClubsRenewOrLetGo) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    DbExecute("DELETE FROM Giocatori");
    Due(100, 2, 80, 25, false);
    // The first draw decides whether he is renewed, the second for how long.
    const std::vector<int> draws = UpcomingDraws(seed, 2);
    RunContractRenewals(false);
    // 75 to 100 lets him go, which is 26 draws in 100.
    if (draws[0] % 100 + 1 >= 75) {
      EXPECT_EQ(Futuro(100), -10);
      EXPECT_EQ(Real("SELECT FineContratto FROM Giocatori"), Date(1, 7, 2003));
    } else {
      EXPECT_EQ(Futuro(100), 0);
      // The remainder 0, 1 or 2 moves the end to 2004, 2005 or 2006, one to three years more.
      EXPECT_EQ(Real("SELECT FineContratto FROM Giocatori"), Date(1, 7, 2004 + draws[1] % 3));
      // 200 raised by 15 % is 230; the club has no accounts, so it cannot go up to his worth.
      EXPECT_EQ(Int("SELECT Stipendio FROM Giocatori"), 230);
      EXPECT_EQ(Int("SELECT NBAEscape FROM Giocatori"), 0);
    }
  }
}

TEST_F(ContractRenewalsTest, ARenewalPaysAtMostWhatThePlayerIsWorth) {
  struct Case {
    const char* name;
    int rating, age, wage, balance, renewed;
  };
  // With Ambizione and Flessibilita 0 a player asks for b^5 x 0.00019, b =
  // rating - 14, rounded: 66 gives 237,943 (240,000), 56 gives 104,639 (100,000).
  // A club with no accounts has no room for a raise; a balance of 8,000,000
  // gives it about 4,000,000 (a half of what lies beyond two years of wages).
  const Case cases[] = {
      {"worth more", 80, 25, 200, 0, 230},
      {"worth more, at a club that can pay it", 80, 25, 200, 8000000, 240000},
      {"declining veteran", 70, 33, 150000, 0, 100000},    // not 172,500
      {"raise past his worth", 70, 33, 90000, 0, 100000},  // not 103,500
  };
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
      DbExecute("DELETE FROM Giocatori");
      // Without a row here the club has no accounts, which is what a balance of 0 stands for in
      // the cases.
      DbExecute("DELETE FROM Finanze");
      if (c.balance > 0)
        DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,Bilancio) VALUES(2,0,2002,?)", c.balance);
      Due(100, 2, c.rating, c.age, false, c.wage);
      // A good player at a rich club would be kept even on such a draw, but skipping it for all
      // cases keeps the wage check to plain renewals.
      if (UpcomingDraws(seed, 1)[0] % 100 + 1 >= 75) continue;  // the contract runs out
      RunContractRenewals(false);
      // The 15 % raise is cut to his worth, which can even lower the wage: 150,000 would become
      // 172,500, but he signs for 100,000.
      EXPECT_EQ(Int("SELECT Stipendio FROM Giocatori"), c.renewed) << c.name;
    }
  }
}

// The cases sit on both sides of each limit: rating 75 against 74, age 30 against 31, and a club
// that can or cannot pay his worth.
TEST_F(ContractRenewalsTest, AGoodPlayerTheClubCanPayIsKeptWhateverTheDraw) {
  struct Case {
    const char* name;
    int rating, age, balance;
    bool kept;
  };
  // Rated 80 he is worth 240,000; a balance of 8,000,000 leaves the club
  // about 4,000,000 for a raise.
  const Case cases[] = {
      {"rated 80 at a club that can pay his worth", 80, 25, 8000000, true},
      {"rated 75, aged 30", 75, 30, 8000000, true},
      {"rated 74", 74, 25, 8000000, false},
      {"aged 31", 80, 31, 8000000, false},
      {"rated 80 at a club that cannot pay his worth", 80, 25, 0, false},
  };
  for (const Case& c : cases) {
    int drawnOut = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
      DbExecute("DELETE FROM Giocatori");
      DbExecute("DELETE FROM Finanze");
      if (c.balance > 0)
        DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,Bilancio) VALUES(2,0,2002,?)", c.balance);
      Due(100, 2, c.rating, c.age, false);
      if (UpcomingDraws(seed, 1)[0] % 100 + 1 < 75) continue;  // renewed by the draw anyway
      ++drawnOut;
      RunContractRenewals(false);
      EXPECT_EQ(Futuro(100), c.kept ? 0 : -10) << c.name;
      EXPECT_EQ(Real("SELECT FineContratto FROM Giocatori") > Date(1, 7, 2003), c.kept) << c.name;
    }
    // Guards against an empty test: had all twenty seeds renewed him by the draw, nothing above
    // would have been checked.
    EXPECT_GT(drawnOut, 0) << c.name;
  }
}

// The player due counts among those staying: 12 others and he make thirteen, one more than the
// club keeps when short. With 13 others of whom 2 leave, twelve stay and the usual draw decides.
TEST_F(ContractRenewalsTest, AClubShortOfMoneyKeepsTwelve) {
  struct Case {
    const char* name;
    int others, othersLeaving, balance;
    bool runsOut;  // whatever the draw
  };
  // Club 2's wages still owed: 113 days of 200 a player a year, 742 to 866.
  const Case cases[] = {
      {"thirteen staying, short", 12, 0, -50000, true},
      {"twelve staying, short", 11, 0, -50000, false},
      {"twelve staying of fourteen, short", 13, 2, -50000, false},
      {"thirteen staying, paid", 12, 0, 1000, false},
  };
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      DbExecute("DELETE FROM Giocatori");
      DbExecute("DELETE FROM Finanze");
      DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,Bilancio) VALUES(2,0,2002,?)", c.balance);
      Due(100, 2, 80, 25, false);
      for (int k = 1; k <= c.others; ++k) {
        AddPlayer(100 + k, 2, 1 + k % 5, 70);
        // Contracts to 2005 keep the others out of this pass; the first othersLeaving of them
        // carry -10 and so do not count as staying.
        DbExecute("UPDATE Giocatori SET FineContratto=?,Stipendio=200,Futuro=? WHERE IdGiocatore=?",
                  Date(1, 7, 2005), k <= c.othersLeaving ? -10 : 0, 100 + k);
      }
      const bool drawLetsGo = UpcomingDraws(seed, 1)[0] % 100 + 1 >= 75;
      RunContractRenewals(false);
      // Even the balance of 1,000 is far below his worth of 240,000, so the rule that keeps good
      // players does not hide the draw.
      EXPECT_EQ(Futuro(100) == -10, c.runsOut || drawLetsGo) << c.name << " seed " << seed;
    }
  }
}

// A rating of 89 can earn a clause on renewal, 88 cannot, and a clause already held is not lost.
// Gaining one is a matter of chance, so one case in sixty seeds is enough.
TEST_F(ContractRenewalsTest, TheClauseOnARenewal) {
  int gained = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    DbExecute("DELETE FROM Giocatori");
    Due(100, 2, 89, 40, false);  // too old to use a clause
    Due(101, 3, 88, 40, false);
    Due(102, 4, 70, 40, true);
    GameSrand(seed);
    RunContractRenewals(false);
    if (Futuro(100) == 0 && Int("SELECT NBAEscape FROM Giocatori WHERE IdGiocatore=100") != 0) ++gained;
    EXPECT_EQ(Int("SELECT NBAEscape FROM Giocatori WHERE IdGiocatore=101"), 0);
    EXPECT_NE(Int("SELECT NBAEscape FROM Giocatori WHERE IdGiocatore=102"), 0);
  }
  EXPECT_GT(gained, 0);
}

TEST_F(ContractRenewalsTest, AManagersPlayerOnlyDecidesHisClause) {
  Due(100, kManagerClub, 80, 25, false);
  Due(101, kManagerClub, 99, 18, true);  // chance 94
  // 99 + 85 - 90 = 94.
  GameSrand(3);
  RunContractRenewals(false);
  EXPECT_EQ(Futuro(100), 0);
  EXPECT_EQ(Real("SELECT FineContratto FROM Giocatori WHERE IdGiocatore=100"), Date(1, 7, 2003));
  // Both answers to the clause are accepted, since the draw is not replayed here; -10 is not,
  // because the club's decision belongs to the manager.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdGiocatore=101 AND Futuro IN (0,-1)"), 1);
}

TEST_F(ContractRenewalsTest, TheThirtyFirstOfMayDecidesEveryoneLeft) {
  Today(31, 5, 2003);
  Due(100, 2, 80, 25, false);
  // Runs before the other two are added, so only player 100 loses his decision day; he must be
  // decided all the same.
  DbExecute("UPDATE Giocatori SET ProxUpdate=0");
  Due(101, 0, 80, 25, false);
  Due(102, -1, 80, 25, false);
  RunContractRenewals(false);
  // Futuro 0 with the old end date would mean that he was passed over.
  EXPECT_TRUE(Futuro(100) == -10 ||
              Real("SELECT FineContratto FROM Giocatori WHERE IdGiocatore=100") > Date(1, 7, 2003));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdGiocatore<>100 AND (Futuro<>0 OR FineContratto<>" +
                std::to_string(Date(1, 7, 2003)) + ")"),
            0);
}

}  // namespace
