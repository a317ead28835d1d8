// Opening transfer negotiations: the row, its contract talk, the manager's
// favourites, the players already agreed elsewhere and the refusals.

#include <string>

#include "MarketTestWorld.h"
#include "db/DbConnection.h"
#include "market/ManagerShortlist.h"
#include "market/TransferTalks.h"

namespace {

class TransferTalksTest : public MarketTestWorld {
 protected:
  void SetUp() override {
    MarketTestWorld::SetUp();
    AddPlayer(101, kManagerClub, 1, 70);
    AddPlayer(102, kManagerClub, 2, 65);
    AddPlayer(301, kForeignClub, 1, 75);
    AddPlayer(302, kForeignClub, 2, 60);
    AddPlayer(303, kForeignClub, 3, 55);
    AddPlayer(900, 0, 4, 62);  // a free agent
  }

  // Mittente, Destinatario, TipoTrattativa, the six players, OFFSoldi,
  // NEG1..NEGSoldi, ProxUpdate, Progresso, Tentativi, Incontri, IdObiettivo,
  // Priorita, Elimina of the only row.
  static std::string OnlyRow() {
    return One(
        "SELECT "
        "Mittente||','||Destinatario||','||TipoTrattativa||','||RIC1||','||RIC2||','||RIC3||','||OFF1||"
        "','||OFF2||','||OFF3||','||OFFSoldi||','||NEG1||','||NEG2||','||NEG3||','||NEGSoldi||','||"
        "CAST(ProxUpdate AS INTEGER)||','||Progresso||','||Tentativi||','||Incontri||','||IdObiettivo||','||"
        "Priorita||','||Elimina FROM Trattative");
  }
  static std::string Talks() {
    return One(
        "SELECT GROUP_CONCAT(IdTrattativa||':'||IdGiocatore||':'||IdSquadra||':'||IdSquadraAttuale,' ') "
        "FROM TrattativeContratti");
  }
  static int Count(const char* table) { return Int(std::string("SELECT COUNT(*) FROM ") + table); }
  static std::string Favourites() {
    return One("SELECT GROUP_CONCAT(IDGiocatore||':'||Qualita,' ') FROM Shortlist WHERE IdAllenatore=-1");
  }
};

TEST_F(TransferTalksTest, FreeAgentKeepsOnlyThePlayerAndTheMoney) {
  TransferOffer offer{900, 302, 0, 101, 0, 0, 70000};
  EXPECT_EQ(OpenTransferNegotiation(kManagerClub, offer, 4, 2, 2), 1);
  const int id = Int("SELECT Id FROM Trattative");
  EXPECT_EQ(OnlyRow(), "1,0,2,900,0,0,0,0,0,70000,0,0,0,0,0,50,1,0,4,2,0");
  EXPECT_EQ(Talks(), std::to_string(id) + ":900:1:0");
  EXPECT_EQ(offer.RIC2, 0);
  EXPECT_EQ(offer.OFF1, 0);
  EXPECT_EQ(offer.OFFSoldi, 70000);
  EXPECT_EQ(Real("SELECT DataInizio FROM Trattative"), g_CurrentDate);
  EXPECT_EQ(Favourites(), "900:0");
}

TEST_F(TransferTalksTest, RenewalOpensOneTalkAndNoFavourite) {
  TransferOffer offer{101, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(OpenTransferNegotiation(kManagerClub, offer, 0, 0, 3), 1);
  EXPECT_EQ(OnlyRow(), "1,1,3,101,0,0,0,0,0,0,0,0,0,0,0,50,1,0,0,0,0");
  EXPECT_EQ(Talks(), One("SELECT Id FROM Trattative") + ":101:1:1");
  EXPECT_EQ(Count("Shortlist"), 0);
}

TEST_F(TransferTalksTest, BidsWaitForAManagerOrMeetAComputerClub) {
  // A computer club's bid for the manager's player waits for his answer.
  TransferOffer bid{101, 0, 0, 302, 0, 0, 10000};
  EXPECT_EQ(OpenTransferNegotiation(kForeignClub, bid, 9, 1, 1), 1);
  EXPECT_EQ(OnlyRow(), "3,1,1,101,0,0,302,0,0,10000,0,0,0,0,0,1,1,0,9,1,0");
  // The manager's bid meets the computer club 2 to 4 days ahead (two leagues).
  DbExecute("DELETE FROM Trattative");
  TransferOffer mine{301, 0, 0, 102, 0, 0, 0};
  EXPECT_EQ(OpenTransferNegotiation(kManagerClub, mine, 0, 0, 1), 1);
  const double meeting = Real("SELECT ProxUpdate FROM Trattative") - g_CurrentDate;
  EXPECT_GE(meeting, 2);
  EXPECT_LE(meeting, 4);
  EXPECT_EQ(Int("SELECT Progresso FROM Trattative"), TransferEvaluating);
  EXPECT_EQ(Count("TrattativeContratti"), 0);
}

TEST_F(TransferTalksTest, AManagersBidListsEachRequestedPlayerOnce) {
  DbExecute("INSERT INTO Shortlist(IdAllenatore,IDGiocatore,Qualita) VALUES(-1,302,0)");
  TransferOffer offer{301, 302, 303, 0, 0, 0, 500000};
  EXPECT_EQ(OpenTransferNegotiation(kManagerClub, offer, 0, 0, 1), 1);
  EXPECT_EQ(One("SELECT GROUP_CONCAT(IDGiocatore,' ') FROM (SELECT IDGiocatore FROM Shortlist WHERE "
                "IdAllenatore=-1 ORDER BY IDGiocatore)"),
            "301 302 303");
}

TEST_F(TransferTalksTest, PlayersAgreedElsewhere) {
  DbExecute(
      "INSERT INTO TrattativeContratti(IdTrattativa,IdGiocatore,IdSquadra,IdSquadraAttuale,Progresso) "
      "VALUES(50,302,4,3,100)");
  // A computer club gets nothing, not even news.
  TransferOffer computer{301, 302, 0, 0, 0, 0, 0};
  EXPECT_EQ(OpenTransferNegotiation(4, computer, 0, 0, 1), 0);
  EXPECT_EQ(Count("Trattative"), 0);
  EXPECT_EQ(Count("News"), 0);
  // A manager gets his row at 98 and the player's news instead of the deal's.
  TransferOffer manager{301, 302, 0, 0, 0, 0, 0};
  EXPECT_EQ(OpenTransferNegotiation(kManagerClub, manager, 0, 0, 1), 1);
  EXPECT_EQ(Int("SELECT Progresso FROM Trattative"), TransferPlayerSignedElsewhere);
  EXPECT_EQ(One("SELECT GROUP_CONCAT(Utente||':'||Gruppo||':'||Sottogruppo||':'||IdGiocatore1) FROM News"),
            "1:2:98:302");
  // An offered player counts too; a free agent's talk is opened even at 98.
  DbExecute("DELETE FROM Trattative");
  DbExecute("UPDATE Giocatori SET IdSquadra=0 WHERE IdGiocatore=302");
  TransferOffer free{302, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(OpenTransferNegotiation(kManagerClub, free, 0, 0, 2), 1);
  EXPECT_EQ(Int("SELECT Progresso FROM Trattative"), TransferPlayerSignedElsewhere);
  EXPECT_EQ(Count("TrattativeContratti"), 2);
}

TEST_F(TransferTalksTest, TheAgreedListIsReadOncePerDay) {
  // Club 3 keeps a playmaker and a small forward when it sells one: its
  // board lets no computer club take its only player of a role.
  AddPlayer(304, kForeignClub, 1, 50);
  AddPlayer(305, kForeignClub, 3, 50);
  TransferOffer first{301, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(OpenTransferNegotiation(4, first, 0, 0, 1), 1);
  DbExecute(
      "INSERT INTO TrattativeContratti(IdTrattativa,IdGiocatore,IdSquadra,IdSquadraAttuale,Progresso) "
      "VALUES(50,303,2,3,100)");
  TransferOffer sameDay{303, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(OpenTransferNegotiation(4, sameDay, 0, 0, 1), 1);
  g_CurrentDate += 1;
  TransferOffer nextDay{303, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(OpenTransferNegotiation(4, nextDay, 0, 0, 1), 0);
  EXPECT_EQ(g_AgreedPlayers, std::vector<int>{303});
}

// A computer club asks for nobody who would refuse to move to it, and not a
// second time for a player while its first deal for him is open. Club 2
// plays in Serie A2 and is rated 90, club 4 is rated 60; club 3 keeps a
// playmaker when it sells 301.
TEST_F(TransferTalksTest, AComputerClubBidsForNobodyWhoWouldRefuseItNorTwiceForOnePlayer) {
  AddPlayer(304, kForeignClub, 1, 50);
  struct Case {
    const char* name;
    int sender, rating;
    int earlier;  // the progress of the sender's earlier deal for him, 0 for none
    int opened;
  };
  const Case cases[] = {
      {"rated 81, to Serie A2", kRivalClub, 81, 0, 0},
      {"rated 80, to Serie A2: he is asked the strength question", kRivalClub, 80, 0, 1},
      {"rated 62, to a club rated 90: too strong for him", kRivalClub, 62, 0, 0},
      {"rated 63, to a club rated 90", kRivalClub, 63, 0, 1},
      {"an earlier deal in its contract talks", 4, 75, TransferContractTalks, 0},
      {"an earlier deal past its boards", 4, 75, TransferAuthorised, 0},
      {"an earlier deal the player refused", 4, 75, TransferPlayerRefused, 1},
  };
  for (const Case& c : cases) {
    for (const char* table : {"Trattative", "TrattativeContratti", "News"})
      DbExecute(std::string("DELETE FROM ") + table);
    DbExecute("UPDATE Giocatori SET Generale=? WHERE IdGiocatore=301", c.rating);
    if (c.earlier != 0) AddNegotiation(c.sender, kForeignClub, 301, 0, 0, c.earlier);
    TransferOffer offer{301, 0, 0, 0, 0, 0, 100000};
    EXPECT_EQ(OpenTransferNegotiation(c.sender, offer, 0, 0, 1), c.opened) << c.name;
    EXPECT_EQ(Count("Trattative"), (c.earlier != 0) + c.opened) << c.name;
  }
}

// A computer club opens no deal that the seller's board would refuse once
// every player had agreed: club 3's only centre stays, one of two may go.
TEST_F(TransferTalksTest, AComputerClubAsksForNoSellersOnlyCentre) {
  AddPlayer(306, kForeignClub, 5, 60);
  TransferOffer centre{306, 0, 0, 0, 0, 0, 100000};
  EXPECT_EQ(OpenTransferNegotiation(4, centre, 0, 0, 1), 0);
  EXPECT_EQ(Count("Trattative"), 0);
  AddPlayer(307, kForeignClub, 5, 60);
  EXPECT_EQ(OpenTransferNegotiation(4, centre, 0, 0, 1), 1);
}

TEST_F(TransferTalksTest, OffersThatOpenNothing) {
  TransferOffer noPlayer{0, 301, 0, 0, 0, 0, 100000};
  EXPECT_EQ(OpenTransferNegotiation(kManagerClub, noPlayer, 0, 0, 1), 0);
  TransferOffer ownPlayer{101, 301, 0, 0, 0, 0, 0};
  EXPECT_EQ(OpenTransferNegotiation(kManagerClub, ownPlayer, 0, 0, 1), 0);
  TransferOffer ownForFree{102, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(OpenTransferNegotiation(kManagerClub, ownForFree, 0, 0, 2), 0);
  TransferOffer unknown{4242, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(OpenTransferNegotiation(kManagerClub, unknown, 0, 0, 1), 0);
  EXPECT_EQ(Count("Trattative") + Count("TrattativeContratti") + Count("Shortlist") + Count("News"), 0);
}

}  // namespace
