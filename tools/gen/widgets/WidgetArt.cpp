/*
 * Paints the shared parts of the generated pictures: rounded panels, button faces, the ball, a
 * sweep of light and strips of frames. FillRoundedPanel turns each pixel's distance from the
 * outline into coverage, which smooths the edges, and DrawButtonFace builds on it. Frames drawn on
 * canvases of their own are joined by AssembleStrip through Paste. The functions keep no state
 * between calls.
 */
#include "gen/widgets/WidgetArt.h"

#include <algorithm>
#include <cmath>

#include "common/ScreenStyle.h"
#include "common/Wordmark.h"

namespace widgets {

namespace {

// Signed distance from a pixel centre to the outline of a rounded rectangle
// (negative inside).
float RoundedDistance(float px, float py, float x, float y, float w, float h, float r) {
  // q measures how far the point lies beyond the box left after taking r off each side. For a 40 x
  // 40 panel at the origin with r = 6, the point (20, 0.5) gives qy = 19.5 - 14 = 5.5 and a
  // distance of -0.5.
  const float cx = x + w / 2.0f, cy = y + h / 2.0f;
  const float qx = std::fabs(px - cx) - (w / 2.0f - r);
  const float qy = std::fabs(py - cy) - (h / 2.0f - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Spreads the edge over one pixel: full at -0.5, half at 0, none from 0.5 on.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

bool Transparent(const Canvas& canvas, int x, int y) {
  const Rgb p = CanvasPixel(canvas, x, y);
  return p.r == 0 && p.g == 0 && p.b == 0;
}

}  // namespace

void FillRoundedPanel(Canvas* canvas, int x, int y, int width, int height, float radius, Rgb top, Rgb bottom,
                      Rgb border, float borderWidth) {
  for (int py = y; py < y + height; ++py) {
    const Rgb face = MixRgb(top, bottom, static_cast<float>(py - y) / std::max(1, height - 1));
    for (int px = x; px < x + width; ++px) {
      const float d = RoundedDistance(px + 0.5f, py + 0.5f, x, y, width, height, radius);
      const float outer = Coverage(d);
      if (outer <= 0.0f) continue;
      // The border colour fills the whole shape first and the face then covers what lies deeper
      // than borderWidth, so no gap opens between the two.
      const float inner = Coverage(d + borderWidth);
      CanvasBlendPixel(canvas, px, py, border, outer);
      CanvasBlendPixel(canvas, px, py, face, inner);
    }
  }
}

// Returns how many rows the caption must move down. The pressed face starts one row lower and is
// one row shorter, so it stays inside its cell.
int DrawButtonFace(Canvas* canvas, int x, int y, int width, int height, FaceState state) {
  using namespace style;
  const float radius = std::min(width, height) * 0.22f;
  switch (state) {
    case FaceState::Normal:
      FillRoundedPanel(canvas, x, y, width, height, radius, Rgb{34, 60, 104}, Rgb{14, 28, 58}, kPanelEdge,
                       2.0f);
      CanvasFillRect(canvas, x + 8, y + 4, width - 16, 1, Rgb{110, 144, 196}, 0.45f);
      return 0;
    case FaceState::Hover:
      FillRoundedPanel(canvas, x, y, width, height, radius, Rgb{52, 84, 136}, Rgb{22, 40, 76}, kOrange, 2.5f);
      CanvasRadialGlow(canvas, x + width / 2.0f, y + height * 0.9f, std::max(width, height) * 0.6f, kOrange,
                       0.28f);
      CanvasFillRect(canvas, x + 8, y + 4, width - 16, 1, Rgb{250, 200, 150}, 0.5f);
      return 0;
    case FaceState::Pressed:
      FillRoundedPanel(canvas, x, y + 1, width, height - 1, radius, Rgb{10, 22, 46}, Rgb{26, 46, 84}, kOrange,
                       2.5f);
      return 1;
  }
  return 0;
}

void DrawLightSweep(Canvas* canvas, int x, int y, int width, int height, float position) {
  // The band leans: its centre line is px + 0.5 py = the sweep position.
  const float centre = -height * 0.5f + position * (width + height);
  const float halfWidth = std::max(8.0f, width * 0.08f);
  for (int py = y; py < y + height; ++py)
    for (int px = x; px < x + width; ++px) {
      // Pure black counts as empty, so the light falls only on pixels that hold another colour.
      if (Transparent(*canvas, px, py)) continue;
      const float d = std::fabs((px - x) + 0.5f * (py - y) - centre);
      if (d < halfWidth) CanvasBlendPixel(canvas, px, py, Rgb{255, 236, 205}, 0.55f * (1.0f - d / halfWidth));
    }
}

// The game's one ball: the wordmark's emblem, with a dark rim.
void DrawBasketball(Canvas* canvas, float cx, float cy, float radius) {
  DrawEmblemBall(canvas, cx, cy, radius);
  CanvasRing(canvas, cx, cy, radius, 1.5f, Rgb{90, 36, 10}, 0.8f);
}

int FitTextSize(const std::string& text, const std::string& font, int maxSize, int width) {
  // Shrinking stops at 8 even if the text is still too wide, and a maxSize below 8 is returned
  // unchanged.
  int size = maxSize;
  while (size > 8 && CanvasTextWidth(text, font, size) > width) --size;
  return size;
}

Canvas RotateLeft(const Canvas& canvas) {
  Canvas turned = MakeCanvas(canvas.height, canvas.width);
  // A quarter turn anticlockwise: the source's top right pixel lands at the top left.
  for (int y = 0; y < turned.height; ++y)
    for (int x = 0; x < turned.width; ++x)
      CanvasBlendPixel(&turned, x, y, CanvasPixel(canvas, canvas.width - 1 - y, x), 1.0f);
  return turned;
}

void Paste(Canvas* target, const Canvas& source, int x, int y) {
  for (int py = 0; py < source.height; ++py)
    for (int px = 0; px < source.width; ++px)
      CanvasBlendPixel(target, x + px, y + py, CanvasPixel(source, px, py), 1.0f);
}

Canvas AssembleStrip(const std::vector<Canvas>& frames) {
  // The list must not be empty. Four frames 82 wide give five cells, 410 in all, with frame i in
  // cell i + 1.
  const int w = frames.front().width, h = frames.front().height;
  Canvas strip = MakeCanvas(w * static_cast<int>(frames.size() + 1), h);
  Paste(&strip, frames.front(), 0, 0);
  for (size_t i = 0; i < frames.size(); ++i) Paste(&strip, frames[i], w * static_cast<int>(i + 1), 0);
  return strip;
}

}  // namespace widgets
