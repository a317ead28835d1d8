#pragma once
#include <cstdint>
#include <memory>

#include "shell/gui/ClickSound.h"
#include "shell/gui/ListDrawing.h"
#include "shell/gui/Widget.h"

class BitmapFont;
class KitScreen;

constexpr int kComboMaxItems = 50;
constexpr int kComboItemSize = 100;

struct ComboItem {
  char text[kComboItemSize] = {};
  int value = 0;
};

// One of the combo box's clickable pictures: the drop-down arrow (four cells
// side by side: normal, hover, pressed, disabled) or a scroll arrow of the list
// (four cells stacked).
struct ComboPart {
  KitSurface image;
  bool pressed = false;
  bool hover = false;
  bool shown = false;  // drawn enabled
  bool present = false;
  int width = 0;
  int height = 0;
};

// A drop-down list of up to 50 items, each with an optional icon. Every visible
// combo box of a layer is offered the mouse in each pass; a click elsewhere
// closes it (the layer does that).
class ComboBox : public Widget {
 public:
  WidgetCallback callback = NoAction;  // the selection changed
  bool open = false;
  bool enabled = true;
  bool visible = true;
  ComboItem items[kComboMaxItems];
  int selectedIndex = 0;  // -1: nothing shown
  int x = 0, y = 0, right = 0, bottom = 0;
  int width = 0;
  int height = 0;  // also the height of a list row
  int listHeight = 0;
  bool hasIcons = false;
  int visibleRows = 0;
  int itemCount = 0;
  int scroll = 0;
  int hoverRow = -1;
  bool rowPressed = false;
  bool rowHoverShown = false;

  void Load(KitScreen* screen, const std::string& boxImage, int x, int y, int width, int height,
            int listHeight, const std::string& arrowImage, int arrowWidth, const std::string& scrollUpImage,
            int scrollUpHeight, const std::string& scrollDownImage, int scrollDownHeight, int visibleRows,
            const BitmapFont* font);
  void LoadWithIcons(KitScreen* screen, const std::string& boxImage, int x, int y, int width, int height,
                     int listHeight, const std::string& arrowImage, int arrowWidth,
                     const std::string& scrollUpImage, int scrollUpHeight, const std::string& scrollDownImage,
                     int scrollDownHeight, const std::string& iconStrip, int iconWidth, int iconHeight,
                     int frameCount, int visibleRows, const BitmapFont* font);
  // At most 50 items; further ones are ignored.
  void AddItem(const char* text, int value);
  // No items, scroll 0, closed; the selected index stays.
  void Clear();
  virtual void SetOpen(bool flag);
  void ToggleOpen();
  void ScrollUp();
  void ScrollDown();

  const ComboPart& ArrowPart() const { return m_Arrow; }
  const ComboPart& ScrollUpPart() const { return m_Up; }
  const ComboPart& ScrollDownPart() const { return m_Down; }
  // The list's top edge (rows start one pixel below it) and bottom edge.
  int ListTop() const { return y + height + (m_Up.present ? m_Up.height : 0); }
  int ListBottom() const { return ListTop() + listHeight; }

  // Offered the mouse; true when the mouse is on one of its parts.
  virtual bool HandleMouse(const MouseState& mouse);
  virtual void Draw(KitSurface* target);

 private:
  void DrawItem(KitSurface* target, int index, int left, int top) const;
  void UpdateScrollArrows();

  ComboClickSound m_Sound;
  ComboPart m_Arrow;
  ComboPart m_Up;
  ComboPart m_Down;
  KitSurface m_Box;
  std::unique_ptr<FrameStrip> m_Icons;
  int m_IconWidth = 0;
  int m_IconHeight = 0;
  const BitmapFont* m_Font = nullptr;
};
