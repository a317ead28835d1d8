#include "common/CardFrame.h"

#include "common/ScreenStyle.h"

namespace style {

namespace {

// The card's edge: a light outer line, an orange hairline just inside it.
void DrawCardEdge(Canvas* canvas, int width, int height) {
  auto box = [canvas](int x, int y, int w, int h, Rgb colour, float opacity) {
    CanvasFillRect(canvas, x, y, w, 1, colour, opacity);
    CanvasFillRect(canvas, x, y + h - 1, w, 1, colour, opacity);
    CanvasFillRect(canvas, x, y, 1, h, colour, opacity);
    CanvasFillRect(canvas, x + w - 1, y, 1, h, colour, opacity);
  };
  box(0, 0, width, height, kPanelEdge, 1.0f);
  box(2, 2, width - 4, height - 4, kOrange, 0.45f);
}

// Faint court lines in the card's lower right, as on the screens behind it.
void DrawCourtMark(Canvas* canvas, int width, int height) {
  const float cx = static_cast<float>(width) - 110.0f, cy = static_cast<float>(height) + 20.0f;
  CanvasRing(canvas, cx, cy, 150.0f, 2.0f, kCourtLine, 0.22f, 3.14159f, 6.28318f);
  CanvasRing(canvas, cx, cy, 60.0f, 2.0f, kCourtLine, 0.22f, 3.14159f, 6.28318f);
}

// The title band: a deep gradient, a fine highlight, the orange rule; a ball
// before the title.
void DrawTitleBand(Canvas* canvas, int width, const std::string& title) {
  CanvasGradientRect(canvas, 0, 0, width, kCardBandHeight, Rgb{30, 52, 92}, kBand, true);
  CanvasFillRect(canvas, 0, 1, width, 1, kIvory, 0.18f);
  CanvasFillRect(canvas, 0, kCardBandHeight, width, 2, kOrange);
  CanvasFillRect(canvas, 0, kCardBandHeight + 2, width, 1, kInk, 0.5f);
  CanvasFillCircle(canvas, 22.0f, 17.0f, 9.0f, kOrange);
  CanvasRing(canvas, 22.0f, 17.0f, 9.0f, 1.2f, Rgb{90, 40, 12});
  CanvasLine(canvas, 13.0f, 17.0f, 31.0f, 17.0f, 1.2f, Rgb{90, 40, 12});
  CanvasLine(canvas, 22.0f, 8.0f, 22.0f, 26.0f, 1.2f, Rgb{90, 40, 12});
  CanvasText(canvas, 39, 25, title, kTitleFont, 18, kInk, 0.6f);
  CanvasText(canvas, 38, 24, title, kTitleFont, 18, kIvory);
}

}  // namespace

void DrawCardFrame(Canvas* canvas, const std::string& title, bool nameStrip) {
  const int width = canvas->width, height = canvas->height;
  CanvasGradientRect(canvas, 0, 0, width, height, Rgb{26, 50, 90}, Rgb{10, 22, 46}, true);
  CanvasRadialGlow(canvas, 160.0f, 120.0f, 420.0f, Rgb{44, 76, 128}, 0.35f);
  DrawCourtMark(canvas, width, height);
  DrawTitleBand(canvas, width, title);
  // The name strip under the band, where a card writes whom it shows.
  if (nameStrip) {
    CanvasGradientRect(canvas, 3, kCardNameStripTop, width - 6, kCardNameStripHeight, Rgb{36, 62, 104},
                       Rgb{20, 38, 70}, true);
    CanvasFillRect(canvas, 3, kCardNameStripTop, 4, kCardNameStripHeight, kOrange);
    CanvasFillRect(canvas, 3, kCardNameStripTop + kCardNameStripHeight, width - 6, 1, kPanelEdge, 0.6f);
  }
  DrawCardEdge(canvas, width, height);
}

}  // namespace style
