#include "gen/movie/IntroFrames.h"

#include <algorithm>
#include <cmath>

#include "common/ScreenStyle.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kCourtMid = 170.0f;
constexpr Rgb kWood{190, 136, 78};
constexpr Rgb kLeather{232, 104, 26};
constexpr Rgb kSeam{40, 18, 8};

// The ball's flight: it comes in from the left bouncing lower each time and
// comes to rest at the centre. Bounces (touching the floor) at these seconds.
constexpr float kBounceHz = 1.25f;
constexpr float kBallArrives = 1.6f;
constexpr float kBallRadius = 18.0f;
constexpr float kFloorY = 258.0f;

float Seconds(int n) { return static_cast<float>(n) / kIntroFramesPerSecond; }

float Ramp(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }

const Canvas& Court() {
  static const Canvas court = [] {
    Canvas c = MakeCanvas(kIntroWidth, kIntroHeight, kWood);
    for (int y = 0; y < kIntroHeight; y += 11)
      CanvasFillRect(&c, 0, y, kIntroWidth, 1, Rgb{150, 104, 58}, 0.6f);
    const Rgb line = style::kIvory;
    CanvasLine(&c, kIntroWidth / 2.0f, 0, kIntroWidth / 2.0f, kIntroHeight, 2.5f, line);
    CanvasRing(&c, kIntroWidth / 2.0f, kCourtMid, 50, 2.5f, line);
    for (int side = 0; side < 2; ++side) {
      const float edge = side ? kIntroWidth : 0.0f;
      const float dir = side ? -1.0f : 1.0f;
      CanvasFillRect(&c, side ? kIntroWidth - 95 : 0, static_cast<int>(kCourtMid - 40), 95, 80, style::kNavy,
                     0.85f);
      CanvasLine(&c, edge + dir * 95, kCourtMid - 40, edge + dir * 95, kCourtMid + 40, 2.5f, line);
      const float facing = side ? kPi : 0.0f;
      CanvasRing(&c, edge + dir * 20, kCourtMid, 138, 2.5f, line, 1.0f, facing - kPi / 2, facing + kPi / 2);
    }
    // Night over the arena: dark edges, a light on the centre circle.
    for (int y = 0; y < kIntroHeight; ++y)
      for (int x = 0; x < kIntroWidth; ++x) {
        const float dx = (x - kIntroWidth / 2.0f) / (kIntroWidth / 2.0f);
        const float dy = (y - kCourtMid) / (kIntroHeight / 2.0f);
        CanvasBlendPixel(&c, x, y, style::kNavyDeep,
                         std::clamp(0.25f + 0.5f * (dx * dx + dy * dy), 0.f, 0.9f));
      }
    return c;
  }();
  return court;
}

void DrawBall(Canvas* c, float cx, float cy, float turn) {
  CanvasFillCircle(c, cx + 4, kFloorY + kBallRadius - 2, kBallRadius * 0.9f, style::kInk, 0.35f);
  CanvasFillCircle(c, cx, cy, kBallRadius, kLeather);
  CanvasRadialGlow(c, cx - 6, cy - 7, kBallRadius * 0.8f, Rgb{255, 220, 170}, 0.45f);
  const float s = std::sin(turn) * kBallRadius, k = std::cos(turn) * kBallRadius;
  CanvasLine(c, cx - k, cy - s, cx + k, cy + s, 1.5f, kSeam);
  CanvasLine(c, cx + s, cy - k, cx - s, cy + k, 1.5f, kSeam);
  CanvasRing(c, cx, cy, kBallRadius, 1.2f, kSeam, 0.7f);
}

Rgb Dim(Rgb c, float f) { return MixRgb(style::kInk, c, f); }

}  // namespace

Canvas DrawIntroFrame(int n) {
  const float t = Seconds(n);
  Canvas c = Court();
  // Ball: along the floor from off the left edge to the centre, bouncing.
  const float along = Ramp(t, 0.0f, kBallArrives);
  const float x = -kBallRadius + along * (kIntroWidth / 2.0f + kBallRadius);
  const float height = 110.0f * std::exp(-1.6f * t) * std::fabs(std::cos(2 * kPi * kBounceHz * t + kPi / 2));
  DrawBall(&c, x, kFloorY - height, -x / kBallRadius);

  // The title zooms down to its size and lights up; the subtitle follows.
  const float title = Ramp(t, 1.2f, 2.2f);
  if (title > 0) {
    const int size = static_cast<int>(std::lround(96 - 40 * title));
    CanvasTextCentred(&c, kIntroWidth / 2 + 3, 104, "Tarvola", style::kTitleFont, size, style::kInk,
                      0.5f * title);
    CanvasTextCentred(&c, kIntroWidth / 2, 100, "Tarvola", style::kTitleFont, size, style::kIvory, title);
  }
  const float subtitle = Ramp(t, 2.2f, 2.8f);
  if (subtitle > 0)
    CanvasTextCentred(&c, kIntroWidth / 2, 132, "Basket manager", style::kTextFont, 20, style::kOrange,
                      subtitle);
  // From black at the start.
  const float light = Ramp(t, 0.0f, 0.6f);
  if (light < 1.0f)
    for (size_t i = 0; i < c.rgb.size(); i += 3) {
      const Rgb p = Dim(Rgb{c.rgb[i], c.rgb[i + 1], c.rgb[i + 2]}, light);
      c.rgb[i] = p.r;
      c.rgb[i + 1] = p.g;
      c.rgb[i + 2] = p.b;
    }
  return c;
}

std::vector<int16_t> SynthIntroSound() {
  const int total = kIntroFrameCount * kIntroSampleRate / kIntroFramesPerSecond;
  std::vector<float> mix(static_cast<size_t>(total), 0.0f);
  // A thud at every bounce while the ball comes in, softer each time.
  for (int k = 0;; ++k) {
    const float at = (k + 0.0f) / (2 * kBounceHz);
    if (at > kBallArrives) break;
    const float loud = 0.7f * std::exp(-1.6f * at);
    const int start = static_cast<int>(at * kIntroSampleRate);
    for (int i = 0; i < kIntroSampleRate / 5 && start + i < total; ++i) {
      const float s = static_cast<float>(i) / kIntroSampleRate;
      mix[start + i] += loud * std::exp(-28.0f * s) * std::sin(2 * kPi * (95.0f - 120.0f * s) * s);
    }
  }
  // A major chord swells with the title and fades out at the end.
  const float notes[] = {261.63f, 329.63f, 392.0f, 523.25f};
  const int from = static_cast<int>(1.2f * kIntroSampleRate);
  for (int i = from; i < total; ++i) {
    const float s = static_cast<float>(i) / kIntroSampleRate;
    const float swell = Ramp(s, 1.2f, 2.2f) * (1.0f - Ramp(s, 3.2f, 4.0f));
    float v = 0;
    for (float hz : notes) v += std::sin(2 * kPi * hz * s) + 0.3f * std::sin(4 * kPi * hz * s);
    mix[i] += 0.09f * swell * v;
  }
  std::vector<int16_t> pcm(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * 32000.0f));
  return pcm;
}
