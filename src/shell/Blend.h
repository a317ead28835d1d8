#pragma once
#include <cstdint>

#include "platform/KitRect.h"

class KitSurface;

// Pixel layouts the blend routines know, as SurfacePixelFormat reports them.
enum PixelFormatCode {
  PixelFormat555 = 0,      // 16 bits, red 0x7C00, green 0x3E0, blue 0x1F
  PixelFormat565 = 1,      // 16 bits, red 0xF800, green 0x7E0, blue 0x1F
  PixelFormatOther16 = 2,  // any other 16-bit layout (channels from the masks)
  PixelFormat24 = 3,       // 3 bytes per pixel
  PixelFormat32 = 4,       // 4 bytes per pixel, top byte unused
  PixelFormatOther = 5,    // any other depth: not blended
};

// Classifies a pixel layout by its bit count and channel masks.
int SurfacePixelFormat(int bitCount, uint32_t redMask, uint32_t greenMask, uint32_t blueMask);

// A locked picture: raw pixel memory, the row pitch in bytes, the size in pixels and
// the layout. The masks matter only to PixelFormatOther16.
struct BlendView {
  uint8_t* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
  int bitCount = 16;
  uint32_t redMask = 0xF800;
  uint32_t greenMask = 0x07E0;
  uint32_t blueMask = 0x001F;
};

// The view of a kit surface (RGB565).
BlendView BlendViewOf(KitSurface* surface);

// Blends the source rectangle (the whole source when null) into the target at (x, y).
// Alpha is clamped to 0..256 and is the weight of the SOURCE: 0 leaves the target,
// 256 copies the source. A source pixel of 0 (for 24 and 32 bits: low 24 bits 0) is
// transparent. The rectangle is clipped to both views. Both views must have the
// layout of the code (the target's); returns 0, or -1 when the code is not 0..4 or a
// view's depth does not match it (nothing is changed then).
//
// BlendSurfaceRect takes 16-bit pixels two at a time in one 32-bit word; a pair's
// channel can come out one unit above the per-pixel formula when alpha is not a
// multiple of 4. BlendSurfaceRectMmx takes four 16-bit (or two 32-bit) pixels per
// step and gives the per-pixel formula for 16-bit layouts; for 24 and 32 bits it
// blends as d + a*s/256 - a*d/256 and can differ from the plain routine by one.
int BlendSurfaceRect(const BlendView& target, const BlendView& source, int x, int y, const KitRect* srcRect,
                     int alpha, int formatCode);
int BlendSurfaceRectMmx(const BlendView& target, const BlendView& source, int x, int y,
                        const KitRect* srcRect, int alpha, int formatCode);
