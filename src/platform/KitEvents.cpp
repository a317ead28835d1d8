/*
 * Turns SDL events into a first-in, first-out queue of the program's own window messages, updating
 * the mouse position and buttons on the way. Polling, the close check and pushed events share that
 * one queue. One SDL event may yield several messages: Enter gives a key message and then
 * character 13.
 */
#include "platform/KitEvents.h"

#include <SDL.h>

#include <deque>

#include "platform/KitCdAudio.h"
#include "platform/KitClock.h"
#include "platform/KitMouseState.h"
#include "platform/KitText.h"

namespace {
constexpr int kBackgroundWakeMs = 250;

// Events translated from the platform or pushed by the driver, oldest first.
std::deque<KitEvent> g_Pending;
KitMouseState g_Mouse;

void Queue(KitEventKind kind, int value = 0) { g_Pending.push_back(KitEvent{kind, value}); }

// One SDL event becomes zero or more window messages.
void Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Queue(KitEventClose);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        Queue(KitEventActivate, 1);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        Queue(KitEventActivate, 0);
      else if (e.window.event != SDL_WINDOWEVENT_CLOSE)  // the close arrives as SDL_QUIT
        Queue(KitEventOther);
      break;
    case SDL_TEXTINPUT:
      // Codes below 32 are dropped here; Backspace, Tab, Enter and Escape get theirs from the key
      // press below.
      for (uint32_t cp : KitDecodeUtf8(e.text.text))
        if (const int code = KitUnicodeToCp1252(cp); code >= 32) Queue(KitEventChar, code);
      break;
    case SDL_KEYDOWN:
      Queue(KitEventKey);  // the key press itself, then its character
      switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE:
          Queue(KitEventChar, 8);
          break;
        case SDLK_TAB:
          Queue(KitEventChar, 9);
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          Queue(KitEventChar, 13);
          break;
        case SDLK_ESCAPE:
          Queue(KitEventChar, 27);  // Esc types a character too
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      g_Mouse.x = e.motion.x;
      g_Mouse.y = e.motion.y;
      Queue(KitEventOther);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      g_Mouse.x = e.button.x;
      g_Mouse.y = e.button.y;
      if (e.button.button == SDL_BUTTON_LEFT)
        g_Mouse.SetButton(0, e.type == SDL_MOUSEBUTTONDOWN);
      else if (e.button.button == SDL_BUTTON_RIGHT)
        g_Mouse.SetButton(1, e.type == SDL_MOUSEBUTTONDOWN);
      Queue(KitEventOther);
      break;
    case SDL_KEYUP:
      Queue(KitEventKey);
      break;
    case SDL_MOUSEWHEEL:
      Queue(KitEventOther);
      break;
    default:
      break;
  }
}

bool EventsRunning() { return SDL_WasInit(SDL_INIT_EVENTS) != 0; }
}  // namespace

KitMouseState& KitPlatformMouse() { return g_Mouse; }

// SDL is asked only when the queue is empty, and events that yield no message are passed over
// until one does or SDL has no more.
bool KitPollEvent(KitEvent* event) {
  KitCdAudioService();
  SDL_Event e;
  while (g_Pending.empty() && EventsRunning() && SDL_PollEvent(&e)) Translate(e);
  if (g_Pending.empty()) return false;
  *event = g_Pending.front();
  g_Pending.pop_front();
  return true;
}

// Moves the waiting SDL events into the queue but removes nothing from it, so a later KitPollEvent
// still delivers the close and whatever came before it.
bool KitCloseRequested() {
  SDL_Event e;
  while (EventsRunning() && SDL_PollEvent(&e)) Translate(e);
  for (const KitEvent& event : g_Pending)
    if (event.kind == KitEventClose) return true;
  return false;
}

void KitWaitEvent() {
  // Returns at once when a message is already queued, or when time is virtual, since a real wait
  // would not move that clock. The null event pointer below leaves whatever arrives in SDL's own
  // queue for the next poll.
  if (!g_Pending.empty() || KitVirtualClockOn() || !EventsRunning()) return;
  // Woken now and then so the music disc goes on in the background too.
  SDL_WaitEventTimeout(nullptr, kBackgroundWakeMs);
}

void KitPushEvent(const KitEvent& event) { g_Pending.push_back(event); }
