/*
 * Draws the toolbar's icons from lines, rectangles, rings and text, with no picture files.
 * DrawToolIcon picks one function per icon, and all share one signature so that the switch stays
 * uniform; those that need no plate colour leave it unnamed. Offsets count from (x, y). Rectangles
 * and text truncate that point to whole pixels while lines and rings keep the fraction, so a
 * fractional position shifts the parts of an icon against each other.
 */
#include "gen/boxes/ToolIcons.h"

#include <cmath>

#include "common/ScreenStyle.h"

namespace {

void Calendar(Canvas* c, float x, float y, Rgb ink, Rgb) {
  CanvasLine(c, x + 9, y + 12, x + 29, y + 12, 1.5f, ink);
  CanvasLine(c, x + 9, y + 12, x + 9, y + 30, 1.5f, ink);
  CanvasLine(c, x + 29, y + 12, x + 29, y + 30, 1.5f, ink);
  CanvasLine(c, x + 9, y + 30, x + 29, y + 30, 1.5f, ink);
  CanvasFillRect(c, static_cast<int>(x) + 9, static_cast<int>(y) + 12, 21, 4, ink);
  CanvasLine(c, x + 14, y + 8, x + 14, y + 14, 2.0f, ink);
  CanvasLine(c, x + 24, y + 8, x + 24, y + 14, 2.0f, ink);
  // Day squares of 2 pixels every 4: columns start at x + 12 to x + 24, rows at y + 19 to y + 27,
  // inside the frame.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col)
      CanvasFillRect(c, static_cast<int>(x) + 12 + 4 * col, static_cast<int>(y) + 19 + 4 * row, 2, 2, ink);
}

void Statistics(Canvas* c, float x, float y, Rgb ink, Rgb) {
  const int heights[] = {8, 14, 11, 19};
  // Each bar hangs from its top at y + 30 - height, so all end on the same row: the first, 8 high,
  // fills y + 22 to y + 29, just above the base line.
  for (int i = 0; i < 4; ++i)
    CanvasFillRect(c, static_cast<int>(x) + 9 + 6 * i, static_cast<int>(y) + 30 - heights[i], 4, heights[i],
                   ink);
  CanvasLine(c, x + 7, y + 31, x + 32, y + 31, 1.2f, ink);
}

void Squad(Canvas* c, float x, float y, Rgb ink, Rgb plate) {
  // A sleeveless jersey: body, straps and the neck cut.
  CanvasFillRect(c, static_cast<int>(x) + 11, static_cast<int>(y) + 14, 17, 17, ink);
  CanvasLine(c, x + 13, y + 8, x + 13, y + 15, 3.0f, ink);
  CanvasLine(c, x + 26, y + 8, x + 26, y + 15, 3.0f, ink);
  // The neck is cut by painting over the straps and body in the plate colour, so it must follow
  // them.
  CanvasFillCircle(c, x + 19.5f, y + 12.0f, 5.0f, plate);
  CanvasTextCentred(c, static_cast<int>(x) + 20, static_cast<int>(y) + 28, "5", style::kTitleFont, 11, plate);
}

void Arrow(Canvas* c, float x1, float y1, float x2, float y2, Rgb ink) {
  CanvasLine(c, x1, y1, x2, y2, 2.0f, ink);
  // The barbs run back from the tip, against the arrow's direction. From x + 9 to x + 30, dir is
  // -1 and they end at x + 25. Their offsets suit horizontal arrows only.
  const float dir = x2 > x1 ? -1.0f : 1.0f;
  CanvasLine(c, x2, y2, x2 + 5 * dir, y2 - 4, 2.0f, ink);
  CanvasLine(c, x2, y2, x2 + 5 * dir, y2 + 4, 2.0f, ink);
}

void Market(Canvas* c, float x, float y, Rgb ink, Rgb) {
  Arrow(c, x + 9, y + 15, x + 30, y + 15, ink);
  Arrow(c, x + 30, y + 25, x + 9, y + 25, ink);
}

void Finances(Canvas* c, float x, float y, Rgb ink, Rgb) {
  CanvasRing(c, x + 19.5f, y + 20.0f, 10.5f, 2.0f, ink);
  CanvasTextCentred(c, static_cast<int>(x) + 20, static_cast<int>(y) + 25, "\u20AC", style::kTitleFont, 14,
                    ink);
}

void Management(Canvas* c, float x, float y, Rgb ink, Rgb plate) {
  // A briefcase.
  CanvasFillRect(c, static_cast<int>(x) + 8, static_cast<int>(y) + 15, 24, 15, ink);
  // Only half the ring is drawn, from pi to 2 pi radians, as the handle on the top edge of the
  // case.
  CanvasRing(c, x + 20.0f, y + 15.0f, 5.0f, 2.0f, ink, 1.0f, 3.1416f, 6.2832f);
  CanvasFillRect(c, static_cast<int>(x) + 8, static_cast<int>(y) + 21, 24, 1, plate);
  CanvasFillRect(c, static_cast<int>(x) + 18, static_cast<int>(y) + 20, 4, 3, plate);
}

void Options(Canvas* c, float x, float y, Rgb ink, Rgb) {
  const float cx = x + 19.5f, cy = y + 20.0f;
  for (int i = 0; i < 8; ++i) {
    // 0.7854 is an eighth of a turn, so i = 2 gives a quarter turn and a tooth straight down, from
    // 7 to 11.5 pixels off the centre.
    const float a = 0.7854f * i;
    CanvasLine(c, cx + 7.0f * std::cos(a), cy + 7.0f * std::sin(a), cx + 11.5f * std::cos(a),
               cy + 11.5f * std::sin(a), 3.2f, ink);
  }
  CanvasRing(c, cx, cy, 6.5f, 4.0f, ink);
}

void Help(Canvas* c, float x, float y, Rgb ink, Rgb) {
  CanvasRing(c, x + 19.5f, y + 20.0f, 11.0f, 2.0f, ink);
  CanvasTextCentred(c, static_cast<int>(x) + 20, static_cast<int>(y) + 26, "?", style::kTitleFont, 16, ink);
}

}  // namespace

// The background is not painted here. The plate argument should match what already lies behind the
// icon, since Squad and Management draw their cut-outs with it.
void DrawToolIcon(Canvas* canvas, ToolIcon icon, float x, float y, Rgb colour, Rgb plate) {
  switch (icon) {
    case ToolIcon::Calendar:
      Calendar(canvas, x, y, colour, plate);
      break;
    case ToolIcon::Statistics:
      Statistics(canvas, x, y, colour, plate);
      break;
    case ToolIcon::Squad:
      Squad(canvas, x, y, colour, plate);
      break;
    case ToolIcon::Market:
      Market(canvas, x, y, colour, plate);
      break;
    case ToolIcon::Finances:
      Finances(canvas, x, y, colour, plate);
      break;
    case ToolIcon::Management:
      Management(canvas, x, y, colour, plate);
      break;
    case ToolIcon::Options:
      Options(canvas, x, y, colour, plate);
      break;
    case ToolIcon::Help:
      Help(canvas, x, y, colour, plate);
      break;
  }
}
