#pragma once
#include <memory>
#include <string>
#include <vector>

// The sound device. A machine without audio leaves the game silent, never stopped.
class KitSoundDevice {
 public:
  ~KitSoundDevice();
  // Opens the device (shared, not exclusive). Negative when there is no audio;
  // buffers of a device without audio load nothing and play nothing.
  int Create();
  bool Ready() const { return m_Ready; }

 private:
  bool m_Ready = false;
};

// One WAV effect with several voices: playing again while a voice sounds starts
// the next voice, so quick clicks overlap.
class KitSoundBuffer {
 public:
  KitSoundBuffer();
  ~KitSoundBuffer();
  // Negative, with nothing loaded, for a device without audio or a missing or bad file.
  int LoadWav(KitSoundDevice* device, const std::string& fileName, int voices);
  // Plays once on a free voice (the oldest when all sound); the game's flags are always 0.
  void Play(int flags = 0);
  bool Loaded() const;
  // How many of its voices are sounding now.
  int VoicesPlaying() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};
