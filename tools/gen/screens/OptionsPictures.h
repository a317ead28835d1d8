#pragma once
#include <string>

#include "common/ImageWriter.h"

// The options screen (Sf702): panels behind its widgets and the captions of
// its radio group, slider, switches and disc player, over the titled backdrop.
// False for any other file.
bool DrawOptionsLayout(Canvas* canvas, const std::string& file);
// The disc player's buttons (29 x 29, normal, hover, pressed, disabled):
// previous, play, stop, eject and next, under the given data folder.
bool WriteCdButtons(const std::string& out);
