#pragma once
#include <cstdint>
#include <string>

#include "platform/KitSurface.h"
#include "shell/gui/Label.h"
#include "shell/gui/Widget.h"

class BitmapFont;
class KitScreen;

constexpr int kTextFieldLength = 50;
constexpr uint32_t kCaretBlinkMs = 500;

// The one-line text input. Its layer moves the keyboard focus (click release,
// Tab) and calls the callback on Enter; other characters go to HandleKey, and
// when one changed the text the layer calls `changed`. Callers read the typed
// text directly.
class TextField : public Widget {
 public:
  WidgetCallback callback = NoAction;  // Enter typed while focused
  WidgetCallback changed = NoAction;   // a typed character changed the text
  bool enabled = true;
  bool visible = true;
  bool armed = false;  // a press started inside the field
  bool focused = false;
  std::string text;
  int left = 0, top = 0, right = 0, bottom = 0;  // the box
  int lengthLimit = kTextFieldLength;
  int width = 0, height = 0;
  uint32_t lastBlink = 0;  // tick of the last caret toggle
  bool caretOn = true;

  // Loads the box picture (colour key 0) and places the field at (x, y): empty,
  // enabled, visible, not focused, caret on.
  void Load(KitScreen* screen, const std::string& boxFile, int x, int y, int w, int h,
            const BitmapFont* font);

  // Only while enabled: Backspace (8) removes the last character; a blank or
  // a character of the fonts is appended, or replaces the last one when the
  // text is full; anything else is ignored.
  virtual void HandleKey(int character);
  // The box, the end of the text that fits, and the blinking caret when focused.
  virtual void Draw(KitSurface* target);

  const Label& TextLabel() const { return m_Label; }

 private:
  KitSurface m_Box;
  Label m_Label;  // draws the text; in no list
};
