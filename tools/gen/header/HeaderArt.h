#pragma once
// Drawing helpers of the header and picker pictures.
#include <string>
#include <vector>

#include "common/ImageWriter.h"

namespace header {

// Cells side by side in one row.
Canvas Strip(const std::vector<Canvas>& cells);
// A button strip: cell 0 (never shown) repeats the first frame.
Canvas ButtonStrip(const std::vector<Canvas>& frames);
// A small push button face with a caption: 0 normal, 1 hover, 2 pressed.
Canvas ButtonFace(int width, int height, const std::string& caption, int state);
// A rounded panel with a gradient and a border; corners stay transparent.
void Panel(Canvas* canvas, int x, int y, int width, int height, Rgb top, Rgb bottom, Rgb border);
// A seven-segment digit 0..9 in the colour on a dark glass.
Canvas LedDigit(int width, int height, int digit, Rgb on);
// Writes the picture under the output folder; false on failure.
bool Write(const std::string& out, const std::string& name, const Canvas& canvas);

}  // namespace header
