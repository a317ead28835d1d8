#pragma once
#include <memory>
#include <string>

#include "platform/KitSurface.h"
#include "shell/gui/Widget.h"

class KitScreen;

// A shared image, or a tile set with a sprite on it, kept alive in a layer for
// the widgets drawn from it (buttons built with Button::InitShared, check
// boxes). The layer frees skins after every other kind; they are never drawn.
class Skin : public Widget {
 public:
  int width = 0, height = 0;  // of the picture
  bool tiles = false;

  // An image skin: the picture with colour key 0; width and height are its size.
  void LoadImage(KitScreen* screen, const std::string& file);
  // A tile skin: the picture cut into cells, and a sprite on it.
  void LoadTiles(KitScreen* screen, const std::string& file, int cellW, int cellH, int cellCount);
  // Null for a skin of the other sort.
  KitSurface* Image() { return tiles ? nullptr : m_Image.get(); }
  KitSprite* Sprite() { return tiles ? m_Sprite.get() : nullptr; }

 private:
  std::unique_ptr<KitSurface> m_Image;
  std::unique_ptr<KitTile> m_Tiles;
  std::unique_ptr<KitSprite> m_Sprite;
};
