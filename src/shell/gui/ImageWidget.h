#pragma once
#include <string>

#include "platform/KitRect.h"
#include "platform/KitSurface.h"
#include "shell/gui/Widget.h"

class KitScreen;

// The source rectangle of frame n (1-based) of a strip of cells: a horizontal
// strip when the cell is narrower than the picture (frame n starts at x =
// cell width x (n - 1)), else a vertical one (at y = cell height x (n - 1)).
// Frame 0 or less is an empty rectangle.
KitRect StripFrameRect(const KitSurface& strip, int cellWidth, int cellHeight, int frame);

// One frame of an image strip (logos, flags, icons, state lamps). It takes no
// mouse input. Callers set the frame and the visible byte directly.
class ImageWidget : public Widget {
 public:
  int frame = 1;  // 1-based
  int frameCount = 1;
  bool visible = true;
  int cellWidth = 0, cellHeight = 0;
  int x = 0, y = 0, right = 0, bottom = 0;

  // Loads the strip (colour key 0) at (x, y); frame 1, visible. Cell size 0, 0
  // means the whole picture. A picture that cannot be read draws nothing.
  void Load(KitScreen* screen, const std::string& file, int newX, int newY, int cellW, int cellH, int frames);
  // Replaces the picture, keeping the place; frame 1.
  void Reload(KitScreen* screen, const std::string& file, int cellW, int cellH, int frames);
  void Move(int newX, int newY);
  KitSurface* Surface() { return &m_Image; }

  // The current frame's cell, colour-keyed, at (x, y).
  virtual void Draw(KitSurface* target);

 private:
  KitSurface m_Image;
};
