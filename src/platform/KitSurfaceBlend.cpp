// Blended and shadowing copies of a surface onto another.
#include "platform/KitPixel565.h"
#include "platform/KitRows.h"
#include "platform/KitSurface.h"

// Mixes without a colour key test, so black source pixels are blended in too. An alpha of 64 gives
// the source a weight of 192, three quarters; 256 leaves weight 0 and returns with the target
// unchanged.
void KitSurface::DrawBlend(KitSurface* target, int x, int y, const KitRect* src, int alpha) const {
  // alpha is the share the target keeps; the source gets the rest.
  const int weight = 256 - KitClampAlpha(alpha);
  if (weight == 0) return;
  KitForEachClippedRow(*this, target, x, y, src, [weight](const uint16_t* s, uint16_t* d, int n) {
    for (int i = 0; i < n; ++i) d[i] = KitMix565(d[i], s[i], weight);
  });
}

void KitSurface::DrawHalfBlend(KitSurface* target, int x, int y, const KitRect* src) const {
  KitForEachClippedRow(*this, target, x, y, src, [](const uint16_t* s, uint16_t* d, int n) {
    for (int i = 0; i < n; ++i) d[i] = KitAverage565(d[i], s[i]);
  });
}

// The source serves only as a stencil: its colours never reach the target, they only decide which
// target pixels are scaled by keep / 256.
void KitSurface::DrawShadow(KitSurface* target, int x, int y, const KitRect* src, int alpha) const {
  const int keep = KitClampAlpha(alpha);
  const uint16_t key = m_ColourKey;
  KitForEachClippedRow(*this, target, x, y, src, [keep, key](const uint16_t* s, uint16_t* d, int n) {
    for (int i = 0; i < n; ++i)
      if (s[i] != key) d[i] = KitScale565(d[i], keep);
  });
}

// Source pixels are not read at all; the source only supplies the size and clipping of the
// darkened area.
void KitSurface::DrawShadowFast(KitSurface* target, int x, int y, const KitRect* src) const {
  KitForEachClippedRow(*this, target, x, y, src, [](const uint16_t*, uint16_t* d, int n) {
    for (int i = 0; i < n; ++i) d[i] = KitHalve565(d[i]);
  });
}

// Skips source pixels equal to m_ColourKey, which is black only until SetColourKey changes it.
void KitSurface::DrawShadowFastTransparent(KitSurface* target, int x, int y, const KitRect* src) const {
  const uint16_t key = m_ColourKey;
  KitForEachClippedRow(*this, target, x, y, src, [key](const uint16_t* s, uint16_t* d, int n) {
    for (int i = 0; i < n; ++i)
      if (s[i] != key) d[i] = KitHalve565(d[i]);
  });
}
