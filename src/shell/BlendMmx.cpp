// The wide blend: four 16-bit or two 32-bit pixels per step in 16-bit lanes.
#include <algorithm>
#include <bit>

#include "shell/Blend.h"
#include "shell/BlendPixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// d + floor(a * s / 256) - floor(a * d / 256), clamped to a byte: the 8-bit lane formula.
inline uint8_t MixLane8(int d, int s, int a) {
  // Each product is floored by itself, so the result can differ from MixChannel by one: d = 101, s
  // = 100, a = 128 gives 101 + 50 - 50 = 101, where MixChannel gives 100.
  return static_cast<uint8_t>(std::clamp(d + ((a * s) >> 8) - ((a * d) >> 8), 0, 255));
}

// Serves 24-bit rows in every build and 32-bit pairs where SSE2 is absent, with the same rounding
// as the SSE2 lanes.
inline void MixLanePixel(uint8_t* d, const uint8_t* s, int a, int bytes) {
  if ((s[0] | s[1] | s[2]) == 0) return;
  for (int k = 0; k < 3; ++k) d[k] = MixLane8(d[k], s[k], a);
  if (bytes == 4) d[3] = 0;
}

// Four 16-bit pixels of a 555 or 565 row; lanes whose source pixel is 0 keep the target.
// (s - d) * a stays within +-63 * 256, so the low 16 bits of the lane product are exact
// and the arithmetic shift is the floor division by 256.
#if defined(__SSE2__)
template <Channel16 C>
inline __m128i MixLanes16(__m128i dv, __m128i sv, __m128i alpha) {
  const __m128i mask = _mm_set1_epi16(static_cast<short>(C.mask));
  const __m128i dc = _mm_and_si128(_mm_srli_epi16(dv, C.shift), mask);
  const __m128i sc = _mm_and_si128(_mm_srli_epi16(sv, C.shift), mask);
  // The shift must be arithmetic because sc - dc can be negative: dc = 20, sc = 10, a = 100 gives
  // -1000, then -4, so the channel becomes 16.
  const __m128i step = _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(sc, dc), alpha), 8);
  return _mm_slli_epi16(_mm_add_epi16(dc, step), C.shift);
}

template <Layout16 L>
inline void MixFour16(uint8_t* d, const uint8_t* s, int a) {
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(a));
  // The loads and the store move exactly 8 bytes at any alignment, so the caller must have four
  // whole pixels left in the row.
  const __m128i sv = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s));
  const __m128i dv = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d));
  __m128i r =
      _mm_or_si128(MixLanes16<L.channels[0]>(dv, sv, alpha), MixLanes16<L.channels[1]>(dv, sv, alpha));
  r = _mm_or_si128(r, MixLanes16<L.channels[2]>(dv, sv, alpha));
  // Lanes with source 0 compare to all ones and take the whole target pixel back, including any
  // bit outside the channels.
  const __m128i keep = _mm_cmpeq_epi16(sv, _mm_setzero_si128());
  r = _mm_or_si128(_mm_and_si128(keep, dv), _mm_andnot_si128(keep, r));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(d), r);
}
#else
template <Layout16 L>
inline void MixFour16(uint8_t* d, const uint8_t* s, int a) {
  for (int k = 0; k < 4; ++k) {
    const uint16_t sp = Load<uint16_t>(s + 2 * k);
    if (sp != 0) Store<uint16_t>(d + 2 * k, MixPixel16(Load<uint16_t>(d + 2 * k), sp, a, L));
  }
}
#endif

// Two 32-bit pixels, their bytes in 16-bit lanes; the top byte is written 0.
inline void MixTwo32(uint8_t* d, const uint8_t* s, int a) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i colourBytes = _mm_set1_epi32(0x00FFFFFF);
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(a));
  const __m128i sv = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s));
  const __m128i dv = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d));
  const __m128i s16 = _mm_unpacklo_epi8(sv, zero);
  const __m128i d16 = _mm_unpacklo_epi8(dv, zero);
  // A byte times alpha is at most 255 * 256 = 65280, which fits an unsigned lane, so here the
  // shift is logical, not arithmetic.
  const __m128i up = _mm_srli_epi16(_mm_mullo_epi16(s16, alpha), 8);
  const __m128i down = _mm_srli_epi16(_mm_mullo_epi16(d16, alpha), 8);
  __m128i r = _mm_packus_epi16(_mm_sub_epi16(_mm_add_epi16(d16, up), down), zero);
  // Clears the blended top bytes; a transparent pixel gets its old top byte back through keep
  // below.
  r = _mm_and_si128(r, colourBytes);
  const __m128i keep = _mm_cmpeq_epi32(_mm_and_si128(sv, colourBytes), zero);
  r = _mm_or_si128(_mm_and_si128(keep, dv), _mm_andnot_si128(keep, r));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(d), r);
#else
  MixLanePixel(d, s, a, 4);
  MixLanePixel(d + 4, s + 4, a, 4);
#endif
}

template <Layout16 L>
void BlendRows16Wide(const BlendJob& job) {
  for (int row = 0; row < job.height; ++row) {
    uint8_t* d = job.dst + static_cast<ptrdiff_t>(row) * job.dstPitch;
    const uint8_t* s = job.src + static_cast<ptrdiff_t>(row) * job.srcPitch;
    int i = 0;
    // A width of 10 takes steps at 0 and 4 and leaves pixels 8 and 9 to the loop below, where
    // MixPixel16 applies the same formula.
    for (; i + 3 < job.width; i += 4)
      if (Load<uint64_t>(s + 2 * i) != 0) MixFour16<L>(d + 2 * i, s + 2 * i, job.alpha);
    for (; i < job.width; ++i) {
      const uint16_t sp = Load<uint16_t>(s + 2 * i);
      if (sp != 0) Store<uint16_t>(d + 2 * i, MixPixel16(Load<uint16_t>(d + 2 * i), sp, job.alpha, L));
    }
  }
}

// Other 16-bit layouts: each channel brought down to bit 0 by its mask's lowest set bit.
// Worked in full ints: a channel wider than 7 bits would overflow a 16-bit lane product.
struct Positions16 {
  int dstShift[3];
  int srcShift[3];
};

// A zero mask yields shift 0, as countr_zero would return 32 and shifting a 32-bit value that far
// is undefined.
inline int LowestBit(uint32_t mask) { return mask ? std::countr_zero(mask) : 0; }

// Separate shifts let a channel sit at different bits in source and target. With mask 0x0F00 in
// both, d = 0x0200, s = 0x0900 and a = 100 become 2 and 9, and 2 + 2 = 4 goes back as 0x0400.
inline uint16_t MixShifted16(uint16_t d, uint16_t s, const BlendJob& job, const Positions16& pos) {
  uint32_t r = 0;
  for (int k = 0; k < 3; ++k) {
    const uint32_t dm = job.dstMasks.mask[k];
    const int dc = static_cast<int>((d & dm) >> pos.dstShift[k]);
    const int sc = static_cast<int>((s & job.srcMasks.mask[k]) >> pos.srcShift[k]);
    r |= (static_cast<uint32_t>(MixChannel(dc, sc, job.alpha)) << pos.dstShift[k]) & dm;
  }
  return static_cast<uint16_t>(r);
}

void BlendRowsOther16Wide(const BlendJob& job) {
  Positions16 pos;
  for (int k = 0; k < 3; ++k) {
    pos.dstShift[k] = LowestBit(job.dstMasks.mask[k]);
    pos.srcShift[k] = LowestBit(job.srcMasks.mask[k]);
  }
  for (int row = 0; row < job.height; ++row) {
    uint8_t* d = job.dst + static_cast<ptrdiff_t>(row) * job.dstPitch;
    const uint8_t* s = job.src + static_cast<ptrdiff_t>(row) * job.srcPitch;
    int i = 0;
    for (; i + 3 < job.width; i += 4) {
      if (Load<uint64_t>(s + 2 * i) == 0) continue;
      for (int k = i; k < i + 4; ++k) {
        const uint16_t sp = Load<uint16_t>(s + 2 * k);
        if (sp != 0) Store<uint16_t>(d + 2 * k, MixShifted16(Load<uint16_t>(d + 2 * k), sp, job, pos));
      }
    }
    // The last one to three pixels use MixMasked16, which works in place. With equal, unbroken
    // masks it agrees with MixShifted16, because bits below the channel are masked off: the same
    // example gives 512 + 700 = 1212, or 0x04BC, cut to 0x0400.
    for (; i < job.width; ++i) {
      const uint16_t sp = Load<uint16_t>(s + 2 * i);
      if (sp != 0)
        Store<uint16_t>(d + 2 * i,
                        MixMasked16(Load<uint16_t>(d + 2 * i), sp, job.alpha, job.dstMasks, job.srcMasks));
    }
  }
}

void BlendRows24Wide(const BlendJob& job) {
  for (int row = 0; row < job.height; ++row) {
    uint8_t* d = job.dst + static_cast<ptrdiff_t>(row) * job.dstPitch;
    const uint8_t* s = job.src + static_cast<ptrdiff_t>(row) * job.srcPitch;
    for (int i = 0; i < job.width; ++i) MixLanePixel(d + 3 * i, s + 3 * i, job.alpha, 3);
  }
}

void BlendRows32Wide(const BlendJob& job) {
  // Top bytes are left out of the test, so a pair with black colours is skipped even when those
  // bytes are set; MixTwo32 still checks each pixel of a pair that passes.
  constexpr uint64_t kColourBits = 0x00FFFFFF00FFFFFFull;
  for (int row = 0; row < job.height; ++row) {
    uint8_t* d = job.dst + static_cast<ptrdiff_t>(row) * job.dstPitch;
    const uint8_t* s = job.src + static_cast<ptrdiff_t>(row) * job.srcPitch;
    int i = 0;
    for (; i + 1 < job.width; i += 2)
      if ((Load<uint64_t>(s + 4 * i) & kColourBits) != 0) MixTwo32(d + 4 * i, s + 4 * i, job.alpha);
    // The last pixel of an odd width goes alone, since a pair step would run 4 bytes past the row.
    if (i < job.width) MixTrueColourPixel(d + 4 * i, s + 4 * i, job.alpha, 4);
  }
}

}  // namespace

int BlendSurfaceRectMmx(const BlendView& target, const BlendView& source, int x, int y,
                        const KitRect* srcRect, int alpha, int formatCode) {
  // Runs through RunBlend like the plain table, so both routines refuse the same input and clip
  // alike.
  static constexpr BlendKernels kWide{
      BlendRows16Wide<kLayout555>,
      BlendRows16Wide<kLayout565>,
      BlendRowsOther16Wide,
      BlendRows24Wide,
      BlendRows32Wide,
  };
  return RunBlend(target, source, x, y, srcRect, alpha, formatCode, kWide);
}
