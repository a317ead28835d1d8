// The toolbar: its menus and what each entry requests, the drop-down through the
// frame driver, the wizard's light, and the pictures the generator writes for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "DriveShot.h"
#include "platform/ImageFile.h"
#include "platform/KitFiles.h"
#include "setup/MainMenu.h"
#include "shell/MessageIds.h"
#include "shell/ScreenIds.h"
#include "shell/Toolbar.h"

namespace {

// Clicks the toolbar's buttons and checks what they ask for through the shell's global request
// variables, such as g_RequestedScreen and g_MessageId. Some tests call a button's handler
// directly, which leaves the request standing to be read; others send mouse clicks and run frames,
// so that the drop-down and the message box also do their work. The club, display mode and current
// screen must be set before BuildToolbar, and the layer is emptied first. kMenus holds the
// expected result of each entry and also supplies the picture names for the file check. The last
// test runs a scripted game and compares two screenshots.
constexpr int kExit = -1;  // the item asks whether to leave the game
constexpr int kNeedsClub = 1;

// Unused places carry screen 0 and the Tool_Vuoto picture, so that every menu fills all seven
// rows.
struct Entry {
  int screen;  // 0: nothing, kExit: message 10
  int needsClub;
  const char* picture;
};

// The seven menus, items 1 to 7 (item 8 always requests the desk).
const Entry kMenus[7][7] = {
    {{201, 0, "Tool_Calendari"},
     {202, 0, "Tool_Classifiche"},
     {203, 0, "Tool_Coppe"},
     {204, 0, "Tool_Eventi"},
     {205, 0, "Tool_Albodoro"},
     {0, 0, "Tool_Vuoto"},
     {0, 0, "Tool_Vuoto"}},
    {{301, 0, "Tool_StatGioc"},
     {302, 0, "Tool_StatSquad"},
     {303, 0, "Tool_StatTop50"},
     {304, 0, "Tool_StatGraph"},
     {0, 0, "Tool_Vuoto"},
     {0, 0, "Tool_Vuoto"},
     {0, 0, "Tool_Vuoto"}},
    {{401, kNeedsClub, "Tool_RostConv"},
     {402, kNeedsClub, "Tool_RostAllen"},
     {403, kNeedsClub, "Tool_RostSchemi"},
     {404, 0, "Tool_RostInfort"},
     {0, 0, "Tool_Vuoto"},
     {0, 0, "Tool_Vuoto"},
     {0, 0, "Tool_Vuoto"}},
    {{501, kNeedsClub, "Tool_MercTratt"},
     {502, 0, "Tool_MercRic"},
     {503, 0, "Tool_MercScambi"},
     {504, 0, "Tool_MercAllen"},
     {505, 0, "Tool_MercTrova"},
     {0, 0, "Tool_Vuoto"},
     {0, 0, "Tool_Vuoto"}},
    {{801, 0, "Tool_FinBilancio"},
     {802, 0, "Tool_FinAndamenti"},
     {803, 0, "Tool_FinBiglietteria"},
     {805, 0, "Tool_FinMerch"},
     {806, 0, "Tool_FinContratti"},
     {0, 0, "Tool_Vuoto"},
     {0, 0, "Tool_Vuoto"}},
    {{601, kNeedsClub, "Tool_StaffStaff"},
     {602, 0, "Tool_StaffPalmares"},
     {603, kNeedsClub, "Tool_StaffGradimenti"},
     {604, 0, "Tool_StaffContratto"},
     {0, 0, "Tool_Vuoto"},
     {0, 0, "Tool_Vuoto"},
     {0, 0, "Tool_Vuoto"}},
    {{701, 0, "Tool_OpzSalva"},
     {702, 0, "Tool_OpzOpzioni"},
     {kExit, 0, "Tool_OpzEsci"},
     {0, 0, "Tool_Vuoto"},
     {0, 0, "Tool_Vuoto"},
     {0, 0, "Tool_Vuoto"},
     {0, 0, "Tool_Vuoto"}},
};

// The tests need only a value other than 0, since 0 in g_ManagerTeam means the manager has no
// club.
constexpr int kClub = 12;

class ToolbarTest : public HeadlessShellTest {
 protected:
  void SetUp() override {
    HeadlessShellTest::SetUp();
    g_ManagerTeam[1] = kClub;
  }
  // Clearing the layer first means a later search by id finds the widgets of this build and not
  // those of an earlier one.
  static void BuildGameToolbar() {
    g_DisplayMode = DisplayModeGame;
    g_CurrentScreen = ScreenDesk;
    g_ToolbarLayer->ClearAll();
    BuildToolbar();
  }
  // Requests stay in globals after a direct click, so without this reset one entry's request could
  // pass for the next one's.
  static void ClearRequests() {
    g_RequestedScreen = g_MessageId = g_HelpRequest = g_RequestedToolbarMenu = 0;
    g_MessageCallback = NoAction;
  }
  // Items count from 0 here, so Item(0) is the top entry and Item(7) the one that leads to the
  // desk.
  static Button* Item(int item) { return g_ToolbarLayer->FindButton(kToolbarFirstItemButton + item); }
};

TEST_F(ToolbarTest, EveryMenuEntryRequestsItsScreenOrMessage) {
  for (const bool hasClub : {true, false}) {
    g_ManagerTeam[1] = hasClub ? kClub : 0;
    BuildGameToolbar();
    for (int menu = 0; menu < 7; ++menu) {
      // All menus share the same eight buttons, so they are refilled for each menu before any of
      // them is clicked.
      for (int item = 0; item < 8; ++item) FillToolbarMenuItem(menu, item);
      for (int item = 0; item < 8; ++item) {
        // The eighth item is the same in all menus and therefore not in the table.
        const Entry entry = item == 7 ? Entry{ScreenDesk, 0, "Tool_Home"} : kMenus[menu][item];
        SCOPED_TRACE("club " + std::to_string(hasClub) + " menu " + std::to_string(menu + 1) + " item " +
                     std::to_string(item + 1));
        ClearRequests();
        Item(item)->CallLeftClick();
        if (entry.screen == kExit) {
          EXPECT_EQ(g_MessageId, MsgExitToMenu);
          EXPECT_EQ(g_MessageCallback, GoToMainMenu);
          EXPECT_EQ(g_RequestedScreen, 0);
        } else if (entry.needsClub && !hasClub) {
          // A missing club must give the message instead of the screen, never both.
          EXPECT_EQ(g_MessageId, MsgNoTeamScreen);
          EXPECT_EQ(g_MessageCallback, static_cast<WidgetCallback>(NoAction));
          EXPECT_EQ(g_RequestedScreen, 0);
        } else {
          // Also covers the unused entries: their expected screen is 0, so clicking them must
          // request nothing.
          EXPECT_EQ(g_MessageId, 0);
          EXPECT_EQ(g_RequestedScreen, entry.screen);
        }
      }
    }
  }
}

TEST_F(ToolbarTest, MenuButtonsDropMenusDownFinancesNeedsAClubHelpAsksForThePage) {
  struct Case {
    int button;
    bool hasClub;
    int menu;
    int message;
    int help;
  };
  // Button 5 appears twice because it alone depends on the club: without one it gives the message
  // and drops no menu. Button 8 drops none either and asks for help on the current screen, here
  // the desk.
  const Case cases[] = {
      {1, true, 1, 0, 0},  {2, true, 2, 0, 0},  {3, false, 3, 0, 0},
      {4, false, 4, 0, 0}, {5, true, 5, 0, 0},  {5, false, 0, MsgNoTeamFinances, 0},
      {6, true, 6, 0, 0},  {7, false, 7, 0, 0}, {8, true, 0, 0, ScreenDesk},
  };
  for (const Case& c : cases) {
    g_ManagerTeam[1] = c.hasClub ? kClub : 0;
    BuildGameToolbar();
    ClearRequests();
    g_ToolbarLayer->FindButton(c.button)->CallLeftClick();
    EXPECT_EQ(g_RequestedToolbarMenu, c.menu) << c.button;
    EXPECT_EQ(g_MessageId, c.message) << c.button;
    EXPECT_EQ(g_HelpRequest, c.help) << c.button;
  }
}

TEST_F(ToolbarTest, AMenuDropsDownInSeventeenFramesAndItsItemsFollowTheClub) {
  g_ManagerTeam[1] = 0;
  BuildGameToolbar();
  ImageWidget* title = g_ToolbarLayer->FindImage(kToolbarTitleImage);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(g_ToolbarMenu, 0);
  EXPECT_EQ(Item(0)->userValue, ScreenCalendar);
  // The desk's end-of-turn button is off while the menu drops down.
  auto* endTurn = new Button;
  // A plain button is enough here: the drop-down has to switch it off and on again through the
  // screen layer.
  g_ScreenLayer->AddButton(endTurn);

  // The second round picks the menu that is already open; it must drop down again in just the same
  // way.
  for (int round = 0; round < 2; ++round) {
    Click(15, 215);  // Squadra
    EXPECT_EQ(g_RequestedToolbarMenu, ToolbarMenuSquad) << round;
    // The frames add up as 1 + 15 + 1 = 17: the state is still 1 after the sixteenth and returns
    // to 0 on the seventeenth.
    Frames(1);
    EXPECT_EQ(g_ToolbarDropState, 1) << round;
    EXPECT_FALSE(g_ToolbarLayer->Active()) << round;
    EXPECT_FALSE(endTurn->enabled) << round;
    Frames(15);
    EXPECT_EQ(g_ToolbarDropState, 1) << round;
    Frames(1);
    EXPECT_EQ(g_ToolbarDropState, 0) << round;
    EXPECT_EQ(g_ToolbarMenu, ToolbarMenuSquad) << round;
    EXPECT_EQ(title->frame, ToolbarMenuSquad) << round;
    EXPECT_TRUE(title->visible) << round;
    EXPECT_TRUE(g_ToolbarLayer->Active()) << round;
    EXPECT_TRUE(endTurn->enabled) << round;
    // The items now belong to the new menu; before the first drop the top item led to the
    // calendar.
    EXPECT_EQ(Item(0)->userValue, ScreenConvocation) << round;
  }
  // Without a club the call-up gives message 15; the infirmary opens.
  Click(80, 218);
  EXPECT_EQ(g_MessageId, MsgNoTeamScreen);
  // Lets the message box come up before the next click presses its button. The box has to be gone
  // again before the toolbar is clicked.
  Frames(2);
  Click(400, 378);
  Frames(1);
  EXPECT_EQ(g_OverlayState, OverlayNone);
  // This is 66 pixels below the first item, three rows of 22, so it hits the fourth entry, which
  // needs no club.
  Click(80, 284);
  EXPECT_EQ(g_RequestedScreen, ScreenInfirmary);
}

TEST_F(ToolbarTest, OnlyTheGameAndTheWizardHaveAToolbar) {
  // The layer is emptied for each mode, so a widget found afterwards could only come from this
  // call of BuildToolbar.
  for (int mode : {DisplayModeMainMenu, DisplayModeMatch, DisplayModePreMatch, DisplayModeMovie}) {
    g_DisplayMode = mode;
    g_ToolbarLayer->ClearAll();
    BuildToolbar();
    EXPECT_EQ(g_ToolbarLayer->FindButton(1), nullptr) << mode;
    EXPECT_EQ(g_ToolbarLayer->FindImage(1), nullptr) << mode;
    EXPECT_EQ(g_ToolbarLayer->FindTimer(1), nullptr) << mode;
  }
}

TEST_F(ToolbarTest, TheWizardLightRunsDownToTheStepsRowThenRight) {
  g_DisplayMode = DisplayModeNewGame;
  g_CurrentScreen = ScreenJerseyNumbers;  // row y 288, x 51
  g_ToolbarLayer->ClearAll();
  BuildToolbar();
  ImageWidget* light = g_ToolbarLayer->FindImage(kSetupLightImage);
  IntervalTimer* step = g_ToolbarLayer->FindTimer(kSetupLightStepTimer);
  IntervalTimer* start = g_ToolbarLayer->FindTimer(kSetupLightStartTimer);
  // Stops here if a widget is missing, since the checks below follow all three pointers.
  ASSERT_TRUE(light && step && start);
  EXPECT_FALSE(light->visible);
  EXPECT_FALSE(step->running);
  EXPECT_TRUE(start->running);

  // The start timer fires after a second of frames.
  for (int frame = 0; frame < 40 && !light->visible; ++frame) {
    KitAdvanceVirtualClock(33);
    Frames(1);
  }
  ASSERT_TRUE(light->visible);
  EXPECT_TRUE(step->running);
  EXPECT_FALSE(start->running);

  int steps = 0, lowest = 0, rightmost = 0;
  std::vector<int> frames;
  // StepSetupLight is called directly, so steps are counted without the timer. The limit of 100
  // ends the loop if the light never goes out.
  while (light->visible && steps < 100) {
    StepSetupLight();
    ++steps;
    lowest = std::max(lowest, light->y);
    rightmost = std::max(rightmost, light->x);
    // Only changes of picture are kept, which shrinks the whole run to four entries.
    if (frames.empty() || frames.back() != light->frame) frames.push_back(light->frame);
  }
  // From y 93 down to 288 is 195 pixels, or 39 steps of 5. From x 12 to 57 is 45 pixels, or 5
  // steps of 9; four steps would reach only 48, short of the row's x of 51.
  EXPECT_EQ(steps, 46);  // 39 down, 1 turning, 5 right, 1 ending
  EXPECT_EQ(lowest, 288);
  EXPECT_EQ(rightmost, 57);
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 1}));
  // The light is back where it began, with the step timer off and the start timer running, so the
  // next run can begin the same way.
  EXPECT_EQ(light->x, 12);
  EXPECT_EQ(light->y, 93);
  EXPECT_FALSE(step->running);
  EXPECT_TRUE(start->running);
}

// Width, height and picture name of each file the boxes and the toolbar load.
struct PictureSize {
  std::string file;
  int width;
  int height;
};

TEST(BoxPicturesTest, EveryPictureIsThereAtItsStripSize) {
  // A width is written as the number of pictures in the strip times the width of one: the title
  // strip has one 40 pixel title for each of the seven menus, and the light has three pictures of
  // 17.
  std::vector<PictureSize> pictures = {
      {"Graphics/Btn/MsgBox_Ok.rvk", 4 * 88, 26}, {"Graphics/Btn/MsgBox_Annulla.rvk", 4 * 88, 26},
      {"Graphics/GUI/Msgbox_Head.rvk", 400, 30},  {"Graphics/Tool/Titoli_Tool.rvk", 7 * 40, 230},
      {"Graphics/Tool/luce.rvk", 3 * 17, 15},     {"Graphics/Tool/Tool_Home.rvk", 15 * 90, 20},
  };
  for (const char* name : {"Btn_Calendari", "Btn_Statistiche", "Btn_Squadra", "Btn_Mercato", "Btn_Finanze",
                           "Btn_Dirigenza", "Btn_Opzioni", "Btn_Help"})
    pictures.push_back({std::string("Graphics/Tool/") + name + ".rvk", 4 * 40, 40});
  // Takes the names from kMenus, so an entry added there has its picture checked too.
  for (const auto& menu : kMenus)
    for (const Entry& entry : menu)
      pictures.push_back({std::string("Graphics/Tool/") + entry.picture + ".rvk", 15 * 90, 20});
  for (const PictureSize& p : pictures) {
    int width = 0, height = 0;
    std::vector<uint16_t> pixels;
    // An unreadable file ends the test because there is no size to compare; a wrong size is
    // reported and the loop goes on.
    ASSERT_TRUE(ReadImageFile(p.file, &width, &height, &pixels)) << p.file;
    EXPECT_EQ(width, p.width) << p.file;
    EXPECT_EQ(height, p.height) << p.file;
  }
}

// Uses EXPECT for the width because GoogleTest's ASSERT macros work only in functions that return
// void.
std::vector<uint16_t> ShotPixels(const std::filesystem::path& png) {
  int width = 0, height = 0;
  std::vector<uint16_t> pixels = ReadDriveShot(png, &width, &height);
  EXPECT_EQ(width, 800) << png;
  return pixels;
}

// The game toolbar over the master database's working copy, headless.
TEST(ToolbarDriveTest, TheToolbarDrawsAndDropsDownInTheGame) {
  const auto dir = DriveScratchDir();
  const std::string before = (dir / "before.png").string();
  const std::string after = (dir / "after.png").string();
  // The first shot is taken before any menu is chosen, the second after the statistics menu has
  // dropped down. The click at 400 378 closes the message box in between, so that the next click
  // reaches the toolbar. The commands message and screen print the two numbers checked below.
  const std::string script = "frames 2\nkey x\nsettle\ngoto 100\nsettle\nshot " + before +
                             "\nclick 15 315\nsettle\nmessage\nclick 400 378\nframes 2\n"
                             "click 15 165\nsettle\nshot " +
                             after + "\nclick 80 218\nsettle\nscreen\nquit\n";
  const DriveResult run = RunDrive(script, {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Finanze without a club gives message 16; the statistics menu's first item leads to 301.
  EXPECT_EQ(run.out, "16\n301\n");
  // The title strip shows the statistics menu's title instead of the calendar menu's.
  const std::vector<uint16_t> first = ShotPixels(before);
  const std::vector<uint16_t> second = ShotPixels(after);
  // The loop below indexes rows of 800 pixels, so both shots must have the full size first.
  ASSERT_EQ(first.size(), 800u * 600u);
  ASSERT_EQ(second.size(), first.size());
  int changed = 0;
  // Compares a block of 36 by 225 pixels inside the title strip, 8100 in all, and more than 300 of
  // them must differ. A pixel's index is y * 800 + x.
  for (int y = 180; y < 405; ++y)
    for (int x = 132; x < 168; ++x) changed += first[y * 800 + x] != second[y * 800 + x];
  EXPECT_GT(changed, 300);
}

}  // namespace
