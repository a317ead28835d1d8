/*
 * Measures, shortens and places text in a bitmap font, and cuts single frames out of a picture
 * strip. FrameStrip::Load settles the cell size, FrameRect turns a frame number into a source
 * rectangle, and DrawFrame copies that rectangle.
 */
#include "shell/gui/ListDrawing.h"

#include "shell/gui/BitmapFont.h"
#include "shell/gui/WidgetPicture.h"

int AlignedTextWidth(const BitmapFont* font, const char* text) {
  return font && text ? font->TextWidth(text) : 0;
}

// Letters are dropped from the end until the rest plus its dot fits; blanks at the cut go too, so
// the dot follows a letter. If not even one letter fits, the result is empty, without a dot.
std::string FitTextToWidth(const BitmapFont* font, const std::string& text, int width) {
  if (!font || font->TextWidth(text) <= width) return text;
  std::string cut = text;
  while (!cut.empty() && (cut.back() == ' ' || font->TextWidth(cut + ".") > width)) cut.pop_back();
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut.empty() ? std::string() : cut + ".";
}

void DrawAlignedText(const BitmapFont* font, KitSurface* target, const char* text, int x, int y,
                     int alignment) {
  if (!font || !target || !text || !*text) return;
  int left = x;
  if (alignment == TextAlignRight)
    left = x - font->TextWidth(text);
  else if (alignment == TextAlignCentre)
    left = x - font->TextWidth(text) / 2;
  font->DrawText(target, text, left, y);
}

bool FrameStrip::Load(KitScreen* screen, const std::string& file, int cellWidth, int cellHeight,
                      int frameCount, int memoryKind) {
  const bool ok = LoadWidgetPicture(&m_Image, screen, file, memoryKind);
  m_CellWidth = cellWidth > 0 ? cellWidth : m_Image.Width();
  m_CellHeight = cellHeight > 0 ? cellHeight : m_Image.Height();
  m_FrameCount = frameCount > 0 ? frameCount : 1;
  return ok;
}

bool FrameStrip::FrameRect(int frame, KitRect* rect) const {
  if (m_Image.Empty() || frame < 1 || frame > m_FrameCount) return false;
  // With cells of 100 x 20, frame 2 spans x 100 to 200 in a picture 300 wide, but y 20 to 40 in
  // one 100 wide.
  if (m_CellWidth < m_Image.Width())
    *rect = KitRect{m_CellWidth * (frame - 1), 0, m_CellWidth * frame, m_CellHeight};
  else
    *rect = KitRect{0, m_CellHeight * (frame - 1), m_CellWidth, m_CellHeight * frame};
  return true;
}

void FrameStrip::DrawFrame(KitSurface* target, int frame, int x, int y) const {
  KitRect src;
  if (target && FrameRect(frame, &src)) m_Image.DrawTransparent(target, x, y, &src);
}
