#pragma once
#include <memory>
#include <vector>

#include "platform/KitSurface.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/Label.h"
#include "shell/gui/Widget.h"

class BitmapFont;
class KitScreen;

constexpr int kScrollPlaneMaxLabels = 49;
constexpr int kScrollPlaneMaxIconStrips = 9;
constexpr int kScrollPlaneStep = 5;

// A large picture with up to 49 labels and 9 icon strips rendered onto it, seen
// through a smaller viewport that screen buttons move in 5-pixel steps (cup
// brackets). It takes no mouse input.
class ScrollPlane : public Widget {
 public:
  bool visible = true;
  int viewportWidth = 0, viewportHeight = 0;
  int x = 0, y = 0, right = 0, bottom = 0;
  int scrollX = 0, scrollY = 0;
  int pictureWidth = 0, pictureHeight = 0;

  void Load(KitScreen* screen, const std::string& picture, int x, int y, int viewportWidth,
            int viewportHeight);
  // At most 49 labels (more are ignored); with the wrap flag the label wraps at the wrap width.
  void AddLabel(int x, int y, const char* text, const BitmapFont* font, int alignment, int wrapWidth,
                bool wrap);
  // The next free icon-strip slot, for the caller to add icons to; null when all 9 are taken.
  IconStrip* AddIconStrip(KitScreen* screen, const std::string& sheet, int cellWidth, int cellHeight,
                          int framesPerIcon);
  int LabelCount() const { return static_cast<int>(m_Labels.size()); }
  int IconStripCount() const { return static_cast<int>(m_IconStrips.size()); }
  Label* LabelAt(int index) { return m_Labels[index].get(); }
  IconStrip* IconStripAt(int index) { return m_IconStrips[index].get(); }

  // Re-reads the picture from its file, erasing what was rendered onto it.
  void ResetPicture();
  // Draws all labels, then all icon strips, onto the picture.
  void Render();
  // Move the viewport 5 pixels; false, without moving, at the edge.
  bool ScrollRight();
  bool ScrollLeft();
  bool ScrollDown();
  bool ScrollUp();

  const KitSurface& Picture() const { return m_Picture; }
  virtual void Draw(KitSurface* target);

 private:
  KitSurface m_Picture;
  std::vector<std::unique_ptr<Label>> m_Labels;
  std::vector<std::unique_ptr<IconStrip>> m_IconStrips;
};
