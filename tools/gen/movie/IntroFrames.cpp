#include "gen/movie/IntroFrames.h"

#include <algorithm>
#include <cmath>

#include "common/CourtMarkings.h"
#include "common/ScreenStyle.h"
#include "common/Wordmark.h"

namespace {

constexpr float kPi = 3.14159265f;

constexpr float kScale = 26.0f;  // pixels per metre
constexpr float kLeft = (kIntroWidth - kCourtLength * kScale) / 2;
constexpr float kTop = (kIntroHeight - kCourtWidth * kScale) / 2;
constexpr float kLine = 2.5f;
constexpr float kCentreX = kIntroWidth / 2.0f;
constexpr float kCentreY = kIntroHeight / 2.0f;

constexpr Rgb kFloor{24, 48, 88};
constexpr Rgb kSurround{10, 20, 42};
constexpr Rgb kPaint{38, 72, 128};

// The ball's flight: it comes in from the left bouncing lower each time and
// comes to rest on the centre spot, where the wordmark's "O" stands.
constexpr float kBounceHz = 1.25f;
constexpr float kBallArrives = 1.6f;
constexpr float kLift = 150.0f;          // the first bounce's height, in pixels
constexpr float kCameraHeight = 420.0f;  // how much bigger the ball looks as it rises
constexpr int kCapHeight = 72;

float Seconds(int n) { return static_cast<float>(n) / kIntroFramesPerSecond; }

float Ramp(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }

float X(float metres) { return kLeft + metres * kScale; }
float Y(float metres) { return kTop + metres * kScale; }

const Canvas& Court() {
  static const Canvas court = [] {
    Canvas c = MakeCanvas(kIntroWidth, kIntroHeight, kSurround);
    // The floor: dark painted planks along the court, a little lighter in the middle.
    const int left = static_cast<int>(X(0)), top = static_cast<int>(Y(0));
    const int width = static_cast<int>(kCourtLength * kScale),
              height = static_cast<int>(kCourtWidth * kScale);
    CanvasFillRect(&c, left - 18, top - 18, width + 36, height + 36, Rgb{14, 30, 58});
    CanvasFillRect(&c, left, top, width, height, kFloor);
    for (int y = top; y < top + height; y += 9) {
      CanvasFillRect(&c, left, y, width, 1, style::kNavyDeep, 0.35f);
      const int joint = left + static_cast<int>((static_cast<unsigned>(y) * 2654435761u >> 8) % 173);
      for (int j = joint; j < left + width; j += 173) CanvasFillRect(&c, j, y, 1, 9, style::kNavyDeep, 0.3f);
    }
    CourtView view;
    view.left = kLeft;
    view.top = kTop;
    view.scale = kScale;
    view.line = kLine;
    view.lineColour = style::kIvory;
    view.paint = kPaint;
    view.rim = style::kOrange;
    DrawCourtMarkings(&c, view);
    // Night over the arena: a light on the centre, dark edges.
    for (int y = 0; y < kIntroHeight; ++y)
      for (int x = 0; x < kIntroWidth; ++x) {
        const float dx = (x - kCentreX) / (kIntroWidth / 2.0f);
        const float dy = (y - kCentreY) / (kIntroHeight / 2.0f);
        CanvasBlendPixel(&c, x, y, style::kNavyDeep,
                         std::clamp(0.08f + 0.55f * (dx * dx + dy * dy), 0.f, 0.85f));
      }
    CanvasRadialGlow(&c, kCentreX, kCentreY, 300, Rgb{120, 150, 200}, 0.18f);
    return c;
  }();
  return court;
}

const Wordmark& Mark() {
  static const Wordmark mark = MakeWordmark(kCapHeight);
  return mark;
}

// The wordmark laid with its ball on the centre spot, shown out to a distance
// from the ball that grows with progress (0..1), with a soft edge.
void RevealMark(Canvas* c, const Wordmark& mark, float progress) {
  constexpr float kSoftEdge = 24.0f;
  const Layer& layer = mark.layer;
  const int left = static_cast<int>(std::lround(kCentreX - mark.ballX));
  const int top = static_cast<int>(std::lround(kCentreY - mark.ballY));
  const float reach = progress * (layer.colour.width + kSoftEdge);
  for (int y = 0; y < layer.colour.height; ++y)
    for (int x = 0; x < layer.colour.width; ++x) {
      const float shown = std::clamp((reach - std::fabs(x - mark.ballX)) / kSoftEdge, 0.0f, 1.0f);
      const float a = layer.alpha[static_cast<size_t>(y) * layer.colour.width + x] * shown;
      if (a > 0) CanvasBlendPixel(c, left + x, top + y, CanvasPixel(layer.colour, x, y), a);
    }
}

Rgb Dim(Rgb c, float f) { return MixRgb(style::kInk, c, f); }

}  // namespace

Canvas DrawIntroFrame(int n) {
  const float t = Seconds(n);
  Canvas c = Court();
  const Wordmark& mark = Mark();
  const float restRadius = mark.ballRadius;
  // Ball: across the floor from off the left edge to the centre spot, bouncing;
  // seen from above it grows as it rises, its shadow stays on the floor.
  const float along = 1.0f - std::pow(1.0f - Ramp(t, 0.0f, kBallArrives), 1.6f);
  const float x = -restRadius + along * (kCentreX + restRadius);
  const float height = kLift * std::exp(-1.6f * t) * std::fabs(std::cos(2 * kPi * kBounceHz * t + kPi / 2)) *
                       (1.0f - Ramp(t, kBallArrives - 0.2f, kBallArrives));
  const float radius = restRadius * (1.0f + height / kCameraHeight);
  CanvasRadialGlow(&c, x + 6 + height * 0.35f, kCentreY + 8 + height * 0.45f, restRadius * 1.25f, style::kInk,
                   0.6f * (1.0f - height / (kLift * 1.5f)));
  // The seams roll with the ball and stop where the wordmark's ball has them.
  const float turn = -0.45f + (x - kCentreX) / restRadius * 0.5f;
  DrawEmblemBall(&c, x, kCentreY - height * 0.15f, radius, turn);

  // The letters and the ribbon unroll from the ball at rest.
  const float title = Ramp(t, kBallArrives + 0.05f, kBallArrives + 0.8f);
  if (title > 0) RevealMark(&c, mark, 1.0f - (1.0f - title) * (1.0f - title));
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
  const int from = static_cast<int>(kBallArrives * kIntroSampleRate);
  for (int i = from; i < total; ++i) {
    const float s = static_cast<float>(i) / kIntroSampleRate;
    const float swell = Ramp(s, kBallArrives, kBallArrives + 0.8f) * (1.0f - Ramp(s, 3.2f, 4.0f));
    float v = 0;
    for (float hz : notes) v += std::sin(2 * kPi * hz * s) + 0.3f * std::sin(4 * kPi * hz * s);
    mix[i] += 0.09f * swell * v;
  }
  std::vector<int16_t> pcm(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * 32000.0f));
  return pcm;
}
