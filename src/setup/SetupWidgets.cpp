/*
 * Builds a button, places it and gives it to g_ScreenLayer; callers attach their callback through
 * the returned pointer.
 */
#include "setup/SetupWidgets.h"

#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"

Button* AddSetupButton(const char* file, int w, int h, int x, int y, const char* tooltip) {
  auto* button = new Button;
  button->Load(g_Screen, file, w, h, 4, 4, 0);
  button->Move(x, y);
  button->tooltip = tooltip;
  g_ScreenLayer->AddButton(button);
  return button;
}
