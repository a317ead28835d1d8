#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/KitRect.h"

class KitScreen;

// Memory kinds of the original kit; kept for the callers, all surfaces live in memory.
enum KitMemoryKind { KitMemoryVideo = 0, KitMemorySystem = 1, KitMemoryAny = 2 };

// A 16-bit RGB565 picture in memory. Every draw clips to the target and to the
// source, so no draw reads or writes outside a surface.
class KitSurface {
 public:
  KitSurface() = default;
  KitSurface(const KitSurface&) = delete;
  KitSurface& operator=(const KitSurface&) = delete;

  // An empty (black) surface of that size; false when the size is not positive.
  bool Create(KitScreen* screen, int width, int height, int memoryKind = KitMemoryAny);
  // Reads a picture file through ReadImageFile; the surface takes its size.
  // Negative when nothing was loaded (the surface is then left empty).
  int LoadFile(KitScreen* screen, const std::string& fileName, int memoryKind = KitMemoryAny);
  // Replaces the pixels with the picture of the file (the surface's own file when
  // empty), stretched to the surface's existing size. Negative on failure.
  int ReloadFile(const std::string& fileName = std::string());

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  bool Empty() const { return m_Pixels.empty(); }
  // Row pitch in pixels.
  int Pitch() const { return m_Width; }
  uint16_t* Lock() { return m_Pixels.data(); }
  const uint16_t* Pixels() const { return m_Pixels.data(); }
  uint16_t PixelAt(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
  void SetPixel(int x, int y, uint16_t c) { m_Pixels[static_cast<size_t>(y) * m_Width + x] = c; }
  const std::string& FileName() const { return m_FileName; }

  void SetColourKey(uint16_t key) { m_ColourKey = key; }
  uint16_t ColourKey() const { return m_ColourKey; }

  // Opaque and colour-keyed copies of the source rectangle (whole surface when null) to (x, y).
  void Draw(KitSurface* target, int x, int y, const KitRect* src = nullptr) const;
  void DrawTransparent(KitSurface* target, int x, int y, const KitRect* src = nullptr) const;
  // Opaque copy blended into the target; alpha 0..256 is the share kept by the TARGET.
  void DrawBlend(KitSurface* target, int x, int y, const KitRect* src, int alpha) const;
  void DrawHalfBlend(KitSurface* target, int x, int y, const KitRect* src) const;
  // Darkens the target where the source is not the colour key (alpha 0..256: share of the target kept).
  void DrawShadow(KitSurface* target, int x, int y, const KitRect* src, int alpha) const;
  // Halves the target over the rectangle's size: the whole rectangle, or only where the
  // source is not the colour key (black).
  void DrawShadowFast(KitSurface* target, int x, int y, const KitRect* src) const;
  void DrawShadowFastTransparent(KitSurface* target, int x, int y, const KitRect* src) const;
  // Source scaled to width x height at (x, y) (nearest pixel), opaque or colour-keyed.
  void DrawStretched(KitSurface* target, int x, int y, const KitRect* src, int width, int height) const;
  void DrawStretchedTransparent(KitSurface* target, int x, int y, const KitRect* src, int width,
                                int height) const;
  // Per-pixel alpha from an 8-bit mask file: 32-bit little-endian width and height (the
  // surface's own), then one byte per pixel, rows top to bottom; 255 is all source, 0 all target.
  // Negative, with the mask unchanged, for a missing file or another size.
  int LoadAlphaMask(const std::string& maskFile);
  bool HasAlphaMask() const { return !m_AlphaMask.empty(); }
  // Copies with the mask's coverage per pixel (an opaque copy when no mask is loaded).
  void DrawMasked(KitSurface* target, int x, int y, const KitRect* src) const;

  // Drawing onto this surface.
  void DrawRect(int left, int top, int right, int bottom, uint16_t colour);
  void FillRect(int left, int top, int right, int bottom, uint16_t colour);
  void Fill(uint16_t colour);
  void DrawLine(int x1, int y1, int x2, int y2, uint16_t colour);
  void DrawSmoothLine(int x1, int y1, int x2, int y2, uint16_t colour);
  void DrawCircle(int cx, int cy, int radius, uint16_t colour);

  // Replaces the pixels with a decoded picture (used by the loaders and the movie).
  void Assign(int width, int height, std::vector<uint16_t> pixels);

 private:
  int m_Width = 0;
  int m_Height = 0;
  uint16_t m_ColourKey = 0;
  std::vector<uint16_t> m_Pixels;
  std::vector<uint8_t> m_AlphaMask;
  std::string m_FileName;
};

// A tile set: a picture cut into cells of one size, left to right, top to bottom.
class KitTile : public KitSurface {
 public:
  int Create(KitScreen* screen, const std::string& fileName, int cellWidth, int cellHeight, int cellCount,
             int memoryKind = KitMemoryAny);
  // Cuts the pixels already held into cells; negative for a size or count that is not positive.
  int SetCells(int cellWidth, int cellHeight, int cellCount);
  int CellWidth() const { return m_CellWidth; }
  int CellHeight() const { return m_CellHeight; }
  int CellCount() const { return m_CellCount; }
  // The source rectangle of a cell; false for a frame past the end.
  bool CellRect(int frame, KitRect* rect) const;

 private:
  int m_CellWidth = 0;
  int m_CellHeight = 0;
  int m_CellCount = 0;
};

// Blit kinds of a sprite.
enum KitBlitKind { KitBlitOpaque = 0, KitBlitTransparent = 100 };

// Draws one cell of a tile set by frame number.
class KitSprite {
 public:
  void SetTile(KitTile* tile) { m_Tile = tile; }
  void SetPosition(int x, int y) {
    m_X = x;
    m_Y = y;
  }
  void SetFrame(int frame) { m_Frame = frame; }
  int Frame() const { return m_Frame; }
  // A frame past the end of the strip draws nothing.
  void Draw(KitSurface* target, int blitKind = KitBlitTransparent) const;

 private:
  KitTile* m_Tile = nullptr;
  int m_X = 0;
  int m_Y = 0;
  int m_Frame = 0;
};
