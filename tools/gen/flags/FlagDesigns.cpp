#include "gen/flags/FlagDesigns.h"

#include <array>
#include <cmath>
#include <set>
#include <tuple>

namespace {

// Never pure black: that is the transparent colour of the pictures.
constexpr Rgb kRed{206, 17, 38};
constexpr Rgb kWhite{244, 244, 244};
constexpr Rgb kBlue{0, 56, 168};
constexpr Rgb kGreen{0, 140, 69};
constexpr Rgb kYellow{252, 209, 22};
constexpr Rgb kOrange{255, 130, 0};
constexpr Rgb kSky{108, 172, 228};
constexpr Rgb kInk{20, 20, 24};
constexpr Rgb kMaroon{128, 24, 40};
constexpr Rgb kNavy{0, 36, 84};
constexpr std::array<Rgb, 10> kPalette{kRed,    kWhite, kBlue, kGreen,  kYellow,
                                       kOrange, kSky,   kInk,  kMaroon, kNavy};

// The layouts invented flags are made of, in the order nations take them.
constexpr std::array<FlagLayout, 10> kInventedLayouts{
    FlagLayout::VerticalThree, FlagLayout::HorizontalThree, FlagLayout::NordicCross,   FlagLayout::Disc,
    FlagLayout::CentreBand,    FlagLayout::Diagonal,        FlagLayout::HorizontalTwo, FlagLayout::Saltire,
    FlagLayout::HoistBand,     FlagLayout::Canton,
};
constexpr int kSamples = 4;  // per pixel and axis

bool Contrasting(Rgb x, Rgb y) {
  return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b) > 150;
}

bool InBox(float u, float v, float left, float top, float right, float bottom) {
  return u >= left && u < right && v >= top && v < bottom;
}

// A five-pointed star with its centre, outer radius, in aspect-corrected units.
bool InStar(float x, float y, float cx, float cy, float radius) {
  constexpr float kPi = 3.14159265f;
  const float dx = x - cx, dy = y - cy;
  const float r = std::sqrt(dx * dx + dy * dy);
  if (r > radius) return false;
  // Distance to the star's edge along this angle, between the inner and outer vertex.
  const float angle = std::atan2(dy, dx) + kPi / 2.0f;
  const float sector = 2.0f * kPi / 5.0f;
  float t = std::fmod(angle, sector);
  if (t < 0) t += sector;
  const float half = std::abs(t - sector / 2.0f) / (sector / 2.0f);  // 1 at a point, 0 between
  const float inner = radius * 0.382f;
  return r <= inner + (radius - inner) * half;
}

// The colour of the design at (u, v), both 0..1 across the flag; aspect is width / height.
Rgb ColourAt(const FlagDesign& d, float u, float v, float aspect) {
  const float x = u * aspect;  // aspect-corrected: x and v share one unit
  switch (d.layout) {
    case FlagLayout::VerticalThree:
      return u < 1.0f / 3 ? d.a : u < 2.0f / 3 ? d.b : d.c;
    case FlagLayout::HorizontalThree:
      return v < 1.0f / 3 ? d.a : v < 2.0f / 3 ? d.b : d.c;
    case FlagLayout::CentreBand:
      return v >= 0.25f && v < 0.75f ? d.b : d.a;
    case FlagLayout::HorizontalTwo:
      return v < 0.5f ? d.a : d.b;
    case FlagLayout::HoistBand:
      return u < 1.0f / 3 ? d.a : v < 0.5f ? d.b : d.c;
    case FlagLayout::NordicCross:
      return InBox(u, v, 0.28f, 0.0f, 0.44f, 1.0f) || InBox(u, v, 0.0f, 0.38f, 1.0f, 0.62f) ? d.b : d.a;
    case FlagLayout::Disc: {
      const float dx = x - aspect / 2, dy = v - 0.5f;
      return dx * dx + dy * dy < 0.3f * 0.3f ? d.b : d.a;
    }
    case FlagLayout::Diagonal: {
      const float s = u + (1.0f - v);  // 1 on the diagonal from the lower hoist to the upper fly
      return s < 0.8f ? d.a : s < 1.2f ? d.b : d.c;
    }
    case FlagLayout::Saltire: {
      const float w = 0.12f;
      return std::abs(u - v) < w || std::abs(u - (1.0f - v)) < w ? d.b : d.a;
    }
    case FlagLayout::Canton:
      return InBox(u, v, 0.0f, 0.0f, 0.45f, 0.5f) ? d.a : v < 0.5f ? d.b : d.c;
    case FlagLayout::Greece: {
      const float stripe = 1.0f / 9;
      const float cantonRight = 5 * stripe / aspect;  // a square of five stripes
      if (u < cantonRight && v < 5 * stripe) {
        const bool cross = InBox(u * aspect, v, 2 * stripe, 0.0f, 3 * stripe, 5 * stripe) ||
                           InBox(v, u, 2 * stripe, 0.0f, 3 * stripe, cantonRight);
        return cross ? d.b : d.a;
      }
      return static_cast<int>(v / stripe) % 2 == 0 ? d.a : d.b;
    }
    case FlagLayout::Turkey: {
      const float ox = x - 0.62f, oy = v - 0.5f, ix = x - 0.7f;
      const bool outer = ox * ox + oy * oy < 0.25f * 0.25f;
      const bool inner = ix * ix + oy * oy < 0.2f * 0.2f;
      if ((outer && !inner) || InStar(x, v, 0.98f, 0.5f, 0.14f)) return d.b;
      return d.a;
    }
    case FlagLayout::Europe: {
      constexpr float kPi = 3.14159265f;
      for (int i = 0; i < 12; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / 12.0f;
        if (InStar(x, v, aspect / 2 + 0.33f * std::cos(angle), 0.5f + 0.33f * std::sin(angle), 0.07f))
          return d.b;
      }
      return d.a;
    }
  }
  return d.a;
}

int PaletteIndex(Rgb colour) {
  for (size_t i = 0; i < kPalette.size(); ++i)
    if (kPalette[i].r == colour.r && kPalette[i].g == colour.g && kPalette[i].b == colour.b)
      return static_cast<int>(i);
  return -1;
}

using DesignKey = std::tuple<FlagLayout, int, int, int>;

DesignKey KeyOf(const FlagDesign& d) {
  return {d.layout, PaletteIndex(d.a), PaletteIndex(d.b), PaletteIndex(d.c)};
}

// The colours a layout really shows: the others do not make a design different.
bool UsesThirdColour(FlagLayout layout) {
  switch (layout) {
    case FlagLayout::VerticalThree:
    case FlagLayout::HorizontalThree:
    case FlagLayout::HoistBand:
    case FlagLayout::Diagonal:
    case FlagLayout::Canton:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::vector<FlagDesign> NationFlagDesigns(int nationCount) {
  std::vector<FlagDesign> designs = {
      {FlagLayout::VerticalThree, kGreen, kWhite, kRed},   // Italy
      {FlagLayout::CentreBand, kRed, kYellow, kRed},       // Spain
      {FlagLayout::Greece, kBlue, kWhite, kBlue},          // Greece
      {FlagLayout::Turkey, kRed, kWhite, kRed},            // Turkey
      {FlagLayout::HorizontalThree, kInk, kRed, kYellow},  // Germany
      {FlagLayout::VerticalThree, kBlue, kWhite, kRed},    // France
  };
  std::set<DesignKey> taken;
  for (const FlagDesign& d : designs) taken.insert(KeyOf(d));
  // Invented flags: the layouts in turn, each with the next colours of a fixed
  // walk through all colour triples that contrast with their neighbours and make
  // a new design. The walk visits every triple once, so it always finds one.
  static_assert(kPalette.size() == 10, "a triple is three decimal digits");
  constexpr int kTriples = 1000;
  constexpr int kWalkStride = 379;  // coprime with kTriples
  int step = 0;
  while (static_cast<int>(designs.size()) < nationCount) {
    const FlagLayout layout = kInventedLayouts[designs.size() % kInventedLayouts.size()];
    const bool three = UsesThirdColour(layout);
    const size_t before = designs.size();
    for (int tries = 0; tries < kTriples; ++tries, ++step) {
      const int triple = (step * kWalkStride) % kTriples;
      const int ia = triple % 10, ib = triple / 10 % 10, ic = three ? triple / 100 : ia;
      if ((!three && triple / 100 != 0) || (three && ia == ic)) continue;
      const Rgb a = kPalette[ia], b = kPalette[ib], c = kPalette[ic];
      if (!Contrasting(a, b) || !Contrasting(b, c)) continue;
      const FlagDesign design{layout, a, b, c};
      if (taken.insert(KeyOf(design)).second) {
        designs.push_back(design);
        break;
      }
    }
    if (designs.size() == before) break;  // the walk is used up: the caller sees too few designs
    ++step;
  }
  if (static_cast<int>(designs.size()) > nationCount) designs.resize(static_cast<size_t>(nationCount));
  return designs;
}

FlagDesign EuropeFlagDesign() { return {FlagLayout::Europe, kBlue, kYellow, kBlue}; }

void DrawFlag(Canvas* canvas, const FlagDesign& design, int x, int y, int width, int height) {
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  for (int py = 0; py < height; ++py)
    for (int px = 0; px < width; ++px) {
      int r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float u = (static_cast<float>(px) + (sx + 0.5f) / kSamples) / static_cast<float>(width);
          const float v = (static_cast<float>(py) + (sy + 0.5f) / kSamples) / static_cast<float>(height);
          const Rgb c = ColourAt(design, u, v, aspect);
          r += c.r;
          g += c.g;
          b += c.b;
        }
      constexpr int kCount = kSamples * kSamples;
      CanvasBlendPixel(canvas, x + px, y + py,
                       Rgb{static_cast<uint8_t>(r / kCount), static_cast<uint8_t>(g / kCount),
                           static_cast<uint8_t>(b / kCount)},
                       1.0f);
    }
}
