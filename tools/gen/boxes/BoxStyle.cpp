#include "gen/boxes/BoxStyle.h"

namespace boxes {

Canvas MakeStrip(int cellWidth, int cellHeight, int cells) {
  return MakeCanvas(cellWidth * cells, cellHeight);
}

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

int FitTextSize(const std::string& text, const std::string& font, int maxSize, int width) {
  int size = maxSize;
  while (size > 7 && CanvasTextWidth(text, font, size) > width) --size;
  return size;
}

void KeepOffColourKey(Canvas* canvas) {
  for (size_t i = 0; i + 2 < canvas->rgb.size(); i += 3) {
    uint8_t* p = &canvas->rgb[i];
    if ((p[0] | p[1] | p[2]) == 0) continue;
    // RGB565 keeps the top 5, 6 and 5 bits.
    if (p[0] < 8 && p[1] < 4 && p[2] < 8) p[0] = p[1] = p[2] = 8;
  }
}

bool WritePicture(const Canvas& canvas, const std::string& dataFolder, const std::string& file) {
  Canvas keyed = canvas;
  KeepOffColourKey(&keyed);
  return WriteScrambledPicture(keyed, dataFolder + "/" + file);
}

}  // namespace boxes
