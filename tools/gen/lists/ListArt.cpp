/*
 * Draws the small shapes that list and value widgets are assembled from, straight onto a canvas
 * the caller owns. A clickable part takes two steps with the same PartState: PartFace paints the
 * box, then a glyph in the matching GlyphColour goes on top, since the face would cover anything
 * drawn earlier. Glyphs are centred in the box they are given, using whole pixels.
 */
#include "gen/lists/ListArt.h"

#include <algorithm>

#include "common/ScreenStyle.h"

namespace lists {

// The border lines run the full length of each side, so the corners take the border colour.
void FramedBox(Canvas* canvas, int x, int y, int width, int height, Rgb top, Rgb bottom, Rgb border) {
  CanvasGradientRect(canvas, x, y, width, height, top, bottom, true);
  CanvasFillRect(canvas, x, y, width, 1, border);
  CanvasFillRect(canvas, x, y + height - 1, width, 1, border);
  CanvasFillRect(canvas, x, y, 1, height, border);
  CanvasFillRect(canvas, x + width - 1, y, 1, height, border);
}

void PartFace(Canvas* canvas, int x, int y, int width, int height, PartState state) {
  switch (state) {
    case PartState::Normal:
      FramedBox(canvas, x, y, width, height, Rgb{44, 76, 128}, Rgb{20, 38, 72}, style::kPanelEdge);
      break;
    case PartState::Hover:
      FramedBox(canvas, x, y, width, height, Rgb{66, 104, 164}, Rgb{30, 54, 98}, style::kOrange);
      break;
    case PartState::Pressed:
      // The gradient is reversed, dark at the top and lighter below, which makes the face look
      // pushed in.
      FramedBox(canvas, x, y, width, height, Rgb{16, 30, 58}, Rgb{36, 62, 108}, style::kOrange);
      break;
    case PartState::Disabled:
      FramedBox(canvas, x, y, width, height, Rgb{34, 42, 58}, Rgb{24, 30, 42}, Rgb{60, 70, 88});
      break;
  }
}

Rgb GlyphColour(PartState state) {
  switch (state) {
    case PartState::Hover:
      return Rgb{255, 196, 120};
    case PartState::Pressed:
      return style::kOrange;
    case PartState::Disabled:
      return Rgb{86, 96, 114};
    default:
      return style::kIvory;
  }
}

void ArrowGlyph(Canvas* canvas, int x, int y, int width, int height, Direction direction, int size,
                Rgb colour) {
  // Rows (or columns) of a triangle, widest at its base.
  const int cx = x + width / 2;
  const int cy = y + height / 2;
  const int half = size / 2;
  // Step 0 is the tip and step half the base. Size 7 gives half 3 and spans of 1, 3, 5 and 7; an
  // even size such as 8 ends at 9, one pixel more than asked.
  for (int i = 0; i <= half; ++i) {
    const int span = 2 * i + 1;
    switch (direction) {
      case Direction::Down:
        // In a 15-pixel box with size 7, cy is 7: the tip lands on row 9 and the base on row 6.
        // The other directions mirror or transpose this.
        CanvasFillRect(canvas, cx - i, cy - half / 2 + (half - i), span, 1, colour);
        break;
      case Direction::Up:
        CanvasFillRect(canvas, cx - i, cy - half / 2 + i, span, 1, colour);
        break;
      case Direction::Right:
        CanvasFillRect(canvas, cx - half / 2 + (half - i), cy - i, 1, span, colour);
        break;
      case Direction::Left:
        CanvasFillRect(canvas, cx - half / 2 + i, cy - i, 1, span, colour);
        break;
    }
  }
}

void SignGlyph(Canvas* canvas, int x, int y, int width, int height, bool plus, Rgb colour) {
  const int cx = x + width / 2;
  const int cy = y + height / 2;
  // A quarter of the shorter side, but at least 2 so the sign stays readable in tiny boxes. A 15 x
  // 15 box gives 3, so the bars are 7 long and 2 thick.
  const int arm = std::max(2, std::min(width, height) / 4);
  CanvasFillRect(canvas, cx - arm, cy - 1, 2 * arm + 1, 2, colour);
  if (plus) CanvasFillRect(canvas, cx - 1, cy - arm, 2, 2 * arm + 1, colour);
}

void Knob(Canvas* canvas, float cx, float cy, float radius, Rgb face, Rgb rim) {
  // Order matters: the face covers all but a 1.2-pixel ring of the rim disc, and the pale
  // highlight goes last, up and to the left. The radius has to exceed 1.2 for a face to remain.
  CanvasFillCircle(canvas, cx, cy, radius, rim);
  CanvasFillCircle(canvas, cx, cy, radius - 1.2f, face);
  CanvasFillCircle(canvas, cx - radius * 0.3f, cy - radius * 0.35f, radius * 0.35f, Rgb{255, 255, 255},
                   0.45f);
}

// Tries sizes downwards one at a time. At 6 it gives up and returns 6 even if the text is still
// too wide, and a maxSize of 6 or less comes back unchanged.
int FitTextSize(const std::string& text, const std::string& font, int maxSize, int width) {
  int size = maxSize;
  while (size > 6 && CanvasTextWidth(text, font, size) > width) --size;
  return size;
}

}  // namespace lists
