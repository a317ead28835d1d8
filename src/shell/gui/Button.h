#pragma once
#include <memory>
#include <string>

#include "platform/KitRect.h"
#include "shell/gui/ClickSound.h"
#include "shell/gui/Widget.h"

class KitScreen;
class KitSurface;

constexpr int kTooltipLength = 102;

// The frames of a button's strip: cell 0 is never drawn; the static frames come
// first, the animation after them.
enum ButtonFrame {
  ButtonFrameNormal = 1,
  ButtonFrameHover = 2,
  ButtonFramePressed = 3,
  ButtonFrameDisabled = 4
};

// A push button: one frame of an image strip chosen by its state, up to eight
// callbacks (a plain set, used while the user value is -1, and a set that
// receives the user value), an optional one-shot animation and a tooltip. The
// layer's input pass drives hover, press and release.
//
// The strip is cut into cells of cell width x cell height, counted from 0 left
// to right and then top to bottom; frame n is cell n. Frames: 1 normal, 2 hover
// (also pressed with 2 static frames), 3 pressed (3 or 4 static frames),
// 4 disabled (4 static frames; otherwise a disabled button shows frame 1), then
// the animation up to the total.
class Button : public Widget {
 public:
  Button() = default;

  // Plain callbacks (user value -1). Every callback of the set in use must be
  // a function: NoAction for the events the button ignores.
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
  // The animation also plays without the mouse over the button (the toolbar's
  // menu items); otherwise it shows only while hovered.
  bool animatesWithoutHover = false;
  int animationFrameCount = 0;  // total frames minus static frames
  int animationFrame = 0;       // 1-based position in the animation
  int staticFrames = 2;         // 2, 3 or 4

  // The area that reacts to the mouse (edges included).
  int hitLeft = 0, hitTop = 0, hitRight = 0, hitBottom = 0;
  std::string tooltip;  // at most kTooltipLength characters

  int x = 0, y = 0, right = 0, bottom = 0;
  int cellWidth = 0, cellHeight = 0;
  bool hasPressedFrame = false;
  bool hasDisabledFrame = false;
  int animationDelayCounter = 0;
  int animationDelay = 0;  // draws per animation frame minus one
  int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
  KitRect source;  // the frame drawn last

  ClickSound clickSound;

  // Loads the strip (colour key 0) and sets the button up: enabled, visible,
  // at 0,0, hit rectangle = the cell, user value -1, empty tooltip. A strip
  // that cannot be read leaves the button drawing nothing (reported once).
  void Load(KitScreen* screen, const std::string& file, int cellW, int cellH, int totalFrames,
            int staticCount, int delay);
  // The same on an image owned by a template or a skin, which outlives the button.
  void InitShared(KitSurface* image, int cellW, int cellH, int totalFrames, int staticCount, int delay);
  // Re-reads the strip's pixels from another file of the same size.
  void ReloadImage(const std::string& file);
  bool SharedImage() const { return m_OwnImage == nullptr; }
  const KitSurface* Image() const { return m_Image; }

  void SetHitMargins(int left, int rightMargin, int top, int bottomMargin);
  void Move(int newX, int newY);
  // Plays the click; when enabled and visible, pressed and any animation stopped.
  void Press();
  void Release();
  void HoverEnter();
  void HoverLeave();
  void StartAnimation();
  void SelectFrame(int frame);
  // The frame of the button's state; steps the animation (one call per draw).
  int NextFrame();

  // The callbacks of the set in use.
  void CallLeftClick();
  void CallRightClick();
  void CallHover();
  void CallHeld();

  // The frame of its state, colour-keyed, at (x, y).
  virtual void Draw(KitSurface* target);

 private:
  void SetUp(int cellW, int cellH, int totalFrames, int staticCount, int delay);

  std::unique_ptr<KitSurface> m_OwnImage;
  KitSurface* m_Image = nullptr;
};
