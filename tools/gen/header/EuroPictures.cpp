#include "gen/header/EuroPictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gen/header/HeaderArt.h"
#include "common/ScreenStyle.h"

namespace {

using header::Write;

constexpr int kMapWidth = 413;
constexpr int kMapHeight = 473;
constexpr Rgb kSea{16, 34, 66};
constexpr Rgb kLand{70, 96, 120};
constexpr Rgb kLit{242, 150, 60};

// Each country as a tilted oval in its button's rectangle (map coordinates).
struct Country {
  const char* name;   // the button's and map's name
  const char* title;  // as the title shows it
  int x, y, width, height;
  float tilt;  // radians
};
const Country kCountries[6] = {
    {"Italia", "Italia", 201, 176, 69, 92, -0.75f},   {"Spagna", "Spagna", 97, 160, 82, 75, 0.0f},
    {"Grecia", "Grecia", 276, 235, 43, 41, 0.3f},     {"Turchia", "Turchia", 313, 229, 100, 56, 0.05f},
    {"Germania", "Germania", 215, 106, 50, 66, 0.1f}, {"Francia", "Francia", 151, 124, 74, 78, 0.0f},
};

// Coverage of the country's oval at a pixel of its own rectangle.
float Inside(const Country& c, int px, int py) {
  const float cx = c.width / 2.0f, cy = c.height / 2.0f;
  const float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
  const float u = dx * std::cos(c.tilt) + dy * std::sin(c.tilt);
  const float v = -dx * std::sin(c.tilt) + dy * std::cos(c.tilt);
  // A strongly tilted country (the peninsula) is a long thin oval along its rectangle's diagonal.
  const bool thin = std::fabs(c.tilt) > 0.5f;
  const float a = thin ? std::hypot(cx, cy) * 0.8f : cx * 0.95f;
  const float b = thin ? std::min(cx, cy) * 0.4f : cy * 0.95f;
  const float d = std::sqrt((u / a) * (u / a) + (v / b) * (v / b));
  return std::clamp((1.0f - d) * std::min(a, b) + 0.5f, 0.0f, 1.0f);
}

void DrawCountry(Canvas* canvas, const Country& c, int atX, int atY, Rgb colour, float opacity) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const float cover = Inside(c, x, y);
      if (cover > 0) CanvasBlendPixel(canvas, atX + x, atY + y, colour, cover * opacity);
    }
}

// The panel with the sea, the six countries (the shown one lit), the check
// boxes' captions and the lists' frames.
Canvas Map(int lit) {
  Canvas c = MakeCanvas(kMapWidth, kMapHeight);
  header::Panel(&c, 0, 0, kMapWidth, kMapHeight, style::kNavy, style::kNavyDeep, style::kPanelEdge);
  header::Panel(&c, 20, 48, kMapWidth - 40, 232, kSea, kSea, style::kCourtLine);
  for (int i = 0; i < 6; ++i)
    DrawCountry(&c, kCountries[i], kCountries[i].x, kCountries[i].y, i + 1 == lit ? kLit : kLand, 1.0f);
  const bool others = lit == 7;
  CanvasText(&c, 132, 255, others ? "Coppa Europa" : "Serie A1", style::kTextFont, 11, style::kIvory);
  CanvasText(&c, 132, 271, others ? "Super Lega" : "Serie A2", style::kTextFont, 11, style::kIvory);
  for (int x : {28, 218})
    header::Panel(&c, x, 285, 190, 160, style::kPanel, style::kNavyDeep, style::kPanelEdge);
  return c;
}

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

// Normal: nothing (the map shows the country); hover: the country lit.
Canvas CountryButton(const Country& c) {
  Canvas hover = MakeCanvas(c.width, c.height);
  DrawCountry(&hover, c, 0, 0, kLit, 1.0f);
  return header::ButtonStrip({MakeCanvas(c.width, c.height), hover});
}

Canvas ListRows() {
  std::vector<Canvas> cells;
  const Rgb faces[3] = {style::kPanel, style::kOrange, style::kNavy};
  for (const Rgb& face : faces) {
    Canvas row = MakeCanvas(180, 15);
    CanvasFillRect(&row, 1, 1, 178, 13, face, face.r == style::kOrange.r ? 0.55f : 1.0f);
    CanvasFillRect(&row, 1, 14, 178, 1, style::kCourtLine);
    cells.push_back(row);
  }
  return header::Strip(cells);
}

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

bool WriteEuroPictures(const std::string& out) {
  const char* const maps[7] = {"Sfondo_Italia",   "Sfondo_Spagna",  "Sfondo_Grecia", "Sfondo_Turchia",
                               "Sfondo_Germania", "Sfondo_Francia", "Sfondo_Altre"};
  bool ok = true;
  for (int league = 1; league <= 7; ++league)
    ok = ok && Write(out, std::string("Graphics/Euro/") + maps[league - 1] + ".rvk", Map(league));
  for (const Country& c : kCountries)
    ok = ok && Write(out, std::string("Graphics/Euro/Btn_Ov_") + c.name + ".rvk", CountryButton(c));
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
