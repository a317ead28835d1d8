#pragma once
#include "platform/KitRect.h"
#include "platform/KitSurface.h"
#include "shell/gui/Widget.h"

class KitScreen;

// A value 0..maximum set by dragging a thumb along a track, snapped to a step.
// The layer's input pass runs the drag (with the mouse captured) and calls the
// callback when it ends. Image: the track, then four thumb cells to its right
// (normal, hover, dragged, disabled).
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

  void Load(KitScreen* screen, const std::string& image, int x, int y, int trackWidth, int height,
            int thumbWidth, int maximum, int value, int step);
  // The same on an image owned by someone else (a skin).
  void InitShared(const KitSurface* image, int x, int y, int trackWidth, int height, int thumbWidth,
                  int maximum, int value, int step);

  KitRect ThumbRect() const;
  void BeginDrag();
  void EndDrag();
  void HoverEnter();
  void HoverLeave();
  // The value under mouse x, snapped to the step.
  void SetValueFromX(int mouseX);

  virtual void Draw(KitSurface* target);

 private:
  KitSurface m_OwnImage;
  const KitSurface* m_Image = nullptr;
};
