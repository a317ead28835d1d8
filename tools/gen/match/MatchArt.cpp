/*
 * Builds the match pictures from canvases in memory: a button face is drawn on a canvas of its
 * own, and the finished faces are then copied side by side into one strip. The scoreboard helpers
 * instead paint straight onto a canvas the caller owns, so what is drawn later covers what was
 * drawn before. Nothing reaches the disk until a finished canvas is handed to the write function,
 * which takes a name relative to the output folder.
 */
#include "gen/match/MatchArt.h"

#include <algorithm>
#include <cmath>

#include "common/ScreenStyle.h"

namespace match {

// The first pass measures, the second copies. Cells of different heights are aligned at the top,
// and an empty list gives a canvas of zero size.
Canvas Strip(const std::vector<Canvas>& cells) {
  int width = 0, height = 0;
  for (const Canvas& c : cells) {
    width += c.width;
    height = std::max(height, c.height);
  }
  Canvas strip = MakeCanvas(width, height);
  int x = 0;
  for (const Canvas& c : cells) {
    Paste(&strip, c, x, 0);
    x += c.width;
  }
  return strip;
}

// Replaces the target's colours without blending. Pixels falling outside the target are skipped
// one by one, so negative or overhanging positions are allowed.
void Paste(Canvas* target, const Canvas& source, int x, int y) {
  for (int j = 0; j < source.height; ++j)
    for (int i = 0; i < source.width; ++i) {
      const int tx = x + i, ty = y + j;
      if (tx < 0 || ty < 0 || tx >= target->width || ty >= target->height) continue;
      const size_t from = (static_cast<size_t>(j) * source.width + i) * 3;
      const size_t to = (static_cast<size_t>(ty) * target->width + tx) * 3;
      std::copy_n(source.rgb.begin() + from, 3, target->rgb.begin() + to);
    }
}

void Panel(Canvas* canvas, int x, int y, int width, int height, Rgb top, Rgb bottom, Rgb border) {
  // The radius may not exceed half the shorter side, or the clamps below would get a lower bound
  // above the upper one.
  const float r = std::min(6.0f, std::min(width, height) / 2.0f);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      // The nearest point of the rectangle inset by the radius; the distance to it shapes the
      // corners. With radius 6, the corner pixel is 7.8 away and gets no cover, while a pixel on a
      // straight side is 5.5 away and is fully covered.
      const float cx = std::clamp(i + 0.5f, r, width - r);
      const float cy = std::clamp(j + 0.5f, r, height - r);
      const float dx = i + 0.5f - cx, dy = j + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
      if (cover <= 0) continue;
      const Rgb face = MixRgb(top, bottom, static_cast<float>(j) / std::max(1, height - 1));
      const bool edge = d > r - 1.5f || i == 0 || j == 0 || i == width - 1 || j == height - 1;
      CanvasBlendPixel(canvas, x + i, y + j, edge ? border : face, cover);
    }
}

namespace {

// 0 normal, 1 hover, 2 pressed, 3 disabled.
Canvas Face(int width, int height, const std::string& caption, int state) {
  Canvas c = MakeCanvas(width, height);
  const Rgb border = state == 1 ? style::kOrange : state == 3 ? Rgb{60, 72, 96} : style::kPanelEdge;
  const Rgb top = state == 2 ? style::kNavyDeep : state == 3 ? Rgb{26, 32, 44} : style::kNavy;
  Panel(&c, 0, 0, width, height, top, state == 3 ? Rgb{18, 22, 30} : style::kPanel, border);
  // Starts between 8 and 17 by height, then shrinks until the caption fits; at 8 it stops even if
  // the text is still too wide.
  int size = std::max(8, std::min(height - 8, 17));
  while (size > 8 && CanvasTextWidth(caption, style::kTitleFont, size) > width - 8) --size;
  const Rgb ink = state == 1 ? style::kOrange : state == 3 ? Rgb{96, 104, 120} : style::kIvory;
  CanvasTextCentred(&c, width / 2, height / 2 + size * 3 / 8 + (state == 2 ? 1 : 0), caption,
                    style::kTitleFont, size, ink);
  return c;
}

}  // namespace

// The frame count leaves out the leading copy of the normal face, so three frames give four cells.
Canvas ButtonStrip(int width, int height, const std::string& caption, int frames) {
  std::vector<Canvas> cells;
  cells.push_back(Face(width, height, caption, 0));
  for (int f = 0; f < frames; ++f) cells.push_back(Face(width, height, caption, f));
  return Strip(cells);
}

// The position and size describe the dark face; the frame reaches 3 pixels further out on all
// sides, one of steel and two of ink.
void LedPanel(Canvas* canvas, int x, int y, int width, int height) {
  CanvasFillRect(canvas, x - 3, y - 3, width + 6, height + 6, Rgb{40, 48, 62});
  CanvasFillRect(canvas, x - 2, y - 2, width + 4, height + 4, style::kInk);
  CanvasFillRect(canvas, x, y, width, height, kLedPanel);
}

void LedColon(Canvas* canvas, int cx, int top, int height) {
  const Rgb on{250, 50, 40};
  CanvasFillCircle(canvas, cx, top + height * 0.32f, 2.5f, on);
  CanvasFillCircle(canvas, cx, top + height * 0.68f, 2.5f, on);
}

bool Write(const std::string& out, const std::string& name, const Canvas& canvas) {
  return WriteScrambledPicture(canvas, out + "/" + name);
}

}  // namespace match
