// European group draws: seeded pots, clubs of one league apart, the second
// phase from the first phase's places.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CompetitionWorld.h"
#include "platform/KitClock.h"
#include "season/GroupDraw.h"
#include "season/RoundRobin.h"

namespace {

class GroupDrawWorld : public CompetitionWorld {
 protected:
  // Draws start from the clock: a pinned clock and seed give one run.
  static void PinDraw(unsigned seed) {
    KitUseVirtualClock(1000, 2000000 + seed);
    GameSrand(seed);
  }
};

// Coppa Europa's 24 entrants, club n the n-th strongest. Club 4 (pot 1)
// shares its league with club 1 (pot 0); every other club has a league of its own.
TEST_F(GroupDrawWorld, FirstPhaseTakesOneClubOfEachPotAndKeepsALeagueApart) {
  for (int id = 1; id <= 24; ++id) {
    const int league = id == 4 ? 1 : id <= 3 ? id : 100 + id;
    DbExecute("INSERT INTO Squadre (Id,Nome,IdCampionato,Girone,Coppe,Generale) VALUES (?,'x',?,1,13,?)", id,
              league, 100 - id);
  }
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    PinDraw(seed);
    DrawnGroups groups;
    ASSERT_EQ(DrawGroups(groups, 13, 1, 1), 1);
    std::set<int> all;
    int groupOfClub1 = -1, groupOfClub4 = -1;
    for (int g = 0; g < 3; ++g) {
      for (int p = 0; p < 8; ++p) {
        const int club = groups[g][p];
        EXPECT_GE(club, 3 * p + 1) << "pot " << p;
        EXPECT_LE(club, 3 * p + 3) << "pot " << p;
        all.insert(club);
        if (club == 1) groupOfClub1 = g;
        if (club == 4) groupOfClub4 = g;
      }
      EXPECT_EQ(groups[g][8], 0);
    }
    EXPECT_EQ(all.size(), 24u);
    EXPECT_EQ(groups[3][0], 0);
    // Club 4 meets club 1 only when no other group was open for it: the last one.
    if (groupOfClub1 == groupOfClub4) {
      EXPECT_EQ(groupOfClub4, 2);
    }
  }
}

TEST_F(GroupDrawWorld, AWrongNumberOfEntrantsDrawsNothing) {
  AddClubs(1, 23, 1, 1, 13);
  DrawnGroups groups;
  EXPECT_EQ(DrawGroups(groups, 13, 1, 1), -1);
  EXPECT_EQ(CreateRoundRobin(13, 1, 1), -2);
  EXPECT_EQ(Int("SELECT count(*) FROM CalEuro"), 0);
  EXPECT_EQ(Int("SELECT count(*) FROM ClaEuro"), 0);
  EXPECT_EQ(DrawGroups(groups, 14, 2, 0), -1) << "no rule fills a knock-out phase";
}

// First phase: three groups of eight, club (g-1)*8+m placed m in group g;
// the sixths are 6, 14 and 22, and 14 has the most points among them.
TEST_F(GroupDrawWorld, SecondPhaseTakesPlacesOneToFiveAndTheBestSixth) {
  AddClubs(1, 24, 1, 1, 13);
  for (int g = 1; g <= 3; ++g) {
    for (int m = 1; m <= 8; ++m) {
      const int club = (g - 1) * 8 + m;
      const int points = 30 - 2 * m + (club == 14 ? 1 : 0);
      AddStanding("ClaEuro", club, points, g, 1, 1000 - club, 900);
    }
  }
  for (unsigned seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    PinDraw(seed);
    EXPECT_EQ(PickBestSixthPlaced(), 14);
    DrawnGroups groups;
    ASSERT_EQ(DrawGroups(groups, 13, 2, 0), 1);
    std::set<int> drawn;
    for (int g = 0; g < 4; ++g) {
      for (int p = 0; p < 4; ++p) drawn.insert(groups[g][p]);
    }
    std::set<int> expected{14};
    for (int g = 0; g < 3; ++g) {
      for (int m = 1; m <= 5; ++m) expected.insert(g * 8 + m);
    }
    EXPECT_EQ(drawn, expected);
    bool sixthInLastPot = false;
    for (int g = 0; g < 4; ++g) sixthInLastPot |= groups[g][3] == 14;
    EXPECT_TRUE(sixthInLastPot);
  }
}

}  // namespace
