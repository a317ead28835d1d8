/*
 * Common drawing pieces from which the header and picker pictures are put together. Panel paints a
 * rounded, bordered gradient and is the base of ButtonFace; finished faces or digits are joined by
 * Strip, directly or through ButtonStrip, and Write saves the result. Nothing is kept between
 * calls: the canvases carry all the state.
 */
#include "gen/header/HeaderArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/ScreenStyle.h"

namespace header {

// The strip is as wide as all cells together and as tall as the tallest; shorter cells are aligned
// to the top.
Canvas Strip(const std::vector<Canvas>& cells) {
  int width = 0, height = 0;
  for (const Canvas& c : cells) {
    width += c.width;
    height = std::max(height, c.height);
  }
  Canvas strip = MakeCanvas(width, height);
  int x = 0;
  for (const Canvas& c : cells) {
    for (int y = 0; y < c.height; ++y) {
      // Both buffers hold three values per pixel and must be copied together to stay in step. For
      // a second cell 30 wide in a strip of 60, row 1 goes to (60 + 30) * 3 = 270.
      const size_t from = static_cast<size_t>(y) * c.width * 3, to = (static_cast<size_t>(y) * width + x) * 3;
      std::copy_n(c.rgb.begin() + from, static_cast<size_t>(c.width) * 3, strip.rgb.begin() + to);
      std::copy_n(c.fine.begin() + from, static_cast<size_t>(c.width) * 3, strip.fine.begin() + to);
    }
    x += c.width;
  }
  return strip;
}

// Needs at least one frame, since front() on an empty vector is undefined.
Canvas ButtonStrip(const std::vector<Canvas>& frames) {
  std::vector<Canvas> cells;
  cells.push_back(frames.front());
  cells.insert(cells.end(), frames.begin(), frames.end());
  return Strip(cells);
}

void Panel(Canvas* canvas, int x, int y, int width, int height, Rgb top, Rgb bottom, Rgb border) {
  // Limiting the radius to half the shorter side keeps the clamp limits below in order.
  const float r = std::min(6.0f, std::min(width, height) / 2.0f);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      // Distance outside the rounded rectangle's corner arcs.
      const float cx = std::clamp(i + 0.5f, r, width - r);
      const float cy = std::clamp(j + 0.5f, r, height - r);
      const float dx = i + 0.5f - cx, dy = j + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
      if (cover <= 0) continue;
      // With radius 6, column 0 of a straight side has d 5.5 and is border; column 1 has 4.5 and
      // is already fill.
      const bool edge = d > r - 1.5f || i == 0 || j == 0 || i == width - 1 || j == height - 1;
      if (edge)
        CanvasBlendPixel(canvas, x + i, y + j, border, cover);
      else
        CanvasBlendMix(canvas, x + i, y + j, top, bottom, static_cast<float>(j) / std::max(1, height - 1),
                       cover);
    }
}

Canvas ButtonFace(int width, int height, const std::string& caption, int state) {
  Canvas c = MakeCanvas(width, height);
  const Rgb border = state == 1 ? style::kOrange : style::kPanelEdge;
  const Rgb top = state == 2 ? style::kNavyDeep : style::kNavy;
  Panel(&c, 0, 0, width, height, top, style::kPanel, border);
  // A face 18 high gets size 12 and baseline 14; pressing moves the caption down to 15.
  const int size = std::max(8, height - 6);
  CanvasTextCentred(&c, width / 2, height / 2 + size / 2 - 1 + (state == 2 ? 1 : 0), caption,
                    style::kTitleFont, size, state == 1 ? style::kOrange : style::kIvory);
  return c;
}

Canvas LedDigit(int width, int height, int digit, Rgb on) {
  // Segments a..g: top, top right, bottom right, bottom, bottom left, top left, middle.
  static const int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  Canvas c = MakeCanvas(width, height, Rgb{10, 6, 6});
  const float m = width * 0.18f, t = width * 0.14f;
  const float l = m, r = width - m, top = m, mid = height / 2.0f, bot = height - m;
  const float seg[7][4] = {{l, top, r, top}, {r, top, r, mid}, {r, mid, r, bot}, {l, bot, r, bot},
                           {l, mid, l, bot}, {l, top, l, mid}, {l, mid, r, mid}};
  // Unlit segments are drawn too, 12 per cent of the way to the lit colour, so they show faintly.
  const Rgb off = MixRgb(Rgb{10, 6, 6}, on, 0.12f);
  for (int s = 0; s < 7; ++s) {
    // The remainder keeps values above 9 inside the table; the digit must not be negative.
    const bool lit = (kSegments[digit % 10] >> s) & 1;
    CanvasLine(&c, seg[s][0], seg[s][1], seg[s][2], seg[s][3], t, lit ? on : off);
  }
  return c;
}

bool Write(const std::string& out, const std::string& name, const Canvas& canvas) {
  return WriteScrambledPicture(canvas, out + "/" + name);
}

}  // namespace header
