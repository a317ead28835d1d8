/*
 * Converts RGB565 images to opaque 32-bit pixels row by row, and darkens runs of RGB565 pixels.
 * The channel order is a template parameter, so it is chosen once per row and not per pixel.
 */
#include "platform/KitPixels.h"

namespace {
template <bool Bgr>
inline uint32_t Widen(uint32_t p) {
  constexpr int kRedShift = Bgr ? 0 : 16;
  constexpr int kBlueShift = Bgr ? 16 : 0;
  const uint32_t r = p >> 11;
  const uint32_t g = (p >> 5) & 0x3F;
  const uint32_t b = p & 0x1F;
  // Red 16 becomes 128 | 4 = 132, and green 32 becomes 128 | 2 = 130.
  return 0xFF000000u | (((r << 3) | (r >> 2)) << kRedShift) | (((g << 2) | (g >> 4)) << 8) |
         (((b << 3) | (b >> 2)) << kBlueShift);
}

// One row, in blocks of a fixed size that the compiler turns into vector code.
template <bool Bgr>
void ConvertRow(const uint16_t* __restrict s, uint32_t* __restrict d, int width) {
  constexpr int kBlock = 16;
  int x = 0;
  for (; x + kBlock <= width; x += kBlock)
    for (int k = 0; k < kBlock; ++k) d[x + k] = Widen<Bgr>(s[x + k]);
  // Takes the pixels left after the full blocks: a width of 20 leaves 4.
  for (; x < width; ++x) d[x] = Widen<Bgr>(s[x]);
}
}  // namespace

void KitConvert565To32(const uint16_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height,
                       bool bgr) {
  for (int y = 0; y < height; ++y) {
    const uint16_t* s = src + static_cast<size_t>(y) * srcPitch;
    uint32_t* d = dst + static_cast<size_t>(y) * dstPitch;
    if (bgr)
      ConvertRow<true>(s, d, width);
    else
      ConvertRow<false>(s, d, width);
  }
}

void KitScale565(const uint16_t* src, uint16_t* dst, size_t count, int level) {
  // A level above 256 would let a channel spill into its neighbour, hence the clamp. At level 128
  // a red of 31 gives 3968 >> 8 = 15.
  const uint32_t a = level < 0 ? 0 : (level > 256 ? 256 : static_cast<uint32_t>(level));
  for (size_t i = 0; i < count; ++i) {
    const uint32_t p = src[i];
    const uint32_t r = (((p >> 11) & 0x1F) * a) >> 8;
    const uint32_t g = (((p >> 5) & 0x3F) * a) >> 8;
    const uint32_t b = ((p & 0x1F) * a) >> 8;
    dst[i] = static_cast<uint16_t>((r << 11) | (g << 5) | b);
  }
}
