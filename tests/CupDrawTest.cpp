// The cup draw of a new game, built headless on the generated master
// database: the reveal order, the buttons of each stage, the sped-up reveal
// and a new game starting again with the Coppa Europa.

#include <gtest/gtest.h>

#include <string>

#include "HeadlessShell.h"
#include "SetupWorld.h"
#include "setup/CupDrawScreen.h"
#include "setup/JerseyNumbersScreen.h"
#include "setup/SponsorRows.h"
#include "shell/FrameRequests.h"
#include "shell/GameRandom.h"
#include "shell/ScreenIds.h"

namespace {

// Widget ids of screen 7, by kind.
constexpr int kLastClubLabel = 25;
constexpr int kRevealTimer = 1;
constexpr int kAvantiButton = 1;
constexpr int kAutoButton = 3;
constexpr int kIniziaButton = 4;

class CupDrawTest : public SetupWorld, protected HeadlessShell {
 protected:
  void SetUp() override {
    SetupWorld::SetUp();
    OpenShell();
    g_RequestedScreen = 0;
    g_NumManagers = 1;
    g_ManagerTeam[1] = 3;
    GameSrand(5);
    CreateEuropeanGroups();
    g_CupDrawStage = 1;
    BuildCupDrawScreen();
  }
  void TearDown() override {
    g_ScreenLayer->ClearAll();
    CloseShell();
    SetupWorld::TearDown();
  }
  static std::string Slot(int id) { return g_ScreenLayer->FindLabel(id)->text; }
  static bool Enabled(int id) { return g_ScreenLayer->FindButton(id)->enabled; }
  static std::string ClubName(int id) {
    return Text("SELECT Nome FROM Squadre WHERE Id=" + std::to_string(id));
  }
  // The clubs of a group in draw order: home then away of each round-one fixture.
  static std::vector<std::string> GroupClubs(const char* table, int group) {
    std::vector<std::string> clubs;
    for (const auto& row : Rows(std::string("SELECT Casa, Fuori FROM ") + table +
                                " WHERE Fase=1 AND NGiornata=1 AND Girone=" + std::to_string(group)))
      for (const std::string& id : row) clubs.push_back(ClubName(std::stoi(id)));
    return clubs;
  }
};

TEST_F(CupDrawTest, ClubsAreRevealedPositionByPositionAcrossTheGroups) {
  StartCupDrawStage();
  EXPECT_FALSE(Enabled(kAvantiButton));
  EXPECT_FALSE(Enabled(kIniziaButton));
  EXPECT_TRUE(Enabled(kAutoButton));
  const auto a = GroupClubs("CalEuro", 1), b = GroupClubs("CalEuro", 2), c = GroupClubs("CalEuro", 3);
  ASSERT_EQ(a.size(), 8u);
  // A1, B1, C1, then A2: slots 1, 9, 17, 2.
  const struct {
    int slot;
    std::string club;
  } reveals[] = {{1, a[0]}, {9, b[0]}, {17, c[0]}, {2, a[1]}};
  for (const auto& reveal : reveals) {
    RevealNextDrawnTeam();
    EXPECT_EQ(Slot(reveal.slot), reveal.club) << reveal.slot;
    EXPECT_EQ(Slot(kLastClubLabel), reveal.club);
  }
  EXPECT_EQ(Slot(10), "----------");
}

TEST_F(CupDrawTest, EachStageEndsWithItsButtonsAndAvantiLeadsToTheFriendlies) {
  StartCupDrawStage();
  SpeedUpCupDraw();
  EXPECT_EQ(g_ScreenLayer->FindTimer(kRevealTimer)->period, 1);
  EXPECT_FALSE(Enabled(kAutoButton));
  // One club a frame: the 24 clubs end the stage.
  for (int k = 0; k < 24; ++k) RevealNextDrawnTeam();
  EXPECT_EQ(g_CupDrawStage, 2);
  EXPECT_FALSE(g_ScreenLayer->FindTimer(kRevealTimer)->running);
  EXPECT_TRUE(Enabled(kAvantiButton) && Enabled(kAutoButton) && Enabled(kIniziaButton));
  EXPECT_EQ(Slot(24), GroupClubs("CalEuro", 3).back());
  // The Super Lega: the layer is rebuilt at one club a second.
  StartCupDrawStage();
  EXPECT_EQ(g_ScreenLayer->FindTimer(kRevealTimer)->period, 1000);
  EXPECT_TRUE(g_ScreenLayer->FindTimer(kRevealTimer)->running);
  EXPECT_TRUE(Enabled(kAutoButton));
  EXPECT_EQ(Slot(1), "----------");
  for (int k = 0; k < 24; ++k) RevealNextDrawnTeam();
  EXPECT_EQ(g_CupDrawStage, 3);
  EXPECT_TRUE(Enabled(kAvantiButton));
  EXPECT_FALSE(Enabled(kIniziaButton));
  EXPECT_EQ(g_RequestedScreen, 0);
  StartCupDrawStage();
  EXPECT_EQ(g_RequestedScreen, ScreenFriendlies);
}

TEST_F(CupDrawTest, AManagerOfASuperLegaClubSeesHisMarkerOnlyInTheSecondStage) {
  g_ManagerTeam[1] = Int("SELECT Id FROM Squadre WHERE Coppe=14 ORDER BY Id");
  ASSERT_GT(g_ManagerTeam[1], 0);
  g_ScreenLayer->ClearAll();
  BuildCupDrawScreen();
  StartCupDrawStage();
  for (int k = 0; k < 24; ++k) RevealNextDrawnTeam();
  EXPECT_FALSE(g_ScreenLayer->FindIconStrip(2)->iconVisible[0]);
  StartCupDrawStage();
  for (int k = 0; k < 24; ++k) RevealNextDrawnTeam();
  EXPECT_TRUE(g_ScreenLayer->FindIconStrip(2)->iconVisible[0]);
}

TEST_F(CupDrawTest, ANewGameStartsTheDrawAgainWithTheCoppaEuropa) {
  StartCupDrawStage();
  for (int k = 0; k < 24; ++k) RevealNextDrawnTeam();
  ASSERT_EQ(g_CupDrawStage, 2);
  // Abandoned here; the next game passes the jersey numbers again.
  g_ScreenLayer->ClearAll();
  BuildJerseyNumbersScreen();
  EXPECT_EQ(g_CupDrawStage, 1);
}

}  // namespace
