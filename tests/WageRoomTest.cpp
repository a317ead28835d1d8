// What a computer club can still pay its players, and the signings and
// renewals it makes with it.

#include "ClubTestWorld.h"
#include "club/TransferObjectives.h"
#include "finance/WageRoom.h"

namespace {

constexpr int kNoRow = -1;

class WageRoomTest : public ClubTestWorld {
 protected:
  // Club 2's yearly row of a season: its balance, and its income and costs
  // as the accounts book them.
  static void Yearly(int year, int balance, int income = 0, int costs = 0) {
    DbExecute(
        "INSERT INTO Finanze(IdSquadra,Mese,Anno,Bilancio,INDirittiTV,OUTSpeseImpianto) VALUES(2,0,?,?,?,?)",
        year, balance, income, costs);
  }
};

TEST_F(WageRoomTest, IncomeLessCostsAndWagesAndAShareOfTheBalance) {
  struct Case {
    const char* name;
    int balance;       // of the running season (2002), or kNoRow
    bool lastSeason;   // a season has ended: 3,000,000 in, 500,000 out
    int playersWages;  // two players' wages together
    long long room;
  };
  const Case cases[] = {
      {"no accounts", kNoRow, false, 0, 0},
      {"the first season: a quarter above 1.15 years of wages", 3000000, false, 2000000, 175000},
      {"the first season below 1.15 years of wages: a quarter of the shortfall saved", 1600000, false,
       2000000, -175000},
      {"the first season in the red: a quarter of the debt saved", -300000, false, 0, -75000},
      {"beyond two years of wages: a half of the rest", 8000000, false, 2000000, 1700000 / 4 + 2000000},
      {"a season ended", 2400000, true, 2000000, 3000000 - 500000 - 2000000 + 25000},
      {"a season ended, wages above its income, in the red", -100000, true, 3000000,
       3000000 - 500000 - 3000000 - 887500},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Finanze");
    DbExecute("DELETE FROM Giocatori");
    if (c.balance != kNoRow) Yearly(2002, c.balance);
    if (c.lastSeason) Yearly(2001, 0, 3000000, 500000);
    AddPlayer(10, 2, 1, 70);
    AddPlayer(11, 2, 2, 70);
    DbExecute("UPDATE Giocatori SET Stipendio=?", c.playersWages / 2);
    EXPECT_EQ(ClubWageRoom(2), c.room) << c.name;
  }
}

TEST_F(WageRoomTest, MoneyToSpareIsMoreThanTwoYearsOfWages) {
  AddPlayer(10, 2, 1, 70);
  DbExecute("UPDATE Giocatori SET Stipendio=1000000");
  EXPECT_FALSE(ClubHasMoneyToSpare(2));  // no accounts
  Yearly(2002, 2000000);
  EXPECT_FALSE(ClubHasMoneyToSpare(2));
  DbExecute("UPDATE Finanze SET Bilancio=2010000");
  EXPECT_TRUE(ClubHasMoneyToSpare(2));
}

TEST_F(WageRoomTest, AClubSignsOnlyAPlayerItCanPay) {
  // Rated 60 he asks about 39,000 a year; rated 90, about 2,400,000.
  AddPlayer(501, 3, 1, 90);
  AddPlayer(502, 3, 1, 60);
  Yearly(2002, 800000);  // room 200,000
  EXPECT_FALSE(ClubAffordsPlayer(2, 501));
  EXPECT_TRUE(ClubAffordsPlayer(2, 502));
  // An objective passes the star over for the next candidate.
  DbExecute(
      "INSERT INTO Obiettivi(IdSquadra,Ruolo,Status,Giocatore1,Giocatore2,Giocatore3,Giocatore4,Giocatore5,"
      "Avanzamento,EvScatenante,ProxUpdate) VALUES(2,1,2,501,502,0,0,0,0,1,?)",
      g_CurrentDate);
  PursueTransferObjectives();
  EXPECT_EQ(One("SELECT RIC1||','||Priorita FROM Trattative"), "502,2");
}

TEST_F(WageRoomTest, AClubOutsideTheLeaguesChasesNoFourthStar) {
  struct Case {
    const char* name;
    const char* club;  // club 2's competition
    int stars;         // its players rated 80 or more
    int signing;       // the state of its deal for a star of club 4 (0: none)
    bool approached;   // the star of slot 1
  };
  const Case cases[] = {
      {"a league club with three", "IdCampionato=1, Girone=1", 3, 0, true},
      {"outside the leagues, two", "IdCampionato=20, Girone=1", 2, 0, true},
      {"outside the leagues, three", "IdCampionato=20, Girone=1", 3, 0, false},
      {"a group below Serie A2, three", "IdCampionato=1, Girone=3", 3, 0, false},
      {"outside the leagues, two and a third in contract talks", "IdCampionato=20, Girone=1", 2, 50, false},
      {"outside the leagues, two and a deal that lapsed", "IdCampionato=20, Girone=1", 2, 8, true},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Giocatori");
    DbExecute("DELETE FROM Trattative");
    DbExecute("DELETE FROM Obiettivi");
    DbExecute("DELETE FROM Finanze");
    DbExecute(std::string("UPDATE Squadre SET ") + c.club + " WHERE Id=2");
    Yearly(2002, 80000000);
    for (int k = 0; k < c.stars; ++k) AddPlayer(20 + k, 2, 2, 82);
    if (c.signing != 0) {
      AddPlayer(30, 4, 3, 82);
      DbExecute("INSERT INTO Trattative(Mittente,Destinatario,RIC1,Progresso) VALUES(2,4,30,?)", c.signing);
    }
    AddPlayer(501, 3, 1, 85);
    AddPlayer(502, 3, 1, 60);
    DbExecute(
        "INSERT INTO Obiettivi(IdSquadra,Ruolo,Status,Giocatore1,Giocatore2,Giocatore3,Giocatore4,Giocatore5,"
        "Avanzamento,EvScatenante,ProxUpdate) VALUES(2,1,2,501,502,0,0,0,0,1,?)",
        g_CurrentDate);
    PursueTransferObjectives();
    EXPECT_EQ(One("SELECT RIC1 FROM Trattative WHERE RIC1<>30"), c.approached ? "501" : "502") << c.name;
  }
}

}  // namespace
