/*
 * Blends a rectangle of one locked picture into another with a constant weight, skipping black
 * source pixels. BlendSurfaceRect hands its table of row loops to RunBlend, which has PrepareBlend
 * check the depths, clip the rectangle and fill a BlendJob, then calls the loop for the format
 * code. The loops do no bounds checks of their own, so clipping must come first. RunBlend takes
 * the table as an argument, so another set of row loops can run behind the same checks.
 */
#include "shell/Blend.h"

#include <algorithm>

#include "platform/KitSurface.h"
#include "shell/BlendPixels.h"

int SurfacePixelFormat(int bitCount, uint32_t redMask, uint32_t greenMask, uint32_t blueMask) {
  if (bitCount == 32) return PixelFormat32;
  if (bitCount == 24) return PixelFormat24;
  if (bitCount != 16) return PixelFormatOther;
  // A familiar red mask is not enough: red 0xF800 with green 0x03E0, for example, falls to
  // PixelFormatOther16 and is blended from its masks.
  if (redMask == 0xF800)
    return greenMask == 0x07E0 && blueMask == 0x001F ? PixelFormat565 : PixelFormatOther16;
  if (redMask == 0x7C00)
    return greenMask == 0x03E0 && blueMask == 0x001F ? PixelFormat555 : PixelFormatOther16;
  return PixelFormatOther16;
}

// The surface is still locked on return, because the view points straight into its memory. Pitch()
// counts 16-bit pixels, so a pitch of 640 becomes 1280 bytes; depth and masks keep the 565
// defaults.
BlendView BlendViewOf(KitSurface* surface) {
  BlendView view;
  view.pixels = reinterpret_cast<uint8_t*>(surface->Lock());
  view.pitch = surface->Pitch() * static_cast<int>(sizeof(uint16_t));
  view.width = surface->Width();
  view.height = surface->Height();
  return view;
}

bool PrepareBlend(const BlendView& target, const BlendView& source, int x, int y, const KitRect* srcRect,
                  int alpha, int formatCode, BlendJob* job) {
  static constexpr int kDepth[] = {16, 16, 16, 24, 32};
  // This range test must precede the table lookup, which formatCode indexes.
  if (formatCode < PixelFormat555 || formatCode > PixelFormat32) return false;
  const int depth = kDepth[formatCode];
  if (target.bitCount != depth || source.bitCount != depth) return false;

  KitRect r = srcRect ? *srcRect : KitRect{0, 0, source.width, source.height};
  // Clip to the source, moving the target point along, then to the target.
  if (r.left < 0) {
    x -= r.left;
    r.left = 0;
  }
  if (r.top < 0) {
    y -= r.top;
    r.top = 0;
  }
  r.right = std::min(r.right, source.width);
  r.bottom = std::min(r.bottom, source.height);
  if (x < 0) {
    // x is negative here, so subtracting it moves the source edge right: x = -8 with left = 0
    // gives left = 8 and x = 0.
    r.left -= x;
    x = 0;
  }
  if (y < 0) {
    r.top -= y;
    y = 0;
  }

  const int bytes = depth / 8;
  job->alpha = std::clamp(alpha, 0, 256);
  job->width = std::max(0, std::min(r.right - r.left, target.width - x));
  job->height = std::max(0, std::min(r.bottom - r.top, target.height - y));
  job->dstPitch = target.pitch;
  job->srcPitch = source.pitch;
  // An empty rectangle leaves both pointers null, since the offsets could lie outside the
  // pictures.
  if (job->width > 0 && job->height > 0) {
    job->dst = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + static_cast<ptrdiff_t>(x) * bytes;
    job->src =
        source.pixels + static_cast<ptrdiff_t>(r.top) * source.pitch + static_cast<ptrdiff_t>(r.left) * bytes;
  }
  job->dstMasks = Masks16{target.redMask, target.greenMask, target.blueMask};
  job->srcMasks = Masks16{source.redMask, source.greenMask, source.blueMask};
  return true;
}

namespace {

// Two 16-bit pixels per 32-bit word: each channel of both pixels blended by one
// multiplication, every half biased by 64 so that it stays non-negative and no borrow
// or carry crosses the halves. Each half gets d + floor(a*(s-d+64)/256) - floor(a/4):
// the per-pixel result, or one unit more when a is not a multiple of 4.
uint32_t MixChannelPair(uint32_t d, uint32_t s, int a, const Channel16& c) {
  const uint32_t mask = c.mask * 0x10001u;
  const uint32_t dc = (d >> c.shift) & mask;
  const uint32_t sc = (s >> c.shift) & mask;
  // With d = 10, s = 20 and a = 128 a half holds 74, scales to 37 and ends as 37 + 10 - 32 = 15. A
  // half is at most 127, and 127 * 256 = 32512 still fits in its 16 bits.
  const uint32_t biased = sc + 0x00400040u - dc;
  const uint32_t scaled = ((biased * static_cast<uint32_t>(a)) >> 8) & 0x00FF00FFu;
  return (scaled + dc - static_cast<uint32_t>(a >> 2) * 0x10001u) << c.shift;
}

uint32_t MixPair(uint32_t d, uint32_t s, int a, const Layout16& layout) {
  uint32_t r = 0;
  for (const Channel16& c : layout.channels) r |= MixChannelPair(d, s, a, c);
  // The caller must pass at least one non-zero source half: with both zero, only the low target
  // pixel would be restored.
  if ((s & 0xFFFFu) == 0) return (r & 0xFFFF0000u) | (d & 0xFFFFu);
  if ((s >> 16) == 0) return (r & 0xFFFFu) | (d & 0xFFFF0000u);
  return r;
}

template <Layout16 L>
void BlendRows16(const BlendJob& job) {
  for (int row = 0; row < job.height; ++row) {
    uint8_t* d = job.dst + static_cast<ptrdiff_t>(row) * job.dstPitch;
    const uint8_t* s = job.src + static_cast<ptrdiff_t>(row) * job.srcPitch;
    int i = 0;
    for (; i + 1 < job.width; i += 2) {
      const uint32_t sp = Load<uint32_t>(s + 2 * i);
      if (sp != 0) Store<uint32_t>(d + 2 * i, MixPair(Load<uint32_t>(d + 2 * i), sp, job.alpha, L));
    }
    // An odd width leaves one pixel, blended alone so that nothing past the row is touched.
    if (i < job.width) {
      const uint16_t sp = Load<uint16_t>(s + 2 * i);
      if (sp != 0) Store<uint16_t>(d + 2 * i, MixPixel16(Load<uint16_t>(d + 2 * i), sp, job.alpha, L));
    }
  }
}

void BlendRowsOther16(const BlendJob& job) {
  for (int row = 0; row < job.height; ++row) {
    uint8_t* d = job.dst + static_cast<ptrdiff_t>(row) * job.dstPitch;
    const uint8_t* s = job.src + static_cast<ptrdiff_t>(row) * job.srcPitch;
    for (int i = 0; i < job.width; ++i) {
      const uint16_t sp = Load<uint16_t>(s + 2 * i);
      if (sp != 0)
        Store<uint16_t>(d + 2 * i,
                        MixMasked16(Load<uint16_t>(d + 2 * i), sp, job.alpha, job.dstMasks, job.srcMasks));
    }
  }
}

void BlendRowsTrueColour(const BlendJob& job, int bytes) {
  for (int row = 0; row < job.height; ++row) {
    uint8_t* d = job.dst + static_cast<ptrdiff_t>(row) * job.dstPitch;
    const uint8_t* s = job.src + static_cast<ptrdiff_t>(row) * job.srcPitch;
    for (int i = 0; i < job.width; ++i, d += bytes, s += bytes) MixTrueColourPixel(d, s, job.alpha, bytes);
  }
}

}  // namespace

int RunBlend(const BlendView& target, const BlendView& source, int x, int y, const KitRect* srcRect,
             int alpha, int formatCode, const BlendKernels& kernels) {
  BlendJob job;
  if (!PrepareBlend(target, source, x, y, srcRect, alpha, formatCode, &job)) return -1;
  // The kernels must not run on an empty job, whose pointers are null.
  if (job.width <= 0 || job.height <= 0) return 0;
  // No default is needed: PrepareBlend has already refused codes outside 0..4.
  switch (formatCode) {
    case PixelFormat555:
      kernels.rows555(job);
      break;
    case PixelFormat565:
      kernels.rows565(job);
      break;
    case PixelFormatOther16:
      kernels.rowsOther16(job);
      break;
    case PixelFormat24:
      kernels.rows24(job);
      break;
    case PixelFormat32:
      kernels.rows32(job);
      break;
  }
  return 0;
}

int BlendSurfaceRect(const BlendView& target, const BlendView& source, int x, int y, const KitRect* srcRect,
                     int alpha, int formatCode) {
  // Entries must follow the field order of BlendKernels; all have the same type, so a swap would
  // still compile.
  static constexpr BlendKernels kPlain{
      BlendRows16<kLayout555>,
      BlendRows16<kLayout565>,
      BlendRowsOther16,
      [](const BlendJob& job) { BlendRowsTrueColour(job, 3); },
      [](const BlendJob& job) { BlendRowsTrueColour(job, 4); },
  };
  return RunBlend(target, source, x, y, srcRect, alpha, formatCode, kPlain);
}
