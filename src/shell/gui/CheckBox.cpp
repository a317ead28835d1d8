/*
 * Draws an on/off box as one frame of a sprite, its own or one shared with other boxes. Load
 * builds a tile and a sprite and passes the sprite to InitShared, which resets the state; Draw
 * then takes the frame from that state.
 */
#include "shell/gui/CheckBox.h"

#include "shell/gui/WidgetPicture.h"

namespace {

constexpr int kCheckBoxCells = 4;

}  // namespace

void CheckBox::Load(KitScreen* screen, const std::string& tileImage, int newWidth, int newHeight,
                    bool isChecked) {
  m_Tile = std::make_unique<KitTile>();
  if (LoadWidgetPicture(m_Tile.get(), screen, tileImage, KitMemoryAny))
    m_Tile->SetCells(newWidth, newHeight, kCheckBoxCells);
  m_OwnSprite = std::make_unique<KitSprite>();
  m_OwnSprite->SetTile(m_Tile.get());
  InitShared(m_OwnSprite.get(), newWidth, newHeight, isChecked);
}

void CheckBox::InitShared(KitSprite* sprite, int newWidth, int newHeight, bool isChecked) {
  m_Sprite = sprite;
  width = newWidth;
  height = newHeight;
  checked = isChecked;
  enabled = visible = true;
  pressed = hover = false;
  callCallback = false;
  // Needs width and height set already, as the right and bottom edges come from them.
  Move(0, 0);
}

void CheckBox::Move(int newX, int newY) {
  x = newX;
  y = newY;
  right = x + width;
  bottom = y + height;
}

void CheckBox::Draw(KitSurface* target) {
  // Without Load or InitShared there is no sprite to draw.
  if (!m_Sprite) return;
  // A shared sprite serves several boxes: place and frame it for each draw.
  m_Sprite->SetPosition(x, y);
  m_Sprite->SetFrame(Frame());
  m_Sprite->Draw(target, KitBlitTransparent);
}
