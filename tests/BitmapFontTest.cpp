// The bitmap fonts: advances and widths by the width tables, which cell each
// character draws from, masked and opaque glyphs, and the generated sheets that
// the game loads (each glyph inside its advance, on one baseline).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/AlphaMaskWriter.h"
#include "common/ImageWriter.h"
#include "platform/KitFiles.h"
#include "platform/KitPixel565.h"
#include "platform/KitSurface.h"
#include "shell/gui/BitmapFont.h"
#include "shell/gui/Fonts.h"

namespace {

namespace fs = std::filesystem;

// A tiny font: 3 x 2 cells, each filled with its own colour; the mask covers the
// first column of every cell fully, the second half, the third not at all.
constexpr int kCellW = 3;
constexpr int kCellH = 2;
constexpr int kSheetW = kCellW * kFontCellsPerRow;
constexpr int kSheetH = kCellH * kFontSheetRows;
constexpr uint8_t kHalf = 128;
const uint16_t kPaper = 0x1234;

Rgb CellColour(int column, int row) {
  const int index = row * kFontCellsPerRow + column;
  return Rgb{static_cast<uint8_t>((index & 31) << 3), static_cast<uint8_t>(((index >> 5) + 8) << 2), 17 << 3};
}

uint16_t CellPixel(int column, int row) {
  const Rgb c = CellColour(column, row);
  return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3));
}

// Every advance of "!" to "~" is the cell width; the extra characters advance 5.
FontWidthTable TinyWidths() {
  FontWidthTable widths;
  widths.fill(kCellW + kFontCellOverlap);
  for (int e = 94; e < kFontWidthCount; ++e) widths[e] = 5;
  return widths;
}

class BitmapFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Dir = fs::temp_directory_path() / ("tarvola-font-test-" + std::to_string(getpid()));
    fs::create_directories(m_Dir);
    Canvas sheet = MakeCanvas(kSheetW, kSheetH);
    std::vector<uint8_t> mask(static_cast<size_t>(kSheetW) * kSheetH);
    for (int y = 0; y < kSheetH; ++y)
      for (int x = 0; x < kSheetW; ++x) {
        CanvasFillRect(&sheet, x, y, 1, 1, CellColour(x / kCellW, y / kCellH));
        const int column = x % kCellW;
        mask[static_cast<size_t>(y) * kSheetW + x] = column == 0 ? 255 : column == 1 ? kHalf : 0;
      }
    ASSERT_TRUE(WriteScrambledPicture(sheet, Path("Tiny.rvk")));
    ASSERT_TRUE(WriteAlphaMask(kSheetW, kSheetH, mask, Path("Tiny.raw")));
    ASSERT_TRUE(WriteAlphaMask(kSheetW, kSheetH - 1, std::vector<uint8_t>(kSheetW * (kSheetH - 1)),
                               Path("Short.raw")));
    m_Target.Assign(40, 4, std::vector<uint16_t>(40 * 4, kPaper));
  }
  void TearDown() override { fs::remove_all(m_Dir); }

  std::string Path(const std::string& name) const { return (m_Dir / name).string(); }
  int LoadTiny(BitmapFont* font, const std::string& mask = "Tiny.raw") {
    return font->Load(nullptr, Path("Tiny.rvk"), mask.empty() ? "" : Path(mask), kCellW, kCellH,
                      TinyWidths());
  }

  fs::path m_Dir;
  KitSurface m_Target;
};

TEST_F(BitmapFontTest, WidthsFollowTheAdvanceRules) {
  struct Case {
    const FontWidthTable* table;
    const char* text;
    int width;
  };
  const Case cases[] = {
      {&kFontWidthsA, "a b", 20},
      {&kFontWidthsA, "", 0},
      {&kFontWidthsA, "\x80", 8},  // euro: entry 100, no overlap
      {&kFontWidthsA, "\t", 0},
      {&kFontWidthsA, "a\tb\n", 14},               // control characters take no room
      {&kFontWidthsA, "\xE9", 7},                  // é: entry 96
      {&kFontWidthsA, "!~", 5 + 8},                // first and last of the ASCII cells
      {&kFontWidthsA, "\x7F\x81\xC2\xFF\xAA", 0},  // codes without a glyph
      {&kFontWidthsA, "\xC8", 7},                  // È as wide as E
      {&kFontWidthsA, "\xC0\xD9", 9 + 8},          // À and Ù as wide as A and U
      {&kFontWidthsC, "\xEA\xEB", 12 + 12},        // ê, ë: entry 95
      {&kFontWidthsC, "\xEC\xED", 7 + 7},          // i group: entry 97
      {&kFontWidthsC, "\xE7", 11},                 // ç: entry 98
      {&kFontWidthsC, "\xFD", 11},                 // ý: entry 99
      {&kFontWidthsC, "Wi", 19 + 4},
      {&kFontWidthsB, "  ", 12},
      {&kFontWidthsD, "88:88", 12 + 12 + 6 + 12 + 12},
  };
  for (const Case& c : cases) {
    BitmapFont font;
    font.Load(nullptr, Path("Tiny.rvk"), "", kCellW, kCellH, *c.table);
    EXPECT_EQ(font.TextWidth(c.text), c.width) << '"' << c.text << '"';
  }
}

TEST_F(BitmapFontTest, EachCharacterDrawsItsOwnCell) {
  struct Case {
    unsigned char code;
    int column;
    int row;
  };
  const Case cases[] = {
      {'!', 0, 0},   {'?', 0, 1},   {'A', 2, 1},   {'z', 29, 2},  {'{', 0, 3},   {'~', 3, 3},   {0xE0, 4, 3},
      {0xE8, 5, 3},  {0xE9, 6, 3},  {0xEC, 7, 3},  {0xF2, 8, 3},  {0xF9, 9, 3},  {0x80, 10, 3}, {0xE1, 11, 3},
      {0xE2, 12, 3}, {0xE4, 13, 3}, {0xEA, 14, 3}, {0xEB, 15, 3}, {0xED, 16, 3}, {0xEE, 17, 3}, {0xEF, 18, 3},
      {0xF3, 19, 3}, {0xF4, 20, 3}, {0xF6, 21, 3}, {0xFA, 22, 3}, {0xFB, 23, 3}, {0xFC, 24, 3}, {0xFD, 25, 3},
      {0xE7, 26, 3}, {0xC0, 0, 4},  {0xC1, 1, 4},  {0xC8, 2, 4},  {0xC9, 3, 4},  {0xCC, 4, 4},  {0xCD, 5, 4},
      {0xD2, 6, 4},  {0xD3, 7, 4},  {0xD9, 8, 4},  {0xDA, 9, 4},
  };
  BitmapFont font;
  ASSERT_EQ(LoadTiny(&font), 0);
  for (const Case& c : cases) {
    m_Target.Fill(kPaper);
    font.DrawText(&m_Target, std::string(1, static_cast<char>(c.code)), 1, 1);
    EXPECT_EQ(m_Target.PixelAt(1, 1), CellPixel(c.column, c.row)) << "code " << int(c.code);
    EXPECT_EQ(m_Target.PixelAt(0, 1), kPaper) << "code " << int(c.code);
  }
}

TEST_F(BitmapFontTest, DrawingMovesThePenAsTheWidthSays) {
  BitmapFont font;
  ASSERT_EQ(LoadTiny(&font), 0);
  // "A", then a tab (nothing), a blank (6), "B", then é (advance 5), then "C".
  const std::string text =
      "A\t B\xE9"
      "C";
  EXPECT_EQ(font.DrawText(&m_Target, text, 2, 0), static_cast<int>(text.size()));
  EXPECT_EQ(m_Target.PixelAt(2, 0), CellPixel(2, 1));                  // A
  EXPECT_EQ(m_Target.PixelAt(2 + 3 + 6, 0), CellPixel(3, 1));          // B
  EXPECT_EQ(m_Target.PixelAt(2 + 3 + 6 + 3, 0), CellPixel(6, 3));      // é
  EXPECT_EQ(m_Target.PixelAt(2 + 3 + 6 + 3 + 5, 0), CellPixel(4, 1));  // C
  EXPECT_EQ(font.TextWidth(text), 3 + 6 + 3 + 5 + 3);
  // Between A and B the blank left the target alone.
  for (int x = 2 + 3; x < 2 + 3 + 6; ++x) EXPECT_EQ(m_Target.PixelAt(x, 0), kPaper) << x;

  // A capital with an accent: its own glyph, as wide as its letter.
  m_Target.Fill(kPaper);
  font.DrawText(&m_Target,
                "\xC8"
                "C",
                2, 0);
  EXPECT_EQ(m_Target.PixelAt(2, 0), CellPixel(2, 4));      // È
  EXPECT_EQ(m_Target.PixelAt(2 + 3, 0), CellPixel(4, 1));  // C

  KitSurface untouched;
  untouched.Assign(40, 4, std::vector<uint16_t>(40 * 4, kPaper));
  EXPECT_EQ(font.DrawText(&untouched, "", 0, 0), 0);
  EXPECT_EQ(font.DrawText(&untouched, "\t\n\x01", 0, 0), 3);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(untouched.PixelAt(x, y), kPaper);
}

TEST_F(BitmapFontTest, MaskedGlyphsBlendAndUnmaskedOnesCoverTheirCell) {
  const uint16_t glyph = CellPixel(2, 1);  // "A"
  BitmapFont masked;
  ASSERT_EQ(LoadTiny(&masked), 0);
  EXPECT_TRUE(masked.HasMask());
  masked.DrawText(&m_Target, "A", 0, 0);
  EXPECT_EQ(m_Target.PixelAt(0, 1), glyph);
  EXPECT_EQ(m_Target.PixelAt(1, 1), KitCover565(kPaper, glyph, kHalf));
  EXPECT_EQ(m_Target.PixelAt(2, 1), kPaper);
  EXPECT_EQ(m_Target.PixelAt(0, 2), kPaper);  // below the cell

  BitmapFont opaque;
  ASSERT_EQ(LoadTiny(&opaque, ""), 0);
  EXPECT_FALSE(opaque.HasMask());
  m_Target.Fill(kPaper);
  opaque.DrawText(&m_Target, "A", 0, 0);
  for (int x = 0; x < kCellW; ++x) EXPECT_EQ(m_Target.PixelAt(x, 1), glyph) << x;
}

TEST_F(BitmapFontTest, MissingFilesLeaveAFontThatStillMeasures) {
  BitmapFont wrongMask;
  EXPECT_EQ(LoadTiny(&wrongMask, "Short.raw"), kFontLoadNoMask);
  EXPECT_FALSE(wrongMask.HasMask());
  EXPECT_EQ(LoadTiny(&wrongMask, "Absent.raw"), kFontLoadNoMask);

  BitmapFont noSheet;
  EXPECT_EQ(noSheet.Load(nullptr, Path("Absent.rvk"), Path("Tiny.raw"), kCellW, kCellH, kFontWidthsA),
            kFontLoadNoSheet);
  EXPECT_EQ(noSheet.DrawText(&m_Target, "abc", 0, 0), 3);
  EXPECT_EQ(m_Target.PixelAt(0, 0), kPaper);
  EXPECT_EQ(noSheet.TextWidth("a b"), 20);
}

// The generated fonts that the game loads.
class GeneratedFontsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadFonts(); }

  // Coverage of one glyph's cell: the mask, or for the opaque LED sheet how far
  // each pixel is lit above the panel.
  static std::vector<int> Coverage(const FontFiles& f, int column, int row) {
    std::vector<int> cell(static_cast<size_t>(f.cellWidth) * f.cellHeight);
    const BitmapFont& font = **f.font;
    std::string mask;
    if (f.mask[0]) {
      EXPECT_TRUE(KitReadFile(KitFindDataFile(f.mask), &mask)) << f.mask;
    }
    for (int y = 0; y < f.cellHeight; ++y)
      for (int x = 0; x < f.cellWidth; ++x) {
        const int sx = column * f.cellWidth + x, sy = row * f.cellHeight + y;
        int value = 0;
        if (!mask.empty()) {
          value = static_cast<uint8_t>(mask[8 + static_cast<size_t>(sy) * font.Sheet().Width() + sx]);
        } else {
          const uint16_t p = font.Sheet().PixelAt(sx, sy);
          value = (p >> 11) > 8 ? 255 : 0;  // lit: clearly red above the dark panel
        }
        cell[static_cast<size_t>(y) * f.cellWidth + x] = value;
      }
    return cell;
  }
};

TEST_F(GeneratedFontsTest, EightFontsLoadWithTheirSheetsAndMasks) {
  for (const FontFiles& f : kFontFiles) {
    ASSERT_NE(*f.font, nullptr) << f.sheet;
    const BitmapFont& font = **f.font;
    EXPECT_EQ(font.Sheet().Width(), f.cellWidth * kFontCellsPerRow) << f.sheet;
    EXPECT_EQ(font.Sheet().Height(), f.cellHeight * kFontSheetRows) << f.sheet;
    EXPECT_EQ(font.HasMask(), f.mask[0] != '\0') << f.sheet;
    EXPECT_EQ(font.Widths(), *f.widths) << f.sheet;
  }
  EXPECT_EQ(g_FontGood->TextWidth("a b"), 20);
  EXPECT_FALSE(g_FontLed->HasMask());
}

// Every glyph has ink, all of it inside its advance (so neighbours never collide
// and the opaque LED cells never cut a glyph), and letters share one baseline.
TEST_F(GeneratedFontsTest, GlyphsSitInsideTheirAdvanceOnOneBaseline) {
  for (const FontFiles& f : kFontFiles) {
    int baseline = -1;
    for (int code = 0; code < 256; ++code) {
      FontGlyph g;
      if (!FindFontGlyph(static_cast<unsigned char>(code), &g)) continue;
      const std::vector<int> cell = Coverage(f, g.column, g.row);
      const int advance = FontAdvance(*f.widths, static_cast<unsigned char>(code));
      int ink = 0, right = -1, bottom = -1;
      for (int y = 0; y < f.cellHeight; ++y)
        for (int x = 0; x < f.cellWidth; ++x)
          if (cell[static_cast<size_t>(y) * f.cellWidth + x] > 24) {
            ++ink;
            right = std::max(right, x);
            bottom = std::max(bottom, y);
          }
      EXPECT_GT(ink, 0) << f.sheet << " code " << code;
      EXPECT_LT(right, advance) << f.sheet << " code " << code;
      if (code == 'H' || code == 'x' || code == 'n' || code == 'E' || code == '1' || code == 'l') {
        if (baseline < 0) baseline = bottom;
        EXPECT_EQ(bottom, baseline) << f.sheet << " code " << code;
      }
    }
  }
}

}  // namespace
