#pragma once
// Shared drawing helpers of the box and toolbar pictures. The colours are the
// game's one visual style (common/ScreenStyle.h).
#include <string>

#include "common/ImageWriter.h"
#include "common/ScreenStyle.h"

namespace boxes {

// A strip of cells in one row, all transparent (pure black) at first.
Canvas MakeStrip(int cellWidth, int cellHeight, int cells);
// A plate with a vertical gradient, a one-pixel border and cut corners, in a
// rectangle of the canvas.
void DrawPlate(Canvas* canvas, int x, int y, int width, int height, Rgb top, Rgb bottom, Rgb border);
// The largest size up to maxSize at which the text fits the width.
int FitTextSize(const std::string& text, const std::string& font, int maxSize, int width);
// Writes the picture under the data folder (path relative to it).
bool WritePicture(const Canvas& canvas, const std::string& dataFolder, const std::string& file);

}  // namespace boxes
