#pragma once
#include <string>

#include "shell/gui/ClickSound.h"
#include "shell/gui/Widget.h"

// A push button: one frame of an image strip chosen by its state, up to eight
// callbacks (a plain set, used while the user value is -1, and a set that
// receives the user value), an optional one-shot hover animation and a tooltip.
// The layer's input pass drives hover, press and release.
class Button : public Widget {
public:
    // Plain callbacks (user value -1).
    WidgetCallback onLeftClick = NoAction;
    WidgetCallback onRightClick = NoAction;
    WidgetCallback onHover = NoAction;
    WidgetCallback onHeld = NoAction;
    // Value-taking callbacks (any other user value).
    WidgetValueCallback onLeftClickValue = NoAction;
    WidgetValueCallback onRightClickValue = NoAction;
    WidgetValueCallback onHoverValue = NoAction;
    WidgetValueCallback onHeldValue = NoAction;
    int userValue = -1;

    bool enabled = true;
    bool visible = true;
    bool animating = false;
    bool pressed = false;
    bool hover = false;
    int animationFrameCount = 0;  // total frames minus static frames
    int animationFrame = 0;       // 1-based position in the animation
    int animationDelayCounter = 0;

    // The area that reacts to the mouse (edges included).
    int hitLeft = 0, hitTop = 0, hitRight = 0, hitBottom = 0;
    std::string tooltip;  // at most 102 characters

    int x = 0, y = 0, right = 0, bottom = 0;
    int cellWidth = 0, cellHeight = 0;
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;

    ClickSound clickSound;

    void SetHitMargins(int left, int rightMargin, int top, int bottomMargin);
    void Move(int newX, int newY);
    void Press();
    void Release();
    void HoverEnter();
    void HoverLeave();
    void StartAnimation();

    // The callbacks of the set in use.
    void CallLeftClick();
    void CallRightClick();
    void CallHover();
    void CallHeld();

    virtual void Draw(KitSurface* target) = 0;
};
