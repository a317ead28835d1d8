#pragma once
#include <cstdint>

#include "shell/ScreenIds.h"

class KitInput;
class KitScreen;
class KitSurface;

// What the toolbar and the header bar show (g_DisplayMode).
enum DisplayMode {
  DisplayModeMainMenu = 0,
  DisplayModeNewGame = 1,
  DisplayModeGame = 2,
  DisplayModeMatch = 3,
  DisplayModePreMatch = 4,
  DisplayModeMovie = 6,
};

// The overlay the frame driver runs (g_OverlayState); 4 is never used.
enum OverlayState {
  OverlayNone = 0,
  OverlayScreenChange = 1,
  OverlayMessageBox = 2,
  OverlayInfoBox = 3,
  OverlayWaitBox = 5,
  OverlayPopup = 6,
};

// Objects that live for the whole run, created at start-up.
extern KitScreen* g_Screen;
extern KitInput* g_Input;
// The picture of the current screen (the splash, the movie's last frame, a screen's background).
extern KitSurface* g_Background;

// Loop and window state.
extern int g_AppActive;          // the program has the focus: frames run
extern uint8_t g_QuitRequested;  // leave the program at the end of the frame
extern int g_LastChar;           // last typed character (Windows-1252), 0 when none
extern uint8_t g_MovieSkip;      // a key was typed: the intro movie stops
extern uint8_t g_HasMmx;         // the processor has MMX
extern uint32_t g_FrameStartTick;

// The frame driver's state and requests.
extern int g_DisplayMode;
extern int g_CurrentScreen;
extern int g_RequestedScreen;
extern int g_OverlayState;

// Asks the main loop to leave the program (after a fade to black).
void RequestQuit();
