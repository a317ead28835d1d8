// The main menu and the credits: their widgets, choices and the fresh copy of
// the master database.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "db/DbConnection.h"
#include "platform/KitFatal.h"
#include "platform/KitSurface.h"
#include "season/SeasonGlobals.h"
#include "setup/MainMenu.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"

namespace {

// Thrown out of the fatal handler, the error reaches gtest as an exception, which fails the
// running test and lets the others go on.
void ThrowFatal(const std::string& text) { throw std::runtime_error(text); }

// The count comes back as the query's text, so callers compare it with strings such as "0". The
// table name is pasted into the SQL as it stands, so pass plain literals. A result without rows
// makes at() throw.
std::string CountRows(const char* table) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(std::string("SELECT COUNT(*) FROM ") + table, &names, &rows);
  return rows.at(0).at(0);
}

MouseState MouseAt(int x, int y, bool left) {
  MouseState m;
  m.x = x;
  m.y = y;
  m.buttons = left ? 1 : 0;
  return m;
}

// Gives each test layers of its own and a working database in a temporary folder. The process id
// in the folder's name keeps test programs running at the same time apart.
class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KitSetFatalHandler(ThrowFatal);
    m_Folder = std::filesystem::temp_directory_path() / ("tarvola-menu-" + std::to_string(getpid()));
    std::filesystem::create_directories(m_Folder);
    // Must come before a test builds the main menu, since that build writes and opens the working
    // copy at this path.
    DbSetWorkingDatabasePath((m_Folder / "tmp.rvk").string());
    CreateLayers();
    g_RequestedScreen = 0;
    g_MessageId = 0;
    g_MessageCallback = NoAction;
    g_QuitRequested = 0;
  }
  void TearDown() override {
    DestroyLayers();
    // The connection is closed before its path is cleared and the folder holding the database file
    // is deleted.
    DbCloseConnection();
    DbSetWorkingDatabasePath("");
    std::filesystem::remove_all(m_Folder);
    g_RequestedScreen = 0;
    g_MessageId = 0;
    g_MessageCallback = NoAction;
    g_QuitRequested = 0;
    // Goes last, so that a fatal error during the cleanup above still meets the throwing handler.
    KitSetFatalHandler(nullptr);
  }
  // Hover, press and release at (x, y) through the screen layer.
  static void Click(int x, int y) {
    g_ScreenLayer->HandleInput(nullptr, MouseAt(x, y, false), 0, 1);
    g_ScreenLayer->HandleInput(nullptr, MouseAt(x, y, true), 0, 1);
    g_ScreenLayer->HandleInput(nullptr, MouseAt(x, y, false), 0, 1);
  }

  std::filesystem::path m_Folder;
};

TEST_F(MainMenuTest, EachVisitStartsFromAFreshCopyOfTheMaster) {
  BuildMainMenuScreen();
  ASSERT_TRUE(g_DbConnection.IsOpen());
  EXPECT_EQ(g_MessageId, 0);
  const std::string clubs = CountRows("Squadre");
  // Emptying the table marks the present copy: the old count can return only if the second build
  // replaces the database.
  DbExecute("DELETE FROM Squadre");
  EXPECT_EQ(CountRows("Squadre"), "0");
  g_ScreenLayer->ClearAll();
  BuildMainMenuScreen();
  EXPECT_EQ(CountRows("Squadre"), clubs);
}

TEST_F(MainMenuTest, FourButtonsWithTheirValues) {
  BuildMainMenuScreen();
  struct Expected {
    int x, y, width, height;
  } expected[] = {{100, 110, 285, 90}, {105, 435, 285, 90}, {35, 240, 65, 170}, {400, 265, 55, 115}};
  for (int id = 1; id <= 4; ++id) {
    const Button* b = g_ScreenLayer->FindButton(id);
    ASSERT_NE(b, nullptr) << id;
    // Button ids start at 1 and the table at 0, so id 3 reads expected[2], the button of 65 by 170
    // at (35, 240).
    const Expected& e = expected[id - 1];
    EXPECT_EQ((std::vector<int>{b->x, b->y, b->cellWidth, b->cellHeight}),
              (std::vector<int>{e.x, e.y, e.width, e.height}))
        << id;
    EXPECT_EQ(b->userValue, id);
    EXPECT_EQ(b->staticFrames, 3);
    EXPECT_EQ(b->animationFrameCount, 0);
    EXPECT_TRUE(b->tooltip.empty());
    // The generated strip holds the unused cell 0 and the three frames.
    ASSERT_NE(b->Image(), nullptr);
    // For button 1 the strip is 4 * 285 = 1140 pixels wide, although staticFrames is 3.
    EXPECT_EQ(b->Image()->Width(), 4 * e.width) << id;
    EXPECT_EQ(b->Image()->Height(), e.height) << id;
  }
  EXPECT_EQ(g_ScreenLayer->FindButton(5), nullptr);
}

// Under the game's name, the season of the game left last, or the first.
TEST_F(MainMenuTest, TheSeasonIsTheLastGames) {
  const int saved = g_SeasonYear;
  for (const auto& [year, text] :
       {std::pair{2002, "Stagione 2002-2003"}, std::pair{2008, "Stagione 2008-2009"}}) {
    // Set before the build, which composes the label's text from it.
    g_SeasonYear = year;
    g_ScreenLayer->ClearAll();
    BuildMainMenuScreen();
    const Label* season = g_ScreenLayer->FindLabel(1);
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->text, text);
  }
  g_SeasonYear = saved;
}

TEST_F(MainMenuTest, ChoicesRequestScreensOrTheQuitQuestion) {
  struct Case {
    int choice;
    int screen;
    int message;
  } cases[] = {
      {MainMenuNewGame, ScreenManagers, 0},
      {MainMenuLoad, ScreenSaveLoad, 0},
      {MainMenuCredits, ScreenCredits, 0},
      {MainMenuQuit, 0, MsgQuitGame},
      {0, 0, 0},
      {5, 0, 0},
  };
  for (const Case& c : cases) {
    // Both are cleared for each case, so a request left by the one before cannot pass for this
    // one's. Choices 0 and 5 lie just outside the button values 1 to 4 and must request nothing.
    g_RequestedScreen = g_MessageId = 0;
    OnMainMenuButton(c.choice);
    EXPECT_EQ(g_RequestedScreen, c.screen) << c.choice;
    EXPECT_EQ(g_MessageId, c.message) << c.choice;
  }
}

TEST_F(MainMenuTest, EsciAsksBeforeQuitting) {
  BuildMainMenuScreen();
  // Inside button 4, which spans x 400 to 455 and y 265 to 380.
  Click(427, 320);
  EXPECT_EQ(g_MessageId, MsgQuitGame);
  EXPECT_EQ(g_MessageCallback, &QuitProgram);
  EXPECT_EQ(g_QuitRequested, 0);
  // Stands for the player's consent: the click only stores the callback, and quitting is requested
  // once it runs.
  g_MessageCallback();
  EXPECT_EQ(g_QuitRequested, 1);
}

TEST_F(MainMenuTest, AbandoningTheSetupAsksAndThenGoesToTheMenu) {
  ConfirmAbandonSetup();
  EXPECT_EQ(g_MessageId, MsgAbandonSetup);
  EXPECT_EQ(g_RequestedScreen, 0);
  g_MessageCallback();
  EXPECT_EQ(g_RequestedScreen, ScreenMainMenu);
}

TEST_F(MainMenuTest, CreditsLeadBackToTheMenu) {
  // The version label's font is compared with g_FontGood below, so the fonts are loaded before the
  // screen is built.
  LoadFonts();
  BuildCreditsScreen();
  const Button* back = g_ScreenLayer->FindButton(1);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ((std::vector<int>{back->x, back->y, back->cellWidth, back->cellHeight}),
            (std::vector<int>{310, 535, 180, 40}));
  EXPECT_EQ(back->animationFrameCount, 9);
  const Label* version = g_ScreenLayer->FindLabel(1);
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text, "Patch 1.0");
  EXPECT_EQ(version->x, 10);
  EXPECT_EQ(version->y, 580);
  EXPECT_EQ(version->font, g_FontGood);
  // The centre of the back button: 310 + 180 / 2 = 400 and 535 + 40 / 2 = 555.
  Click(400, 555);
  EXPECT_EQ(g_RequestedScreen, ScreenMainMenu);
}

TEST_F(MainMenuTest, AFailedResetIsTriedAgainBeforeANewGame) {
  BuildMainMenuScreen();
  // With the table emptied, the nonzero count at the end can come only from a new copy.
  DbExecute("DELETE FROM Squadre");
  // A folder where the copy's temporary file would go makes the copy fail.
  const std::filesystem::path blocker = DbWorkingDatabasePath() + ".tmp" + std::to_string(::getpid());
  std::filesystem::create_directories(blocker);
  g_ScreenLayer->ClearAll();
  BuildMainMenuScreen();
  EXPECT_EQ(g_MessageId, MsgFileCopyFailed);
  // Cleared so that the same message, seen again below, proves that New Game itself retried the
  // copy. While the copy fails, no screen is requested.
  g_MessageId = 0;
  OnMainMenuButton(MainMenuNewGame);
  EXPECT_EQ(g_RequestedScreen, 0);
  EXPECT_EQ(g_MessageId, MsgFileCopyFailed);
  // The old working copy went before the copy, to leave room for the new one.
  EXPECT_FALSE(g_DbConnection.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(DbWorkingDatabasePath()));
  std::filesystem::remove(blocker);
  g_MessageId = 0;
  // With the folder gone the retry succeeds within this one call, which restores the database and
  // then requests the managers' screen.
  OnMainMenuButton(MainMenuNewGame);
  EXPECT_EQ(g_RequestedScreen, ScreenManagers);
  EXPECT_EQ(g_MessageId, 0);
  EXPECT_NE(CountRows("Squadre"), "0");
}

}  // namespace
