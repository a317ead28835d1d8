/*
 * Defines the shell's shared state with its start-up values: movie display mode, no overlay, and
 * the main menu already requested.
 */
#include "shell/ShellGlobals.h"

KitScreen* g_Screen = nullptr;
KitInput* g_Input = nullptr;
KitSurface* g_Background = nullptr;

int g_AppActive = 1;
uint8_t g_QuitRequested = 0;
int g_LastChar = 0;
uint8_t g_MovieSkip = 0;
uint8_t g_HasMmx = 0;
uint32_t g_FrameStartTick = 0;

int g_DisplayMode = DisplayModeMovie;
int g_CurrentScreen = 0;
int g_RequestedScreen = ScreenMainMenu;
int g_OverlayState = OverlayNone;

void RequestQuit() { g_QuitRequested = 1; }
