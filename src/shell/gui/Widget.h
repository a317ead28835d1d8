#pragma once
#include <cstdint>

class KitSurface;

// The mouse as one input pass of a layer sees it.
struct MouseState {
  int x = 0;
  int y = 0;
  int shape = 0;    // cursor shape, passed through to the widgets
  int buttons = 0;  // byte 0: left button down, byte 1: right button down
  bool Left() const { return (buttons & 0xFF) != 0; }
  bool Right() const { return ((buttons >> 8) & 0xFF) != 0; }
};

// Widget callbacks: plain ones, and the ones that receive a button's user value.
using WidgetCallback = void (*)();
using WidgetValueCallback = void (*)(int);

// The program's empty callbacks, for the events a widget does not need.
void NoAction();
void NoAction(int value);

// True when (x, y) lies inside the rectangle, all four edges included.
bool PointInRect(int x, int y, int left, int top, int right, int bottom);

// Common part of every widget: its id (1-based insertion number within its
// kind's list) and the links of that list. A layer owns its widgets and
// deletes them when their kind or the whole layer is cleared.
class Widget {
 public:
  Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget() = default;

  int id = 0;
  Widget* next = nullptr;
  Widget* previous = nullptr;
};

// One kind's list in a layer: widgets in insertion order, ids 1, 2, 3 ...
// restarting at 1 after a clear, and the kind's "current" and "pressed"
// references (what they mean depends on the kind).
template <class T>
class WidgetList {
 public:
  WidgetList() = default;
  WidgetList(const WidgetList&) = delete;
  WidgetList& operator=(const WidgetList&) = delete;
  virtual ~WidgetList() { Clear(); }

  T* First() const { return m_First; }
  T* Next(const T* widget) const { return widget ? static_cast<T*>(widget->next) : nullptr; }
  int Count() const { return m_Count; }

  void Append(T* widget) {
    widget->previous = m_Last;
    widget->next = nullptr;
    if (m_Last)
      m_Last->next = widget;
    else
      m_First = widget;
    m_Last = widget;
    widget->id = ++m_Count;
  }

  // Deletes every widget of the kind.
  void Clear() {
    T* widget = m_First;
    m_First = m_Last = nullptr;
    m_Count = 0;
    m_Current = m_Pressed = nullptr;
    while (widget) {
      T* following = static_cast<T*>(widget->next);
      delete widget;
      widget = following;
    }
  }

  // The widget with that id, or null.
  T* Find(int id) const {
    for (T* widget = m_First; widget; widget = static_cast<T*>(widget->next))
      if (widget->id == id) return widget;
    return nullptr;
  }

  // Draws, in list order, every visible widget.
  void DrawAll(KitSurface* target) const {
    for (T* widget = m_First; widget; widget = static_cast<T*>(widget->next))
      if (widget->visible) widget->Draw(target);
  }

  void SetCurrent(T* widget) { m_Current = widget; }
  T* Current() const { return m_Current; }
  void SetPressed(T* widget) { m_Pressed = widget; }
  T* Pressed() const { return m_Pressed; }

 private:
  T* m_First = nullptr;
  T* m_Last = nullptr;
  int m_Count = 0;
  T* m_Current = nullptr;
  T* m_Pressed = nullptr;
};
