#pragma once
#include <string>

#include "common/ImageWriter.h"

// The panels and captions of the squad and market screens whose widgets need
// a frame of their own (Sf401-Sf404, Sf503, Sf504), drawn over the titled
// backdrop. False when the file has no such layout (it keeps the one panel).
bool DrawScreenLayout(Canvas* canvas, const std::string& file);
