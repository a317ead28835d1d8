#pragma once
// One DejaVu face at a pixel size, and its glyphs rendered into font cells: each
// glyph is placed (and squeezed when it must be) so that its ink sits inside the
// advance the game's width table gives it, with the font's own side bearings
// shared out evenly, on a baseline common to the whole sheet.
#include <cstdint>
#include <string>
#include <vector>

// The ink box of a glyph in pixels, relative to the pen origin on the baseline
// (y grows upwards), and its natural advance.
struct GlyphMetrics {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
  double advance = 0;
  bool Empty() const { return right <= left; }
};

// Coverage 0..255 of one cell, rows top to bottom.
struct GlyphCoverage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;
  uint8_t At(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

class GlyphFace {
 public:
  GlyphFace() = default;
  GlyphFace(const GlyphFace&) = delete;
  GlyphFace& operator=(const GlyphFace&) = delete;
  ~GlyphFace();

  // Opens a DejaVu font file of the system at a pixel size, its glyphs drawn
  // `widen` times as wide as designed; false when it is missing.
  bool Open(const std::string& fontFile, double pixelSize, double widen = 1.0);
  const std::string& FileName() const { return m_FileName; }
  bool HasGlyph(char32_t codePoint) const;
  // The hinted glyph's ink box and advance; false when the face cannot load it.
  bool Measure(char32_t codePoint, GlyphMetrics* metrics) const;
  // Renders the glyph into a cell with its ink inside [0, advance) horizontally
  // and the baseline `baseline` rows from the cell's top, squeezed upright when
  // it would rise above the cell. Returns the horizontal
  // scale that was applied (FitScale), 0 on failure.
  double RenderFitted(char32_t codePoint, int advance, int baseline, GlyphCoverage* cell) const;

 private:
  void* m_Face = nullptr;  // FT_Face
  std::string m_FileName;
  double m_Widen = 1.0;
};

// The horizontal scale that fits the ink into an advance: below 1 for a glyph too
// wide for it, a little above 1 for one given far more room than its face gives it.
double FitScale(const GlyphMetrics& metrics, int advance);
