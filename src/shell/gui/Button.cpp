#include "shell/gui/Button.h"

void Button::SetHitMargins(int left, int rightMargin, int top, int bottomMargin)
{
    marginLeft = left;
    marginRight = rightMargin;
    marginTop = top;
    marginBottom = bottomMargin;
    hitLeft = x + left;
    hitTop = y + top;
    hitRight = x + cellWidth - rightMargin;
    hitBottom = y + cellHeight - bottomMargin;
}

void Button::Move(int newX, int newY)
{
    x = newX;
    y = newY;
    right = x + cellWidth;
    bottom = y + cellHeight;
    SetHitMargins(marginLeft, marginRight, marginTop, marginBottom);
}

void Button::Press()
{
    clickSound.PlayButton();
    if (enabled && visible) {
        pressed = true;
        animating = false;
        animationDelayCounter = 0;
    }
}

void Button::Release()
{
    if (enabled && visible)
        pressed = false;
}

void Button::HoverEnter()
{
    if (hover)
        return;
    if (animationFrameCount > 0) {
        animating = true;
        animationFrame = 1;
    }
    hover = true;
}

void Button::HoverLeave()
{
    if (animating) {
        animating = false;
        animationDelayCounter = 0;
    }
    hover = false;
    pressed = false;
}

void Button::StartAnimation()
{
    animating = true;
}

void Button::CallLeftClick()
{
    if (userValue == -1)
        onLeftClick();
    else
        onLeftClickValue(userValue);
}

void Button::CallRightClick()
{
    if (userValue == -1)
        onRightClick();
    else
        onRightClickValue(userValue);
}

void Button::CallHover()
{
    if (userValue == -1)
        onHover();
    else
        onHoverValue(userValue);
}

void Button::CallHeld()
{
    if (userValue == -1)
        onHeld();
    else
        onHeldValue(userValue);
}
