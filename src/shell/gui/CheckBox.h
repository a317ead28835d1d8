#pragma once
#include "shell/gui/ClickSound.h"
#include "shell/gui/Widget.h"

// An on/off box. The layer's input pass presses it and toggles it on release.
class CheckBox : public Widget {
public:
    WidgetCallback callback = NoAction;
    bool callCallback = false;  // call the callback when the user toggles it
    bool enabled = true;
    bool visible = true;
    bool pressed = false;
    bool hover = false;
    bool checked = false;
    int x = 0, y = 0, right = 0, bottom = 0;
    ClickSound clickSound;

    virtual void Draw(KitSurface* target) = 0;
};
