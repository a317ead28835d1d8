// 30 June's contracts and the transfer window's deadlines.

#include "ClubTestWorld.h"
#include "club/ContractExpiry.h"

namespace {

// Sets the eve of 1 July 2003, the day on which the contracts written by Leaving and Reserved end.
// Club 2 stands for a computer club, club -1 for the reserved one, and the tests choose squad
// sizes so that the minimum of seven either plays a part or stays out of the way.
class ContractExpiryTest : public ClubTestWorld {
 protected:
  void SetUp() override {
    ClubTestWorld::SetUp();
    Today(30, 6, 2003);
  }
  // The values make both outcomes visible: a salary of 1000 shows a 15 % rise as 1150, and
  // NBAEscape at -1 is kept by a player who stays and cleared for one who goes.
  static void Leaving(int id, int rating) {
    AddPlayer(id, 2, 1, rating, 2);
    DbExecute(
        "UPDATE Giocatori SET Futuro=-1,Stipendio=1000,NBAEscape=-1,FineContratto=? WHERE IdGiocatore=?",
        Date(1, 7, 2003), id);
  }
  // Team-mates of club 2 that stay where they are, ids from 500.
  static void TeamMates(int count) {
    // The third argument runs from 1 to 5 and starts over, so seven team-mates get 1, 2, 3, 4, 5,
    // 1, 2. Ids from 500 must not meet those a test adds itself.
    for (int k = 0; k < count; ++k) AddPlayer(500 + k, 2, 1 + k % 5, 60);
  }
  static void Reserved(int id, int rating, int age) {
    AddPlayer(id, -1, 1, rating, 2, age);
    DbExecute("UPDATE Giocatori SET FineContratto=? WHERE IdGiocatore=?", Date(1, 7, 2003), id);
  }
  static int Notices(int sezione) {
    return Int("SELECT COUNT(*) FROM News WHERE Gruppo=5 AND Utente=1 AND Sezione=" +
               std::to_string(sezione));
  }
};

TEST_F(ContractExpiryTest, ALeavingPlayerStaysByChance) {
  struct Case {
    int rating, chance;
  };
  // Ratings 60 and 79 share a chance of 8, so it is flat at the lower end, and it climbs to 12 at
  // 85 and 22 at 90.
  for (const Case c : {Case{85, 12}, Case{79, 8}, Case{60, 8}, Case{90, 22}}) {
    for (unsigned seed = 1; seed <= 25; ++seed) {
      DbExecute("DELETE FROM Giocatori");
      Leaving(100, c.rating);
      // With him the squad counts eight, so he can go without breaking the minimum of seven; with
      // fewer team-mates he would stay whatever the draw.
      TeamMates(7);
      // Has to come directly before the release, which must consume these same draws: the first
      // decides whether he stays, the second the length of the contract.
      const std::vector<int> draws = UpcomingDraws(seed, 2);
      ReleaseExpiredContracts();
      const std::string row =
          One("SELECT IdSquadra||','||Futuro||','||Stipendio||','||CAST(FineContratto AS "
              "INTEGER)||','||NBAEscape||','||"
              "CAST(InizioContratto AS INTEGER) FROM Giocatori WHERE IdGiocatore=100");
      // A draw of 111 gives 111 % 100 + 1 = 12, which still keeps a player rated 85; 112 gives 13
      // and he goes. The second draw modulo 3 puts the new end on 1 July of 2004, 2005 or 2006,
      // and the contract's start stays untouched.
      if (draws[0] % 100 + 1 <= c.chance) {
        EXPECT_EQ(row,
                  "2,-1,1150," + std::to_string(static_cast<int>(Date(1, 7, 2004 + draws[1] % 3))) + ",-1,0")
            << c.rating;
      } else {
        // A released player has club, future, salary, end date and NBAEscape all at 0, and today
        // as the start.
        EXPECT_EQ(row, "0,0,0,0,0," + std::to_string(static_cast<int>(g_CurrentDate))) << c.rating;
      }
    }
  }
}

// A leaving player who goes: the team-mates he leaves play the usual minutes
// and take the shots of their new places.
TEST_F(ContractExpiryTest, TheSquadALeaverLeavesBehindFollowsItsNewPlaces) {
  Leaving(100, 60);
  TeamMates(7);
  // Looks for the first seed whose opening draw exceeds 8, the chance at rating 60. The last call
  // of UpcomingDraws also leaves the generator ready for the release.
  unsigned seed = 1;
  while (UpcomingDraws(seed, 1)[0] % 100 + 1 <= 8) ++seed;  // he does not stay
  ReleaseExpiredContracts();
  ASSERT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=100"), 0);
  // Sorted by size, the check fixes the set of minutes and not which team-mate gets which place;
  // the shots below are read the same way.
  EXPECT_EQ(One("SELECT group_concat(Minuti) FROM (SELECT Minuti FROM Giocatori WHERE IdSquadra=2 ORDER BY "
                "Minuti DESC)"),
            "34,32,30,29,27,16,12");
  EXPECT_EQ(One("SELECT group_concat(QT) FROM (SELECT QT FROM Giocatori WHERE IdSquadra=2 ORDER BY QT DESC)"),
            "28,17,13,11,9,7,5");
}

TEST_F(ContractExpiryTest, APlayerHurtForLongStays) {
  // No club would sign him before he heals, so a computer club does not let
  // him go into the summer unsigned; a short or healed injury leaves a
  // leaving player to the draw, and a contract that runs out to the summer.
  struct Case {
    const char* name;
    int since, until, archived;  // days from today
    bool alwaysStays;
  };
  // The third and fourth rows both heal in a week; only the longer absence, 77 days in all against
  // 14, makes the third player stay.
  const Case cases[] = {
      {"hurt for months", -30, 90, 0, true},
      {"healing in three weeks", -5, 21, 0, true},
      {"healing in a week after ten weeks", -70, 7, 0, true},
      {"healing in a week", -7, 7, 0, false},
      {"healed", -200, -100, -1, false},
  };
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 15; ++seed) {
      DbExecute("DELETE FROM Giocatori");
      DbExecute("DELETE FROM Infermeria");
      Leaving(100, 60);
      TeamMates(7);
      AddPlayer(101, 2, 1, 80);  // not renewed by his computer club
      AddPlayer(102, kManagerClub, 1, 80);
      // Player 100 is open to the draw, while 101 and 102 carry Futuro -10 and differ only in who
      // runs their club. All three get the same injury.
      DbExecute("UPDATE Giocatori SET Futuro=-10,FineContratto=? WHERE IdGiocatore IN (101,102)",
                Date(1, 7, 2003));
      for (int id : {100, 101, 102}) {
        DbExecute("INSERT INTO Infermeria(IdGiocatore,DataInizio,DataFine,Archiviato) VALUES(?,?,?,?)", id,
                  g_CurrentDate + c.since, g_CurrentDate + c.until, c.archived);
      }
      // Worked out for every case, since a player with a short or healed injury may still be kept
      // by the draw.
      const bool drawnToStay = UpcomingDraws(seed, 1)[0] % 100 + 1 <= 8;
      ReleaseExpiredContracts();
      EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=100"),
                c.alwaysStays || drawnToStay ? 2 : 0)
          << c.name << ", seed " << seed;
      // The comparison inside the query yields 1 or 0: "0,1" means Futuro cleared and a contract
      // past 1 July, "-10,0" means nothing changed.
      EXPECT_EQ(One("SELECT Futuro||','||(FineContratto>" + std::to_string(Date(1, 7, 2003)) +
                    ") FROM Giocatori WHERE IdGiocatore=101"),
                c.alwaysStays ? "0,1" : "-10,0")
          << c.name;
      EXPECT_EQ(Real("SELECT FineContratto FROM Giocatori WHERE IdGiocatore=102"), Date(1, 7, 2003))
          << "a manager decides on his own players";
    }
  }
}

TEST_F(ContractExpiryTest, TheNewsNamesTheNewContractsEnd) {
  // The body of every player-contract news of the kind: "... fino a luglio YYYY".
  for (int kind : {3, 4}) {
    // Subgroups 3 and 4 get the same two pieces, the surname and the body, so one expected text
    // serves both kinds of news.
    DbExecute(
        "INSERT INTO Stringhe(Elemento,Lingua,Gruppo,Sottogruppo,Sezione,Testo) VALUES"
        "(1,1,8,?,1,'[Pcognome]'),(2,1,8,?,1,'fino a [DATASCAD]')",
        kind, kind);
  }
  struct Case {
    const char* name;
    int kind;
  };
  for (const Case c : {Case{"a leaving player who stays", 4}, Case{"a new contract at club -1", 3}}) {
    DbExecute("DELETE FROM Giocatori");
    DbExecute("DELETE FROM News");
    if (c.kind == 4) {
      Leaving(100, 200);  // sure to stay
      TeamMates(7);
    } else {
      Reserved(100, 200, 20);  // sure to sign
    }
    ReleaseExpiredContracts();
    int day = 0, month = 0, year = 0;
    // The length of the contract is drawn and no seed is set here, so the news is compared with
    // the stored end date and not with a fixed year.
    DateSerialToParts(Real("SELECT FineContratto FROM Giocatori WHERE IdGiocatore=100"), &day, &month, &year);
    EXPECT_GE(year, 2004) << c.name;
    EXPECT_EQ(One("SELECT Testo FROM News WHERE Gruppo=8 AND Sottogruppo=" + std::to_string(c.kind)),
              "fino a luglio " + std::to_string(year))
        << c.name;
  }
}

TEST_F(ContractExpiryTest, NoSquadFallsBelowSevenOnTheThirtiethOfJune) {
  // Two leaving players in squads of seven and of eight, over many draws.
  for (int mates : {5, 6}) {
    // Adds up the departures over all seeds. Six team-mates and two leavers make eight, so each
    // seed can add at most 1; with five the squad is already at seven and nobody may go.
    int left = 0;
    for (unsigned seed = 1; seed <= 25; ++seed) {
      DbExecute("DELETE FROM Giocatori");
      Leaving(100, 60);
      Leaving(101, 60);
      TeamMates(mates);
      GameSrand(seed);
      ReleaseExpiredContracts();
      const int squad = Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=2");
      EXPECT_GE(squad, 7) << mates << " team-mates, seed " << seed;
      left += mates + 2 - squad;
    }
    if (mates == 5) {
      EXPECT_EQ(left, 0) << "a squad of seven keeps both";
    } else {
      // At a chance of 8 in 100 each, both players staying is rare, so 25 seeds are ample to see a
      // departure.
      EXPECT_GT(left, 0) << "a squad of eight may lose one";
    }
  }
}

TEST_F(ContractExpiryTest, TheReservedClubSignsAtMostEight) {
  struct Case {
    int rating, age, chance;
  };
  for (const Case c : {Case{88, 30, 15}, Case{70, 30, 5}}) {
    for (unsigned seed = 1; seed <= 25; ++seed) {
      DbExecute("DELETE FROM Giocatori");
      Reserved(100, c.rating, c.age);
      const int r = UpcomingDraws(seed, 1)[0] % 100 + 1;
      ReleaseExpiredContracts();
      // Compares two truth values, so a signing without the draw fails as well as a draw without a
      // signing. The table holds this one player, hence no condition in the query.
      EXPECT_EQ(Real("SELECT FineContratto FROM Giocatori") > Date(1, 7, 2003), r <= c.chance) << c.rating;
    }
  }
  DbExecute("DELETE FROM Giocatori");
  for (int id = 100; id < 110; ++id) Reserved(id, 200, 20);  // sure to sign
  AddPlayer(200, -1, 1, 70);                                 // his contract runs on: not looked at
  DbExecute("UPDATE Giocatori SET FineContratto=? WHERE IdGiocatore=200", Date(1, 7, 2005));
  ReleaseExpiredContracts();
  // Today's start date marks the new contracts: ten candidates sure to sign, but only eight of
  // them do.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=-1 AND InizioContratto=" +
                std::to_string(g_CurrentDate)),
            8);
  // The eight signings earn between 900,000 and 940,000. Outside that range remain the two
  // candidates left over and player 200, which makes 3.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE Stipendio<900000 OR Stipendio>940000"), 3);
}

TEST_F(ContractExpiryTest, TheWindowClosesOnTheThirtyFirstOfMarch) {
  Today(31, 3, 2003);
  const int open = AddNegotiation(2, 3, 301, 1);
  const int official = AddNegotiation(2, 3, 302, 92);
  const int done = AddNegotiation(2, 3, 303, 100);
  // The renewal and the free agent's talk both stand at 50 and differ in club and last argument,
  // so it is not progress that saves the one and ends the other.
  const int renewal = AddNegotiation(2, 2, 201, 50, 0, 0, 3);
  const int freeAgent = AddNegotiation(2, 0, 401, 50, 0, 0, 2);
  DbExecute(
      "INSERT INTO TrattativeContratti(IdTrattativa,IdGiocatore,IdSquadra,IdSquadraAttuale,Progresso) VALUES"
      "(?,302,2,3,100),(?,201,2,2,1),(?,401,2,0,1),(?,301,2,3,1)",
      official, renewal, freeAgent, open);
  DbExecute("INSERT INTO Obiettivi(IdSquadra) VALUES(2),(3)");
  MarketDeadline(2);
  EXPECT_EQ(
      Column("SELECT Id FROM Trattative ORDER BY Id"),
      (std::vector<std::string>{std::to_string(official), std::to_string(done), std::to_string(renewal)}));
  // Contract talks share the fate of their negotiation: 301 and 401 vanish with theirs, 201 and
  // 302 remain.
  EXPECT_EQ(Column("SELECT IdGiocatore FROM TrattativeContratti ORDER BY IdGiocatore"),
            (std::vector<std::string>{"201", "302"}));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Obiettivi"), 0);
  EXPECT_EQ(Notices(1002), 1);
}

TEST_F(ContractExpiryTest, NoticesGoToManagersWithAClub) {
  MarketDeadline(1);
  MarketDeadline(3);
  MarketDeadline(7);
  EXPECT_EQ(Notices(1001), 1);
  EXPECT_EQ(Notices(1003), 1);
  // The total shows that deadline 7 wrote nothing, since 1 and 3 account for both rows.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 2);
  // Without a club the manager gets no further notice, so the count stays at 2.
  g_ManagerTeam[1] = 0;
  MarketDeadline(1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 2);
}

}  // namespace
