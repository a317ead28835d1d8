// Scaled copies of a surface (nearest pixel), clipped to both surfaces.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/KitSurface.h"

namespace {

// Maps the target pixels [x, x + size) that fall inside [0, limit) onto source
// positions of [from, from + span); entries outside [0, sourceSize) are -1.
// Returns the first target pixel covered and fills map with one entry per pixel.
int MapAxis(int x, int size, int limit, int from, int span, int sourceSize, std::vector<int>* map) {
  const int first = std::max(x, 0);
  const long long end = std::min<long long>(static_cast<long long>(x) + size, limit);
  const int last = end > first ? static_cast<int>(end) : first;
  map->clear();
  map->reserve(static_cast<size_t>(last - first));
  for (int t = first; t < last; ++t) {
    const long long s = from + static_cast<long long>(t - x) * span / size;
    map->push_back(s >= 0 && s < sourceSize ? static_cast<int>(s) : -1);
  }
  return first;
}

template <bool Keyed>
void Stretch(const KitSurface& source, KitSurface* target, int x, int y, const KitRect* src, int width,
             int height) {
  const KitRect r = src ? *src : KitRect{0, 0, source.Width(), source.Height()};
  if (width <= 0 || height <= 0 || r.Width() <= 0 || r.Height() <= 0 || source.Empty() || target->Empty())
    return;
  std::vector<int> columns, rows;
  const int firstX = MapAxis(x, width, target->Width(), r.left, r.Width(), source.Width(), &columns);
  const int firstY = MapAxis(y, height, target->Height(), r.top, r.Height(), source.Height(), &rows);
  const uint16_t key = source.ColourKey();
  for (size_t j = 0; j < rows.size(); ++j) {
    if (rows[j] < 0) continue;
    const uint16_t* s = source.Pixels() + static_cast<size_t>(rows[j]) * source.Pitch();
    uint16_t* d = target->Lock() + static_cast<size_t>(firstY + j) * target->Pitch() + firstX;
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] < 0) continue;
      const uint16_t p = s[columns[i]];
      if (!Keyed || p != key) d[i] = p;
    }
  }
}

}  // namespace

void KitSurface::DrawStretched(KitSurface* target, int x, int y, const KitRect* src, int width,
                               int height) const {
  Stretch<false>(*this, target, x, y, src, width, height);
}

void KitSurface::DrawStretchedTransparent(KitSurface* target, int x, int y, const KitRect* src, int width,
                                          int height) const {
  Stretch<true>(*this, target, x, y, src, width, height);
}
