// A stream voice over SDL_mixer: one mixer channel loops a silent chunk, and an
// effect on that channel replaces the chunk's silence with the queued samples.
// The mixer calls the effect from its own thread; a mutex guards the queue.
#include "platform/KitStream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/KitAudio.h"

namespace {
constexpr int kDefaultRate = 44100;
constexpr int kDefaultChannels = 2;
// Frames of the silent chunk the channel loops.
constexpr int kSilenceFrames = 2048;
}  // namespace

struct KitStreamVoice::Impl {
  bool audio = false;  // holds a share of the mixer
  int channel = -1;    // the mixer channel, -1 when not playing
  int rate = kDefaultRate;
  int channels = kDefaultChannels;
  std::vector<uint8_t> silence;
  Mix_Chunk* chunk = nullptr;

  mutable std::mutex lock;
  std::vector<int16_t> ring;  // a circular queue of samples
  size_t head = 0;            // first sample waiting
  size_t count = 0;           // samples waiting

  // The mixer's thread: fill the channel's piece with waiting samples, silence after them.
  static void Effect(int, void* stream, int bytes, void* self) {
    Impl& v = *static_cast<Impl*>(self);
    int16_t* out = static_cast<int16_t*>(stream);
    const size_t wanted = static_cast<size_t>(bytes) / sizeof(int16_t);
    std::lock_guard<std::mutex> guard(v.lock);
    const size_t taken = std::min(wanted, v.count);
    for (size_t i = 0; i < taken; ++i) out[i] = v.ring[(v.head + i) % v.ring.size()];
    std::fill(out + taken, out + wanted, int16_t{0});
    v.head = v.ring.empty() ? 0 : (v.head + taken) % v.ring.size();
    v.count -= taken;
  }

  static void EffectDone(int, void*) {}

  void Halt() {
    if (channel >= 0) {
      // Halting the channel runs no effect again once it returns.
      Mix_UnregisterEffect(channel, Effect);
      KitAudioFreeVoices(channel, 1);
      channel = -1;
    }
    if (chunk) {
      Mix_FreeChunk(chunk);
      chunk = nullptr;
    }
    if (audio) {
      KitAudioRelease();
      audio = false;
    }
    std::lock_guard<std::mutex> guard(lock);
    count = 0;
    head = 0;
  }
};

KitStreamVoice::KitStreamVoice() : m_Impl(std::make_unique<Impl>()) {}

KitStreamVoice::~KitStreamVoice() { m_Impl->Halt(); }

bool KitStreamVoice::Open() {
  Impl& v = *m_Impl;
  v.Halt();
  if (!KitAudioAcquire()) return false;
  v.audio = true;
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  // The device was opened for signed 16-bit samples and may not change that.
  if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || channels < 1 || channels > 2) {
    v.Halt();
    return false;
  }
  v.rate = rate;
  v.channels = channels;
  v.silence.assign(static_cast<size_t>(kSilenceFrames) * channels * sizeof(int16_t), 0);
  v.chunk = Mix_QuickLoad_RAW(v.silence.data(), static_cast<Uint32>(v.silence.size()));
  v.channel = v.chunk ? KitAudioReserveVoices(1) : -1;
  {
    std::lock_guard<std::mutex> guard(v.lock);
    v.ring.assign(static_cast<size_t>(v.rate) * v.channels * kMaxQueuedMs / 1000, 0);
    v.head = v.count = 0;
  }
  // Playing first: a new play on a channel drops the channel's effects.
  if (v.channel < 0 || Mix_PlayChannel(v.channel, v.chunk, -1) < 0 ||
      !Mix_RegisterEffect(v.channel, Impl::Effect, Impl::EffectDone, &v)) {
    v.Halt();
    return false;
  }
  return true;
}

bool KitStreamVoice::Ready() const { return m_Impl->channel >= 0; }

int KitStreamVoice::Rate() const { return m_Impl->rate; }

int KitStreamVoice::Channels() const { return m_Impl->channels; }

void KitStreamVoice::Queue(const int16_t* samples, int frames) {
  Impl& v = *m_Impl;
  if (v.channel < 0 || frames <= 0) return;
  std::lock_guard<std::mutex> guard(v.lock);
  const size_t capacity = v.ring.size();
  size_t n = static_cast<size_t>(frames) * v.channels;
  // More than the whole queue holds: only the newest part matters.
  if (n > capacity) {
    samples += n - capacity;
    n = capacity;
  }
  // Make room by dropping the oldest whole frames.
  if (v.count + n > capacity) {
    const size_t drop = v.count + n - capacity;
    v.head = (v.head + drop) % capacity;
    v.count -= drop;
  }
  const size_t tail = (v.head + v.count) % capacity;
  const size_t first = std::min(n, capacity - tail);
  std::memcpy(v.ring.data() + tail, samples, first * sizeof(int16_t));
  std::memcpy(v.ring.data(), samples + first, (n - first) * sizeof(int16_t));
  v.count += n;
}

int KitStreamVoice::QueuedFrames() const {
  std::lock_guard<std::mutex> guard(m_Impl->lock);
  return static_cast<int>(m_Impl->count / static_cast<size_t>(m_Impl->channels));
}

void KitStreamVoice::Stop() { m_Impl->Halt(); }
