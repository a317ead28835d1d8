#pragma once
// Drawing helpers of the match pictures: button strips with a disabled
// frame, the LED scoreboard panel, and cells joined into strips.
#include <string>
#include <vector>

#include "common/ImageWriter.h"

namespace match {

// The colour of the LED font's cells: a panel of it hides their boxes.
constexpr Rgb kLedPanel{10, 10, 12};

// Cells side by side in one row.
Canvas Strip(const std::vector<Canvas>& cells);
// A rounded panel with a vertical gradient and a border; corners stay transparent.
void Panel(Canvas* canvas, int x, int y, int width, int height, Rgb top, Rgb bottom, Rgb border);
// A push button strip: the never-shown cell 0, then normal, hover, pressed
// and (with four frames) disabled.
Canvas ButtonStrip(int width, int height, const std::string& caption, int frames);
// A dark LED panel with a thin steel frame.
void LedPanel(Canvas* canvas, int x, int y, int width, int height);
// The colon of a LED clock, between two digit boxes.
void LedColon(Canvas* canvas, int cx, int top, int height);
// Copies a canvas into another at (x, y).
void Paste(Canvas* target, const Canvas& source, int x, int y);
// Writes the picture under the output folder; false on failure.
bool Write(const std::string& out, const std::string& name, const Canvas& canvas);

}  // namespace match
