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

}  // namespace
