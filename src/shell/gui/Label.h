#pragma once
#include "shell/gui/Widget.h"

// One text in one bitmap font, aligned on a point or wrapped into a column.
class Label : public Widget {
public:
    bool visible = true;

    virtual void Draw(KitSurface* target) = 0;
};
