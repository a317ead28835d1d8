#include "gen/infobox/InfoStyle.h"

namespace infobox {

using namespace style;

Canvas MakePanel(const std::string& title) {
  Canvas canvas = MakeCanvas(kPanelWidth, kPanelHeight, kPanel);
  CanvasGradientRect(&canvas, 0, 0, kPanelWidth, kPanelHeight, Rgb{24, 46, 84}, kPanel, true);
  CanvasFillRect(&canvas, 0, 0, kPanelWidth, 34, kBand);
  CanvasFillRect(&canvas, 0, 34, kPanelWidth, 2, kOrange);
  CanvasText(&canvas, 14, 25, title, kTitleFont, 18, kIvory);
  CanvasFillRect(&canvas, 0, 0, kPanelWidth, 1, kPanelEdge);
  CanvasFillRect(&canvas, 0, kPanelHeight - 1, kPanelWidth, 1, kPanelEdge);
  CanvasFillRect(&canvas, 0, 0, 1, kPanelHeight, kPanelEdge);
  CanvasFillRect(&canvas, kPanelWidth - 1, 0, 1, kPanelHeight, kPanelEdge);
  return canvas;
}

Canvas MakeTabPage() {
  Canvas canvas = MakeCanvas(kTabPageWidth, kTabPageHeight, kPanel);
  CanvasGradientRect(&canvas, 0, kTabHeight, kTabPageWidth, kTabPageHeight - kTabHeight, Rgb{22, 42, 78},
                     kPanel, true);
  // The strip of the tabs: the panel's colour above the page's frame.
  CanvasGradientRect(&canvas, 0, 0, kTabPageWidth, kTabHeight, Rgb{24, 46, 84}, Rgb{22, 44, 80}, true);
  CanvasFillRect(&canvas, 0, kTabHeight, kTabPageWidth, 1, kPanelEdge);
  CanvasFillRect(&canvas, 0, kTabPageHeight - 1, kTabPageWidth, 1, kPanelEdge);
  CanvasFillRect(&canvas, 0, kTabHeight, 1, kTabPageHeight - kTabHeight, kPanelEdge);
  CanvasFillRect(&canvas, kTabPageWidth - 1, kTabHeight, 1, kTabPageHeight - kTabHeight, kPanelEdge);
  return canvas;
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

bool WriteKeyed(const Canvas& canvas, const std::string& path) {
  Canvas keyed = canvas;
  for (size_t i = 0; i + 2 < keyed.rgb.size(); i += 3) {
    uint8_t* p = &keyed.rgb[i];
    if ((p[0] | p[1] | p[2]) == 0) continue;
    // RGB565 keeps the top 5, 6 and 5 bits: nothing may fall onto the key.
    if (p[0] < 8 && p[1] < 4 && p[2] < 8) p[0] = p[1] = p[2] = 8;
  }
  return WriteScrambledPicture(keyed, path);
}

}  // namespace infobox
