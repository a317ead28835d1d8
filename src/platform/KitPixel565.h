#pragma once
#include <algorithm>
#include <cstdint>

// Channel arithmetic on RGB565 pixels shared by the kit's blending draws.

// Moves d towards s by weight/256 of the way, channel by channel:
// d + floor(weight * (s - d) / 256). Weight 0 keeps d, 256 gives s.
inline uint16_t KitMix565(uint16_t d, uint16_t s, int weight) {
  const int dr = d >> 11, dg = (d >> 5) & 0x3F, db = d & 0x1F;
  const int sr = s >> 11, sg = (s >> 5) & 0x3F, sb = s & 0x1F;
  // Arithmetic shift is a floor division by 256 for the negative differences too.
  const int r = dr + ((weight * (sr - dr)) >> 8);
  const int g = dg + ((weight * (sg - dg)) >> 8);
  const int b = db + ((weight * (sb - db)) >> 8);
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// Each channel scaled by keep/256, rounded down (keep 256 leaves the pixel, 0 gives black).
inline uint16_t KitScale565(uint16_t d, int keep) {
  const int r = ((d >> 11) * keep) >> 8;
  const int g = (((d >> 5) & 0x3F) * keep) >> 8;
  const int b = ((d & 0x1F) * keep) >> 8;
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// Exact per-channel average, rounded down: floor((s + d) / 2).
inline uint16_t KitAverage565(uint16_t d, uint16_t s) {
  return static_cast<uint16_t>((s & d) + (((s ^ d) & 0xF7DE) >> 1));
}

// Each channel halved, rounded down.
inline uint16_t KitHalve565(uint16_t d) { return static_cast<uint16_t>((d & 0xF7DE) >> 1); }

// Coverage blend with an 8-bit weight: (s * m + d * (255 - m) + 127) / 255 per channel,
// so 255 gives s exactly and 0 leaves d.
inline uint16_t KitCover565(uint16_t d, uint16_t s, int m) {
  const int n = 255 - m;
  const int r = ((s >> 11) * m + (d >> 11) * n + 127) / 255;
  const int g = (((s >> 5) & 0x3F) * m + ((d >> 5) & 0x3F) * n + 127) / 255;
  const int b = ((s & 0x1F) * m + (d & 0x1F) * n + 127) / 255;
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

inline int KitClampAlpha(int alpha) { return std::clamp(alpha, 0, 256); }
