/*
 * Keeps parallel arrays of bar positions, visibility and values, filled in step by AddBar, and
 * draws each bar as a strip cut from the left of one shared image.
 */
#include "shell/gui/ValueBars.h"

#include "shell/gui/WidgetPicture.h"

void ValueBars::Load(KitScreen* screen, const std::string& barImage, int newBarWidth, int newBarHeight,
                     int newMinimum, int newMaximum) {
  LoadWidgetPicture(&m_Image, screen, barImage, KitMemoryAny);
  barWidth = newBarWidth;
  barHeight = newBarHeight;
  minimum = newMinimum;
  maximum = newMaximum;
  count = 0;
  visible = true;
}

void ValueBars::AddBar(int x, int y, bool shown, int value) {
  if (count >= kValueBarsMax) return;
  barX[count] = x;
  barY[count] = y;
  barVisible[count] = shown;
  values[count] = value;
  ++count;
}

// The index is tested against the capacity, not count; a position set beyond count is overwritten
// when AddBar reaches that element.
void ValueBars::SetBarPosition(int index, int x, int y) {
  if (index < 0 || index >= kValueBarsMax) return;
  barX[index] = x;
  barY[index] = y;
}

int ValueBars::BarLength(int index) const {
  const int range = maximum - minimum;
  // The range test also prevents a division by zero below. With a width of 50 and limits 50 and
  // 100, a value of 30 gives 50 * 30 / 50 = 30 pixels.
  if (index < 0 || index >= count || range == 0) return 0;
  // Integer arithmetic, product first; a value below the minimum draws nothing.
  const long long length = static_cast<long long>(barWidth) * values[index] / range;
  return length < 0 ? 0 : static_cast<int>(length);
}

void ValueBars::Draw(KitSurface* target) {
  if (m_Image.Empty() || !target) return;
  for (int i = 0; i < count; ++i) {
    const int length = BarLength(i);
    if (!barVisible[i] || length == 0) continue;
    const KitRect src{0, 0, length, barHeight};
    m_Image.DrawTransparent(target, barX[i], barY[i], &src);
  }
}
