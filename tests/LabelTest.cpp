// Labels, text fields, image widgets and icon strips, drawn with a font whose
// glyphs are solid cells so that every draw can be found on the target.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/ImageWriter.h"
#include "platform/KitClock.h"
#include "platform/KitSurface.h"
#include "shell/gui/BitmapFont.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "shell/gui/Skin.h"
#include "shell/gui/TextField.h"

namespace {

constexpr Rgb kGlyphColour{0, 255, 0};
constexpr uint16_t kGlyphPixel = 0x07E0;

class SolidFontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_Folder = std::filesystem::temp_directory_path() / ("tarvola-label-" + std::to_string(getpid()));
    std::filesystem::create_directories(s_Folder);
    ASSERT_TRUE(WriteScrambledPicture(MakeCanvas(30 * 15, 4 * 15, kGlyphColour), Path("Sheet.rvk")));
    // Strips of five 20 x 20 frames, frame n filled with the colour n (blue channel).
    for (const bool wide : {true, false}) {
      Canvas strip = MakeCanvas(wide ? 100 : 20, wide ? 20 : 100);
      for (int n = 1; n <= 5; ++n)
        CanvasFillRect(&strip, wide ? (n - 1) * 20 : 0, wide ? 0 : (n - 1) * 20, 20, 20,
                       Rgb{0, 0, static_cast<uint8_t>(n * 8)});
      ASSERT_TRUE(WriteScrambledPicture(strip, Path(wide ? "Wide.rvk" : "Tall.rvk")));
    }
    ASSERT_TRUE(WriteScrambledPicture(MakeCanvas(60, 20, Rgb{255, 0, 0}), Path("Box.rvk")));
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(s_Folder); }
  static std::string Path(const char* name) { return (s_Folder / name).string(); }

  void SetUp() override {
    KitUseVirtualClock(5000, 0);
    ASSERT_EQ(m_Font.Load(nullptr, Path("Sheet.rvk"), "", 15, 15, kFontWidthsA), 0);
    m_Target.Create(nullptr, 800, 200);
  }
  // The leftmost glyph pixel on row y, or -1.
  int FirstGlyphX(int y) const {
    for (int x = 0; x < m_Target.Width(); ++x)
      if (m_Target.PixelAt(x, y) == kGlyphPixel) return x;
    return -1;
  }

  static std::filesystem::path s_Folder;
  BitmapFont m_Font;
  KitSurface m_Target;
};
std::filesystem::path SolidFontTest::s_Folder;

// "a" advances 7 pixels in table A, a blank 6.
std::string Repeat(int n) { return std::string(static_cast<size_t>(n), 'a'); }

TEST_F(SolidFontTest, AlignmentPlacesTheText) {
  struct Case {
    int alignment;
    int characters;
    int expectedLeft;
  } cases[] = {
      {LabelAlignLeft, 4, 400},
      {LabelAlignRight, 4, 400 - 28},
      {LabelAlignCentre, 4, 400 - 14},
      {LabelAlignCentre, 3, 400 - 10},  // 21 / 2 truncates
      {7, 4, 400},                      // an unknown alignment draws left-aligned
  };
  for (const Case& c : cases) {
    Label label;
    label.Init(400, 20, Repeat(c.characters), &m_Font);
    label.SetAlignment(c.alignment);
    EXPECT_EQ(label.TextWidth(), 7 * c.characters);
    m_Target.Fill(0);
    label.Draw(&m_Target);
    EXPECT_EQ(FirstGlyphX(25), c.expectedLeft) << c.alignment << " " << c.characters;
  }
}

TEST_F(SolidFontTest, WrapBreaksBetweenWordsOnly) {
  struct Case {
    std::string text;
    int lines;  // rows of glyph cells used
  } cases[] = {
      {Repeat(7) + " " + Repeat(6) + " ", 2},  // 55 + 48 > 100
      {Repeat(5) + " " + Repeat(6), 1},        // 41 + 42 fit
      {Repeat(20) + " " + Repeat(2), 3},       // a word wider than the column starts on the second line
  };
  for (const Case& c : cases) {
    Label label;
    label.Init(100, 10, c.text, &m_Font);
    label.wordWrap = true;
    label.wrapWidth = 100;
    label.SetAlignment(LabelAlignRight);  // ignored while wrapping
    m_Target.Fill(0);
    label.Draw(&m_Target);
    int lines = 0;
    for (int row = 0; row < 4; ++row)
      if (FirstGlyphX(10 + row * 15 + 7) >= 0) lines = row + 1;
    EXPECT_EQ(lines, c.lines) << c.text;
    if (c.lines == 3) {
      EXPECT_EQ(FirstGlyphX(17), -1);  // the first line stays empty
      EXPECT_EQ(FirstGlyphX(32), 100);
    } else {
      EXPECT_EQ(FirstGlyphX(17), 100);
    }
  }
}

// A cut that would fall between the euro sign and its amount takes both.
TEST_F(SolidFontTest, TheCutNeverKeepsTheEuroSignWithoutItsAmount) {
  Label label;
  label.Init(0, 0, "aaaa \x80 1.500.000 aaaa", &m_Font);
  label.wordWrap = true;
  // The sign and the dots would fit after the first word; its amount would not.
  label.wrapWidth = m_Font.TextWidth("aaaa \x80...") + 1;
  CutWrappedText(&label, 1);
  EXPECT_EQ(label.text, "aaaa...");
}

TEST_F(SolidFontTest, TextFieldKeys) {
  TextField field;
  field.Load(nullptr, Path("Box.rvk"), 100, 100, 60, 20, &m_Font);
  field.HandleKey(8);
  EXPECT_EQ(field.text, "");
  for (int c : {int('a'), 0xE9, 1, 0xC8, 300, int(' '), 0x80, int('z')}) field.HandleKey(c);
  EXPECT_EQ(field.text, "a\xE9\xC8 \x80z");
  field.HandleKey(8);
  EXPECT_EQ(field.text, "a\xE9\xC8 \x80");

  field.text = std::string(50, 'x');
  field.HandleKey('q');
  EXPECT_EQ(field.text, std::string(49, 'x') + "q");

  field.enabled = false;
  field.HandleKey(8);
  field.HandleKey('w');
  EXPECT_EQ(field.text, std::string(49, 'x') + "q");
}

TEST_F(SolidFontTest, TextFieldShowsTheEndOfALongTextAndTheCaretFollowsIt) {
  TextField field;
  field.Load(nullptr, Path("Box.rvk"), 100, 100, 60, 20, &m_Font);
  field.text = Repeat(10) + "b";  // 70 + 7: only the last 8 characters (56) fit in 60 - 4
  field.focused = true;
  KitSurface target;
  target.Create(nullptr, 300, 200);
  field.Draw(&target);
  EXPECT_EQ(target.PixelAt(101, 110), 0xF800);       // the box
  EXPECT_EQ(target.PixelAt(103, 110), kGlyphPixel);  // text from x + 3
  EXPECT_EQ(target.PixelAt(159, 110), 0xFFFF);       // caret at x + 2 + 56 + 1
  EXPECT_NE(target.PixelAt(160, 110), 0xFFFF);
  EXPECT_NE(target.PixelAt(159, 101), 0xFFFF);  // from y + 2
  EXPECT_NE(target.PixelAt(159, 118), 0xFFFF);  // to y + height - 2

  // The caret blinks every 500 ms, and only a focused field shows it.
  KitAdvanceVirtualClock(501);
  target.Fill(0);
  field.Draw(&target);
  EXPECT_NE(target.PixelAt(159, 110), 0xFFFF);
  KitAdvanceVirtualClock(501);
  field.focused = false;
  target.Fill(0);
  field.Draw(&target);
  EXPECT_NE(target.PixelAt(159, 110), 0xFFFF);
}

TEST_F(SolidFontTest, ImageWidgetFramesAcrossAndDownTheStrip) {
  for (const char* file : {"Wide.rvk", "Tall.rvk"}) {
    ImageWidget image;
    image.Load(nullptr, Path(file), 10, 10, 20, 20, 5);
    image.frame = 3;
    m_Target.Fill(0);
    image.Draw(&m_Target);
    EXPECT_EQ(m_Target.PixelAt(15, 15), 3) << file;  // blue 24 of 255 is 3 of 31
    EXPECT_EQ(m_Target.PixelAt(35, 15), 0) << file;
    image.frame = 0;
    m_Target.Fill(0);
    image.Draw(&m_Target);
    EXPECT_EQ(m_Target.PixelAt(15, 15), 0) << file;
  }
  ImageWidget whole;
  whole.Load(nullptr, Path("Tall.rvk"), 0, 0, 20, 20, 5);
  whole.Reload(nullptr, Path("Wide.rvk"), 0, 0, 1);
  EXPECT_EQ(whole.cellWidth, 100);
  EXPECT_EQ(whole.cellHeight, 20);
  EXPECT_EQ(whole.right, 100);
  m_Target.Fill(0);
  whole.Draw(&m_Target);
  EXPECT_EQ(m_Target.PixelAt(95, 5), 5);
}

TEST_F(SolidFontTest, IconStripCyclesItsIconsAndHoldsFifty) {
  IconStrip strip;
  strip.Load(nullptr, Path("Wide.rvk"), 20, 20, 3);
  EXPECT_TRUE(strip.AddIcon(0, 0, 1, true));
  EXPECT_TRUE(strip.AddIcon(40, 0, 3, false));
  strip.animate = strip.running = true;
  strip.delay = 1;
  std::vector<int> first, second;
  for (int i = 0; i < 6; ++i) {
    m_Target.Fill(0);
    strip.Draw(&m_Target);
    first.push_back(m_Target.PixelAt(5, 5));
    second.push_back(strip.iconFrame[1]);
    EXPECT_EQ(m_Target.PixelAt(45, 5), 0);  // a hidden icon is not drawn
  }
  EXPECT_EQ(first, (std::vector<int>{1, 2, 2, 3, 3, 1}));
  EXPECT_EQ(second, (std::vector<int>{3, 1, 1, 2, 2, 3}));

  for (int i = 2; i < kIconStripMaxIcons; ++i) EXPECT_TRUE(strip.AddIcon(i, 0, 1, true));
  EXPECT_FALSE(strip.AddIcon(0, 0, 1, true));
  EXPECT_EQ(strip.iconCount, kIconStripMaxIcons);
}

TEST_F(SolidFontTest, SkinsHoldAnImageOrATileSet) {
  Skin image;
  image.LoadImage(nullptr, Path("Wide.rvk"));
  ASSERT_NE(image.Image(), nullptr);
  EXPECT_EQ(image.Sprite(), nullptr);
  EXPECT_EQ(image.width, 100);
  EXPECT_EQ(image.height, 20);

  Skin tiles;
  tiles.LoadTiles(nullptr, Path("Wide.rvk"), 20, 20, 5);
  EXPECT_EQ(tiles.Image(), nullptr);
  ASSERT_NE(tiles.Sprite(), nullptr);
  tiles.Sprite()->SetPosition(10, 10);
  tiles.Sprite()->SetFrame(3);  // the tile set counts cells from 0
  m_Target.Fill(0);
  tiles.Sprite()->Draw(&m_Target);
  EXPECT_EQ(m_Target.PixelAt(15, 15), 4);
}

}  // namespace
