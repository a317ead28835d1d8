// The league screens (calendars and brackets, standings, European cups,
// events calendar, roll of honour) built headless on small databases.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CompetitionWorld.h"
#include "HeadlessShell.h"
#include "db/Competitions.h"
#include "info/EventsCalendar.h"
#include "info/InfoScreens.h"
#include "info/LeagueBracket.h"
#include "season/Standings.h"
#include "shell/gui/GuiContainer.h"

namespace {

// Clubs 1..4 of the Italian Serie A1, 5..6 foreign.
class LeagueScreens : public CompetitionWorld, protected HeadlessShell {
 protected:
  // The database comes up before the shell, and TearDown undoes them in reverse. The globals are
  // set last. An info type of -1 stands for no info box asked for, which lets a test tell whether
  // a click opened one.
  void SetUp() override {
    CompetitionWorld::SetUp();
    OpenShell();
    g_CurrentManager = 1;
    g_InfoType = -1;
    g_InfoSubject = 0;
  }
  void TearDown() override {
    g_InfoType = -1;
    CloseShell();
    CompetitionWorld::TearDown();
  }
  // These helpers use the result of the lookup without a check, so the id must exist on the screen
  // built last.
  static std::string LabelText(int id) { return g_ScreenLayer->FindLabel(id)->text; }
  static bool LabelShown(int id) { return g_ScreenLayer->FindLabel(id)->visible; }
  static Button* ButtonAt(int id) { return g_ScreenLayer->FindButton(id); }
  static void Click(int id) { ButtonAt(id)->CallLeftClick(); }
  // Row and column count from 0. The text comes back as a copy, so it can be kept across a refresh
  // of the list.
  static std::string ListCell(int row, int column) {
    return g_ScreenLayer->FindListBox(1)->cells[row][column];
  }
  // The layer is emptied first so that an id finds the widget of the new screen and not one of the
  // old. Pointers fetched earlier must be fetched again afterwards.
  static void Rebuild(void (*build)()) {
    g_ScreenLayer->ClearAll();
    build();
  }
};

// ---- The bracket walk -----------------------------------------------------

BracketLayout ItalianPlayoff() {
  // The label indexes form one block: 0 to 21 for the teams, 22 for the winner, 23 to 33 for the
  // results. That is room for eleven series, each with two teams and one result.
  BracketLayout layout;
  layout.calendar = "CalIta";
  layout.rowsWhere = "Girone = 1 AND Fase > 1";
  layout.girone = 1;
  layout.swapFromPhase = 3;
  layout.finalPhase = 5;
  layout.teamLabel = 0;
  layout.winnerLabel = 22;
  layout.resultLabel = 23;
  layout.lastResultLabel = 33;
  return layout;
}

// The last three numbers of AddGame are girone, phase and slot. Club 3 hosts the first game of
// phase 3, but from swapFromPhase on the slot decides who is on top, so its 80-70 win is written
// from club 1's side as 70-80. The third game is still 0-0 and adds no text. Without a row of
// phase 5 the winner is 0.
TEST_F(LeagueScreens, ASeriesFromSlotsThreeAndOneIsDrawnFromTheSlotOneTeam) {
  AddClubs(1, 4, 1, 1);
  AddGame("CalIta", 1, 1, 2, 80, 70, 1, 2, 1);
  AddGame("CalIta", 1, 3, 4, 80, 70, 1, 2, 3);
  // Phase 3: the slot-3 team at home in the first game.
  AddGame("CalIta", 1, 3, 1, 80, 70, 1, 3, 1);
  AddGame("CalIta", 2, 1, 3, 90, 85, 1, 3, 1);
  AddGame("CalIta", 3, 3, 1, 0, 0, 1, 3, 1);
  const BracketView view = WalkBracket(ItalianPlayoff());
  ASSERT_EQ(view.series.size(), 3u);
  EXPECT_EQ(view.series[2].top, 1);
  EXPECT_EQ(view.series[2].bottom, 3);
  EXPECT_EQ(view.series[2].results, "70-80 90-85 ");
  EXPECT_EQ(view.series[0].results, "80-70 ") << "the first phase keeps the first home team on top";
  EXPECT_EQ(view.winner, 0);
}

TEST_F(LeagueScreens, TheWinnerComesFromTheFinalsLastRow) {
  AddClubs(1, 2, 1, 1);
  struct Case {
    const char* name;
    const char* table;
    // Here home and away are the points scored. The clubs are 1 at home and 2 away in each case,
    // and winner is a club id, with 0 for nobody. In the three-wins cases the situation holds the
    // home club's wins in the tens and the away club's in the units: 31 is 3-1 for club 1, 23 is
    // 3-2 for club 2, and 21 is not decided yet.
    int competition, phase, situation, home, away, winner;
    int rule;
  };
  const Case cases[] = {
      {"Italian A1 final won at home 3-1", "CalIta", 1, 5, 31, 80, 70, 1, BracketWinnerThreeWins},
      {"Italian A1 final won away 2-3", "CalIta", 1, 5, 23, 80, 70, 2, BracketWinnerThreeWins},
      {"a final still running", "CalIta", 1, 5, 21, 80, 70, 0, BracketWinnerThreeWins},
      {"phase 4 is no final in Italy's A1", "CalIta", 1, 4, 30, 80, 70, 0, BracketWinnerThreeWins},
      {"phase 4 is the final elsewhere", "CalSpa", 2, 4, 30, 80, 70, 1, BracketWinnerThreeWins},
      {"a cup final level on points goes away", "CalCoppaITA", 7, 3, 1, 75, 75, 2, BracketWinnerMorePoints},
      {"a cup final won at home", "CalCoppaITA", 7, 3, 10, 75, 60, 1, BracketWinnerMorePoints},
      {"an unplayed cup final names nobody", "CalCoppaITA", 7, 3, 0, 0, 0, 0, BracketWinnerMorePoints},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one database and several use the same table. Emptying it leaves the row
    // added next as the only one, which is also why the UPDATE below needs no WHERE.
    DbExecute(std::string("DELETE FROM ") + c.table);
    AddGame(c.table, 1, 1, 2, c.home, c.away, c.competition == 7 ? 0 : 1, c.phase, 1);
    DbExecute(std::string("UPDATE ") + c.table + " SET Situazione=?", c.situation);
    BracketLayout layout;
    layout.calendar = c.table;
    layout.rowsWhere = "Fase > 1 OR Fase = 3";
    // The final is phase 5 for competition 1, phase 3 for the cup and phase 4 otherwise. The same
    // 3-0 series in phase 4 therefore names a winner in CalSpa and none in CalIta.
    layout.finalPhase = c.competition == 1 ? 5 : (c.competition == 7 ? 3 : 4);
    layout.winnerRule = c.rule;
    EXPECT_EQ(WalkBracket(layout).winner, c.winner);
  }
}

TEST_F(LeagueScreens, ASeriesEndsWhereThePhaseChangesAndNoRowsEmptyTheLabels) {
  AddClubs(1, 4, 1, 1);
  BracketLayout layout = ItalianPlayoff();
  std::vector<std::unique_ptr<Label>> labels;
  for (int i = 0; i < 34; ++i) {
    labels.push_back(std::make_unique<Label>());
    // The labels start with a letter in them, so the check for empty text proves that
    // FillBracketLabels cleared them and did not just skip them for lack of rows.
    labels.back()->text.assign(1, 'x');
  }
  // The labels are reached through this function by index, so the filling can be tested on loose
  // labels without building a screen. There must be 34 of them, because the layout's last index is
  // 33.
  auto at = [&](int i) { return labels[i].get(); };
  FillBracketLabels(layout, WalkBracket(layout), at, nullptr);
  for (int i = 0; i < 34; ++i) EXPECT_EQ(labels[i]->text, "") << "label " << i;
  // Both rows are game 1 of slot 1 and differ in phase, so only the change of phase can split them
  // into two series.
  AddGame("CalIta", 1, 1, 2, 80, 70, 1, 2, 1);
  AddGame("CalIta", 1, 3, 4, 80, 70, 1, 3, 1);
  EXPECT_EQ(WalkBracket(layout).series.size(), 2u);
}

TEST_F(LeagueScreens, TheSuperLegaFillsItsPlaneIndexes) {
  AddClubs(1, 4, 1, 1);
  AddClubs(5, 6, 3, 1);
  BracketLayout layout;
  layout.calendar = "CalSupro";
  layout.rowsWhere = "Fase > 1";
  layout.swapFromPhase = 3;
  layout.finalPhase = 5;
  layout.winnerRule = BracketWinnerMorePoints;
  layout.teamLabel = 0;
  layout.winnerLabel = 30;
  layout.resultLabel = 31;
  layout.lastResultLabel = 45;
  // Series take their labels in running order, whatever their phase. The second one gets teams 2
  // and 3 and result 31 + 1 = 32. The third, although it is in phase 5, gets teams 4 and 5 and
  // result 33. As the final it also puts its winner, Club 6 by 61-60, in label 30.
  AddGame("CalSupro", 1, 1, 2, 80, 70, 0, 2, 1);
  AddGame("CalSupro", 1, 3, 5, 80, 70, 0, 2, 2);
  AddGame("CalSupro", 1, 6, 4, 61, 60, 0, 5, 1);
  std::vector<std::unique_ptr<Label>> labels;
  for (int i = 0; i < 46; ++i) labels.push_back(std::make_unique<Label>());
  FillBracketLabels(
      layout, WalkBracket(layout), [&](int i) { return labels[i].get(); }, nullptr);
  EXPECT_EQ(labels[2]->text, "Club 3");
  EXPECT_EQ(labels[3]->text, "Club 5");
  EXPECT_EQ(labels[32]->text, "80-70 ");
  EXPECT_EQ(labels[4]->text, "Club 6");
  EXPECT_EQ(labels[33]->text, "61-60 ");
  EXPECT_EQ(labels[30]->text, "Club 6");
  EXPECT_EQ(labels[6]->text, "");
}

// ---- Screen 201 -----------------------------------------------------------

TEST_F(LeagueScreens, TheCalendarStartsOnTheLastRoundPlayedAndBoundsTheSpinner) {
  AddClubs(1, 4, 1, 1);
  ManagerCoaches(1, 1, 1);
  AddGame("CalIta", 1, 1, 2, 0, 0, 1, 1);
  BuildCalendarScreen();
  EXPECT_EQ(g_ScreenLayer->FindSpinner(1)->value, 1);
  // These rounds have results, while the first game of round 1 is still 0-0. The screen must open
  // on the highest round played, 12, and not on the first one with a game left.
  for (int round = 1; round <= 12; ++round) AddGame("CalIta", round, 3, 4, 80, 70, 1, 1);
  Rebuild(BuildCalendarScreen);
  EXPECT_EQ(g_ScreenLayer->FindSpinner(1)->value, 12);
  // Round 34 lies beyond the 26 that the spinner allows for Serie A2, so changing the series must
  // pull the value down to 26.
  g_ScreenLayer->FindSpinner(1)->value = 34;
  Click(2);  // Serie A2
  EXPECT_EQ(g_ScreenLayer->FindSpinner(1)->value, 26);
  EXPECT_TRUE(LabelShown(39)) << "no Serie A2 calendar";
  EXPECT_FALSE(ButtonAt(20)->enabled);
}

TEST_F(LeagueScreens, ARoundShowsItsFixturesMarkersAndDate) {
  AddClubs(1, 4, 1, 1);
  g_NumManagers = 2;
  g_ManagerTeam[2] = 2;
  ManagerCoaches(1, 1, 1);
  AddGame("CalIta", 1, 1, 2, 80, 70, 1, 1);
  AddGame("CalIta", 1, 3, 4, 0, 0, 1, 1);
  BuildCalendarScreen();
  // A fixture row takes four labels: the home names are at 2, 6 and 10, the home points at 4 and
  // 8. A game not yet played shows dashes for its points.
  EXPECT_EQ(LabelText(2), "Club 1");
  EXPECT_EQ(LabelText(4), "80");
  EXPECT_EQ(LabelText(8), "---");
  EXPECT_EQ(LabelText(10), "") << "the third row is blank";
  EXPECT_FALSE(ButtonAt(25)->visible);
  EXPECT_TRUE(ButtonAt(24)->visible);
  EXPECT_EQ(LabelText(38), "Data non disponibile");
  // There is one marker for each manager, and both clubs meet in the first fixture. The x position
  // tells the sides apart: 420 for the home club, 620 for the away club.
  IconStrip* markers = g_ScreenLayer->FindIconStrip(1);
  ASSERT_EQ(markers->iconCount, 2);
  EXPECT_TRUE(markers->iconVisible[0] && markers->iconVisible[1]);
  EXPECT_EQ(markers->iconX[0], 420);
  EXPECT_EQ(markers->iconX[1], 620);
  // The date is found through the round, competition, phase and girone together, so these values
  // must match those of the games added above.
  DbExecute("INSERT INTO Impegni (Giornata, Data, Competizione, Fase, Girone) VALUES (1, ?, 1, 1, 1)",
            DateSerialFromParts(22, 9, 2002));
  Rebuild(BuildCalendarScreen);
  EXPECT_NE(LabelText(38), "Data non disponibile");
  // The team calendar pairs each game with its own round's date.
  Click(21);
  Grid* grid = g_ScreenLayer->FindGrid(1);
  EXPECT_TRUE(grid->visible);
  EXPECT_EQ(grid->rowCount, 1);
  EXPECT_EQ(std::string(grid->CellText(0, 0)), LabelText(38));
}

// The calendar table is empty here: the bracket can be opened and scrolled before any play-off
// game exists.
TEST_F(LeagueScreens, HoldingAScrollArrowMovesTheBracketTenPixelsAndStopsAtTheEdge) {
  AddClubs(1, 4, 1, 1);
  ManagerCoaches(1, 1, 1);
  BuildCalendarScreen();
  Click(20);  // the play-off bracket
  ScrollPlane* plane = g_ScreenLayer->FindScrollPlane(1);
  ASSERT_TRUE(plane->visible);
  // One call stands for one step of a held button. Leaving the left edge enables the opposite
  // arrow, 41. The up arrow cannot go below 0 and disables itself.
  ButtonAt(42)->CallHeld();
  EXPECT_EQ(plane->scrollX, 10);
  EXPECT_TRUE(ButtonAt(41)->enabled);
  ButtonAt(39)->CallHeld();
  EXPECT_EQ(plane->scrollY, 0);
  EXPECT_FALSE(ButtonAt(39)->enabled) << "already at the top";
  EXPECT_TRUE(ButtonAt(40)->enabled);
}

// ---- Screens 202 and 203 ----------------------------------------------------

TEST_F(LeagueScreens, StandingsRankTieBreakAndTeamCards) {
  const int clubs = CompetitionFormat(FormatTeams, 3, 1, 1);
  // Row number clubs is read below as the first empty one, so the league must leave room for it
  // under the ranking.
  ASSERT_LE(clubs, 17);
  AddClubs(1, clubs, 3, 1);
  ManagerCoaches(1, 3, 1);
  // Clubs 2 and 3 level on points; 3 won their game.
  for (int id = 1; id <= clubs; ++id)
    AddStanding("ClaGre", id, id == 1 ? 40 : (id <= 3 ? 30 : 10), 1, 1, 800, 790);
  // Club 2 loses at home to club 3. With 30 points each, this game alone puts club 3 second.
  AddGame("CalGre", 1, 2, 3, 70, 80, 1, 1);
  // Column 7 is the average margin for each game: (800 - 790) / 10 = 1. Club 4 is left out of the
  // update to test the division with no games played.
  DbExecute("UPDATE ClaGre SET Giocate = 10 WHERE NSquadra <> 4");
  BuildStandingsScreen();
  EXPECT_EQ(ListCell(0, 0), "1. Club 1");
  EXPECT_EQ(ListCell(1, 0), "2. Club 3");
  EXPECT_EQ(ListCell(2, 0), "3. Club 2");
  EXPECT_EQ(ListCell(0, 7), "1");
  EXPECT_EQ(ListCell(clubs - 1, 0).empty(), false);
  EXPECT_EQ(ListCell(clubs, 0), "");
  EXPECT_EQ(ListCell(clubs, 10), "");
  // Club 4 is level with others on 10 points, so its row is not fixed. It is looked up by the club
  // id that column 10 holds.
  int row4 = -1;
  for (int r = 0; r < clubs; ++r)
    if (ListCell(r, 10) == "4") row4 = r;
  ASSERT_GE(row4, 0);
  EXPECT_EQ(ListCell(row4, 7), "0") << "no game played: margin 0";
  ListBox* list = g_ScreenLayer->FindListBox(1);
  // Row 1 is club 3 after the tie-break, so the card must follow the ranking shown and not the id
  // order. The selection is cleared whether or not a card opens.
  list->selectedRow = 1;
  OpenTeamCardFromList();
  EXPECT_EQ(g_InfoType, InfoTeamCard);
  EXPECT_EQ(g_InfoSubject, 3);
  EXPECT_EQ(list->selectedRow, -1);
  g_InfoType = -1;
  list->selectedRow = clubs + 1;
  OpenTeamCardFromList();
  EXPECT_EQ(g_InfoType, -1) << "an empty row opens nothing";
  EXPECT_EQ(list->selectedRow, -1);
  // A ranking that fails (one club too few) follows the points.
  DbExecute("DELETE FROM ClaGre WHERE NSquadra = 1");
  // 77 is no club of this database. It is planted as a leftover order that must not reach the list
  // when the ranking fails. Ordering by points alone also drops the tie-break, which is why Club 2
  // now comes before Club 3.
  g_StandingsOrder[0][0] = 77;
  RefreshStandingsScreen();
  EXPECT_EQ(ListCell(0, 0), "1. Club 2");
  EXPECT_EQ(ListCell(clubs - 1, 0), "");
}

TEST_F(LeagueScreens, EuropeanGroupsCalendarStandingsAndBrackets) {
  AddClubs(1, 4, 1, 1);
  AddClubs(5, 8, 5, 1);
  // The last two numbers are girone 3 and phase 2, that is group C of the second phase. The points
  // run from 9 down to 6, so the expected order is the id order.
  for (int id = 1; id <= 4; ++id) AddStanding("ClaEuro", id, 10 - id, 3, 2);
  AddGame("CalEuro", 1, 1, 5, 80, 70, 3, 2);
  // The screen opens on phase 1 and group A, so this unplayed game is the first one shown.
  AddGame("CalEuro", 1, 6, 7, 0, 0, 1, 1);
  BuildEuropeanCupsScreen();
  EXPECT_FALSE(ButtonAt(7)->enabled) << "no group D in the first phase";
  EXPECT_EQ(LabelText(3), "Club 6");
  EXPECT_EQ(g_ScreenLayer->FindIconStrip(1)->iconFrame[0], 5);
  Click(2);  // phase 2
  EXPECT_TRUE(ButtonAt(7)->enabled);
  Click(6);  // group C
  Click(9);  // standings
  EXPECT_EQ(ListCell(0, 0), "Club 1");
  EXPECT_EQ(ListCell(3, 0), "Club 4");
  EXPECT_EQ(ListCell(4, 0), "");
  IconStrip* bars = g_ScreenLayer->FindIconStrip(3);
  EXPECT_TRUE(bars->iconVisible[0]);
  EXPECT_FALSE(bars->iconVisible[1]);
  // Phase and group are kept when the view changes between standings and calendar.
  Click(8);  // back to the calendar: still group C
  EXPECT_EQ(LabelText(2), "Girone C");
  EXPECT_EQ(LabelText(3), "Club 1");
  EXPECT_EQ(LabelText(4), "Club 5");
  Click(12);
  EXPECT_EQ(g_InfoType, InfoTeamCard);
  EXPECT_EQ(g_InfoSubject, 1);
  // The brackets before they exist: nothing for the Coppa Europa, an empty plane for the Super Lega.
  Click(3);
  for (int id = 20; id <= 29; ++id) EXPECT_FALSE(LabelShown(id));
  Click(11);
  Click(3);
  ScrollPlane* plane = g_ScreenLayer->FindScrollPlane(1);
  EXPECT_TRUE(plane->visible);
  EXPECT_EQ(plane->LabelAt(0)->text, "");
  EXPECT_FALSE(ButtonAt(1)->enabled);
}

// ---- Screen 204 -----------------------------------------------------------

TEST_F(LeagueScreens, EventsCalendarWordsAndFilters) {
  // The words depend on all three numbers. Phase 5 is the final for competition 1, while
  // competition 4 has its final in phase 4 and no text for phase 5. Girone 2 has plain
  // quarter-finals where girone 1 splits them in two.
  struct Phase {
    int competition, phase, girone;
    const char* text;
  };
  const Phase phases[] = {
      {1, 2, 1, "P.Off - Quarti Fase 1"}, {1, 3, 1, "P.Off - Quarti Fase 2"}, {1, 5, 1, "P.Off - Finale"},
      {1, 2, 2, "P.Off - Quarti"},        {4, 4, 1, "P.Off - Finale"},        {4, 5, 1, ""},
      {9, 1, 0, "Quarti di finale"},      {13, 2, 0, "Fase a Gironi 2"},      {14, 2, 0, "P.Off - Ottavi"},
      {14, 1, 0, "Fase a Gironi"},
  };
  for (const Phase& p : phases)
    EXPECT_EQ(EventPhaseText(p.competition, p.phase, p.girone), p.text) << p.competition << "/" << p.phase;
  // The first argument is the filter's choice, not a competition id: 7 stands for competition 13,
  // and 2 covers both 2 and 8. The text begins with AND because it extends a condition already in
  // the query. The comparison is exact, down to the leading space.
  EXPECT_EQ(EventsCalendarConditions(7, 1), "AND Competizione=13") << "the Coppa Europa ignores the series";
  EXPECT_EQ(EventsCalendarConditions(0, 1), " AND Girone=1");
  EXPECT_EQ(EventsCalendarConditions(2, 2), "AND (Competizione=2 OR Competizione=8) AND Girone=2");

  const double day = DateSerialFromParts(22, 9, 2002);
  const char* insert =
      "INSERT INTO Impegni (Giornata, Data, Competizione, Fase, Girone) VALUES (?, ?, ?, ?, ?)";
  DbExecute(insert, 1, day, 1, 1, 1);
  DbExecute(insert, 1, day, 2, 1, 2);
  DbExecute(insert, 0, day, 3, 2, 1);   // a phase start
  DbExecute(insert, 1, day, 15, 1, 1);  // national teams
  DbExecute(insert, 2, day + 7, 13, 1, 0);
  BuildEventsCalendarScreen();
  Grid* grid = g_ScreenLayer->FindGrid(1);
  // Five rows were stored, but the one with round 0 and the one of competition 15 are left out.
  ASSERT_EQ(grid->rowCount, 3);
  EXPECT_NE(std::string(grid->CellText(0, 0)), "");
  EXPECT_EQ(std::string(grid->CellText(1, 0)), "") << "one date for several rounds";
  EXPECT_EQ(std::string(grid->CellText(1, 2)), "Campionato spagnolo");
  EXPECT_EQ(std::string(grid->CellText(1, 3)), "A2");
  EXPECT_EQ(std::string(grid->CellText(2, 2)), "Coppa Europa");
  // The row was stored with competition 13, yet column 10 holds 7, the same number that
  // EventsCalendarConditions turns into 13.
  EXPECT_EQ(std::string(grid->CellText(2, 10)), "7");
  EXPECT_FALSE(LabelShown(2));
}

// ---- Screen 205 -----------------------------------------------------------

TEST_F(LeagueScreens, RollOfHonourSlotsFlagsAndSpinnerEnds) {
  AddClubs(1, 2, 1, 1);
  AddClubs(40, 40, 12, 1);  // a club outside the six leagues
  // A winner is stored as a club id, and 0 means that nobody won. The row is for 2003, so the
  // screen built in 2002 has nothing to show yet.
  DbExecute("INSERT INTO Albo (Anno, CampITA, CoppaEuro, CoppaSupro) VALUES (2003, 1, 40, 0)");
  g_SeasonYear = 2002;
  BuildRollOfHonourScreen();
  Spinner* spinner = g_ScreenLayer->FindSpinner(1);
  EXPECT_EQ(spinner->minimum, 2002);
  EXPECT_EQ(spinner->maximum, 2100);
  for (int n = 1; n <= 14; ++n) {
    EXPECT_FALSE(ButtonAt(n)->enabled) << "slot " << n;
    EXPECT_EQ(LabelText(n), "---") << "slot " << n;
  }
  IconStrip* flags = g_ScreenLayer->FindIconStrip(1);
  EXPECT_FALSE(flags->iconVisible[0] || flags->iconVisible[1]);
  // Setting the value does not redraw the slots; the refresh has to be called after it.
  spinner->value = 2003;
  RefreshRollOfHonour();
  EXPECT_EQ(LabelText(1), "Club 1");
  EXPECT_EQ(LabelText(7), "Club 40");
  EXPECT_TRUE(flags->iconVisible[0]);
  // The flag's frame is 12, the competition that club 40 was added with, so a winner from outside
  // the six leagues still gets a flag.
  EXPECT_EQ(flags->iconFrame[0], 12);
  EXPECT_FALSE(flags->iconVisible[1]);
  EXPECT_FALSE(ButtonAt(14)->enabled);
  EXPECT_EQ(LabelText(14), "---");
  Click(14);
  EXPECT_EQ(g_InfoType, -1) << "a disabled slot opens nothing";
  Click(7);
  EXPECT_EQ(g_InfoType, InfoTeamCard);
  EXPECT_EQ(g_InfoSubject, 40);

  // In 2004-2005 the roll opens on the last season played to its end, named
  // as the palmarès names it.
  g_SeasonYear = 2004;
  g_ScreenLayer->ClearAll();
  // The roll opens on 2003, the year before the season under way, so Club 1 appears without a call
  // to RefreshRollOfHonour.
  BuildRollOfHonourScreen();
  spinner = g_ScreenLayer->FindSpinner(1);
  EXPECT_EQ(spinner->value, 2003);
  char season[32];
  spinner->ValueText(season, sizeof season);
  EXPECT_STREQ(season, "2003-2004");
  EXPECT_EQ(LabelText(1), "Club 1");
}

}  // namespace
