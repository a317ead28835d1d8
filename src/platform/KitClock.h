#pragma once
#include <cstdint>

// Milliseconds since start-up, 32-bit and wrapping (compare with unsigned differences).
uint32_t KitTicks();
// Wall clock in whole seconds.
uint32_t KitWallSeconds();
// Sleeps (or, on the virtual clock, advances the clock by) ms milliseconds.
void KitSleep(uint32_t ms);

// The virtual clock: once switched on, KitTicks and KitWallSeconds move only when
// told (KitSleep and KitAdvanceVirtualClock), so tests and the headless driver
// run time-dependent code in no real time.
void KitUseVirtualClock(uint32_t startTicks, uint32_t wallSeconds);
bool KitVirtualClockOn();
void KitAdvanceVirtualClock(uint32_t ms);
