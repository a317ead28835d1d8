// Sound effects over SDL_mixer: one chunk per buffer, one mixer channel per voice.
#include "platform/KitSound.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>

#include "platform/KitAudio.h"
#include "platform/KitFiles.h"

KitSoundDevice::~KitSoundDevice() {
  if (m_Ready) KitAudioRelease();
}

int KitSoundDevice::Create() {
  if (!m_Ready) m_Ready = KitAudioAcquire();
  return m_Ready ? 0 : -1;
}

struct KitSoundBuffer::Impl {
  Mix_Chunk* chunk = nullptr;
  int firstVoice = -1;
  // When each voice last started (play count), to reuse the oldest when all sound.
  std::vector<uint64_t> startedAt;
  uint64_t plays = 0;

  void Unload() {
    if (!chunk) return;
    KitAudioFreeVoices(firstVoice, static_cast<int>(startedAt.size()));
    Mix_FreeChunk(chunk);
    chunk = nullptr;
    firstVoice = -1;
    startedAt.clear();
    KitAudioRelease();
  }
};

KitSoundBuffer::KitSoundBuffer() : m_Impl(std::make_unique<Impl>()) {}

KitSoundBuffer::~KitSoundBuffer() { m_Impl->Unload(); }

int KitSoundBuffer::LoadWav(KitSoundDevice* device, const std::string& fileName, int voices) {
  m_Impl->Unload();
  if (!device || !device->Ready() || voices <= 0) return -1;
  const std::string path = KitFindDataFile(fileName);
  if (path.empty() || !KitAudioAcquire()) return -1;
  // The file is ours to close: SDL_mixer 2.6 leaves it open when it cannot
  // read a file's first bytes, even when asked to close it.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
  if (file) SDL_RWclose(file);
  const int first = chunk ? KitAudioReserveVoices(voices) : -1;
  if (first < 0) {
    if (chunk) Mix_FreeChunk(chunk);
    std::fprintf(stderr, "Sound %s not loaded: %s\n", fileName.c_str(), Mix_GetError());
    KitAudioRelease();
    return -1;
  }
  m_Impl->chunk = chunk;
  m_Impl->firstVoice = first;
  m_Impl->startedAt.assign(static_cast<size_t>(voices), 0);
  return 0;
}

void KitSoundBuffer::Play(int) {
  Impl& b = *m_Impl;
  if (!b.chunk) return;
  // A free voice if there is one, else the one that started longest ago.
  size_t pick = 0;
  for (size_t i = 0; i < b.startedAt.size(); ++i) {
    if (!Mix_Playing(b.firstVoice + static_cast<int>(i))) {
      pick = i;
      break;
    }
    if (b.startedAt[i] < b.startedAt[pick]) pick = i;
  }
  b.startedAt[pick] = ++b.plays;
  Mix_PlayChannel(b.firstVoice + static_cast<int>(pick), b.chunk, 0);
}

bool KitSoundBuffer::Loaded() const { return m_Impl->chunk != nullptr; }

int KitSoundBuffer::VoicesPlaying() const {
  int n = 0;
  for (size_t i = 0; m_Impl->chunk && i < m_Impl->startedAt.size(); ++i)
    n += Mix_Playing(m_Impl->firstVoice + static_cast<int>(i)) ? 1 : 0;
  return n;
}
