/*
 * Keeps one unsigned state that draws advance and seeding overwrites.
 */
#include "shell/GameRandom.h"

#include "platform/KitClock.h"

namespace {
unsigned g_RandomState = 1;
unsigned g_ClockSeedCounter = 0;
}  // namespace

int GameRand() {
  g_RandomState = g_RandomState * 214013u + 2531011u;
  // From state 1 the first call stores 2745024 and returns 41.
  return static_cast<int>((g_RandomState >> 16) & 0x7FFF);
}

void GameSrand(unsigned seed) {
  g_RandomState = seed;
  g_ClockSeedCounter = 0;
}

void GameSeedFromClock() {
  ++g_ClockSeedCounter;
  g_RandomState = KitWallSeconds() + g_ClockSeedCounter * 2654435761u;
}
