/*
 * Paints the 800 x 600 splash picture from back to front and writes it as a scrambled picture.
 * DrawCourt lays the planks and the court's markings, DrawArenaLight darkens them, and the ball
 * and wordmark follow so that the darkness does not dim them. The wood's variation comes from a
 * fixed hash instead of a random generator, so each run gives the same planks.
 */
#include "gen/images/Splash.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/CourtMarkings.h"
#include "common/Wordmark.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr float kCourtMid = 322.0f;  // the court's long axis, a little below the middle

constexpr Rgb kLine{246, 240, 228};
constexpr Rgb kPaint{28, 58, 112};
constexpr Rgb kNight{6, 12, 32};
constexpr Rgb kSeam{36, 16, 6};

// A fixed per-pixel hash, for wood tones and grain.
uint32_t Hash(uint32_t x, uint32_t y) {
  // Relies on unsigned arithmetic wrapping round; signed overflow would be undefined.
  uint32_t h = x * 374761393u + y * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

Rgb Shade(Rgb c, float factor) {
  auto f = [factor](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * factor, 0.0f, 255.0f)); };
  return Rgb{f(c.r), f(c.g), f(c.b)};
}

// Maple planks running across the picture, joints staggered row by row.
void DrawParquet(Canvas* canvas) {
  constexpr int kPlankHeight = 22;
  constexpr int kPlankLength = 176;
  constexpr Rgb kMaple{206, 150, 88};
  for (int y = 0; y < kHeight; ++y) {
    const int row = y / kPlankHeight;
    // Each row has its own fixed shift of 0 to 175 pixels, which staggers the joints.
    const int offset = static_cast<int>(Hash(row, 7) % kPlankLength);
    for (int x = 0; x < kWidth; ++x) {
      const int plank = (x + offset) / kPlankLength;
      // The hash takes the plank and row, not the pixel, so a plank keeps one tone, between 0.86
      // and about 1.05.
      const float tone = 0.86f + static_cast<float>(Hash(plank, row) % 100) / 520.0f;
      const float grain = 0.03f * std::sin(static_cast<float>(x) * 0.09f + static_cast<float>(row) * 1.7f +
                                           std::sin(static_cast<float>(x) * 0.013f) * 3.0f);
      const float noise = static_cast<float>(Hash(x, y) % 32) / 1000.0f;
      Rgb c = Shade(kMaple, tone + grain + noise);
      // The first line of each row and the first column of each plank are darkened to form the
      // gaps.
      if (y % kPlankHeight == 0 || (x + offset) % kPlankLength == 0) c = Shade(c, 0.72f);
      CanvasBlendPixel(canvas, x, y, c, 1.0f);
    }
  }
}

// The whole court across the picture, its markings at the international measures.
void DrawCourt(Canvas* canvas) {
  DrawParquet(canvas);
  CourtView view;
  view.scale = kWidth / kCourtLength;
  view.left = 0;
  // The scale makes the court's length fill the width exactly; the top is then set so that its
  // long axis falls on kCourtMid.
  view.top = kCourtMid - kCourtWidth / 2 * view.scale;
  view.line = 4.0f;
  view.lineColour = kLine;
  view.paint = kPaint;
  view.paintOpacity = 0.85f;
  view.rim = Rgb{255, 150, 52};
  DrawCourtMarkings(canvas, view);
}

// Night over the arena: dark at the top and the edges, two warm spotlights.
void DrawArenaLight(Canvas* canvas) {
  for (int y = 0; y < kHeight; ++y) {
    const float t = static_cast<float>(y) / kHeight;
    // Falls from 0.95 at the top edge to nothing at t 0.76, which is y 456.
    const float top = std::max(0.0f, 0.95f - 1.25f * t);
    for (int x = 0; x < kWidth; ++x) {
      const float dx = (static_cast<float>(x) - kWidth / 2.0f) / (kWidth / 2.0f);
      const float dy = (static_cast<float>(y) - kHeight * 0.62f) / (kHeight * 0.62f);
      const float vignette = std::clamp(0.22f + 0.45f * (dx * dx + dy * dy), 0.0f, 0.9f);
      // The stronger of the two darknesses is used, not their sum, so the upper corners stop at
      // 0.95. The spotlights are added afterwards, or the night would dim them.
      CanvasBlendPixel(canvas, x, y, kNight, std::max(top, vignette));
    }
  }
  CanvasRadialGlow(canvas, 190, 60, 330, Rgb{255, 226, 170}, 0.16f);
  CanvasRadialGlow(canvas, 610, 60, 330, Rgb{255, 226, 170}, 0.16f);
}

// A lit sphere with its seams, turned by the angle.
void DrawBall(Canvas* canvas, float cx, float cy, float r, float turn) {
  CanvasRadialGlow(canvas, cx + 18, cy + r * 0.92f, r * 1.15f, Rgb{0, 0, 0}, 0.65f);
  constexpr Rgb kLeather{232, 104, 26};
  // Points up, left and towards the viewer. Its length is almost exactly 1, so light peaks at
  // about 1 where the surface faces it.
  const float lx = -0.48f, ly = -0.58f, lz = 0.66f;
  const int x0 = static_cast<int>(cx - r - 1), x1 = static_cast<int>(cx + r + 1);
  const int y0 = static_cast<int>(cy - r - 1), y1 = static_cast<int>(cy + r + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float nx = (static_cast<float>(x) + 0.5f - cx) / r;
      const float ny = (static_cast<float>(y) + 0.5f - cy) / r;
      const float d2 = nx * nx + ny * ny;
      // Pixels just outside the ball are visited for the soft edge; the max keeps their square
      // root from being taken of a negative number.
      const float nz = std::sqrt(std::max(0.0f, 1.0f - d2));
      const float light = std::max(0.0f, nx * lx + ny * ly + nz * lz);
      const float pebble = static_cast<float>(Hash(x / 2, y / 2) % 16) / 250.0f;
      Rgb c = Shade(kLeather, 0.38f + 0.72f * light - pebble);
      // The high power keeps the highlight small: full light mixes in 0.45, but light 0.9 only
      // about 0.04.
      c = MixRgb(c, Rgb{255, 236, 200}, 0.45f * std::pow(light, 24.0f));
      const float coverage = std::clamp((1.0f - std::sqrt(d2)) * r + 0.5f, 0.0f, 1.0f);
      CanvasBlendPixel(canvas, x, y, c, coverage);
    }

  const float c = std::cos(turn), s = std::sin(turn);
  // Turns a point given relative to the ball's centre by the angle and moves it to the picture, so
  // all the seams tilt together.
  const auto at = [&](float u, float v) { return std::pair{cx + u * c - v * s, cy + u * s + v * c}; };
  const float seam = r * 0.045f;
  const auto [ax, ay] = at(0, -r);
  const auto [bx, by] = at(0, r);
  CanvasLine(canvas, ax, ay, bx, by, seam, kSeam);
  const auto [ex, ey] = at(-r, 0);
  const auto [fx, fy] = at(r, 0);
  CanvasLine(canvas, ex, ey, fx, fy, seam, kSeam);
  // The two side seams: arcs of circles centred outside the ball, cut at its edge.
  const float distance = r * 1.35f, radius = r * 0.95f;
  // The law of cosines gives the half angle at which the seam's circle meets the ball's edge. With
  // 1.35 r and 0.95 r it is acos(0.6725), about 48 degrees, whatever the ball's size.
  const float half = std::acos((distance * distance + radius * radius - r * r) / (2 * distance * radius));
  for (int side = -1; side <= 1; side += 2) {
    const auto [sx, sy] = at(side * distance, 0);
    // The direction from the seam circle's centre back to the ball; the arc opens equally to both
    // sides of it.
    const float towards = std::atan2(cy - sy, cx - sx);
    CanvasRing(canvas, sx, sy, radius, seam, kSeam, 1.0f, towards - half, towards + half);
  }
  // The outline is drawn after the seams so that it covers their ends.
  CanvasRing(canvas, cx, cy, r - 0.5f, 1.5f, kSeam, 0.6f);
}

// The game's wordmark over the far end of the court.
void DrawTitle(Canvas* canvas) {
  constexpr int kCapHeight = 100;
  constexpr int kBaseline = 190;
  DrawWordmark(canvas, kWidth / 2, kBaseline, kCapHeight);
}

}  // namespace

Canvas DrawSplash() {
  Canvas canvas = MakeCanvas(kWidth, kHeight);
  DrawCourt(&canvas);
  DrawArenaLight(&canvas);
  DrawBall(&canvas, kWidth / 2.0f, 432, 108, -0.42f);
  DrawTitle(&canvas);
  return canvas;
}

bool WriteSplash(const std::string& path) { return WriteScrambledPicture(DrawSplash(), path); }
