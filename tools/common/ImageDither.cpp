// The 16-bit screen keeps 5 bits of red, 6 of green and 5 of blue: a dark
// gradient cut to those steps shows bands several pixels wide. The writer
// puts every pixel on a screen colour itself, dithering where the colour
// changes smoothly and cutting to the step below everywhere else.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/ImageWriter.h"

namespace {

// The ordered dither's thresholds, 0..63, tiled over the picture.
constexpr int kBayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},    {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},   {63, 31, 55, 23, 61, 29, 53, 21},
};

// Steps of each channel on the screen: red and blue 5 bits, green 6.
constexpr int kTopStep[3] = {31, 63, 31};
constexpr int kStepSize[3] = {8, 4, 8};

// Two neighbours whose channels differ by no more than this (0..255) lie on a
// smooth change of colour; more is an edge, which is cut like a flat area.
constexpr float kSmoothLimit = 12.0f;

// The byte whose top bits the screen keeps as this step, repeated into the low bits.
uint8_t StepByte(int step, int channel) {
  return channel == 1 ? static_cast<uint8_t>(step << 2 | step >> 4)
                      : static_cast<uint8_t>(step << 3 | step >> 2);
}

// True when the pixel already is a screen colour: written again, it stays as
// it is (a picture cut from one already put on the screen's steps).
bool OnScreenStep(const Canvas& canvas, size_t at) {
  for (int k = 0; k < 3; ++k) {
    const float fine = CanvasFineValue(canvas, at + k);
    const uint8_t byte = canvas.rgb[at + k];
    if (fine != static_cast<float>(byte) || StepByte(byte >> (k == 1 ? 2 : 3), k) != byte) return false;
  }
  return true;
}

bool IsKey(const Canvas& canvas, size_t at) {
  return canvas.rgb[at] == 0 && canvas.rgb[at + 1] == 0 && canvas.rgb[at + 2] == 0;
}

// True when a neighbour differs from the pixel, but only a little.
bool OnSmoothChange(const Canvas& canvas, int x, int y) {
  const size_t at = (static_cast<size_t>(y) * canvas.width + x) * 3;
  static constexpr int kNeighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& n : kNeighbours) {
    const int nx = x + n[0], ny = y + n[1];
    if (nx < 0 || ny < 0 || nx >= canvas.width || ny >= canvas.height) continue;
    const size_t other = (static_cast<size_t>(ny) * canvas.width + nx) * 3;
    if (IsKey(canvas, other)) continue;
    float largest = 0.0f;
    for (size_t k = 0; k < 3; ++k)
      largest =
          std::max(largest, std::fabs(CanvasFineValue(canvas, at + k) - CanvasFineValue(canvas, other + k)));
    if (largest > 0.0f && largest <= kSmoothLimit) return true;
  }
  return false;
}

}  // namespace

Canvas DitherToRgb565(const Canvas& canvas) {
  Canvas out;
  out.width = canvas.width;
  out.height = canvas.height;
  out.rgb.resize(canvas.rgb.size());
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      const size_t at = (static_cast<size_t>(y) * canvas.width + x) * 3;
      if (IsKey(canvas, at)) continue;  // the key stays exact
      if (OnScreenStep(canvas, at)) {
        std::copy_n(canvas.rgb.begin() + at, 3, out.rgb.begin() + at);
        continue;
      }
      // The screen keeps a byte's top bits (v / 8 of red, as a step): a flat area
      // is cut so, as the loader always did; a smooth change adds the pattern's
      // threshold first, so its pixels average the exact colour.
      const float threshold =
          OnSmoothChange(canvas, x, y) ? (static_cast<float>(kBayer[y & 7][x & 7]) + 0.5f) / 64.0f : 0.0f;
      int steps[3];
      for (int k = 0; k < 3; ++k) {
        const float step = CanvasFineValue(canvas, at + k) / static_cast<float>(kStepSize[k]);
        steps[k] = std::clamp(static_cast<int>(std::floor(step + threshold)), 0, kTopStep[k]);
      }
      // A drawn pixel never turns transparent: the darkest one left is a trace of green.
      if (steps[0] == 0 && steps[1] == 0 && steps[2] == 0) steps[1] = 1;
      for (int k = 0; k < 3; ++k) out.rgb[at + k] = StepByte(steps[k], k);
    }
  out.fine.assign(out.rgb.begin(), out.rgb.end());
  return out;
}
