#pragma once
#include "shell/gui/Widget.h"

// A drop-down list. Every visible combo box of a layer is offered the mouse in
// each pass; a click elsewhere closes it.
class ComboBox : public Widget {
public:
    bool visible = true;

    // Offered the mouse; true when the mouse is on one of its parts.
    virtual bool HandleMouse(const MouseState& mouse) = 0;
    virtual void SetOpen(bool open) = 0;
    virtual void Draw(KitSurface* target) = 0;
};
