#include "shell/gui/IntervalTimer.h"

#include "platform/KitClock.h"

void IntervalTimer::Start() {
  lastTick = KitTicks();
  running = true;
}

void IntervalTimer::Stop() { running = false; }

bool IntervalTimer::Tick() {
  if (!running) return false;
  const uint32_t now = KitTicks();
  // Unsigned difference: the tick count may wrap between two passes.
  if (now - lastTick <= static_cast<uint32_t>(period)) return false;
  lastTick = now;
  callback();
  return true;
}
