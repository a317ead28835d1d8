/*
 * Turns single-byte text into blits from a glyph sheet. A 256-slot map, built at compile time,
 * gives a code its cell, its width entry and whether its advance loses the cell overlap.
 * FindFontGlyph, FontAdvance and DrawText read that same map, and TextWidth goes through
 * FontAdvance, so measuring and drawing agree. Load brings in the sheet, the optional mask and a
 * copy of the width table, and has to run before DrawText has pixels to show.
 */
#include "shell/gui/BitmapFont.h"

#include <iterator>

namespace {

constexpr unsigned char kBlank = 32;

// Width entries of the accented-letter groups and the euro sign.
constexpr int kEntryA = 94;
constexpr int kEntryEGrave = 95;
constexpr int kEntryEAcute = 96;
constexpr int kEntryI = 97;
constexpr int kEntryO = 98;
constexpr int kEntryU = 99;
constexpr int kEntryEuro = 100;

// The extra characters, in row 3 from column 4 (Windows-1252 codes).
constexpr int kExtraRow = 3;
struct ExtraGlyph {
  unsigned char code;
  int column;
  int widthEntry;
};
// Column 4 is the first free cell of row 3: "~" is cell 126 - 33 = 93, which is row 3, column 3.
// Several letters share a width entry, since the tables hold one number per group.
constexpr ExtraGlyph kExtraGlyphs[] = {
    {0xE0, 4, kEntryA},        // à
    {0xE8, 5, kEntryEGrave},   // è
    {0xE9, 6, kEntryEAcute},   // é
    {0xEC, 7, kEntryI},        // ì
    {0xF2, 8, kEntryO},        // ò
    {0xF9, 9, kEntryU},        // ù
    {0x80, 10, kEntryEuro},    // €
    {0xE1, 11, kEntryA},       // á
    {0xE2, 12, kEntryA},       // â
    {0xE4, 13, kEntryA},       // ä
    {0xEA, 14, kEntryEGrave},  // ê
    {0xEB, 15, kEntryEGrave},  // ë
    {0xED, 16, kEntryI},       // í
    {0xEE, 17, kEntryI},       // î
    {0xEF, 18, kEntryI},       // ï
    {0xF3, 19, kEntryO},       // ó
    {0xF4, 20, kEntryO},       // ô
    {0xF6, 21, kEntryO},       // ö
    {0xFA, 22, kEntryU},       // ú
    {0xFB, 23, kEntryU},       // û
    {0xFC, 24, kEntryU},       // ü
    {0xFD, 25, kEntryU},       // ý
    {0xE7, 26, kEntryO},       // ç
};

// The capitals with an accent, in row 4 from column 0: each as wide as its
// bare letter.
struct CapitalGlyph {
  unsigned char code;
  char letter;
};
constexpr CapitalGlyph kCapitals[] = {
    {0xC0, 'A'}, {0xC1, 'A'}, {0xC8, 'E'}, {0xC9, 'E'}, {0xCC, 'I'},
    {0xCD, 'I'}, {0xD2, 'O'}, {0xD3, 'O'}, {0xD9, 'U'}, {0xDA, 'U'},
};

// One slot per code; widthEntry -1 marks a code without a glyph.
struct GlyphMap {
  std::array<FontGlyph, 256> glyphs;
};

// The three ranges are written in turn into an emptied map; their codes do not overlap, so the
// order of the last two loops does not matter.
constexpr GlyphMap MakeGlyphMap() {
  GlyphMap map{};
  // Has to come first: the default entry is 0, which is the width of "!", so an unfilled code
  // would otherwise pass for a character with a glyph.
  for (FontGlyph& g : map.glyphs) g.widthEntry = -1;
  for (int c = kFontFirstCode; c <= kFontLastCode; ++c) {
    const int cell = c - kFontFirstCode;
    // For "A" (65) the cell is 32, which gives column 2, row 1 and width entry 32.
    map.glyphs[c] = FontGlyph{cell % kFontCellsPerRow, cell / kFontCellsPerRow, cell, true};
  }
  for (const ExtraGlyph& e : kExtraGlyphs)
    map.glyphs[e.code] = FontGlyph{e.column, kExtraRow, e.widthEntry, false};
  for (int column = 0; column < int(std::size(kCapitals)); ++column) {
    const CapitalGlyph& c = kCapitals[column];
    // The column is the position in kCapitals, so the list order has to match the sheet. 0xC8 is
    // at index 2: column 2 of row 4, with entry "E" - 33 = 36.
    map.glyphs[c.code] = FontGlyph{column, kFontCapitalRow, c.letter - kFontFirstCode, true};
  }
  return map;
}

// Being a compile-time constant, the map is ready before any static object of the program is
// constructed.
constexpr GlyphMap kGlyphMap = MakeGlyphMap();

// The entry must not be -1, so callers test it first. In table A "a" has width 9 and advances 9 -
// 2 = 7, while 0xE0 uses entry 94, which already holds 7.
int GlyphAdvance(const FontWidthTable& widths, const FontGlyph& g) {
  return widths[g.widthEntry] - (g.overlapsCell ? kFontCellOverlap : 0);
}

}  // namespace

const FontWidthTable kFontWidthsA = {
    7,  8,  10, 8,  12, 11, 6,  7,  8,  7,  9,  5, 7,  5,  7, 9,  7,  9, 9,  9,  9,  9,  9,  9,  9,  6,
    6,  10, 10, 9,  9,  15, 11, 11, 10, 10, 9,  9, 10, 11, 6, 9,  11, 9, 12, 10, 11, 10, 11, 11, 10, 10,
    10, 11, 15, 12, 10, 10, 8,  6,  7,  9,  11, 6, 9,  9,  9, 9,  9,  7, 9,  9,  6,  7,  9,  6,  13, 9,
    9,  9,  9,  7,  9,  7,  9,  10, 11, 9,  10, 9, 9,  5,  8, 10, 7,  7, 7,  4,  7,  8,  8};
const FontWidthTable kFontWidthsB = {
    5, 6,  8,  8,  10, 9,  5,  6,  6,  6, 8,  4, 6, 4,  6, 8, 6,  8, 8,  8, 8,  8, 8,  8,  8,  5,
    5, 9,  9,  8,  8,  14, 10, 10, 9,  9, 8,  8, 9, 10, 5, 8, 10, 8, 11, 9, 10, 9, 10, 10, 9,  9,
    9, 10, 14, 10, 10, 9,  7,  6,  7,  8, 10, 5, 8, 8,  8, 8, 8,  6, 8,  8, 5,  6, 8,  5,  11, 8,
    8, 8,  8,  6,  8,  6,  8,  7,  11, 8, 8,  8, 7, 4,  7, 9, 6,  6, 6,  3, 6,  6, 7};
const FontWidthTable kFontWidthsC = {
    7,  9,  14, 12, 17, 14, 5,  8,  7,  7,  12, 5,  8,  6,  8,  12, 9,  13, 13, 14, 13, 13, 13, 13, 13, 5,
    5,  13, 12, 12, 11, 20, 16, 13, 15, 14, 13, 12, 16, 14, 6,  10, 14, 11, 16, 14, 16, 13, 16, 13, 14, 13,
    14, 18, 21, 15, 14, 14, 6,  8,  6,  9,  13, 4,  12, 12, 11, 12, 12, 9,  12, 11, 6,  7,  11, 7,  17, 11,
    12, 12, 12, 8,  11, 8,  11, 12, 18, 12, 12, 12, 8,  5,  8,  11, 12, 12, 12, 7,  11, 11, 12};
const FontWidthTable kFontWidthsD = {
    8,  14, 14, 14, 14, 14, 10, 14, 14, 14, 14, 10, 14, 10, 14, 14, 10, 14, 14, 14, 14, 14, 14, 14, 14, 8,
    10, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 10, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14,
    14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 10, 14, 12, 6,  14, 14, 8,  14, 14,
    14, 14, 14, 14, 14, 10, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 12, 12, 12, 6,  12, 12, 14};

// On false the caller's glyph is left untouched. An unsigned char cannot index past the 256 slots,
// so no range check is needed.
bool FindFontGlyph(unsigned char code, FontGlyph* glyph) {
  const FontGlyph& g = kGlyphMap.glyphs[code];
  if (g.widthEntry < 0) return false;
  *glyph = g;
  return true;
}

int FontAdvance(const FontWidthTable& widths, unsigned char code) {
  // The blank has no slot in the map, so without this test it would count as a missing glyph and
  // advance by 0.
  if (code == kBlank) return kFontBlankAdvance;
  const FontGlyph& g = kGlyphMap.glyphs[code];
  return g.widthEntry >= 0 ? GlyphAdvance(widths, g) : 0;
}

int BitmapFont::Load(KitScreen* screen, const std::string& sheetFile, const std::string& maskFile,
                     int cellWidth, int cellHeight, const FontWidthTable& widths) {
  // The widths and cell size are stored before any file is read, so TextWidth works even when the
  // sheet fails to load.
  m_Widths = widths;
  m_CellWidth = cellWidth;
  m_CellHeight = cellHeight;
  // Cleared up front so that loading again without a mask, or with one that fails, goes back to
  // plain drawing.
  m_HasMask = 0;
  if (m_Sheet.LoadFile(screen, sheetFile, KitMemorySystem) < 0) return kFontLoadNoSheet;
  if (maskFile.empty()) return 0;
  if (m_Sheet.LoadAlphaMask(maskFile) < 0) return kFontLoadNoMask;
  m_HasMask = 1;
  return 0;
}

int BitmapFont::DrawText(KitSurface* target, const std::string& text, int x, int y) const {
  int pen = x;
  for (const char ch : text) {
    // Plain char may be signed: 0xE9 would then be -23 and index outside the map.
    const auto code = static_cast<unsigned char>(ch);
    if (code == kBlank) {
      pen += kFontBlankAdvance;
      continue;
    }
    const FontGlyph& g = kGlyphMap.glyphs[code];
    // Skipped without moving the pen, just as FontAdvance gives 0 for such a code.
    if (g.widthEntry < 0) continue;
    // The whole cell is copied, even though the pen then moves by the glyph's own advance and not
    // by the cell width.
    const KitRect cell{g.column * m_CellWidth, g.row * m_CellHeight, (g.column + 1) * m_CellWidth,
                       (g.row + 1) * m_CellHeight};
    if (m_HasMask)
      m_Sheet.DrawMasked(target, pen, y, &cell);
    else
      m_Sheet.Draw(target, pen, y, &cell);
    pen += GlyphAdvance(m_Widths, g);
  }
  return static_cast<int>(text.size());
}

// Kerning and line breaks play no part: the result is a plain sum. "A b" with table A gives 9 + 6
// + 7 = 22, and an empty text gives 0.
int BitmapFont::TextWidth(const std::string& text) const {
  int width = 0;
  for (const char ch : text) width += FontAdvance(m_Widths, static_cast<unsigned char>(ch));
  return width;
}
