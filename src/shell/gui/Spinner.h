#pragma once
#include <cstdint>

#include "platform/KitSurface.h"
#include "shell/gui/ClickSound.h"
#include "shell/gui/Widget.h"

class BitmapFont;
class KitScreen;

enum SpinnerArrow { SpinnerNoArrow = -1, SpinnerMinus = 0, SpinnerPlus = 1 };

struct SpinnerArrowState {
  bool hover = false;
  bool pressed = false;
};

// An integer stepped between a minimum and a maximum by minus and plus arrows:
// every click steps once, however quick, and a held arrow repeats (every
// 150 ms, from the fifth step every 25 ms); the callback reports the value
// when the arrow is let go. It can show its value as money (value x
// multiplier, with the euro sign) or as the season that starts in that year.
// Image: the value box, then eight arrow cells (minus normal, hover, pressed,
// disabled, then the same for plus).
class Spinner : public Widget {
 public:
  WidgetCallback callback = NoAction;
  bool enabled = true;
  bool visible = true;
  bool held = false;  // an arrow was pressed in the last pass
  int value = 0;
  int maximum = 0;
  int minimum = 0;
  bool moneyDisplay = false;
  int moneyMultiplier = 1;
  bool seasonDisplay = false;  // a season's first year, shown "2007-2008"
  ClickSound clickSound;
  int x = 0, y = 0, right = 0, bottom = 0;
  int width = 0, height = 0;
  int arrowWidth = 0;
  SpinnerArrowState arrows[2];
  uint32_t lastStepTick = 0;
  int heldArrow = SpinnerNoArrow;
  int repeatPeriod = 150;
  int stepCount = 0;

  void Load(KitScreen* screen, const std::string& image, int x, int y, int width, int height, int arrowWidth,
            int minimum, int maximum, int value, const BitmapFont* font);
  void Decrement();
  void Increment();
  // The text the value box shows.
  void ValueText(char* dest, int size) const;
  // The x where the value text starts.
  int ValueTextLeft() const;

  // Offered the mouse while visible and enabled; true when it is on an arrow.
  virtual bool HandleMouse(const MouseState& mouse);
  // Clears hover and pressed of both arrows; no arrow stays held.
  virtual void ResetArrows();
  virtual void Draw(KitSurface* target);

 private:
  KitSurface m_Image;
  const BitmapFont* m_Font = nullptr;
};
