// The managers' rows after a deal: condition rows, individual training and
// the line-up.

#include <algorithm>
#include <string>
#include <vector>

#include "RecordingTestWorld.h"
#include "squad/DealSquads.h"
#include "squad/Lineup.h"
#include "squad/PlayerCondition.h"

namespace {

// Checks what a deal does to the rows kept for the managers' players and to a club's line-up.
// SetUp gives manager 1 a condition row and a training row for players 101 to 110. The deal tests
// move players in Giocatori, call UpdateSquadsAfterDeal with the ids that came in and went out, 0
// for an unused place, and read the tables back as short texts. Where form and morale are random,
// UpcomingDraws has to come right before the call under test, because a draw in between would
// shift the expected values.
class DealSquadsTest : public RecordingTestWorld {
 protected:
  void SetUp() override {
    RecordingTestWorld::SetUp();
    g_NumManagers = 2;
    for (int k = 1; k <= 10; ++k) AddRows(100 + k, 1);
  }
  void AddRows(int player, int slot) {
    DbExecute(
        "INSERT INTO StatoGiocatori(IdGiocatore,FormaFisica,Morale,Attivo,Problema2,All1,Utente) "
        "VALUES(?,70,60,-1,15,3,?)",
        player, slot);
    DbExecute("INSERT INTO AllPers(IdGiocatore,Utente,Car1,Car5) VALUES(?,?,400,300)", player, slot);
  }
  void Move(int player, int club) {
    DbExecute("UPDATE Giocatori SET IdSquadra=? WHERE IdGiocatore=?", club, player);
  }
  void Injure(int player) {
    DbExecute(
        "INSERT INTO Infermeria(IdInfortunio,IdGiocatore,DataFine,FormaFisica,Archiviato) VALUES(4,?,?,70,0)",
        player, g_CurrentDate + 20);
  }
  // Attivo is -1 for yes and 0 for no. SetActive(7) leaves 101 to 107 active and 108 to 110 out,
  // touching only manager 1's rows.
  void SetActive(int count) {
    DbExecute("UPDATE StatoGiocatori SET Attivo=CASE WHEN IdGiocatore<=? THEN -1 ELSE 0 END WHERE Utente=1",
              100 + count);
  }
  std::string Condition(int player) {
    return One(
        "SELECT Utente||'/'||Attivo||'/'||FormaFisica||'/'||Morale||'/'||Problema2||'/'||All1 FROM "
        "StatoGiocatori WHERE IdGiocatore=" +
        std::to_string(player));
  }
  std::string Training(int player) {
    return One("SELECT GROUP_CONCAT(Utente||':'||Car1||':'||Car5) FROM AllPers WHERE IdGiocatore=" +
               std::to_string(player));
  }
  int OpenInjuries(int player) {
    return Int("SELECT COUNT(*) FROM Infermeria WHERE Archiviato=0 AND IdGiocatore=" +
               std::to_string(player));
  }
  // Titolare and Scelto of the club's players, in id order.
  std::string Lineup(int club) {
    return One(
        "SELECT GROUP_CONCAT(Titolare||Scelto,' ') FROM (SELECT Titolare,Scelto FROM Giocatori WHERE "
        "IdSquadra=" +
        std::to_string(club) + " ORDER BY IdGiocatore)");
  }
};

TEST_F(DealSquadsTest, SwapWithAComputerClubReplacesTheRowsAndTheLineup) {
  DbExecute("UPDATE Giocatori SET Titolare=0, Scelto=0 WHERE IdSquadra=1");  // the manager's own choices
  Move(101, 2);
  Move(201, 1);
  // Form takes the first draw and morale the second, each 85 plus the last digit: draws of 23 and
  // 48 would give 88 and 93.
  const std::vector<int> d = UpcomingDraws(77, 2);
  UpdateSquadsAfterDeal(1, 1, 201, 0, 0, 101, 0, 0, false);

  EXPECT_EQ(Condition(101), "<none>");
  EXPECT_EQ(Training(101), "");
  EXPECT_EQ(Condition(201),
            "1/-1/" + std::to_string(85 + d[0] % 10) + "/" + std::to_string(85 + d[1] % 10) + "/0/0");
  EXPECT_EQ(Training(201), "1:0:0");
  EXPECT_EQ(Int("SELECT Problema9+All3 FROM StatoGiocatori WHERE IdGiocatore=201"), 0);

  // Selecting again must change nothing, which shows that the deal had already rebuilt the
  // line-up. The count of 10 rules out two equal line-ups that are both still at the zeros set
  // above.
  const std::string after = Lineup(1);
  AutoSelectLineup(1);
  EXPECT_EQ(Lineup(1), after);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=1 AND Scelto<>0"), 10);
}

TEST_F(DealSquadsTest, InjuredNewcomersAreFitAtOnceOnlyForAShortSquad) {
  struct Case {
    int active;
    std::vector<int> newcomers;  // clubs 2's players; 0 marks a healthy one
    // A newcomer who is not in this list is healthy.
    std::vector<int> injured;
    std::vector<int> fit;  // expected Attivo of each newcomer
  };
  // The limit lies between 7 and 8 active players. In the last case 203 comes first and is
  // healthy, which makes 8, so 201 stays injured. In the third, 201 is made fit but the count
  // stays at 7, so 202 is made fit too.
  const Case cases[] = {
      {7, {201}, {201}, {1}},
      {8, {201}, {201}, {0}},
      {7, {201, 202}, {201, 202}, {1, 1}},  // closing an injury does not count a player in
      {7, {203, 201}, {201}, {1, 0}},       // a healthy newcomer does
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.active);
    SetActive(c.active);
    for (int player : c.injured) Injure(player);
    int in[3] = {};
    for (std::size_t k = 0; k < c.newcomers.size(); ++k) {
      in[k] = c.newcomers[k];
      Move(in[k], 1);
    }
    UpdateSquadsAfterDeal(1, 1, in[0], in[1], in[2], 0, 0, 0, false);
    for (std::size_t k = 0; k < c.newcomers.size(); ++k) {
      const int player = c.newcomers[k];
      SCOPED_TRACE(player);
      // The sign is turned because Attivo holds -1 for an active player, while the table of cases
      // says 1.
      EXPECT_EQ(Int("SELECT -Attivo FROM StatoGiocatori WHERE IdGiocatore=" + std::to_string(player)),
                c.fit[k]);
      const bool injured = std::find(c.injured.begin(), c.injured.end(), player) != c.injured.end();
      EXPECT_EQ(OpenInjuries(player), injured && !c.fit[k] ? 1 : 0);
    }
    EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 0);
    // Back to the start for the next case.
    for (int player : c.newcomers) {
      // The cases share one database, since SetUp runs once for the whole test. A row left behind
      // would give the next case a newcomer who already has a condition.
      Move(player, 2);
      DbExecute("DELETE FROM StatoGiocatori WHERE IdGiocatore=?", player);
      DbExecute("DELETE FROM AllPers WHERE IdGiocatore=?", player);
    }
    DbExecute("DELETE FROM Infermeria");
  }
}

TEST_F(DealSquadsTest, BetweenTwoManagersTheRowsChangeOwner) {
  g_ManagerTeam[2] = 2;
  for (int k = 1; k <= 10; ++k) AddRows(200 + k, 2);
  // Values that a freshly made row would not have: it would start with 0 in Problema2 and All1, so
  // 44 and 7 prove that the old row was handed over.
  DbExecute("UPDATE StatoGiocatori SET FormaFisica=91, Problema2=44, All1=7 WHERE IdGiocatore=201");
  Move(101, 2);
  Move(102, 2);
  Move(201, 1);
  // The club that received the proposal first, then the one that made it.
  UpdateSquadsAfterDeal(2, 2, 101, 102, 0, 201, 0, 0, true);
  // Player 201 is listed as outgoing in the first call, yet his row must survive it for this call
  // to pass on. Condition is kept, training goes back to 0, and the totals stay at 20 because rows
  // are neither added nor lost.
  UpdateSquadsAfterDeal(1, 1, 201, 0, 0, 101, 102, 0, true);

  EXPECT_EQ(Condition(101), "2/-1/70/60/15/3");
  EXPECT_EQ(Condition(102), "2/-1/70/60/15/3");
  EXPECT_EQ(Condition(201), "1/-1/91/60/44/7");
  EXPECT_EQ(Training(101), "2:0:0");
  EXPECT_EQ(Training(102), "2:0:0");
  EXPECT_EQ(Training(201), "1:0:0");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatoGiocatori"), 20);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM AllPers"), 20);
}

TEST_F(DealSquadsTest, WithoutAManagerOnlyTheLineupIsRebuilt) {
  DbExecute("UPDATE Giocatori SET Titolare=0 WHERE IdSquadra=2");
  Move(101, 2);
  // Manager 0 means that nobody runs the club: 101 keeps manager 1's row although he has moved.
  // The later call has a manager but club 0, and makes no condition row for 201.
  UpdateSquadsAfterDeal(2, 0, 101, 0, 0, 0, 0, 0, false);
  EXPECT_EQ(Condition(101), "1/-1/70/60/15/3");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=2 AND Titolare<>0"), 5);
  UpdateSquadsAfterDeal(0, 1, 201, 0, 0, 0, 0, 0, false);
  EXPECT_EQ(Condition(201), "<none>");
}

TEST_F(DealSquadsTest, ANewConditionRowDrawsFormThenMorale) {
  // The base is 80 here, not the 85 of a newcomer after a deal, so both values lie between 80 and
  // 89.
  const std::vector<int> d = UpcomingDraws(31, 2);
  AddPlayerCondition(305, 3, kConditionBaseStart, false);
  EXPECT_EQ(Condition(305),
            "3/0/" + std::to_string(80 + d[0] % 10) + "/" + std::to_string(80 + d[1] % 10) + "/0/0");
  EXPECT_EQ(Int("SELECT Problema1+Problema9+All2+All3 FROM StatoGiocatori WHERE IdGiocatore=305"), 0);
}

}  // namespace
