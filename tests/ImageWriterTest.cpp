#include <gtest/gtest.h>

#include "common/ImageWriter.h"

namespace {

bool Same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(ImageWriterTest, GradientRunsFromFirstToLastRowOrColumn) {
  Canvas canvas = MakeCanvas(6, 5);
  CanvasGradientRect(&canvas, 0, 0, 6, 5, Rgb{0, 0, 0}, Rgb{200, 100, 40});
  EXPECT_TRUE(Same(Rgb{0, 0, 0}, CanvasPixel(canvas, 3, 0)));
  EXPECT_TRUE(Same(Rgb{100, 50, 20}, CanvasPixel(canvas, 3, 2)));
  EXPECT_TRUE(Same(Rgb{200, 100, 40}, CanvasPixel(canvas, 3, 4)));
  CanvasGradientRect(&canvas, 1, 0, 3, 5, Rgb{10, 10, 10}, Rgb{30, 30, 30}, false);
  EXPECT_TRUE(Same(Rgb{10, 10, 10}, CanvasPixel(canvas, 1, 4)));
  EXPECT_TRUE(Same(Rgb{30, 30, 30}, CanvasPixel(canvas, 3, 4)));
  EXPECT_TRUE(Same(Rgb{200, 100, 40}, CanvasPixel(canvas, 4, 4)));  // outside the second rectangle
}

TEST(ImageWriterTest, ShapesStayInsideTheCanvasAndCoverTheirPixels) {
  const Rgb white{255, 255, 255};
  Canvas canvas = MakeCanvas(20, 20);
  CanvasFillRect(&canvas, -5, -5, 8, 8, white);
  EXPECT_TRUE(Same(white, CanvasPixel(canvas, 2, 2)));
  EXPECT_TRUE(Same(Rgb{}, CanvasPixel(canvas, 3, 3)));
  CanvasFillCircle(&canvas, 10, 10, 4, white);
  EXPECT_TRUE(Same(white, CanvasPixel(canvas, 10, 10)));
  EXPECT_TRUE(Same(Rgb{}, CanvasPixel(canvas, 15, 10)));
  CanvasLine(&canvas, 0, 18.5f, 30, 18.5f, 1, white, 0.5f);  // runs off the right edge
  EXPECT_TRUE(Same(Rgb{128, 128, 128}, CanvasPixel(canvas, 19, 18)));
  EXPECT_TRUE(Same(Rgb{}, CanvasPixel(canvas, 19, 17)));
}

TEST(ImageWriterTest, TextHasWidthAndDrawsNearItsBaseline) {
  const int width = CanvasTextWidth("Tarvola", "DejaVuSans-Bold.ttf", 20);
  EXPECT_GT(width, 40);
  EXPECT_LT(width, 120);
  EXPECT_LT(CanvasTextWidth("Tar", "DejaVuSans-Bold.ttf", 20), width);
  Canvas canvas = MakeCanvas(140, 40);
  CanvasText(&canvas, 5, 30, "Tarvola", "DejaVuSans-Bold.ttf", 20, Rgb{255, 255, 255});
  int inked = 0, belowBaseline = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 140; ++x)
      if (CanvasPixel(canvas, x, y).r > 0) {
        ++inked;
        belowBaseline += y > 31;
        EXPECT_GE(x, 5);
        EXPECT_LT(x, 5 + width + 2);
      }
  EXPECT_GT(inked, 100);
  EXPECT_EQ(0, belowBaseline);  // no descenders in "Tarvola"
}

// The byte the 16-bit screen shows unchanged: its low bits repeat its top bits.
bool OnScreenGrid(uint8_t byte, int bits) {
  const int step = byte >> (8 - bits);
  return byte == static_cast<uint8_t>(step << (8 - bits) | step >> (2 * bits - 8));
}

TEST(ImageWriterTest, DitherKeepsFlatFillsFlatAndTheKeyExact) {
  const Rgb navy{13, 27, 55};  // no screen colour: cut to one, not patterned
  Canvas canvas = MakeCanvas(40, 30, navy);
  CanvasFillRect(&canvas, 0, 0, 10, 30, Rgb{0, 0, 0});   // a transparent strip
  CanvasFillRect(&canvas, 10, 0, 10, 30, Rgb{3, 1, 2});  // drawn, but darker than any screen colour
  CanvasGradientRect(&canvas, 20, 0, 10, 30, Rgb{1, 1, 1}, Rgb{40, 40, 60});
  const Canvas out = DitherToRgb565(canvas);
  const Rgb flat = CanvasPixel(out, 35, 15);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const Rgb p = CanvasPixel(out, x, y);
      ASSERT_TRUE(OnScreenGrid(p.r, 5) && OnScreenGrid(p.g, 6) && OnScreenGrid(p.b, 5)) << x << "," << y;
      EXPECT_EQ(x < 10, Same(Rgb{}, p)) << x << "," << y;
      if (x >= 31) {
        EXPECT_TRUE(Same(flat, p)) << x << "," << y;
      }
    }
  EXPECT_TRUE(Same(Rgb{8, 24, 49}, flat));  // the screen colour the 16-bit load made of it
}

TEST(ImageWriterTest, DitherSpreadsAGradientBetweenScreenSteps) {
  // A dark gradient over 64 rows spans only a few 16-bit steps of blue.
  Canvas canvas = MakeCanvas(32, 64);
  CanvasGradientRect(&canvas, 0, 0, 32, 64, Rgb{8, 16, 34}, Rgb{20, 40, 74});
  const Canvas out = DitherToRgb565(canvas);
  int mixedRows = 0;
  for (int y = 0; y < 64; y += 8) {
    double exact = 0, shown = 0;
    bool twoColours = false;
    for (int dy = 0; dy < 8; ++dy)
      for (int x = 0; x < 8; ++x) {
        exact += CanvasFineValue(canvas, (static_cast<size_t>(y + dy) * 32 + x) * 3 + 2) / 8;
        shown += CanvasPixel(out, x, y + dy).b >> 3;
        twoColours = twoColours || CanvasPixel(out, x, y + dy).b != CanvasPixel(out, 0, y).b;
      }
    // Each 8 x 8 block shows the gradient's own brightness on average (in screen steps).
    EXPECT_NEAR(exact / 64, shown / 64, 0.1) << "rows from " << y;
    mixedRows += twoColours;
  }
  EXPECT_GE(mixedRows, 6);
}

// A picture cut out of one already written (a hover cell cut from its lit map)
// keeps its pixels: written again, nothing moves by the pattern's new phase.
TEST(ImageWriterTest, DitherLeavesScreenColoursAsTheyAre) {
  Canvas canvas = MakeCanvas(32, 32);
  CanvasGradientRect(&canvas, 0, 0, 32, 32, Rgb{8, 16, 34}, Rgb{20, 40, 74});
  const Canvas once = DitherToRgb565(canvas);
  Canvas cut = MakeCanvas(29, 27);
  for (int y = 0; y < 27; ++y)
    for (int x = 0; x < 29; ++x) CanvasBlendPixel(&cut, x, y, CanvasPixel(once, x + 3, y + 5), 1.0f);
  const Canvas twice = DitherToRgb565(cut);
  for (int y = 0; y < 27; ++y)
    for (int x = 0; x < 29; ++x)
      ASSERT_TRUE(Same(CanvasPixel(once, x + 3, y + 5), CanvasPixel(twice, x, y))) << x << "," << y;
}

}  // namespace
