#pragma once
#include <cstdint>

// The window's messages, as the shell's window procedure sees them.
enum KitEventKind {
  KitEventNone = 0,
  KitEventChar,      // a typed character, as a Windows-1252 code
  KitEventActivate,  // the program gained (value 1) or lost (value 0) the focus
  KitEventClose,     // the window is asked to close
  KitEventOther,     // anything else (mouse motion, buttons, wheel, window changes)
  KitEventKey,       // a key pressed or released; a press is followed by its character, if any
};

struct KitEvent {
  KitEventKind kind = KitEventNone;
  int value = 0;
};

// Takes the next waiting event without blocking; false when none waits.
bool KitPollEvent(KitEvent* event);
// Reads what the platform has sent without taking anything: true when a close
// request waits among the events (the splash watches for it).
bool KitCloseRequested();
// Sleeps until an event arrives, or a quarter of a second at most (the inactive
// loop). On the virtual clock it returns at once.
void KitWaitEvent();
// Queues an event as if the platform had sent it (the headless driver, tests).
void KitPushEvent(const KitEvent& event);
// Maps a Unicode code point to the game's Windows-1252 code; 0 when it has none.
int KitUnicodeToCp1252(uint32_t codePoint);
