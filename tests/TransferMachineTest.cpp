// The daily transfer machine: answers, lapses, the verdict of the contract
// talks, and deals carried out, also after the months the market rests.

#include <string>

#include "MarketDayWorld.h"
#include "market/ContractEvaluator.h"
#include "market/ContractMachine.h"
#include "market/NegotiationPurge.h"
#include "market/TransferMachine.h"
#include "market/TransferTalks.h"

namespace {

class TransferMachineTest : public MarketDayWorld {
 protected:
  struct Deal {
    int sender = kForeignClub;
    int receiver = 4;
    int type = NegotiationExchange;
    int ric[3] = {};
    int off[3] = {};
    int money = 0;
    int progress = TransferContractTalks;
    double proxDays = kNoMeeting;
    double lastDays = 0;
    int years = 0;
  };
  static int AddDeal(const Deal& d) {
    DbExecute(
        "INSERT INTO Trattative(Mittente,Destinatario,TipoTrattativa,RIC1,RIC2,RIC3,OFF1,OFF2,OFF3,OFFSoldi,"
        "Progresso,ProxUpdate,LastUpdate,Tentativi) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,1)",
        d.sender, d.receiver, d.type, d.ric[0], d.ric[1], d.ric[2], d.off[0], d.off[1], d.off[2], d.money,
        d.progress, d.proxDays == kNoMeeting ? 0.0 : g_CurrentDate + d.proxDays, g_CurrentDate + d.lastDays);
    return Int("SELECT MAX(Id) FROM Trattative");
  }
  static std::string Talks(int deal) {
    return One(
        "SELECT IFNULL(GROUP_CONCAT(IdGiocatore||':'||IdSquadra||':'||IdSquadraAttuale,' '),'') FROM "
        "(SELECT * FROM TrattativeContratti WHERE IdTrattativa=" +
        std::to_string(deal) + " ORDER BY IdGiocatore)");
  }
  // Squads of ten rated 50 for clubs 3 and 4, so that the boards pass a
  // deal between them.
  static void FillSquads() {
    for (int k = 0; k < 10; ++k) {
      AddPlayer(3000 + k, kForeignClub, 1 + k % 5, 50);
      AddPlayer(4000 + k, 4, 1 + k % 5, 50);
    }
  }
};

TEST_F(TransferMachineTest, AnAgreementOpensATalkForEveryPlayer) {
  FillSquads();
  // Players of value 0 on both sides: the club agrees whatever the draw.
  const int id = AddDeal(
      {.ric = {4000, 4001, 4002}, .off = {3000, 3001}, .progress = TransferEvaluating, .proxDays = 0});
  AdvanceTransferNegotiations();
  EXPECT_EQ(Progress(id), TransferContractTalks);
  EXPECT_EQ(Real("SELECT ProxUpdate FROM Trattative"), 0);
  EXPECT_EQ(Talks(id), "3000:4:3 3001:4:3 4000:3:4 4001:3:4 4002:3:4");
}

TEST_F(TransferMachineTest, ARefusalIsDatedAndPurgedTheSameDay) {
  // A requested player of 70 is worth 400: the club finds the offer too
  // low (5) or does not want the players (6), and meets again in 2 to 4
  // days; one of 90 (1,600) brings the coach's veto (7) and no date.
  struct Case {
    int generale;
    int progress;  // a meeting day (2) also counts the meeting
  };
  for (const Case& c : {Case{70, TransferMeetingSet}, Case{90, TransferEvaluating}}) {
    DbExecute("DELETE FROM Giocatori");
    DbExecute("DELETE FROM Trattative");
    AddPlayer(400, 4, 1, c.generale);
    const int id = AddDeal({.ric = {400}, .progress = c.progress, .proxDays = 0});
    AdvanceTransferNegotiations();
    const int answer = Progress(id);
    const double next = Real("SELECT ProxUpdate FROM Trattative") - g_CurrentDate;
    if (c.generale == 70) {
      EXPECT_TRUE(answer == TransferRefusedTooLow || answer == TransferRefusedPlayers) << answer;
      EXPECT_GE(next, 2);
      EXPECT_LE(next, 4);
      EXPECT_EQ(Int("SELECT Incontri FROM Trattative"), 1);
    } else {
      EXPECT_EQ(answer, TransferCoachVeto);
      EXPECT_EQ(Real("SELECT ProxUpdate FROM Trattative"), 0);
      EXPECT_EQ(Int("SELECT Incontri FROM Trattative"), 0);
    }
    PurgeClosedNegotiations();
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Trattative"), 0);
  }
}

TEST_F(TransferMachineTest, AWaitForAMeetingLapsesOnItsFourteenthDay) {
  AddPlayer(400, 4, 1, 60);
  Follow(400);
  const int early = AddDeal({.ric = {400}, .progress = TransferAwaitingMeeting, .lastDays = -13});
  const int due = AddDeal({.ric = {400}, .progress = TransferAwaitingMeeting, .lastDays = -14});
  AdvanceTransferNegotiations();
  EXPECT_EQ(Progress(early), TransferAwaitingMeeting);
  EXPECT_EQ(Progress(due), TransferLapsed);
  EXPECT_EQ(NewsKeys(), "1:9:8");
}

TEST_F(TransferMachineTest, TheContractTalksDecideTheNegotiation) {
  // The sender (club 3) asks for 4000 and 4001 and offers 3000: the first
  // two talk with the sender, 3000 with the receiver (club 4).
  struct Case {
    const char* name;
    int type;
    int talks[3];     // the states of the three talks, 0 for no talk
    int meetings[3];  // of each talk
    int progress;
    std::string news;
    int chooser = 0;     // a player who agreed another talk, closing his talk of the deal (99)
    int chosenClub = 0;  // the club of that talk
  };
  const Case cases[] = {
      {"two agreed, one still open after two meetings",
       NegotiationExchange,
       {100, 100, 1},
       {1, 1, 2},
       TransferContractTalksLong,
       ""},
      {"one meeting held", NegotiationExchange, {100, 1, 1}, {1, 1, 0}, TransferContractTalks, ""},
      // Both boards pass a deal between computer clubs the same day.
      {"all agreed", NegotiationExchange, {100, 100, 100}, {1, 1, 1}, TransferOfficial, "1:92:1"},
      {"a refusal ends an exchange",
       NegotiationExchange,
       {100, 4, 1},
       {1, 3, 0},
       TransferPlayerRefused,
       "1:93:1"},
      {"a refusal ends a signing quietly",
       NegotiationFreeAgent,
       {4, 0, 0},
       {3, 0, 0},
       TransferPlayerRefused,
       ""},
      {"the sender withdraws", NegotiationExchange, {93, 1, 0}, {1, 1, 0}, TransferSenderWithdrew, "1:94:1"},
      {"the receiver withdraws",
       NegotiationExchange,
       {1, 0, 93},
       {1, 0, 1},
       TransferReceiverWithdrew,
       "1:95:1"},
      // Its talks are gone: nobody is left to sign.
      {"no talk left", NegotiationExchange, {0, 0, 0}, {0, 0, 0}, TransferPlayerRefused, ""},
      // A player whose talk is gone cannot sign: the deal is not carried out
      // on the other two.
      {"a player without a talk",
       NegotiationExchange,
       {100, 100, 0},
       {1, 1, 0},
       TransferPlayerRefused,
       "1:93:1"},
      // A player who chose another of his talks: the news says which, never
      // a failure on the wages.
      {"4000 renews with his club instead",
       NegotiationExchange,
       {99, 100, 100},
       {1, 1, 1},
       TransferPlayerRefused,
       "1:93:4",
       4000,
       4},
      {"4000 chooses another club",
       NegotiationExchange,
       {99, 100, 100},
       {1, 1, 1},
       TransferPlayerRefused,
       "1:93:5",
       4000,
       kRivalClub},
      {"3000, offered, renews with his club instead",
       NegotiationExchange,
       {100, 100, 99},
       {1, 1, 1},
       TransferPlayerRefused,
       "1:93:5",
       3000,
       kForeignClub},
  };
  FillSquads();
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Trattative");
    DbExecute("DELETE FROM TrattativeContratti");
    DbExecute("DELETE FROM News");
    DbExecute("DELETE FROM Shortlist");
    Follow(4000);
    const bool freeAgent = c.type == NegotiationFreeAgent;
    const bool talkless = c.talks[0] == 0 && c.talks[1] == 0 && c.talks[2] == 0;
    // A row whose talks changed today is due; one without talks only by its date.
    const int id = AddDeal({.receiver = freeAgent ? 0 : 4,
                            .type = c.type,
                            .ric = {4000, 4001},
                            .off = {freeAgent ? 0 : 3000},
                            .progress = TransferContractTalks,
                            .proxDays = talkless ? 0 : kNoMeeting});
    const int players[3] = {4000, 4001, 3000};
    for (int k = 0; k < 3; ++k) {
      if (c.talks[k] == 0) continue;
      AddTalk({.negotiation = id,
               .player = players[k],
               .club = k < 2 ? kForeignClub : 4,
               .progress = c.talks[k],
               .meetings = c.meetings[k]});
    }
    if (c.chooser != 0) {
      AddTalk({.negotiation = id + 1,
               .player = c.chooser,
               .club = c.chosenClub,
               .currentClub = c.chooser == 3000 ? kForeignClub : 4,
               .progress = 100});
    }
    AdvanceTransferNegotiations();
    EXPECT_EQ(Progress(id), c.progress) << c.name;
    EXPECT_EQ(NewsKeys(), c.news) << c.name;
  }
}

TEST_F(TransferMachineTest, OnlyTheNegotiationsDueTodayAreMoved) {
  struct Case {
    const char* name;
    int progress;
    double proxDays;
    double lastDays;
    int talks[2];  // the states of its two talks, 0 for no talk
    double talkDays;
    bool due;
  };
  const Case cases[] = {
      {"every talk agreed", TransferContractTalks, kNoMeeting, -5, {100, 100}, -3, true},
      {"one talk still open", TransferContractTalks, kNoMeeting, -5, {100, 1}, -3, false},
      {"a talk moved today", TransferContractTalks, kNoMeeting, -5, {100, 1}, 0, true},
      {"its meeting today", TransferMeetingSet, 0, -5, {0, 0}, 0, true},
      {"its meeting overdue", TransferMeetingSet, -2, -5, {0, 0}, 0, true},
      {"its meeting tomorrow", TransferMeetingSet, 1, -5, {0, 0}, 0, false},
      {"no meeting fixed", TransferMeetingSet, kNoMeeting, -5, {0, 0}, 0, false},
      {"a wait of fourteen days", TransferAwaitingMeeting, kNoMeeting, -14, {0, 0}, 0, true},
      {"a wait of fifteen days", TransferAwaitingMeeting, kNoMeeting, -15, {0, 0}, 0, false},
  };
  FillSquads();
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Trattative");
    DbExecute("DELETE FROM TrattativeContratti");
    const int id = AddDeal(
        {.ric = {4000, 4001}, .progress = c.progress, .proxDays = c.proxDays, .lastDays = c.lastDays});
    for (int k = 0; k < 2; ++k) {
      if (c.talks[k] == 0) continue;
      AddTalk({.negotiation = id,
               .player = 4000 + k,
               .club = kForeignClub,
               .progress = c.talks[k],
               .meetings = 1,
               .lastDays = c.talkDays});
    }
    AdvanceTransferNegotiations();
    const int moved =
        Int("SELECT CAST(LastUpdate AS INTEGER) FROM Trattative WHERE Id=" + std::to_string(id));
    EXPECT_EQ(moved == int(g_CurrentDate), c.due) << c.name;
  }
}

TEST_F(TransferMachineTest, AnExchangeWhoseOfferedPlayerRefusesMovesNobody) {
  // Club 3 asks club 4 for 4000 and offers 3000. Days ago 3000's meeting
  // ended on a score too low to accept, and he decides only now (alone, or
  // between two such offers); 4000 agrees the day after. The refusal ends
  // the deal before the purge takes it: nobody moves.
  for (const bool rival : {false, true}) {
    DbExecute("DELETE FROM Giocatori");
    DbExecute("DELETE FROM Trattative");
    DbExecute("DELETE FROM TrattativeContratti");
    g_CurrentDate = DateSerialFromParts(15, 9, 2002);
    FillSquads();
    const int id = AddDeal({.ric = {4000}, .off = {3000}});
    AddTalk({.negotiation = id,
             .player = 4000,
             .club = kForeignClub,
             .currentClub = 4,
             .meetings = 1,
             .proxDays = 1,
             .lastDays = -3});
    AddTalk({.negotiation = id,
             .player = 3000,
             .club = 4,
             .currentClub = kForeignClub,
             .progress = ContractRankedLow,
             .meetings = 1,
             .lastDays = -3});
    if (rival) {
      const int other = AddDeal({.sender = kAbroadClub, .receiver = kForeignClub, .ric = {3000}});
      AddTalk({.negotiation = other,
               .player = 3000,
               .club = kAbroadClub,
               .currentClub = kForeignClub,
               .progress = ContractRankedLow,
               .meetings = 1,
               .lastDays = -3});
    }
    for (int day = 0; day < 3; ++day) {
      if (day == 1)
        DbExecute("UPDATE TrattativeContratti SET Progresso=100,LastUpdate=? WHERE IdGiocatore=4000",
                  g_CurrentDate);
      AdvanceContractNegotiations();
      AdvanceTransferNegotiations();
      if (day == 0) {
        EXPECT_EQ(Progress(id), TransferPlayerRefused) << rival;
      }
      PurgeClosedNegotiations();
      Advance(1);
    }
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Trattative"), 0) << rival;
    EXPECT_EQ(One("SELECT GROUP_CONCAT(IdSquadra||':'||n,' ') FROM (SELECT IdSquadra,COUNT(*) n FROM "
                  "Giocatori GROUP BY IdSquadra ORDER BY IdSquadra)"),
              "3:10 4:10")
        << rival;
  }
}

TEST_F(TransferMachineTest, AnOfficialDealShortOfATalkIsNotCarriedOut) {
  // 3000, offered for 4000, was released after he agreed: his talk is gone.
  FillSquads();
  const int id = AddDeal({.ric = {4000}, .off = {3000}, .progress = TransferOfficial, .proxDays = 0});
  AddTalk({.negotiation = id, .player = 4000, .club = kForeignClub, .currentClub = 4, .progress = 100});
  AdvanceTransferNegotiations();
  EXPECT_EQ(Progress(id), TransferPlayerRefused);
  EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=4000"), 4);
}

TEST_F(TransferMachineTest, AnOfficialDealIsCarriedOutTheNextDayWithoutNewsForARenewal) {
  FillSquads();
  const int id = AddDeal({.sender = 4,
                          .receiver = 4,
                          .type = NegotiationRenewal,
                          .ric = {4000},
                          .progress = TransferOfficial,
                          .proxDays = 0});
  AddTalk({.negotiation = id,
           .player = 4000,
           .club = 4,
           .currentClub = 4,
           .progress = 100,
           .salary = 90000,
           .years = 3});
  AdvanceTransferNegotiations();
  EXPECT_EQ(Progress(id), TransferCompleted);
  EXPECT_EQ(Int("SELECT Stipendio FROM Giocatori WHERE IdGiocatore=4000"), 90000);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM TrattativeContratti"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 0);
}

TEST_F(TransferMachineTest, OfTwoOfficialDealsForOnePlayerOnlyTheFirstIsCarriedOut) {
  // Club 4, with a full squad of 14, exchanges 4000 with club 3 for 3000 and
  // also with club 5 for 5000. Both deals became official the same day and
  // are carried out today: the second would leave club 4 with 15.
  FillSquads();
  for (int k = 0; k < 10; ++k) AddPlayer(5000 + k, 5, 1 + k % 5, 50);
  for (int k = 10; k < 14; ++k) AddPlayer(4000 + k, 4, 1 + k % 5, 50);
  const int first = AddDeal({.ric = {4000}, .off = {3000}, .progress = TransferOfficial, .proxDays = 0});
  const int second = AddDeal({.sender = 4,
                              .receiver = 5,
                              .ric = {5000},
                              .off = {4000},
                              .progress = TransferOfficial,
                              .proxDays = 0});
  AddTalk({.negotiation = first, .player = 4000, .club = kForeignClub, .currentClub = 4, .progress = 100});
  AddTalk({.negotiation = first, .player = 3000, .club = 4, .currentClub = kForeignClub, .progress = 100});
  AddTalk({.negotiation = second, .player = 4000, .club = 5, .currentClub = 4, .progress = 100});
  AddTalk({.negotiation = second, .player = 5000, .club = 4, .currentClub = 5, .progress = 100});
  AdvanceTransferNegotiations();
  EXPECT_EQ(Progress(first), TransferCompleted);
  EXPECT_EQ(Progress(second), TransferPlayerSignedElsewhere);
  EXPECT_EQ(One("SELECT GROUP_CONCAT(IdGiocatore||':'||IdSquadra,' ') FROM (SELECT * FROM Giocatori WHERE "
                "IdGiocatore IN (3000,4000,5000) ORDER BY IdGiocatore)"),
            "3000:4 4000:3 5000:5");
  EXPECT_EQ(One("SELECT GROUP_CONCAT(IdSquadra||':'||n,' ') FROM (SELECT IdSquadra,COUNT(*) n FROM Giocatori "
                "GROUP BY IdSquadra ORDER BY IdSquadra)"),
            "3:10 4:14 5:10");
}

TEST_F(TransferMachineTest, ADealMadeOfficialInMayIsCarriedOutInJuly) {
  // The manager buys player 3000; he makes the deal official on 20 May,
  // while the machine rests. His squad has room for one more.
  FillSquads();
  for (int k = 0; k < 10; ++k) AddPlayer(1000 + k, kManagerClub, 1 + k % 5, 50);
  g_CurrentDate = DateSerialFromParts(20, 5, 2003);
  const int id = AddDeal({.sender = kManagerClub,
                          .receiver = kForeignClub,
                          .ric = {3000},
                          .money = 100000,
                          .progress = TransferOfficial,
                          .proxDays = 1});
  AddTalk({.negotiation = id,
           .player = 3000,
           .club = kManagerClub,
           .currentClub = kForeignClub,
           .progress = 100,
           .salary = 200000,
           .years = 2});
  g_CurrentDate = DateSerialFromParts(1, 7, 2003);
  g_SeasonYear = 2003;
  AdvanceTransferNegotiations();
  EXPECT_EQ(Progress(id), TransferCompleted);
  EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=3000"), kManagerClub);
  EXPECT_EQ(Real("SELECT InizioContratto FROM Giocatori WHERE IdGiocatore=3000"), g_CurrentDate);
  EXPECT_EQ(Real("SELECT FineContratto FROM Giocatori WHERE IdGiocatore=3000"),
            DateSerialFromParts(1, 7, 2005));
}

}  // namespace
