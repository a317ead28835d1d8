// A manager's pending game played unwatched: the calendar gets its result,
// the pending rows go, a friendly leaves its box score for the card.

#include <set>
#include <string>
#include <vector>

#include "KeptLastMatch.h"
#include "MasterCopyWorld.h"
#include "db/DbConnection.h"
#include "match/MatchFixture.h"
#include "season/ManagerFixtures.h"
#include "squad/Lineup.h"
#include "squad/PlayerCondition.h"

namespace {

// Plays a manager's pending game through PlayManagerFixture and checks what it writes and removes.
// Coach must run first: it seats the managers, gives their players condition rows and selects the
// line-ups; Pending then queues a row in Impegni_utente for a slot. A league game ends up in the
// calendar, standings and history tables, whereas a friendly leaves its result in the g_LastMatch
// globals. A return of 1 means something pending was dealt with, 2 that nothing was waiting.
class ManagerFixturePlayTest : public MasterCopyWorld {
 protected:
  // The managers' clubs, each with its condition rows and automatic call-up.
  void Coach(const std::vector<int>& clubs) {
    SetManagers(clubs);
    // The list is in slot order, so Coach({2, 1}) gives club 2 to manager 1. The loop indexes it
    // by g_NumManagers, which must not exceed its size.
    for (int slot = 1; slot <= g_NumManagers; ++slot) {
      for (const auto& row :
           Rows("SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=" + std::to_string(clubs[slot - 1])))
        AddPlayerCondition(std::stoi(row[0]), slot, kConditionBaseStart, true);
      AutoSelectLineup(clubs[slot - 1]);
    }
  }
  static void Pending(int slot, int matchday, int competition, int home, int away) {
    DbExecute(
        "INSERT INTO Impegni_utente(Id,Giornata,Competizione,Fase,Girone,Griglia,Casa,Fuori) "
        "VALUES(?,?,?,1,1,0,?,?)",
        slot, matchday, competition, home, away);
  }

 private:
  KeptLastMatch keptLastMatch_;  // a friendly leaves its box score for the card
};

TEST_F(ManagerFixturePlayTest, NothingPendingAndANoticeFirst) {
  Coach({1});
  EXPECT_EQ(PlayManagerFixture(1, 0), 2);
  // The row with matchday 0 and no clubs is the notice. One call consumes it and stops, leaving
  // the game of matchday 3 pending.
  Pending(1, 0, 1, 0, 0);
  Pending(1, 3, 1, 1, 2);
  EXPECT_EQ(PlayManagerFixture(1, 0), 1);
  EXPECT_EQ(Int("SELECT count(*) FROM Impegni_utente WHERE Giornata=0"), 0);
  EXPECT_EQ(Int("SELECT count(*) FROM Impegni_utente WHERE Giornata=3"), 1) << "the game waits";
}

TEST_F(ManagerFixturePlayTest, TwoManagersClubsMeetOnce) {
  Coach({2, 1});
  DbExecute("INSERT INTO CalIta(Ngiornata,Casa,Fuori,Girone,Fase) VALUES(5,1,2,1,1)");
  DbExecute(
      "INSERT INTO ClaIta(NSquadra,Girone,Fase,Giocate,Punti,PF,PS) VALUES(1,1,1,0,0,0,0),(2,1,1,0,0,0,0)");
  // Both managers get a row for the same game. Manager 1's call must remove both, or the game
  // would still be waiting for manager 2.
  Pending(1, 5, 1, 1, 2);
  Pending(2, 5, 1, 1, 2);
  EXPECT_EQ(PlayManagerFixture(1, 0), 1);
  EXPECT_EQ(Int("SELECT count(*) FROM Impegni_utente"), 0) << "both managers' rows go";
  const int home = Int("SELECT PtCasa FROM CalIta WHERE Casa=1 AND Fuori=2");
  const int away = Int("SELECT PtFuori FROM CalIta WHERE Casa=1 AND Fuori=2");
  EXPECT_GT(home, 0);
  EXPECT_GT(away, 0);
  // The standings count the game with its result, once.
  EXPECT_EQ(Rows("SELECT NSquadra, Giocate, Punti, PF, PS FROM ClaIta ORDER BY NSquadra"),
            (std::vector<std::vector<std::string>>{
                {"1", "1", home > away ? "2" : "0", std::to_string(home), std::to_string(away)},
                {"2", "1", away > home ? "2" : "0", std::to_string(away), std::to_string(home)}}));
  // One row for each side makes 2; a replay would add more.
  EXPECT_EQ(Int("SELECT count(*) FROM StorySq WHERE Giornata=5 AND Evento=1 AND Totali=0"), 2)
      << "played once";
  EXPECT_EQ(PlayManagerFixture(2, 0), 2);
  // Both sides fielded their call-ups: every player of the game was called up.
  EXPECT_GT(Int("SELECT count(*) FROM Story WHERE Giornata=5 AND Evento=1"), 10);
  // Counts players of the game who were not called up. Those in Infermeria are left out, so an
  // injured player whose Scelto is 0 does not fail the check.
  EXPECT_EQ(Int("SELECT count(*) FROM Story INNER JOIN Giocatori ON Giocatori.IdGiocatore=Story.NumG "
                "WHERE Story.Giornata=5 AND Giocatori.Scelto=0 AND Giocatori.IdGiocatore NOT IN "
                "(SELECT IdGiocatore FROM Infermeria)"),
            0);
}

TEST_F(ManagerFixturePlayTest, AnAwayFriendlyFieldsTheManagersCallUp) {
  Coach({3});
  g_CurrentDate = DateSerialFromParts(10, 8, 2002);
  // Seven called up: the starters and the two weakest others.
  DbExecute("UPDATE Giocatori SET Scelto=0 WHERE IdSquadra=3 AND Titolare=0");
  // The two lowest rated are an unlikely automatic choice, so finding them in the game shows that
  // the manager's own call-up was used. IdGiocatore settles equal ratings.
  DbExecute(
      "UPDATE Giocatori SET Scelto=-1 WHERE IdGiocatore IN (SELECT IdGiocatore FROM Giocatori "
      "WHERE IdSquadra=3 AND Titolare=0 ORDER BY Generale, IdGiocatore LIMIT 2)");
  std::set<int> calledUp;
  for (const auto& row : Rows("SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=3 AND Scelto<>0"))
    calledUp.insert(std::stoi(row[0]));
  ASSERT_EQ(calledUp.size(), 7u);
  // Casa=0 makes the manager the visitor at club 4, in line with the pending row, which has 4 at
  // home and 3 away.
  DbExecute("INSERT INTO Amichevoli(IdAmichevole,Avversario,Data,Casa,IdUtente) VALUES(1,4,?,0,1)",
            g_CurrentDate);
  Pending(1, 99, 0, 4, 3);
  // Cleared so that a score left by an earlier game cannot satisfy the checks below.
  g_LastMatchScore[0] = g_LastMatchScore[1] = 0;
  EXPECT_EQ(PlayManagerFixture(1, 0), 1);
  EXPECT_GT(g_LastMatchScore[0], 0);
  EXPECT_GT(g_LastMatchScore[1], 0);
  std::set<int> away;
  for (const auto& row : g_LastMatchPlayerStats[1])
    if (row[kSimPlayerIdColumn] != 0) away.insert(row[kSimPlayerIdColumn]);
  EXPECT_EQ(away, calledUp) << "the manager's side is the away side";
  EXPECT_EQ(Int("SELECT count(*) FROM Amichevoli"), 0);
  EXPECT_EQ(Int("SELECT count(*) FROM Impegni_utente"), 0);
  EXPECT_EQ(Int("SELECT count(*) FROM StorySq"), 0) << "a friendly is not recorded";
}

}  // namespace
