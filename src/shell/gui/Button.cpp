/*
 * Keeps a button's state and turns it into one cell of an image strip. Load and InitShared differ
 * in who owns the image and both finish in SetUp. Input calls then change the flags, and each Draw
 * asks NextFrame for a frame number, lets SelectFrame turn it into a source rectangle and blits
 * that. The animation advances per draw, not by elapsed time.
 */
#include "shell/gui/Button.h"

#include "platform/KitSurface.h"
#include "shell/gui/WidgetPicture.h"

void Button::Load(KitScreen* screen, const std::string& file, int cellW, int cellH, int totalFrames,
                  int staticCount, int delay) {
  m_OwnImage = std::make_unique<KitSurface>();
  LoadWidgetPicture(m_OwnImage.get(), screen, file, KitMemoryAny);
  m_Image = m_OwnImage.get();
  SetUp(cellW, cellH, totalFrames, staticCount, delay);
}

void Button::InitShared(KitSurface* image, int cellW, int cellH, int totalFrames, int staticCount,
                        int delay) {
  // Frees a strip loaded earlier, so that SharedImage and ReloadImage see the button as a sharing
  // one.
  m_OwnImage.reset();
  m_Image = image;
  SetUp(cellW, cellH, totalFrames, staticCount, delay);
}

void Button::SetUp(int cellW, int cellH, int totalFrames, int staticCount, int delay) {
  cellWidth = cellW;
  cellHeight = cellH;
  staticFrames = staticCount;
  hasPressedFrame = staticCount >= 3;
  hasDisabledFrame = staticCount >= 4;
  // With 10 frames in total and 4 static ones, 6 remain for the animation: cells 5 to 10.
  animationFrameCount = totalFrames - staticCount;
  animationFrame = animationFrameCount > 0 ? 1 : 0;
  animationDelay = delay;
  animationDelayCounter = 0;
  enabled = true;
  visible = true;
  animating = false;
  pressed = false;
  hover = false;
  userValue = -1;
  tooltip.clear();
  marginLeft = marginTop = marginRight = marginBottom = 0;
  // Comes after the cell size and the margins are set, because Move derives the edges and the hit
  // rectangle from them.
  Move(0, 0);
  SelectFrame(ButtonFrameNormal);
}

void Button::ReloadImage(const std::string& file) {
  // A button on a shared image does nothing here, so the other users of that image keep their
  // picture.
  if (m_OwnImage) m_OwnImage->ReloadFile(file);
}

// The margins are remembered so that Move can apply them again at the new position.
void Button::SetHitMargins(int left, int rightMargin, int top, int bottomMargin) {
  marginLeft = left;
  marginRight = rightMargin;
  marginTop = top;
  marginBottom = bottomMargin;
  hitLeft = x + left;
  hitTop = y + top;
  hitRight = x + cellWidth - rightMargin;
  hitBottom = y + cellHeight - bottomMargin;
}

void Button::Move(int newX, int newY) {
  x = newX;
  y = newY;
  right = x + cellWidth;
  bottom = y + cellHeight;
  SetHitMargins(marginLeft, marginRight, marginTop, marginBottom);
}

void Button::Press() {
  clickSound.PlayButton();
  if (enabled && visible) {
    pressed = true;
    animating = false;
    animationDelayCounter = 0;
  }
}

void Button::Release() {
  if (enabled && visible) pressed = false;
}

void Button::HoverEnter() {
  // Repeated calls while the mouse stays must not restart the animation at its first frame.
  if (hover) return;
  if (animationFrameCount > 0) {
    animating = true;
    animationFrame = 1;
  }
  hover = true;
}

void Button::HoverLeave() {
  if (animating) {
    animating = false;
    animationDelayCounter = 0;
  }
  hover = false;
  pressed = false;
}

void Button::StartAnimation() { animating = true; }

void Button::SelectFrame(int frame) {
  // A strip 200 wide with cells of 50 has 4 per row, so frame 5 is column 1 of row 1. With no
  // image or too narrow a strip the source becomes empty, which avoids dividing by zero and makes
  // Draw skip the blit.
  const int perRow = (m_Image && cellWidth > 0) ? m_Image->Width() / cellWidth : 0;
  if (perRow <= 0) {
    source = KitRect{};
    return;
  }
  const int left = (frame % perRow) * cellWidth;
  const int top = (frame / perRow) * cellHeight;
  source = KitRect{left, top, left + cellWidth, top + cellHeight};
}

// The order of the tests is the priority: disabled, pressed, animation, then hover.
int Button::NextFrame() {
  if (!enabled) return hasDisabledFrame ? ButtonFrameDisabled : ButtonFrameNormal;
  if (pressed) return hasPressedFrame ? ButtonFramePressed : ButtonFrameHover;
  // StartAnimation can set the flag on a strip without animation frames; it is dropped before it
  // can select a cell past the static ones.
  if (animating && animationFrameCount <= 0) animating = false;
  if (animating && (hover || animatesWithoutHover)) {
    const int frame = staticFrames + animationFrame;
    // A delay of 2 shows each frame for 3 draws. After the last frame the animation stops and is
    // rewound to 1.
    if (++animationDelayCounter > animationDelay) {
      animationDelayCounter = 0;
      if (++animationFrame > animationFrameCount) {
        animating = false;
        animationFrame = 1;
      }
    }
    return frame;
  }
  return hover ? ButtonFrameHover : ButtonFrameNormal;
}

void Button::Draw(KitSurface* target) {
  SelectFrame(NextFrame());
  if (m_Image && source.Width() > 0) m_Image->DrawTransparent(target, x, y, &source);
}

// A user value of -1 selects the plain callback; another value selects the value-taking one and is
// passed to it.
void Button::CallLeftClick() {
  if (userValue == -1)
    onLeftClick();
  else
    onLeftClickValue(userValue);
}

void Button::CallRightClick() {
  if (userValue == -1)
    onRightClick();
  else
    onRightClickValue(userValue);
}

void Button::CallHover() {
  if (userValue == -1)
    onHover();
  else
    onHoverValue(userValue);
}

void Button::CallHeld() {
  if (userValue == -1)
    onHeld();
  else
    onHeldValue(userValue);
}
