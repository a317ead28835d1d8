#pragma once
// The game's bitmap fonts: a glyph sheet, an optional alpha mask and a table of
// glyph widths. Text is Windows-1252: printable ASCII plus the accented letters
// and the euro sign that the sheets hold.
#include <array>
#include <cstdint>
#include <string>

#include "platform/KitSurface.h"

class KitScreen;

// Entries 0 to 93: the characters "!" (33) to "~" (126) in code order; entries 94
// to 100: the accented-letter groups (a, è, é, i, o, u) and the euro sign.
constexpr int kFontWidthCount = 101;
using FontWidthTable = std::array<int, kFontWidthCount>;

extern const FontWidthTable kFontWidthsA;  // FontGood and its colours
extern const FontWidthTable kFontWidthsB;  // Font_Arial_8
extern const FontWidthTable kFontWidthsC;  // FontHead and its colours
extern const FontWidthTable kFontWidthsD;  // Font_Led

// Sheet layout: cells of one size, 30 to a row, five rows. "!" to "~" fill the
// cells from 0 in code order; the extra characters follow in row 3 from column 4;
// row 4 holds A, E, I, O and U with a grave and with an acute accent.
constexpr int kFontCellsPerRow = 30;
constexpr int kFontSheetRows = 5;
constexpr int kFontCapitalRow = 4;
constexpr int kFontFirstCode = 33;
constexpr int kFontLastCode = 126;
constexpr int kFontBlankAdvance = 6;
// The glyphs of "!" to "~" and the accented capitals overlap the two rightmost
// columns of their cells.
constexpr int kFontCellOverlap = 2;

// Where a character's glyph sits in the sheet and how far it moves the pen.
struct FontGlyph {
  int column = 0;
  int row = 0;
  int widthEntry = 0;
  bool overlapsCell = false;  // advance is the width entry minus kFontCellOverlap
};

// The glyph of a Windows-1252 code; false for the blank and every code the sheets
// do not hold (control characters, the other codes above 126).
bool FindFontGlyph(unsigned char code, FontGlyph* glyph);
// The pen advance of one character with a width table: 6 for the blank, that
// of its bare letter for a capital with an accent, 0 for a code without a glyph.
int FontAdvance(const FontWidthTable& widths, unsigned char code);

// Results of BitmapFont::Load besides 0.
constexpr int kFontLoadNoSheet = -1;  // the font draws nothing
constexpr int kFontLoadNoMask = -2;   // the font draws its glyphs opaque

class BitmapFont {
 public:
  // Loads the glyph sheet and, when maskFile is not empty, its alpha mask; the
  // width table is copied.
  int Load(KitScreen* screen, const std::string& sheetFile, const std::string& maskFile, int cellWidth,
           int cellHeight, const FontWidthTable& widths);

  // Draws the text with its top left corner at (x, y); returns the number of
  // characters of the text (not its width).
  int DrawText(KitSurface* target, const std::string& text, int x, int y) const;
  // The distance the pen moves when the text is drawn.
  int TextWidth(const std::string& text) const;

  int CellWidth() const { return m_CellWidth; }
  // Also the line height of wrapped labels.
  int CellHeight() const { return m_CellHeight; }
  bool HasMask() const { return m_HasMask != 0; }
  const FontWidthTable& Widths() const { return m_Widths; }
  const KitSurface& Sheet() const { return m_Sheet; }

 private:
  FontWidthTable m_Widths{};
  int m_CellWidth = 0;
  int m_CellHeight = 0;
  KitSurface m_Sheet;
  uint8_t m_HasMask = 0;
};
