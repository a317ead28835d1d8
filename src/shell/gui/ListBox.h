#pragma once
#include "shell/gui/ListDrawing.h"
#include "shell/gui/Widget.h"

class BitmapFont;
class KitScreen;

constexpr int kListBoxMaxRows = 30;
constexpr int kListBoxMaxColumns = 30;
constexpr int kListBoxCellSize = 100;

// A short fixed list of up to 30 rows drawn with a row image (frames: 1 normal,
// 2 selected, 3 hover) and up to 30 text columns. Selects on the release of a
// click. Screens fill it with AddCell and may rewrite cells directly.
class ListBox : public Widget {
 public:
  WidgetCallback selectCallback = NoAction;
  bool enabled = true;
  bool visible = true;
  bool pressed = false;
  int selectedRow = -1;
  int hoverRow = -1;
  char cells[kListBoxMaxRows][kListBoxMaxColumns][kListBoxCellSize] = {};
  int columnX[kListBoxMaxColumns] = {};
  int columnAlignment[kListBoxMaxColumns] = {};
  int rowCount = 0;
  int columnCount = 0;
  int x = 0, y = 0, right = 0, bottom = 0;
  int rowWidth = 0;
  int rowHeight = 0;
  int textOffsetX = 5;
  int textOffsetY = 0;
  int rowGap = 0;

  void Load(KitScreen* screen, const std::string& rowImage, int x, int y, int rowWidth, int rowHeight,
            const BitmapFont* font);
  // Column -1 starts a new row (at most 30); any other column sets that cell of the last row.
  void AddCell(int column, const char* text);
  // A column's x offset within the row and its alignment (at most 30 columns).
  void AddColumn(int offsetX, int alignment);
  void Move(int newX, int newY);
  void SetTextOffset(int offsetX, int offsetY);
  void SetRowSpacing(int gap);
  int Pitch() const { return rowHeight + rowGap; }

  // Offered the mouse while visible and enabled; true when it is over the list.
  virtual bool HandleMouse(const MouseState& mouse);
  virtual void Draw(KitSurface* target);

 private:
  FrameStrip m_RowImage;
  const BitmapFont* m_Font = nullptr;
};
