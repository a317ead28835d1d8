// The computer club's answers, offers and live meetings.

#include <functional>
#include <set>
#include <string>

#include "MarketTestWorld.h"
#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsNews.h"
#include "market/TransferEvaluator.h"
#include "market/TransferTalks.h"

namespace {

class TransferEvaluatorTest : public MarketTestWorld {
 protected:
  // Opens `row` on the negotiation `id`.
  static void OpenRow(TrattativeRow24b& row, int id) {
    BaseQueryText(2);
    row.Open(AppendQueryText("%s WHERE Id=%d", id));
  }
  // Club 3, the seller of the offers' tests, rated 70: every player offered
  // for its player, rated 48 or more, would join it.
  static void SellerTheyWouldJoin() { DbExecute("UPDATE Squadre SET Generale=70 WHERE Id=?", kForeignClub); }
  // Answers the negotiation `id` on twenty pinned draws: each answer is one of `answers`.
  static void ExpectAnswers(int id, const std::set<int>& answers, const std::string& label) {
    for (unsigned seed = 0; seed < 20; ++seed) {
      GameSrand(seed);
      TrattativeRow24b row;
      OpenRow(row, id);
      TransferEvaluator evaluator;
      EXPECT_EQ(answers.count(evaluator.AnswerOffer(row)), 1u) << label << ", seed " << seed;
    }
  }
};

TEST_F(TransferEvaluatorTest, AnswerOfferWeighsValuesAndMoney) {
  AddPlayer(301, kForeignClub, 1, 80);
  AddPlayer(302, kForeignClub, 2, 70);
  AddPlayer(303, kForeignClub, 3, 30);
  struct Case {
    const char* name;
    int requested, money;
    std::function<int(int)> answer;  // by the draw's rand() % 100
  };
  const Case cases[] = {
      {"G80 alone: always a veto", 301, 0, [](int) { return 7; }},
      {"G80 for 400,000: too low or players", 301, 400000, [](int d) { return d <= 50 ? 5 : 6; }},
      {"G70 for 200,000: agreed only on a 0", 302, 200000, [](int d) { return d == 0 ? 50 : 2; }},
      {"G30 weighs as G70", 303, 200000, [](int d) { return d == 0 ? 50 : 2; }},
  };
  for (const Case& c : cases) {
    const int id = AddNegotiation(kManagerClub, kForeignClub, c.requested, 0, c.money, 1);
    std::set<int> answers;
    for (unsigned seed = 0; seed < 400; ++seed) {
      const int draw = UpcomingDraws(seed, 1)[0] % 100;
      TrattativeRow24b row;
      OpenRow(row, id);
      TransferEvaluator evaluator;
      const int answer = evaluator.AnswerOffer(row);
      ASSERT_EQ(answer, c.answer(draw)) << c.name << ", draw " << draw;
      ASSERT_EQ(row.Progresso, answer) << c.name;
      answers.insert(answer);
    }
    EXPECT_EQ(answers.size(), c.answer(0) == c.answer(99) ? 1u : 2u) << c.name;
  }
}

TEST_F(TransferEvaluatorTest, BuildOfferRaidsCrowdedRolesOnly) {
  // The sender, club 4: five point guards (the strongest is the leader), one
  // guard, four small forwards, six power forwards; the requested player is
  // a small forward, which makes his role five too.
  int id = 400;
  for (int g : {72, 70, 55, 52, 48}) {
    ++id;
    AddPlayer(id, 4, 1, g, id == 401 ? 1 : 2);
  }
  AddPlayer(420, 4, 2, 52);
  for (int g : {60, 58, 54, 50}) AddPlayer(++id, 4, 3, g);
  for (int g : {51, 52, 53, 54, 55, 56}) AddPlayer(++id, 4, 4, g);
  AddPlayer(301, kForeignClub, 3, 80);
  SellerTheyWouldJoin();
  std::set<int> offered;
  for (unsigned seed = 0; seed < 60; ++seed) {
    GameSrand(seed);
    TransferEvaluator evaluator;
    evaluator.Offer.RIC1 = 301;
    evaluator.BuildOffer(4);
    const TransferOffer& o = evaluator.Offer;
    EXPECT_EQ(o.OFFSoldi % 10000, 0);
    EXPECT_GE(o.OFFSoldi, 0);
    for (int p : {o.OFF1, o.OFF2, o.OFF3}) {
      if (p == 0) continue;
      offered.insert(p);
      const int role = Int("SELECT Ruolo FROM Giocatori WHERE IdGiocatore=" + std::to_string(p));
      EXPECT_TRUE(role == 1 || role == 3) << "player " << p << " of role " << role;
      EXPECT_NE(p, 401) << "the leader";
    }
  }
  EXPECT_FALSE(offered.empty());
}

TEST_F(TransferEvaluatorTest, BuildOfferKeepsTwelvePlayers) {
  // Players worth 100 each against one worth 900: the club would offer three.
  // The seller keeps a small forward.
  AddPlayer(301, kForeignClub, 3, 80);
  AddPlayer(302, kForeignClub, 3, 50);
  SellerTheyWouldJoin();
  const struct { int squad, offered; } cases[] = {{11, 0}, {12, 1}, {13, 2}, {16, 3}};
  for (const auto& c : cases) {
    DbExecute("DELETE FROM Giocatori WHERE IdSquadra=4");
    for (int k = 0; k < c.squad; ++k) AddPlayer(500 + k, 4, k < 5 ? 1 : k < 10 ? 2 : 4, 60);
    TransferEvaluator evaluator;
    evaluator.Offer.RIC1 = 301;
    evaluator.BuildOffer(4);
    const TransferOffer& o = evaluator.Offer;
    EXPECT_EQ((o.OFF1 > 0) + (o.OFF2 > 0) + (o.OFF3 > 0), c.offered) << c.squad << " players";
    EXPECT_GT(o.OFFSoldi, 0) << c.squad << " players";
  }
}

TEST_F(TransferEvaluatorTest, AClubWithMoneyToSpareSellsForPlayersNotMoney) {
  constexpr int kComputerBuyer = 4;
  AddPlayer(302, kForeignClub, 2, 70);
  AddPlayer(304, kComputerBuyer, 2, 70);
  struct Case {
    const char* name;
    int buyer;
    int balance;  // the seller's; its players earn nothing
    int off1, money;
    std::set<int> answers;
  };
  const Case cases[] = {
      {"a seller with no money to spare: money", kComputerBuyer, 0, 0, 400000, {50}},
      {"a seller with money to spare: a club's money", kComputerBuyer, 100000000, 0, 400000, {5, 6}},
      {"a seller with money to spare: a player of his worth", kComputerBuyer, 100000000, 304, 0, {50}},
      {"a seller with money to spare: a manager's money", kManagerClub, 100000000, 0, 400000, {50}},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Finanze");
    DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,Bilancio) VALUES(?,0,?,?)", kForeignClub, g_SeasonYear,
              c.balance);
    ExpectAnswers(AddNegotiation(c.buyer, kForeignClub, 302, c.off1, c.money, 1), c.answers, c.name);
  }
}

TEST_F(TransferEvaluatorTest, AClubOutsideTheLeaguesTakesMoneyForAStarItLetsGo) {
  // The seller plays only in Europe and has money to spare; the buyer offers
  // money alone for its star, as a buyer with money to spare does.
  constexpr int kComputerBuyer = 4;
  DbExecute("UPDATE Squadre SET IdCampionato=20, Girone=1 WHERE Id=?", kForeignClub);
  DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,Bilancio) VALUES(?,0,?,100000000)", kForeignClub,
            g_SeasonYear);
  AddPlayer(302, kForeignClub, 2, 80);
  const struct {
    int stars;  // the seller's, 302 among them
    std::set<int> answers;
  } cases[] = {{3, {5, 6, 7}}, {4, {50}}};  // refused (too low, players, the coach's veto), or talks
  for (const auto& c : cases) {
    DbExecute("DELETE FROM Giocatori WHERE IdSquadra=? AND IdGiocatore<>302", kForeignClub);
    for (int k = 1; k < c.stars; ++k) AddPlayer(700 + k, kForeignClub, 1 + k, 81);
    ExpectAnswers(AddNegotiation(kComputerBuyer, kForeignClub, 302, 0, 900000, 1), c.answers,
                  std::to_string(c.stars) + " stars");
  }
}

TEST_F(TransferEvaluatorTest, BuildOfferPutsInNoPlayerWhoWouldRefuseTheSeller) {
  // Club 4 offers three of its point guards and guards, rated 60 but 504,
  // rated 64, for club 3's 301: a seller rated 90 is too strong for a
  // player of 60 to join, not for one of 64; in Serie A2 a player above 80
  // joins it for nothing (504 rated 81 then). The seller keeps a small
  // forward.
  AddPlayer(301, kForeignClub, 3, 80);
  AddPlayer(302, kForeignClub, 3, 50);
  const struct {
    const char* name;
    int sellerRating, sellerGirone, rated;  // the seller's rating and group, 504's rating
    size_t offered;
    bool with504;
  } cases[] = {
      {"a seller within reach", 70, 1, 64, 3, true},
      {"a seller far stronger", 90, 1, 64, 1, true},
      {"a star and Serie A2", 70, 2, 81, 3, false},
  };
  for (const auto& c : cases) {
    DbExecute("DELETE FROM Giocatori WHERE IdSquadra=4");
    for (int k = 0; k < 16; ++k) AddPlayer(500 + k, 4, k < 5 ? 1 : k < 10 ? 2 : 4, k == 4 ? c.rated : 60);
    DbExecute("UPDATE Squadre SET Generale=?, Girone=? WHERE Id=?", c.sellerRating, c.sellerGirone,
              kForeignClub);
    GameSrand(1);
    TransferEvaluator evaluator;
    evaluator.Offer.RIC1 = 301;
    evaluator.BuildOffer(4);
    const TransferOffer& o = evaluator.Offer;
    std::set<int> offered;
    for (int id : {o.OFF1, o.OFF2, o.OFF3}) {
      if (id != 0) offered.insert(id);
    }
    EXPECT_EQ(offered.size(), c.offered) << c.name;
    EXPECT_EQ(offered.count(504), c.with504 ? 1u : 0u) << c.name;
  }
}

TEST_F(TransferEvaluatorTest, AClubWithMoneyToSparePaysInMoneyASellerThatKeepsTwelve) {
  // Players worth 100 each against one worth 900: the club would offer three.
  AddPlayer(301, kForeignClub, 3, 80);
  SellerTheyWouldJoin();
  for (int k = 0; k < 16; ++k) AddPlayer(500 + k, 4, k < 5 ? 1 : k < 10 ? 2 : 4, 60);
  DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,Bilancio) VALUES(4,0,?,100000000)", g_SeasonYear);
  const struct { int sellerSquad, offered; } cases[] = {{13, 0}, {12, 3}};
  for (const auto& c : cases) {
    DbExecute("DELETE FROM Giocatori WHERE IdSquadra=? AND IdGiocatore<>301", kForeignClub);
    for (int k = 1; k < c.sellerSquad; ++k) AddPlayer(700 + k, kForeignClub, 1 + k % 5, 60);
    TransferEvaluator evaluator;
    evaluator.Offer.RIC1 = 301;
    evaluator.BuildOffer(4);
    const TransferOffer& o = evaluator.Offer;
    EXPECT_EQ((o.OFF1 > 0) + (o.OFF2 > 0) + (o.OFF3 > 0), c.offered) << c.sellerSquad << " players";
    EXPECT_EQ(o.OFFSoldi, c.offered == 0 ? 900000 : 600000) << c.sellerSquad << " players";
  }
}

TEST_F(TransferEvaluatorTest, AClubOutsideTheLeaguesWithThreeStarsTakesNoStarInExchange) {
  // The sender's five point guards, its only crowded role, include two
  // stars; the seller plays only in Europe, and keeps a small forward.
  AddPlayer(301, kForeignClub, 3, 90);
  DbExecute("UPDATE Squadre SET IdCampionato=20, Girone=1 WHERE Id=?", kForeignClub);
  for (int k = 0; k < 16; ++k) AddPlayer(500 + k, 4, k < 5 ? 1 : 4, k < 2 ? 82 : 60);
  for (int stars : {2, 3}) {
    DbExecute("DELETE FROM Giocatori WHERE IdSquadra=? AND IdGiocatore<>301", kForeignClub);
    AddPlayer(302, kForeignClub, 3, 50);
    for (int k = 1; k < stars; ++k) AddPlayer(700 + k, kForeignClub, 1, 81);
    TransferEvaluator evaluator;
    evaluator.Offer.RIC1 = 301;
    evaluator.BuildOffer(4);
    const TransferOffer& o = evaluator.Offer;
    bool starOffered = false;
    for (int id : {o.OFF1, o.OFF2, o.OFF3}) starOffered = starOffered || id == 500 || id == 501;
    EXPECT_EQ(starOffered, stars == 2) << stars << " stars";
  }
}

TEST_F(TransferEvaluatorTest, BuildOfferMoneyOnlyAndFreeAgents) {
  for (int k = 0; k < 5; ++k) AddPlayer(410 + k, 4, 1, 75);  // each worth 625
  AddPlayer(301, kForeignClub, 2, 52);                       // worth 4
  AddPlayer(900, 0, 2, 90);
  TransferEvaluator evaluator;
  evaluator.Offer.RIC1 = 301;
  evaluator.BuildOffer(4);
  EXPECT_EQ(evaluator.Offer.OFFSoldi, 50000);
  EXPECT_EQ(evaluator.Offer.OFF1, 0);

  TransferEvaluator forFree;
  forFree.Offer = {900, 0, 0, 410, 411, 0, 120000};
  forFree.BuildOffer(4);
  EXPECT_EQ(forFree.Offer.OFF1 + forFree.Offer.OFF2 + forFree.Offer.OFF3 + forFree.Offer.OFFSoldi, 0);
}

TEST_F(TransferEvaluatorTest, ReviseOfferForMoneyNamesARoundSum) {
  AddPlayer(301, kForeignClub, 1, 95);  // worth 2025: the club always asks more
  const int id = AddNegotiation(kManagerClub, kForeignClub, 301, 0, 0, 1);
  TrattativeRow24b row;
  OpenRow(row, id);
  TransferEvaluator evaluator;
  evaluator.Offer = {301, 0, 0, 0, 0, 0, 100000};
  const std::vector<int> draws = UpcomingDraws(3, 2);
  EXPECT_EQ(evaluator.ReviseOffer(TransferActionAskMoney, row), 1);
  EXPECT_EQ(evaluator.Offer.OFFSoldi, 100000 + (draws[1] % 50 + 50) * 1000 / 10000 * 10000);
}

TEST_F(TransferEvaluatorTest, MeetingsEndInTheirStates) {
  AddPlayer(301, kForeignClub, 1, 80);
  AddPlayer(101, kManagerClub, 1, 80);
  struct Case {
    const char* name;
    int sender, receiver, requested, meetings, action;
    int silentSteps;  // exchanges without a decision before the last call
    std::set<int> answers;
  };
  const Case cases[] = {
      {"the third exchange decides", kManagerClub, kForeignClub, 301, 0, 7, 2, {2, 3}},
      {"the third exchange after two meetings", kManagerClub, kForeignClub, 301, 2, 7, 2, {8}},
      {"meet again after two meetings", kManagerClub, kForeignClub, 301, 2, TransferActionMeetAgain, 0, {8}},
      {"meet again", kManagerClub, kForeignClub, 301, 1, TransferActionMeetAgain, 0, {2}},
      {"veto of a manager's bid", kManagerClub, kForeignClub, 301, 0, TransferActionOffer, 0, {95}},
      {"veto of a bid for the manager's player",
       kForeignClub,
       kManagerClub,
       101,
       0,
       TransferActionOffer,
       0,
       {94}},
  };
  for (const Case& c : cases) {
    for (unsigned seed = 0; seed < 30; ++seed) {
      DbExecute("DELETE FROM Trattative");
      const int id = AddNegotiation(c.sender, c.receiver, c.requested, 0, 0, 2, c.meetings);
      TrattativeRow24b row;
      OpenRow(row, id);
      GameSrand(seed);
      TransferEvaluator evaluator;
      evaluator.PrepareMeeting(row);
      evaluator.Action = c.action;
      for (int k = 0; k < c.silentSteps; ++k) ASSERT_EQ(evaluator.HoldMeeting(), 0) << c.name;
      const int answer = evaluator.HoldMeeting();
      ASSERT_TRUE(c.answers.count(answer)) << c.name << ": " << answer;
      EXPECT_EQ(Int("SELECT Progresso FROM Trattative"), answer) << c.name;
      EXPECT_EQ(Int("SELECT Incontri FROM Trattative"), c.meetings + 1) << c.name;
      const double next = Real("SELECT ProxUpdate FROM Trattative");
      if (answer == TransferMeetingSet) {
        EXPECT_GE(next, g_CurrentDate + 2) << c.name;
      } else {
        EXPECT_EQ(next, 0) << c.name;
      }
    }
  }
}

TEST_F(TransferEvaluatorTest, AcceptingOpensTheTalksAndLeavesTheWords) {
  AddPlayer(301, kForeignClub, 1, 60);
  AddPlayer(101, kManagerClub, 1, 60);
  DbExecute(
      "INSERT INTO Stringhe(Elemento,Lingua,Gruppo,Sottogruppo,Sezione,Testo) VALUES"
      "(2,1,11,50,1,'Affare fatto per [LRcogn].')");
  // The computer club 3 bids for 101 with 301; the manager accepts.
  const int id = AddNegotiation(kForeignClub, kManagerClub, 101, 301, 20000, 1);
  TrattativeRow24b row;
  OpenRow(row, id);
  TransferEvaluator evaluator;
  evaluator.PrepareMeeting(row);
  evaluator.Action = TransferActionAccept;
  EXPECT_EQ(evaluator.HoldMeeting(), TransferContractTalks);
  EXPECT_EQ(std::string(g_QueryText), "Affare fatto per Cognome101.");
  EXPECT_EQ(One("SELECT GROUP_CONCAT(IdGiocatore||':'||IdSquadra||':'||IdSquadraAttuale,' ') FROM "
                "TrattativeContratti WHERE IdTrattativa=" +
                std::to_string(id)),
            "101:3:1 301:1:3");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News WHERE Gruppo=1 AND Sottogruppo=50"), 1);
}

}  // namespace
