// The music disc over track files, on the virtual clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/WavWriter.h"
#include "platform/KitCdAudio.h"
#include "setup/OptionsScreen.h"
#include "platform/KitClock.h"

namespace {

class CdAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    KitUseVirtualClock(5000, 0);
    m_Folder = std::filesystem::temp_directory_path() / ("tarvola-cd-" + std::to_string(getpid()));
    std::filesystem::remove_all(m_Folder);
    std::filesystem::create_directories(m_Folder);
    KitCdAudioSetFolder(m_Folder.string());
  }
  void TearDown() override {
    KitCdAudioSetFolder(std::string());
    std::filesystem::remove_all(m_Folder);
  }

  // A silent track file of that many milliseconds.
  void Track(const std::string& name, int ms) {
    const int rate = 8000;
    ASSERT_TRUE(WriteWavFile((m_Folder / name).string(), std::vector<int16_t>(rate * ms / 1000), rate, 1));
  }

  // Time passes and the platform moves the disc on, as it does at every frame.
  static void Play(uint32_t ms) {
    KitAdvanceVirtualClock(ms);
    KitCdAudioService();
  }

  std::filesystem::path m_Folder;
};

TEST_F(CdAudio, PlaysFromATrackToTheEndOfTheDisc) {
  // Names in any letter case; other files are not tracks.
  Track("Track01.wav", 1000);
  Track("track02.WAV", 2000);
  Track("TRACK03.wav", 3500);
  Track("Notes.wav", 1000);
  KitCdAudio cd;
  ASSERT_EQ(cd.Open(), 0);
  EXPECT_EQ(cd.TrackCount(), 3);
  EXPECT_EQ(cd.CurrentTrack(), 0);
  EXPECT_FALSE(cd.IsPlaying());
  EXPECT_EQ(cd.TrackLength(1), 1);
  EXPECT_EQ(cd.TrackLength(2), 2);
  EXPECT_EQ(cd.TrackLength(3), 3);  // whole seconds
  EXPECT_EQ(cd.TrackLength(4), 0);

  ASSERT_EQ(cd.PlayFrom(2), 0);
  EXPECT_TRUE(cd.IsPlaying());
  EXPECT_EQ(cd.CurrentTrack(), 2);
  Play(1999);
  EXPECT_EQ(cd.CurrentTrack(), 2);
  Play(1);
  EXPECT_TRUE(cd.IsPlaying());
  EXPECT_EQ(cd.CurrentTrack(), 3);
  Play(3499);
  EXPECT_TRUE(cd.IsPlaying());
  Play(1);
  EXPECT_FALSE(cd.IsPlaying());
  EXPECT_EQ(cd.CurrentTrack(), 3);  // the last one started
}

TEST_F(CdAudio, ALateServiceStartsTheNextTrackFromItsBeginning) {
  Track("Track01.wav", 1000);
  Track("Track02.wav", 2000);
  KitCdAudio cd;
  cd.Open();
  cd.PlayFrom(1);
  Play(1500);  // nobody looked when track 1 ended
  EXPECT_EQ(cd.CurrentTrack(), 2);
  Play(1999);
  EXPECT_TRUE(cd.IsPlaying());
  Play(1);
  EXPECT_FALSE(cd.IsPlaying());
}

TEST_F(CdAudio, StopDoorAndBadTracks) {
  Track("Track01.wav", 1000);
  Track("Track02.wav", 1000);
  Track("Track03.wav", 1000);
  KitCdAudio cd;
  cd.Open();
  EXPECT_LT(cd.PlayFrom(0), 0);
  EXPECT_LT(cd.PlayFrom(4), 0);
  EXPECT_FALSE(cd.IsPlaying());

  cd.PlayFrom(1);
  cd.Stop();
  EXPECT_FALSE(cd.IsPlaying());
  EXPECT_EQ(cd.CurrentTrack(), 1);

  // An open door: stopped and no disc until the next Open.
  cd.PlayFrom(2);
  cd.SetDoor(1);
  EXPECT_FALSE(cd.IsPlaying());
  EXPECT_EQ(cd.TrackCount(), 0);
  EXPECT_EQ(cd.TrackLength(1), 0);
  EXPECT_LT(cd.PlayFrom(1), 0);
  cd.Open();
  EXPECT_EQ(cd.TrackCount(), 3);
  EXPECT_EQ(cd.PlayFrom(3), 0);
}

TEST_F(CdAudio, NoTrackFilesIsNoDisc) {
  KitCdAudio cd;
  cd.Open();
  EXPECT_EQ(cd.TrackCount(), 0);
  EXPECT_LT(cd.PlayFrom(1), 0);
  // A gap in the numbering ends the disc.
  Track("Track01.wav", 1000);
  Track("Track03.wav", 1000);
  cd.Open();
  EXPECT_EQ(cd.TrackCount(), 1);
  // No CD folder at all.
  KitCdAudioSetFolder((m_Folder / "missing").string());
  cd.Open();
  EXPECT_EQ(cd.TrackCount(), 0);
}

TEST_F(CdAudio, TheGeneratedDiscHasEightTracksThatShowTheirTitles) {
  KitCdAudioSetFolder(std::string());  // the data folder's CD/
  KitCdAudio cd;
  cd.Open();
  ASSERT_EQ(cd.TrackCount(), 8);
  // A short opening piece, then seven long ones, each inside its title's range.
  EXPECT_GE(cd.TrackLength(1), 45);
  EXPECT_LE(cd.TrackLength(1), 75);
  for (int t = 2; t <= 8; ++t)
    EXPECT_STRNE(CdTrackTitle(t, cd.TrackLength(t)), "") << t << ": " << cd.TrackLength(t);
  EXPECT_EQ(cd.PlayFrom(8), 0);
  EXPECT_TRUE(cd.IsPlaying());
}

}  // namespace
