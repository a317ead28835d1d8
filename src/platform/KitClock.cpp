#include "platform/KitClock.h"

#include <SDL.h>

#include <ctime>

namespace {
bool g_VirtualOn = false;
uint32_t g_VirtualTicks = 0;
uint32_t g_VirtualWallStart = 0;
// Milliseconds the virtual clock has moved since it was switched on (64 bits: never wraps).
uint64_t g_VirtualElapsedMs = 0;
}  // namespace

uint32_t KitTicks() {
  if (g_VirtualOn) return g_VirtualTicks;
  return SDL_GetTicks();
}

uint32_t KitWallSeconds() {
  if (g_VirtualOn) return g_VirtualWallStart + static_cast<uint32_t>(g_VirtualElapsedMs / 1000);
  return static_cast<uint32_t>(std::time(nullptr));
}

void KitSleep(uint32_t ms) {
  if (g_VirtualOn)
    KitAdvanceVirtualClock(ms);
  else
    SDL_Delay(ms);
}

void KitUseVirtualClock(uint32_t startTicks, uint32_t wallSeconds) {
  g_VirtualOn = true;
  g_VirtualTicks = startTicks;
  g_VirtualWallStart = wallSeconds;
  g_VirtualElapsedMs = 0;
}

bool KitVirtualClockOn() { return g_VirtualOn; }

void KitAdvanceVirtualClock(uint32_t ms) {
  g_VirtualTicks += ms;  // wraps like the real tick count
  g_VirtualElapsedMs += ms;
}
