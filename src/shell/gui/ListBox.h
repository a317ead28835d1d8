#pragma once
#include "shell/gui/Widget.h"

// A short fixed list of rows drawn with a row image; selects on release.
class ListBox : public Widget {
public:
    bool enabled = true;
    bool visible = true;

    // Offered the mouse; true when it is over the list.
    virtual bool HandleMouse(const MouseState& mouse) = 0;
    virtual void Draw(KitSurface* target) = 0;
};
