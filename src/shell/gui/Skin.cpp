/*
 * Loads a picture either as a plain image or as cells with a sprite, and sets the flag by which
 * the accessors choose between them.
 */
#include "shell/gui/Skin.h"

#include "shell/gui/WidgetPicture.h"

void Skin::LoadImage(KitScreen* screen, const std::string& file) {
  tiles = false;
  m_Image = std::make_unique<KitSurface>();
  LoadWidgetPicture(m_Image.get(), screen, file, KitMemorySystem);
  width = m_Image->Width();
  height = m_Image->Height();
}

void Skin::LoadTiles(KitScreen* screen, const std::string& file, int cellW, int cellH, int cellCount) {
  tiles = true;
  m_Tiles = std::make_unique<KitTile>();
  if (LoadWidgetPicture(m_Tiles.get(), screen, file, KitMemoryAny))
    m_Tiles->SetCells(cellW, cellH, cellCount);
  // The sprite gets a plain pointer to the tile set, which the skin itself owns.
  m_Sprite = std::make_unique<KitSprite>();
  m_Sprite->SetTile(m_Tiles.get());
  width = m_Tiles->Width();
  height = m_Tiles->Height();
}
