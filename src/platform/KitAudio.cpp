#include "platform/KitAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <vector>

namespace {

int g_AudioUsers = 0;
// A machine without audio is reported once, not at every attempt.
bool g_NoAudioReported = false;
// Which mixer channels belong to a sound buffer's voices.
std::vector<bool> g_VoiceTaken;

constexpr int kMixFrequency = 44100;
constexpr int kMixChunkBytes = 1024;

void ReportNoAudio(const char* why) {
  if (!g_NoAudioReported) std::fprintf(stderr, "No audio, the game stays silent: %s\n", why);
  g_NoAudioReported = true;
}

}  // namespace

bool KitAudioAcquire() {
  if (g_AudioUsers > 0) {
    ++g_AudioUsers;
    return true;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    ReportNoAudio(SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3);
  // A shared device: take whatever rate and channel count it prefers, so the
  // sound server never has to hand the game a device of its own.
  if (Mix_OpenAudioDevice(kMixFrequency, AUDIO_S16SYS, 2, kMixChunkBytes, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) < 0) {
    ReportNoAudio(Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(0);
  g_VoiceTaken.clear();
  g_AudioUsers = 1;
  return true;
}

void KitAudioRelease() {
  if (g_AudioUsers == 0 || --g_AudioUsers > 0) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_VoiceTaken.clear();
}

int KitAudioReserveVoices(int count) {
  if (g_AudioUsers == 0 || count <= 0) return -1;
  // The first free run of count channels; else the free tail grows to count.
  const int total = static_cast<int>(g_VoiceTaken.size());
  int run = 0;
  int first = -1;
  for (int i = 0; i < total && first < 0; ++i) {
    run = g_VoiceTaken[i] ? 0 : run + 1;
    if (run == count) first = i - count + 1;
  }
  if (first < 0) {
    first = total - run;
    g_VoiceTaken.resize(static_cast<size_t>(first + count), false);
    Mix_AllocateChannels(first + count);
  }
  for (int i = 0; i < count; ++i) g_VoiceTaken[first + i] = true;
  return first;
}

void KitAudioFreeVoices(int first, int count) {
  if (g_AudioUsers == 0 || first < 0) return;
  for (int i = first; i < first + count && i < static_cast<int>(g_VoiceTaken.size()); ++i) {
    Mix_HaltChannel(i);
    g_VoiceTaken[i] = false;
  }
}
