#pragma once
// Shared drawing of the info box pictures: the panel of a card, a caption at
// a screen position, the plate of a button. Screen positions are those of the
// game's widgets on the 800 x 600 screen; a picture drawn at (originX,
// originY) gets them translated.
#include <string>

#include "common/ImageWriter.h"
#include "common/ScreenStyle.h"

namespace infobox {

constexpr int kPanelX = 99;  // where the frame driver draws an info box picture
constexpr int kPanelY = 99;
constexpr int kPanelWidth = 602;
constexpr int kPanelHeight = 402;
constexpr int kTabPageX = 115;  // where a card's tab page is drawn
constexpr int kTabPageY = 171;
constexpr int kTabPageWidth = 570;
constexpr int kTabPageHeight = 315;
constexpr int kCaptionSize = 11;
constexpr int kTabWidth = 85;
constexpr int kTabHeight = 21;

struct Place {
  int originX;
  int originY;
};

// The card: its title band ("title" left after a ball, the close button's
// corner kept clear), the name strip under it when asked for, a body with
// faint court lines and a double edge; no pure black anywhere.
Canvas MakePanel(const std::string& title, bool nameStrip);
// A tab page: the panel's body colour with a frame.
Canvas MakeTabPage();
// A quiet caption whose text starts at (x, y), y being the top of the
// widget's text; right-aligned captions end at x.
void Caption(Canvas* canvas, Place at, int x, int y, const std::string& text, bool rightAligned = false);
// A framed box at screen coordinates.
void Frame(Canvas* canvas, Place at, int x, int y, int width, int height);
// Alternating bands behind rows of widgets, pitch pixels apart, the first
// starting at (x, y) (screen coordinates).
void RowBands(Canvas* canvas, Place at, int x, int y, int width, int pitch, int rows);
// A framed box with an orange top edge.
void Section(Canvas* canvas, Place at, int x, int y, int width, int height);
// The look of a tab: active (the page shown) or not, hovered or not.
void DrawTab(Canvas* canvas, int x, int y, const std::string& text, bool active, bool hover);
// A plate with a gradient, a border and cut corners.
void DrawPlate(Canvas* canvas, int x, int y, int width, int height, Rgb top, Rgb bottom, Rgb border);

}  // namespace infobox
