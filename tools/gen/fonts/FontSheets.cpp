#include "gen/fonts/FontSheets.h"

#include <algorithm>
#include <cmath>

#include "gen/fonts/GlyphFit.h"

namespace {

// Below this squeeze a glyph is taken from the narrow face when that one fits better.
constexpr double kNarrowSwitch = 0.85;

// The LED panel behind the glyphs, and the lit strokes broken into 2 x 2 dots,
// each dimmer towards its far corner.
constexpr Rgb kLedPanel{10, 10, 12};
constexpr float kLedDotShade[2][2] = {{1.0f, 0.8f}, {0.8f, 0.55f}};

char32_t CodePointOf(unsigned char code) {
  constexpr unsigned char kEuroCode = 0x80;
  // Every other character the sheets hold has the same number in Latin-1.
  return code == kEuroCode ? U'\u20AC' : static_cast<char32_t>(code);
}

struct CellGlyph {
  unsigned char code = 0;
  FontGlyph place;
  int advance = 0;
  const GlyphFace* face = nullptr;
};

Rgb Scale(Rgb c, float f) {
  return Rgb{static_cast<uint8_t>(std::lround(c.r * f)), static_cast<uint8_t>(std::lround(c.g * f)),
             static_cast<uint8_t>(std::lround(c.b * f))};
}

void SetPixel(Canvas* canvas, int x, int y, Rgb c) {
  uint8_t* p = canvas->rgb.data() + (static_cast<size_t>(y) * canvas->width + x) * 3;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
}

}  // namespace

bool RenderFamilyCoverage(const FontFamilyStyle& style, int cellWidth, int cellHeight,
                          const FontWidthTable& widths, FamilyCoverage* coverage, std::string* problem) {
  GlyphFace face, narrow;
  if (!face.Open(style.face, style.pixelSize, style.widen) ||
      (style.narrowFace && !narrow.Open(style.narrowFace, style.pixelSize, style.widen))) {
    *problem = "missing DejaVu font";
    return false;
  }

  // Pick each glyph's face and find the extent of the whole set around the baseline.
  std::vector<CellGlyph> glyphs;
  int above = 0, below = 0;
  for (int code = 0; code < 256; ++code) {
    CellGlyph g;
    g.code = static_cast<unsigned char>(code);
    if (!FindFontGlyph(g.code, &g.place)) continue;
    g.advance = std::min(FontAdvance(widths, g.code), cellWidth);
    GlyphMetrics m;
    if (!face.Measure(CodePointOf(g.code), &m)) {
      *problem = std::string(style.face) + " has no glyph for code " + std::to_string(code);
      return false;
    }
    g.face = &face;
    GlyphMetrics n;
    if (style.narrowFace && FitScale(m, g.advance) < kNarrowSwitch &&
        narrow.Measure(CodePointOf(g.code), &n) && FitScale(n, g.advance) > FitScale(m, g.advance)) {
      g.face = &narrow;
      m = n;
    }
    // An accented capital rises above every other glyph: it is fitted under
    // the cell's top instead of lowering the whole sheet's baseline.
    if (!m.Empty() && g.place.row != kFontCapitalRow) {
      above = std::max(above, static_cast<int>(std::ceil(m.top - 0.01)));
      below = std::max(below, static_cast<int>(std::ceil(-m.bottom - 0.01)));
    }
    glyphs.push_back(g);
  }
  if (above + below > cellHeight) {
    *problem =
        "glyphs " + std::to_string(above + below) + " pixels tall in a cell of " + std::to_string(cellHeight);
    return false;
  }
  const int baseline = above + (cellHeight - above - below) / 2;

  coverage->cellWidth = cellWidth;
  coverage->cellHeight = cellHeight;
  coverage->width = cellWidth * kFontCellsPerRow;
  coverage->height = cellHeight * kFontSheetRows;
  coverage->values.assign(static_cast<size_t>(coverage->width) * coverage->height, 0);
  GlyphCoverage cell{cellWidth, cellHeight,
                     std::vector<uint8_t>(static_cast<size_t>(cellWidth) * cellHeight)};
  for (const CellGlyph& g : glyphs) {
    if (g.face->RenderFitted(CodePointOf(g.code), g.advance, baseline, &cell) <= 0) {
      *problem = "cannot render code " + std::to_string(g.code);
      return false;
    }
    for (int y = 0; y < cellHeight; ++y)
      std::copy_n(
          cell.values.begin() + static_cast<long>(y) * cellWidth, cellWidth,
          coverage->values.begin() + (static_cast<long>(g.place.row * cellHeight + y) * coverage->width +
                                      g.place.column * cellWidth));
  }
  return true;
}

Canvas ColourSheet(const FamilyCoverage& coverage, Rgb top, Rgb bottom) {
  Canvas canvas = MakeCanvas(coverage.width, coverage.height);
  for (int y = 0; y < coverage.height; ++y) {
    const float t = static_cast<float>(y % coverage.cellHeight) / static_cast<float>(coverage.cellHeight - 1);
    const Rgb c = MixRgb(top, bottom, t);
    for (int x = 0; x < coverage.width; ++x) SetPixel(&canvas, x, y, c);
  }
  return canvas;
}

Canvas LedSheet(const FamilyCoverage& coverage, Rgb top, Rgb bottom) {
  Canvas canvas = MakeCanvas(coverage.width, coverage.height);
  for (int y = 0; y < coverage.height; ++y) {
    const float t = static_cast<float>(y % coverage.cellHeight) / static_cast<float>(coverage.cellHeight - 1);
    const Rgb lit = MixRgb(top, bottom, t);
    for (int x = 0; x < coverage.width; ++x) {
      // Cells and advances are even, so the dots line up across a whole text.
      const float shade = kLedDotShade[y % 2][x % 2];
      const float on = coverage.values[static_cast<size_t>(y) * coverage.width + x] / 255.0f;
      SetPixel(&canvas, x, y, MixRgb(kLedPanel, Scale(lit, shade), on));
    }
  }
  return canvas;
}
