#pragma once
#include <cstdint>

#include "platform/KitEvents.h"

// Kinds of ShowStartupError.
enum StartupErrorKind {
  StartupErrorDisplay = 0,
  StartupErrorInput = 1,
  StartupErrorWindow = 2,
  StartupErrorFolderInUse = 3,    // another game runs on the user folder
  StartupErrorFolderUnusable = 4  // the user folder's lock file cannot be made
};

// Frames start at least this many milliseconds apart.
constexpr uint32_t kFrameMs = 33;

// The program: start-up, then the message loop until the window closes. Returns the exit status.
int WinMain();
// Window, display, input and the shell's objects; false (after the start-up error) on failure.
bool CreateMainWindow();
void InitShell();
// Everything before the message loop: the user folder's lock (a second game on
// the same folder ends here, before it touches any file), the leftovers of an
// earlier run removed, CreateMainWindow, the splash, the intro movie.
// False when start-up failed, or when the window was closed during the splash
// (the objects are gone then, and WinMain ends with status 0).
bool StartUp();
// One pass of the message loop: every waiting message, then one frame when the
// program is active (or a wait for a message when it is not). False when the loop
// has ended; *exitCode then holds the program's status.
bool RunMessageLoopPass(int* exitCode);
// Waits (spinning the last 2 ms) until frameMs have passed since frameStartTick; a frame
// that already took longer is not waited for. Unsigned difference: a wrapping tick count is fine.
void WaitForFrameEnd(uint32_t frameStartTick, uint32_t frameMs = kFrameMs);
// The way out after a quit request: the screen fades to black, then the window is asked to close.
void FadeOutAndClose();
// The window's messages.
void WindowProc(const KitEvent& event);
// Releases the run-time objects when the window goes.
void ShutDown();
// Ends the program with the start-up error text of the kind (the folder kinds
// name the user folder); other kinds show nothing.
void ShowStartupError(int kind);
// The processor's CPUID feature bits (function 1, EDX); 0 where there is no CPUID.
int CpuFeatureBits();
