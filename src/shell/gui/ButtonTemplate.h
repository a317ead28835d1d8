#pragma once
#include <string>

#include "platform/KitSurface.h"
#include "shell/gui/Widget.h"

class Button;
class KitScreen;

// The shared image and value-taking callbacks of a row of like buttons (one
// per player, one per jersey number ...). Each button of the row is built on
// the template's image (Button::InitShared) and stamped with its own user
// value, which its callbacks receive. Kept in a layer so that it is freed after
// the buttons built on it; never drawn.
class ButtonTemplate : public Widget {
 public:
  WidgetValueCallback onLeftClick = NoAction;
  WidgetValueCallback onRightClick = NoAction;
  WidgetValueCallback onHover = NoAction;
  WidgetValueCallback onHeld = NoAction;
  int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;

  // Loads the shared image (colour key 0); margins 0.
  void Load(KitScreen* screen, const std::string& file);
  KitSurface* Image() { return &m_Image; }

  // Gives the button the template's callbacks as its value set, the user
  // value, and the template's hit margins.
  void Stamp(Button* button, int userValue) const;

 private:
  KitSurface m_Image;
};
