// Completing a transfer: the boards' checks, the managers' decisions, the
// execution with its money, and the end of the competing negotiations; and
// the daily purge.

#include <string>

#include "MarketDayWorld.h"
#include "club/BoardMeetings.h"
#include "club/PlayerReleases.h"
#include "market/NegotiationPurge.h"
#include "market/TransferCompletion.h"
#include "market/TransferMachine.h"
#include "market/TransferTalks.h"
#include "news/NewsTransfer.h"
#include "squad/SquadCensus.h"

namespace {

class TransferCompletionTest : public MarketDayWorld {
 protected:
  // A negotiation of `sender` for `ric` of `receiver`, offering `off`.
  static int AddDeal(int sender, int receiver, int ric, int off, int money, int progress, int objective = 0) {
    DbExecute(
        "INSERT INTO "
        "Trattative(Mittente,Destinatario,TipoTrattativa,RIC1,OFF1,OFFSoldi,Progresso,IdObiettivo,"
        "Tentativi) VALUES(?,?,?,?,?,?,?,?,1)",
        sender, receiver,
        sender == receiver ? 3
        : receiver == 0    ? 2
                           : 1,
        ric, off, money, progress, objective);
    return Int("SELECT MAX(Id) FROM Trattative");
  }
  static void OpenDeal(TrattativeRow24b& row, int id) {
    BaseQueryText(2);
    row.Open(AppendQueryText("%s WHERE Id=%d", id));
  }
  // `count` players rated 50 for the club, ids from `first`.
  static void AddSquad(int club, int first, int count) {
    for (int k = 0; k < count; ++k) AddPlayer(first + k, club, 1 + k % 5, 50);
  }
  static void Injure(int player, double startDays, double endDays) {
    DbExecute("INSERT INTO Infermeria(IdGiocatore,DataInizio,DataFine,Archiviato) VALUES(?,?,?,0)", player,
              g_CurrentDate + startDays, g_CurrentDate + endDays);
  }
};

TEST_F(TransferCompletionTest, TheBoardsCheckInjuriesAndSquadSizes) {
  struct Case {
    const char* name;
    double injuryStart, injuryEnd;  // of the offered player, days from today; 0 0 for none
    int offered;                    // 3000 or nobody
    int senderSquad, receiverSquad;
    int progress;
    std::string news;
  };
  const Case cases[] = {
      {"fit players, squads of ten", 0, 0, 3000, 10, 10, TransferOfficial, "1:92:1"},
      {"injured 71 days, back tomorrow", -70, 1, 3000, 10, 10, TransferReceiverBoardVeto, "1:97:1"},
      {"injured 30 days, 15 to go", -15, 15, 3000, 10, 10, TransferReceiverBoardVeto, "1:97:1"},
      {"injured 30 days, 14 to go", -16, 14, 3000, 10, 10, TransferOfficial, "1:92:1"},
      // The sender receives one and gives nobody.
      {"the sender grows to 15", 0, 0, 0, 14, 10, TransferSenderBoardVeto, "1:96:3"},
      {"the sender reaches 14", 0, 0, 0, 13, 10, TransferOfficial, "1:92:1"},
  };
  for (const Case& c : cases) {
    for (const char* table : {"Giocatori", "Trattative", "Infermeria", "News", "Shortlist"})
      DbExecute(std::string("DELETE FROM ") + table);
    AddSquad(kForeignClub, 3000, c.senderSquad);
    AddSquad(4, 4000, c.receiverSquad);
    Follow(4000);
    if (c.injuryEnd != 0) Injure(3000, c.injuryStart, c.injuryEnd);
    const int id = AddDeal(kForeignClub, 4, 4000, c.offered, 0, TransferAgreed);
    TrattativeRow24b row;
    OpenDeal(row, id);
    const bool announce = CheckTransferSide(row, false);
    if (announce) NewsTransferTalks().PostTalksUpdate(row, 0);
    EXPECT_EQ(Progress(id), c.progress) << c.name;
    EXPECT_EQ(NewsKeys(), c.news) << c.name;
  }
  // Six players who would give one and get nothing: too few.
  DbExecute("DELETE FROM Giocatori");
  DbExecute("DELETE FROM Trattative");
  AddSquad(4, 4000, 7);
  AddSquad(kForeignClub, 3000, 10);
  const int id = AddDeal(kForeignClub, 4, 4000, 0, 0, TransferAgreed);
  TrattativeRow24b row;
  OpenDeal(row, id);
  EXPECT_FALSE(CheckTransferSide(row, false));
  EXPECT_EQ(Progress(id), TransferReceiverBoardVeto);
}

TEST_F(TransferCompletionTest, AComputerClubsBoardKeepsEveryRoleAndCrowdsNoneAndSaysSo) {
  // The buyer (club 3, or the manager's club 1) and the seller (club 4, or a
  // club outside the leagues) hold two players of each role but centres, and
  // their centres; the buyer asks for the centre 4000, offering its player
  // 3000 or money. The manager follows 4000: he reads every refusal.
  enum Pending { kNone, kSellerSellsACentre, kBuyerGetsACentre, kBuyerSwapsCentres };
  struct Case {
    const char* name;
    int buyer, buyerCentres, sellerCentres;
    int offeredRole;  // 0: money only
    int seller, sellerRating;
    Pending pending;  // another deal, past its boards
    int progress;
    std::string news;
  };
  const Case cases[] = {
      {"a fourth centre", kForeignClub, 3, 2, 0, 4, 50, kNone, TransferOfficial, ""},
      {"a fifth centre", kForeignClub, 4, 2, 0, 4, 50, kNone, TransferSenderBoardVeto, "1:96:6"},
      {"a fifth centre, one on its way", kForeignClub, 3, 2, 0, 4, 50, kBuyerGetsACentre,
       TransferSenderBoardVeto, "1:96:6"},
      {"a fourth centre, an exchange of centres past its boards", kForeignClub, 3, 2, 0, 4, 50,
       kBuyerSwapsCentres, TransferOfficial, ""},
      {"a centre for one of five", kForeignClub, 4, 2, 5, 4, 50, kNone, TransferOfficial, ""},
      {"the buyer's last guard for a centre", kForeignClub, 2, 2, 2, 4, 50, kNone, TransferSenderBoardVeto,
       "1:96:5"},
      {"the seller's last centre", kForeignClub, 2, 1, 1, 4, 50, kNone, TransferReceiverBoardVeto, "1:97:5"},
      {"the seller's last centre, the other sold", kForeignClub, 2, 2, 1, 4, 50, kSellerSellsACentre,
       TransferReceiverBoardVeto, "1:97:5"},
      {"the seller's last centre for a centre", kForeignClub, 2, 1, 5, 4, 50, kNone, TransferOfficial, ""},
      // Outside the leagues a club lets a star it holds too many of go.
      {"the last centre of a club of stars abroad", kForeignClub, 2, 1, 1, kAbroadClub, 80, kNone,
       TransferOfficial, ""},
      // A manager's bid is judged on its money and the squads' sizes: the
      // seller then looks for a centre as a short club does.
      {"the manager's money for the seller's last centre", kManagerClub, 2, 1, 0, 4, 50, kNone,
       TransferAuthorised, "101:91:1"},
      {"the manager's fifth centre", kManagerClub, 4, 2, 0, 4, 50, kNone, TransferAuthorised, "101:91:1"},
  };
  for (const Case& c : cases) {
    for (const char* table : {"Giocatori", "Trattative", "News", "Shortlist"})
      DbExecute(std::string("DELETE FROM ") + table);
    for (int k = 0; k < 8; ++k) {
      AddPlayer(3100 + k, c.buyer, 1 + k % 4, 50);
      AddPlayer(4100 + k, c.seller, 1 + k % 4, c.sellerRating);
    }
    for (int k = 0; k < c.buyerCentres; ++k) AddPlayer(3200 + k, c.buyer, 5, 50);
    for (int k = 0; k < c.sellerCentres; ++k) AddPlayer(4000 + k, c.seller, 5, c.sellerRating);
    // The buyer's one player of the role it offers, when it offers a guard.
    if (c.offeredRole == 2) DbExecute("UPDATE Giocatori SET Ruolo=1 WHERE Ruolo=2 AND IdSquadra=?", c.buyer);
    AddPlayer(3000, c.buyer, c.offeredRole == 0 ? 1 : c.offeredRole, 50);
    if (c.pending == kSellerSellsACentre) AddDeal(kRivalClub, c.seller, 4001, 0, 0, TransferAuthorised);
    if (c.pending == kBuyerGetsACentre || c.pending == kBuyerSwapsCentres) {
      AddPlayer(2000, kRivalClub, 5, 50);
      const bool swap = c.pending == kBuyerSwapsCentres;
      AddDeal(c.buyer, kRivalClub, 2000, swap ? 3200 : 0, 0, swap ? TransferAuthorised : TransferOfficial);
    }
    Follow(4000);
    const int id = AddDeal(c.buyer, c.seller, 4000, c.offeredRole == 0 ? 0 : 3000, 0, TransferAgreed);
    TrattativeRow24b row;
    OpenDeal(row, id);
    CheckTransferSide(row, false);
    EXPECT_EQ(Progress(id), c.progress) << c.name;
    EXPECT_EQ(NewsKeys(), c.news) << c.name;
  }
}

TEST_F(TransferCompletionTest, DealsNotYetCarriedOutCountInTheSquadSize) {
  struct Case {
    const char* name;
    int senderSquad;  // the sender of the checked deal gets one player, gives none
    int otherProgress;
    int otherGives, otherBrings;  // the other deal takes 3000, brings 5002
    int progress;
  };
  const Case cases[] = {
      {"13 with an official deal bringing one", 13, TransferOfficial, 0, 1, TransferSenderBoardVeto},
      {"13 with an authorised deal bringing one", 13, TransferAuthorised, 0, 1, TransferSenderBoardVeto},
      {"12 with an official deal bringing one", 12, TransferOfficial, 0, 1, TransferOfficial},
      {"13 with a completed deal", 13, TransferCompleted, 0, 1, TransferOfficial},
      {"14 with an official deal taking one", 14, TransferOfficial, 1, 0, TransferOfficial},
      {"14 with an authorised deal taking one", 14, TransferAuthorised, 1, 0, TransferSenderBoardVeto},
      // An exchange is carried out whole: one for one leaves the squad as it is.
      {"13 with an authorised exchange of one for one", 13, TransferAuthorised, 1, 1, TransferOfficial},
  };
  for (const Case& c : cases) {
    for (const char* table : {"Giocatori", "Trattative", "News"})
      DbExecute(std::string("DELETE FROM ") + table);
    AddSquad(kForeignClub, 3000, c.senderSquad);
    AddSquad(4, 4000, 10);
    AddSquad(5, 5000, 10);
    // The other deal, with club 5: it brings the small forward 5002, takes
    // 3000, or both (with the playmaker 4000, no role of the squad passes
    // four).
    if (c.otherBrings)
      AddDeal(kForeignClub, 5, 5002, c.otherGives ? 3000 : 0, 0, c.otherProgress);
    else
      AddDeal(5, kForeignClub, 3000, 0, 0, c.otherProgress);
    const int id = AddDeal(kForeignClub, 4, 4000, 0, 0, TransferAuthorised);
    TrattativeRow24b row;
    OpenDeal(row, id);
    CheckTransferSide(row, false);
    EXPECT_EQ(Progress(id), c.progress) << c.name;
  }
  // The receiver's side counts them too: 8 players, one promised away.
  for (const char* table : {"Giocatori", "Trattative", "News"})
    DbExecute(std::string("DELETE FROM ") + table);
  AddSquad(4, 4000, 8);
  AddSquad(kForeignClub, 3000, 10);
  AddDeal(kForeignClub, 4, 4001, 0, 0, TransferOfficial);
  const int id = AddDeal(5, 4, 4000, 0, 0, TransferAgreed);
  TrattativeRow24b row;
  OpenDeal(row, id);
  EXPECT_FALSE(CheckTransferSide(row, false));
  EXPECT_EQ(Progress(id), TransferReceiverBoardVeto);
}

TEST_F(TransferCompletionTest, AnOfficialDealIsCheckedAgainWhenCarriedOut) {
  // Made official in March with a squad of eight; by July the club has seven.
  AddSquad(4, 4000, 7);
  AddSquad(kForeignClub, 3000, 10);
  const int id = AddDeal(kForeignClub, 4, 4000, 0, 0, TransferOfficial);
  TrattativeRow24b row;
  OpenDeal(row, id);
  EXPECT_FALSE(SquadsStillTakeTheDeal(row));
  EXPECT_EQ(Progress(id), TransferReceiverBoardVeto);
  // With eight it goes ahead.
  AddPlayer(4100, 4, 1, 50);
  const int next = AddDeal(kForeignClub, 4, 4000, 0, 0, TransferOfficial);
  OpenDeal(row, next);
  EXPECT_TRUE(SquadsStillTakeTheDeal(row));
  EXPECT_EQ(Progress(next), TransferOfficial);
}

TEST_F(TransferCompletionTest, AtCompletionOnlyTheOtherOfficialDealsCount) {
  // Club 3 holds 13 and buys 4000, official, beside a purchase of 4001: one
  // only authorised is judged when it is made official.
  for (const int other : {int(TransferAuthorised), int(TransferOfficial)}) {
    for (const char* table : {"Giocatori", "Trattative", "News"})
      DbExecute(std::string("DELETE FROM ") + table);
    AddSquad(kForeignClub, 3000, 13);
    AddSquad(4, 4000, 10);
    AddDeal(kForeignClub, 4, 4001, 0, 0, other);
    const int id = AddDeal(kForeignClub, 4, 4000, 0, 0, TransferOfficial);
    TrattativeRow24b row;
    OpenDeal(row, id);
    EXPECT_EQ(SquadsStillTakeTheDeal(row), other == TransferAuthorised) << other;
    EXPECT_EQ(Progress(id), other == TransferAuthorised ? TransferOfficial : TransferSenderBoardVeto)
        << other;
  }
}

TEST_F(TransferCompletionTest, TheSecondDealOfTheDayMeetsTheBudgetTheFirstLeft) {
  // The manager pays 600,000 twice out of a budget of 1,000,000; club 3's
  // board passes both, his own then judges each.
  AddSquad(kManagerClub, 1000, 10);
  AddSquad(kForeignClub, 3000, 10);
  const int first = AddDeal(kManagerClub, kForeignClub, 3000, 0, 600000, TransferAgreed);
  const int second = AddDeal(kManagerClub, kForeignClub, 3001, 0, 600000, TransferAgreed);
  for (int id : {first, second}) {
    TrattativeRow24b row;
    OpenDeal(row, id);
    CheckTransferSide(row, false);
  }
  EXPECT_EQ(Progress(first), TransferAuthorised);  // the manager decides at the desk
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News WHERE Gruppo=101"), 1);
  EXPECT_EQ(Progress(second), TransferSenderBoardVeto);
  EXPECT_EQ(Int("SELECT Sezione FROM News WHERE Gruppo=1"), TransferCheckBudget);
}

TEST_F(TransferCompletionTest, TheBudgetCountsTheDealsPastTheBoardsOnce) {
  // The manager buys 3001 for `money` out of a budget of 1,000,000, his
  // deal already authorised (read with the other deals of the day, it is
  // charged once), beside another deal of his club not yet carried out:
  // a purchase of 3000 for 600,000, a sale of 1000 for 600,000, or the
  // signing of the free agent 5000 at 800,000 a season (289 days of it are
  // left: 633,424).
  enum Other { kPurchase, kSale, kSigning };
  struct Case {
    const char* name;
    Other other;
    int otherProgress;
    int money;
    int progress;
  };
  const Case cases[] = {
      {"a purchase official", kPurchase, TransferOfficial, 600000, TransferSenderBoardVeto},
      {"a purchase authorised", kPurchase, TransferAuthorised, 600000, TransferSenderBoardVeto},
      {"a purchase carried out", kPurchase, TransferCompleted, 600000, TransferAuthorised},
      {"a purchase refused", kPurchase, TransferSenderBoardVeto, 600000, TransferAuthorised},
      {"a signing official", kSigning, TransferOfficial, 400000, TransferSenderBoardVeto},
      {"a signing official, money to spare", kSigning, TransferOfficial, 360000, TransferAuthorised},
      // The money of a sale counts once it is official: the buyer's board
      // may yet refuse an authorised one.
      {"a sale official", kSale, TransferOfficial, 1600000, TransferAuthorised},
      {"a sale authorised", kSale, TransferAuthorised, 1600000, TransferSenderBoardVeto},
  };
  for (const Case& c : cases) {
    for (const char* table : {"Giocatori", "Trattative", "TrattativeContratti", "News"})
      DbExecute(std::string("DELETE FROM ") + table);
    g_DealBudgetsDate = 0;  // a new day's reading
    AddSquad(kManagerClub, 1000, 10);
    AddSquad(kForeignClub, 3000, 10);
    AddPlayer(5000, 0, 1, 50);
    if (c.other == kPurchase) AddDeal(kManagerClub, kForeignClub, 3000, 0, 600000, c.otherProgress);
    if (c.other == kSale) AddDeal(kForeignClub, kManagerClub, 1000, 0, 600000, c.otherProgress);
    if (c.other == kSigning) {
      const int signing = AddDeal(kManagerClub, 0, 5000, 0, 0, c.otherProgress);
      AddTalk(
          {.negotiation = signing, .player = 5000, .club = kManagerClub, .progress = 100, .salary = 800000});
    }
    const int id = AddDeal(kManagerClub, kForeignClub, 3001, 0, c.money, TransferAuthorised);
    TrattativeRow24b row;
    OpenDeal(row, id);
    CheckTransferSide(row, false);
    EXPECT_EQ(Progress(id), c.progress) << c.name;
    if (c.progress == TransferSenderBoardVeto) {
      EXPECT_EQ(Int("SELECT Sezione FROM News WHERE Gruppo=1"), TransferCheckBudget) << c.name;
    }
  }
}

// Club 3 chases the free agent 5000, a guard, with fourteen players: 3000
// to 3004 guards rated 41 to 45, 3005 to 3013 of the other roles rated 60
// (four forwards 3006, 3007, 3011, 3012). A full squad lets its weakest
// guard go when he signs, never the newcomer, rated 40, nor a player in a
// deal not yet ended (then the next most crowded role's weakest); it counts
// the squad as it stands (five sold in deals official, not yet carried
// out, still in it); and its board passes no signing that no release could
// make room for.
TEST_F(TransferCompletionTest, AChaseSigningIntoAFullSquadLetsTheWeakestOtherGo) {
  struct Case {
    const char* name;
    int sold;      // players of the other roles sold to club 4, official
    int bidFor;    // players from 3000 on club 4 bids for (deals still talking)
    int progress;  // of the signing
    int released;  // the player marked for release
  };
  const Case cases[] = {
      {"the newcomer the weakest guard", 0, 0, TransferCompleted, 3000},
      {"five sold, not yet gone", 5, 0, TransferCompleted, 3000},
      {"the weakest guard bid for", 0, 1, TransferCompleted, 3001},
      {"every guard bid for", 0, 5, TransferCompleted, 3006},
      {"every player bid for", 0, 14, TransferSenderBoardVeto, 0},
  };
  for (const Case& c : cases) {
    for (const char* table : {"Giocatori", "Trattative", "TrattativeContratti", "News"})
      DbExecute(std::string("DELETE FROM ") + table);
    for (int k = 0; k < 5; ++k) AddPlayer(3000 + k, kForeignClub, 2, 41 + k);
    for (int k = 5; k < 14; ++k) AddPlayer(3000 + k, kForeignClub, 1 + k % 5 == 2 ? 3 : 1 + k % 5, 60);
    AddSquad(4, 4000, 8);
    AddPlayer(5000, 0, 2, 40);
    for (int k = 0; k < c.sold; ++k) AddDeal(4, kForeignClub, 3005 + k, 0, 0, TransferOfficial);
    for (int k = 0; k < c.bidFor; ++k) AddDeal(4, kForeignClub, 3000 + k, 0, 0, TransferContractTalks);
    // Its talk agreed, the signing meets the boards today, and is carried
    // out the next day.
    const int id = AddDeal(kForeignClub, 0, 5000, 0, 0, TransferAgreed);
    AddTalk({.negotiation = id, .player = 5000, .club = kForeignClub, .progress = 100, .salary = 50000});
    TrattativeRow24b row;
    OpenDeal(row, id);
    CheckTransferSide(row, false);
    if (Progress(id) == TransferOfficial) {
      DbExecute("UPDATE Trattative SET LastUpdate=?, ProxUpdate=? WHERE Id=?", g_CurrentDate,
                g_CurrentDate + 1, id);
      Advance(1);
      AdvanceTransferNegotiations();
    }
    EXPECT_EQ(Progress(id), c.progress) << c.name;
    EXPECT_EQ(Int("SELECT IFNULL(MAX(IdGiocatore),0) FROM Giocatori WHERE Futuro=-100"), c.released)
        << c.name;
    if (c.released != 0) {
      EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=5000"), kForeignClub) << c.name;
      ReleasePlayers(0);
      EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=3"), 14) << c.name;
    }
  }
}

TEST_F(TransferCompletionTest, AManagersRenewalBecomesOfficialAtOnceAndRunsIntoNextSeason) {
  // The talk settled on no years: the contract still ends a season ahead.
  AddSquad(kManagerClub, 1000, 10);
  DbExecute("UPDATE Giocatori SET Futuro=-1 WHERE IdGiocatore=1000");
  const int id = AddDeal(kManagerClub, kManagerClub, 1000, 0, 0, TransferAgreed);
  AddTalk({.negotiation = id,
           .player = 1000,
           .club = kManagerClub,
           .currentClub = kManagerClub,
           .progress = 100,
           .salary = 120000,
           .years = 0});
  TrattativeRow24b row;
  OpenDeal(row, id);
  EXPECT_FALSE(CheckTransferSide(row, false));
  EXPECT_EQ(Progress(id), TransferOfficial);
  Advance(1);
  AdvanceTransferNegotiations();
  EXPECT_EQ(Progress(id), TransferCompleted);
  EXPECT_EQ(One("SELECT Stipendio||':'||Futuro FROM Giocatori WHERE IdGiocatore=1000"), "120000:0");
  EXPECT_EQ(Real("SELECT FineContratto FROM Giocatori WHERE IdGiocatore=1000"),
            DateSerialFromParts(1, 7, 2003));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 0);
}

TEST_F(TransferCompletionTest, ARenewalAddsItsSeasonsToTheContractAndANewClubCountsFromThisSeason) {
  // Signed in September 2002: a renewal runs on from the contract's end, a
  // contract with another club from this season.
  struct Case {
    const char* name;
    int club;         // the club that signs him; his own is the manager's
    int contractEnd;  // the year his contract ends on 1 July
    int years;        // agreed in the talk
    int newContractEnd;
  };
  const Case cases[] = {
      {"renewal of one season in his last year", kManagerClub, 2003, 1, 2004},
      {"renewal of three seasons in his last year", kManagerClub, 2003, 3, 2006},
      {"renewal of one season of a longer contract", kManagerClub, 2005, 1, 2006},
      {"renewal of three seasons of a longer contract", kManagerClub, 2005, 3, 2008},
      {"one season with a new club", kForeignClub, 2005, 1, 2003},
      {"three seasons with a new club", kForeignClub, 2005, 3, 2005},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Giocatori");
    AddSquad(kManagerClub, 1000, 10);
    AddSquad(kForeignClub, 3000, 10);
    DbExecute("UPDATE Giocatori SET FineContratto=? WHERE IdGiocatore=1000",
              DateSerialFromParts(1, 7, c.contractEnd));
    const int id = AddDeal(c.club, kManagerClub, 1000, 0, 0, TransferCompleted);
    AddTalk({.negotiation = id,
             .player = 1000,
             .club = c.club,
             .currentClub = kManagerClub,
             .progress = 100,
             .salary = 120000,
             .years = c.years});
    TrattativeRow24b row;
    OpenDeal(row, id);
    MoveTransferredPlayers(row);
    EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=1000"), c.club) << c.name;
    EXPECT_EQ(Real("SELECT FineContratto FROM Giocatori WHERE IdGiocatore=1000"),
              DateSerialFromParts(1, 7, c.newContractEnd))
        << c.name;
  }
}

// The manager takes club 3's only centre for a playmaker of his, one for
// one: club 3 keeps its twelve players, and the count of the squads reads
// its roles again after the exchange, so its board is called to look for a
// centre the next day.
TEST_F(TransferCompletionTest, AnExchangeThatTakesAClubsOnlyCentreCallsItsBoard) {
  AddSquad(kManagerClub, 1000, 10);
  AddSquad(kForeignClub, 3000, 12);
  DbExecute("UPDATE Giocatori SET Ruolo=1 WHERE IdGiocatore=3009");  // 3004 the only centre
  DbExecute("UPDATE Squadre SET DataSummit=? WHERE Id=?", g_CurrentDate - 30, kForeignClub);
  const int id = AddDeal(kManagerClub, kForeignClub, 3004, 1000, 0, TransferOfficial);
  for (int player : {3004, 1000}) {
    AddTalk({.negotiation = id,
             .player = player,
             .club = player == 3004 ? kManagerClub : kForeignClub,
             .currentClub = player == 3004 ? kForeignClub : kManagerClub,
             .progress = 100,
             .salary = 50000,
             .years = 2});
  }
  CountSquads();  // as the last market day did
  TrattativeRow24b row;
  OpenDeal(row, id);
  MoveTransferredPlayers(row);
  ASSERT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=3 AND Ruolo=5"), 0);
  CountSquads();  // the next market day
  CallShortSquadMeetings();
  EXPECT_EQ(Real("SELECT DataSummit FROM Squadre WHERE Id=3"), g_CurrentDate + 1);
}

TEST_F(TransferCompletionTest, AManagerSellsThroughTheDesk) {
  // Club 3 buys 1000 from the manager for 300,000.
  AddSquad(kManagerClub, 1000, 10);
  AddSquad(kForeignClub, 3000, 10);
  const int id = AddDeal(kForeignClub, kManagerClub, 1000, 0, 300000, TransferAgreed);
  AddTalk({.negotiation = id,
           .player = 1000,
           .club = kForeignClub,
           .currentClub = kManagerClub,
           .progress = 100,
           .salary = 80000,
           .years = 2});
  TrattativeRow24b row;
  OpenDeal(row, id);
  EXPECT_TRUE(CheckTransferSide(row, false));
  EXPECT_EQ(Progress(id), TransferAgreed);  // a notice asks the manager
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News WHERE Gruppo=101"), 1);

  OfficialiseOrCancelTransfer(row, true);
  EXPECT_EQ(Progress(id), TransferAuthorised);
  Advance(1);
  AdvanceTransferNegotiations();  // the buyer's board
  EXPECT_EQ(Progress(id), TransferOfficial);
  Advance(1);
  AdvanceTransferNegotiations();
  EXPECT_EQ(Progress(id), TransferCompleted);
  EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=1000"), kForeignClub);
  // The money, once each way, into both seasons' balances; the manager's
  // budget gains it too.
  EXPECT_EQ(Int("SELECT INMercato FROM Finanze WHERE IdSquadra=1"), 300000);
  EXPECT_EQ(Int("SELECT OUTMercato FROM Finanze WHERE IdSquadra=3"), 300000);
  EXPECT_EQ(Int("SELECT INMercato+OUTMercato FROM Finanze WHERE IdSquadra NOT IN (1,3)"), 0);
  EXPECT_EQ(Int("SELECT Bilancio FROM Finanze WHERE IdSquadra=1"), 300000);
  EXPECT_EQ(Int("SELECT Bilancio FROM Finanze WHERE IdSquadra=3"), -300000);
  EXPECT_EQ(Int("SELECT BudgetDisp FROM Finanze WHERE IdSquadra=1"), kBudget + 300000);
}

TEST_F(TransferCompletionTest, PlayersWhoJoinAClubWearANumberNoTeamMateWears) {
  AddSquad(kForeignClub, 3000, 10);
  AddSquad(4, 4000, 10);
  DbExecute("UPDATE Giocatori SET Numero=4+IdGiocatore%1000");  // 4..13 in each club
  DbExecute("UPDATE Giocatori SET Numero=30 WHERE IdGiocatore=4001");
  AddPlayer(5000, 0, 1, 50);  // a free agent, numbered 0
  // Club 3 takes 4000 (his 4 is worn there), 4001 (his 30 is free) and 5000.
  const int id = AddDeal(kForeignClub, 4, 4000, 0, 0, TransferOfficial);
  for (int player : {4000, 4001, 5000})
    AddTalk({.negotiation = id,
             .player = player,
             .club = kForeignClub,
             .currentClub = player == 5000 ? 0 : 4,
             .progress = 100,
             .salary = 50000,
             .years = 2});
  TrattativeRow24b row;
  OpenDeal(row, id);
  MoveTransferredPlayers(row);
  EXPECT_EQ(One("SELECT group_concat(Numero, ' ') FROM (SELECT Numero FROM Giocatori WHERE IdGiocatore IN "
                "(4000,4001,5000) ORDER BY IdGiocatore)"),
            "14 30 15");
  EXPECT_EQ(Int("SELECT count(DISTINCT Numero) FROM Giocatori WHERE IdSquadra=3"), 13);
}

TEST_F(TransferCompletionTest, AManagerCancelsAtTheDesk) {
  AddSquad(kManagerClub, 1000, 10);
  for (int progress : {TransferAgreed, TransferAuthorised}) {
    const int id = AddDeal(kForeignClub, kManagerClub, 1000, 0, 0, progress);
    TrattativeRow24b row;
    OpenDeal(row, id);
    OfficialiseOrCancelTransfer(row, false);
    EXPECT_EQ(Progress(id), progress == TransferAgreed ? TransferReceiverWithdrew : TransferSenderWithdrew);
  }
}

TEST_F(TransferCompletionTest, AnOfficialDealEndsTheCompetition) {
  // The deal: club 3 gets 4000 and gives 3000.
  const int deal = AddDeal(kForeignClub, 4, 4000, 3000, 0, TransferAuthorised);
  const int rivalBid = AddDeal(kRivalClub, 4, 4000, 0, 0, TransferContractTalks);
  const int forOffered = AddDeal(5, kForeignClub, 3000, 0, 0, TransferEvaluating);
  const int completed = AddDeal(kRivalClub, 4, 4000, 0, 0, TransferCompleted);
  const int unrelated = AddDeal(kRivalClub, 4, 4001, 0, 0, TransferEvaluating);
  DbExecute(
      "INSERT INTO Obiettivi(Id,IdSquadra,Giocatore1,Giocatore2,Giocatore3,Giocatore4,Giocatore5) VALUES"
      "(1,2,4000,4001,-3000,0,4000),(2,3,4000,0,0,0,0)");
  DbExecute("UPDATE Trattative SET IdObiettivo=2 WHERE Id=?", deal);
  TrattativeRow24b row;
  OpenDeal(row, deal);
  OfficialiseOrCancelTransfer(row, true);
  EXPECT_EQ(Progress(deal), TransferOfficial);
  // The competitors fail and the purge that follows removes them.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Trattative WHERE Id IN (" + std::to_string(rivalBid) + "," +
                std::to_string(forOffered) + ")"),
            0);
  // A deal already carried out stays among the concluded transfers.
  EXPECT_EQ(Progress(completed), TransferCompleted);
  EXPECT_EQ(Progress(unrelated), TransferEvaluating);
  EXPECT_EQ(One("SELECT Giocatore1||','||Giocatore2||','||Giocatore3||','||Giocatore4||','||Giocatore5 FROM "
                "Obiettivi ORDER BY Id"),
            "0,4001,0,0,0");
  EXPECT_EQ(Int("SELECT Giocatore1 FROM Obiettivi WHERE Id=2"), 4000);  // the deal's own objective
}

TEST_F(TransferCompletionTest, ThePurgeRemovesWhatFailed) {
  const int closed[] = {5, 6, 7, 8, 10, 11, 93, 94, 95, 96, 97, 98};
  const int kept[] = {1, 2, 3, 50, 88, 90, 91, 92, 100};
  for (int p : closed) AddDeal(kForeignClub, 4, 4000, 0, 0, p);
  for (int p : kept) AddDeal(kForeignClub, 4, 4000, 0, 0, p);
  // An open talk of a refused negotiation, and talks in every state of an
  // open one.
  const int refused = Int("SELECT Id FROM Trattative WHERE Progresso=93");
  const int open = Int("SELECT Id FROM Trattative WHERE Progresso=50");
  AddTalk({.negotiation = refused, .player = 4000, .club = kForeignClub, .progress = 1});
  for (int p : {1, 2, 3, 4, 5, 6, 7, 93, 99, 100, 450})
    AddTalk({.negotiation = open, .player = 4000, .club = kForeignClub, .progress = p});
  PurgeClosedNegotiations();
  EXPECT_EQ(One("SELECT GROUP_CONCAT(Progresso) FROM (SELECT Progresso FROM Trattative ORDER BY Id)"),
            "1,2,3,50,88,90,91,92,100");
  EXPECT_EQ(
      One("SELECT GROUP_CONCAT(IdTrattativa||':'||Progresso) FROM (SELECT * FROM TrattativeContratti ORDER "
          "BY Progresso)"),
      std::to_string(open) + ":1," + std::to_string(open) + ":2," + std::to_string(open) + ":100," +
          std::to_string(open) + ":450");
}

}  // namespace
