/*
 * Turns the shared mouse state, fed by platform events or the Inject methods, into a position and
 * button states that hold for one frame. Update takes the snapshot that MousePosition and KeyState
 * read, so it must run once per frame before them. AnyButtonPressed reads the shared state
 * directly.
 */
#include "platform/KitInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/KitMouseState.h"

int KitInput::Create() {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) < 0) return -1;
  return 0;
}

void KitInput::SetMouseLimits(int left, int top, int right, int bottom) {
  m_Left = left;
  m_Top = top;
  m_Right = right;
  m_Bottom = bottom;
}

void KitInput::AcquireMouse(int exclusive) {
  // The game draws its own cursor over the exclusively held mouse.
  if (exclusive && SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

void KitInput::Update() {
  KitMouseState& mouse = KitPlatformMouse();
  // Right and bottom are exclusive: limits 0 and 800 allow 0 to 799. The inner max keeps clamp's
  // bounds in order when the area is empty.
  m_X = std::clamp(mouse.x, m_Left, std::max(m_Left, m_Right - 1));
  m_Y = std::clamp(mouse.y, m_Top, std::max(m_Top, m_Bottom - 1));
  for (int b = 0; b < 2; ++b) {
    m_WasDown[b] = m_Down[b];
    // A click made and released between two polls still counts as down here, so KeyState gives 2,
    // then 1 on the next frame, then 0.
    m_Down[b] = !mouse.heldOver[b] && (mouse.down[b] || mouse.pressedSincePoll[b]);
    mouse.pressedSincePoll[b] = false;
  }
}

void KitInput::ForgetButtons() {
  KitMouseState& mouse = KitPlatformMouse();
  for (int b = 0; b < 2; ++b) {
    mouse.pressedSincePoll[b] = false;
    mouse.heldOver[b] = mouse.down[b];
    // Clearing both states also keeps KeyState from reporting a release for the forgotten press.
    m_Down[b] = m_WasDown[b] = false;
  }
}

bool KitInput::AnyButtonPressed() const {
  const KitMouseState& mouse = KitPlatformMouse();
  for (int b = 0; b < 2; ++b)
    if (mouse.pressedSincePoll[b] || (mouse.down[b] && !mouse.heldOver[b])) return true;
  return false;
}

void KitInput::MousePosition(int* x, int* y) const {
  *x = m_X;
  *y = m_Y;
}

int KitInput::KeyState(int key) const {
  if (key != KitKeyMouseLeft && key != KitKeyMouseRight) return 0;
  const int b = key - KitKeyMouseLeft;
  if (m_Down[b]) return m_WasDown[b] ? 3 : 2;
  return m_WasDown[b] ? 1 : 0;
}

void KitInput::InjectMouseMove(int x, int y) {
  KitMouseState& mouse = KitPlatformMouse();
  mouse.x = x;
  mouse.y = y;
}

void KitInput::InjectButton(int key, bool down) {
  if (key != KitKeyMouseLeft && key != KitKeyMouseRight) return;
  KitPlatformMouse().SetButton(key - KitKeyMouseLeft, down);
}
