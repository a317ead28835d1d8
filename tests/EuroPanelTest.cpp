// The European team picker through the frame driver, over a small club table.
#include <string>

#include "DbTestDatabase.h"
#include "HeadlessShell.h"
#include "shell/ScreenDispatcher.h"

namespace {

int g_Picked = 0;
int g_Callbacks = 0;

void OnPicked() {
  ++g_Callbacks;
  g_Picked = g_EuroPanelTeam;
}

constexpr int kListX = 420;
constexpr int kListY = 368;
constexpr int kRowHeight = 15;

class EuroPanel : public DbTestDatabase, protected HeadlessShell {
 protected:
  const char* ExtraSql() const override {
    return "INSERT INTO Squadre (Id, Nome, IdCampionato, Girone, Coppe) VALUES"
           " (5,'Cervi',1,1,0), (6,'Aquile',1,1,13), (7,'Bisonti',1,1,0), (8,'Delfini',1,2,0),"
           " (20,'Lupi',7,1,14), (21,'Gazzelle',8,1,14), (22,'Orche',7,1,13), (23,'Tassi',2,1,14)";
  }

  void SetUp() override {
    DbTestDatabase::SetUp();
    OpenShell(10, 10);
    g_DisplayMode = DisplayModeGame;
    g_CurrentScreen = ScreenDesk;
    g_EuroPanelLeague = 1;
    g_EuroPanelGroup = 1;
    g_EuroPanelOthersEnabled = 1;
    g_EuroPanelCallback = OnPicked;
    g_Picked = g_Callbacks = 0;
  }

  void TearDown() override {
    if (g_EuroPanelState != EuroPanelHidden) CloseEuroPanel();
    g_EuroPanelCallback = NoAction;
    CloseShell();
    g_DisplayMode = DisplayModeMovie;
    DbTestDatabase::TearDown();
  }

  static void Open() {
    g_EuroPanelState = EuroPanelOpening;
    Frames(10);
  }
  static std::string Cell(int list, int row, int column) {
    return g_EuroPanelLayer->FindListBox(list)->cells[row][column];
  }
};

TEST_F(EuroPanel, SlidesInPicksAClubAndSlidesOutToTheCallback) {
  g_EuroPanelState = EuroPanelOpening;
  RunFrame(0);
  EXPECT_EQ(g_EuroPanelX, 760);
  EXPECT_FALSE(g_ScreenLayer->Active());
  Frames(9);
  ASSERT_EQ(g_EuroPanelState, EuroPanelOpen);
  EXPECT_EQ(g_EuroPanelX, 387);
  EXPECT_EQ(g_EuroPanelLayer->FindListBox(EuroListLeft)->x, kListX);
  EXPECT_EQ(g_EuroPanelLayer->FindButton(EuroButtonClose)->x, 418);
  // The clubs of Serie A1 of Italy by name; the table has fewer than the league's format.
  EXPECT_EQ(Cell(1, 0, 0), "Aquile");
  EXPECT_EQ(Cell(1, 1, 0), "Bisonti");
  EXPECT_EQ(Cell(1, 2, 0), "Cervi");
  EXPECT_EQ(Cell(1, 2, 1), "5");
  EXPECT_EQ(Cell(1, 3, 0), "");
  EXPECT_EQ(g_EuroPanelLayer->FindImage(EuroImageTitle)->frame, 1);

  Click(kListX + 40, kListY + 1 * kRowHeight + 7);
  EXPECT_EQ(g_EuroPanelTeam, 7);
  EXPECT_EQ(g_EuroPanelState, EuroPanelClosing);
  Frames(12);
  EXPECT_EQ(g_EuroPanelState, EuroPanelHidden);
  EXPECT_EQ(g_Callbacks, 1);
  EXPECT_EQ(g_Picked, 7);
  EXPECT_EQ(g_EuroMapSurface, nullptr);
  EXPECT_TRUE(g_ScreenLayer->Active());
  EXPECT_TRUE(g_HeaderLayer->Active());
}

TEST_F(EuroPanel, AnEmptyRowPicksNothingAndTheCloseButtonCallsNoCallback) {
  Open();
  Click(kListX + 40, kListY + 8 * kRowHeight + 7);
  EXPECT_EQ(g_EuroPanelTeam, 0);
  EXPECT_EQ(g_EuroPanelState, EuroPanelOpen);
  Click(418 + 15, 87 + 15);
  EXPECT_EQ(g_EuroPanelState, EuroPanelClosing);
  Frames(12);
  EXPECT_EQ(g_EuroPanelState, EuroPanelHidden);
  EXPECT_EQ(g_Callbacks, 0);
  EXPECT_EQ(g_Cursor->BusyCount(), 0);
  EXPECT_TRUE(g_ScreenLayer->Active());
}

TEST_F(EuroPanel, LeaguesGroupsAndTheOtherClubs) {
  Open();
  // The group boxes are a radio pair; the checked box clicked again stays checked.
  OnEuroGroupCheck(EuroCheckGroup1);  // as if the click had unticked it
  EXPECT_TRUE(g_EuroPanelLayer->FindCheckBox(EuroCheckGroup1)->checked);
  EXPECT_EQ(Cell(1, 0, 0), "Aquile");
  CheckBox* second = g_EuroPanelLayer->FindCheckBox(EuroCheckGroup2);
  second->checked = true;  // the click ticked it
  OnEuroGroupCheck(EuroCheckGroup2);
  EXPECT_FALSE(g_EuroPanelLayer->FindCheckBox(EuroCheckGroup1)->checked);
  EXPECT_EQ(g_EuroPanelGroup, 2);
  EXPECT_EQ(Cell(1, 0, 0), "Delfini");
  EXPECT_EQ(g_EuroPanelLayer->FindImage(EuroImageTitle)->frame, 2);

  // "Altre", group 2: the clubs outside the six leagues in the Super Lega.
  OnEuroLeagueButton(7);
  EXPECT_EQ(Cell(1, 0, 0), "Gazzelle");
  EXPECT_EQ(Cell(1, 1, 0), "Lupi");
  EXPECT_EQ(Cell(1, 2, 0), "");
  EXPECT_EQ(g_EuroPanelLayer->FindImage(EuroImageTitle)->frame, 13);

  // The league already shown is not filled again.
  std::snprintf(g_EuroPanelLayer->FindListBox(EuroListLeft)->cells[0][0], kListBoxCellSize, "changed");
  OnEuroLeagueButton(7);
  EXPECT_EQ(Cell(1, 0, 0), "changed");
  OnEuroLeagueButton(2);
  EXPECT_EQ(g_EuroPanelLeague, 2);
  EXPECT_EQ(g_EuroPanelLayer->FindImage(EuroImageTitle)->frame, 4);
}

TEST_F(EuroPanel, ARefilledListTakesAClickOnTheRowSelectedBefore) {
  g_EuroPanelGroup = 2;
  Open();
  // Serie A2 has one club: the second row is empty and picks nothing, but is selected.
  Click(kListX + 40, kListY + 1 * kRowHeight + 7);
  EXPECT_EQ(g_EuroPanelTeam, 0);
  // Serie A1 puts "Bisonti" in that row; a click on it is a choice.
  g_EuroPanelLayer->FindCheckBox(EuroCheckGroup1)->checked = true;
  OnEuroGroupCheck(EuroCheckGroup1);
  ASSERT_EQ(Cell(1, 1, 0), "Bisonti");
  Click(kListX + 40, kListY + 1 * kRowHeight + 7);
  EXPECT_EQ(g_EuroPanelTeam, 7);
  Frames(12);
  EXPECT_EQ(g_Picked, 7);
}

TEST_F(EuroPanel, ARequestToOpenItWhileItIsOutIsIgnored) {
  Open();
  g_EuroPanelState = EuroPanelOpening;
  Frames(3);
  EXPECT_EQ(g_EuroPanelState, EuroPanelOpen);
  EXPECT_EQ(g_EuroPanelX, 387);
  EXPECT_EQ(g_EuroPanelLayer->FindListBox(EuroListLeft)->x, kListX);

  // While it slides out, it goes on sliding out and gives the screen its input back.
  Click(418 + 15, 87 + 15);
  Frames(2);
  g_EuroPanelState = EuroPanelOpening;
  Frames(12);
  EXPECT_EQ(g_EuroPanelState, EuroPanelHidden);
  EXPECT_TRUE(g_ScreenLayer->Active());
  EXPECT_TRUE(g_ToolbarLayer->Active());
  EXPECT_EQ(g_Cursor->BusyCount(), 0);

  // Hidden again, a request opens it as ever.
  Open();
  EXPECT_EQ(g_EuroPanelState, EuroPanelOpen);
}

// The club the picker would choose belongs to the screen that opened it: a
// screen change takes the picker away whatever its slide, and no callback runs.
TEST_F(EuroPanel, AScreenChangeTakesItAwayAndChoosesNothing) {
  RegisterScreenBuilder(ScreenCredits, nullptr);
  const struct {
    const char* when;
    int framesOut;  // frames of the slide before the change
    bool pick;      // a club picked, the slide out begun
  } cases[] = {{"sliding in", 3, false}, {"out", 10, false}, {"sliding out after a pick", 10, true}};
  for (const auto& c : cases) {
    g_CurrentScreen = ScreenDesk;
    g_EuroPanelState = EuroPanelOpening;
    Frames(c.framesOut);
    if (c.pick) {
      Click(kListX + 40, kListY + 7);
      Frames(2);
      ASSERT_EQ(g_EuroPanelState, EuroPanelClosing) << c.when;
    }
    g_RequestedScreen = ScreenCredits;
    Frames(8);
    EXPECT_EQ(g_CurrentScreen, ScreenCredits) << c.when;
    EXPECT_EQ(g_EuroPanelState, EuroPanelHidden) << c.when;
    EXPECT_EQ(g_EuroPanelFrame, 0) << c.when;
    EXPECT_EQ(g_EuroMapSurface, nullptr) << c.when;
    EXPECT_EQ(g_Callbacks, 0) << c.when;
    EXPECT_EQ(g_Cursor->BusyCount(), 0) << c.when;
    EXPECT_TRUE(g_ToolbarLayer->Active()) << c.when;
    EXPECT_TRUE(g_HeaderLayer->Active()) << c.when;
  }
}

TEST_F(EuroPanel, TheNewGameTeamChoiceOpensItWithoutTheOtherClubs) {
  g_EuroPanelOthersEnabled = 0;
  g_EuroPanelLeague = 2;
  Open();
  EXPECT_FALSE(g_EuroPanelLayer->FindButton(EuroButtonOthers)->enabled);
  EXPECT_EQ(Cell(1, 0, 0), "Tassi");
  EXPECT_EQ(g_EuroPanelLayer->FindImage(EuroImageTitle)->frame, 3);
}

}  // namespace
