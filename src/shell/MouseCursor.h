#pragma once
#include "platform/KitSurface.h"
#include "shell/gui/Widget.h"

class KitInput;
class KitScreen;

enum CursorShape { CursorArrow = 0, CursorHand = 1, CursorBusy = 2 };

// The mouse cursor the program draws itself, on top of every frame, from a
// sheet of three 16 x 20 shapes in one row (arrow, hand, busy). While busy
// requests are pending the busy shape stays and the buttons read as released.
class MouseCursor {
 public:
  // Keeps the input object; loads the sheet (colour key 0); shape arrow.
  void Load(KitScreen* screen, KitInput* input, const std::string& sheetFile);
  // Polls the input: position and buttons (byte 0 left, byte 1 right).
  MouseState Poll();
  void Draw(KitSurface* target) const;
  // Takes effect only while no busy request is pending.
  void SetShape(int shape);
  // Busy requests nest; returns the new count.
  int BeginBusy();
  void EndBusy();

  int Shape() const { return m_Shape; }
  int BusyCount() const { return m_BusyCount; }

 private:
  KitInput* m_Input = nullptr;
  KitSurface m_Sheet;
  int m_BusyCount = 0;
  int m_X = 0;
  int m_Y = 0;
  int m_Shape = CursorArrow;
  bool m_Left = false;
  bool m_Right = false;
};

extern MouseCursor* g_Cursor;
