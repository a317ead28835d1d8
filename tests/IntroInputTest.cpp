// Input during the intro: Esc stops the movie, clicks made to get through it
// never reach the main menu, and a close request during the splash ends the
// program at once.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "platform/KitCdAudio.h"
#include "platform/KitEvents.h"
#include "shell/CdMusic.h"
#include "shell/IntroMovie.h"
#include "shell/Main.h"
#include "shell/MoviePlayer.h"
#include "shell/ScreenDispatcher.h"

namespace {

// Where the main menu's "Esci" sits, under the pointer's first place.
constexpr int kButtonX = 400;
constexpr int kButtonY = 265;
constexpr int kPointerX = 420;
constexpr int kPointerY = 300;

int g_Clicks = 0;
void OnClick() { ++g_Clicks; }

void DrainEvents() {
  KitEvent event;
  while (KitPollEvent(&event)) {
  }
}

class IntroInput : public HeadlessShellTest {
 protected:
  void SetUp() override {
    HeadlessShellTest::SetUp();
    DrainEvents();
    // An empty disc folder: the music that follows the movie stays silent.
    m_Folder = std::filesystem::temp_directory_path() / ("tarvola-intro-" + std::to_string(getpid()));
    std::filesystem::create_directories(m_Folder);
    KitCdAudioSetFolder(m_Folder.string());
    g_Clicks = 0;
    g_AppActive = 1;
    auto* button = new Button;
    button->cellWidth = 55;
    button->cellHeight = 115;
    button->Move(kButtonX, kButtonY);
    button->onLeftClick = OnClick;
    g_ScreenLayer->AddButton(button);
    g_Input->InjectMouseMove(kPointerX, kPointerY);
    g_MovieSkip = 0;
    g_DisplayMode = DisplayModeMovie;
    StartIntroMovie();
  }
  void TearDown() override {
    DrainEvents();
    delete g_Movie;
    g_Movie = nullptr;
    DeleteCdAudio();
    KitCdAudioSetFolder(std::string());
    std::filesystem::remove_all(m_Folder);
    g_MovieSkip = 0;
    HeadlessShellTest::TearDown();
  }

  // Movie frames as the main loop runs them; the number run until the movie ended.
  static int MovieFrames(int limit) {
    int frames = 0;
    for (; g_DisplayMode == DisplayModeMovie && frames < limit; ++frames) {
      StepIntroMovie();
      KitAdvanceVirtualClock(kFrameMs);
    }
    return frames;
  }

  std::filesystem::path m_Folder;
};

TEST_F(IntroInput, EscStopsTheMovieThroughTheMessageLoop) {
  // Esc as the platform sends it: the key press, its character 27, the release.
  KitPushEvent(KitEvent{KitEventKey, 0});
  KitPushEvent(KitEvent{KitEventChar, 27});
  KitPushEvent(KitEvent{KitEventKey, 0});
  int exitCode = 0;
  int passes = 0;
  for (; g_DisplayMode == DisplayModeMovie && passes < 10; ++passes)
    ASSERT_TRUE(RunMessageLoopPass(&exitCode));
  // One frame shows, the next one ends the movie.
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(g_DisplayMode, DisplayModeMainMenu);
}

TEST_F(IntroInput, AClickDuringTheMovieDoesNotReachTheMenu) {
  MovieFrames(3);
  g_Input->InjectButton(KitKeyMouseLeft, true);
  MovieFrames(1);
  g_Input->InjectButton(KitKeyMouseLeft, false);
  g_MovieSkip = 1;
  MovieFrames(10);
  ASSERT_EQ(g_DisplayMode, DisplayModeMainMenu);
  Frames(4);
  EXPECT_EQ(g_Clicks, 0);
  // A click on the menu itself works.
  Click(kPointerX, kPointerY);
  EXPECT_EQ(g_Clicks, 1);
}

TEST_F(IntroInput, AButtonHeldFromTheMovieIntoTheMenuClicksNothing) {
  MovieFrames(3);
  g_Input->InjectButton(KitKeyMouseLeft, true);
  g_MovieSkip = 1;
  MovieFrames(10);
  ASSERT_EQ(g_DisplayMode, DisplayModeMainMenu);
  Frames(3);  // still held over the button
  g_Input->InjectButton(KitKeyMouseLeft, false);
  Frames(2);
  EXPECT_EQ(g_Clicks, 0);
  Click(kPointerX, kPointerY);
  EXPECT_EQ(g_Clicks, 1);
}

// The whole program run from its entry point: it registers the builders of
// its screens, which a test after it must not find.
class SplashClose : public ::testing::Test {
 protected:
  void SetUp() override { m_Built = BuiltScreenIds(); }
  void TearDown() override {
    for (int id : BuiltScreenIds())
      if (std::find(m_Built.begin(), m_Built.end(), id) == m_Built.end()) RegisterScreenBuilder(id, nullptr);
    unsetenv("TARVOLA_HEADLESS");
  }

  std::vector<int> m_Built;
};

TEST_F(SplashClose, ACloseRequestDuringTheSplashEndsTheProgramAtOnce) {
  setenv("TARVOLA_HEADLESS", "1", 1);
  KitUseVirtualClock(0, 0);
  DrainEvents();
  KitPushEvent(KitEvent{KitEventChar, 'a'});  // typed first, then the window is closed
  KitPushEvent(KitEvent{KitEventClose, 0});
  EXPECT_EQ(WinMain(), 0);
  // Only the splash's fade-in ran; no movie started, and the objects are gone.
  EXPECT_LE(KitTicks(), 1100u);
  EXPECT_EQ(g_Movie, nullptr);
  EXPECT_EQ(g_Screen, nullptr);
  EXPECT_EQ(g_Input, nullptr);
  KitEvent left;
  EXPECT_FALSE(KitPollEvent(&left));
}

}  // namespace
