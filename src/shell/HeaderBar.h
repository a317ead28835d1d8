#pragma once
#include <string>

// The header and status bar (layer 3): status line, player ticker, the
// display mode's own part and the CD-music timer.

// Builds the layer for the current display mode (the caller has cleared it).
void BuildHeaderBar();
// The status line shows the text (the tooltip of the button under the mouse).
void ShowStatusText(const std::string& text);
