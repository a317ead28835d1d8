#pragma once
#include "shell/gui/Widget.h"

// The table widget: header, rows, scroll arrows; selects on press, calls back on release.
class Grid : public Widget {
public:
    bool enabled = true;
    bool visible = true;

    // Offered the mouse; true when it took it.
    virtual bool HandleMouse(const MouseState& mouse) = 0;
    virtual void Draw(KitSurface* target) = 0;
};
