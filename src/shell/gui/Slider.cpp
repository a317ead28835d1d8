#include "shell/gui/Slider.h"

KitRect Slider::ThumbRect() const
{
    KitRect r;
    r.left = x + (trackWidth - thumbWidth) * value / maximum;
    r.top = y;
    r.right = r.left + thumbWidth;
    r.bottom = y + height;
    return r;
}

void Slider::BeginDrag()
{
    if (enabled && visible)
        dragged = true;
}

void Slider::EndDrag()
{
    if (enabled && visible)
        dragged = false;
}

void Slider::HoverEnter()
{
    hover = true;
}

void Slider::HoverLeave()
{
    hover = false;
    dragged = false;
}

void Slider::SetValueFromX(int mouseX)
{
    if (mouseX < x)
        value = 0;
    else if (mouseX > x + trackWidth)
        value = maximum;
    else
        value = (mouseX - x) * maximum / trackWidth;
    if (step > 0) {
        const int r = value % step;
        if (r != 0)
            value = r > step / 2 ? value + step - r : value - r;
    }
}
