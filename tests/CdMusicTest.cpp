// The music goes on from track to track whatever the screen shows: here with a
// message box open, which keeps the header's timer from running.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "common/WavWriter.h"
#include "platform/KitCdAudio.h"
#include "platform/KitEvents.h"
#include "shell/CdMusic.h"
#include "shell/Main.h"
#include "shell/MessageIds.h"

namespace {

class CdMusic : public HeadlessShellTest {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    HeadlessShellTest::SetUp();
    m_Folder = std::filesystem::temp_directory_path() / ("tarvola-music-" + std::to_string(getpid()));
    std::filesystem::remove_all(m_Folder);
    std::filesystem::create_directories(m_Folder);
    KitCdAudioSetFolder(m_Folder.string());
    // Two silent tracks of a second each.
    for (const char* name : {"Track01.wav", "Track02.wav"})
      ASSERT_TRUE(WriteWavFile((m_Folder / name).string(), std::vector<int16_t>(8000), 8000, 1));
    g_AppActive = 1;
  }
  void TearDown() override {
    DeleteCdAudio();
    g_CdTrack = 1;
    KitCdAudioSetFolder(std::string());
    std::filesystem::remove_all(m_Folder);
    HeadlessShellTest::TearDown();
  }

  std::filesystem::path m_Folder;
};

TEST_F(CdMusic, TheDiscGoesOnToItsNextTrackWithAMessageBoxOpen) {
  StartCdMusic();
  ASSERT_NE(g_CdAudio, nullptr);
  g_CdAudio->PlayFrom(1);
  g_CdTrack = 1;
  g_MessageCallback = NoAction;
  g_MessageId = MsgQuitGame;
  // 1.3 seconds of frames: the box stays up, and the header takes no input.
  int exitCode = 0;
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(RunMessageLoopPass(&exitCode));
  ASSERT_EQ(g_OverlayState, OverlayMessageBox);
  EXPECT_FALSE(g_HeaderLayer->Active());
  EXPECT_TRUE(g_CdAudio->IsPlaying());
  EXPECT_EQ(g_CdAudio->CurrentTrack(), 2);
  // After the last track the disc stops; only then does the timer start it again.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(RunMessageLoopPass(&exitCode));
  EXPECT_FALSE(g_CdAudio->IsPlaying());
  OnCdMusicTimer();
  EXPECT_EQ(g_CdAudio->CurrentTrack(), 1);
}

}  // namespace
