/*
 * Draws the building blocks shared by the info box pictures: blank panels and tab pages, and the
 * bands, boxes, captions, plates and tabs placed on them. Helpers that take a Place accept screen
 * coordinates and subtract its origin themselves, while DrawPlate and DrawTab work directly in
 * canvas coordinates. Nothing is kept between calls, so the result depends on drawing order:
 * backgrounds first, then bands and boxes, then text and the active tab.
 */
#include "gen/infobox/InfoStyle.h"

#include "common/CardFrame.h"

namespace infobox {

using namespace style;

Canvas MakePanel(const std::string& title, bool nameStrip) {
  Canvas canvas = MakeCanvas(kPanelWidth, kPanelHeight, kPanel);
  DrawCardFrame(&canvas, title, nameStrip);
  return canvas;
}

Canvas MakeTabPage() {
  Canvas canvas = MakeCanvas(kTabPageWidth, kTabPageHeight, kPanel);
  // The strip of the tabs continues the card's name strip and body behind it.
  CanvasGradientRect(&canvas, 0, 0, kTabPageWidth, kTabHeight, Rgb{22, 42, 76}, Rgb{21, 41, 74}, true);
  // The body fills the 294 rows left below the 21-row tab strip. The edges drawn next enclose only
  // this part, leaving the strip open for the tabs.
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
    // A band is two pixels shorter than the pitch, which leaves a gap before the next. At pitch 25
    // it covers 23 rows, and the thin line drawn next falls on the last of them, 22 below the top.
    CanvasFillRect(canvas, x - at.originX, top, width, pitch - 2, row % 2 ? kNavyDeep : kNavy,
                   row % 2 ? 0.25f : 0.45f);
    CanvasFillRect(canvas, x - at.originX, top + pitch - 3, width, 1, kCourtLine, 0.35f);
  }
}

// Frame receives the untranslated coordinates because it subtracts the origin itself. The orange
// strip starts one pixel in, so the border stays visible around it.
void Section(Canvas* canvas, Place at, int x, int y, int width, int height) {
  Frame(canvas, at, x, y, width, height);
  CanvasFillRect(canvas, x - at.originX + 1, y - at.originY + 1, width - 2, 2, kOrange, 0.7f);
}

void Caption(Canvas* canvas, Place at, int x, int y, const std::string& text, bool rightAligned) {
  // The width is measured with the same font and size as the drawing below; otherwise
  // right-aligned text would miss its end at x.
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

// The border lines stop one pixel short of each corner, and the four corner pixels are then
// painted black to give the cut look.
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
    // One row taller than the strip, so the tab reaches over the page's top edge. The next line
    // replaces its orange bottom border with the gradient's end colour, and tab and page read as
    // one surface.
    DrawPlate(canvas, x, y, kTabWidth, kTabHeight + 1, Rgb{60, 96, 150}, Rgb{22, 42, 78}, kOrange);
    CanvasFillRect(canvas, x + 1, y + kTabHeight, kTabWidth - 2, 1, Rgb{22, 42, 78});
  } else {
    // An inactive tab starts 2 pixels lower and ends within the strip, so it looks set back and
    // leaves the page's edge uncovered.
    DrawPlate(canvas, x, y + 2, kTabWidth, kTabHeight - 2, hover ? Rgb{44, 72, 118} : kNavy, kPanel,
              hover ? kOrange : kPanelEdge);
  }
  const Rgb ink = active ? kIvory : hover ? kOrange : kSteel;
  // The text position doesn't depend on the state, so captions keep their place when the page
  // changes. An active tab also ignores hover.
  CanvasTextCentred(canvas, x + kTabWidth / 2, y + 15, text, kTitleFont, 11, ink);
}

}  // namespace infobox
