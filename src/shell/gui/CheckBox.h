#pragma once
#include <memory>

#include "platform/KitSurface.h"
#include "shell/gui/ClickSound.h"
#include "shell/gui/Widget.h"

class KitScreen;

// Tile frames of a check box (cell 0 is never drawn).
enum CheckBoxFrame { CheckBoxUnchecked = 1, CheckBoxChecked = 2, CheckBoxDisabled = 3 };

// An on/off box drawn from a tile set of four cells. The layer's input pass
// presses it and toggles it on a release over it. A radio row is built by the
// screens' own callbacks, which untick the other boxes.
class CheckBox : public Widget {
 public:
  WidgetCallback callback = NoAction;
  bool callCallback = false;  // call the callback when the user toggles it
  bool enabled = true;
  bool visible = true;
  bool pressed = false;
  bool hover = false;
  bool checked = false;
  int x = 0, y = 0, right = 0, bottom = 0;
  ClickSound clickSound;
  int width = 0, height = 0;

  void Load(KitScreen* screen, const std::string& tileImage, int width, int height, bool checked);
  // The same on a sprite owned by someone else (a tile skin).
  void InitShared(KitSprite* sprite, int width, int height, bool checked);
  void Move(int newX, int newY);
  int Frame() const { return !enabled ? CheckBoxDisabled : (checked ? CheckBoxChecked : CheckBoxUnchecked); }

  virtual void Draw(KitSurface* target);

 private:
  std::unique_ptr<KitTile> m_Tile;
  std::unique_ptr<KitSprite> m_OwnSprite;
  KitSprite* m_Sprite = nullptr;
};
