#pragma once
#include "shell/gui/Widget.h"

// One frame of an image strip (logos, flags, icons, title strips).
class ImageWidget : public Widget {
public:
    int frame = 1;  // 1-based
    int frameCount = 1;
    bool visible = true;
    int cellWidth = 0, cellHeight = 0;
    int x = 0, y = 0, right = 0, bottom = 0;

    void Move(int newX, int newY);
    // The current frame's cell, colour-keyed, at (x, y).
    virtual void Draw(KitSurface* target) = 0;
};
