#pragma once
#include "shell/gui/Widget.h"

// The one-line text input. Its layer moves the keyboard focus (click release,
// Tab) and calls the callback on Enter; other characters go to HandleKey.
class TextField : public Widget {
public:
    WidgetCallback callback = NoAction;  // Enter typed while focused
    bool enabled = true;
    bool visible = true;
    bool armed = false;  // a press started inside the field
    bool focused = false;
    int left = 0, top = 0, right = 0, bottom = 0;  // the box

    virtual void HandleKey(int character) = 0;
    virtual void Draw(KitSurface* target) = 0;
};
