#pragma once
#include <string>
#include <vector>

// The screen dispatcher: each screen id has a background picture, a builder
// registered by the subsystem that owns the screen, and for a few screens a
// switch of the display mode (which decides what the toolbar and header show).

// Fills g_ScreenLayer (empty when it runs) with the screen's widgets.
using ScreenBuilder = void (*)();

// Called by the frame driver in the first frame of a screen change, with layer 1
// empty: the background, the display-mode switch when one is due, the builder.
// An id that is not a screen does nothing; a screen whose builder is not
// registered shows its background only.
void LoadScreen(int screenId);

// Registers the builder of a screen; false when the id is not a screen.
bool RegisterScreenBuilder(int screenId, ScreenBuilder builder);
bool IsScreenId(int screenId);
// The ids of the screens whose builders are registered, in the table's order.
std::vector<int> BuiltScreenIds();
// The background file of the screen in that display mode (empty for no screen).
std::string ScreenBackgroundFile(int screenId, int displayMode);
// g_DisplayMode = mode; the toolbar and the header are cleared and rebuilt for it.
void SwitchDisplayMode(int mode);
