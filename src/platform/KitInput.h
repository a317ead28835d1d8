#pragma once
#include <cstdint>
#include <deque>

// Key codes of KitInput::KeyState for the mouse buttons.
enum { KitKeyMouseLeft = 256, KitKeyMouseRight = 257 };

// Mouse and keyboard, polled once per frame.
class KitInput {
 public:
  // Negative when no input can be had.
  int Create();
  void SetMouseLimits(int left, int top, int right, int bottom);
  void AcquireMouse(int exclusive);
  // One poll per frame: takes the pending platform events (or the scripted ones).
  void Update();
  void MousePosition(int* x, int* y) const;
  // 0 up, 1 just released, 2 just pressed, 3 held down (2 and 3 mean down).
  int KeyState(int key) const;
  // The clicks made so far do not count: a press since the last poll is dropped,
  // and a button held now reads as up until it has been released.
  void ForgetButtons();
  // A button pressed since the last poll or held down now, not one held
  // since its clicks were forgotten.
  bool AnyButtonPressed() const;

  // Scripted input for the headless driver and tests: replaces the platform's events.
  void InjectMouseMove(int x, int y);
  void InjectButton(int key, bool down);

 private:
  int m_X = 400;
  int m_Y = 300;
  int m_Left = 0, m_Top = 0, m_Right = 800, m_Bottom = 600;
  bool m_Down[2] = {false, false};
  bool m_WasDown[2] = {false, false};
};
