/*
 * Creates, loads, copies and fills RGB565 surfaces held as one unpadded block of pixels. Copies
 * get their overlap from ClipCopy and fills from ClipRect, and the row loops then index memory
 * without further checks. New pixels enter through Assign, except when ReloadFile stretches a
 * picture into the existing size.
 */
#include "platform/KitSurface.h"

#include <algorithm>

#include "platform/ImageFile.h"
#include "platform/KitClip.h"

// Each cut at the left or top moves source and target together, so the remaining pixels land where
// they would have unclipped. A 100-wide source drawn at x = -10 on an 800-wide target gives srcX
// 10, dstX 0 and width min(90, 800) = 90. Without overlap the width or height may be zero or
// negative, so callers test Empty() first.
KitClippedCopy ClipCopy(const KitSurface& source, const KitSurface& target, int x, int y,
                        const KitRect* src) {
  KitRect r = src ? *src : KitRect{0, 0, source.Width(), source.Height()};
  // Clip the source rectangle to the source surface, moving the target point along.
  if (r.left < 0) {
    x -= r.left;
    r.left = 0;
  }
  if (r.top < 0) {
    y -= r.top;
    r.top = 0;
  }
  r.right = std::min(r.right, source.Width());
  r.bottom = std::min(r.bottom, source.Height());
  // Then clip to the target.
  if (x < 0) {
    r.left -= x;
    x = 0;
  }
  if (y < 0) {
    r.top -= y;
    y = 0;
  }
  KitClippedCopy c;
  c.srcX = r.left;
  c.srcY = r.top;
  c.dstX = x;
  c.dstY = y;
  c.width = std::min(r.right - r.left, target.Width() - x);
  c.height = std::min(r.bottom - r.top, target.Height() - y);
  return c;
}

// The result may be inverted when the rectangle lies outside the surface; FillRect copes by
// looping over no rows or filling zero pixels.
KitRect ClipRect(const KitSurface& surface, int left, int top, int right, int bottom) {
  return KitRect{std::max(left, 0), std::max(top, 0), std::min(right, surface.Width()),
                 std::min(bottom, surface.Height())};
}

bool KitSurface::Create(KitScreen*, int width, int height, int) {
  if (width <= 0 || height <= 0) return false;
  Assign(width, height, std::vector<uint16_t>(static_cast<size_t>(width) * height, 0));
  m_FileName.clear();
  return true;
}

// The caller must pass width * height pixels, as nothing here checks it. The alpha mask goes
// because it was made for the old picture; the colour key stays.
void KitSurface::Assign(int width, int height, std::vector<uint16_t> pixels) {
  m_Width = width;
  m_Height = height;
  m_Pixels = std::move(pixels);
  m_AlphaMask.clear();
}

// Decodes into locals first, so the surface changes only after a successful read.
int KitSurface::LoadFile(KitScreen*, const std::string& fileName, int) {
  int w = 0, h = 0;
  std::vector<uint16_t> pixels;
  if (!ReadImageFile(fileName, &w, &h, &pixels)) return -1;
  Assign(w, h, std::move(pixels));
  m_FileName = fileName;
  return 0;
}

int KitSurface::ReloadFile(const std::string& fileName) {
  const std::string& name = fileName.empty() ? m_FileName : fileName;
  int w = 0, h = 0;
  std::vector<uint16_t> pixels;
  if (name.empty() || !ReadImageFile(name, &w, &h, &pixels)) return -1;
  if (Empty() || (w == m_Width && h == m_Height)) {
    Assign(w, h, std::move(pixels));
  } else {
    // Stretch the picture to the surface's existing size (nearest pixel).
    for (int y = 0; y < m_Height; ++y) {
      // Rounds down, so sy stays below h: a 100-row file on a 50-row surface takes row 50 for y =
      // 25. The wide type keeps the product from overflowing.
      const int sy = static_cast<int>(static_cast<long long>(y) * h / m_Height);
      for (int x = 0; x < m_Width; ++x)
        SetPixel(x, y, pixels[static_cast<size_t>(sy) * w + static_cast<long long>(x) * w / m_Width]);
    }
  }
  m_FileName = name;
  return 0;
}

void KitSurface::Draw(KitSurface* target, int x, int y, const KitRect* src) const {
  const KitClippedCopy c = ClipCopy(*this, *target, x, y, src);
  if (c.Empty()) return;
  for (int row = 0; row < c.height; ++row)
    std::copy_n(Pixels() + static_cast<size_t>(c.srcY + row) * Pitch() + c.srcX, c.width,
                target->Lock() + static_cast<size_t>(c.dstY + row) * target->Pitch() + c.dstX);
}

void KitSurface::DrawTransparent(KitSurface* target, int x, int y, const KitRect* src) const {
  const KitClippedCopy c = ClipCopy(*this, *target, x, y, src);
  if (c.Empty()) return;
  for (int row = 0; row < c.height; ++row) {
    const uint16_t* s = Pixels() + static_cast<size_t>(c.srcY + row) * Pitch() + c.srcX;
    uint16_t* d = target->Lock() + static_cast<size_t>(c.dstY + row) * target->Pitch() + c.dstX;
    for (int i = 0; i < c.width; ++i)
      if (s[i] != m_ColourKey) d[i] = s[i];
  }
}

void KitSurface::FillRect(int left, int top, int right, int bottom, uint16_t colour) {
  const KitRect r = ClipRect(*this, left, top, right, bottom);
  for (int y = r.top; y < r.bottom; ++y)
    std::fill_n(Lock() + static_cast<size_t>(y) * Pitch() + r.left, std::max(0, r.Width()), colour);
}

void KitSurface::Fill(uint16_t colour) { std::fill(m_Pixels.begin(), m_Pixels.end(), colour); }

// Right and bottom lie outside, so a box from 10 to 20 has its edges at 10 and 19.
void KitSurface::DrawRect(int left, int top, int right, int bottom, uint16_t colour) {
  FillRect(left, top, right, top + 1, colour);
  FillRect(left, bottom - 1, right, bottom, colour);
  FillRect(left, top, left + 1, bottom, colour);
  FillRect(right - 1, top, right, bottom, colour);
}
