// The options screen on the generated world: the two options stored the
// moment they change, the switches, and the disc player on a disc of the
// test's own (tracks 3 and 7 of 415 s).

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "MasterCopyWorld.h"
#include "common/WavWriter.h"
#include "db/Records.h"
#include "platform/KitCdAudio.h"
#include "setup/OptionsScreen.h"
#include "shell/CdMusic.h"
#include "shell/gui/Button.h"
#include "shell/gui/CheckBox.h"
#include "shell/gui/ClickSound.h"
#include "shell/gui/Label.h"
#include "shell/gui/Slider.h"

namespace {

// A low rate keeps the files small while their length in seconds stays true: 415 s is 415,000
// samples, about 830 KB of 16-bit mono.
constexpr int kSilentRate = 1000;

class OptionsScreenTest : public MasterCopyWorld, protected HeadlessShell {
 protected:
  void SetUp() override {
    // The last argument, 0, leaves a driver already chosen in the environment alone. This must
    // come before the shell opens, because SDL reads the variable when it starts its audio.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    MasterCopyWorld::SetUp();
    OpenShell();
    g_DisplayMode = DisplayModeGame;
    // The starting values the tests count on: step 1 is the second radio, and speed 80 puts the
    // slider at 30.
    g_OptSimStep = 1;
    g_OptMatchSpeed = 80;
    g_SoundEffectsOn = 1;
    g_CdMusicOn = 1;
    g_CdMusicStarted = 1;
    g_CdTrack = 1;
  }
  void TearDown() override {
    // The player goes before the folder whose files it plays. Only InsertDisc sets m_Disc, so the
    // removal is skipped for tests without a disc.
    DeleteCdAudio();
    g_CdTrack = 1;
    g_CdMusicOn = g_CdMusicStarted = g_SoundEffectsOn = 1;
    KitCdAudioSetFolder(std::string());
    if (!m_Disc.empty()) std::filesystem::remove_all(m_Disc);
    g_OptionsRow.Close();
    CloseShell();
    MasterCopyWorld::TearDown();
  }

  // A disc of silent tracks of these lengths in seconds, in the player.
  void InsertDisc(const std::vector<int>& seconds) {
    // The name depends only on the process, so the folder is emptied first; tracks left by an
    // earlier, longer disc would otherwise count as part of this one.
    m_Disc = std::filesystem::temp_directory_path() / ("tarvola-options-disc-" + std::to_string(getpid()));
    std::filesystem::remove_all(m_Disc);
    std::filesystem::create_directories(m_Disc);
    for (size_t i = 0; i < seconds.size(); ++i) {
      char name[32];
      // Track numbers start at 1, so the first length goes to Track01.wav.
      std::snprintf(name, sizeof name, "Track%02zu.wav", i + 1);
      ASSERT_TRUE(WriteWavFile((m_Disc / name).string(),
                               std::vector<int16_t>(static_cast<size_t>(seconds[i]) * kSilentRate),
                               kSilentRate, 1));
    }
    // The folder has to be set before Open, so that the player finds these tracks.
    KitCdAudioSetFolder(m_Disc.string());
    g_CdAudio = new KitCdAudio;
    g_CdAudio->Open();
  }

  static CheckBox* Box(int id) { return g_ScreenLayer->FindCheckBox(id); }
  static std::string Text(int id) { return g_ScreenLayer->FindLabel(id)->text; }
  // A click on a check box as the layer does it: toggle, then the callback.
  static void ClickBox(int id) {
    CheckBox* box = Box(id);
    // The callback has to find the box already toggled. For a radio that was checked, this
    // unchecks it, and the callback must check it again.
    box->checked = !box->checked;
    box->callback();
  }

  std::filesystem::path m_Disc;
};

TEST_F(OptionsScreenTest, TheSliderStoresTheSpeedAtOnce) {
  // The slider shows 110 - speed, kept on the slider.
  const std::pair<int, int> shown[] = {{80, 30}, {10, 100}, {110, 0}, {5, 100}, {200, 0}, {0, 100}};
  // 110 - 5 is 105 and is held at 100; 110 - 200 is -90 and is held at 0.
  for (const auto& [speed, value] : shown) EXPECT_EQ(MatchSpeedSliderValue(speed), value) << speed;
  BuildOptionsScreen();
  Slider* slider = g_ScreenLayer->FindSlider(1);
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->value, 30);
  const std::pair<int, int> stored[] = {{0, 110}, {100, 10}, {45, 65}};
  for (const auto& [value, speed] : stored) {
    slider->value = value;
    // Setting the value in code does not tell the screen, so its handler is called by hand. It
    // reverses the formula: 45 on the slider stores 110 - 45 = 65.
    SetMatchSpeed();
    EXPECT_EQ(g_OptMatchSpeed, speed) << value;
    EXPECT_EQ(Int("SELECT VelPartita FROM Opzioni"), speed) << value;
  }
}

TEST_F(OptionsScreenTest, EachRadioStoresTheStopAtOnce) {
  BuildOptionsScreen();
  EXPECT_TRUE(Box(2)->checked);
  for (int n : {2, 0, 1, 1}) {  // the last clicks the box already checked
    // Boxes 1 to 3 stand for steps 0 to 2, so the box id is the step plus one.
    ClickBox(1 + n);
    EXPECT_EQ(g_OptSimStep, n);
    EXPECT_EQ(Int("SELECT StepSim FROM Opzioni"), n);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Box(1 + k)->checked, k == n) << n << " box " << k + 1;
  }
}

TEST_F(OptionsScreenTest, TrackTitlesByNumberAndLength) {
  struct Case {
    int track, seconds;
    const char* title;
  };
  // Number and length must both fit: 415 s names track 7 but not track 3. Track 2 is accepted at
  // 410 and at 420 s but not at 409, and track 8 at 358 but not at 359.
  const Case cases[] = {{7, 415, " - Oil Slick"},
                        {3, 415, ""},
                        {2, 410, " - First Contact"},
                        {2, 420, " - First Contact"},
                        {2, 409, ""},
                        {8, 358, " - Something Good"},
                        {8, 359, ""},
                        {6, 318, " - Sun After The Storm"},
                        {1, 415, ""},
                        {9, 355, ""}};
  for (const Case& c : cases)
    EXPECT_STREQ(CdTrackTitle(c.track, c.seconds), c.title) << c.track << "/" << c.seconds;
  EXPECT_EQ(CdTrackCaption(7, 8, 415), "Traccia n. 07 / 08 - Oil Slick");
  // 415 s is 6 minutes and 55 seconds.
  EXPECT_EQ(CdTrackLengthText(415), "06:55");
}

TEST_F(OptionsScreenTest, WithoutADiscTheButtonsActOnNothing) {
  BuildOptionsScreen();
  EXPECT_EQ(Text(1), "Traccia n. 00 / 00");
  EXPECT_EQ(Text(2), "00:00");
  // Walks the button values from previous to next, so it relies on their being consecutive.
  for (int b = CdButtonPrevious; b <= CdButtonNext; ++b) OnCdButton(b);
  ShowCdTrack();
  EXPECT_EQ(Text(1), "Traccia n. 00 / 00");
  EXPECT_EQ(g_CdTrack, 1);
}

TEST_F(OptionsScreenTest, PreviousAndNextStopAtTheEndsOfTheDisc) {
  // Tracks 3 and 7 share the length that goes with a title, so the caption shows whether the track
  // number is checked as well.
  InsertDisc({1, 1, 415, 1, 1, 1, 415});
  g_CdAudio->PlayFrom(1);
  BuildOptionsScreen();
  EXPECT_EQ(Text(1), "Traccia n. 01 / 07");
  OnCdButton(CdButtonPrevious);
  EXPECT_EQ(g_CdTrack, 1);
  EXPECT_EQ(g_CdAudio->CurrentTrack(), 1);
  // Next to track 3: 415 s, but no title on track 3.
  OnCdButton(CdButtonNext);
  OnCdButton(CdButtonNext);
  ShowCdTrack();
  EXPECT_EQ(g_CdAudio->CurrentTrack(), 3);
  EXPECT_EQ(Text(1), "Traccia n. 03 / 07");
  EXPECT_EQ(Text(2), "06:55");
  // From track 3, four presses reach track 7, and the last two must change nothing.
  for (int i = 0; i < 6; ++i) OnCdButton(CdButtonNext);
  ShowCdTrack();
  EXPECT_EQ(g_CdTrack, 7);
  EXPECT_TRUE(g_CdAudio->IsPlaying());
  EXPECT_EQ(Text(1), "Traccia n. 07 / 07 - Oil Slick");
  // Stopped, a track chosen with previous lasts until the player is read again.
  OnCdButton(CdButtonStop);
  // The stop button clears the started flag, while switching the music off leaves it set, as the
  // next test shows.
  EXPECT_EQ(g_CdMusicStarted, 0);
  OnCdButton(CdButtonPrevious);
  EXPECT_EQ(g_CdTrack, 6);
  EXPECT_FALSE(g_CdAudio->IsPlaying());
  // The player itself still stands at track 7, and reading it replaces the 6 that previous had put
  // in g_CdTrack.
  ShowCdTrack();
  EXPECT_EQ(g_CdTrack, 7);
  OnCdButton(CdButtonPlay);
  EXPECT_TRUE(g_CdAudio->IsPlaying());
  EXPECT_EQ(g_CdMusicStarted, 1);
}

TEST_F(OptionsScreenTest, MusicOffGreysTheButtonsAndStopsTheDisc) {
  InsertDisc({1, 1});
  g_CdAudio->PlayFrom(1);
  BuildOptionsScreen();
  // Box 5 is the music switch, and box 4, used at the end, is the sound switch.
  ClickBox(5);
  EXPECT_EQ(g_CdMusicOn, 0);
  EXPECT_FALSE(g_CdAudio->IsPlaying());
  EXPECT_EQ(g_CdMusicStarted, 1);  // music on again resumes the disc
  for (int b = 1; b <= 5; ++b) EXPECT_FALSE(g_ScreenLayer->FindButton(b)->enabled) << b;
  // The started flag is still 1 here, so the timer must look at the music switch too, or it would
  // start the disc again.
  OnCdMusicTimer();
  EXPECT_FALSE(g_CdAudio->IsPlaying());
  ClickBox(5);
  for (int b = 1; b <= 5; ++b) EXPECT_TRUE(g_ScreenLayer->FindButton(b)->enabled) << b;
  OnCdMusicTimer();
  EXPECT_TRUE(g_CdAudio->IsPlaying());
  // The sound switch lives in memory only.
  ClickBox(4);
  EXPECT_EQ(g_SoundEffectsOn, 0);
}

TEST_F(OptionsScreenTest, EjectStopsAndEmptiesTheDrive) {
  InsertDisc({1, 1});
  // SetUp left g_CdTrack at 1 and only the player is told track 2, so the 2 expected at the end
  // shows that the position was taken from the player and outlived the eject.
  g_CdAudio->PlayFrom(2);
  BuildOptionsScreen();
  OnCdButton(CdButtonEject);
  EXPECT_FALSE(g_CdAudio->IsPlaying());
  EXPECT_EQ(g_CdMusicStarted, 0);
  ShowCdTrack();
  EXPECT_EQ(Text(1), "Traccia n. 00 / 00");
  // Play reads the disc again.
  OnCdButton(CdButtonPlay);
  EXPECT_TRUE(g_CdAudio->IsPlaying());
  EXPECT_EQ(g_CdAudio->CurrentTrack(), 2);
}

}  // namespace
