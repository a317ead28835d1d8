// Lines and circles drawn onto a surface (the line charts' axes, series and point marks).
// Every shape is clipped to the surface pixel by pixel along its minor axis and by
// range along its major axis, so far-away end points cost nothing.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/KitPixel565.h"
#include "platform/KitSurface.h"

namespace {

// floor(a / b) for b > 0 (wide enough for any pair of int coordinates).
long long FloorDiv(__int128 a, long long b) {
  return static_cast<long long>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

// Walks the line from (x1, y1) to (x2, y2) along its major axis, end points
// included, calling plot(major, minorTimes256) for every major step inside
// [0, majorLimit); the minor position is in 1/256 pixel.
template <typename Plot>
void WalkLine(long long a1, long long b1, long long a2, long long b2, int majorLimit, Plot plot) {
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const long long from = std::max<long long>(a1, 0);
  const long long to = std::min<long long>(a2, majorLimit - 1);
  const long long da = a2 - a1, db = b2 - b1;
  for (long long a = from; a <= to; ++a) {
    // Minor position b1 + (a - a1) * db / da in 1/256 pixel, rounded down.
    const long long b256 =
        da == 0 ? b1 * 256 : b1 * 256 + FloorDiv(static_cast<__int128>(a - a1) * db * 256, da);
    plot(static_cast<int>(a), b256);
  }
}

// Walks either axis: steep lines step along y.
template <typename Plot>
void WalkAnyLine(const KitSurface& s, int x1, int y1, int x2, int y2, Plot plot) {
  if (std::llabs(static_cast<long long>(x2) - x1) >= std::llabs(static_cast<long long>(y2) - y1))
    WalkLine(x1, y1, x2, y2, s.Width(), [&](int x, long long y256) { plot(x, y256, false); });
  else
    WalkLine(y1, x1, y2, x2, s.Height(), [&](int y, long long x256) { plot(y, x256, true); });
}

}  // namespace

void KitSurface::DrawLine(int x1, int y1, int x2, int y2, uint16_t colour) {
  WalkAnyLine(*this, x1, y1, x2, y2, [&](int major, long long minor256, bool steep) {
    // The nearest pixel on the minor axis (halves round up).
    const long long minor = FloorDiv(minor256 + 128, 256);
    const long long px = steep ? minor : major, py = steep ? major : minor;
    if (px >= 0 && px < m_Width && py >= 0 && py < m_Height)
      SetPixel(static_cast<int>(px), static_cast<int>(py), colour);
  });
}

void KitSurface::DrawSmoothLine(int x1, int y1, int x2, int y2, uint16_t colour) {
  // Two pixels per step across the minor axis, weighted by how close the ideal
  // line passes to each.
  auto blend = [&](long long px, long long py, int weight) {
    if (weight > 0 && px >= 0 && px < m_Width && py >= 0 && py < m_Height)
      SetPixel(static_cast<int>(px), static_cast<int>(py),
               KitMix565(PixelAt(static_cast<int>(px), static_cast<int>(py)), colour, weight));
  };
  WalkAnyLine(*this, x1, y1, x2, y2, [&](int major, long long minor256, bool steep) {
    const long long minor = FloorDiv(minor256, 256);
    const int fraction = static_cast<int>(minor256 - minor * 256);
    if (steep) {
      blend(minor, major, 256 - fraction);
      blend(minor + 1, major, fraction);
    } else {
      blend(major, minor, 256 - fraction);
      blend(major, minor + 1, fraction);
    }
  });
}

void KitSurface::DrawCircle(int cx, int cy, int radius, uint16_t colour) {
  if (radius < 0) return;
  // Nothing to do when the circle's box misses the surface.
  if (static_cast<long long>(cx) + radius < 0 || static_cast<long long>(cx) - radius >= m_Width ||
      static_cast<long long>(cy) + radius < 0 || static_cast<long long>(cy) - radius >= m_Height)
    return;
  auto plot = [&](long long px, long long py) {
    if (px >= 0 && px < m_Width && py >= 0 && py < m_Height)
      SetPixel(static_cast<int>(px), static_cast<int>(py), colour);
  };
  // Midpoint circle: one octant computed, eight mirrored.
  long long x = radius, y = 0, error = 1 - x;
  while (x >= y) {
    plot(cx + x, cy + y);
    plot(cx + y, cy + x);
    plot(cx - y, cy + x);
    plot(cx - x, cy + y);
    plot(cx - x, cy - y);
    plot(cx - y, cy - x);
    plot(cx + y, cy - x);
    plot(cx + x, cy - y);
    ++y;
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
}
