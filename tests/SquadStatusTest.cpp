// The squad-status review of a club from its league statistics.

#include <string>

#include "RecordingTestWorld.h"
#include "squad/SquadStatus.h"

namespace {

class SquadStatusTest : public RecordingTestWorld {
 protected:
  void AddStats(int player, int club, int games, int minutes, int points = 0, int attempts = 0) {
    DbExecute("INSERT INTO StatCampionato(NGioc,IdSq,Anno,Partite,Min,Punti,T2T) VALUES(?,?,2002,?,?,?,?)",
              player, club, games, minutes, points, attempts);
  }
  int Status(int player) {
    return Int("SELECT Status FROM Giocatori WHERE IdGiocatore=" + std::to_string(player));
  }
  void SetBirth(int player, double birth, int potential, int rating) {
    DbExecute("UPDATE Giocatori SET Nascita=?, Potenziale=?, Generale=? WHERE IdGiocatore=?", birth,
              potential, rating, player);
  }
};

TEST_F(SquadStatusTest, EveryStepOverridesTheOneBefore) {
  // Club 3: starters 301..305, reserves 306..310. Top of 9 games: half is 4.
  AddStats(301, 3, 9, 300, 180, 137);  // 15 + 33 + 20 = 68 per game: the leader
  AddStats(302, 3, 8, 200, 80, 80);
  AddStats(306, 3, 5, 100);                     // 20 minutes a game
  AddStats(307, 3, 4, 160);                     // 40 a game, but only 4 games
  AddStats(308, 3, 9, 90);                      // 10 a game
  AddStats(209, 3, 9, 360);                     // a former player, now a reserve of club 2
  SetBirth(304, g_CurrentDate - 3000, 12, 70);  // starter and prospect
  SetBirth(305, g_CurrentDate - 8700, 12, 70);  // just too old
  SetBirth(310, g_CurrentDate - 8699, 11, 66);
  SetBirth(309, g_CurrentDate - 3000, 10, 90);  // potential too low
  DbExecute("UPDATE Giocatori SET OldStatus=6 WHERE IdSquadra=3");

  UpdateSquadStatus(3);

  const int expected[] = {1, 2, 2, 5, 2, 3, 4, 4, 4, 5};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Status(301 + k), expected[k]) << "player " << 301 + k;
  EXPECT_EQ(Status(209), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=3 AND OldStatus<>6"), 0);
}

TEST_F(SquadStatusTest, LeaderTiesStayWithTheFirstAndProspectsCanLead) {
  AddStats(302, 3, 10, 300, 100, 50);
  AddStats(301, 3, 10, 300, 100, 50);
  SetBirth(301, g_CurrentDate - 3000, 20, 80);
  UpdateSquadStatus(3);
  EXPECT_EQ(Status(301), 1);
  EXPECT_EQ(Status(302), 2);
}

TEST_F(SquadStatusTest, LeaderNeedsMoreThanHalfTheTopGames) {
  AddStats(306, 3, 20, 600, 400, 300);
  AddStats(301, 3, 10, 100, 10, 10);  // exactly half: out
  AddStats(302, 3, 11, 100, 10, 10);
  UpdateSquadStatus(3);
  EXPECT_EQ(Status(306), 1);
  EXPECT_EQ(Status(301), 2);
  EXPECT_EQ(Status(302), 2);
}

TEST_F(SquadStatusTest, LeaderIsJudgedOnHisRowWithTheMostMinutes) {
  AddStats(302, 3, 10, 200, 50, 20);
  AddStats(301, 3, 12, 300, 400, 300);
  DbExecute("INSERT INTO StatCampionato(NGioc,IdSq,Anno,Partite,Min) VALUES(301,3,2001,4,900)");
  UpdateSquadStatus(3);  // 301's row of 900 minutes has too few games
  EXPECT_EQ(Status(301), 2);
  EXPECT_EQ(Status(302), 1);
}

TEST_F(SquadStatusTest, SixthManTiesOnWholeMinutesStayWithTheFirstRow) {
  AddStats(301, 3, 10, 400, 300, 200);  // the leader
  AddStats(307, 3, 10, 200);            // 20 a game
  AddStats(306, 3, 10, 209);            // 20.9 a game counts as 20
  UpdateSquadStatus(3);
  EXPECT_EQ(Status(301), 1);
  EXPECT_EQ(Status(307), 3);
  EXPECT_EQ(Status(306), 4);
}

TEST_F(SquadStatusTest, ClubWithoutStatisticsGetsStartersReservesAndProspects) {
  SetBirth(107, g_CurrentDate - 5000, 15, 70);
  UpdateSquadStatus(1);
  for (int k = 1; k <= 10; ++k) {
    const int player = 100 + k;
    EXPECT_EQ(Status(player), player == 107 ? 5 : k <= 5 ? 2 : 4) << player;
  }
}

}  // namespace
