// What a computer club can still pay its players, and the signings and
// renewals it makes with it.

#include "ClubTestWorld.h"
#include "club/TransferObjectives.h"
#include "club/WageRoom.h"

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

TEST_F(WageRoomTest, IncomeLessCostsAndWagesAndAnEighthOfTheBalance) {
  struct Case {
    const char* name;
    int balance;       // of the running season (2002), or kNoRow
    bool lastSeason;   // a season has ended: 3,000,000 in, 500,000 out
    int playersWages;  // two players' wages together
    long long room;
  };
  const Case cases[] = {
      {"no accounts", kNoRow, false, 0, 0},
      {"the first season: an eighth of the balance", 800000, false, 2000000, 100000},
      {"the first season in the red", -300000, false, 0, 0},
      {"a season ended", 1600000, true, 2000000, 3000000 - 500000 - 2000000 + 200000},
      {"a season ended, wages above its income, in the red", -100000, true, 3000000, -500000},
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

TEST_F(WageRoomTest, AClubSignsOnlyAPlayerItCanPay) {
  // Rated 60 he asks about 39,000 a year; rated 90, about 2,400,000.
  AddPlayer(501, 3, 1, 90);
  AddPlayer(502, 3, 1, 60);
  Yearly(2002, 800000);  // room 100,000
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

}  // namespace
