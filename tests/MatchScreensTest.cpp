// The live match's screens built on a test layer: the match screen's
// speeds, buttons and bench panel; the in-match tactics; the scheme
// statistics' texts; the box score; the report's filters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LiveMatchTestWorld.h"
#include "db/DbConnection.h"
#include "match/LiveMatchEngine.h"
#include "match/MatchCommentary.h"
#include "match/MatchScreens.h"
#include "shell/Layers.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"

namespace {

// Builds the live match's screens on a layer owned by the test and checks them by widget id. A
// test starts a match, sets the shared match globals, builds a screen and then calls the handlers
// directly, as buttons and timers would. Many handlers read their input from the widgets, so a
// selection has to be set before the call.
class MatchScreensTest : public LiveMatchWorld {
 protected:
  // Adds two defences (Tipo 0) and two plays (Tipo 1) to the base world's data. The string is
  // static because the caller receives a pointer into it, which must outlive this call.
  const char* ExtraSql() const override {
    static const std::string sql =
        std::string(LiveMatchWorld::ExtraSql()) +
        "INSERT INTO Schemi(Id,Tipo,Nome,Descrizione,T1,T2,T3,Allenamento1,Allenamento2) VALUES"
        "(1,0,'Zona 3-2','',0,0,0,2500,0),(2,0,'Zona 2-3','',0,0,0,0,0),"
        "(10,1,'Flex','Tagli e blocchi',1,2,3,4500,0),(11,1,'Horns','Due lunghi alti',5,4,1,0,9000);";
    return sql.c_str();
  }

  // The screens are built on whatever g_ScreenLayer points to, so it is aimed at the test's layer
  // once the base world is up.
  void SetUp() override {
    LiveMatchWorld::SetUp();
    m_SavedScreen = g_ScreenLayer;
    g_ScreenLayer = &m_Layer;
    m_SavedSpeed = g_OptMatchSpeed;
    g_RequestedScreen = 0;
  }

  // The timer is stopped while its layer still exists, and the global pointer is put back because
  // m_Layer goes away with the test. The speed option is restored too, as building the live screen
  // writes it.
  void TearDown() override {
    StopMatchTimer();
    m_Layer.ClearAll();
    g_ScreenLayer = m_SavedScreen;
    g_OptMatchSpeed = m_SavedSpeed;
    g_RequestedScreen = 0;
    LiveMatchWorld::TearDown();
  }

  // Emptying the layer first keeps widgets of an earlier build from being found under the same
  // ids.
  void Build(void (*builder)()) {
    m_Layer.ClearAll();
    builder();
  }

  Button* ButtonOf(int id) { return m_Layer.FindButton(id); }

  GuiContainer m_Layer;
  GuiContainer* m_SavedScreen = nullptr;
  int m_SavedSpeed = 0;
};

// Covers what a freshly built screen shows and which buttons the pause switches, with a manager at
// home and the computer away.
TEST_F(MatchScreensTest, LiveScreenSpeedAndTheComputersButtons) {
  StartMatch(1, 2, SidesTeam0Manager);
  struct Case {
    int option, period;
  };
  // 120 and 10 are accepted as they are; 0, 121 and 150 fall back to 80. The upper limit of 120 is
  // therefore still valid.
  for (const Case c : {Case{0, 80}, Case{150, 80}, Case{121, 80}, Case{120, 120}, Case{10, 10}}) {
    g_OptMatchSpeed = c.option;
    Build(BuildLiveMatchScreen);
    EXPECT_EQ(m_Layer.FindTimer(LiveTimerMatch)->period, c.period) << c.option;
    EXPECT_EQ(g_OptMatchSpeed, c.period) << "the option keeps the speed used";
  }
  // The computer's side has none of its controls open, even while the match is paused.
  for (int id : {LiveButtonAwayDetails, LiveButtonAwayTactics, LiveButtonAwayTimeout, LiveButtonAwaySubs})
    EXPECT_FALSE(ButtonOf(id)->enabled) << id;
  for (int id : {LiveButtonHomeSubs, LiveButtonHomeTactics, LiveButtonHomeDetails})
    EXPECT_TRUE(ButtonOf(id)->enabled) << id;
  EXPECT_FALSE(ButtonOf(LiveButtonHomeTimeout)->enabled) << "the match starts paused";
  EXPECT_FALSE(ButtonOf(LiveButtonExit)->visible);
  EXPECT_TRUE(ButtonOf(LiveButtonPause)->visible);
  EXPECT_EQ(m_Layer.FindLabel(LiveLabelHomeName)->text, "Casa");
  // The screen opens with the manager's first player selected and nobody on the other side.
  EXPECT_EQ(m_Layer.FindListBox(LiveListHomeCourt)->selectedRow, 0);
  EXPECT_EQ(m_Layer.FindListBox(LiveListAwayCourt)->selectedRow, -1);

  ToggleMatchPause();
  EXPECT_TRUE(MatchTimerRunning());
  // Substitutions are open to the manager only while the match stands still; pausing again brings
  // them back.
  EXPECT_FALSE(ButtonOf(LiveButtonHomeSubs)->enabled);
  ToggleMatchPause();
  EXPECT_FALSE(MatchTimerRunning());
  EXPECT_TRUE(ButtonOf(LiveButtonHomeSubs)->enabled);
  EXPECT_FALSE(ButtonOf(LiveButtonAwaySubs)->enabled) << "the computer's side stays shut";
}

// Follows the bench panel through a full cycle: opening, three refused changes, one that works,
// and closing.
TEST_F(MatchScreensTest, BenchPanelSlidesAndSubstitutes) {
  StartMatch(1, 2, SidesTeam0Manager);
  Build(BuildLiveMatchScreen);
  OpenBenchTeam0();
  for (int id : {LiveButtonBoxScore, LiveButtonReport, LiveButtonScrollUp, LiveButtonScrollDown})
    EXPECT_FALSE(ButtonOf(id)->visible) << id;
  EXPECT_TRUE(ButtonOf(LiveButtonPause)->visible) << "Gioca / Pausa stays beside the panel";
  EXPECT_TRUE(ButtonOf(LiveButtonHomeSubstitute)->visible);
  EXPECT_FALSE(ButtonOf(LiveButtonAwaySubstitute)->visible);
  EXPECT_TRUE(m_Layer.FindTimer(LiveTimerBenchSlide)->running);
  // The slide timer is not running by itself here, so its steps are called by hand; eleven are
  // enough for the whole way, after which the timer must have stopped itself.
  for (int step = 0; step < 11; ++step) SlideBenchPanel();
  EXPECT_EQ(g_BenchPanelY, kBenchPanelOpenY);
  EXPECT_FALSE(m_Layer.FindTimer(LiveTimerBenchSlide)->running);
  // The list travels with the panel, 78 below its top edge.
  EXPECT_EQ(m_Layer.FindListBox(LiveListBench)->y, kBenchPanelOpenY + 78);

  ListBox* court = m_Layer.FindListBox(LiveListHomeCourt);
  ListBox* bench = m_Layer.FindListBox(LiveListBench);
  struct Case {
    const char* what;
    int benchRow;
    int benchEntry;  // g_Bench value put in the row; -2 keeps it
    int available;   // of the bench player
    bool swapped;
  };
  // The first three cases must each leave the court untouched, for a different reason; only the
  // last may change it.
  const Case cases[] = {
      {"no bench row selected", -1, -2, 1, false},
      {"an empty bench entry", 1, -1, 1, false},
      {"an unavailable bench player", 2, -2, 0, false},
      {"an available bench player", 3, -2, 1, true},
  };
  for (const Case& c : cases) {
    // Court row 2 is the player to be taken off in every case, so only the bench side varies.
    court->selectedRow = 2;
    bench->selectedRow = c.benchRow;
    if (c.benchRow >= 0 && c.benchEntry != -2) g_Bench[0][c.benchRow] = c.benchEntry;
    // A bench entry holds a roster row, and -1 stands for nobody, so it must be checked before it
    // is used as an index.
    const int row = c.benchRow >= 0 ? g_Bench[0][c.benchRow] : -1;
    if (row >= 0) g_MatchRatings[0][row][RatingAvailable] = c.available;
    const int before = g_OnCourt[0][2];
    SubstituteFromBench(0);
    EXPECT_EQ(g_OnCourt[0][2] != before, c.swapped) << c.what;
    if (c.swapped) {
      EXPECT_EQ(g_OnCourt[0][2], row) << c.what;
      // The two change places: the player who leaves takes over the very bench entry the other one
      // came from.
      EXPECT_EQ(g_Bench[0][c.benchRow], before) << c.what;
    }
  }
  CloseBenchPanel();
  for (int step = 0; step < 11; ++step) SlideBenchPanel();
  EXPECT_EQ(g_BenchPanelY, kBenchPanelClosedY);
  for (int id :
       {LiveButtonPause, LiveButtonBoxScore, LiveButtonReport, LiveButtonScrollUp, LiveButtonScrollDown})
    EXPECT_TRUE(ButtonOf(id)->visible) << id;
  EXPECT_FALSE(ButtonOf(LiveButtonHomeSubstitute)->visible);
  EXPECT_FALSE(bench->visible);
}

// A manager's player sent off stops the match: the commentary says who and
// why, once, and Gioca opens the bench with him selected until he is replaced.
TEST_F(MatchScreensTest, AFouledOutPlayerStopsTheMatchUntilHeIsReplaced) {
  StartMatch(1, 2, SidesTeam0Manager);
  Build(BuildLiveMatchScreen);
  // All five are put on four fouls, so whoever is picked for the next foul is sent off and the
  // test need not know which one it will be.
  for (int k = 0; k < kOnCourt; ++k) {
    g_MatchRatings[0][g_OnCourt[0][k]][RatingFalli] = 3000;  // a foul at every roll
    g_MatchStats[0][g_OnCourt[0][k]][BoxFalliF] = 4;
  }
  ToggleMatchPause();
  ASSERT_TRUE(MatchTimerRunning());
  // Asks for a seed whose third draw, modulo 40, is 20 or more; with it the foul is expected to
  // end in a side ball.
  SeedWhere(3, [](const std::vector<int>& d) { return d[2] % 40 >= 20; });
  // Side 1 is passed in, and the foul falls on a player of side 0, the manager's.
  EXPECT_EQ(ResolveFoul(1, ShotTwo, 0), FoulSideBall);
  EXPECT_FALSE(MatchTimerRunning());
  // The slot is found by its effect: the one player on court whose availability went to 0.
  int slot = -1;
  for (int k = 0; k < kOnCourt; ++k)
    if (g_MatchRatings[0][g_OnCourt[0][k]][RatingAvailable] == 0) slot = k;
  ASSERT_GE(slot, 0);
  const std::string leaving = g_MatchPlayerNames[0][g_OnCourt[0][slot]][1];
  const std::string said = "Quinto fallo di " + leaving + ", deve lasciare il campo";
  EXPECT_EQ(m_Layer.FindLabel(LiveLabelFirstText + 1)->text, said) << "under the foul itself";
  PlayLiveSecond();  // the timer's call, stopped at once: the screen catches up
  EXPECT_FALSE(MatchTimerRunning());
  EXPECT_EQ(m_Layer.FindLabel(LiveLabelStopReason)->text, said) << "the reason line says why it stopped";
  EXPECT_TRUE(g_PauseButtonShowsPlay) << "the play button shows the pause";

  // The selection is deliberately wrong on both sides, so the checks below show that opening the
  // bench selects the slot of the player sent off and clears the away list.
  m_Layer.FindListBox(LiveListHomeCourt)->selectedRow = -1;
  m_Layer.FindListBox(LiveListAwayCourt)->selectedRow = 3;
  ToggleMatchPause();
  EXPECT_FALSE(MatchTimerRunning()) << "no play with him on court";
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM Log WHERE IdEvento=27")[0][0], "1") << "said once, not again";
  EXPECT_TRUE(m_Layer.FindTimer(LiveTimerBenchSlide)->running) << "the bench opens";
  for (int step = 0; step < 11; ++step) SlideBenchPanel();
  EXPECT_EQ(g_BenchPanelY, kBenchPanelOpenY);
  EXPECT_TRUE(ButtonOf(LiveButtonHomeSubstitute)->visible);
  EXPECT_EQ(m_Layer.FindListBox(LiveListHomeCourt)->selectedRow, slot);
  EXPECT_EQ(m_Layer.FindListBox(LiveListAwayCourt)->selectedRow, -1);

  EXPECT_EQ(m_Layer.FindLabel(LiveLabelStopReason)->text, said) << "readable above the bench panel";
  // The line plus 16 for its height must end above the top edge of the open panel.
  EXPECT_LT(m_Layer.FindLabel(LiveLabelStopReason)->y + 16, kBenchPanelOpenY);

  m_Layer.FindListBox(LiveListBench)->selectedRow = 0;
  SubstituteFromBench(0);
  // The change alone does not restart play; that takes another press of Gioca.
  EXPECT_FALSE(MatchTimerRunning());
  EXPECT_EQ(LiveStopReason(), "") << "replaced: the reason line clears before Gioca";
  ToggleMatchPause();
  EXPECT_TRUE(MatchTimerRunning()) << "replaced: Gioca resumes from the open panel";
  EXPECT_TRUE(m_Layer.FindTimer(LiveTimerBenchSlide)->running) << "and the panel goes down";
  EXPECT_EQ(m_Layer.FindLabel(LiveLabelStopReason)->text, "");
  EXPECT_FALSE(g_PauseButtonShowsPlay);
}

// The bench panel offers only a player who may come on, so that Cambia makes
// the change: the one chosen while he may, else the first who may, else
// nobody; never one sent off or hurt.
TEST_F(MatchScreensTest, TheBenchPanelOffersOnlyAPlayerWhoMayComeOn) {
  StartMatch(1, 2, SidesTeam0Manager);
  Build(BuildLiveMatchScreen);
  ListBox* bench = m_Layer.FindListBox(LiveListBench);
  struct Case {
    const char* what;
    int chosen;               // the bench row selected before
    std::vector<int> cannot;  // bench rows of players sent off or hurt
    int offered;
  };
  // Together the cases cover keeping the choice, moving to the next possible player, skipping
  // several and offering nobody, which is shown as -1.
  const Case cases[] = {
      {"nobody chosen", -1, {}, 0},
      {"the one chosen may come on", 3, {}, 3},
      {"the one chosen was sent off", 0, {0}, 1},
      {"the first ones may not", -1, {0, 1, 2}, 3},
      {"nobody may", 2, {0, 1, 2, 3, 4}, -1},
  };
  for (const Case& c : cases) {
    // Every bench player is made available again before each case, so that no case inherits the
    // exclusions of the one before.
    for (int b = 0; b < kOnCourt; ++b) {
      ASSERT_GE(g_Bench[0][b], 0);
      g_MatchRatings[0][g_Bench[0][b]][RatingAvailable] = 1;
    }
    for (int b : c.cannot) g_MatchRatings[0][g_Bench[0][b]][RatingAvailable] = 0;
    bench->selectedRow = c.chosen;
    // Filling the panel reads the row selected at that moment and replaces it when that player may
    // not come on.
    FillBenchPanel(0);
    EXPECT_EQ(bench->selectedRow, c.offered) << c.what;
  }
}

// Two players sent off one after the other: each time Gioca opens (or
// refills) the bench on a player who may come on, and Cambia pressed at once
// makes the change; the first man sent off, now on the bench, is not offered.
TEST_F(MatchScreensTest, EachChangeForAPlayerSentOffIsOneCambiaAway) {
  StartMatch(1, 2, SidesTeam0Manager);
  Build(BuildLiveMatchScreen);
  const ListBox* bench = m_Layer.FindListBox(LiveListBench);
  for (int slot = 0; slot < 2; ++slot) {
    SCOPED_TRACE(slot);
    const int leaving = g_OnCourt[0][slot];
    // A sending-off consists of three changes: the foul count, the availability and the number of
    // players left. All are made by hand, as no foul is played here.
    g_MatchStats[0][leaving][BoxFalliF] = kFoulOut;  // as the engine sends him off
    g_MatchRatings[0][leaving][RatingAvailable] = 0;
    --g_RosterCount[0];
    ToggleMatchPause();  // Gioca: the bench comes up, or stays up and is filled again
    while (m_Layer.FindTimer(LiveTimerBenchSlide)->running) SlideBenchPanel();
    ASSERT_EQ(g_BenchPanelY, kBenchPanelOpenY);
    ASSERT_GE(bench->selectedRow, 0) << "a player is offered";
    // Read before the change, because afterwards this bench entry holds the player who left.
    const int coming = g_Bench[0][bench->selectedRow];
    EXPECT_EQ(g_MatchRatings[0][coming][RatingAvailable], 1);
    SubstituteFromBench(0);  // Cambia
    EXPECT_EQ(g_OnCourt[0][slot], coming);
    // No slot on court is waiting for a replacement any more, which is what lets the next round
    // begin with a new one.
    EXPECT_EQ(WaitingSlot(0), -1);
    ASSERT_GE(bench->selectedRow, 0);
    EXPECT_NE(g_Bench[0][bench->selectedRow], leaving) << "the man sent off is not offered";
  }
}

// Two players of a side with one surname are told apart by their initials
// wherever the live match names a player alone: the commentary (and so the
// report), the line of a stop, the selected player's line and the bench; when
// the initials are one too, by their first names, in full in the commentary
// and by the letters that tell them apart in the lists. A surname shared only
// with a player of the other side stays bare.
TEST_F(MatchScreensTest, TeamMatesWithOneSurnameAreToldApart) {
  StartMatch(1, 2, SidesTeam0Manager);
  // Index 0 of a player's names is the first name and index 1 the surname; snprintf cuts a longer
  // name to the size of the field.
  const auto name = [](int team, int row, const char* first, const char* surname) {
    std::snprintf(g_MatchPlayerNames[team][row][0], sizeof g_MatchPlayerNames[team][row][0], "%s", first);
    std::snprintf(g_MatchPlayerNames[team][row][1], sizeof g_MatchPlayerNames[team][row][1], "%s", surname);
  };
  // Three situations are set up: Ortega twice at home with different initials, Serra once on each
  // side, and Kurt twice away with the same initial. One of each pair of team mates is on the
  // bench, so the comparison must include it.
  const int tomas = g_OnCourt[0][0];
  name(0, tomas, "Tomas", "Ortega");
  name(0, g_Bench[0][0], "Luis", "Ortega");
  name(0, g_OnCourt[0][1], "Paolo", "Serra");
  name(1, g_OnCourt[1][0], "Marco", "Serra");
  name(1, g_OnCourt[1][1], "Serkan", "Kurt");
  name(1, g_Bench[1][0], "Sinan", "Kurt");
  Build(BuildLiveMatchScreen);
  // The arguments after the event are the side and the court slot. The four lines cover an
  // initial, two bare surnames and a full first name.
  PostCommentary(EventFoul, 0, 0);
  PostCommentary(EventFoul, 0, 1);
  PostCommentary(EventFoul, 1, 0);
  PostCommentary(EventFoul, 1, 1);
  EXPECT_EQ(Rows("SELECT group_concat(Evento, '|') FROM (SELECT Evento FROM Log ORDER BY Id)")[0][0],
            "Fallo di Ortega T.|Fallo di Serra|Fallo di Serra|Fallo di Kurt Serkan");
  EXPECT_STREQ(m_Layer.FindListBox(LiveListHomeCourt)->cells[0][1], "Ortega T.");
  EXPECT_STREQ(m_Layer.FindListBox(LiveListHomeCourt)->cells[1][1], "Serra P.") << "the list: always";
  // Serkan and Sinan share the S, so the second letter is added: Se against Si.
  EXPECT_STREQ(m_Layer.FindListBox(LiveListHomeCourt + 1)->cells[1][1], "Kurt Se.")
      << "as many letters as tell";
  ShowSelectedPlayer(0, 0);
  EXPECT_STREQ(m_Layer.FindListBox(LiveListSelected)->cells[0][1], "Ortega T.");
  // The selected player's line gives the surname alone for Serra, while the court list beside it
  // writes Serra P. for the same man.
  ShowSelectedPlayer(0, 1);
  EXPECT_STREQ(m_Layer.FindListBox(LiveListSelected)->cells[0][1], "Serra");
  OpenBenchTeam0();
  EXPECT_STREQ(m_Layer.FindListBox(LiveListBench)->cells[0][1], "Ortega L.");

  // The sending-off is set directly in the tables, which is enough for the reason line: it is
  // worked out from the match state.
  g_MatchStats[0][tomas][BoxFalliF] = kFoulOut;
  g_MatchRatings[0][tomas][RatingAvailable] = 0;
  const std::string said = "Quinto fallo di Ortega T., deve lasciare il campo";
  EXPECT_EQ(LiveStopReason(), said);
  AnnounceMustLeave(0, 0);
  EXPECT_EQ(Rows("SELECT Evento FROM Log WHERE IdEvento=27")[0][0], said);
  Build(BuildMatchReportScreen);
  // The report lists the newest line first: the sending-off is row 0, the last foul row 1 and the
  // first foul row 4.
  EXPECT_STREQ(m_Layer.FindGrid(1)->CellText(0, 2), said.c_str());
  EXPECT_STREQ(m_Layer.FindGrid(1)->CellText(1, 2), "Fallo di Kurt Serkan");
  EXPECT_STREQ(m_Layer.FindGrid(1)->CellText(4, 2), "Fallo di Ortega T.");
}

// A computer's change shows on court in the second its commentary comes.
TEST_F(MatchScreensTest, TheCourtListsFollowAComputersChangeAtOnce) {
  StartMatch(1, 2, SidesTeam0Manager);
  Build(BuildLiveMatchScreen);
  MakeAiSubstitution(g_MatchSides, 2);
  // Without a change actually made, the comparison below would pass on lists that were never
  // refreshed.
  ASSERT_EQ(Rows("SELECT COUNT(*) FROM Log WHERE IdEvento=21")[0][0], "1") << "Entra in campo ...";
  // Playing one second is the step that refreshes the lists.
  PlayLiveSecond();
  // Both sides are compared slot by slot, so a change shown in the wrong slot or on the wrong list
  // is caught as well.
  for (int t = 0; t < kMatchTeams; ++t) {
    const ListBox* list = m_Layer.FindListBox(LiveListHomeCourt + t);
    for (int k = 0; k < kOnCourt; ++k) {
      const int row = g_OnCourt[t][k];
      const std::string name = std::string(g_MatchPlayerNames[t][row][1]) + " " +
                               std::string(1, g_MatchPlayerNames[t][row][0][0]) + ".";
      EXPECT_EQ(std::string(list->cells[k][1]), name) << "team " << t << " slot " << k;
    }
  }
}

// Why the stopped match stands still, by the state it stopped in.
TEST_F(MatchScreensTest, TheReasonLineOfEachStop) {
  StartMatch(1, 2, SidesTeam0Manager);
  struct Case {
    int clock, endTime;
    const char* reason;
  };
  // A quarter lasts 600 seconds, so 600, 1200 and 1800 are its ends. A clock at 2400 or 2700 with
  // 300 seconds still to go is a tie going to overtime, and any other moment gives the plain
  // pause. Before the start there is no reason at all.
  const Case cases[] = {
      {0, 2400, ""},
      {600, 2400, "Fine del primo quarto"},
      {1200, 2400, "Fine del secondo quarto"},
      {1800, 2400, "Fine del terzo quarto"},
      {2400, 2700, "Parit\xE0: si gioca un tempo supplementare"},
      {2700, 3000, "Parit\xE0: si gioca un tempo supplementare"},
      {2100, 2400, "Partita in pausa"},
  };
  for (const Case& c : cases) {
    g_MatchClock = c.clock;
    g_MatchEndTime = c.endTime;
    EXPECT_EQ(LiveStopReason(), c.reason) << c.clock;
  }
  g_MatchClock = 1000;
  // The time out is followed by another line in the same second, and must still be found as the
  // reason.
  PostCommentary(EventTimeout, 1, 0);
  PostCommentary(EventDefensiveRebound, 0, 1);
  EXPECT_EQ(LiveStopReason(), "Time out chiesto da Ospiti") << "the time out of this second";
  // The end time is still 2400 from the last case, so with unequal scores the match is finished
  // and needs no reason.
  g_MatchClock = 2400;
  g_MatchScore[0] = 80;
  g_MatchScore[1] = 70;
  EXPECT_EQ(LiveStopReason(), "") << "over";
}

TEST_F(MatchScreensTest, DefenceComboListsManToManFirstAndAZoneHidesTheMarking) {
  StartMatch(1, 2, SidesTeam0Manager);
  // The tactics screen works on one side at a time: this picks the side, and the next line the
  // manager whose training levels are shown.
  g_MatchTacticsTeam = 0;
  g_MatchTeamManager[0] = 1;
  // Set before the screen is built, since building is what selects the current defence in the
  // list.
  g_Defence[0][0] = DefenceZone23;
  Build(BuildMatchTacticsScreen);
  ComboBox* combo = m_Layer.FindComboBox(1);
  // Marking man to man comes first without a row in Schemi; the two zones of the test data follow.
  ASSERT_EQ(combo->itemCount, 3);
  EXPECT_STREQ(combo->items[0].text, "Marcature a uomo");
  EXPECT_STREQ(combo->items[1].text, "Zona 3-2");
  EXPECT_EQ(g_DefenceOptions[0].id, DefenceManToMan);
  EXPECT_EQ(g_DefenceOptions[0].level, 0);
  EXPECT_EQ(g_DefenceOptions[1].level, 2500) << "the manager's training of the zone";
  EXPECT_EQ(combo->selectedIndex, 2) << "the side's defence is chosen";
  EXPECT_FALSE(ButtonOf(4)->visible) << "a zone: no marking";
  EXPECT_FALSE(m_Layer.FindImage(1)->visible);

  // Changing the index is only half of a choice: ChooseDefence reads it and applies it to the
  // side.
  combo->selectedIndex = 0;
  ChooseDefence();
  EXPECT_EQ(g_Defence[0][0], DefenceManToMan);
  // Back at man to man, all ten marking buttons must return, visible and enabled.
  for (int id = 4; id <= 13; ++id) EXPECT_TRUE(ButtonOf(id)->visible && ButtonOf(id)->enabled) << id;
  EXPECT_TRUE(m_Layer.FindImage(1)->visible);
  combo->selectedIndex = 1;
  ChooseDefence();
  EXPECT_EQ(g_Defence[0][0], 1);
  // The side keeps the scheme's id and the manager's training level together, so both must change
  // with the choice.
  EXPECT_EQ(g_Defence[0][1], 2500);
  EXPECT_STREQ(g_DefenceName[0], "Zona 3-2");
  EXPECT_FALSE(ButtonOf(9)->visible);
}

// The away side chooses its defence in both cases, so its choice must not end up under the home
// side's label.
TEST_F(MatchScreensTest, EachSidesDefenceLabelShowsItsOwnChoice) {
  struct Case {
    const char* what;
    int sides;
    const char* home;  // nullptr: the computer's draw, whatever it is
  };
  const Case cases[] = {
      {"the manager plays away", SidesTeam1Manager, nullptr},
      {"two managers", SidesBothManagers, "Marcature a uomo"},
  };
  for (const Case& c : cases) {
    StartMatch(1, 2, c.sides);
    g_MatchTacticsTeam = 1;
    g_MatchTeamManager[1] = 1;
    Build(BuildMatchTacticsScreen);
    ComboBox* combo = m_Layer.FindComboBox(1);
    // Checked before index 2 is chosen, so that the test fails here if the list is not in the
    // expected order.
    ASSERT_STREQ(combo->items[2].text, "Zona 2-3") << c.what;
    combo->selectedIndex = 2;
    ChooseDefence();
    Build(BuildLiveMatchScreen);
    EXPECT_EQ(m_Layer.FindLabel(LiveLabelAwayDefence)->text, "Zona 2-3") << c.what;
    // Compared with the stored name, because the computer's choice is drawn and cannot be written
    // down in advance.
    EXPECT_EQ(m_Layer.FindLabel(LiveLabelHomeDefence)->text, g_DefenceName[0]) << c.what;
    if (c.home != nullptr) {
      EXPECT_EQ(m_Layer.FindLabel(LiveLabelHomeDefence)->text, c.home) << c.what;
    }
    // Twenty redraws give the home side many chances to overwrite the manager's defence, which
    // must survive them all.
    for (int draw = 0; draw < 20; ++draw) RefreshDefences(0);  // the computer changes its mind
    EXPECT_EQ(m_Layer.FindLabel(LiveLabelAwayDefence)->text, "Zona 2-3") << c.what;
    EXPECT_EQ(g_Defence[1][0], DefenceZone23) << c.what;
    // Each case starts a match of its own, so the previous one is cleared away first.
    ResetLiveMatch();
  }
  g_MatchTeamManager[1] = 0;
}

// A scheme's description longer than its four lines ends at its last whole
// sentence that fits, with an ellipsis.
TEST_F(MatchScreensTest, ALongSchemeDescriptionEndsAtAWholeSentence) {
  // Whether the text fits depends on its width in the font, so the fonts must be loaded.
  if (!g_FontArial8) LoadFonts();
  const std::string first = "Il centro sale a portare il blocco al play sul lato destro.";
  const std::string second = "Il play attacca il blocco palla in mano verso la lunetta.";
  const std::string third =
      "Il centro rolla verso canestro e riceve il passaggio per l'appoggio, mentre gli esterni aprono il "
      "campo negli angoli per il tiro da tre punti.";
  // Id 10 is the first play of the list, the one whose description the screen shows when it opens.
  DbExecute("UPDATE Schemi SET Descrizione=? WHERE Id=10", first + " " + second + " " + third);
  StartMatch(1, 2, SidesTeam0Manager);
  g_MatchTacticsTeam = 0;
  g_MatchTeamManager[0] = 1;
  Build(BuildMatchTacticsScreen);
  // The third sentence does not fit. The second keeps its full stop, and the two dots added to it
  // make the ellipsis.
  EXPECT_EQ(m_Layer.FindLabel(1)->text, first + " " + second + "..");
}

// Each opponent slot holds its marker. Assigning a marker who already has a man must swap the two,
// or one opponent would be marked twice and another not at all.
TEST(MatchTactics, AssignMarkerKeepsAPermutation) {
  g_MatchTacticsTeam = 0;
  for (int k = 0; k < kOnCourt; ++k) g_Matchup[1][k] = k;
  // From 0 1 2 3 4 the first move gives 3 1 2 0 4 and the second 3 1 2 4 0. The third changes
  // nothing, the fourth gives 3 4 2 1 0, and the fifth asks for what is already so.
  const int moves[][2] = {{3, 0}, {0, 4}, {2, 2}, {1, 3}, {4, 1}};  // marker L, opponent slot R
  for (const auto& m : moves) {
    // Both the old marker and the slot the new one comes from are read before the move, which
    // overwrites them.
    const int oldMarker = g_Matchup[1][m[1]];
    const int formerlyMarked =
        static_cast<int>(std::find(g_Matchup[1], g_Matchup[1] + kOnCourt, m[0]) - g_Matchup[1]);
    PickMarker(m[0]);
    AssignMarker(m[1]);
    EXPECT_EQ(g_Matchup[1][m[1]], m[0]);
    // When the marker already had this opponent there is no second slot to check.
    if (formerlyMarked != m[1]) {
      EXPECT_EQ(g_Matchup[1][formerlyMarked], oldMarker);
    }
    std::vector<int> sorted(g_Matchup[1], g_Matchup[1] + kOnCourt);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
  }
  // The match-ups are global, so the plain order is put back for the tests that follow.
  for (int k = 0; k < kOnCourt; ++k) g_Matchup[1][k] = k;
}

// Opening the tactics and going back must not drift any value through the conversion to slider
// positions and back again.
TEST_F(MatchScreensTest, BackWithoutTouchingKeepsTheTacticsAndATendencyStaysAtZero) {
  StartMatch(1, 2, SidesTeam0Manager);
  g_MatchTacticsTeam = 0;
  g_MatchTeamManager[0] = 1;
  // The weights are all different, so an entry that is moved or overwritten shows up in the
  // comparison below.
  for (int e = 0; e < 10; ++e) g_PlayWeights[0][e] = e + 1;
  g_PlayTable[0][1][0] = 11;
  g_PlayTable[0][1][1] = 7;
  const int row = g_OnCourt[0][0];
  // A rating three above the player's own tendency must come back as it was, and not be reset to
  // that tendency.
  g_MatchRatings[0][row][RatingQTL] = g_ShotTendencies[0][row][0] + 3;
  MatchRatingRow before[kOnCourt];
  for (int k = 0; k < kOnCourt; ++k) before[k] = g_MatchRatings[0][g_OnCourt[0][k]];
  Build(BuildMatchTacticsScreen);
  EXPECT_STREQ(m_Layer.FindListBox(1)->cells[1][1], "Horns");
  // The play's weight of 7 is shown as 42 on the slider and must be read back as 7.
  EXPECT_EQ(m_Layer.FindSlider(6)->value, 42);
  ApplyMatchTactics();
  for (int k = 0; k < kOnCourt; ++k) EXPECT_EQ(g_MatchRatings[0][g_OnCourt[0][k]], before[k]) << k;
  // Entries 1, 3 and 5 are cleared, and entry 6 becomes what is left of 20 after entries 0, 2 and
  // 4: 20 - (1 + 3 + 5) = 11. The remaining entries are kept.
  EXPECT_EQ(std::vector<int>(g_PlayWeights[0], g_PlayWeights[0] + 10),
            (std::vector<int>{1, 0, 3, 0, 5, 0, 20 - 9, 8, 9, 10}));
  EXPECT_EQ(g_PlayTable[0][1][1], 7);
  EXPECT_EQ(g_RequestedScreen, ScreenLiveMatch);

  g_ShotTendencies[0][row][1] = 2;
  Build(BuildMatchTacticsScreen);
  // Slider 0 means five below the player's own value, which would give 2 - 5 = -3.
  m_Layer.FindSlider(10 + 1)->value = 0;  // slot 0, QT2 five below his own 2
  ApplyMatchTactics();
  EXPECT_EQ(g_MatchRatings[0][row][RatingQT2], 0) << "a tendency below 0 is stored as 0";
  // The play table is global too, so the entries made here are removed.
  for (auto& entry : g_PlayTable[0]) entry[0] = entry[1] = entry[2] = 0;
}

TEST(MatchSchemeStats, ShotShares) {
  struct Case {
    int made, tried;
    const char* text;
  };
  // No attempts must give 0.0 and not a division by zero; one in three shows the rounding to one
  // decimal.
  for (const Case& c : {Case{0, 0, "0 / 0  0.0 %"}, Case{3, 5, "3 / 5  60.0 %"}, Case{1, 3, "1 / 3  33.3 %"},
                        Case{4, 4, "4 / 4  100.0 %"}}) {
    char text[64];
    FormatShotShare(text, sizeof text, c.made, c.tried);
    EXPECT_STREQ(text, c.text);
  }
}

// Nothing has been played yet, so every figure on this screen has to cope with empty statistics.
TEST_F(MatchScreensTest, SchemeStatsOfAPlayNeverRun) {
  StartMatch(1, 2, SidesTeam0Manager);
  Build(BuildMatchSchemeStatsScreen);
  Grid* grid = m_Layer.FindGrid(1);
  ASSERT_EQ(grid->rowCount, 5) << "two schemes, then fast break, transition and free play";
  // Row 1 is Horns, whose first position, T1, is 5 and is shown as C.
  EXPECT_STREQ(grid->CellText(1, 1), "C");
  EXPECT_STREQ(grid->CellText(4, 0), "Libero");
  // Column 4 carries the id of the play, which ties a grid row to its statistics.
  EXPECT_EQ(grid->CellInt(4, 4), PlayFree);
  grid->selectedRow = 2;
  ShowPlayStats();
  EXPECT_EQ(m_Layer.FindLabel(1)->text, "Contropiede");
  for (int id : {3, 4, 5}) EXPECT_EQ(m_Layer.FindLabel(id)->text, "0 / 0  0.0 %");
  EXPECT_FALSE(m_Layer.FindChart(1)->visible) << "before the first full minute";
  EXPECT_EQ(m_Layer.FindLabel(15)->text, "C101 N.") << "no Val above 0: the first roster row";
}

// Club 4 has seven players, so three rows stay empty between the last of them and the totals.
TEST_F(MatchScreensTest, BoxScoreOfAShortRosterKeepsTheTotalsInTheEleventhRow) {
  StartMatch(4, 2, SidesTeam0Manager);
  g_MatchStats[0][0][BoxPunti] = 12;
  g_MatchStats[0][3][BoxPunti] = 5;
  Build(BuildMatchBoxScoreScreen);
  const ListBox* list = m_Layer.FindListBox(1);
  const IconStrip* flags = m_Layer.FindIconStrip(1);
  EXPECT_STREQ(list->cells[0][2], "12");
  EXPECT_TRUE(flags->iconVisible[6]);
  // The unused rows must lose both their text and their flag.
  for (int row = 7; row < 10; ++row) {
    EXPECT_STREQ(list->cells[row][0], "") << row;
    EXPECT_FALSE(flags->iconVisible[row]) << row;
  }
  EXPECT_STREQ(list->cells[10][0], "TOTALI");
  EXPECT_STREQ(list->cells[10][1], "");
  // The totals come from the players' lines: 12 + 5.
  EXPECT_STREQ(list->cells[10][2], "17");
  // The other side is filled into the same widgets, so the pointers taken above stay valid.
  ShowOtherTeamBoxScore();
  EXPECT_EQ(g_BoxScoreTeam, 1);
  EXPECT_EQ(m_Layer.FindLabel(1)->text, "Ospiti");
  EXPECT_STREQ(list->cells[9][0], "C210 N.");
}

// The lists are combined: index 0 leaves a filter open, team 2 is the away side, and player 4 is
// roster row 3, since entry 0 stands for everyone.
TEST_F(MatchScreensTest, ReportFilters) {
  StartMatch(1, 2, SidesTeam0Manager);
  // The times are spread over the first, second and fourth quarters and an overtime, with two
  // lines in the same second, so each period filter has something to leave out.
  DbExecute(
      "INSERT INTO Log(Id,IdEvento,IdProtagonista,Evento,Punteggio,IdSq,IdSchema,Tempo) VALUES"
      "(1,10,0,'a','2-0',0,0,'02:10'),(2,16,3,'b','2-0',1,0,'02:10'),(3,12,3,'c','2-3',1,0,'12:00'),"
      "(4,19,1,'d','2-3',0,0,'36:30'),(5,10,3,'e','2-5',1,0,'41:00')");
  Build(BuildMatchReportScreen);
  Grid* grid = m_Layer.FindGrid(1);
  ComboBox* period = m_Layer.FindComboBox(1);
  ComboBox* player = m_Layer.FindComboBox(2);
  ComboBox* team = m_Layer.FindComboBox(3);
  EXPECT_EQ(grid->rowCount, 5);
  EXPECT_STREQ(grid->CellText(0, 0), "41:00") << "newest first";
  EXPECT_STREQ(grid->CellText(4, 0), "") << "the same second shows its time once";
  EXPECT_STREQ(grid->CellText(3, 0), "02:10");
  EXPECT_FALSE(player->enabled);

  struct Case {
    const char* what;
    int period, team, player;
    int rows;
  };
  // The second half keeps only 36:30, because 41:00 belongs to the overtime. The away player has
  // three lines: 02:10, 12:00 and 41:00.
  const Case cases[] = {
      {"the first quarter", 1, 0, 0, 2},
      {"the last five minutes", 7, 0, 0, 1},
      {"the second half leaves the overtime out", 6, 0, 0, 1},
      {"the away side's player 3", 0, 2, 4, 3},
      {"back to both sides", 0, 0, 0, 5},
  };
  for (const Case& c : cases) {
    period->selectedIndex = c.period;
    // Choosing a side rebuilds the player list and its selection, so it is done only on a change
    // and before the player is set.
    if (team->selectedIndex != c.team) {
      team->selectedIndex = c.team;
      ChooseReportTeam();
    }
    player->selectedIndex = c.player;
    FillMatchReport();
    EXPECT_EQ(grid->rowCount, c.rows) << c.what;
    EXPECT_EQ(player->enabled, c.team != 0) << c.what;
  }
  team->selectedIndex = 2;
  ChooseReportTeam();
  // The list holds the entry for everyone, the bench players and the five on court.
  EXPECT_EQ(player->itemCount, 1 + g_BenchCount[1] + 5);
  player->selectedIndex = 4;
  FillMatchReport();
  EXPECT_STREQ(grid->CellText(0, 1), "Ospiti") << "the side on the first row";
  EXPECT_STREQ(grid->CellText(1, 1), "") << "and not again";
  // Going back to both sides must drop the chosen player as well, or his filter would go on hiding
  // lines.
  team->selectedIndex = 0;
  ChooseReportTeam();
  EXPECT_FALSE(player->enabled);
  EXPECT_EQ(player->selectedIndex, 0);
  EXPECT_EQ(grid->rowCount, 5);
}

// Each line holds the score after its event: the score column shows it
// beside the line that changed it, and the time and the side only where
// they change from the row above.
TEST_F(MatchScreensTest, ReportScoresStandBesideTheLinesThatMadeThem) {
  StartMatch(1, 2, SidesTeam0Manager);
  // A foul and two free throws share the second 00:31, and the rebounds repeat the score before
  // them, so both unchanged times and unchanged scores occur.
  DbExecute(
      "INSERT INTO Log(Id,IdEvento,IdProtagonista,Evento,Punteggio,IdSq,IdSchema,Tempo) VALUES"
      "(1,19,0,'palla a due','0-0',0,0,'00:00'),(2,10,1,'canestro','2-0',0,0,'00:12'),"
      "(3,16,2,'rimbalzo','2-0',1,0,'00:20'),(4,19,3,'fallo','2-0',0,0,'00:31'),"
      "(5,12,2,'libero','2-1',1,0,'00:31'),(6,12,2,'libero','2-2',1,0,'00:31'),"
      "(7,16,1,'rimbalzo','2-2',0,0,'00:40')");
  Build(BuildMatchReportScreen);
  const std::string home = g_MatchTeamNames[0];
  const std::string away = g_MatchTeamNames[1];
  struct Row {
    const char* time;
    std::string side;
    const char* text;
    const char* score;
  };
  // Read from the bottom up, as the match went. The tip-off shows no side because the line above
  // it belongs to the home side as well, and no score because 0-0 changes nothing.
  const Row rows[] = {
      {"00:40", home, "rimbalzo", ""},  {"00:31", away, "libero", "2-2"}, {"", "", "libero", "2-1"},
      {"", home, "fallo", ""},          {"00:20", away, "rimbalzo", ""},  {"00:12", home, "canestro", "2-0"},
      {"00:00", "", "palla a due", ""},
  };
  const Grid* grid = m_Layer.FindGrid(1);
  ASSERT_EQ(grid->rowCount, 7);
  for (int r = 0; r < 7; ++r) {
    EXPECT_STREQ(grid->CellText(r, 0), rows[r].time) << "row " << r;
    EXPECT_EQ(grid->CellText(r, 1), rows[r].side) << "row " << r;
    EXPECT_STREQ(grid->CellText(r, 2), rows[r].text) << "row " << r;
    EXPECT_STREQ(grid->CellText(r, 3), rows[r].score) << "row " << r;
  }
  // The away side's lines alone: its free throws keep their scores, its
  // rebound none.
  ComboBox* team = m_Layer.FindComboBox(3);
  team->selectedIndex = 2;
  ChooseReportTeam();
  // A line's score is compared with the event before it in the whole match, not in the filtered
  // list. The rebound at 2-0 therefore stays blank, though it is the oldest line shown.
  ASSERT_EQ(grid->rowCount, 3);
  EXPECT_STREQ(grid->CellText(0, 3), "2-2");
  EXPECT_STREQ(grid->CellText(1, 3), "2-1");
  EXPECT_STREQ(grid->CellText(2, 3), "");
}

// The text is compared to the letter, spaces included. With no side chosen the condition is
// IdSq<>5; list indexes are one above the stored values, so team 2 becomes IdSq 1 and player 3
// becomes IdProtagonista 2.
TEST(MatchReport, Conditions) {
  struct Case {
    int team, player, period;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 0, "IdSq<>5  "},
      {1, 0, 1, "IdSq = 0  AND Tempo LIKE '0%:%'"},
      {2, 3, 0, "IdSq = 1 AND IdProtagonista = 2 "},
      {0, 0, 7,
       "IdSq<>5  AND (Tempo LIKE '35:%' OR Tempo LIKE '36:%' OR Tempo LIKE '37:%' OR Tempo LIKE '38:%' OR "
       "Tempo LIKE '39:%')"},
  };
  for (const Case& c : cases) {
    // The buffer must hold the longest condition, where each minute of the period is a pattern of
    // its own.
    char text[400];
    MatchReportConditions(c.team, c.player, c.period, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

}  // namespace
