/*
 * Keeps a small table of text cells and lets the mouse pick one of its rows. Load empties the
 * table, AddColumn places the columns, and AddCell opens a row before filling its cells. The row
 * pitch ties drawing and mouse handling together, and the bottom edge follows the row count.
 */
#include "shell/gui/ListBox.h"

#include <cstdio>

namespace {

enum ListRowFrame { ListRowNormal = 1, ListRowSelected = 2, ListRowHover = 3 };

}  // namespace

void ListBox::Load(KitScreen* screen, const std::string& rowImage, int newX, int newY, int newRowWidth,
                   int newRowHeight, const BitmapFont* font) {
  m_RowImage.Load(screen, rowImage, newRowWidth, newRowHeight, 3, KitMemoryAny);
  m_Font = font;
  rowWidth = newRowWidth;
  rowHeight = newRowHeight;
  rowCount = 0;
  columnCount = 0;
  selectedRow = -1;
  hoverRow = -1;
  pressed = false;
  visible = true;
  enabled = true;
  // Comes last because Move works out the right and bottom edges from the row size and row count
  // set above.
  Move(newX, newY);
}

void ListBox::AddCell(int column, const char* text) {
  if (column == -1) {
    if (rowCount >= kListBoxMaxRows) return;
    // The slot may still hold text from before the last Load, which resets only the count.
    for (auto& cell : cells[rowCount]) cell[0] = '\0';
    ++rowCount;
    // The last pixel row of the list: with y 100, a pitch of 20 and 3 rows it is 159, where
    // HandleMouse finds row 59 / 20 = 2.
    bottom = y + rowCount * Pitch() - 1;
    return;
  }
  if (rowCount == 0 || column < 0 || column >= kListBoxMaxColumns) return;
  std::snprintf(cells[rowCount - 1][column], kListBoxCellSize, "%s", text ? text : "");
}

void ListBox::AddColumn(int offsetX, int alignment) {
  if (columnCount >= kListBoxMaxColumns) return;
  columnX[columnCount] = offsetX;
  columnAlignment[columnCount] = alignment;
  ++columnCount;
}

void ListBox::Move(int newX, int newY) {
  x = newX;
  y = newY;
  right = x + rowWidth;
  bottom = y + rowCount * Pitch() - 1;
}

void ListBox::SetTextOffset(int offsetX, int offsetY) {
  textOffsetX = offsetX;
  textOffsetY = offsetY;
}

void ListBox::SetRowSpacing(int gap) {
  rowGap = gap;
  bottom = y + rowCount * Pitch() - 1;
}

bool ListBox::HandleMouse(const MouseState& mouse) {
  if (!PointInRect(mouse.x, mouse.y, x, y, right, bottom) || Pitch() <= 0) {
    pressed = false;
    hoverRow = -1;
    return false;
  }
  if (mouse.Left()) {
    pressed = true;
    hoverRow = -1;
    return true;
  }
  const int row = (mouse.y - y) / Pitch();
  // The row under the pointer at release counts, not the one first pressed; releasing on the row
  // already selected does not call back.
  const bool chosen = pressed && row != selectedRow;
  pressed = false;
  hoverRow = row;
  if (chosen) {
    selectedRow = row;
    // Last: the callback may refill or clear this very layer.
    selectCallback();
  }
  return true;
}

void ListBox::Draw(KitSurface* target) {
  for (int i = 0; i < rowCount; ++i) {
    const int top = y + i * Pitch();
    const int frame = i == selectedRow ? ListRowSelected : (i == hoverRow ? ListRowHover : ListRowNormal);
    m_RowImage.DrawFrame(target, frame, x, top);
    for (int c = 0; c < columnCount; ++c)
      DrawAlignedText(m_Font, target, cells[i][c], x + textOffsetX + columnX[c],
                      y + textOffsetY + i * Pitch(), columnAlignment[c]);
  }
}
