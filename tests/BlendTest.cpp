#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/KitSurface.h"
#include "shell/Blend.h"
#include "shell/GameRandom.h"

namespace {

// The channel formulas, written out with real division.
int Single(int d, int s, int a) { return d + static_cast<int>(std::floor(a * (s - d) / 256.0)); }
int Pair(int d, int s, int a) { return d + static_cast<int>(std::floor(a * (s - d + 64) / 256.0)) - a / 4; }
int Lane(int d, int s, int a) {
  return std::clamp(
      d + static_cast<int>(std::floor(a * s / 256.0)) - static_cast<int>(std::floor(a * d / 256.0)), 0, 255);
}
using Formula = int (*)(int, int, int);

struct Format {
  const char* name;
  int code;
  int bytes;
  uint32_t masks[3];
};

void PrintTo(const Format& f, std::ostream* os) { *os << f.name; }

const Format k555{"555", PixelFormat555, 2, {0x7C00, 0x03E0, 0x001F}};
const Format k565{"565", PixelFormat565, 2, {0xF800, 0x07E0, 0x001F}};
const Format k444{"444", PixelFormatOther16, 2, {0x0F00, 0x00F0, 0x000F}};
const Format kBgr565{"bgr565", PixelFormatOther16, 2, {0x001F, 0x07E0, 0xF800}};
const Format k24{"24", PixelFormat24, 3, {0xFF0000, 0x00FF00, 0x0000FF}};
const Format k32{"32", PixelFormat32, 4, {0xFF0000, 0x00FF00, 0x0000FF}};

constexpr uint8_t kGuard = 0xA5;
constexpr int kPadding = 5;  // bytes after each row, inside the pitch

// A raw picture with padded rows, filled with guard bytes.
struct Picture {
  Format format;
  int width;
  int height;
  int pitch;
  std::vector<uint8_t> data;

  Picture(const Format& f, int w, int h)
      : format(f),
        width(w),
        height(h),
        pitch(w * f.bytes + kPadding),
        data(static_cast<size_t>(pitch) * h, kGuard) {}
  uint32_t Get(int x, int y) const {
    uint32_t v = 0;
    for (int k = format.bytes - 1; k >= 0; --k)
      v = (v << 8) | data[static_cast<size_t>(y) * pitch + x * format.bytes + k];
    return v;
  }
  void Set(int x, int y, uint32_t v) {
    for (int k = 0; k < format.bytes; ++k)
      data[static_cast<size_t>(y) * pitch + x * format.bytes + k] = static_cast<uint8_t>(v >> (8 * k));
  }
  BlendView View() {
    return BlendView{data.data(),      pitch,           width,           height,
                     format.bytes * 8, format.masks[0], format.masks[1], format.masks[2]};
  }
};

bool IsBlack(const Format& f, uint32_t pixel) { return (pixel & (f.bytes == 2 ? 0xFFFFu : 0xFFFFFFu)) == 0; }

uint32_t MixChannels(const Format& f, uint32_t d, uint32_t s, int a, Formula formula) {
  uint32_t r = 0;
  for (uint32_t m : f.masks) {
    const int shift = std::countr_zero(m);
    r |= static_cast<uint32_t>(formula((d & m) >> shift, (s & m) >> shift, a)) << shift;
  }
  return r;
}

uint32_t RandomPixel(const Format& f) {
  if (GameRand() % 4 == 0) return 0;
  const uint32_t v = (static_cast<uint32_t>(GameRand()) << 17) ^ (static_cast<uint32_t>(GameRand()) << 2) ^
                     static_cast<uint32_t>(GameRand());
  return f.bytes == 4 ? v : v & ((1u << (8 * f.bytes)) - 1);
}

void FillRandom(Picture* p) {
  for (int y = 0; y < p->height; ++y)
    for (int x = 0; x < p->width; ++x) p->Set(x, y, RandomPixel(p->format));
}

enum class Routine { Plain, Wide };

int RunBlend(Routine routine, Picture* target, Picture* source, int x, int y, const KitRect* rect, int alpha,
             int code) {
  return routine == Routine::Plain
             ? BlendSurfaceRect(target->View(), source->View(), x, y, rect, alpha, code)
             : BlendSurfaceRectMmx(target->View(), source->View(), x, y, rect, alpha, code);
}

// What one row of a blend must give, pixel by pixel, from the target and source rows.
std::vector<uint32_t> ExpectedRow(Routine routine, const Format& f, const std::vector<uint32_t>& d,
                                  const std::vector<uint32_t>& s, int alpha) {
  const int a = std::clamp(alpha, 0, 256);
  const int n = static_cast<int>(d.size());
  std::vector<uint32_t> out = d;
  for (int i = 0; i < n; ++i) {
    if (IsBlack(f, s[i])) continue;
    Formula formula = Single;
    const bool inPair = i < n - n % 2;  // not the odd last pixel
    if (routine == Routine::Plain && (f.code == PixelFormat555 || f.code == PixelFormat565) && inPair)
      formula = Pair;
    if (routine == Routine::Wide && f.code == PixelFormat24) formula = Lane;
    if (routine == Routine::Wide && f.code == PixelFormat32 && inPair) formula = Lane;
    out[i] = MixChannels(f, d[i], s[i], a, formula);
  }
  return out;
}

class BlendModelTest : public ::testing::TestWithParam<Format> {};

// Every format, both routines, alphas inside and outside 0..256, widths 1 to 9 (pair
// and four-pixel tails), black pixels: each pixel as the formulas say, nothing
// outside the rectangle touched (rows around it and the padding inside the pitch).
TEST_P(BlendModelTest, EveryPixelFollowsItsFormula) {
  const Format& f = GetParam();
  GameSrand(1234);
  for (Routine routine : {Routine::Plain, Routine::Wide})
    for (int alpha : {-5, 0, 1, 3, 50, 100, 128, 150, 255, 256, 300})
      for (int width = 1; width <= 9; ++width) {
        SCOPED_TRACE(testing::Message() << (routine == Routine::Plain ? "plain" : "wide") << " alpha "
                                        << alpha << " width " << width);
        constexpr int kHeight = 3;
        Picture source(f, width, kHeight);
        Picture target(f, width + 3, kHeight + 2);
        FillRandom(&source);
        FillRandom(&target);
        if (width >= 4)
          for (int x = 0; x < 4; ++x) source.Set(x, 1, 0);  // a wholly black group
        const Picture before = target;
        ASSERT_EQ(0, RunBlend(routine, &target, &source, 1, 1, nullptr, alpha, f.code));
        for (int y = 0; y < target.height; ++y) {
          std::vector<uint32_t> d, s;
          for (int x = 0; x < width; ++x) {
            d.push_back(before.Get(x + 1, y));
            s.push_back(y >= 1 && y <= kHeight ? source.Get(x, y - 1) : 0);
          }
          const std::vector<uint32_t> want =
              y >= 1 && y <= kHeight ? ExpectedRow(routine, f, d, s, alpha) : d;
          for (int x = 0; x < target.width; ++x) {
            const uint32_t expected = x >= 1 && x <= width ? want[x - 1] : before.Get(x, y);
            ASSERT_EQ(expected, target.Get(x, y)) << "pixel " << x << "," << y;
          }
          for (int k = target.width * f.bytes; k < target.pitch; ++k)
            ASSERT_EQ(kGuard, target.data[static_cast<size_t>(y) * target.pitch + k]);
        }
      }
}

INSTANTIATE_TEST_SUITE_P(Formats, BlendModelTest, ::testing::Values(k555, k565, k444, kBgr565, k24, k32),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlendTest, SurfacePixelFormatClassifiesLayouts) {
  struct Case {
    int bits;
    uint32_t r, g, b;
    int code;
  };
  const Case cases[] = {
      {16, 0x7C00, 0x03E0, 0x001F, PixelFormat555},
      {16, 0xF800, 0x07E0, 0x001F, PixelFormat565},
      {16, 0xF800, 0x07C0, 0x003E, PixelFormatOther16},
      {16, 0x7C00, 0x03E0, 0x001E, PixelFormatOther16},
      {16, 0x0F00, 0x00F0, 0x000F, PixelFormatOther16},
      {16, 0x001F, 0x07E0, 0xF800, PixelFormatOther16},
      {24, 0xFF0000, 0xFF00, 0xFF, PixelFormat24},
      {32, 0xFF0000, 0xFF00, 0xFF, PixelFormat32},
      {32, 0, 0, 0, PixelFormat32},
      {15, 0x7C00, 0x03E0, 0x001F, PixelFormatOther},
      {8, 0, 0, 0, PixelFormatOther},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.code, SurfacePixelFormat(c.bits, c.r, c.g, c.b)) << c.bits << " " << std::hex << c.r;
}

// Alpha 50 over a black target: blue 31 gives 6 both ways; blue 5 gives 1 in a pair
// but 0 alone (the plain routine's odd last pixel, and every pixel of the wide one).
TEST(BlendTest, PairFormulaIsOneUnitAboveSingleFormula) {
  struct Case {
    Routine routine;
    int width;
    uint32_t sourceBlue;
    std::vector<uint32_t> want;
  };
  const Case cases[] = {
      {Routine::Plain, 3, 31, {6, 6, 6}},
      {Routine::Plain, 3, 5, {1, 1, 0}},
      {Routine::Wide, 6, 31, {6, 6, 6, 6, 6, 6}},
      {Routine::Wide, 6, 5, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Picture source(k565, c.width, 1), target(k565, c.width, 1);
    for (int x = 0; x < c.width; ++x) {
      source.Set(x, 0, c.sourceBlue);
      target.Set(x, 0, 0);
    }
    ASSERT_EQ(0, RunBlend(c.routine, &target, &source, 0, 0, nullptr, 50, PixelFormat565));
    for (int x = 0; x < c.width; ++x)
      EXPECT_EQ(c.want[x], target.Get(x, 0)) << "width " << c.width << " pixel " << x;
  }
}

TEST(BlendTest, BlackSourcePixelNeverChangesTarget) {
  for (Routine routine : {Routine::Plain, Routine::Wide}) {
    Picture source(k565, 5, 1), target(k565, 5, 1);
    const uint32_t src[] = {0, 0xFFFF, 0, 0, 0};
    for (int x = 0; x < 5; ++x) {
      source.Set(x, 0, src[x]);
      target.Set(x, 0, 0x1234);
    }
    ASSERT_EQ(0, RunBlend(routine, &target, &source, 0, 0, nullptr, 256, PixelFormat565));
    EXPECT_EQ(0x1234u, target.Get(0, 0));  // the black half of a pair
    EXPECT_EQ(0xFFFFu, target.Get(1, 0));
    EXPECT_EQ(0x1234u, target.Get(2, 0));  // a black pair
    EXPECT_EQ(0x1234u, target.Get(4, 0));  // a black last pixel
  }
}

TEST(BlendTest, AlphaIsClampedAndWeightsTheSource) {
  struct Case {
    int alpha;
    bool copies;  // else the target stays
  };
  const Case cases[] = {{-5, false}, {0, false}, {256, true}, {300, true}};
  for (const Format& f : {k555, k565, k444, k24, k32})
    for (Routine routine : {Routine::Plain, Routine::Wide})
      for (const Case& c : cases) {
        Picture source(f, 7, 2), target(f, 7, 2);
        for (int y = 0; y < 2; ++y)
          for (int x = 0; x < 7; ++x) {
            const uint32_t colourBits = f.masks[0] | f.masks[1] | f.masks[2];
            source.Set(x, y, 0x00C3A5E7u & colourBits);
            target.Set(x, y, 0x00214263u & colourBits);
          }
        const Picture before = target;
        ASSERT_EQ(0, RunBlend(routine, &target, &source, 0, 0, nullptr, c.alpha, f.code));
        const Picture& want = c.copies ? source : before;
        for (int x = 0; x < 7; ++x)
          EXPECT_EQ(want.Get(x, 1), target.Get(x, 1)) << f.name << " alpha " << c.alpha;
      }
}

// The frame driver's cross-fade alphas: multiples of 4 give the same picture with
// both routines, the others differ by at most one unit per channel.
TEST(BlendTest, RoutinesAgreeAtMultiplesOfFour) {
  GameSrand(77);
  Picture source(k565, 37, 4), target(k565, 37, 4);
  FillRandom(&source);
  FillRandom(&target);
  for (int alpha : {30, 50, 60, 90, 100, 120, 150, 180, 200, 210, 240, 250}) {
    Picture plain = target, wide = target;
    ASSERT_EQ(0, RunBlend(Routine::Plain, &plain, &source, 0, 0, nullptr, alpha, PixelFormat565));
    ASSERT_EQ(0, RunBlend(Routine::Wide, &wide, &source, 0, 0, nullptr, alpha, PixelFormat565));
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 37; ++x) {
        const uint32_t p = plain.Get(x, y), w = wide.Get(x, y);
        if (alpha % 4 == 0) {
          ASSERT_EQ(p, w) << "alpha " << alpha;
        }
        for (uint32_t m : k565.masks) {
          const int diff = static_cast<int>((p & m) >> std::countr_zero(m)) -
                           static_cast<int>((w & m) >> std::countr_zero(m));
          ASSERT_TRUE(diff == 0 || diff == 1) << "alpha " << alpha << " diff " << diff;
        }
      }
  }
}

TEST(BlendTest, SourceRectangleLandsAtTargetPoint) {
  GameSrand(5);
  Picture source(k565, 8, 8), target(k565, 10, 10);
  FillRandom(&source);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) source.Set(x, y, source.Get(x, y) | 1);  // no black pixels
  for (Routine routine : {Routine::Plain, Routine::Wide}) {
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) target.Set(x, y, 0x5555);
    const KitRect rect{2, 3, 5, 6};
    ASSERT_EQ(0, RunBlend(routine, &target, &source, 4, 1, &rect, 256, PixelFormat565));
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool inside = x >= 4 && x < 7 && y >= 1 && y < 4;
        EXPECT_EQ(inside ? source.Get(x - 4 + 2, y - 1 + 3) : 0x5555u, target.Get(x, y)) << x << "," << y;
      }
  }
}

// A rectangle reaching past either picture is cut to both, never written outside.
TEST(BlendTest, RectangleIsClippedToBothPictures) {
  struct Case {
    int x, y;
    KitRect rect;
    int changedLeft, changedTop, changedRight, changedBottom;  // in the target
  };
  const Case cases[] = {
      {4, 4, {0, 0, 6, 6}, 4, 4, 6, 6},   {-2, -1, {0, 0, 6, 6}, 0, 0, 4, 5},
      {0, 0, {-3, -2, 2, 2}, 3, 2, 5, 4}, {1, 1, {4, 4, 9, 9}, 1, 1, 3, 3},
      {7, 0, {0, 0, 6, 6}, 6, 6, 6, 6},
  };
  for (Routine routine : {Routine::Plain, Routine::Wide})
    for (const Case& c : cases) {
      Picture source(k565, 6, 6), target(k565, 6, 6);
      for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
          source.Set(x, y, 0xFFFF);
          target.Set(x, y, 0x0841);
        }
      ASSERT_EQ(0, RunBlend(routine, &target, &source, c.x, c.y, &c.rect, 256, PixelFormat565));
      for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
          const bool changed =
              x >= c.changedLeft && x < c.changedRight && y >= c.changedTop && y < c.changedBottom;
          EXPECT_EQ(changed ? 0xFFFFu : 0x0841u, target.Get(x, y)) << "at " << c.x << "," << c.y;
        }
      for (int y = 0; y < 6; ++y)
        for (int k = 12; k < target.pitch; ++k)
          ASSERT_EQ(kGuard, target.data[static_cast<size_t>(y) * target.pitch + k]);
    }
}

TEST(BlendTest, UnknownCodeOrMismatchedDepthChangesNothing) {
  struct Case {
    Format format;
    int code;
  };
  const Case cases[] = {{k565, -1},
                        {k565, PixelFormatOther},
                        {k565, 6},
                        {k32, PixelFormatOther},
                        {k565, PixelFormat32},
                        {k32, PixelFormat565},
                        {k24, PixelFormat32}};
  for (Routine routine : {Routine::Plain, Routine::Wide})
    for (const Case& c : cases) {
      Picture source(c.format, 4, 2), target(c.format, 4, 2);
      FillRandom(&source);
      const Picture before = target;
      EXPECT_EQ(-1, RunBlend(routine, &target, &source, 0, 0, nullptr, 128, c.code))
          << c.format.name << c.code;
      EXPECT_EQ(before.data, target.data);
    }
}

TEST(BlendTest, KitSurfaceViewIsRgb565) {
  KitSurface surface;
  ASSERT_TRUE(surface.Create(nullptr, 5, 3));
  const BlendView view = BlendViewOf(&surface);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(surface.Lock()), view.pixels);
  EXPECT_EQ(10, view.pitch);
  EXPECT_EQ(5, view.width);
  EXPECT_EQ(3, view.height);
  EXPECT_EQ(PixelFormat565, SurfacePixelFormat(view.bitCount, view.redMask, view.greenMask, view.blueMask));
}

}  // namespace
