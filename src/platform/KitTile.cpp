// Tile sets (a picture cut into equal cells) and the sprites that draw one cell.
#include "platform/KitSurface.h"

int KitTile::Create(KitScreen* screen, const std::string& fileName, int cellWidth, int cellHeight,
                    int cellCount, int memoryKind) {
  if (cellWidth <= 0 || cellHeight <= 0 || cellCount <= 0) return -1;
  if (LoadFile(screen, fileName, memoryKind) < 0) return -1;
  return SetCells(cellWidth, cellHeight, cellCount);
}

int KitTile::SetCells(int cellWidth, int cellHeight, int cellCount) {
  if (cellWidth <= 0 || cellHeight <= 0 || cellCount <= 0) return -1;
  m_CellWidth = cellWidth;
  m_CellHeight = cellHeight;
  m_CellCount = cellCount;
  return 0;
}

bool KitTile::CellRect(int frame, KitRect* rect) const {
  if (frame < 0 || frame >= m_CellCount || m_CellWidth <= 0 || m_CellHeight <= 0) return false;
  // Cells run left to right in rows as wide as the picture holds.
  const int perRow = Width() / m_CellWidth > 0 ? Width() / m_CellWidth : 1;
  const int left = (frame % perRow) * m_CellWidth;
  const int top = (frame / perRow) * m_CellHeight;
  // A cell that the picture does not reach is not drawable.
  if (left >= Width() || top >= Height()) return false;
  *rect = KitRect{left, top, left + m_CellWidth, top + m_CellHeight};
  return true;
}

void KitSprite::Draw(KitSurface* target, int blitKind) const {
  KitRect cell;
  if (!m_Tile || !m_Tile->CellRect(m_Frame, &cell)) return;
  if (blitKind == KitBlitTransparent)
    m_Tile->DrawTransparent(target, m_X, m_Y, &cell);
  else
    m_Tile->Draw(target, m_X, m_Y, &cell);
}
