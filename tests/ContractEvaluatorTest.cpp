// The contract evaluator: the player's requests, the computer club's offer,
// the score of an offer and the manager's meeting.

#include <string>

#include "MarketDayWorld.h"
#include "market/ContractEvaluator.h"
#include "market/TransferTalks.h"

namespace {

class ContractEvaluatorTest : public MarketDayWorld {
 protected:
  // A talk of player 400 (of club 4) with `club`, read through the machine's
  // record.
  void OpenTalk(TrattativeContrattiSquadreRow17& talk, int club, int meetings) {
    AddTalk({.negotiation = 7, .player = 400, .club = club, .currentClub = 4, .meetings = meetings});
    BaseQueryText(8);
    talk.Open(AppendQueryText("%s WHERE IdGiocatore=400 AND IDSquadra=%d", club));
  }
};

TEST_F(ContractEvaluatorTest, RequestsFollowAgeStrengthAndCharacter) {
  struct Case {
    const char* name;
    int generale, ambizione, flessibilita, age, club;
    int status, salary, years;
    bool clause;
  };
  const Case cases[] = {
      // b = 70: 70^5 x 0.00019 = 319,333, rounded to 320,000.
      {"prime", 70, 70, 70, 25, kManagerClub, 2, 320000, 2, false},
      // b = 86: 893,811, +5 % for a rigid player, -18 % for a 20-year-old.
      {"young star", 85, 75, 60, 20, kManagerClub, 4, 770000, 1, true},
      // b = 56: 104,639, 3 % off at the second meeting; a sixth man at a club
      // ten points stronger; two years when flexible.
      {"veteran", 60, 50, 80, 34, kManagerClub, 3, 100000, 2, false},
      // b = 66 and 64: 237,943 and 204,010, +3 % and +2 % for a rigid player;
      // a rigid player asks for one season, never none.
      {"rigid", 70, 50, 55, 25, kManagerClub, 2, 250000, 1, false},
      {"very rigid", 70, 40, 30, 25, kManagerClub, 2, 210000, 1, false},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Giocatori");
    DbExecute("DELETE FROM TrattativeContratti");
    AddPlayer(400, 4, 1, c.generale);
    SetPlayer(400, c.generale, c.ambizione, c.flessibilita, c.age);
    TrattativeContrattiSquadreRow17 talk;
    OpenTalk(talk, c.club, 1);
    ContractEvaluator e;
    e.EvaluateTalk(talk, false);
    EXPECT_EQ(e.RequestedStatus, c.status) << c.name;
    EXPECT_EQ(e.RequestedSalary, c.salary) << c.name;
    EXPECT_EQ(e.RequestedYears, c.years) << c.name;
    EXPECT_EQ(e.RequestedClause, c.clause) << c.name;
    // From the second meeting on the club offers what he asks.
    EXPECT_EQ(e.OfferSalary, c.salary) << c.name;
    EXPECT_EQ(e.OfferYears, c.years) << c.name;
  }
}

TEST_F(ContractEvaluatorTest, FirstOfferIsBelowTheRequestByTheStaff) {
  AddPlayer(400, 4, 1, 70);
  SetPlayer(400, 70, 70, 70, 25);
  struct Case {
    int club;
    int salary;  // of a request of 320,000
  };
  // A coach of 100 in every skill offers 14 % less; a club with neither
  // coach nor director negotiates with 50 in every skill: 30 % less.
  for (const Case& c : {Case{kManagerClub, 275200}, Case{kAbroadClub, 224000}}) {
    DbExecute("DELETE FROM TrattativeContratti");
    TrattativeContrattiSquadreRow17 talk;
    OpenTalk(talk, c.club, 0);
    ContractEvaluator e;
    e.EvaluateTalk(talk, false);
    EXPECT_EQ(e.OfferSalary, c.salary) << c.club;
    EXPECT_GE(e.OfferYears, 1);
    EXPECT_LE(e.OfferYears, 5);
  }
}

TEST_F(ContractEvaluatorTest, TheStaffOfSeveralClubsIsReadAsOneClubAtATimeWouldBe) {
  // Club 2 gets a director too (the coach still leads), club 3 loses its
  // coach to a director, club 5 has neither and club 9 no row at all.
  AddStaff(202, 2, 2, 10, 20, 30, 40, 50);
  DbExecute("DELETE FROM Staff WHERE Squadra=3");
  AddStaff(303, 3, 2, 60, 61, 62, 63, 64);
  AddStaff(304, 3, 2, 70, 71, 72, 73, 74);
  ContractEvaluator together;
  together.ReadClubNegotiators({1, 2, 3, 5, 9});
  ASSERT_EQ(together.ClubNegotiators.size(), 5u);
  for (int club : {1, 2, 3, 5, 9}) {
    TrattativeContrattiSquadreRow17 talk;
    talk.IDSquadra = club;
    ContractEvaluator alone;
    alone.Talk = &talk;
    alone.ComputeClubOffer();
    EXPECT_EQ(together.ClubNegotiators.at(club), alone.ClubNegotiators.at(club)) << club;
  }
  EXPECT_EQ(together.ClubNegotiators.at(3), (std::array<int, 5>{60, 61, 62, 63, 64}));
}

// Offers compared run one to five years as any other: a scout of 97 takes
// two years off a youngster's one (-1 years), a negotiator of 0 adds four to
// a veteran's two (6 years).
TEST_F(ContractEvaluatorTest, ComparedOffersRunOneToFiveYears) {
  struct Case {
    int age, requested, valutazione, talent, years;
  };
  for (const Case& c : {Case{20, 1, 50, 97, 1}, Case{34, 2, 0, 50, 5}}) {
    DbExecute("DELETE FROM Staff WHERE Squadra=5");
    AddStaff(505, 5, 1, 50, c.valutazione, 50, c.talent, 50);
    TrattativeContrattiSquadreRow17 talk;
    talk.IDSquadra = 5;
    ContractEvaluator e;
    e.Talk = &talk;
    e.ComparisonMode = true;
    e.Age = c.age;
    e.RequestedYears = c.requested;
    e.ComputeClubOffer();
    EXPECT_EQ(e.OfferYears, c.years) << c.age;
  }
}

TEST_F(ContractEvaluatorTest, ScoreOfAnOffer) {
  struct Case {
    const char* name;
    int ambizione, flessibilita, age;
    int requestedYears, offeredSalary, offeredStatus, offeredYears;
    bool comparison;
    int clubGenerale, coppe;
    int score;
  };
  // Every case asks for status 2, 500,000 and no clause; the player is
  // rated 70.
  const Case cases[] = {
      {"exact request", 80, 70, 25, 2, 500000, 2, 2, false, 70, 0, 400},
      // Minimum RoundMoney(80 %) = 400,000 scores 400; a year less for a
      // prime-age player adds 40.
      {"flexible minimum", 60, 90, 25, 2, 400000, 2, 1, false, 70, 0, 440},
      {"below the minimum", 80, 70, 25, 2, 390000, 2, 2, false, 70, 0, ContractObjectionSalary},
      // Four times the minimum, but a 20-year-old offered "not useful": the years
      // step replaces the score by 0.
      {"young and not useful", 80, 70, 20, 2, 2000000, 6, 2, false, 70, 0, ContractObjectionYears},
      // 35, Flessibilita 45, Ambizione 60: a minimum of 450,000 gives 888,
      // less (80 - 7) / 2 = 36 per extra year.
      {"veteran, two extra years", 60, 45, 35, 1, 1000000, 2, 3, false, 70, 0, 888 - 72},
      {"comparison, weak offer", 80, 70, 25, 2, 10000, 2, 2, true, 70, 0, 150},
      {"comparison, Coppa Europa", 80, 70, 25, 2, 500000, 2, 2, true, 70, 13, 500},
      {"comparison, Super Lega", 80, 70, 25, 2, 500000, 2, 2, true, 80, 14, 570},
  };
  for (const Case& c : cases) {
    ContractEvaluator e;
    e.PlayerRecord.Generale = 70;
    e.PlayerRecord.Ambizione = c.ambizione;
    e.PlayerRecord.Flessibilita = c.flessibilita;
    e.ClubRecord.Generale = c.clubGenerale;
    e.ClubRecord.Coppe = c.coppe;
    e.Age = c.age;
    e.ComparisonMode = c.comparison;
    e.RequestedStatus = 2;
    e.RequestedSalary = 500000;
    e.RequestedYears = c.requestedYears;
    e.OfferStatus = c.offeredStatus;
    e.OfferSalary = c.offeredSalary;
    e.OfferYears = c.offeredYears;
    EXPECT_EQ(e.ScoreOffer(), c.score) << c.name;
  }
  EXPECT_EQ(VeteranExtraYearPenalty(35, 45, 60), 73);
  EXPECT_EQ(VeteranExtraYearPenalty(40, 0, 0), 130);
}

TEST_F(ContractEvaluatorTest, ARequestWornDownToNothingScoresNothing) {
  // The tenth meeting with a player of Ambizione 100 and Flessibilita 90
  // (a talk that ran on in a game saved before the third meeting ended it)
  // takes 10 x 10 % off his request: there is no minimum left to divide by,
  // and the talk lapses.
  AddPlayer(400, 4, 1, 70);
  SetPlayer(400, 70, 100, 90, 25);
  TrattativeContrattiSquadreRow17 talk;
  OpenTalk(talk, kManagerClub, 10);
  ContractEvaluator e;
  EXPECT_EQ(e.EvaluateTalk(talk, false), ContractLapsed);
  EXPECT_EQ(e.RequestedSalary, 0);
  EXPECT_EQ(e.ScoreOffer(), ContractObjectionOffer);
}

TEST_F(ContractEvaluatorTest, ManagersMeetingWritesItsStepOrLetsAnObjectionPass) {
  AddPlayer(400, 4, 1, 70);
  const int id = AddNegotiation(kManagerClub, 4, 400, 0, 0, TransferContractTalks);
  // The manager's reminder about the talk, which an abandoned talk unblocks.
  DbExecute("INSERT INTO News(Utente,Gruppo,Sottogruppo,IdGiocatore6,Sbloccata) VALUES(1,102,1,?,0)", id);
  struct Case {
    const char* name;
    int flessibilita, meetings, action, salary;
    int reply;
    std::string stored;  // Progresso:Incontri:ProxUpdate of the talk afterwards
  };
  const Case cases[] = {
      {"meet again after the third meeting", 70, 2, ContractActionProposeMeeting, 0, ContractReplyLapsed,
       "4:3:0"},
      // Flessibilita 0: his patience runs out at the first offer too low,
      // and at the third meeting no other is fixed.
      {"patience out at the third meeting", 0, 2, ContractActionOffer, 10000, ContractReplyLapsed, "4:3:0"},
      // A talk that ran past its third meeting, as a game saved before could hold.
      {"meet again after a fourth meeting", 70, 3, ContractActionProposeMeeting, 0, ContractReplyLapsed,
       "4:4:0"},
      {"accepted", 70, 0, ContractActionOffer, 900000, ContractReplyAgreed, "100:1:0"},
      {"abandoned", 70, 1, ContractActionAbandon, 0, ContractReplyWithdrawn, "93:2:0"},
      // Flessibilita 100: the player always lets the manager try again.
      {"objection let pass", 100, 0, ContractActionOffer, 10000, ContractObjectionSalary, "1:0:0"},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM TrattativeContratti");
    SetPlayer(400, 70, 70, c.flessibilita, 25);
    AddTalk(
        {.negotiation = id, .player = 400, .club = kManagerClub, .currentClub = 4, .meetings = c.meetings});
    TrattativeContrattiSquadreRow17 talk;
    BaseQueryText(8);
    talk.Open(AppendQueryText("%s WHERE IdGiocatore=400"));
    ContractEvaluator e;
    e.PrepareTalk(talk);
    e.Action = c.action;
    e.OfferStatus = e.RequestedStatus;
    e.OfferSalary = c.salary;
    e.OfferYears = e.RequestedYears;
    e.OfferClause = e.RequestedClause;
    EXPECT_EQ(e.HoldMeeting(), c.reply) << c.name;
    EXPECT_EQ(TalkState(id, 400), c.stored) << c.name;
  }
  EXPECT_EQ(Int("SELECT Sbloccata FROM News WHERE Gruppo=102"), -1);
}

}  // namespace
