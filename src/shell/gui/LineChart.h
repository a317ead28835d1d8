#pragma once
#include "shell/gui/Widget.h"

// Up to 10 series of integer points with axes, ticks and labels.
// It takes no mouse input.
class LineChart : public Widget {
public:
    bool visible = true;

    virtual void Draw(KitSurface* target) = 0;
};
