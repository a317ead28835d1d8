#include "gen/fonts/GlyphFit.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_BITMAP_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
// Ink boxes of neighbouring glyphs stay at least this far apart (pixels), half on each side.
constexpr double kInkGap = 1.0;
// A glyph given much more room than the face gives it grows, up to this much, keeping
// this much of the room as extra space, so that it does not stand apart from its neighbours.
constexpr double kMaxStretch = 1.2;
constexpr double kSpareKept = 1.0;
// Vertical hinting only: crisp horizontal strokes, shapes as drawn.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

FT_Library Library() {
  static FT_Library library = nullptr;
  if (!library && FT_Init_FreeType(&library) != 0) {
    std::fprintf(stderr, "FreeType cannot start\n");
    library = nullptr;
  }
  return library;
}

FT_Face Face(void* face) { return static_cast<FT_Face>(face); }

GlyphMetrics MetricsOf(FT_GlyphSlot slot, double widen) {
  FT_BBox box;
  FT_Outline_Get_BBox(&slot->outline, &box);
  GlyphMetrics m;
  m.left = box.xMin / 64.0;
  m.right = box.xMax / 64.0;
  m.bottom = box.yMin / 64.0;
  m.top = box.yMax / 64.0;
  m.advance = slot->linearHoriAdvance / 65536.0 * widen;
  return m;
}

}  // namespace

double FitScale(const GlyphMetrics& metrics, int advance) {
  const double width = metrics.right - metrics.left;
  const double room = advance - kInkGap;
  if (width <= 0) return 1.0;
  if (width > room) return std::max(room, 0.0) / width;
  const double spare = advance - metrics.advance - kSpareKept;
  if (spare <= 0) return 1.0;
  return std::min({1.0 + spare / width, kMaxStretch, room / width});
}

GlyphFace::~GlyphFace() {
  if (m_Face) FT_Done_Face(Face(m_Face));
}

bool GlyphFace::Open(const std::string& fontFile, double pixelSize, double widen) {
  FT_Library library = Library();
  FT_Face face = nullptr;
  if (!library || FT_New_Face(library, (kFontFolder + fontFile).c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "cannot load font %s%s\n", kFontFolder, fontFile.c_str());
    return false;
  }
  FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72);
  FT_Matrix widening{static_cast<FT_Fixed>(std::lround(widen * 65536)), 0, 0, 0x10000};
  FT_Set_Transform(face, &widening, nullptr);
  if (m_Face) FT_Done_Face(Face(m_Face));
  m_Face = face;
  m_FileName = fontFile;
  m_Widen = widen;
  return true;
}

bool GlyphFace::HasGlyph(char32_t codePoint) const {
  return m_Face && FT_Get_Char_Index(Face(m_Face), codePoint) != 0;
}

bool GlyphFace::Measure(char32_t codePoint, GlyphMetrics* metrics) const {
  if (!HasGlyph(codePoint) || FT_Load_Char(Face(m_Face), codePoint, kLoadFlags) != 0) return false;
  *metrics = MetricsOf(Face(m_Face)->glyph, m_Widen);
  return true;
}

double GlyphFace::RenderFitted(char32_t codePoint, int advance, int baseline, GlyphCoverage* cell) const {
  std::fill(cell->values.begin(), cell->values.end(), 0);
  if (!HasGlyph(codePoint) || FT_Load_Char(Face(m_Face), codePoint, kLoadFlags) != 0) return 0;
  FT_GlyphSlot slot = Face(m_Face)->glyph;
  const GlyphMetrics m = MetricsOf(slot, m_Widen);
  if (m.Empty()) return 1;

  // Squeeze a glyph wider than its advance allows (or widen one given far more room),
  // then share the room left over between its two sides as the font shares it,
  // keeping the ink inside the advance.
  const double scale = FitScale(m, advance);
  const double inkWidth = (m.right - m.left) * scale;
  double inkLeft = m.left * scale + (advance - m.advance * scale) / 2.0;
  inkLeft = std::clamp(inkLeft, kInkGap / 2, std::max(kInkGap / 2, advance - kInkGap / 2 - inkWidth));
  // Start the ink on a whole pixel when it still fits: a glyph's left stem stays sharp.
  const double snapped = std::round(inkLeft);
  if (snapped >= 0 && snapped + inkWidth <= advance) inkLeft = snapped;

  // Ink that would rise above the cell's top is lowered by a vertical squeeze.
  const double rise = m.top > baseline ? baseline / m.top : 1.0;
  FT_Matrix squeeze{static_cast<FT_Fixed>(std::lround(scale * 65536)), 0, 0,
                    static_cast<FT_Fixed>(std::lround(rise * 65536))};
  FT_Outline_Transform(&slot->outline, &squeeze);
  const double shiftX = inkLeft - m.left * scale;
  FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(std::lround(shiftX * 64)),
                       static_cast<FT_Pos>((cell->height - baseline) * 64));

  FT_Bitmap bitmap;
  FT_Bitmap_Init(&bitmap);
  bitmap.rows = static_cast<unsigned>(cell->height);
  bitmap.width = static_cast<unsigned>(cell->width);
  bitmap.pitch = cell->width;
  bitmap.buffer = cell->values.data();
  bitmap.num_grays = 256;
  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  if (FT_Outline_Get_Bitmap(Library(), &slot->outline, &bitmap) != 0) return 0;
  return scale;
}
