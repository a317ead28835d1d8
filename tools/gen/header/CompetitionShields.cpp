// The competitions' marks of the header, 147 x 140 on the transparent key:
// each league division a heater shield in its country's colours (A1 rimmed in
// gold, A2 in silver), each national cup a medallion with the trophy inside a
// ring of the country's colours, the two European cups a crest of their own,
// the friendly and "nothing planned" quieter plates.
#include "gen/header/CompetitionShields.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/ScreenStyle.h"
#include "gen/header/HeaderArt.h"

namespace {

using namespace style;

constexpr int kWidth = 147;
constexpr int kHeight = 140;
constexpr float kCx = kWidth / 2.0f;

constexpr Rgb kGold{232, 186, 70};
constexpr Rgb kGoldDeep{150, 104, 28};
constexpr Rgb kSilver{206, 214, 226};
constexpr Rgb kSilverDeep{110, 122, 140};

struct Country {
  const char* code;
  const char* name;  // as the ribbon spells it
  Rgb field;         // the shield's ground
  Rgb stripes[3];    // the national colours, left to right
};

const Country kCountries[] = {
    {"ITA", "ITALIA", {28, 96, 184}, {{0, 140, 70}, {244, 244, 238}, {206, 34, 44}}},
    {"SPA", "SPAGNA", {168, 22, 32}, {{198, 16, 32}, {252, 196, 8}, {198, 16, 32}}},
    {"GRE", "GRECIA", {16, 92, 172}, {{16, 92, 172}, {246, 246, 246}, {16, 92, 172}}},
    {"TUR", "TURCHIA", {186, 18, 30}, {{226, 14, 26}, {246, 246, 246}, {226, 14, 26}}},
    {"GER", "GERMANIA", {52, 52, 62}, {{30, 30, 34}, {214, 16, 16}, {252, 204, 8}}},
    {"FRA", "FRANCIA", {22, 48, 140}, {{18, 40, 150}, {246, 246, 246}, {232, 42, 58}}},
};

using Inside = std::function<bool(float x, float y)>;

// Fills a shape given by its inside test, 4 x 4 samples a pixel for soft edges;
// the colour runs from top to bottom between y0 and y1.
void FillShape(Canvas* c, const Inside& inside, Rgb top, Rgb bottom, float y0, float y1,
               float opacity = 1.0f) {
  for (int y = 0; y < c->height; ++y)
    for (int x = 0; x < c->width; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f);
      if (hits == 0) continue;
      const float t = (y + 0.5f - y0) / std::max(1.0f, y1 - y0);
      CanvasBlendMix(c, x, y, top, bottom, t, opacity * static_cast<float>(hits) / 16.0f);
    }
}

// A heater shield: flat top, straight sides down to 45 % of its height, then
// curves meeting in a point. Grown by the margin on every side.
Inside HeaterShield(float top, float bottom, float halfWidth, float margin = 0.0f) {
  return [=](float x, float y) {
    const float t = (y - top + margin) / (bottom - top);
    if (y < top - margin || t > 1.0f + margin / (bottom - top)) return false;
    const float u = std::clamp((t - 0.45f) / 0.55f, 0.0f, 1.0f);
    const float half = halfWidth * std::sqrt(std::max(0.0f, 1.0f - u * u)) + margin;
    return std::fabs(x - kCx) <= half;
  };
}

Inside Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

void DrawBall(Canvas* c, float cx, float cy, float r) {
  CanvasFillCircle(c, cx, cy, r, kOrange);
  CanvasRadialGlow(c, cx - r * 0.35f, cy - r * 0.4f, r * 0.8f, Rgb{255, 214, 150}, 0.45f);
  const Rgb seam{70, 30, 10};
  const float w = std::max(1.2f, r * 0.09f);
  CanvasRing(c, cx, cy, r, w, seam);
  CanvasLine(c, cx - r, cy, cx + r, cy, w, seam);
  CanvasLine(c, cx, cy - r, cx, cy + r, w, seam);
  CanvasRing(c, cx - r * 1.25f, cy, r * 0.95f, w, seam, 1.0f, -0.9f, 0.9f);
  CanvasRing(c, cx + r * 1.25f, cy, r * 0.95f, w, seam, 1.0f, 2.24f, 4.04f);
}

// A trophy: bowl, handles, stem and plinth, in gold.
void DrawTrophy(Canvas* c, float cx, float top, float scale) {
  const float s = scale;
  FillShape(
      c,
      [=](float x, float y) {
        const float dy = y - top;
        if (dy < 0 || dy > 20 * s) return false;
        // A bowl narrowing from its rim to the stem.
        const float half = 15 * s * std::sqrt(std::max(0.0f, 1.0f - (dy / (20 * s)) * (dy / (20 * s))));
        return std::fabs(x - cx) <= half;
      },
      Rgb{255, 226, 130}, kGoldDeep, top, top + 20 * s);
  for (float side : {-1.0f, 1.0f})
    CanvasRing(c, cx + side * 15 * s, top + 7 * s, 6 * s, 2.4f * s, kGold, 1.0f, side < 0 ? 1.57f : -1.57f,
               side < 0 ? 4.71f : 1.57f);
  CanvasFillRect(c, static_cast<int>(cx - 2.5f * s), static_cast<int>(top + 19 * s),
                 static_cast<int>(5 * s + 1), static_cast<int>(8 * s), kGoldDeep);
  CanvasFillRect(c, static_cast<int>(cx - 9 * s), static_cast<int>(top + 26 * s),
                 static_cast<int>(18 * s + 1), static_cast<int>(3 * s), kGold);
  CanvasFillRect(c, static_cast<int>(cx - 12 * s), static_cast<int>(top + 29 * s),
                 static_cast<int>(24 * s + 1), static_cast<int>(6 * s), Rgb{92, 58, 26});
  CanvasFillRect(c, static_cast<int>(cx - 12 * s), static_cast<int>(top + 29 * s),
                 static_cast<int>(24 * s + 1), 1, kGold);
  CanvasRadialGlow(c, cx - 5 * s, top + 5 * s, 7 * s, Rgb{255, 246, 210}, 0.7f);
}

// A ribbon across the shape with the name on it, its ends folded back.
void DrawRibbon(Canvas* c, float y, float halfWidth, Rgb colour, const std::string& text, int size) {
  const Rgb fold = MixRgb(colour, kInk, 0.45f);
  const float h = static_cast<float>(size) + 8.0f;
  for (float side : {-1.0f, 1.0f}) {
    const float outer = kCx + side * (halfWidth + 8.0f);
    const float inner = kCx + side * (halfWidth - 6.0f);
    FillShape(
        c,
        [=](float x, float py) {
          const float lo = std::min(outer, inner), hi = std::max(outer, inner);
          if (x < lo || x > hi || py < y + 4 || py > y + 4 + h) return false;
          // The swallow-tail notch at the outer end.
          const float fromEnd = std::fabs(x - outer);
          return fromEnd > 5.0f - std::fabs(py - (y + 4 + h / 2)) * 10.0f / h;
        },
        fold, fold, 0, 1);
  }
  FillShape(
      c, [=](float x, float py) { return std::fabs(x - kCx) <= halfWidth && py >= y && py <= y + h; },
      MixRgb(colour, kIvory, 0.18f), colour, y, y + h);
  CanvasFillRect(c, static_cast<int>(kCx - halfWidth), static_cast<int>(y), static_cast<int>(2 * halfWidth),
                 1, kIvory, 0.35f);
  CanvasTextCentred(c, static_cast<int>(kCx) + 1, static_cast<int>(y + h - 5) + 1, text, kTitleFont, size,
                    kInk, 0.5f);
  CanvasTextCentred(c, static_cast<int>(kCx), static_cast<int>(y + h - 5), text, kTitleFont, size, kIvory);
}

// The league divisions: a heater shield, the national colours in its chief.
Canvas LeagueShield(const Country& country, int division) {
  Canvas c = MakeCanvas(kWidth, kHeight);
  const bool top = division == 1;
  const Rgb rim = top ? kGold : kSilver, rimDeep = top ? kGoldDeep : kSilverDeep;
  const float y0 = 8, y1 = 132, half = 52;
  FillShape(&c, HeaterShield(y0, y1, half, 4.0f), rim, rimDeep, y0, y1);
  FillShape(&c, HeaterShield(y0, y1, half), MixRgb(country.field, kIvory, 0.12f),
            MixRgb(country.field, kNavyDeep, 0.55f), y0, y1);
  // The chief: three upright bands of the national colours.
  const float chief = 30;
  for (int i = 0; i < 3; ++i) {
    const float left = kCx - half + i * (2 * half / 3);
    FillShape(
        &c,
        [=](float x, float y) { return y >= y0 && y <= y0 + chief && x >= left && x <= left + 2 * half / 3; },
        country.stripes[i], MixRgb(country.stripes[i], kInk, 0.15f), y0, y0 + chief);
  }
  CanvasFillRect(&c, static_cast<int>(kCx - half), static_cast<int>(y0 + chief), static_cast<int>(2 * half),
                 2, rim);
  // The division's mark over a ball.
  DrawBall(&c, kCx, 76, 25);
  const char* mark = top ? "A1" : "A2";
  CanvasTextCentred(&c, static_cast<int>(kCx) + 2, 88, mark, kTitleFont, 32, kInk, 0.6f);
  CanvasTextCentred(&c, static_cast<int>(kCx), 86, mark, kTitleFont, 32, kIvory);
  DrawRibbon(&c, 100, 50, MixRgb(country.field, kNavyDeep, 0.3f), country.name, 11);
  return c;
}

// The national cups: a medallion ringed in the national colours, the trophy inside.
Canvas CupMedallion(const Country& country) {
  Canvas c = MakeCanvas(kWidth, kHeight);
  const float cy = 62, r = 56;
  FillShape(&c, Circle(kCx, cy, r + 3), kGold, kGoldDeep, cy - r, cy + r);
  // The ring: the three colours in arcs, top left round to top right.
  for (int i = 0; i < 3; ++i) {
    const float from = 3.1416f * (0.5f + 2.0f * i / 3.0f), to = from + 3.1416f * 2.0f / 3.0f;
    CanvasRing(&c, kCx, cy, r - 6, 12.0f, country.stripes[i], 1.0f, from, to);
  }
  CanvasRing(&c, kCx, cy, r - 12.5f, 1.5f, kGold);
  FillShape(&c, Circle(kCx, cy, r - 13), MixRgb(country.field, kIvory, 0.15f),
            MixRgb(country.field, kNavyDeep, 0.6f), cy - r, cy + r);
  CanvasTextCentred(&c, static_cast<int>(kCx), 37, "COPPA", kTitleFont, 10, kGold);
  DrawTrophy(&c, kCx, 42, 1.15f);
  DrawRibbon(&c, 104, 56, MixRgb(country.field, kNavyDeep, 0.25f), country.name, 11);
  return c;
}

// The first European cup: a blue crest with a globe's meridians behind the ball.
Canvas EuropeanCupCrest() {
  Canvas c = MakeCanvas(kWidth, kHeight);
  const Rgb blue{26, 56, 150};
  const float y0 = 8, y1 = 132, half = 54;
  FillShape(&c, HeaterShield(y0, y1, half, 4.0f), kSilver, kSilverDeep, y0, y1);
  FillShape(&c, HeaterShield(y0, y1, half), Rgb{60, 100, 200}, MixRgb(blue, kNavyDeep, 0.6f), y0, y1);
  const float cy = 58;
  for (float k : {0.35f, 0.7f}) {
    CanvasRing(&c, kCx, cy, 38, 1.2f, kSilver, 0.55f);
    CanvasFillRect(&c, static_cast<int>(kCx - 38), static_cast<int>(cy - 38 * k), 77, 1, kSilver, 0.3f);
    CanvasFillRect(&c, static_cast<int>(kCx - 38), static_cast<int>(cy + 38 * k), 77, 1, kSilver, 0.3f);
  }
  // Six small stars round the ball, one for each league country.
  for (int i = 0; i < 6; ++i) {
    const float a = -1.5708f + i * 6.2832f / 6.0f;
    const float sx = kCx + 38 * std::cos(a), sy = cy + 38 * std::sin(a);
    for (int p = 0; p < 5; ++p) {
      const float b = -1.5708f + p * 6.2832f / 5.0f;
      CanvasLine(&c, sx, sy, sx + 6 * std::cos(b), sy + 6 * std::sin(b), 2.2f, kGold);
    }
  }
  DrawBall(&c, kCx, cy, 22);
  DrawRibbon(&c, 96, 52, Rgb{190, 104, 24}, "COPPA EUROPA", 10);
  return c;
}

// The second European cup: a gold crest under a crown.
Canvas SuperLeagueCrest() {
  Canvas c = MakeCanvas(kWidth, kHeight);
  const Rgb wine{120, 24, 40};
  const float y0 = 26, y1 = 134, half = 50;
  FillShape(&c, HeaterShield(y0, y1, half, 4.0f), kGold, kGoldDeep, y0, y1);
  FillShape(&c, HeaterShield(y0, y1, half), Rgb{168, 46, 62}, MixRgb(wine, kNavyDeep, 0.5f), y0, y1);
  // The crown above the shield: five points on a band.
  FillShape(
      &c,
      [](float x, float y) {
        const float dx = x - kCx;
        if (std::fabs(dx) > 40 || y > 27 || y < 2) return false;
        if (y > 17) return true;
        const float phase = std::fmod(std::fabs(dx), 20.0f);  // points at 0, 20, 40 from the centre
        const float tip = 2 + std::min(phase, 20.0f - phase) * 1.5f;
        return y >= tip;
      },
      Rgb{255, 224, 120}, kGoldDeep, 2, 27);
  for (float dx : {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f}) CanvasFillCircle(&c, kCx + dx, 4, 3.2f, kIvory);
  for (float dx : {-20.0f, 0.0f, 20.0f}) CanvasFillCircle(&c, kCx + dx, 22, 2.4f, Rgb{200, 40, 60});
  DrawBall(&c, kCx, 64, 20);
  DrawRibbon(&c, 96, 50, Rgb{140, 96, 20}, "SUPER LEGA", 11);
  return c;
}

// A blank calendar page: no appointment.
void DrawCalendarPage(Canvas* c, float cx, float cy) {
  const int left = static_cast<int>(cx) - 24, top = static_cast<int>(cy) - 22;
  CanvasFillRect(c, left + 2, top + 3, 48, 44, kInk, 0.35f);
  CanvasFillRect(c, left, top, 48, 44, kIvory);
  CanvasFillRect(c, left, top, 48, 12, Rgb{200, 60, 50});
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col)
      CanvasFillRect(c, left + 4 + col * 9, top + 16 + row * 9, 6, 6, kSteel, 0.55f);
  for (int ring : {left + 12, left + 36}) CanvasFillRect(c, ring - 1, top - 4, 3, 9, kSilverDeep);
}

// A quiet plate for the friendly and for no appointment.
Canvas Plate(const std::string& caption, Rgb colour, bool ball) {
  Canvas c = MakeCanvas(kWidth, kHeight);
  const float cy = 62, r = 52;
  FillShape(&c, Circle(kCx, cy, r + 3), kSilver, kSilverDeep, cy - r, cy + r);
  FillShape(&c, Circle(kCx, cy, r), MixRgb(colour, kIvory, 0.15f), MixRgb(colour, kNavyDeep, 0.6f), cy - r,
            cy + r);
  if (ball)
    DrawBall(&c, kCx, cy - 6, 24);
  else
    DrawCalendarPage(&c, kCx, cy - 6);
  DrawRibbon(&c, 98, 60, MixRgb(colour, kNavyDeep, 0.3f), caption, 10);
  return c;
}

}  // namespace

bool WriteCompetitionShields(const std::string& out) {
  bool ok = true;
  for (const Country& country : kCountries) {
    const std::string base = std::string("Graphics/Loghi/HCamp") + country.code;
    ok = ok && header::Write(out, base + "_A1.rvk", LeagueShield(country, 1)) &&
         header::Write(out, base + "_A2.rvk", LeagueShield(country, 2)) &&
         header::Write(out, base + "_CUP.rvk", CupMedallion(country));
  }
  return ok && header::Write(out, "Graphics/Loghi/Coppa_Euro.rvk", EuropeanCupCrest()) &&
         header::Write(out, "Graphics/Loghi/Coppa_Super.rvk", SuperLeagueCrest()) &&
         header::Write(out, "Graphics/Loghi/HAmichevole.rvk", Plate("AMICHEVOLE", Rgb{50, 130, 80}, true)) &&
         header::Write(out, "Graphics/Loghi/HNessuno.rvk", Plate("NESSUN IMPEGNO", Rgb{84, 92, 110}, false));
}
