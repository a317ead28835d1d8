#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/KitClip.h"
#include "platform/KitSurface.h"

// Runs rowFn(source row, target row, pixel count) over every row of a clipped
// copy of src (the whole source when null) placed at (x, y) on the target.
template <typename RowFn>
void KitForEachClippedRow(const KitSurface& source, KitSurface* target, int x, int y, const KitRect* src,
                          RowFn rowFn) {
  const KitClippedCopy c = ClipCopy(source, *target, x, y, src);
  if (c.Empty()) return;
  for (int row = 0; row < c.height; ++row)
    rowFn(source.Pixels() + static_cast<size_t>(c.srcY + row) * source.Pitch() + c.srcX,
          target->Lock() + static_cast<size_t>(c.dstY + row) * target->Pitch() + c.dstX, c.width);
}
