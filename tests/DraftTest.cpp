// The draft of a new game: the sequence of drafts, the picking order, the
// computer clubs' role rule and its fallback, the managers' picks and the
// end of a draft, on the generated master database (Greece's Serie A1, 14
// clubs) shaped into small pools where a rule needs one: a manager whose
// club has every role covered three times passes his turns too.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "SetupWorld.h"
#include "db/DbConnection.h"
#include "setup/DraftOrderScreen.h"
#include "setup/DraftPicks.h"
#include "setup/DraftScreen.h"
#include "setup/DraftSequence.h"
#include "setup/ManagerRows.h"
#include "setup/TeamChoiceRows.h"
#include "shell/GameRandom.h"
#include "shell/MessageIds.h"
#include "shell/ScreenIds.h"

namespace {

constexpr int kGreece = 3;
constexpr int kA1 = 1;
// Expected totals are built on this size: 12 rounds of 14 clubs make 168 turns, and the order
// screen's title is label 2 * 14 + 1 = 29.
constexpr int kGreekClubs = 14;

// The draft's state lives in globals and in the Giocatori table, so the helpers are static and
// depend on their order: ConfirmClubs puts the managers at their clubs, StartDraftInCalendarOrder
// builds the turn queue from that, and RunUntil then plays it.
class DraftTest : public SetupWorld {
 protected:
  // Managers "Nome1 Cognome1", ... at these clubs, confirmed as step 2 does.
  static void ConfirmClubs(std::initializer_list<int> clubs) {
    const int count = static_cast<int>(clubs.size());
    for (int slot = 1; slot <= count; ++slot) {
      // The first AddManagerRow call has to answer 2: slot 1 has its row already and is just
      // filled in below.
      if (slot > 1) {
        ASSERT_EQ(AddManagerRow(), slot);
      }
      ManagerEntry entry;
      std::snprintf(entry.nome, sizeof entry.nome, "Nome%d", slot);
      std::snprintf(entry.cognome, sizeof entry.cognome, "Cognome%d", slot);
      StoreManagerRow(slot, entry);
    }
    ComputeOfferTerms();
    int slot = 0;
    // Slots follow the order of the list, not the club ids: {80, 73} gives club 80 to slot 1 and
    // club 73 to slot 2.
    for (int club : clubs) ASSERT_EQ(AssignClubToManager(++slot, club), 0);
    ASSERT_EQ(ConfirmTeamChoiceRows(), 0);
  }
  // The draft of the first division, the clubs picking in calendar order;
  // without the managers, only computer clubs pick.
  static void StartDraftInCalendarOrder(bool withManagers = true) {
    FindFirstDraft();
    // FindFirstDraft both chooses the division and marks its managers, so the marks are cleared
    // after it. The division stays chosen while the managers' clubs pick as computer clubs.
    if (!withManagers)
      for (int& in : g_ManagerInDraft) in = 0;
    ResetDraftState();
    g_DraftTeamCount = DraftTeamCount();
    // With entry k holding k, a club's position in the draft equals its calendar number, which
    // lets the tests compare g_DraftPosition with g_ManagerCalendarSlot. The order has to stand
    // before the queue is built.
    for (int k = 1; k <= g_DraftTeamCount; ++k) g_DraftOrder[k] = k;
    BuildDraftTurnQueue();
  }
  // Steps until the draft is over or a manager's turn; the steps taken.
  static std::map<DraftStep, int> RunUntil(DraftStep stop, int limit = 1000) {
    // The step that ends the run is counted too, so a count of the wanted step tells whether it
    // was reached or the draft ended first. The limit of 1000 is well above the 168 turns of a
    // division and keeps a draft that never ends from hanging the test.
    std::map<DraftStep, int> steps;
    for (int i = 0; i < limit; ++i) {
      int player = 0;
      const DraftStep step = RunDraftStep(&player);
      ++steps[step];
      if (step == stop || step == DraftStepOver) break;
    }
    return steps;
  }
  static int Role(int player) {
    return Int("SELECT Ruolo FROM Giocatori WHERE IdGiocatore=" + std::to_string(player));
  }
  // The best pool player of a role.
  static int BestOfRole(int role) {
    // The pool is whoever has Scelto 0 and is either in a club of the division or without a club.
    // A pick changes the answer, so tests that need the player afterwards keep his id before
    // picking.
    return Int(
        "SELECT g.IdGiocatore FROM Giocatori g JOIN Squadre s ON s.Id=g.IdSquadra WHERE g.Scelto=0 AND "
        "((s.IdCampionato=3 AND s.Girone=1) OR g.IdSquadra=0) AND g.Ruolo=" +
        std::to_string(role) + " ORDER BY g.Generale DESC LIMIT 1");
  }
  // Returns the query's text, to be run with Int. The condition is appended after an AND, so "1"
  // counts every player of the division, and a condition with an OR would need its own brackets.
  static std::string GreekPlayers(const std::string& condition) {
    return "SELECT count(*) FROM Giocatori g JOIN Squadre s ON s.Id=g.IdSquadra WHERE s.IdCampionato=3 AND "
           "s.Girone=1 AND " +
           condition;
  }
};

TEST_F(DraftTest, EveryDivisionWithAManagerIsDraftedOnceInLeagueOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> managers;  // league, division of slots 1..n
    std::vector<std::vector<int>> drafts;       // league, division, then the slots in it
  };
  // In the last case slots 1 and 3 are in A2 and slot 2 in A1 of league 4: A1 comes first with
  // slot 2, then one A2 draft holds both 1 and 3, giving {4, 1, 2} and {4, 2, 1, 3}.
  const Case cases[] = {
      {"Italy A1 and France A2", {{1, 1}, {6, 2}}, {{1, 1, 1}, {6, 2, 2}}},
      {"France A2 entered first", {{6, 2}, {1, 1}}, {{1, 1, 2}, {6, 2, 1}}},
      {"two managers share Spain A2", {{2, 2}, {2, 2}}, {{2, 2, 1, 2}}},
      {"A1 before A2 of one league", {{4, 2}, {4, 1}, {4, 2}}, {{4, 1, 2}, {4, 2, 1, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGameState();
    g_NumManagers = static_cast<int>(c.managers.size());
    for (int slot = 1; slot <= g_NumManagers; ++slot) {
      g_ManagerLeague[slot] = c.managers[slot - 1].first;
      g_ManagerGroup[slot] = c.managers[slot - 1].second;
    }
    std::vector<std::vector<int>> drafts;
    // The cap of 12 ends the loop if the sequence never reports its end; the comparison then fails
    // instead of the test hanging.
    for (FindFirstDraft(); !g_DraftsFinished && drafts.size() < 12; FindNextDraft()) {
      std::vector<int> draft = {g_DraftLeague, g_DraftGroup};
      for (int slot = 1; slot <= 4; ++slot)
        if (g_ManagerInDraft[slot]) draft.push_back(slot);
      drafts.push_back(draft);
    }
    EXPECT_EQ(drafts, c.drafts);
  }
}

TEST_F(DraftTest, TheOrderIsAPermutationDrawnAfreshAtEveryPress) {
  for (int n : {14, 16, 18}) {
    GameSrand(n);
    ShuffleDraftOrder(n);
    std::vector<int> order(g_DraftOrder + 1, g_DraftOrder + n + 1);
    // Once sorted, a permutation reads 1 to n, so a club drawn twice or left out shows as a
    // mismatch.
    std::sort(order.begin(), order.end());
    for (int k = 1; k <= n; ++k) EXPECT_EQ(order[k - 1], k) << n;
    // The sizes rise, so no earlier pass of this loop filled the entry after the nth: a value
    // there means the shuffle wrote past its count.
    EXPECT_EQ(g_DraftOrder[n + 1], 0);
  }
  // Two presses of Sorteggia within one second of the clock.
  GameSrand(1);
  ShuffleDraftOrder(18);
  const std::vector<int> first(g_DraftOrder, g_DraftOrder + kDraftOrderSize);
  // The generator is not seeded again in between, so this draw goes on from where the first one
  // left it. A shuffle that seeded itself from a clock in seconds would repeat the order.
  ShuffleDraftOrder(18);
  EXPECT_NE(std::vector<int>(g_DraftOrder, g_DraftOrder + kDraftOrderSize), first);
}

TEST_F(DraftTest, FreePlayersAreAssignedToTheManagersLeagues) {
  ConfirmClubs({3, 190});  // Italy A1, France A2
  GameSrand(4);
  AssignDraftLeagues();
  // The distinct values must be exactly the two managers' leagues: a player left unassigned would
  // add a row, and a league given nobody would lose one.
  EXPECT_EQ(Rows("SELECT DISTINCT CampDraft FROM Giocatori WHERE IdSquadra=0 ORDER BY 1"),
            (std::vector<std::vector<std::string>>{{"1"}, {"6"}}));
}

TEST_F(DraftTest, ComputerClubsBalanceTheirRolesAndTheUnchosenGoFree) {
  ConfirmClubs({71});
  GameSrand(2);
  StartDraftInCalendarOrder(false);
  // Counted before the first pick, because finishing the draft moves players between clubs and the
  // free list. Of this total 168 end up in the clubs and the rest must be free.
  const int pool = Int("SELECT count(*) FROM Giocatori WHERE IdSquadra=0") + Int(GreekPlayers("1"));
  const auto steps = RunUntil(DraftStepOver);
  EXPECT_EQ(steps.at(DraftStepPicked), 12 * kGreekClubs);
  EXPECT_EQ(steps.count(DraftStepManagerTurn), 0u);
  for (int position = 1; position <= kGreekClubs; ++position) {
    SCOPED_TRACE(position);
    int counts[6] = {};
    for (int round = 1; round <= kDraftRounds; ++round) {
      const int role = Role(g_DraftPicks[position][round]);
      // k is how many of this role the club had before the pick. Rounds 1 to 5 must bring five
      // different roles, a second of a role comes from round 6 and a third from round 11, so
      // twelve picks split as 5 + 5 + 2 and a fourth never comes.
      const int k = counts[role]++;
      if (round <= 5) {
        EXPECT_EQ(k, 0) << "round " << round;
      }
      if (k == 1) {
        EXPECT_GE(round, 6);
      }
      if (k == 2) {
        EXPECT_GE(round, 11);
      }
      EXPECT_LT(k, 3);
      const int titolare = Int("SELECT Titolare FROM Giocatori WHERE IdGiocatore=" +
                               std::to_string(g_DraftPicks[position][round]));
      // A computer club's first player of a role starts in it, so its first centre has Titolare 5
      // and its later centres 0.
      EXPECT_EQ(titolare, k == 0 ? role : 0);
    }
  }
  FinishDraftRows();
  EXPECT_TRUE(g_DraftsFinished);
  EXPECT_EQ(Int(GreekPlayers("g.Scelto=0")), 0);
  EXPECT_EQ(Int(GreekPlayers("1")), 12 * kGreekClubs);
  EXPECT_EQ(Int("SELECT count(*) FROM Giocatori WHERE IdSquadra=0"), pool - 12 * kGreekClubs);
}

TEST_F(DraftTest, DraftedSquadsWearDistinctNumbersAndNoneIsZero) {
  ConfirmClubs({71});
  GameSrand(2);
  StartDraftInCalendarOrder(false);
  RunUntil(DraftStepOver);
  // Yields a row for each club and number worn by two or more drafted players, and for number 0
  // even if worn once, so a count of zero proves both rules. Scelto<>0 leaves out the undrafted
  // players, who stay in their clubs until the draft is finished.
  const std::string clashes =
      "SELECT count(*) FROM (SELECT g.IdSquadra FROM Giocatori g JOIN Squadre s ON s.Id=g.IdSquadra WHERE "
      "s.IdCampionato=3 AND s.Girone=1 AND g.Scelto<>0 GROUP BY g.IdSquadra, g.Numero HAVING count(*)>1 OR "
      "g.Numero=0)";
  ASSERT_GT(Int(clashes), 0);  // free agents come numbered 0, and clubs' numbers meet
  FinishDraftRows();
  EXPECT_EQ(Int(clashes), 0);
}

TEST_F(DraftTest, AClubWithNoFittingPlayerTakesTheBestOneLeft) {
  ConfirmClubs({71});
  StartDraftInCalendarOrder(false);
  // A pool of centres only: a second centre before round 6 breaks the role
  // rule, so the best one left comes, not as a starter.
  DbExecute("UPDATE Giocatori SET Scelto=-1 WHERE Ruolo<>5");
  // Each call stops at the next pick, so 14 calls play round 1 and give every club its one allowed
  // centre. The step after them is position 1 in round 2.
  for (int i = 0; i < kGreekClubs; ++i) RunUntil(DraftStepPicked);
  const int best = BestOfRole(5);
  int player = 0;
  ASSERT_EQ(RunDraftStep(&player), DraftStepPicked);
  EXPECT_EQ(g_DraftRound, 2);
  EXPECT_EQ(player, best);
  EXPECT_EQ(Int("SELECT Titolare FROM Giocatori WHERE IdGiocatore=" + std::to_string(player)), 0);
  EXPECT_EQ(Role(g_DraftPicks[1][1]), 5);
}

TEST_F(DraftTest, AnEmptyPoolPassesEveryTurnAndTheDraftEnds) {
  ConfirmClubs({71, 80});
  StartDraftInCalendarOrder();
  DbExecute("UPDATE Giocatori SET Scelto=-1");
  const auto steps = RunUntil(DraftStepOver);
  // The managers' 24 turns are among the 168 passed: with nobody to pick, a manager is not asked
  // either.
  EXPECT_EQ(steps.at(DraftStepPassed), 12 * kGreekClubs);
  EXPECT_EQ(steps.at(DraftStepOver), 1);
  EXPECT_EQ(steps.count(DraftStepManagerTurn), 0u);
  // A finished draft leaves the round one past the last, 13 after twelve rounds.
  EXPECT_EQ(g_DraftRound, kDraftRounds + 1);
  for (int round = 1; round <= kDraftRounds; ++round) EXPECT_EQ(g_DraftPicks[1][round], 0);
}

TEST_F(DraftTest, AManagerWithEveryRoleCoveredPassesHisTurns) {
  ConfirmClubs({71});
  StartDraftInCalendarOrder();
  // The players are put in the club's rows directly, marked as drafted, and g_DraftPicks is left
  // alone: the cover of a role is counted from the table. His 12 turns then pass and the other 13
  // clubs make 12 * 13 = 156 picks.
  for (int role = 1; role <= kDraftRoles; ++role)
    DbExecute(
        "UPDATE Giocatori SET Scelto=-1, IdSquadra=71 WHERE IdGiocatore IN (SELECT IdGiocatore FROM "
        "Giocatori WHERE IdSquadra=0 AND Ruolo=? LIMIT 3)",
        role);
  const auto steps = RunUntil(DraftStepOver);
  EXPECT_EQ(steps.count(DraftStepManagerTurn), 0u);
  EXPECT_EQ(steps.at(DraftStepPassed), kDraftRounds);
  EXPECT_EQ(steps.at(DraftStepPicked), kDraftRounds * (kGreekClubs - 1));
}

TEST_F(DraftTest, TheManagerPicksWithinThreePerRoleOfHisOwnClub) {
  ConfirmClubs({71});  // IdCalendario of club 71 picks at that position
  StartDraftInCalendarOrder();
  const int position = g_ManagerCalendarSlot[1];
  ASSERT_EQ(RunUntil(DraftStepManagerTurn).at(DraftStepManagerTurn), 1);
  EXPECT_EQ(g_DraftPosition, position);
  EXPECT_EQ(PickForManager(0), MsgSelectPlayer);
  // A player of another league is not in the pool.
  EXPECT_EQ(PickForManager(Int("SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=1 LIMIT 1")),
            MsgSelectPlayer);
  // His club holds three guards: a fourth is refused whichever club the
  // list shows; another club's three centres do not stop his centre.
  DbExecute(
      "UPDATE Giocatori SET Scelto=-1, IdSquadra=71 WHERE IdGiocatore IN (SELECT IdGiocatore FROM "
      "Giocatori WHERE IdSquadra=0 AND Ruolo=2 LIMIT 3)");
  DbExecute(
      "UPDATE Giocatori SET Scelto=-1, IdSquadra=72 WHERE IdGiocatore IN (SELECT IdGiocatore FROM "
      "Giocatori WHERE IdSquadra=0 AND Ruolo=5 LIMIT 3)");
  // The cover is counted on the club of the manager whose turn it is, not on g_DraftShownClub, so
  // the refusal is the same whichever club is shown. A refusal keeps the turn, as the unchanged
  // position shows.
  for (int shown : {g_ManagerCalendarSlot[1], 2, 3}) {
    g_DraftShownClub = shown;
    EXPECT_EQ(PickForManager(BestOfRole(2)), MsgRoleCovered) << shown;
  }
  EXPECT_EQ(g_DraftPosition, position);
  g_DraftShownClub = Int("SELECT IdCalendario FROM Squadre WHERE Id=72");
  const int centre = BestOfRole(5);
  EXPECT_EQ(PickForManager(centre), 0);
  EXPECT_EQ(g_DraftPosition, position + 1);
  // The row moves to the manager's club at once, with Scelto -1. His first pick gets Titolare 1,
  // not the role's number 5 that a computer club's first centre gets.
  EXPECT_EQ(
      Rows("SELECT IdSquadra, Scelto, Titolare FROM Giocatori WHERE IdGiocatore=" + std::to_string(centre)),
      (std::vector<std::vector<std::string>>{{"71", "-1", "1"}}));
  EXPECT_EQ(g_DraftPicks[position][1], centre);
}

TEST_F(DraftTest, TwoManagersPickInTurnEveryRound) {
  ConfirmClubs({80, 73});
  StartDraftInCalendarOrder();
  const int early = g_ManagerCalendarSlot[2], late = g_ManagerCalendarSlot[1];
  ASSERT_LT(early, late);
  std::vector<int> turns, positions;
  for (int turn = 0; turn < 2 * kDraftRounds; ++turn) {
    ASSERT_EQ(RunUntil(DraftStepManagerTurn).count(DraftStepManagerTurn), 1u) << turn;
    const int slot = DraftTurnManager();
    turns.push_back(slot);
    positions.push_back(g_DraftPosition);
    // The best pool player of a role his club has fewer than three of.
    int picked = 1;
    // A covered role answers with a message and the next role is tried, until a 0 tells that the
    // pick was made. Turns 1 to 3 take role 1, turn 4 is refused there and takes role 2, and so
    // on: twelve turns fill four roles with three players each, hence the maximum of 3 below.
    for (int role = 1; role <= kDraftRoles && picked != 0; ++role) picked = PickForManager(BestOfRole(role));
    ASSERT_EQ(picked, 0);
  }
  for (int turn = 0; turn < 2 * kDraftRounds; ++turn) {
    // Club 73, in slot 2, has the earlier calendar number and so picks first in every round; the
    // order does not turn round from one round to the next.
    EXPECT_EQ(turns[turn], turn % 2 == 0 ? 2 : 1) << turn;
    EXPECT_EQ(positions[turn], turn % 2 == 0 ? early : late) << turn;
  }
  EXPECT_EQ(RunUntil(DraftStepOver).count(DraftStepManagerTurn), 0u);
  for (int club : {80, 73}) {
    EXPECT_EQ(Int("SELECT count(*) FROM Giocatori WHERE Scelto<>0 AND IdSquadra=" + std::to_string(club)),
              12);
    EXPECT_EQ(Int("SELECT max(c) FROM (SELECT count(*) AS c FROM Giocatori WHERE Scelto<>0 AND IdSquadra=" +
                  std::to_string(club) + " GROUP BY Ruolo)"),
              3);
  }
}

// Screens 3 and 4 built headless on the same world.
class DraftScreensTest : public DraftTest, protected HeadlessShell {
 protected:
  void SetUp() override {
    DraftTest::SetUp();
    OpenShell();
  }
  // Takes things down in the reverse order of SetUp: the widgets while the shell is still open,
  // then the shell, then the world.
  void TearDown() override {
    g_ScreenLayer->ClearAll();
    CloseShell();
    DraftTest::TearDown();
  }
  // Widget ids of screen 4, by kind.
  static constexpr int kPoolGrid = 1;
  static constexpr int kOrderList = 2;
  // Each kind of widget is looked up by its own Find function, so the pool grid, this button and
  // the timer can share id 1.
  static constexpr int kAcquista = 1;
  static constexpr int kAvanti = 4;
  static constexpr int kPickTimer = 1;

  static Grid* Pool() { return g_ScreenLayer->FindGrid(kPoolGrid); }
  static bool Ticking() { return g_ScreenLayer->FindTimer(kPickTimer)->running; }
  // Ticks until the clock stops: a manager's turn or the end.
  static void TickUntilStopped() {
    // Calls the timer's work directly, so no real time has to pass. The clock stops by itself when
    // a manager must pick.
    for (int i = 0; i < 1000 && Ticking(); ++i) RunDraftTick();
  }
  static void SelectPoolPlayer(int player) {
    // Column 5 holds the player's id. A player who is not in the grid leaves the earlier selection
    // as it was, so the grid must be filled before this is called.
    for (int row = 0; row < Pool()->rowCount; ++row)
      if (Pool()->CellInt(row, 5) == player) Pool()->selectedRow = row;
  }
};

TEST_F(DraftScreensTest, TheOrderShowsTheManagersClubsInOrangeAndOpensTheirCards) {
  ConfirmClubs({71, 73});
  FindFirstDraft();
  GameSrand(6);
  BuildDraftOrderScreen();
  EXPECT_EQ(g_ScreenLayer->FindLabel(2 * kGreekClubs + 1)->text, "Campionato greco - Serie A1");
  // These are the ends of the two columns, 1 to 9 at x 230 and 10 to 14 at x 520. Each position
  // has two labels, number then name: position 9 has labels 17 and 18.
  for (int position : {1, 9, 10, 14}) {
    SCOPED_TRACE(position);
    const Label* number = g_ScreenLayer->FindLabel(2 * position - 1);
    const Label* name = g_ScreenLayer->FindLabel(2 * position);
    EXPECT_EQ(number->text, std::to_string(position) + ".");
    EXPECT_EQ(name->x, position <= 9 ? 230 : 520);
    const int club = g_DraftOrderClubs[position];
    EXPECT_EQ(name->text, Text("SELECT Nome FROM Squadre WHERE Id=" + std::to_string(club)));
    EXPECT_EQ(name->font == g_FontGoodOrange, club == 71 || club == 73);
    ShowDraftClubCard(position);
    EXPECT_EQ(g_InfoType, InfoTeamCard);
    EXPECT_EQ(g_InfoSubject, club);
    // Cleared so that the next card has to set it itself and cannot pass on the value left by this
    // one.
    g_InfoSubject = 0;
  }
  const std::vector<int> first(g_DraftOrder, g_DraftOrder + kDraftOrderSize);
  DrawDraftOrder();
  EXPECT_NE(std::vector<int>(g_DraftOrder, g_DraftOrder + kDraftOrderSize), first);
  ConfirmDraftOrder();
  EXPECT_EQ(g_RequestedScreen, ScreenDraft);
}

TEST_F(DraftScreensTest, AcquistaAsksForAPlayerAndRefusesAFourthOfARole) {
  ConfirmClubs({71});
  FindFirstDraft();
  GameSrand(8);
  ShuffleDraftOrder(kGreekClubs);
  BuildDraftScreen();
  StartDraft();
  TickUntilStopped();
  ASSERT_EQ(DraftTurnManager(), 1);
  EXPECT_EQ(g_Cursor->BusyCount(), 0);
  ToggleDraftView();
  EXPECT_TRUE(g_ScreenLayer->FindButton(kAcquista)->enabled);
  DraftPlayerForManager();
  EXPECT_EQ(g_MessageId, MsgSelectPlayer);
  g_MessageId = 0;
  // His club holds three guards; the list shows another club.
  DbExecute(
      "UPDATE Giocatori SET Scelto=-1, IdSquadra=71 WHERE IdGiocatore IN (SELECT IdGiocatore FROM "
      "Giocatori WHERE IdSquadra=0 AND Ruolo=2 LIMIT 3)");
  // The guards were moved by a direct update, which the grid does not see until it is filled
  // again.
  FillFreePlayersGrid();
  ListBox* order = g_ScreenLayer->FindListBox(kOrderList);
  // Picks a row different from the selected one, whichever that is, as the drawn order can put the
  // manager's club in any row.
  order->selectedRow = order->selectedRow == 0 ? 1 : 0;
  ShowDraftClubPlayers();
  const int position = g_DraftPosition;
  SelectPoolPlayer(BestOfRole(2));
  DraftPlayerForManager();
  EXPECT_EQ(g_MessageId, MsgRoleCovered);
  EXPECT_EQ(g_DraftPosition, position);
  g_MessageId = 0;
  const int centre = BestOfRole(5);
  SelectPoolPlayer(centre);
  DraftPlayerForManager();
  EXPECT_EQ(g_MessageId, 0);
  EXPECT_TRUE(Ticking());
  // A pick starts the clock and leaves the free players' view, which is why each later turn has to
  // toggle the view again before selecting.
  EXPECT_FALSE(g_DraftFreeView);
  // Rows of the order list start at 0 and positions at 1; column 2 is the first round's pick.
  EXPECT_EQ(std::string(order->cells[position - 1][2]),
            Text("SELECT Cognome FROM Giocatori WHERE IdGiocatore=" + std::to_string(centre)));
  // The rest of the draft: at each of his turns the best player of the first role not covered.
  for (int turn = 2; turn <= kDraftRounds; ++turn) {
    TickUntilStopped();
    ToggleDraftView();
    int picked = 1;
    // With one centre drafted and guards already covered, turns 2 to 4 take role 1, 5 to 7 role 3,
    // 8 to 10 role 4, and the last two bring the centres to three. The message id is cleared
    // before each try because it serves as the result.
    for (int role = 1; role <= kDraftRoles && picked != 0; ++role) {
      g_MessageId = 0;
      SelectPoolPlayer(BestOfRole(role));
      DraftPlayerForManager();
      picked = g_MessageId;
    }
    ASSERT_EQ(picked, 0) << turn;
  }
  TickUntilStopped();
  EXPECT_EQ(g_DraftRound, kDraftRounds + 1);
  EXPECT_TRUE(g_ScreenLayer->FindButton(kAvanti)->visible);
  EXPECT_EQ(g_Cursor->BusyCount(), 0);
  FinishDraft();
  EXPECT_EQ(g_RequestedScreen, ScreenJerseyNumbers);
  EXPECT_EQ(Int("SELECT count(*) FROM Giocatori WHERE IdSquadra=71"), 15);  // the three guards put there
}

}  // namespace
