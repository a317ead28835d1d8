/*
 * Draws icons cut from one shared sheet and steps their frames. AddIcon fills parallel arrays at
 * iconCount, and Draw walks them up to that count, so the animation advances by draws, not by
 * time.
 */
#include "shell/gui/IconStrip.h"

#include "shell/gui/ImageWidget.h"
#include "shell/gui/WidgetPicture.h"

void IconStrip::Load(KitScreen* screen, const std::string& file, int cellW, int cellH, int frames) {
  LoadWidgetPicture(&m_Sheet, screen, file, KitMemoryAny);
  cellWidth = cellW;
  cellHeight = cellH;
  framesPerIcon = frames;
}

bool IconStrip::AddIcon(int x, int y, int frame, bool shown) {
  if (iconCount >= kIconStripMaxIcons) return false;
  iconX[iconCount] = x;
  iconY[iconCount] = y;
  iconFrame[iconCount] = frame;
  iconVisible[iconCount] = shown;
  ++iconCount;
  return true;
}

void IconStrip::SetIconPosition(int index, int x, int y) {
  if (index < 0 || index >= kIconStripMaxIcons) return;
  iconX[index] = x;
  iconY[index] = y;
}

void IconStrip::Draw(KitSurface* target) {
  if (animate && running) {
    // With delay 2, two draws raise the counter to 2 and the third steps the frames. The other
    // branch resets a counter left above a delay that was lowered meanwhile.
    if (delayCounter == delay) {
      for (int i = 0; i < iconCount; ++i) iconFrame[i] = iconFrame[i] >= framesPerIcon ? 1 : iconFrame[i] + 1;
      delayCounter = 0;
    } else if (++delayCounter > delay) {
      delayCounter = 0;
    }
  }
  for (int i = 0; i < iconCount; ++i) {
    if (!iconVisible[i]) continue;
    const KitRect cell = StripFrameRect(m_Sheet, cellWidth, cellHeight, iconFrame[i]);
    if (cell.Width() > 0 && cell.Height() > 0) m_Sheet.DrawTransparent(target, iconX[i], iconY[i], &cell);
  }
}
