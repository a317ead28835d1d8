/*
 * Helpers for the strip pictures: MakeStrip sizes the canvas, DrawPlate paints a cell's
 * background, FitTextSize picks a text size and WritePicture saves the result.
 */
#include "gen/boxes/BoxStyle.h"

namespace boxes {

Canvas MakeStrip(int cellWidth, int cellHeight, int cells) {
  return MakeCanvas(cellWidth * cells, cellHeight);
}

// The order matters: the gradient fills the corners too, and the border lines skip them, so the
// black pixels must come last to cut them out.
void DrawPlate(Canvas* canvas, int x, int y, int width, int height, Rgb top, Rgb bottom, Rgb border) {
  CanvasGradientRect(canvas, x, y, width, height, top, bottom, true);
  CanvasFillRect(canvas, x + 1, y, width - 2, 1, border);
  CanvasFillRect(canvas, x + 1, y + height - 1, width - 2, 1, border);
  CanvasFillRect(canvas, x, y + 1, 1, height - 2, border);
  CanvasFillRect(canvas, x + width - 1, y + 1, 1, height - 2, border);
  // Cut corners: the corner pixels stay transparent.
  for (int cx : {x, x + width - 1})
    for (int cy : {y, y + height - 1}) CanvasFillRect(canvas, cx, cy, 1, 1, Rgb{0, 0, 0});
}

// Shrinking stops at 7, so a very long text can still be wider than asked.
int FitTextSize(const std::string& text, const std::string& font, int maxSize, int width) {
  int size = maxSize;
  while (size > 7 && CanvasTextWidth(text, font, size) > width) --size;
  return size;
}

bool WritePicture(const Canvas& canvas, const std::string& dataFolder, const std::string& file) {
  return WriteScrambledPicture(canvas, dataFolder + "/" + file);
}

}  // namespace boxes
