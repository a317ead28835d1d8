// Sound effects over SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/WavWriter.h"
#include "platform/KitCdAudio.h"
#include "platform/KitClock.h"
#include "platform/KitSound.h"

namespace {

// Loads a generated tone into sound buffers and counts the voices still sounding, to check how
// voices are shared, replaced and refused. SetUp writes the tone as a WAV file into a temporary
// folder, which TearDown removes. A buffer needs a created device and a readable file, and a
// failed load returns a negative value. Playing a buffer that holds nothing has no effect.
class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver that the environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    m_Folder = std::filesystem::temp_directory_path() / ("tarvola-sound-" + std::to_string(getpid()));
    std::filesystem::create_directories(m_Folder);
    // A two-second tone: long enough to be still sounding while the test looks.
    std::vector<int16_t> tone(44100);
    // 44100 samples at 22050 a second in one channel last two seconds, and a peak of 8000 stays
    // well within 16 bits.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>(8000 * std::sin(i * 0.05));
    m_Wav = (m_Folder / "Tone.wav").string();
    ASSERT_TRUE(WriteWavFile(m_Wav, tone, 22050, 1));
  }
  void TearDown() override { std::filesystem::remove_all(m_Folder); }

  std::filesystem::path m_Folder;
  std::string m_Wav;
};

TEST_F(Sound, VoicesOverlapAndTheOldestIsReused) {
  KitSoundDevice device;
  ASSERT_EQ(device.Create(), 0);
  KitSoundBuffer click;
  ASSERT_EQ(click.LoadWav(&device, m_Wav, 4), 0);
  EXPECT_TRUE(click.Loaded());
  EXPECT_EQ(click.VoicesPlaying(), 0);
  click.Play();
  click.Play();
  click.Play();
  EXPECT_EQ(click.VoicesPlaying(), 3);
  // More plays than voices restart the oldest voice instead of failing.
  click.Play();
  // The fourth play took the last free voice, so the fifth and sixth have to restart voices and
  // the count stays at 4.
  click.Play();
  click.Play();
  EXPECT_EQ(click.VoicesPlaying(), 4);

  // A second buffer has voices of its own.
  KitSoundBuffer slide;
  ASSERT_EQ(slide.LoadWav(&device, m_Wav, 1), 0);
  slide.Play();
  slide.Play();
  EXPECT_EQ(slide.VoicesPlaying(), 1);
  EXPECT_EQ(click.VoicesPlaying(), 4);
}

TEST_F(Sound, ReloadingABufferReplacesItsSound) {
  KitSoundDevice device;
  ASSERT_EQ(device.Create(), 0);
  KitSoundBuffer file;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(file.LoadWav(&device, m_Wav, 2), 0);
    file.Play();
    // The buffer has two voices, so a sound surviving the reload would make this 2.
    EXPECT_EQ(file.VoicesPlaying(), 1);
  }
}

TEST_F(Sound, WithoutADeviceNothingLoadsAndPlayingIsHarmless) {
  KitSoundDevice notCreated;
  KitSoundBuffer buffer;
  EXPECT_LT(buffer.LoadWav(&notCreated, m_Wav, 4), 0);
  EXPECT_LT(buffer.LoadWav(nullptr, m_Wav, 4), 0);
  EXPECT_FALSE(buffer.Loaded());
  buffer.Play();
  EXPECT_EQ(buffer.VoicesPlaying(), 0);
}

TEST_F(Sound, AMachineWithoutAudioStaysSilentAndGoesOn) {
  // No audio driver to be had: the device fails, buffers load nothing, and the
  // disc still plays its tracks on the clock, silently.
  const char* was = std::getenv("SDL_AUDIODRIVER");
  const std::string previous = was ? was : "";
  setenv("SDL_AUDIODRIVER", "tarvola-no-such-driver", 1);
  KitSoundDevice device;
  // The result is only judged further down, once the environment and the disc folder are restored,
  // so that the skip leaves neither changed for later tests.
  const int created = device.Create();
  KitUseVirtualClock(1000, 0);
  KitCdAudioSetFolder(m_Folder.string());
  // The two-second tone serves as the disc's only track, hence one track of length 2 below.
  std::filesystem::copy_file(m_Wav, m_Folder / "Track01.wav");
  KitCdAudio cd;
  cd.Open();
  setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  KitCdAudioSetFolder(std::string());
  if (created == 0) GTEST_SKIP() << "the audio device was already open in this process";
  EXPECT_FALSE(device.Ready());
  KitSoundBuffer buffer;
  EXPECT_LT(buffer.LoadWav(&device, m_Wav, 4), 0);
  buffer.Play();
  ASSERT_EQ(cd.TrackCount(), 1);
  EXPECT_EQ(cd.TrackLength(1), 2);
  EXPECT_EQ(cd.PlayFrom(1), 0);
  EXPECT_TRUE(cd.IsPlaying());
  // The virtual clock moves by 2000 ms, the whole length of the track, and the service call then
  // notices the end.
  KitAdvanceVirtualClock(2000);
  KitCdAudioService();  // as every frame does
  EXPECT_FALSE(cd.IsPlaying());
}

TEST_F(Sound, MissingOrBadFilesAreRefused) {
  KitSoundDevice device;
  ASSERT_EQ(device.Create(), 0);
  KitSoundBuffer buffer;
  EXPECT_LT(buffer.LoadWav(&device, (m_Folder / "none.wav").string(), 4), 0);
  const std::string junk = (m_Folder / "junk.wav").string();
  FILE* f = std::fopen(junk.c_str(), "wb");
  // The file exists and opens but has no WAV header, unlike the missing one above.
  std::fputs("not a sound", f);
  std::fclose(f);
  EXPECT_LT(buffer.LoadWav(&device, junk, 4), 0);
  EXPECT_FALSE(buffer.Loaded());
  buffer.Play();
}

TEST_F(Sound, TheGeneratedInterfaceSoundsLoad) {
  KitSoundDevice device;
  ASSERT_EQ(device.Create(), 0);
  // The names mix case, backslashes and a doubled slash, and each has to lead to its file all the
  // same.
  for (const char* name : {"Sounds/001.rvk", "sounds\\002.RVK", "Sounds//003.rvk"}) {
    KitSoundBuffer buffer;
    EXPECT_EQ(buffer.LoadWav(&device, name, 1), 0) << name;
  }
}

}  // namespace
