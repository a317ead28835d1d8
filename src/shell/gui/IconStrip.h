#pragma once
#include <array>
#include <string>

#include "platform/KitSurface.h"
#include "shell/gui/Widget.h"

class KitScreen;

constexpr int kIconStripMaxIcons = 50;

// Up to 50 small icons from one sheet, each with its own frame (1-based) and
// position, optionally cycling all icons through the frames (callers switch
// that on with animate, running and delay). Icons are indexed from 0 in the
// order they were added. It takes no mouse input.
class IconStrip : public Widget {
 public:
  bool visible = true;
  std::array<bool, kIconStripMaxIcons> iconVisible{};
  std::array<int, kIconStripMaxIcons> iconFrame{};
  int iconCount = 0;
  int framesPerIcon = 1;
  int cellWidth = 0, cellHeight = 0;
  bool animate = false;
  bool running = false;
  int delay = 0;  // draws between two frame steps
  int delayCounter = 0;
  std::array<int, kIconStripMaxIcons> iconX{};
  std::array<int, kIconStripMaxIcons> iconY{};

  // Loads the sheet (colour key 0), a strip by the same rule as an image strip.
  void Load(KitScreen* screen, const std::string& file, int cellW, int cellH, int frames);
  // False, with nothing added, when the strip already holds 50 icons.
  bool AddIcon(int x, int y, int frame, bool shown);
  void SetIconPosition(int index, int x, int y);

  // Steps the animation when it runs, then draws every visible icon's frame.
  virtual void Draw(KitSurface* target);

 private:
  KitSurface m_Sheet;
};
