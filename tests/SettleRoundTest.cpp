// The work after a matchday, and the managers' pending rows it may ask for.

#include <gtest/gtest.h>

#include <vector>

#include "CompetitionWorld.h"
#include "season/ManagerFixtures.h"
#include "season/SettleRound.h"

namespace {

// The Greek Serie A1: 14 clubs, club c ahead of c + 1; matchdays 4 and 5
// each have one game, between the last four clubs, whose rows the settling
// sets from every game they have played: 11 and 12 have each won two more.
// The bands follow from matchday (2 x 14 - 2) / 5 = 5.
class SettleWorld : public CompetitionWorld {
 protected:
  void SetUp() override {
    CompetitionWorld::SetUp();
    AddClubs(1, 14, 3, 1);
    for (int c = 1; c <= 14; ++c) AddStanding("ClaGre", c, 40 - 2 * c, 1);
    AddGame("CalGre", 4, 11, 12, 80, 70, 1, 1);
    AddGame("CalGre", 5, 13, 14, 80, 70, 1, 1);
    for (int matchday : {20, 21}) {
      AddGame("CalGre", matchday, 11, matchday - 17, 80, 70, 1, 1);
      AddGame("CalGre", matchday, 12, matchday - 19, 80, 70, 1, 1);
    }
  }
};

TEST_F(SettleWorld, AMatchdayWithoutFixturesChangesNothing) {
  EXPECT_EQ(SettleRound(9, 3, 1, 1), -2);
  EXPECT_EQ(Int("SELECT sum(Giocate) FROM ClaGre"), 0);
  EXPECT_EQ(SettleRound(1, 18, 1, 1), -3);
}

TEST_F(SettleWorld, TheBandsFollowTheTableFromTheFirstFifthOfTheSeason) {
  ASSERT_EQ(SettleRound(4, 3, 1, 1), 1);
  EXPECT_EQ(Int("SELECT Punti*1000+Giocate FROM ClaGre WHERE NSquadra=12"), 4003);
  EXPECT_EQ(Int("SELECT count(*) FROM Squadre WHERE Raggiunto<>0"), 0);
  ASSERT_EQ(SettleRound(5, 3, 1, 1), 1);
  EXPECT_EQ(Ints("SELECT Raggiunto FROM Squadre ORDER BY Id"),
            (std::vector<int>{-1, -1, -1, -1, -2, -2, -3, -3, -3, -4, -4, -5, -5, -6}));
  EXPECT_EQ(Int("SELECT count(*) FROM Squadre WHERE Qualificata<>0"), 0) << "no group end before matchday 14";
}

TEST_F(SettleWorld, APendingRowHoldsItsEightColumnsAndANoticeIsNotStored) {
  AddManagerFixture(2, 0, 3, 1, 1, 0, 0, 0);
  EXPECT_EQ(Int("SELECT count(*) FROM Impegni_utente"), 0);
  AddManagerFixture(2, 7, 13, 3, 0, 2, 40000, 5);
  EXPECT_EQ(Ints("SELECT Id FROM Impegni_utente"), (std::vector<int>{2}));
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText("SELECT Id,Giornata,Competizione,Fase,Girone,Griglia,Casa,Fuori FROM Impegni_utente", &names,
                 &rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"2", "7", "13", "3", "0", "2", "40000", "5"}));
}

}  // namespace
