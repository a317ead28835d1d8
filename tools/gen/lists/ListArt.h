#pragma once
// Shapes shared by the list and value widget pictures: framed boxes, arrow
// glyphs, knobs and text fitted to a width.
#include <string>

#include "common/ImageWriter.h"

namespace lists {

// The look of a clickable part in one state.
enum class PartState { Normal, Hover, Pressed, Disabled };

// A box with a vertical gradient and a one-pixel border.
void FramedBox(Canvas* canvas, int x, int y, int width, int height, Rgb top, Rgb bottom, Rgb border);
// A small button face (arrows of grids, combo boxes and spinners) in a state.
void PartFace(Canvas* canvas, int x, int y, int width, int height, PartState state);
// The colour of a glyph drawn on a part face in that state.
Rgb GlyphColour(PartState state);

enum class Direction { Left, Right, Down, Up };
// A filled triangle pointing in the direction, centred in the box.
void ArrowGlyph(Canvas* canvas, int x, int y, int width, int height, Direction direction, int size,
                Rgb colour);
// "-" or "+" centred in the box.
void SignGlyph(Canvas* canvas, int x, int y, int width, int height, bool plus, Rgb colour);
// A round knob with a highlight.
void Knob(Canvas* canvas, float cx, float cy, float radius, Rgb face, Rgb rim);
// The largest pixel size, at most maxSize, at which the text fits the width.
int FitTextSize(const std::string& text, const std::string& font, int maxSize, int width);

}  // namespace lists
