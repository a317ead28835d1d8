/*
 * Turns the input object's mouse readings into a MouseState and paints the pointer from a picture
 * sheet. Poll stores the position that Draw later uses, so a frame polls first and draws
 * afterwards. The current shape links the rest: it selects the picture, shifts the hand and, when
 * busy, masks the buttons.
 */
#include "shell/MouseCursor.h"

#include "platform/KitInput.h"

MouseCursor* g_Cursor = nullptr;

namespace {

constexpr int kCellWidth = 16;
constexpr int kCellHeight = 20;
constexpr int kShadowOffset = 3;
constexpr int kShadowAlpha = 200;
// The hand's finger tip is its hot spot.
constexpr int kHandHotX = 7;
constexpr int kHandHotY = 3;

bool IsDown(int keyState) { return keyState == 2 || keyState == 3; }

}  // namespace

void MouseCursor::Load(KitScreen* screen, KitInput* input, const std::string& sheetFile) {
  m_Input = input;
  m_Sheet.LoadFile(screen, sheetFile, KitMemorySystem);
  m_Sheet.SetColourKey(0);
  m_Shape = CursorArrow;
}

MouseState MouseCursor::Poll() {
  if (m_Input) {
    m_Input->Update();
    m_Input->MousePosition(&m_X, &m_Y);
  }
  if (m_Shape == CursorBusy || !m_Input) {
    m_Left = m_Right = false;
  } else {
    m_Left = IsDown(m_Input->KeyState(KitKeyMouseLeft));
    m_Right = IsDown(m_Input->KeyState(KitKeyMouseRight));
  }
  MouseState state;
  state.x = m_X;
  state.y = m_Y;
  state.shape = m_Shape;
  state.buttons = (m_Left ? 0x1 : 0) | (m_Right ? 0x100 : 0);
  return state;
}

void MouseCursor::Draw(KitSurface* target) const {
  // Shapes sit side by side, so the hand (1) is cut from x 16 to 32.
  const KitRect cell{kCellWidth * m_Shape, 0, kCellWidth * m_Shape + kCellWidth, kCellHeight};
  int x = m_X;
  int y = m_Y;
  if (m_Shape == CursorHand) {
    x -= kHandHotX;
    y -= kHandHotY;
  }
  m_Sheet.DrawShadow(target, x + kShadowOffset, y + kShadowOffset, &cell, kShadowAlpha);
  m_Sheet.DrawTransparent(target, x, y, &cell);
}

void MouseCursor::SetShape(int shape) {
  if (m_BusyCount == 0) m_Shape = shape;
}

int MouseCursor::BeginBusy() {
  m_Shape = CursorBusy;
  return ++m_BusyCount;
}

// The count drops before SetShape tests it: of two pending requests, the first end leaves 1 and
// the busy shape, the second reaches 0 and restores the arrow.
void MouseCursor::EndBusy() {
  if (m_BusyCount > 0) --m_BusyCount;
  SetShape(CursorArrow);
}
