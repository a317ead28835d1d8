#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/KitSurface.h"

// The display: one 800x600 window, a back surface for all drawing and a front
// surface that holds a copy of what is shown.
// The program's one window, width x height; full screen (the picture scaled and
// letterboxed) unless TARVOLA_WINDOWED=1. False when SDL's video or the window
// cannot be had. With TARVOLA_HEADLESS=1 no window is opened and it succeeds.
bool KitCreateMainWindow(const char* title, int width, int height);
// Gives the window the picture file (with its transparency) as its icon. False,
// with nothing changed, when there is no window or the file cannot be read.
bool KitSetWindowIcon(const std::string& fileName);
// Closes the window and SDL (the last step of the program).
void KitDestroyMainWindow();
// Nothing is shown: TARVOLA_HEADLESS=1, or SDL runs its dummy video driver.
bool KitHeadless();

class KitScreen {
 public:
  KitScreen();
  ~KitScreen();
  // Opens the window and renderer. Negative when the mode cannot be set.
  // Headless (the driver, tests) opens SDL's dummy video or no window at all.
  int CreateFullScreen(int width, int height, int bits, int backBuffers);
  KitSurface* Front() { return &m_Front; }
  KitSurface* Back() { return &m_Back; }
  // The back surface becomes visible (no vsync); the front surface gets its copy.
  void Flip();
  // Shows the front surface as it is (a direct draw onto it, such as the wait box's progress block).
  void PresentFront();
  // Blocking fades from black and to black over ms milliseconds (virtual clock aware).
  void FadeIn(uint32_t ms);
  void FadeOut(uint32_t ms);
  void ForgetSurfaces();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
  KitSurface m_Front;
  KitSurface m_Back;
};
