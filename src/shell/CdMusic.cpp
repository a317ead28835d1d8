/*
 * Plays the music disc from a random track and lets a timer restart it when it stops, both through
 * the one player held in g_CdAudio.
 */
#include "shell/CdMusic.h"

#include "platform/KitCdAudio.h"
#include "shell/GameRandom.h"

uint8_t g_CdMusicOn = 1;
uint8_t g_CdMusicStarted = 1;
int16_t g_CdTrack = 1;
KitCdAudio* g_CdAudio = nullptr;

void StartCdMusic() {
  GameSeedFromClock();
  delete g_CdAudio;
  g_CdAudio = new KitCdAudio;
  g_CdAudio->Open();
  const int tracks = g_CdAudio->TrackCount();
  if (tracks == 0) return;
  // The remainder runs from 0 to tracks - 1, hence the + 1: GameRand() 30 on 12 tracks gives 7.
  g_CdTrack = static_cast<int16_t>(GameRand() % tracks + 1);
  g_CdAudio->PlayFrom(g_CdTrack);
  g_CdMusicStarted = 1;
}

void OnCdMusicTimer() {
  if (!g_CdMusicOn || !g_CdAudio || !g_CdMusicStarted || g_CdAudio->IsPlaying()) return;
  g_CdAudio->Open();
  const int tracks = g_CdAudio->TrackCount();
  if (tracks == 0) return;
  // After the last track the disc starts over; a shorter disc than before as well.
  if (g_CdTrack >= tracks) g_CdTrack = 1;
  g_CdAudio->PlayFrom(g_CdTrack);
}

void DeleteCdAudio() {
  delete g_CdAudio;
  g_CdAudio = nullptr;
}
