#pragma once

// The mouse as the platform last reported it (window events or scripted input),
// in screen pixels; KitInput::Update reads it once per frame.
struct KitMouseState {
  int x = 400;
  int y = 300;
  bool down[2] = {false, false};
  // A press seen since the last poll, so a press and release between two
  // frames still shows as a press in the next one.
  bool pressedSincePoll[2] = {false, false};
  // A button that was down when its clicks were forgotten: it reads as up until released.
  bool heldOver[2] = {false, false};

  void SetButton(int button, bool isDown) {
    down[button] = isDown;
    if (isDown)
      pressedSincePoll[button] = true;
    else
      heldOver[button] = false;
  }
};

KitMouseState& KitPlatformMouse();
