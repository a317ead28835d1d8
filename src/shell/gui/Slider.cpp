/*
 * Turns a mouse position into a stepped value and draws the thumb where that value belongs. Load
 * and InitShared share one setup and differ only in who owns the image. The drag and hover flags
 * choose the thumb's picture; the value changes through SetValueFromX.
 */
#include "shell/gui/Slider.h"

#include "shell/gui/WidgetPicture.h"

namespace {

enum ThumbCell { ThumbNormal = 0, ThumbHover = 1, ThumbDragged = 2, ThumbDisabled = 3 };

}  // namespace

void Slider::Load(KitScreen* screen, const std::string& image, int newX, int newY, int newTrackWidth,
                  int newHeight, int newThumbWidth, int newMaximum, int newValue, int newStep) {
  LoadWidgetPicture(&m_OwnImage, screen, image, KitMemoryAny);
  InitShared(&m_OwnImage, newX, newY, newTrackWidth, newHeight, newThumbWidth, newMaximum, newValue, newStep);
}

void Slider::InitShared(const KitSurface* image, int newX, int newY, int newTrackWidth, int newHeight,
                        int newThumbWidth, int newMaximum, int newValue, int newStep) {
  // Only the pointer is kept, so a shared image must outlive the slider.
  m_Image = image;
  x = newX;
  y = newY;
  trackWidth = newTrackWidth;
  height = newHeight;
  thumbWidth = newThumbWidth;
  right = x + trackWidth;
  bottom = y + height;
  maximum = newMaximum;
  value = newValue;
  step = newStep;
  enabled = visible = true;
  dragged = hover = false;
}

KitRect Slider::ThumbRect() const {
  KitRect r;
  // The thumb's left edge travels the track less its own width: with a track of 200, a thumb of 20
  // and value 5 of 10, it stands 90 pixels from x.
  r.left = x + (maximum != 0 ? (trackWidth - thumbWidth) * value / maximum : 0);
  r.top = y;
  r.right = r.left + thumbWidth;
  r.bottom = y + height;
  return r;
}

void Slider::BeginDrag() {
  if (enabled && visible) dragged = true;
}

void Slider::EndDrag() {
  if (enabled && visible) dragged = false;
}

void Slider::HoverEnter() { hover = true; }

void Slider::HoverLeave() {
  hover = false;
  dragged = false;
}

void Slider::SetValueFromX(int mouseX) {
  // Past either end the value is the limit itself, whatever the step.
  if (mouseX < x) {
    value = 0;
    return;
  }
  if (mouseX > x + trackWidth) {
    value = maximum;
    return;
  }
  value = trackWidth > 0 ? (mouseX - x) * maximum / trackWidth : 0;
  if (step > 0) {
    const int r = value % step;
    // Goes to the nearest step, an exact half downwards: with step 10, 46 becomes 50 and 45
    // becomes 40.
    if (r != 0) value = r > step / 2 ? value + step - r : value - r;
  }
}

void Slider::Draw(KitSurface* target) {
  if (!m_Image || m_Image->Empty() || !target) return;
  const KitRect track{0, 0, trackWidth, height};
  m_Image->DrawTransparent(target, x, y, &track);
  const int cell = !enabled ? ThumbDisabled : (dragged ? ThumbDragged : (hover ? ThumbHover : ThumbNormal));
  // The thumb cells start where the track ends: with a track of 200 and a thumb of 20, the dragged
  // cell spans 240 to 260.
  const int left = trackWidth + cell * thumbWidth;
  const KitRect thumb{left, 0, left + thumbWidth, height};
  m_Image->DrawTransparent(target, ThumbRect().left, y, &thumb);
}
