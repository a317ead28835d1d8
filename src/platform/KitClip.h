#pragma once
#include "platform/KitRect.h"

class KitSurface;

// A copy of a source rectangle to (x, y), clipped to the source and to the target.
struct KitClippedCopy {
  int srcX = 0, srcY = 0;
  int dstX = 0, dstY = 0;
  int width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// Clips a copy of src (the whole source when null) placed at (x, y).
KitClippedCopy ClipCopy(const KitSurface& source, const KitSurface& target, int x, int y, const KitRect* src);
// Clips a rectangle (left, top inside; right, bottom outside) to the surface.
KitRect ClipRect(const KitSurface& surface, int left, int top, int right, int bottom);
