/*
 * Steps an integer from the mouse and draws it between two arrows. HandleMouse works once per
 * input pass: it first performs the step due for the arrow recorded in the pass before, then tests
 * the mouse against both arrows and records their new state, and last calls the callback. A press
 * therefore changes the value one pass later, even if the button is up again by then. Draw shows
 * the arrow states HandleMouse left behind and takes the text and its position from ValueText and
 * ValueTextLeft.
 */
#include "shell/gui/Spinner.h"

#include <cstdio>

#include "db/QueryText.h"
#include "platform/KitClock.h"
#include "shell/gui/ListDrawing.h"
#include "shell/gui/WidgetPicture.h"

namespace {

constexpr int kInitialRepeatPeriod = 150;
constexpr int kFastRepeatPeriod = 25;
constexpr int kStepsBeforeFastRepeat = 5;
constexpr int kMoneyRightInset = 2;
constexpr int kValueTextSize = 32;
enum ArrowCell {
  ArrowNormal = 0,
  ArrowHover = 1,
  ArrowPressed = 2,
  ArrowDisabled = 3,
  ArrowCellsPerArrow = 4
};

}  // namespace

void Spinner::Load(KitScreen* screen, const std::string& image, int newX, int newY, int newWidth,
                   int newHeight, int newArrowWidth, int newMinimum, int newMaximum, int newValue,
                   const BitmapFont* font) {
  LoadWidgetPicture(&m_Image, screen, image, KitMemoryAny);
  m_Font = font;
  x = newX;
  y = newY;
  width = newWidth;
  height = newHeight;
  right = x + width;
  bottom = y + height;
  arrowWidth = newArrowWidth;
  minimum = newMinimum;
  maximum = newMaximum;
  value = newValue;
  enabled = visible = true;
  held = false;
  heldArrow = SpinnerNoArrow;
  repeatPeriod = kInitialRepeatPeriod;
  stepCount = 0;
  lastStepTick = KitTicks();
  // Load turns the money display off, so a caller that wants it sets moneyDisplay and
  // moneyMultiplier afterwards.
  moneyDisplay = false;
  moneyMultiplier = 1;
  ResetArrows();
}

void Spinner::Decrement() {
  clickSound.PlayToggle();
  if (value > minimum) --value;
}

void Spinner::Increment() {
  clickSound.PlayToggle();
  if (value < maximum) ++value;
}

void Spinner::ResetArrows() {
  for (SpinnerArrowState& a : arrows) a = SpinnerArrowState{};
  // With no arrow pressed nothing may go on repeating.
  heldArrow = SpinnerNoArrow;
}

bool Spinner::HandleMouse(const MouseState& mouse) {
  // Repeat: the held arrow steps when its period has passed since the last step.
  if (heldArrow == SpinnerNoArrow) {
    // Once no arrow is held the slow period returns, so the next hold speeds up afresh.
    repeatPeriod = kInitialRepeatPeriod;
    stepCount = 0;
  } else {
    const uint32_t now = KitTicks();
    // The unsigned subtraction keeps the elapsed time right when the tick counter wraps past zero.
    if (now - lastStepTick > static_cast<uint32_t>(repeatPeriod)) {
      if (heldArrow == SpinnerMinus)
        Decrement();
      else
        Increment();
      lastStepTick = now;
      if (stepCount < kStepsBeforeFastRepeat) ++stepCount;
      if (stepCount == kStepsBeforeFastRepeat) repeatPeriod = kFastRepeatPeriod;
    }
  }

  const int lefts[2] = {x, x + width - arrowWidth};
  bool onArrow = false;
  bool anyPressed = false;
  for (int i = 0; i < 2; ++i) {
    SpinnerArrowState& a = arrows[i];
    // PointInRect includes all four edges, so touching arrows share a column of pixels; testing
    // onArrow first gives that column to minus alone.
    if (onArrow || !PointInRect(mouse.x, mouse.y, lefts[i], y, lefts[i] + arrowWidth, y + height)) {
      a = SpinnerArrowState{};
      continue;
    }
    onArrow = true;
    if (mouse.Left()) {
      // A fresh press steps in the next pass however soon it follows the
      // last step: every click counts, only a held arrow waits its period.
      if (heldArrow != i) lastStepTick = KitTicks() - static_cast<uint32_t>(repeatPeriod) - 1;
      a.pressed = true;
      a.hover = false;
      heldArrow = i;
      anyPressed = true;
    } else {
      a.hover = true;
      a.pressed = false;
      heldArrow = SpinnerNoArrow;
    }
  }
  // held still describes the previous pass here, so the report comes once, on release or on
  // leaving the arrows. Sliding straight from one arrow to the other with the button down reports
  // nothing.
  const bool report = held && (!mouse.Left() || !onArrow);
  held = anyPressed;
  if (!onArrow) heldArrow = SpinnerNoArrow;
  // Last: the callback may refill or clear this very layer.
  if (report) callback();
  return onArrow;
}

void Spinner::ValueText(char* dest, int size) const {
  if (moneyDisplay) {
    char money[kValueTextSize];
    // The product is formed in double, so a large value times the multiplier cannot overflow an
    // int.
    FormatThousands(money, static_cast<double>(value) * moneyMultiplier, true);
    std::snprintf(dest, size, "%s", money);
  } else if (seasonDisplay) {
    std::snprintf(dest, size, "%d-%d", value, value + 1);
  } else {
    std::snprintf(dest, size, "%d", value);
  }
}

int Spinner::ValueTextLeft() const {
  char text[kValueTextSize];
  ValueText(text, sizeof text);
  const int textWidth = AlignedTextWidth(m_Font, text);
  if (moneyDisplay) return x + width - arrowWidth - textWidth - kMoneyRightInset;
  // Centred between the arrows: with x 100, width 100, arrows of 20 and a text of 30 pixels, the
  // text starts at 120 + (60 - 30) / 2 = 135.
  const int boxWidth = width - 2 * arrowWidth;
  return x + arrowWidth + (boxWidth - textWidth) / 2;
}

void Spinner::Draw(KitSurface* target) {
  if (!target) return;
  const int boxWidth = width - 2 * arrowWidth;
  if (!m_Image.Empty()) {
    const KitRect box{0, 0, boxWidth, height};
    m_Image.DrawTransparent(target, x + arrowWidth, y, &box);
    const int lefts[2] = {x, x + width - arrowWidth};
    for (int i = 0; i < 2; ++i) {
      const SpinnerArrowState& a = arrows[i];
      const int state =
          !enabled ? ArrowDisabled : (a.pressed ? ArrowPressed : (a.hover ? ArrowHover : ArrowNormal));
      // With a box of 60 and arrows of 20 pixels, the pressed plus cell starts at 60 + (1 * 4 + 2)
      // * 20 = 180.
      const int cellLeft = boxWidth + (i * ArrowCellsPerArrow + state) * arrowWidth;
      const KitRect src{cellLeft, 0, cellLeft + arrowWidth, height};
      m_Image.DrawTransparent(target, lefts[i], y, &src);
    }
  }
  char text[kValueTextSize];
  ValueText(text, sizeof text);
  DrawAlignedText(m_Font, target, text, ValueTextLeft(), y, TextAlignLeft);
}
