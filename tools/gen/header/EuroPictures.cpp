/*
 * Turns the six countries' coverage masks into the picker's map backgrounds, hover buttons,
 * titles, list rows and check tiles, and writes each as an .rvk file. WriteEuroPictures fills
 * g_Masks first; Map, DrawLabel and CountryButton then index it unchecked, so it must hold six
 * masks in kCountries' order before they run. Map is the centre of it: it draws a whole panel with
 * one country lit, and CountryButton cuts its hover picture out of such a panel. Tables count
 * countries from 0, while the lit argument counts from 1, with 7 lighting none.
 */
#include "gen/header/EuroPictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "gen/header/EuroMap.h"
#include "gen/header/HeaderArt.h"
#include "common/ScreenStyle.h"

namespace {

using header::Write;

constexpr int kMapWidth = 413;
constexpr int kMapHeight = 473;
// The sea spans x 20 to 393 and y 48 to 280. The same rectangle goes to PlaceCountries as the
// limit for the land and keeps the labels inside, so it has to change in one place only.
constexpr int kSeaLeft = 20, kSeaTop = 48, kSeaWidth = kMapWidth - 40, kSeaHeight = 232;
constexpr Rgb kSeaNorth{20, 44, 82};
constexpr Rgb kSeaSouth{12, 28, 58};
constexpr Rgb kShelf{36, 70, 116};
constexpr Rgb kLandTop{84, 118, 162};
constexpr Rgb kLandBottom{58, 88, 128};
constexpr Rgb kLitTop{252, 156, 60};
constexpr Rgb kLitBottom{222, 104, 22};
constexpr int kLabelSize = 9;
constexpr int kShelfReach = 5;  // pixels of lighter shallow water round the coasts

// Each country's button rectangle (map coordinates); the picture of a country
// stands inside it.
struct Country {
  const char* name;   // the button's and map's name
  const char* title;  // as the title shows it
  int x, y, width, height;
};
const Country kCountries[6] = {
    {"Italia", "Italia", 201, 176, 69, 92},     {"Spagna", "Spagna", 97, 160, 82, 75},
    {"Grecia", "Grecia", 276, 235, 43, 41},     {"Turchia", "Turchia", 313, 229, 100, 56},
    {"Germania", "Germania", 215, 106, 50, 66}, {"Francia", "Francia", 151, 124, 74, 78},
};

std::vector<MapMask> g_Masks;  // one per country, in kCountries' order

// Takes the strongest coverage within reach pixels, weakened linearly with distance. With reach 5,
// full land 3 pixels away gives 1 - 3/6 = 0.5, and 5 pixels away 1/6. At yields 0 outside the
// mask, so points beyond its rectangle may be asked for.
float Grown(const MapMask& m, int x, int y, int reach) {
  float best = 0;
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
      // The square's corners lie farther off than reach and are skipped, which keeps the spread
      // round.
      if (d <= reach) best = std::max(best, m.At(x + dx, y + dy) * (1.0f - d / (reach + 1.0f)));
    }
  return best;
}

// The country's inner rim: land whose neighbours are partly sea.
float Rim(const MapMask& m, int x, int y) {
  // The 3 x 3 minimum includes the pixel itself, so the difference cannot be negative. Inland
  // pixels give 0 and a full pixel beside open sea gives 1. Land on the mask's border also gets a
  // rim, because At reads 0 beyond it.
  float least = 1;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) least = std::min(least, m.At(x + dx, y + dy));
  return std::clamp(m.At(x, y) - least, 0.0f, 1.0f);
}

// Shallow water and a shadow round the country, then the land with its coast.
void DrawCountry(Canvas* c, const MapMask& m, bool lit) {
  // The shelf reaches 5 pixels past the land and the shadow 2, so both can leave the mask's
  // rectangle and the loop has to run wider than it.
  const int pad = kShelfReach + 2;
  for (int y = m.y - pad; y < m.y + m.height + pad; ++y)
    for (int x = m.x - pad; x < m.x + m.width + pad; ++x) {
      // The factor 1 - cover keeps the water off full land, while a half-covered coast pixel still
      // gets half of it below the land colour.
      const float shelf = Grown(m, x, y, kShelfReach) * (1.0f - m.At(x, y));
      if (shelf > 0) CanvasBlendPixel(c, x, y, kShelf, 0.55f * shelf);
      // Sampling 2 pixels up and left makes the shadow fall down and to the right.
      const float shadow = m.At(x - 2, y - 2) * (1.0f - m.At(x, y));
      if (shadow > 0) CanvasBlendPixel(c, x, y, style::kNavyDeep, 0.6f * shadow);
    }
  for (int y = m.y; y < m.y + m.height; ++y)
    for (int x = m.x; x < m.x + m.width; ++x) {
      const float cover = m.At(x, y);
      if (cover <= 0) continue;
      // The gradient runs over the slot's height, not the land's own, so a country that does not
      // fill its slot shows only part of the colour range.
      const float t = static_cast<float>(y - m.y) / m.height;
      CanvasBlendPixel(c, x, y, lit ? MixRgb(kLitTop, kLitBottom, t) : MixRgb(kLandTop, kLandBottom, t),
                       cover);
      CanvasBlendPixel(c, x, y, lit ? style::kIvory : style::kSteel, (lit ? 0.9f : 0.6f) * Rim(m, x, y));
    }
}

// The country's name in small capitals beside it.
void DrawLabel(Canvas* c, int index, bool lit) {
  const MapMask& m = g_Masks[index];
  // The bounds start inverted so that the first pixel more than half covered sets all four. If
  // there is none, their averages still give the slot's middle.
  int left = m.x + m.width, right = m.x, top = m.y + m.height, bottom = m.y;
  for (int y = m.y; y < m.y + m.height; ++y)
    for (int x = m.x; x < m.x + m.width; ++x)
      if (m.At(x, y) > 0.5f) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  std::string name = kCountries[index].title;
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const int width = CanvasTextWidth(name, style::kTitleFont, kLabelSize);
  // Holds the name 4 pixels inside the sea's sides. A name 60 wide may be centred from 54 to 359.
  // It must be no wider than the sea less 8 pixels, or the limits would cross, which clamp does
  // not allow.
  const int centre =
      std::clamp((left + right) / 2, kSeaLeft + 4 + width / 2, kSeaLeft + kSeaWidth - 4 - width / 2);
  // Tests the text's box, from kLabelSize above the baseline to 3 below and 2 pixels wider on each
  // side. It fails if the box leaves the sea vertically or meets land of any country, the named
  // one included.
  const auto clear = [&](int baseline) {
    if (baseline + 3 > kSeaTop + kSeaHeight || baseline - kLabelSize < kSeaTop) return false;
    for (const MapMask& other : g_Masks)
      for (int y = baseline - kLabelSize; y <= baseline + 3; ++y)
        for (int x = centre - width / 2 - 2; x <= centre + width / 2 + 2; ++x)
          if (other.At(x, y) > 0) return false;
    return true;
  };
  // Over the countries of the north, under those of the south, where there is room.
  const int below = bottom + kLabelSize + 5, above = top - 5;
  // The sea's middle is y 164. Land centred above it tries the place over itself first, other land
  // the place below. The second choice is used without a test.
  const bool north = (top + bottom) / 2 < kSeaTop + kSeaHeight / 2;
  const int baseline = north ? (clear(above) ? above : below) : (clear(below) ? below : above);
  // The dark copy, one pixel down and right, has to come first so that the name lies on top of it.
  CanvasTextCentred(c, centre + 1, baseline + 1, name, style::kTitleFont, kLabelSize, style::kNavyDeep, 0.8f);
  CanvasTextCentred(c, centre, baseline, name, style::kTitleFont, kLabelSize,
                    lit ? style::kOrange : style::kSteel);
}

// A triangle, its edges smoothed by sampling each pixel 4 x 4 times.
void FillTriangle(Canvas* c, float x1, float y1, float x2, float y2, float x3, float y3, Rgb colour) {
  // The sign tells on which side of the line from a to b the point p lies; zero means on the line.
  const auto side = [](float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  // The casts cut towards zero, which rounds down only for coordinates that are not negative, as
  // the compass's are.
  const int left = static_cast<int>(std::min({x1, x2, x3})), right = static_cast<int>(std::max({x1, x2, x3}));
  const int top = static_cast<int>(std::min({y1, y2, y3})), bottom = static_cast<int>(std::max({y1, y2, y3}));
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      int hits = 0;
      for (int k = 0; k < 16; ++k) {
        // The samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, k % 4 across and k / 4
        // down.
        const float px = x + (k % 4 + 0.5f) / 4, py = y + (k / 4 + 0.5f) / 4;
        const float a = side(x1, y1, x2, y2, px, py), b = side(x2, y2, x3, y3, px, py),
                    d = side(x3, y3, x1, y1, px, py);
        // Accepting all signs positive or all negative makes the order of the corners irrelevant.
        // DrawCompass relies on this, since its two halves of a point run in opposite directions.
        hits += (a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0);
      }
      if (hits) CanvasBlendPixel(c, x, y, colour, hits / 16.0f);
    }
}

// A compass rose in the open sea of the north-west, north in orange.
void DrawCompass(Canvas* c) {
  constexpr float kX = 54, kY = 92, kLong = 19, kShort = 4.5f;
  CanvasRing(c, kX, kY, kLong - 5, 1.0f, style::kCourtLine, 0.9f);
  // North, east, south, west; index 0 has to stay north, as the orange colours are chosen by it.
  const float dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (int i = 0; i < 4; ++i) {
    const float dx = dirs[i][0], dy = dirs[i][1];
    const float tipX = kX + dx * kLong, tipY = kY + dy * kLong;
    const Rgb lightHalf = i == 0 ? style::kOrange : style::kSteel;
    const Rgb darkHalf = i == 0 ? Rgb{170, 84, 20} : style::kPanelEdge;
    // Each point is split along its axis into a light and a dark half, by stepping kShort to
    // either side at right angles. For north the corners are (58.5, 92) and (49.5, 92), with the
    // tip at (54, 73).
    FillTriangle(c, kX, kY, tipX, tipY, kX - dy * kShort, kY + dx * kShort, lightHalf);
    FillTriangle(c, kX, kY, tipX, tipY, kX + dy * kShort, kY - dx * kShort, darkHalf);
  }
  CanvasTextCentred(c, static_cast<int>(kX), static_cast<int>(kY - kLong - 3), "N", style::kTitleFont, 9,
                    style::kIvory);
}

// The panel with the sea, the six countries (the shown one lit), the check
// boxes' captions and the lists' frames.
Canvas Map(int lit) {
  // Paints from back to front: panel, sea, grid, compass, land, names. A lit value of 1 to 6
  // lights kCountries[lit - 1].
  Canvas c = MakeCanvas(kMapWidth, kMapHeight);
  header::Panel(&c, 0, 0, kMapWidth, kMapHeight, style::kNavy, style::kNavyDeep, style::kPanelEdge);
  header::Panel(&c, kSeaLeft, kSeaTop, kSeaWidth, kSeaHeight, kSeaNorth, kSeaSouth, style::kCourtLine);
  // A faint graticule over the sea.
  for (int x = kSeaLeft + 31; x < kSeaLeft + kSeaWidth - 4; x += 31)
    CanvasFillRect(&c, x, kSeaTop + 3, 1, kSeaHeight - 6, style::kCourtLine, 0.22f);
  for (int y = kSeaTop + 29; y < kSeaTop + kSeaHeight - 4; y += 29)
    CanvasFillRect(&c, kSeaLeft + 3, y, kSeaWidth - 6, 1, style::kCourtLine, 0.22f);
  DrawCompass(&c);
  for (int i = 0; i < 6; ++i) DrawCountry(&c, g_Masks[i], i + 1 == lit);
  // Names wait until all the countries are drawn, or a neighbour's shallow water and shadow could
  // paint over them.
  for (int i = 0; i < 6; ++i) DrawLabel(&c, i, i + 1 == lit);
  // Choice 7 matches no country, so the whole map stays unlit and the captions name the cups
  // instead of the leagues.
  const bool others = lit == 7;
  CanvasText(&c, 132, 255, others ? "Coppa Europa" : "Serie A1", style::kTextFont, 11, style::kIvory);
  CanvasText(&c, 132, 271, others ? "Super Lega" : "Serie A2", style::kTextFont, 11, style::kIvory);
  for (int x : {28, 218})
    header::Panel(&c, x, 285, 190, 160, style::kPanel, style::kNavyDeep, style::kPanelEdge);
  return c;
}

// Thirteen cells of 218 x 30: A1 and A2 for each country in kCountries' order, then the other
// teams. Grecia's A2 is cell 5 and starts at x 1090. Strip is used directly, so no first cell is
// repeated as in a button strip.
Canvas Titles() {
  std::vector<Canvas> cells;
  for (const Country& country : kCountries)
    for (const char* group : {"A1", "A2"}) {
      Canvas cell = MakeCanvas(218, 30);
      header::Panel(&cell, 0, 0, 218, 30, style::kNavy, style::kPanel, style::kOrange);
      CanvasTextCentred(&cell, 109, 21, std::string(country.title) + " - Serie " + group, style::kTitleFont,
                        15, style::kIvory);
      cells.push_back(cell);
    }
  Canvas others = MakeCanvas(218, 30);
  header::Panel(&others, 0, 0, 218, 30, style::kNavy, style::kPanel, style::kOrange);
  CanvasTextCentred(&others, 109, 21, "Altre squadre", style::kTitleFont, 15, style::kIvory);
  cells.push_back(others);
  return header::Strip(cells);
}

Canvas SmallButton(const char* caption, int state) { return header::ButtonFace(30, 30, caption, state); }

// Normal: nothing (the map shows the country); hover: the country lit, cut
// from the map that lights it as that map is written (dithered), so its
// edges blend with the sea as there.
Canvas CountryButton(int index) {
  const Country& country = kCountries[index];
  const MapMask& m = g_Masks[index];
  const Canvas map = DitherToRgb565(Map(index + 1));
  Canvas hover = MakeCanvas(country.width, country.height);
  // Pixels with any coverage are copied at full opacity, because the map's coast pixels already
  // hold their mix with the sea. Pixels without land stay as MakeCanvas left them, so the shallow
  // water is not copied.
  for (int y = 0; y < country.height; ++y)
    for (int x = 0; x < country.width; ++x)
      if (m.At(country.x + x, country.y + y) > 0)
        CanvasBlendPixel(&hover, x, y, CanvasPixel(map, country.x + x, country.y + y), 1.0f);
  // Two frames become three cells: the empty one twice, then the hover picture.
  return header::ButtonStrip({MakeCanvas(country.width, country.height), hover});
}

Canvas ListRows() {
  std::vector<Canvas> cells;
  const Rgb faces[3] = {style::kPanel, style::kOrange, style::kNavy};
  for (const Rgb& face : faces) {
    Canvas row = MakeCanvas(180, 15);
    // Orange is recognised by its red value alone, so a new face with the same red would be drawn
    // at 0.55 too.
    CanvasFillRect(&row, 1, 1, 178, 13, face, face.r == style::kOrange.r ? 0.55f : 1.0f);
    CanvasFillRect(&row, 1, 14, 178, 1, style::kCourtLine);
    cells.push_back(row);
  }
  return header::Strip(cells);
}

// Four 10 x 10 boxes indexed by state: 0 and 1 are the same empty box, 2 has an orange square, and
// 3 is washed half over with steel.
Canvas CheckTiles() {
  std::vector<Canvas> cells;
  for (int state = 0; state < 4; ++state) {
    Canvas box = MakeCanvas(10, 10, style::kPanelEdge);
    CanvasFillRect(&box, 1, 1, 8, 8, style::kNavyDeep);
    if (state == 2) CanvasFillRect(&box, 2, 2, 6, 6, style::kOrange);
    if (state == 3) CanvasFillRect(&box, 1, 1, 8, 8, style::kSteel, 0.5f);
    cells.push_back(box);
  }
  return header::Strip(cells);
}

}  // namespace

bool WriteEuroPictures(const std::string& source, const std::string& out) {
  std::vector<MapCountry> outlines;
  std::string problem;
  MapSlot slots[6];
  for (int i = 0; i < 6; ++i)
    slots[i] = {kCountries[i].name, kCountries[i].x, kCountries[i].y, kCountries[i].width,
                kCountries[i].height};
  if (ReadMapOutlines(source + "/world/mappa_europa.txt", &outlines, &problem))
    g_Masks = PlaceCountries(outlines, slots, 6, kSeaLeft, kSeaTop, kSeaLeft + kSeaWidth,
                             kSeaTop + kSeaHeight, &problem);
  // A failed read leaves g_Masks empty in the single call main makes, so this one check catches
  // that as well as a wrong number of masks.
  if (g_Masks.size() != 6) {
    std::fprintf(stderr, "the European map: %s\n", problem.c_str());
    return false;
  }
  // The order must follow kCountries, with the other teams last, because the same number picks the
  // file name and the country Map lights.
  const char* const maps[7] = {"Sfondo_Italia",   "Sfondo_Spagna",  "Sfondo_Grecia", "Sfondo_Turchia",
                               "Sfondo_Germania", "Sfondo_Francia", "Sfondo_Altre"};
  bool ok = true;
  // Once ok is false the && skips both drawing and writing for the rest; pictures already written
  // stay on disk.
  for (int league = 1; league <= 7; ++league)
    ok = ok && Write(out, std::string("Graphics/Euro/") + maps[league - 1] + ".rvk", Map(league));
  for (int i = 0; i < 6; ++i)
    ok = ok &&
         Write(out, std::string("Graphics/Euro/Btn_Ov_") + kCountries[i].name + ".rvk", CountryButton(i));
  std::vector<Canvas> close, others;
  for (int state = 0; state < 3; ++state) {
    close.push_back(SmallButton("X", state));
    others.push_back(SmallButton("+", state));
  }
  return ok && Write(out, "Graphics/Euro/Btn_Close.rvk", header::ButtonStrip(close)) &&
         Write(out, "Graphics/Euro/Btn_Altre.rvk", header::ButtonStrip(others)) &&
         Write(out, "Graphics/Euro/Title.rvk", Titles()) &&
         Write(out, "Graphics/Euro/BaseLabList.rvk", ListRows()) &&
         Write(out, "Graphics/Euro/CheckA.rvk", CheckTiles());
}
