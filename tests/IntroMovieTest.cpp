// The intro movie (the generated "Graphics/Movie/001.avi") on the virtual
// clock, and the music that follows it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "DriveRunner.h"
#include "common/WavWriter.h"
#include "platform/KitCdAudio.h"
#include "platform/KitClock.h"
#include "platform/KitFatal.h"
#include "platform/KitScreen.h"
#include "platform/KitStream.h"
#include "shell/CdMusic.h"
#include "shell/GameRandom.h"
#include "shell/IntroMovie.h"
#include "shell/MoviePlayer.h"
#include "shell/ShellGlobals.h"

namespace {

// Carries the text of a fatal error out as an exception. No test here catches it, so googletest
// reports it as a failure of the test that was running.
struct FatalText : std::runtime_error {
  using std::runtime_error::runtime_error;
};
void ThrowFatal(const std::string& text) { throw FatalText(text); }

constexpr char kMovie[] = "Graphics/Movie/001.avi";
// Both the clock's advance per step and the divisor for the expected step count, so the two stay
// in agreement.
constexpr uint32_t kFrameMs = 33;

class IntroMovie : public ::testing::Test {
 protected:
  // A fatal assertion in here skips the test body, but TearDown still runs, so it has to cope with
  // a world that is only half built.
  void SetUp() override {
    // The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    KitSetFatalHandler(ThrowFatal);
    KitUseVirtualClock(1000, 1000000);
    g_Screen = new KitScreen;
    ASSERT_EQ(g_Screen->CreateFullScreen(800, 600, 16, 1), 0);
    g_Background = new KitSurface;
    g_Background->Create(g_Screen, 800, 600);
    g_DisplayMode = DisplayModeMovie;
    g_MovieSkip = 0;
    // The process id keeps test programs running side by side apart. The folder is emptied first
    // because an earlier process may have had the same id, and stray tracks would change the track
    // count.
    m_Folder = std::filesystem::temp_directory_path() / ("tarvola-movie-cd-" + std::to_string(getpid()));
    std::filesystem::remove_all(m_Folder);
    std::filesystem::create_directories(m_Folder);
    KitCdAudioSetFolder(m_Folder.string());
  }
  void TearDown() override {
    DeleteCdAudio();
    // The timer test switches these off, and as globals they would stay off for the tests that
    // follow.
    g_CdMusicOn = g_CdMusicStarted = 1;
    g_CdTrack = 1;
    KitCdAudioSetFolder(std::string());
    std::filesystem::remove_all(m_Folder);
    // After a movie that played to its end the pointer is already null and this does nothing; it
    // matters for a test that stops halfway.
    delete g_Movie;
    g_Movie = nullptr;
    delete g_Background;
    g_Background = nullptr;
    delete g_Screen;
    g_Screen = nullptr;
    g_DisplayMode = DisplayModeMovie;
    g_MovieSkip = 0;
    KitSetFatalHandler(nullptr);
  }

  // Silent track files of one second each, Track01 ... TrackNN.
  void Disc(int tracks) {
    for (int t = 1; t <= tracks; ++t) {
      char name[32];
      std::snprintf(name, sizeof name, "Track%02d.wav", t);
      // 8000 zero samples at 8000 Hz in one channel make the one second. The assertion returns
      // from this helper only, not from the calling test.
      ASSERT_TRUE(WriteWavFile((m_Folder / name).string(), std::vector<int16_t>(8000), 8000, 1));
    }
  }

  // Movie frames as the main loop runs them, until the movie mode ends; the number run.
  static int PlayToTheEnd(int limit) {
    // The clock moves after each step, so the next step sees a later time. The step that ends the
    // movie is counted too, and the limit keeps a movie that never ends from hanging the test.
    int steps = 0;
    while (g_DisplayMode == DisplayModeMovie && steps < limit) {
      StepIntroMovie();
      KitAdvanceVirtualClock(kFrameMs);
      ++steps;
    }
    return steps;
  }

  std::filesystem::path m_Folder;
};

TEST_F(IntroMovie, PlaysItsFramesByTheClockAndEndsOnTheMainMenuWithMusic) {
  Disc(3);
  g_Background->Fill(0);
  // A second player reads the length beforehand. It opens the file on a scratch surface, so
  // g_Background is left for the real run, and it is closed before that run starts.
  MoviePlayer probe(g_Screen);
  KitSurface scratch;
  ASSERT_TRUE(probe.Open(kMovie, &scratch));
  const uint32_t length = probe.LengthMs();
  EXPECT_GE(length, 2000u);
  EXPECT_LE(length, 10000u);
  probe.Close();

  StartIntroMovie();
  ASSERT_NE(g_Movie, nullptr);
  StepIntroMovie();
  // The first frame is stretched over the whole background and shown.
  EXPECT_EQ(g_Background->Width(), 800);
  EXPECT_EQ(g_Screen->Front()->PixelAt(400, 300), g_Background->PixelAt(400, 300));
  // The 1 is the step made by hand above to look at the first frame. For a movie of 3000 ms, 3000
  // / 33 gives 90, and 86 to 94 steps would pass.
  const int steps = 1 + PlayToTheEnd(1000);
  // One step per 33 ms of the movie, give or take its last frame.
  EXPECT_NEAR(steps, static_cast<int>(length / kFrameMs), 4);
  EXPECT_EQ(g_DisplayMode, DisplayModeMainMenu);
  EXPECT_EQ(g_Movie, nullptr);
  ASSERT_NE(g_CdAudio, nullptr);
  EXPECT_GE(g_CdTrack, 1);
  EXPECT_LE(g_CdTrack, 3);
  EXPECT_TRUE(g_CdAudio->IsPlaying());
  EXPECT_EQ(g_CdAudio->CurrentTrack(), g_CdTrack);
}

TEST_F(IntroMovie, ATypedKeyStopsItAtItsFirstFrame) {
  Disc(12);
  // Set before StartIntroMovie, so the test also shows that starting the movie does not clear the
  // flag.
  g_MovieSkip = 1;  // typed while the splash was shown
  StartIntroMovie();
  StepIntroMovie();
  EXPECT_EQ(g_DisplayMode, DisplayModeMovie);  // the first frame is shown
  KitAdvanceVirtualClock(kFrameMs);
  StepIntroMovie();
  EXPECT_EQ(g_DisplayMode, DisplayModeMainMenu);
  ASSERT_NE(g_CdAudio, nullptr);
  EXPECT_GE(g_CdTrack, 1);
  EXPECT_LE(g_CdTrack, 12);
  EXPECT_TRUE(g_CdAudio->IsPlaying());
}

TEST_F(IntroMovie, TheMusicStartsOnEveryTrackOfTheDisc) {
  Disc(4);
  // Tracks count from 1, so slot 0 stays unused. The assertions in the loop keep the index within
  // the vector, and the fixed seed is meant to make the draws repeatable.
  std::vector<int> seen(5, 0);
  GameSrand(3);
  for (int i = 0; i < 60; ++i) {
    StartCdMusic();
    ASSERT_GE(g_CdTrack, 1);
    ASSERT_LE(g_CdTrack, 4);
    ++seen[g_CdTrack];
  }
  for (int t = 1; t <= 4; ++t) EXPECT_GT(seen[t], 0) << "track " << t;
}

TEST_F(IntroMovie, AMissingOrDamagedFileDoesNotOpen) {
  MoviePlayer player(g_Screen);
  EXPECT_FALSE(player.Open("Graphics/Movie/999.avi", g_Background));
  EXPECT_FALSE(player.Start());
  EXPECT_FALSE(player.Update());
  // A file that is no movie at all.
  const std::string junk = (m_Folder / "junk.avi").string();
  // A WAV file is a RIFF container just as an AVI is, so its first four bytes alone do not give it
  // away.
  ASSERT_TRUE(WriteWavFile(junk, std::vector<int16_t>(10), 8000, 1));
  EXPECT_FALSE(player.Open(junk, g_Background));
}

TEST_F(IntroMovie, TheTimerRestartsTheDiscFromTheSameTrackOrFromTrackOne) {
  Disc(3);
  StartCdMusic();
  struct Case {
    int track;     // the track the music restarts from
    int expected;  // the track the timer plays
  };
  // With three tracks on the disc, a track before the last is kept (2 stays 2), while the last one
  // and numbers past it go back to 1, as 3 and 7 do.
  const Case cases[] = {{2, 2}, {3, 1}, {1, 1}, {7, 1}};
  for (const Case& c : cases) {
    // The timer acts only on a silent disc, so each case has to stop what the one before it
    // started.
    g_CdAudio->Stop();
    g_CdTrack = static_cast<int16_t>(c.track);
    OnCdMusicTimer();
    EXPECT_TRUE(g_CdAudio->IsPlaying()) << c.track;
    EXPECT_EQ(g_CdAudio->CurrentTrack(), c.expected) << c.track;
    EXPECT_EQ(g_CdTrack, c.expected) << c.track;
  }
  // Playing, switched off or not started: the timer leaves the disc alone.
  g_CdAudio->PlayFrom(2);
  // The last case left g_CdTrack at 1, so a timer that wrongly restarted the disc would show track
  // 1 here, not 2.
  OnCdMusicTimer();
  EXPECT_EQ(g_CdAudio->CurrentTrack(), 2);
  g_CdAudio->Stop();
  g_CdMusicOn = 0;
  OnCdMusicTimer();
  EXPECT_FALSE(g_CdAudio->IsPlaying());
  // Switched on again first, so that only the other flag can hold the timer back.
  g_CdMusicOn = 1;
  g_CdMusicStarted = 0;
  OnCdMusicTimer();
  EXPECT_FALSE(g_CdAudio->IsPlaying());
}

TEST_F(IntroMovie, TheDiscPlaysToItsEndAndTheTimerStartsItAgain) {
  Disc(2);
  StartCdMusic();
  const int first = g_CdTrack;
  // Both tracks last a second: after the disc's end the timer restarts it.
  int waited = 0;
  // Starting on track 1 the disc lasts about 2000 ms, on track 2 about 1000 ms, hence the bounds
  // below. The cap of 10000 ends the loop if the disc never stops.
  for (; g_CdAudio->IsPlaying() && waited < 10000; waited += 250) {
    KitAdvanceVirtualClock(250);
    KitCdAudioService();
  }
  EXPECT_GE(waited, 1000);
  EXPECT_LE(waited, 2500);
  OnCdMusicTimer();
  EXPECT_TRUE(g_CdAudio->IsPlaying());
  // This comes to 1 either way: 2 is the last track and wraps round, 1 is kept.
  EXPECT_EQ(g_CdAudio->CurrentTrack(), first == 2 ? 1 : first);
}

TEST_F(IntroMovie, WithoutTrackFilesThereIsNoMusicAndNoError) {
  StartCdMusic();
  // The disc object exists even without tracks, which lets the timer try again later.
  ASSERT_NE(g_CdAudio, nullptr);
  EXPECT_EQ(g_CdAudio->TrackCount(), 0);
  EXPECT_FALSE(g_CdAudio->IsPlaying());
  OnCdMusicTimer();  // tries again, quietly
  EXPECT_FALSE(g_CdAudio->IsPlaying());
  // Files put in later are found by the next try.
  Disc(1);
  OnCdMusicTimer();
  EXPECT_TRUE(g_CdAudio->IsPlaying());
}

TEST(IntroMovieDrive, AHeadlessRunGoesFromTheSplashThroughTheMovieToTheMainMenu) {
  const auto dir = DriveScratchDir();
  const DriveResult run = RunDrive("frames 3\nscreen\nsettle\nscreen\nquit\n", {}, dir);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // One line for each screen command: 0 after three frames, 50 after settle.
  EXPECT_EQ(run.out, "0\n50\n");
}

TEST(IntroMovieDrive, AMissingMovieEndsStartUpWithItsText) {
  const auto dir = DriveScratchDir();
  std::filesystem::create_directories(dir / "no-movie");
  const DriveResult run = RunDrive("frames 1\n", {{"TARVOLA_DATA", (dir / "no-movie").string()}}, dir);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("Caricamento del filmato non riuscito!"), std::string::npos) << run.err;
}

TEST(StreamVoice, QueuesWhatItIsGivenAndDropsTheOldestPastItsLimit) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  KitStreamVoice voice;
  if (!voice.Open()) GTEST_SKIP() << "no audio device on this machine";
  // Counted in frames, as Queue and QueuedFrames do, whereas the buffer holds one sample per
  // channel: at 44100 Hz in stereo, a second is 44100 frames but 88200 samples.
  const int limit = voice.Rate() * KitStreamVoice::kMaxQueuedMs / 1000;
  std::vector<int16_t> second(static_cast<size_t>(voice.Rate()) * voice.Channels(), 100);
  for (int i = 0; i < 5; ++i) voice.Queue(second.data(), voice.Rate());
  EXPECT_LE(voice.QueuedFrames(), limit);
  EXPECT_GT(voice.QueuedFrames(), 0);
  voice.Stop();
  EXPECT_EQ(voice.QueuedFrames(), 0);
  voice.Queue(second.data(), voice.Rate());  // stopped: dropped
  EXPECT_EQ(voice.QueuedFrames(), 0);
}

}  // namespace
