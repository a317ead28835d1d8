#pragma once
#include "platform/KitRect.h"
#include "shell/gui/Widget.h"

// A value 0..maximum set by dragging a thumb along a track, snapped to a step.
// The layer's input pass runs the drag and calls the callback when it ends.
class Slider : public Widget {
public:
    WidgetCallback callback = NoAction;
    bool enabled = true;
    bool visible = true;
    bool dragged = false;
    bool hover = false;
    int value = 0;
    int maximum = 1;
    int step = 1;
    int x = 0, y = 0, right = 0, bottom = 0;
    int trackWidth = 0, thumbWidth = 0, height = 0;

    KitRect ThumbRect() const;
    void BeginDrag();
    void EndDrag();
    void HoverEnter();
    void HoverLeave();
    // The value under mouse x, snapped to the step.
    void SetValueFromX(int mouseX);

    virtual void Draw(KitSurface* target) = 0;
};
