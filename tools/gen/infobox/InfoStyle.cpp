#include "gen/infobox/InfoStyle.h"

namespace infobox {

using namespace style;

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

}  // namespace

Canvas MakePanel(const std::string& title, bool nameStrip) {
  Canvas canvas = MakeCanvas(kPanelWidth, kPanelHeight, kPanel);
  CanvasGradientRect(&canvas, 0, 0, kPanelWidth, kPanelHeight, Rgb{26, 50, 90}, Rgb{10, 22, 46}, true);
  CanvasRadialGlow(&canvas, 160.0f, 120.0f, 420.0f, Rgb{44, 76, 128}, 0.35f);
  DrawCourtMark(&canvas, kPanelWidth, kPanelHeight);
  // The title band: a deep gradient, a fine highlight, the orange rule; a ball
  // before the title.
  CanvasGradientRect(&canvas, 0, 0, kPanelWidth, 34, Rgb{30, 52, 92}, kBand, true);
  CanvasFillRect(&canvas, 0, 1, kPanelWidth, 1, kIvory, 0.18f);
  CanvasFillRect(&canvas, 0, 34, kPanelWidth, 2, kOrange);
  CanvasFillRect(&canvas, 0, 36, kPanelWidth, 1, kInk, 0.5f);
  CanvasFillCircle(&canvas, 22.0f, 17.0f, 9.0f, kOrange);
  CanvasRing(&canvas, 22.0f, 17.0f, 9.0f, 1.2f, Rgb{90, 40, 12});
  CanvasLine(&canvas, 13.0f, 17.0f, 31.0f, 17.0f, 1.2f, Rgb{90, 40, 12});
  CanvasLine(&canvas, 22.0f, 8.0f, 22.0f, 26.0f, 1.2f, Rgb{90, 40, 12});
  CanvasText(&canvas, 39, 25, title, kTitleFont, 18, kInk, 0.6f);
  CanvasText(&canvas, 38, 24, title, kTitleFont, 18, kIvory);
  // The name strip under the band, where a card writes whom it shows.
  if (nameStrip) {
    CanvasGradientRect(&canvas, 3, 37, kPanelWidth - 6, 28, Rgb{36, 62, 104}, Rgb{20, 38, 70}, true);
    CanvasFillRect(&canvas, 3, 37, 4, 28, kOrange);
    CanvasFillRect(&canvas, 3, 65, kPanelWidth - 6, 1, kPanelEdge, 0.6f);
  }
  DrawCardEdge(&canvas, kPanelWidth, kPanelHeight);
  return canvas;
}

Canvas MakeTabPage() {
  Canvas canvas = MakeCanvas(kTabPageWidth, kTabPageHeight, kPanel);
  // The strip of the tabs continues the card's name strip and body behind it.
  CanvasGradientRect(&canvas, 0, 0, kTabPageWidth, kTabHeight, Rgb{22, 42, 76}, Rgb{21, 41, 74}, true);
  CanvasGradientRect(&canvas, 0, kTabHeight, kTabPageWidth, kTabPageHeight - kTabHeight, Rgb{16, 32, 62},
                     Rgb{10, 22, 46}, true);
  CanvasFillRect(&canvas, 1, kTabHeight + 1, kTabPageWidth - 2, 1, kIvory, 0.08f);
  CanvasFillRect(&canvas, 0, kTabHeight, kTabPageWidth, 1, kPanelEdge);
  CanvasFillRect(&canvas, 0, kTabPageHeight - 1, kTabPageWidth, 1, kPanelEdge);
  CanvasFillRect(&canvas, 0, kTabHeight, 1, kTabPageHeight - kTabHeight, kPanelEdge);
  CanvasFillRect(&canvas, kTabPageWidth - 1, kTabHeight, 1, kTabPageHeight - kTabHeight, kPanelEdge);
  return canvas;
}

void RowBands(Canvas* canvas, Place at, int x, int y, int width, int pitch, int rows) {
  for (int row = 0; row < rows; ++row) {
    const int top = y + pitch * row - at.originY;
    CanvasFillRect(canvas, x - at.originX, top, width, pitch - 2, row % 2 ? kNavyDeep : kNavy,
                   row % 2 ? 0.25f : 0.45f);
    CanvasFillRect(canvas, x - at.originX, top + pitch - 3, width, 1, kCourtLine, 0.35f);
  }
}

void Section(Canvas* canvas, Place at, int x, int y, int width, int height) {
  Frame(canvas, at, x, y, width, height);
  CanvasFillRect(canvas, x - at.originX + 1, y - at.originY + 1, width - 2, 2, kOrange, 0.7f);
}

void Caption(Canvas* canvas, Place at, int x, int y, const std::string& text, bool rightAligned) {
  const int left = rightAligned ? x - CanvasTextWidth(text, kTextFont, kCaptionSize) : x;
  CanvasText(canvas, left - at.originX, y - at.originY + 11, text, kTextFont, kCaptionSize, kSteel);
}

void Frame(Canvas* canvas, Place at, int x, int y, int width, int height) {
  const int px = x - at.originX;
  const int py = y - at.originY;
  CanvasFillRect(canvas, px, py, width, height, kNavyDeep, 0.35f);
  CanvasFillRect(canvas, px, py, width, 1, kPanelEdge, 0.7f);
  CanvasFillRect(canvas, px, py + height - 1, width, 1, kPanelEdge, 0.7f);
  CanvasFillRect(canvas, px, py, 1, height, kPanelEdge, 0.7f);
  CanvasFillRect(canvas, px + width - 1, py, 1, height, kPanelEdge, 0.7f);
}

void DrawPlate(Canvas* canvas, int x, int y, int width, int height, Rgb top, Rgb bottom, Rgb border) {
  CanvasGradientRect(canvas, x, y, width, height, top, bottom, true);
  CanvasFillRect(canvas, x + 1, y, width - 2, 1, border);
  CanvasFillRect(canvas, x + 1, y + height - 1, width - 2, 1, border);
  CanvasFillRect(canvas, x, y + 1, 1, height - 2, border);
  CanvasFillRect(canvas, x + width - 1, y + 1, 1, height - 2, border);
  for (int cx : {x, x + width - 1})
    for (int cy : {y, y + height - 1}) CanvasFillRect(canvas, cx, cy, 1, 1, Rgb{0, 0, 0});
}

void DrawTab(Canvas* canvas, int x, int y, const std::string& text, bool active, bool hover) {
  if (active) {
    DrawPlate(canvas, x, y, kTabWidth, kTabHeight + 1, Rgb{60, 96, 150}, Rgb{22, 42, 78}, kOrange);
    CanvasFillRect(canvas, x + 1, y + kTabHeight, kTabWidth - 2, 1, Rgb{22, 42, 78});
  } else {
    DrawPlate(canvas, x, y + 2, kTabWidth, kTabHeight - 2, hover ? Rgb{44, 72, 118} : kNavy, kPanel,
              hover ? kOrange : kPanelEdge);
  }
  const Rgb ink = active ? kIvory : hover ? kOrange : kSteel;
  CanvasTextCentred(canvas, x + kTabWidth / 2, y + 15, text, kTitleFont, 11, ink);
}

}  // namespace infobox
