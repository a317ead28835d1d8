#pragma once
#include <cstdint>

#include "shell/gui/Widget.h"

// Calls its callback when more than its period has passed since the last call
// or the start. It ticks only in its layer's input passes, at most once each.
class IntervalTimer : public Widget {
 public:
  bool running = false;
  int period = 0;  // milliseconds
  WidgetCallback callback = NoAction;
  uint32_t lastTick = 0;

  void Start();
  void Stop();
  // Fires the callback when running and strictly more than the period has
  // passed; true when it fired.
  bool Tick();
};
