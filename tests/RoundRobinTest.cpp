// Round-robin calendars: the pairing table and the calendars built on it.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "CompetitionWorld.h"
#include "season/RoundRobin.h"

namespace {

// A pairing table worked out by hand for n positions: rows[i][j] is the round in which positions i
// and j meet, with 0 on the diagonal.
struct WorkedTable {
  int n;
  std::vector<std::vector<int>> rows;
};

TEST(PairingTable, GivesTheWorkedTables) {
  // With n=6, positions below the last meet in round i+j, less 5 when that passes 5: 2 and 4 give
  // 6, so round 1. The last position takes the round left over in each row: position 2 meets 5 in
  // round 4.
  const WorkedTable cases[] = {
      {4, {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}}},
      {6,
       {{0, 1, 2, 3, 4, 5},
        {1, 0, 3, 4, 5, 2},
        {2, 3, 0, 5, 1, 4},
        {3, 4, 5, 0, 2, 1},
        {4, 5, 1, 2, 0, 3},
        {5, 2, 4, 1, 3, 0}}},
  };
  for (const WorkedTable& c : cases) {
    PairingTable table = {};
    BuildPairingTable(c.n, table);
    for (int i = 0; i < c.n; ++i) {
      for (int j = 0; j < c.n; ++j)
        EXPECT_EQ(table[i][j], c.rows[i][j]) << "n=" << c.n << " [" << i << "][" << j << "]";
    }
  }
}

TEST(PairingTable, EighteenTeamsMeetOnceAndPlayEveryRound) {
  PairingTable table = {};
  BuildPairingTable(18, table);
  for (int i = 0; i < 18; ++i) {
    std::set<int> rounds;
    for (int j = 0; j < 18; ++j) {
      EXPECT_EQ(table[i][j], table[j][i]);
      if (i == j) {
        EXPECT_EQ(table[i][j], 0);
      } else {
        EXPECT_GE(table[i][j], 1);
        EXPECT_LE(table[i][j], 17);
        rounds.insert(table[i][j]);
      }
    }
    // The values are already held to 1..17, so 17 distinct ones mean that no round is missing or
    // doubled.
    EXPECT_EQ(rounds.size(), 17u) << "position " << i << " plays once in each round";
  }
}

class RoundRobinWorld : public CompetitionWorld {
 protected:
  void SetUp() override {
    CompetitionWorld::SetUp();
    // Eighteen clubs in the first division and fourteen in the second, with ids 19 and 20 left
    // unused between them.
    AddClubs(1, 18, 1, 1);
    AddClubs(21, 34, 1, 2);
  }
};

TEST_F(RoundRobinWorld, SerieA2JoinsSerieA1AndAThirdBuildIsRefused) {
  ASSERT_EQ(CreateRoundRobin(1, 1, 1), 1);
  // Each pair meets home and away: 18 x 17 = 306 games here, and 14 x 13 = 182 for the second
  // division.
  EXPECT_EQ(Int("SELECT count(*) FROM CalIta"), 306);
  ASSERT_EQ(CreateRoundRobin(1, 1, 2), 1);
  EXPECT_EQ(Int("SELECT count(*) FROM CalIta WHERE Girone=1"), 306);
  EXPECT_EQ(Int("SELECT count(*) FROM CalIta WHERE Girone=2"), 182);
  EXPECT_EQ(Int("SELECT count(*) FROM ClaIta WHERE Girone=2"), 14);
  EXPECT_EQ(Int("SELECT count(*) FROM ClaIta WHERE Girone=1"), 18);
  // Whichever division is asked for again, the refusal must leave both tables as they were: 306 +
  // 182 games and 18 + 14 standings rows.
  for (int division : {1, 2}) {
    EXPECT_EQ(CreateRoundRobin(1, 1, division), -1);
    EXPECT_EQ(Int("SELECT count(*) FROM CalIta"), 488);
    EXPECT_EQ(Int("SELECT count(*) FROM ClaIta"), 32);
  }
}

TEST_F(RoundRobinWorld, ADivisionWithAClubTooManyIsRefused) {
  // A fifteenth club in the second division; the refusal must leave no partial calendar or
  // standings behind.
  AddClubs(35, 35, 1, 2);
  EXPECT_EQ(CreateRoundRobin(1, 1, 2), -1);
  EXPECT_EQ(Int("SELECT count(*) FROM CalIta"), 0);
  EXPECT_EQ(Int("SELECT count(*) FROM ClaIta"), 0);
}

// With the pairing table of 14 positions, position 0 meets position r in
// round r (r < 13) and position 13 in round 13: from each club taken as
// position 0 the positions of all follow, and one choice fits every game.
TEST_F(RoundRobinWorld, EveryPairMeetsTwiceWithTheHostsOfTheTable) {
  ASSERT_EQ(CreateRoundRobin(1, 1, 2), 1);
  PairingTable table = {};
  BuildPairingTable(14, table);
  struct Game {
    int round, home, away;
  };
  std::vector<Game> games;
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText("SELECT Ngiornata, Casa, Fuori FROM CalIta WHERE Girone=2", &names, &rows);
  for (const auto& r : rows) games.push_back({std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2])});
  ASSERT_EQ(games.size(), 182u);

  std::map<std::pair<int, int>, std::vector<Game>> byPair;
  // The key puts the smaller id first, so both legs of a pair land in one entry: 14 x 13 / 2 = 91
  // pairs.
  for (const Game& g : games) byPair[{std::min(g.home, g.away), std::max(g.home, g.away)}].push_back(g);
  EXPECT_EQ(byPair.size(), 91u);
  for (const auto& [pair, two] : byPair) {
    ASSERT_EQ(two.size(), 2u);
    const Game& first = two[0].round < two[1].round ? two[0] : two[1];
    const Game& second = two[0].round < two[1].round ? two[1] : two[0];
    EXPECT_EQ(second.round, first.round + 13);
    EXPECT_EQ(second.home, first.away);
  }

  bool fitted = false;
  for (int candidate = 21; candidate <= 34 && !fitted; ++candidate) {
    std::map<int, int> position{{candidate, 0}};
    for (const Game& g : games) {
      // Second-leg games are skipped, as their rounds 14 to 26 would overwrite the positions read
      // from the first leg.
      if (g.round > 13 || (g.home != candidate && g.away != candidate)) continue;
      position[g.home == candidate ? g.away : g.home] = g.round;
    }
    bool fits = position.size() == 14;
    for (const Game& g : games) {
      // Once a game fails to match, fits stays false, because the remaining games are skipped and
      // cannot set it again.
      if (!fits || g.round > 13) continue;
      const int x = std::min(position[g.home], position[g.away]);
      const int y = std::max(position[g.home], position[g.away]);
      // An even sum gives the game to the lower position, an odd one to the higher: 0 hosts 4, but
      // 3 hosts 0.
      const int host = (x + y) % 2 == 0 ? x : y;
      fits = table[x][y] == g.round && position[g.home] == host;
    }
    fitted = fits;
  }
  EXPECT_TRUE(fitted) << "the first leg follows the pairing table and its home rule";
}

}  // namespace
