// Releasing players: the squad limit, the money and what is deleted.

#include <string>
#include <vector>

#include "ClubTestWorld.h"
#include "club/PlayerReleases.h"
#include "market/TransferProgress.h"

namespace {

class PlayerReleasesTest : public ClubTestWorld {
 protected:
  void SetUp() override {
    ClubTestWorld::SetUp();
    DbExecute(
        "INSERT INTO Finanze(IdSquadra,Mese,Anno,BudgetDisp) VALUES(1,0,2002,0),(2,0,2002,0),(3,0,2002,0)");
  }
  // A squad of `size` players with ids club*100 + 1.., each on a wage of 365000 to 1 July 2004.
  static void Squad(int club, int size) {
    for (int i = 1; i <= size; ++i) {
      const int id = club * 100 + i;
      AddPlayer(id, club, i % 5 + 1, 70, 2);
      DbExecute("UPDATE Giocatori SET Stipendio=365000,FineContratto=? WHERE IdGiocatore=?", Date(1, 7, 2004),
                id);
    }
  }
  static std::string Player(int id) {
    return One(
        "SELECT IdSquadra||','||Futuro||','||Status||','||Stipendio||','||CAST(FineContratto AS INTEGER) "
        "FROM Giocatori WHERE IdGiocatore=" +
        std::to_string(id));
  }
  static int ContractNews(int kind) {
    return Int("SELECT COUNT(*) FROM News WHERE Gruppo=8 AND Sottogruppo=" + std::to_string(kind));
  }
};

TEST_F(PlayerReleasesTest, AClubOfEightReleasesOneAndKeepsSeven) {
  Squad(2, 8);
  AddNegotiation(3, 2, 201, 1);
  DbExecute("INSERT INTO Trattative(ID,Mittente,OFF3) VALUES(77,4,201)");
  DbExecute("INSERT INTO TrattativeContratti(IdGiocatore,IdSquadra) VALUES(201,3)");
  // Club 4's player in the swap for him: his talk ends with the deal.
  DbExecute("INSERT INTO TrattativeContratti(IdTrattativa,IdGiocatore,IdSquadra) VALUES(77,401,2)");
  // The deal that brought him to club 2 was carried out: the season's
  // concluded transfers keep it.
  DbExecute("INSERT INTO Trattative(ID,Mittente,Destinatario,RIC1,Progresso) VALUES(78,2,5,201,100)");
  ReleasePlayers(201);
  EXPECT_EQ(Player(201), "0,0,0,0,0");
  EXPECT_EQ(Real("SELECT InizioContratto FROM Giocatori WHERE IdGiocatore=201"), g_CurrentDate);
  EXPECT_EQ(ContractNews(1), 1);
  EXPECT_GT(Int("SELECT OUTMercato FROM Finanze WHERE IdSquadra=2"), 0);
  EXPECT_EQ(One("SELECT group_concat(ID) FROM Trattative"), "78");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM TrattativeContratti"), 0);

  // Seven left: the card's release does nothing at all.
  ReleasePlayers(202);
  EXPECT_EQ(Player(202).substr(0, 2), "2,");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 1);
}

// The seven left play the usual minutes and take the shots of their places.
TEST_F(PlayerReleasesTest, TheSquadLeftBehindFollowsItsNewPlaces) {
  Squad(2, 8);
  ReleasePlayers(201);
  EXPECT_EQ(One("SELECT group_concat(Minuti) FROM (SELECT Minuti FROM Giocatori WHERE IdSquadra=2 ORDER BY "
                "Minuti DESC)"),
            "34,32,30,29,27,16,12");
  EXPECT_EQ(One("SELECT group_concat(QT) FROM (SELECT QT FROM Giocatori WHERE IdSquadra=2 ORDER BY QT DESC)"),
            "28,17,13,11,9,7,5");
}

TEST_F(PlayerReleasesTest, TheSecondMarkedPlayerOfAClubOfEightIsRefused) {
  Squad(3, 8);
  DbExecute("UPDATE Giocatori SET Futuro=-100 WHERE IdGiocatore IN (301,302)");
  ReleasePlayers(0);
  EXPECT_EQ(Player(301), "0,0,0,0,0");
  EXPECT_EQ(Player(302).substr(0, 8), "3,-100,2");
  EXPECT_EQ(ContractNews(0), 1);
  EXPECT_EQ(ContractNews(1), 1);
}

TEST_F(PlayerReleasesTest, AManagersPlayerIsMarkedThenReleasedByTheNextDay) {
  Today(30, 6, 2003);
  DbExecute("UPDATE Finanze SET Anno=2002");
  Squad(1, 9);
  DbExecute("UPDATE Giocatori SET FineContratto=? WHERE IdGiocatore=101", Date(1, 7, 2003));
  DbExecute("INSERT INTO AllPers(IdGiocatore) VALUES(101)");
  DbExecute("INSERT INTO StatoGiocatori(IdGiocatore) VALUES(101)");
  ReleasePlayers(101);
  EXPECT_EQ(Player(101).substr(0, 6), "1,-100");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 0);
  EXPECT_EQ(Int("SELECT OUTMercato FROM Finanze WHERE IdSquadra=1"), 0);

  ReleasePlayers(0);
  EXPECT_EQ(Player(101), "0,0,0,0,0");
  // One day of wages saved (1000), half a day's wage covered as the release cost (500).
  EXPECT_EQ(Int("SELECT OUTMercato FROM Finanze WHERE IdSquadra=1 AND Mese=0"), 500);
  EXPECT_EQ(Int("SELECT BudgetDisp FROM Finanze WHERE IdSquadra=1 AND Mese=0"), 500);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM AllPers"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatoGiocatori"), 0);
}

TEST_F(PlayerReleasesTest, AReleaseOnTheFirstOfJulySavesAWholeYear) {
  Today(1, 7, 2002);
  Squad(1, 9);
  DbExecute("UPDATE Giocatori SET FineContratto=0,Futuro=-100 WHERE IdGiocatore=101");  // no cost: the
                                                                                        // contract ended
  ReleasePlayers(0);
  EXPECT_EQ(Int("SELECT BudgetDisp FROM Finanze WHERE IdSquadra=1"), 365000);
  EXPECT_EQ(Int("SELECT OUTMercato FROM Finanze WHERE IdSquadra=1"), 0);
}

// Club 2 holds five guards in eleven, 201 the weakest and 205 the best. The
// release of its crowded role never takes a player a deal not yet ended
// names, whoever makes it (the manager's club 1 or club 3), nor the one a
// deal carried out today brought it: the weakest of the others goes.
TEST_F(PlayerReleasesTest, ACrowdedRoleLetsGoNobodyItsOpenDealsNameNorTodaysNewcomer) {
  struct Case {
    const char* name;
    int sender, progress;  // a deal for the guards listed, of sender with club 2
    std::vector<int> named;
    double lastUpdate;  // days before today the deal was last moved
    int released;       // 0 for nobody
  };
  const Case cases[] = {
      {"no deal: the weakest", 0, 0, {}, 0, 201},
      {"the manager's bid for him", kManagerClub, TransferEvaluating, {201}, 0, 202},
      {"the manager's purchase in its contract talks", kManagerClub, TransferContractTalks, {201}, 0, 202},
      {"club 3's bid at its meeting", 3, TransferMeetingSet, {201}, 0, 202},
      {"brought today", 3, TransferCompleted, {201}, 0, 202},
      {"brought yesterday", 3, TransferCompleted, {201}, 1, 201},
      {"a bid that failed", 3, TransferPlayerRefused, {201}, 0, 201},
      // Promised away: four guards stay, and the role is no longer crowded.
      {"leaving in a deal past its boards", 3, TransferAuthorised, {201}, 0, 0},
      {"every guard named", kManagerClub, TransferEvaluating, {201, 202, 203, 204, 205}, 0, 0},
  };
  for (const Case& c : cases) {
    for (const char* table : {"Giocatori", "Trattative", "News"})
      DbExecute(std::string("DELETE FROM ") + table);
    for (int k = 1; k <= 5; ++k) AddPlayer(200 + k, 2, 2, 54 + k, 2);
    const int others[] = {1, 3, 4, 5, 1, 3};
    for (int k = 0; k < 6; ++k) AddPlayer(206 + k, 2, others[k], 70, 2);
    for (int player : c.named) {
      const int deal = AddNegotiation(c.sender, 2, player, c.progress);
      DbExecute("UPDATE Trattative SET LastUpdate=? WHERE Id=?", g_CurrentDate - c.lastUpdate, deal);
    }
    MarkWeakestForRelease(2, 4);
    ReleasePlayers(0);
    EXPECT_EQ(Int("SELECT COALESCE(MAX(IdGiocatore),0) FROM Giocatori WHERE IdSquadra=0"), c.released)
        << c.name;
    // A deal still open lives on.
    if (c.progress != TransferPlayerRefused && c.progress != TransferCompleted) {
      EXPECT_EQ(Int("SELECT COUNT(*) FROM Trattative"), int(c.named.size())) << c.name;
    }
  }
}

}  // namespace
