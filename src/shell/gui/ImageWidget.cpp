/*
 * Cuts one cell out of a picture strip and draws it at the widget's place. Load sets the place and
 * leaves the rest to Reload, which ends with Move so that right and bottom fit the new cell size.
 */
#include "shell/gui/ImageWidget.h"

#include "shell/gui/WidgetPicture.h"

KitRect StripFrameRect(const KitSurface& strip, int cellWidth, int cellHeight, int frame) {
  if (frame < 1) return KitRect{};
  // With a strip 64 wide and cells 16 wide, frame 3 spans x 32 to 48. A cell as wide as the strip
  // takes the vertical branch.
  if (cellWidth < strip.Width()) {
    const int left = cellWidth * (frame - 1);
    return KitRect{left, 0, left + cellWidth, cellHeight};
  }
  const int top = cellHeight * (frame - 1);
  return KitRect{0, top, cellWidth, top + cellHeight};
}

void ImageWidget::Load(KitScreen* screen, const std::string& file, int newX, int newY, int cellW, int cellH,
                       int frames) {
  x = newX;
  y = newY;
  visible = true;
  Reload(screen, file, cellW, cellH, frames);
}

void ImageWidget::Reload(KitScreen* screen, const std::string& file, int cellW, int cellH, int frames) {
  LoadWidgetPicture(&m_Image, screen, file, KitMemorySystem);
  if (cellW == 0 && cellH == 0) {
    cellW = m_Image.Width();
    cellH = m_Image.Height();
  }
  cellWidth = cellW;
  cellHeight = cellH;
  frameCount = frames;
  frame = 1;
  Move(x, y);
}

void ImageWidget::Move(int newX, int newY) {
  x = newX;
  y = newY;
  right = x + cellWidth;
  bottom = y + cellHeight;
}

void ImageWidget::Draw(KitSurface* target) {
  const KitRect cell = StripFrameRect(m_Image, cellWidth, cellHeight, frame);
  if (cell.Width() > 0 && cell.Height() > 0) m_Image.DrawTransparent(target, x, y, &cell);
}
