#pragma once
#include "shell/gui/Widget.h"

// Up to 30 horizontal bars whose lengths show values.
// It takes no mouse input.
class ValueBars : public Widget {
public:
    bool visible = true;

    virtual void Draw(KitSurface* target) = 0;
};
