#pragma once
// Small drawing helpers shared by the list and value widgets: aligned text in a
// bitmap font, and the frames of a picture strip.
#include <string>

#include "platform/KitSurface.h"

class BitmapFont;
class KitScreen;

// Text alignments, as labels use them.
enum TextAlignment { TextAlignLeft = 0, TextAlignRight = 1, TextAlignCentre = 2 };

// Draws the text with its top at y: starting at x (left), ending at x (right) or
// centred on x. Nothing without a font.
void DrawAlignedText(const BitmapFont* font, KitSurface* target, const char* text, int x, int y,
                     int alignment);
int AlignedTextWidth(const BitmapFont* font, const char* text);
// The text as it fits in `width` pixels: whole when it fits, else cut at the
// last letter that leaves room for a closing "." (so "Polisportiva Castelvetro"
// reads "Polisportiva Castel."). Without a font the text stays whole.
std::string FitTextToWidth(const BitmapFont* font, const std::string& text, int width);

// A picture cut into equal frames. The strip is horizontal when a cell is
// narrower than the picture (frame n starts at x = cell width x (n - 1)), else
// vertical (frame n starts at y = cell height x (n - 1)). Frames count from 1.
class FrameStrip {
 public:
  // Cell size 0 x 0 means the whole picture. False when the picture cannot be
  // read (the strip then draws nothing).
  bool Load(KitScreen* screen, const std::string& file, int cellWidth, int cellHeight, int frameCount,
            int memoryKind = KitMemorySystem);
  // The frame's cell, colour-keyed, at (x, y); frames outside 1..count draw nothing.
  void DrawFrame(KitSurface* target, int frame, int x, int y) const;
  bool FrameRect(int frame, KitRect* rect) const;

  int CellWidth() const { return m_CellWidth; }
  int CellHeight() const { return m_CellHeight; }
  int FrameCount() const { return m_FrameCount; }
  const KitSurface& Image() const { return m_Image; }

 private:
  KitSurface m_Image;
  int m_CellWidth = 0;
  int m_CellHeight = 0;
  int m_FrameCount = 0;
};
