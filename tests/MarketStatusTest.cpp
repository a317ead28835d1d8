// The market review of the club players.

#include <string>

#include "RecordingTestWorld.h"
#include "squad/MarketStatus.h"

namespace {

class MarketStatusTest : public RecordingTestWorld {
 protected:
  void SetUp() override {
    RecordingTestWorld::SetUp();
    DbExecute("INSERT INTO Squadre(Id,Nome) VALUES(0,'Svincolati')");
    // Nobody is due unless a test says so.
    DbExecute("UPDATE Giocatori SET ProxUpdate=1, Status=0, OldStatus=0, Mercato=0");
  }
  // Makes the player due today with the given age (days), starter slot,
  // potential and current status.
  void Due(int player, double ageDays, int titolare, int potential, int status) {
    DbExecute(
        "UPDATE Giocatori SET ProxUpdate=0, Nascita=?, Titolare=?, Potenziale=?, Status=? WHERE "
        "IdGiocatore=?",
        g_CurrentDate - ageDays, titolare, potential, status, player);
  }
  std::string Review(int player) {
    return One("SELECT Status||'/'||OldStatus||'/'||Mercato||'/'||CAST(ProxUpdate-" +
               std::to_string(g_CurrentDate) +
               " AS INTEGER) FROM Giocatori WHERE IdGiocatore=" + std::to_string(player));
  }
  static std::string Expect(int status, int market, int gap) {
    return std::to_string(status) + "/" + std::to_string(status) + "/" + std::to_string(market) + "/" +
           std::to_string(gap);
  }
};

TEST_F(MarketStatusTest, EachCaseTakesItsDrawsAndSetsTheNextReview) {
  struct Case {
    double age;
    int titolare, potential, status;
    int draws;  // taken before the review day's draw
    int (*expected)(const std::vector<int>& d, int* market);
  };
  const Case cases[] = {
      // One day short of 24 years, starter, potential 16: a prospect not for sale.
      {8759, 1, 16, 0, 0, [](const std::vector<int>&, int* m) { return *m = 1, 5; }},
      // Half a day short still counts as young.
      {8759.5, 0, 16, 0, 0, [](const std::vector<int>&, int* m) { return *m = 1, 5; }},
      {5000, 0, 15, 0, 0, [](const std::vector<int>&, int* m) { return *m = 2, 5; }},
      {5000, 0, 11, 0, 0, [](const std::vector<int>&, int* m) { return *m = 2, 5; }},
      {5000, 0, 10, 1, 0, [](const std::vector<int>&, int* m) { return *m = 3, 5; }},  // a young leader too
      // From 8760 days an adult: a starter is for sale only for a big offer or by talks.
      {8760, 2, 16, 0, 1, [](const std::vector<int>& d, int* m) { return *m = 2 + d[0] % 2, 2; }},
      {9000, 0, 16, 0, 2,
       [](const std::vector<int>& d, int* m) { return *m = 3 + d[1] % 2, d[0] % 5 != 0 ? 4 : 3; }},
      // An adult leader, starter or not, is never for sale.
      {9000, 0, 5, 1, 2, [](const std::vector<int>& d, int* m) { return *m = 1, d[0] % 5 != 0 ? 4 : 3; }},
      {9000, 3, 5, 1, 1, [](const std::vector<int>&, int* m) { return *m = 1, 2; }},
  };
  unsigned seed = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    DbExecute("UPDATE Giocatori SET ProxUpdate=1");
    Due(105, c.age, c.titolare, c.potential, c.status);
    const std::vector<int> d = UpcomingDraws(++seed, c.draws + 2);
    int market = 0;
    const int status = c.expected(d, &market);
    UpdateMarketStatus();
    EXPECT_EQ(Review(105), Expect(status, market, 80 + d[c.draws] % 50));
    EXPECT_EQ(GameRand(), d[c.draws + 1]);  // no other draw
  }
}

TEST_F(MarketStatusTest, ReviewedPlayersWaitForTheirDayAndFreeAgentsAreLeftAlone) {
  DbExecute("UPDATE Giocatori SET ProxUpdate=0 WHERE IdSquadra=1");
  DbExecute("UPDATE Giocatori SET IdSquadra=0, ProxUpdate=0 WHERE IdGiocatore=201");
  DbExecute("UPDATE Giocatori SET ProxUpdate=? WHERE IdGiocatore=301", g_CurrentDate);
  UpdateMarketStatus();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE ProxUpdate>=" + std::to_string(g_CurrentDate + 80) +
                " AND ProxUpdate<=" + std::to_string(g_CurrentDate + 129)),
            11);
  EXPECT_EQ(One("SELECT Mercato||'/'||CAST(ProxUpdate AS INTEGER) FROM Giocatori WHERE IdGiocatore=201"),
            "0/0");

  // Nobody is due again until his own day comes.
  const int next = Int("SELECT CAST(ProxUpdate AS INTEGER) FROM Giocatori WHERE IdGiocatore=301");
  const int dueThen = Int("SELECT COUNT(*) FROM Giocatori WHERE ProxUpdate=" + std::to_string(next));
  DbExecute("UPDATE Giocatori SET Mercato=0");
  UpdateMarketStatus();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE Mercato<>0"), 0);
  g_CurrentDate = next;
  UpdateMarketStatus();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE Mercato<>0 AND ProxUpdate>" + std::to_string(next)),
            dueThen);
  EXPECT_NE(Int("SELECT Mercato FROM Giocatori WHERE IdGiocatore=301"), 0);

  ResetPlayerUpdateDates();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE ProxUpdate<>0"), 0);
}

}  // namespace
