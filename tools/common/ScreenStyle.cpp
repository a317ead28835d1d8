/*
 * Paints the shared look of the screens onto the caller's canvas: backdrop, framed panels and
 * title. Nothing is kept between calls, so the order of drawing decides the result: the backdrop
 * covers the whole screen and has to come first, with panels and title laid over it.
 */
#include "common/ScreenStyle.h"

namespace style {

namespace {

void DrawCourtLines(Canvas* canvas) {
  // Half a court seen from above, centred in the content area.
  const float cx = 485.0f;
  const float baseY = 520.0f;
  const float opacity = 0.35f;
  CanvasRing(canvas, cx, baseY - 190.0f, 60.0f, 2.0f, kCourtLine, opacity);
  CanvasLine(canvas, cx - 60.0f, baseY, cx - 60.0f, baseY - 190.0f, 2.0f, kCourtLine, opacity);
  CanvasLine(canvas, cx + 60.0f, baseY, cx + 60.0f, baseY - 190.0f, 2.0f, kCourtLine, opacity);
  CanvasLine(canvas, cx - 60.0f, baseY - 190.0f, cx + 60.0f, baseY - 190.0f, 2.0f, kCourtLine, opacity);
  // The angles are radians with y growing downwards, so 3.34 to 6.08 is the upper part of the
  // circle: both ends lie near y 433, the top at y 245.
  CanvasRing(canvas, cx, baseY - 40.0f, 235.0f, 2.0f, kCourtLine, opacity, 3.34f, 6.08f);
  CanvasRing(canvas, cx, 60.0f, 90.0f, 2.0f, kCourtLine, 0.25f);
}

}  // namespace

void DrawScreenBackdrop(Canvas* canvas) {
  CanvasGradientRect(canvas, 0, 0, kScreenWidth, kScreenHeight, kNavy, kNavyDeep, true);
  CanvasRadialGlow(canvas, 485.0f, 300.0f, 420.0f, Rgb{40, 70, 120}, 0.35f);
  // Drawn before the bands, so the header band dims the part of the upper ring above y 100.
  DrawCourtLines(canvas);
  CanvasFillRect(canvas, 0, 0, kScreenWidth, kHeaderBottom, kBand, 0.78f);
  CanvasFillRect(canvas, 0, kHeaderBottom, kScreenWidth, 2, kOrange);
  CanvasFillRect(canvas, 0, kStatusTop, kScreenWidth, kScreenHeight - kStatusTop, kBand, 0.78f);
  CanvasFillRect(canvas, 0, kStatusTop - 2, kScreenWidth, 2, kOrange);
  // The rail fits between the hairlines: it starts at y 102 and is 426 high, ending at 528.
  CanvasFillRect(canvas, 0, kHeaderBottom + 2, kToolbarRight, kStatusTop - kHeaderBottom - 4, kBand, 0.45f);
  CanvasFillRect(canvas, kToolbarRight, kHeaderBottom + 2, 1, kStatusTop - kHeaderBottom - 4, kPanelEdge,
                 0.5f);
}

void DrawPanel(Canvas* canvas, int x, int y, int width, int height) {
  // The shadow goes first: the translucent panel lets it show through and leaves four pixels of it
  // at the right and bottom.
  CanvasFillRect(canvas, x + 4, y + 4, width, height, kInk, 0.45f);
  CanvasFillRect(canvas, x, y, width, height, kPanel, kPanelOpacity);
  CanvasFillRect(canvas, x, y, width, 1, kPanelEdge);
  CanvasFillRect(canvas, x, y + height - 1, width, 1, kPanelEdge);
  CanvasFillRect(canvas, x, y, 1, height, kPanelEdge);
  CanvasFillRect(canvas, x + width - 1, y, 1, height, kPanelEdge);
}

void DrawScreenTitle(Canvas* canvas, const std::string& title, const std::string& subtitle) {
  const int x = kContentLeft + 10;
  const int baseline = 128;
  CanvasText(canvas, x + 2, baseline + 2, title, kTitleFont, kTitleSize, kInk, 0.6f);
  CanvasText(canvas, x, baseline, title, kTitleFont, kTitleSize, kIvory);
  const int width = CanvasTextWidth(title, kTitleFont, kTitleSize);
  CanvasFillRect(canvas, x, baseline + 6, width + 24, 3, kOrange);
  // A title 150 pixels wide gives a bar from x 190 to 364 and a subtitle starting at 360.
  if (!subtitle.empty()) CanvasText(canvas, x + width + 20, baseline, subtitle, kTextFont, 15, kSteel);
}

}  // namespace style
