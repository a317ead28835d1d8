/*
 * Loads one image for a group of buttons and copies common callbacks and margins onto each.
 */
#include "shell/gui/ButtonTemplate.h"

#include "shell/gui/Button.h"
#include "shell/gui/WidgetPicture.h"

void ButtonTemplate::Load(KitScreen* screen, const std::string& file) {
  LoadWidgetPicture(&m_Image, screen, file, KitMemoryAny);
  marginLeft = marginTop = marginRight = marginBottom = 0;
}

void ButtonTemplate::Stamp(Button* button, int userValue) const {
  button->onLeftClickValue = onLeftClick;
  button->onRightClickValue = onRightClick;
  button->onHoverValue = onHover;
  button->onHeldValue = onHeld;
  button->userValue = userValue;
  // Stamp belongs after the button's InitShared, which resets the user value and the margins.
  button->SetHitMargins(marginLeft, marginRight, marginTop, marginBottom);
}
