#pragma once
#include "shell/gui/Widget.h"

// An integer stepped by minus and plus arrows, repeating while an arrow is held.
class Spinner : public Widget {
public:
    WidgetCallback callback = NoAction;
    bool enabled = true;
    bool visible = true;
    bool held = false;  // an arrow was pressed in the last pass

    // Offered the mouse; true when it is on one of the arrows.
    virtual bool HandleMouse(const MouseState& mouse) = 0;
    // Clears hover and pressed of both arrows.
    virtual void ResetArrows() = 0;
    virtual void Draw(KitSurface* target) = 0;
};
