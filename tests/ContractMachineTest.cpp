// The daily contract machine: a talk's steps on its day, and the player's
// choice once all his talks are answered.

#include <string>

#include "MarketDayWorld.h"
#include "market/ContractMachine.h"
#include "market/TransferTalks.h"

namespace {

class ContractMachineTest : public MarketDayWorld {
 protected:
  void SetUp() override {
    MarketDayWorld::SetUp();
    AddPlayer(400, 4, 1, 60);
    Follow(400);
  }
  std::string Prox(double days) const { return std::to_string(int(g_CurrentDate + days)); }
  // The talks' states in negotiation order.
  static std::string States() {
    return One(
        "SELECT GROUP_CONCAT(Progresso,' ') FROM (SELECT Progresso FROM TrattativeContratti ORDER BY "
        "IdTrattativa)");
  }
};

TEST_F(ContractMachineTest, ATalksStepOnItsDay) {
  struct Case {
    const char* name;
    int generale, ambizione, flessibilita, futuro;
    Talk talk;
    std::string state;  // Progresso:Incontri:ProxUpdate afterwards
    std::string news;
  };
  const int today = int(g_CurrentDate);
  const Case cases[] = {
      {"a computer club's talk before its day",
       60,
       70,
       70,
       0,
       {.negotiation = 1, .player = 400, .club = kForeignClub, .currentClub = 4, .proxDays = 3},
       "1:0:" + std::to_string(today + 3),
       ""},
      // 90 - 7 - 0 - 60 = 23: too far above him.
      {"not interested on the meeting day",
       60,
       70,
       0,
       0,
       {.negotiation = 1, .player = 400, .club = kForeignClub, .currentClub = 4, .proxDays = 0},
       "3:0:" + std::to_string(today),
       "2:3:1"},
      // Ambizione 0 and Flessibilita 100 bring his minimum to 45 % of the
      // request: the coach's first offer, 14 % below it, is accepted.
      {"accepts the first offer",
       60,
       0,
       100,
       0,
       {.negotiation = 1, .player = 400, .club = kForeignClub, .currentClub = 4, .proxDays = 0},
       "100:1:0",
       "2:100:1"},
      // A day score below 400 left by a manager's meeting, and no rival.
      {"a lone low score is a refusal",
       60,
       70,
       70,
       0,
       {.negotiation = 1, .player = 400, .club = kForeignClub, .currentClub = 4, .progress = 250},
       "6:0:0",
       "2:6:1"},
      // Only a manager meets his players about a renewal.
      {"a computer club's renewal",
       60,
       70,
       70,
       0,
       {.negotiation = 1, .player = 400, .club = 4, .currentClub = 4, .proxDays = 1},
       "1:0:" + std::to_string(today + 1),
       ""},
      {"waits for the manager 13 days",
       60,
       70,
       70,
       0,
       {.negotiation = 1,
        .player = 400,
        .club = kManagerClub,
        .currentClub = 4,
        .progress = 2,
        .lastDays = -13},
       "2:0:0",
       ""},
      {"lapses on the 14th day",
       60,
       70,
       70,
       0,
       {.negotiation = 1,
        .player = 400,
        .club = kManagerClub,
        .currentClub = 4,
        .progress = 2,
        .lastDays = -14},
       "4:0:0",
       "2:4:1"},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM TrattativeContratti");
    DbExecute("DELETE FROM News");
    SetPlayer(400, c.generale, c.ambizione, c.flessibilita, 25);
    DbExecute("UPDATE Giocatori SET Futuro=? WHERE IdGiocatore=400", c.futuro);
    AddTalk(c.talk);
    AdvanceContractNegotiations();
    EXPECT_EQ(TalkState(1, 400), c.state) << c.name;
    EXPECT_EQ(NewsKeys(), c.news) << c.name;
  }
}

TEST_F(ContractMachineTest, AManagersRenewalRefusedBeforeTheFirstMeeting) {
  // The player is already leaving: he refuses without a draw. (The choice
  // step announces the refusal; the manager himself is told nothing.)
  AddPlayer(101, kManagerClub, 1, 60);
  DbExecute("UPDATE Giocatori SET Futuro=-1 WHERE IdGiocatore=101");
  AddTalk(
      {.negotiation = 1, .player = 101, .club = kManagerClub, .currentClub = kManagerClub, .proxDays = 1});
  AdvanceContractNegotiations();
  EXPECT_EQ(TalkState(1, 101), "7:-1:0");
}

TEST_F(ContractMachineTest, APlayerChoosesAmongHisTalks) {
  struct Case {
    const char* name;
    int first, second;  // the day scores of his talks with clubs 2 and 3
    std::string states;
    std::string news;
  };
  const Case cases[] = {
      {"the better offer", 450, 520, "99 100", "2:100:2"},
      {"a tie goes to the later talk", 520, 520, "99 100", "2:100:2"},
      {"neither acceptable", 150, 300, "6 6", "2:6:1"},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM TrattativeContratti");
    DbExecute("DELETE FROM News");
    AddTalk({.negotiation = 1, .player = 400, .club = kRivalClub, .currentClub = 4, .progress = c.first});
    AddTalk({.negotiation = 2, .player = 400, .club = kForeignClub, .currentClub = 4, .progress = c.second});
    AdvanceContractNegotiations();
    EXPECT_EQ(States(), c.states) << c.name;
    EXPECT_EQ(NewsKeys(), c.news) << c.name;
  }
}

TEST_F(ContractMachineTest, AFullClubsOfferIsNotTaken) {
  // Free agent 410; club 2 already has 14 players, club 3 has room.
  AddPlayer(410, 0, 1, 60);
  for (int id = 600; id < 614; ++id) AddPlayer(id, kRivalClub, 1 + id % 5, 60);
  struct Case {
    const char* name;
    bool withRival;  // club 3's talk too
    int fullGives;   // a player club 2 gives in its deal, or 0
    std::string states;
  };
  const Case cases[] = {
      {"the full club's better offer loses", true, 0, "99 100"},
      {"the full club alone is refused", false, 0, "6"},
      {"a full club that gives a player has room", true, 600, "100 99"},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM TrattativeContratti");
    DbExecute("DELETE FROM Trattative");
    const int full = AddNegotiation(kRivalClub, 0, 410, c.fullGives, 0, TransferContractTalks);
    AddTalk({.negotiation = full, .player = 410, .club = kRivalClub, .currentClub = 0, .progress = 520});
    if (c.withRival) {
      const int room = AddNegotiation(kForeignClub, 0, 410, 0, 0, TransferContractTalks);
      AddTalk({.negotiation = room, .player = 410, .club = kForeignClub, .currentClub = 0, .progress = 450});
    }
    AdvanceContractNegotiations();
    EXPECT_EQ(States(), c.states) << c.name;
  }
}

TEST_F(ContractMachineTest, NoChoiceWhileSomethingIsOpen) {
  // An open bid names him: he waits.
  AddTalk({.negotiation = 1, .player = 400, .club = kForeignClub, .currentClub = 4, .progress = 450});
  const int bid = AddNegotiation(kRivalClub, 4, 400, 0, 0, TransferEvaluating);
  AdvanceContractNegotiations();
  EXPECT_EQ(TalkState(1, 400), "450:0:0");
  // One talk already agreed and another holding a score.
  DbExecute("DELETE FROM Trattative WHERE Id=?", bid);
  AddTalk({.negotiation = 2, .player = 400, .club = kRivalClub, .currentClub = 4, .progress = 100});
  AdvanceContractNegotiations();
  EXPECT_EQ(TalkState(1, 400), "450:0:0");
  EXPECT_EQ(TalkState(2, 400), "100:0:0");
}

TEST_F(ContractMachineTest, PlayersWithNothingToDoAreLeftBetweenTheOthers) {
  // 400 and 402 still wait for a meeting; 401 and 403 hold day scores only.
  for (int id : {401, 402, 403}) AddPlayer(id, 4, 1, 60);
  AddTalk({.negotiation = 1, .player = 400, .club = kRivalClub, .currentClub = 4, .proxDays = 3});
  AddTalk({.negotiation = 2, .player = 400, .club = kForeignClub, .currentClub = 4, .progress = 450});
  AddTalk({.negotiation = 3, .player = 401, .club = kRivalClub, .currentClub = 4, .progress = 520});
  AddTalk({.negotiation = 4, .player = 401, .club = kForeignClub, .currentClub = 4, .progress = 450});
  AddTalk({.negotiation = 5, .player = 402, .club = kForeignClub, .currentClub = 4, .progress = 450});
  AddTalk({.negotiation = 6, .player = 402, .club = kRivalClub, .currentClub = 4, .proxDays = 2});
  AddTalk({.negotiation = 7, .player = 403, .club = kForeignClub, .currentClub = 4, .progress = 300});
  AdvanceContractNegotiations();
  EXPECT_EQ(One("SELECT GROUP_CONCAT(Progresso,' ') FROM (SELECT Progresso FROM TrattativeContratti ORDER BY "
                "IdTrattativa)"),
            "1 450 100 99 450 1 6");
}

TEST_F(ContractMachineTest, ASecondTalkSurvivesARefusalOfTheFirst) {
  // 70 - 7 - 0 - 40 = 23: he will not even talk to the manager's club, the
  // day before their meeting; the other club's talk is not due yet.
  SetPlayer(400, 40, 70, 0, 25);
  AddTalk({.negotiation = 1, .player = 400, .club = kManagerClub, .currentClub = 4, .proxDays = 1});
  AddTalk({.negotiation = 2, .player = 400, .club = kForeignClub, .currentClub = 4, .proxDays = 3});
  AdvanceContractNegotiations();
  EXPECT_EQ(TalkState(1, 400), "3:0:0");
  EXPECT_EQ(TalkState(2, 400), "1:0:" + Prox(3));
  EXPECT_EQ(NewsKeys(), "2:3:1");
}

}  // namespace
