#pragma once
// Pixel helpers shared by the two blend routines (Blend.cpp, BlendMmx.cpp).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "shell/Blend.h"

// Unaligned loads and stores of raw pixel memory.
template <typename T>
inline T Load(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <typename T>
inline void Store(uint8_t* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// One channel of a 16-bit pixel: (pixel >> shift) & mask.
struct Channel16 {
  int shift;
  uint32_t mask;
};

struct Layout16 {
  Channel16 channels[3];  // red, green, blue
};

inline constexpr Layout16 kLayout555 = {{{10, 0x1F}, {5, 0x1F}, {0, 0x1F}}};
inline constexpr Layout16 kLayout565 = {{{11, 0x1F}, {5, 0x3F}, {0, 0x1F}}};

// Channel masks in place (red, green, blue) of a layout that is neither 555 nor 565.
struct Masks16 {
  uint32_t mask[3];
};

// One blend after clipping: first rows of target and source, size and clamped alpha.
struct BlendJob {
  uint8_t* dst = nullptr;
  const uint8_t* src = nullptr;
  int dstPitch = 0;
  int srcPitch = 0;
  int width = 0;
  int height = 0;
  int alpha = 0;
  Masks16 dstMasks{};
  Masks16 srcMasks{};
};

// Checks the code and the views' depth, clamps alpha and clips the rectangle to both
// views. False for a code other than 0..4 or a depth that does not match it.
bool PrepareBlend(const BlendView& target, const BlendView& source, int x, int y, const KitRect* srcRect,
                  int alpha, int formatCode, BlendJob* job);

// The row loops of one blend implementation, one per pixel format code.
using BlendRows = void (*)(const BlendJob& job);
struct BlendKernels {
  BlendRows rows555;
  BlendRows rows565;
  BlendRows rowsOther16;
  BlendRows rows24;
  BlendRows rows32;
};

// Prepares the blend and runs the kernel of its format: 0 done (or nothing to
// do), -1 for a bad format code or depth.
int RunBlend(const BlendView& target, const BlendView& source, int x, int y, const KitRect* srcRect,
             int alpha, int formatCode, const BlendKernels& kernels);

// d + floor(a * (s - d) / 256).
inline int MixChannel(int d, int s, int a) { return d + ((a * (s - d)) >> 8); }

inline uint16_t MixPixel16(uint16_t d, uint16_t s, int a, const Layout16& layout) {
  uint32_t r = 0;
  for (const Channel16& c : layout.channels) {
    const int dc = static_cast<int>((d >> c.shift) & c.mask);
    const int sc = static_cast<int>((s >> c.shift) & c.mask);
    r |= static_cast<uint32_t>(MixChannel(dc, sc, a)) << c.shift;
  }
  return static_cast<uint16_t>(r);
}

// Each channel blended in place under its mask (the target's mask on the target
// pixel, the source's on the source pixel).
inline uint16_t MixMasked16(uint16_t d, uint16_t s, int a, const Masks16& dstMasks, const Masks16& srcMasks) {
  uint32_t r = 0;
  for (int k = 0; k < 3; ++k) {
    const int dc = static_cast<int>(d & dstMasks.mask[k]);
    const int sc = static_cast<int>(s & srcMasks.mask[k]);
    r |= static_cast<uint32_t>(MixChannel(dc, sc, a)) & dstMasks.mask[k];
  }
  return static_cast<uint16_t>(r);
}

// A 24- or 32-bit pixel (bytes 3 or 4): three 8-bit channels; black source pixels
// are transparent, a 32-bit pixel gets 0 in its top byte.
inline void MixTrueColourPixel(uint8_t* d, const uint8_t* s, int a, int bytes) {
  if ((s[0] | s[1] | s[2]) == 0) return;
  for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>(MixChannel(d[k], s[k], a));
  if (bytes == 4) d[3] = 0;
}
