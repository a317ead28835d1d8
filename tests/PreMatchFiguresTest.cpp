// The pre-match screen's figures: stars, the card's LED digits, and the
// spectators of a home game with and without ticket prices.
#include <gtest/gtest.h>

#include <vector>

#include "DbTestDatabase.h"
#include "match/PreMatchFigures.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

// Checks the numbers worked out for the pre-match screen. Stars and LED frames depend on their
// argument alone and are tested from tables. Attendance also reads the club, its ground, the
// ticket prices and the manager slots, so its fixture fills both the database and the global team
// list, and the test seeds the generator to know the random part in advance.
TEST(PreMatchFigures, Stars) {
  struct Case {
    int generale, stars;
  };
  // The pairs sit on the steps: 40 still earns no star and 41 the first, 59 one and 60 two.
  for (const Case c : {Case{72, 3}, Case{41, 1}, Case{59, 1}, Case{60, 2}, Case{90, 5}, Case{99, 5},
                       Case{40, 0}, Case{35, 0}}) {
    EXPECT_EQ(PlayerStars(c.generale), c.stars) << c.generale;
  }
}

TEST(PreMatchFigures, LedDigits) {
  struct Case {
    int score;
    std::vector<int> frames;
  };
  // A frame is the digit plus one, and short scores are padded with zeros: 98 is read as 098 and
  // gives 1, 10, 9.
  const Case cases[] = {{105, {2, 1, 6}}, {98, {1, 10, 9}}, {9, {1, 1, 10}}, {86, {1, 9, 7}}, {0, {1, 1, 1}}};
  for (const Case& c : cases) {
    int frames[3];
    ScoreDigitFrames(c.score, frames);
    EXPECT_EQ(std::vector<int>(frames, frames + 3), c.frames) << c.score;
  }
}

class AttendanceTest : public DbTestDatabase {
 protected:
  const char* ExtraSql() const override {
    return "INSERT INTO Squadre(Id,Nome,FiduciaTIF) VALUES(1,'Aquile',80),(2,'Lupi',80),(3,'Orsi',50);"
           "INSERT INTO Impianti(IdSquadra,Capienza) VALUES(1,10000),(2,10000),(3,7000);"
           // Slot 1's prices (club 1), and a row that the sign of "no manager" (-1) would reach.
           "INSERT INTO DatiPartite(Id,IdSquadra,Giornata,BigliettiVIP,BigliettiNORM,BigliettiCURVA) VALUES"
           "(1,-1,0,50,30,25),(2,1,0,60,40,30),(3,-3,0,60,40,30);";
  }
  void SetUp() override {
    DbTestDatabase::SetUp();
    // The slots are global and outlive a test, so they are cleared both before and after.
    for (int& team : g_ManagerTeam) team = 0;
    g_ManagerTeam[1] = 1;
    g_ManagerTeam[3] = 3;
    g_NumManagers = 3;
  }
  void TearDown() override {
    for (int& team : g_ManagerTeam) team = 0;
    DbTestDatabase::TearDown();
  }
};

TEST_F(AttendanceTest, PricesMoveTheCrowdAndOnlyAManagersClubHasThem) {
  struct Case {
    const char* what;
    int club;
    const char* prices;  // slot 1's row, rewritten
    int base;
    bool drawn;
  };
  // The base is capacity times FiduciaTIF per cent times the price effect. Club 3 gives 7000 * 50
  // % * 79 % = 2765; slot 1's neutral prices would give 3500. The case without prices must stay
  // last, because it deletes the row the others update.
  const Case cases[] = {
      {"neutral prices: 100 %", 1, "50,30,25", 8000, true},
      {"60/40/30: 79 %", 1, "60,40,30", 6320, true},
      {"the default curva price 20: 106 %", 1, "50,30,20", 8480, true},
      {"a club no manager coaches has no price row", 2, "60,40,30", 8000, false},
      {"the third manager's own row", 3, "50,30,25", 2765, true},
      {"a manager's club without a price row", 1, nullptr, 8000, false},
  };
  for (const Case& c : cases) {
    if (c.prices != nullptr) {
      DbExecute(std::string("UPDATE DatiPartite SET (BigliettiVIP,BigliettiNORM,BigliettiCURVA)=(") +
                c.prices + ") WHERE Id=1");
    } else {
      DbExecute("DELETE FROM DatiPartite WHERE Id=1");
    }
    GameSrand(41);
    const int draw = GameRand() % 300;
    GameSrand(41);
    EXPECT_EQ(EstimateAttendance(c.club), c.base + (c.drawn ? draw : 0)) << c.what;
    // If the call took no number, the next one still equals the draw seen after the same seed.
    EXPECT_EQ(GameRand() % 300 == draw, !c.drawn) << c.what << ": the draw is taken only with prices";
  }
  // The crowd to expect at the starting prices: 106 % and the middle of the draw.
  const int start[3] = {50, 30, 20};
  // Slot 1's row is gone by now, so the prices can only come from the argument.
  EXPECT_EQ(ExpectedAttendance(1, start), 8480 + 149);
}

}  // namespace
