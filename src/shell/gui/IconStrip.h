#pragma once
#include "shell/gui/Widget.h"

// Up to 50 small icons from one sheet, each with its own frame and position.
// It takes no mouse input.
class IconStrip : public Widget {
public:
    bool visible = true;

    virtual void Draw(KitSurface* target) = 0;
};
