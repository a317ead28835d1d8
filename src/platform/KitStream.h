#pragma once
#include <cstdint>
#include <memory>

// A voice of the shared mixer that plays samples handed to it as they are
// decoded (the intro movie's sound track). Samples are interleaved signed
// 16-bit values in the mixer's own rate and channel count; whatever has not
// been handed over yet plays as silence.
class KitStreamVoice {
 public:
  KitStreamVoice();
  ~KitStreamVoice();  // stops
  KitStreamVoice(const KitStreamVoice&) = delete;
  KitStreamVoice& operator=(const KitStreamVoice&) = delete;

  // Takes a voice of the mixer and starts it. False on a machine without
  // audio: the voice then takes samples and drops them.
  bool Open();
  bool Ready() const;
  // The format Queue expects: samples per second and channels (1 or 2). Set
  // after Open; 44100 and 2 without audio.
  int Rate() const;
  int Channels() const;
  // Appends frames (frames x Channels() values). Past kMaxQueuedMs of waiting
  // sound the oldest frames are dropped, so the sound never lags far behind.
  void Queue(const int16_t* samples, int frames);
  // Frames handed over and not played yet.
  int QueuedFrames() const;
  // Silences the voice and gives it back to the mixer; Queue drops from then on.
  void Stop();

  static constexpr int kMaxQueuedMs = 2000;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};
