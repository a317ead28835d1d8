#pragma once
// Shapes shared by the widget pictures: rounded button faces, the basketball,
// rotation of a drawn face, and assembling a button's frame strip.
#include <string>
#include <vector>

#include "common/ImageWriter.h"

namespace widgets {

enum class FaceState { Normal, Hover, Pressed };

// A rounded panel with a vertical gradient and an anti-aliased border of the
// given thickness; the corners outside stay as they were (transparent black).
void FillRoundedPanel(Canvas* canvas, int x, int y, int width, int height, float radius, Rgb top, Rgb bottom,
                      Rgb border, float borderWidth);
// A button face in the game's style for one state: navy face, steel border;
// orange border and a warm glow when hovered; darker and one pixel lower when pressed.
// Returns the vertical offset of the caption (1 when pressed).
int DrawButtonFace(Canvas* canvas, int x, int y, int width, int height, FaceState state);
// A band of light crossing a face diagonally; position 0..1 from left to right.
// Transparent (pure black) pixels stay transparent.
void DrawLightSweep(Canvas* canvas, int x, int y, int width, int height, float position);
// A basketball: orange sphere, highlight and black seams.
void DrawBasketball(Canvas* canvas, float cx, float cy, float radius);
// The largest pixel size, at most maxSize, at which the text fits the width.
int FitTextSize(const std::string& text, const std::string& font, int maxSize, int width);
// The canvas turned a quarter counter-clockwise (text reads bottom to top).
Canvas RotateLeft(const Canvas& canvas);
// Copies a canvas into another at (x, y).
void Paste(Canvas* target, const Canvas& source, int x, int y);
// A strip of cells in one row: cell 0 (never shown) repeats cell 1.
Canvas AssembleStrip(const std::vector<Canvas>& frames);

}  // namespace widgets
