/*
 * Draws three mouse pointers into one strip and writes it as a picture. The arrow and the hand are
 * polygons in cell coordinates, which DrawShape fills by asking Inside about each pixel; the ball
 * is built from canvas calls in sheet coordinates. The near-black clean-up works on finished
 * pixels, so it has to stay between the last drawing call and the write.
 */
#include "gen/screens/CursorSheet.h"

#include <cmath>
#include <vector>

#include "common/ScreenStyle.h"

namespace {

constexpr int kCell = 16;
constexpr int kHeight = 20;

struct Point {
  float x;
  float y;
};

// Even-odd test: a ray runs right from the point, and an odd number of crossed edges means inside.
// The two y comparisons count a shared vertex once and skip horizontal edges, so the division
// never meets a zero b.y - a.y.
bool Inside(const std::vector<Point>& polygon, float x, float y) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point& a = polygon[i];
    const Point& b = polygon[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Fills the polygon (cell coordinates) with a dark outline one pixel wide.
void DrawShape(Canvas* canvas, int cell, const std::vector<Point>& polygon, Rgb fill) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kCell; ++x) {
      const float cx = x + 0.5f, cy = y + 0.5f;
      if (!Inside(polygon, cx, cy)) continue;
      bool edge = false;
      for (int d = 0; d < 4 && !edge; ++d) {
        const float dx = d == 0 ? 1.0f : d == 1 ? -1.0f : 0.0f;
        const float dy = d == 2 ? 1.0f : d == 3 ? -1.0f : 0.0f;
        // One neighbour outside is enough: the arrow's pixel (0, 0) has its centre inside, but
        // (1.5, 0.5) is outside, so the tip is dark.
        edge = !Inside(polygon, cx + dx, cy + dy);
      }
      CanvasFillRect(canvas, cell * kCell + x, y, 1, 1, edge ? style::kInk : fill);
    }
}

}  // namespace

bool WriteCursorSheet(const std::string& path) {
  Canvas canvas = MakeCanvas(kCell * 3, kHeight);
  // Arrow, tip at (0, 0).
  DrawShape(&canvas, 0, {{0, 0}, {0, 16}, {4, 12}, {7, 19}, {10, 18}, {7, 11}, {12, 11}}, style::kIvory);
  // Hand with the index finger up, tip at (7, 3).
  DrawShape(&canvas, 1,
            {{6, 2}, {9, 2}, {9, 9}, {14, 10}, {15, 13}, {14, 19}, {5, 19}, {2, 13}, {2, 10}, {6, 12}},
            style::kIvory);
  // Busy: a basketball.
  const float cx = 2 * kCell + 8.0f, cy = 10.0f;
  CanvasFillCircle(&canvas, cx, cy, 7.5f, style::kInk);
  CanvasFillCircle(&canvas, cx, cy, 6.5f, style::kOrange);
  CanvasLine(&canvas, cx - 6.5f, cy, cx + 6.5f, cy, 1.0f, style::kInk);
  CanvasLine(&canvas, cx, cy - 6.5f, cx, cy + 6.5f, 1.0f, style::kInk);
  // The angle limits keep just the arc facing the ball's middle; a full ring would reach x = 25,
  // in the hand's cell.
  CanvasRing(&canvas, cx - 9.0f, cy, 6.0f, 1.0f, style::kInk, 1.0f, -1.0f, 1.0f);
  CanvasRing(&canvas, cx + 9.0f, cy, 6.0f, 1.0f, style::kInk, 1.0f, 2.14f, 4.14f);
  // Anti-aliasing leaves near-black edge pixels; make sure only the background is keyed.
  for (size_t i = 0; i + 2 < canvas.rgb.size(); i += 3)
    if ((canvas.rgb[i] | canvas.rgb[i + 1] | canvas.rgb[i + 2]) != 0 && canvas.rgb[i] < 8 &&
        canvas.rgb[i + 1] < 8 && canvas.rgb[i + 2] < 8)
      canvas.rgb[i] = canvas.rgb[i + 1] = canvas.rgb[i + 2] = 8;
  return WriteScrambledPicture(canvas, path);
}
