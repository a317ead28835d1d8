/*
 * Shows part of a large picture through a viewport. Labels and icon strips are collected first,
 * and Render draws them into the picture itself, so Draw only copies the rectangle at the scroll
 * position. Scrolling therefore needs no new Render, while a changed label does.
 */
#include "shell/gui/ScrollPlane.h"

#include "shell/gui/WidgetPicture.h"

void ScrollPlane::Load(KitScreen* screen, const std::string& picture, int newX, int newY,
                       int newViewportWidth, int newViewportHeight) {
  LoadWidgetPicture(&m_Picture, screen, picture, KitMemorySystem);
  pictureWidth = m_Picture.Width();
  pictureHeight = m_Picture.Height();
  x = newX;
  y = newY;
  viewportWidth = newViewportWidth;
  viewportHeight = newViewportHeight;
  right = x + viewportWidth;
  bottom = y + viewportHeight;
  scrollX = scrollY = 0;
  m_Labels.clear();
  m_IconStrips.clear();
  visible = true;
}

void ScrollPlane::AddLabel(int labelX, int labelY, const char* text, const BitmapFont* font, int alignment,
                           int wrapWidth, bool wrap) {
  if (LabelCount() >= kScrollPlaneMaxLabels) return;
  auto label = std::make_unique<Label>();
  label->Init(labelX, labelY, text ? text : "", font);
  label->SetAlignment(alignment);
  if (wrap) {
    label->wordWrap = true;
    label->wrapWidth = wrapWidth;
  }
  m_Labels.push_back(std::move(label));
}

IconStrip* ScrollPlane::AddIconStrip(KitScreen* screen, const std::string& sheet, int cellWidth,
                                     int cellHeight, int framesPerIcon) {
  if (IconStripCount() >= kScrollPlaneMaxIconStrips) return nullptr;
  auto strip = std::make_unique<IconStrip>();
  strip->Load(screen, sheet, cellWidth, cellHeight, framesPerIcon);
  m_IconStrips.push_back(std::move(strip));
  // The plane keeps ownership. The strip has its own allocation, so the pointer stays valid as
  // more strips are added, until the next Load clears them.
  return m_IconStrips.back().get();
}

// The labels and strips themselves stay in their lists, so call this before Render when one has
// changed; otherwise the new text lands on top of the old.
void ScrollPlane::ResetPicture() { m_Picture.ReloadFile(); }

void ScrollPlane::Render() {
  if (m_Picture.Empty()) return;
  for (auto& label : m_Labels)
    if (label->visible) label->Draw(&m_Picture);
  for (auto& strip : m_IconStrips)
    if (strip->visible) strip->Draw(&m_Picture);
}

bool ScrollPlane::ScrollRight() {
  // The test comes before the step, so the last step can overshoot: with a picture 1003 wide and a
  // viewport of 600, scrollX goes from 400 to 405, 2 pixels past the edge.
  if (scrollX + viewportWidth >= pictureWidth) return false;
  scrollX += kScrollPlaneStep;
  return true;
}

bool ScrollPlane::ScrollLeft() {
  // Positions that start at 0 and move by the fixed step come back to exactly 0.
  if (scrollX < 1) return false;
  scrollX -= kScrollPlaneStep;
  return true;
}

bool ScrollPlane::ScrollDown() {
  if (scrollY + viewportHeight >= pictureHeight) return false;
  scrollY += kScrollPlaneStep;
  return true;
}

bool ScrollPlane::ScrollUp() {
  if (scrollY < 1) return false;
  scrollY -= kScrollPlaneStep;
  return true;
}

void ScrollPlane::Draw(KitSurface* target) {
  if (m_Picture.Empty() || !target) return;
  // Steps of 5 may leave the viewport a few pixels past the picture's edge:
  // the copy is clipped to the picture, so that strip shows what lies under it.
  const KitRect src{scrollX, scrollY, scrollX + viewportWidth, scrollY + viewportHeight};
  m_Picture.DrawTransparent(target, x, y, &src);
}
