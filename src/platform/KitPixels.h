#pragma once
#include <cstddef>
#include <cstdint>

// Pixel conversions of the display (no SDL here, so benchmarks and tests reach them).

// RGB565 rows to 32-bit pixels: 0xFFRRGGBB, or 0xFFBBGGRR when bgr. Pitches in pixels.
// Each 5- or 6-bit channel is widened by repeating its top bits (31 -> 255, 0 -> 0).
void KitConvert565To32(const uint16_t* src, int srcPitch, uint32_t* dst, int dstPitch, int width, int height,
                       bool bgr);
// Scales the three channels of each pixel by level/256 (0 black, 256 unchanged).
void KitScale565(const uint16_t* src, uint16_t* dst, size_t count, int level);
