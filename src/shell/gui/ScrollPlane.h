#pragma once
#include "shell/gui/Widget.h"

// A large picture with labels and icons rendered onto it, seen through a viewport.
// It takes no mouse input.
class ScrollPlane : public Widget {
public:
    bool visible = true;

    virtual void Draw(KitSurface* target) = 0;
};
