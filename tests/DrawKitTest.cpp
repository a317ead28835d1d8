// The drawing kit on small surfaces: every draw hits the pixels it should, with
// the right values, and nothing outside its rectangle or outside the surfaces.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/KitSurface.h"

namespace {

uint16_t Rgb565(int r, int g, int b) { return static_cast<uint16_t>((r << 11) | (g << 5) | b); }

const uint16_t kTarget = Rgb565(10, 20, 30);
const uint16_t kSource = Rgb565(30, 60, 2);
const uint16_t kBlack = 0;

// A surface of that size filled with one colour.
void Make(KitSurface* s, int w, int h, uint16_t colour) {
  s->Assign(w, h, std::vector<uint16_t>(static_cast<size_t>(w) * h, colour));
}

// Draws a 2x2 source (top row kSource, bottom-left kSource, bottom-right black) onto a
// 4x4 target filled with kTarget at (x, y), and checks every target pixel: covered
// ones against the expected colour of their source pixel, the others unchanged.
struct CopyCase {
  const char* name;
  std::function<void(const KitSurface&, KitSurface*, int, int)> draw;
  uint16_t overSource;  // expected where the source is kSource
  uint16_t overBlack;   // expected where the source is black
};

void CheckCopy(const CopyCase& c, int x, int y) {
  KitSurface source, target;
  source.Assign(2, 2, {kSource, kSource, kSource, kBlack});
  Make(&target, 4, 4, kTarget);
  c.draw(source, &target, x, y);
  for (int ty = 0; ty < 4; ++ty)
    for (int tx = 0; tx < 4; ++tx) {
      const int sx = tx - x, sy = ty - y;
      uint16_t want = kTarget;
      if (sx >= 0 && sx < 2 && sy >= 0 && sy < 2) want = (sx == 1 && sy == 1) ? c.overBlack : c.overSource;
      EXPECT_EQ(target.PixelAt(tx, ty), want)
          << c.name << " at (" << x << "," << y << ") pixel (" << tx << "," << ty << ")";
    }
}

// Halves of kTarget and kSource, worked out by hand.
const uint16_t kMixHalf = Rgb565(20, 40, 16);    // target moved half-way to the source
const uint16_t kTargetHalf = Rgb565(5, 10, 15);  // target halved (or mixed half with black)

std::vector<CopyCase> CopyCases() {
  auto blend = [](int alpha) {
    return
        [alpha](const KitSurface& s, KitSurface* t, int x, int y) { s.DrawBlend(t, x, y, nullptr, alpha); };
  };
  auto shadow = [](int alpha) {
    return
        [alpha](const KitSurface& s, KitSurface* t, int x, int y) { s.DrawShadow(t, x, y, nullptr, alpha); };
  };
  return {
      {"Draw", [](const KitSurface& s, KitSurface* t, int x, int y) { s.Draw(t, x, y); }, kSource, kBlack},
      {"DrawTransparent",
       [](const KitSurface& s, KitSurface* t, int x, int y) { s.DrawTransparent(t, x, y); }, kSource,
       kTarget},
      // The alpha of a blend is the share the target keeps; black blends like any colour.
      {"DrawBlend 0", blend(0), kSource, kBlack},
      {"DrawBlend 128", blend(128), kMixHalf, kTargetHalf},
      {"DrawBlend 256", blend(256), kTarget, kTarget},
      {"DrawBlend -5", blend(-5), kSource, kBlack},
      {"DrawBlend 300", blend(300), kTarget, kTarget},
      {"DrawBlend 50", blend(50), Rgb565(26, 52, 7), Rgb565(1, 3, 5)},
      {"DrawHalfBlend",
       [](const KitSurface& s, KitSurface* t, int x, int y) { s.DrawHalfBlend(t, x, y, nullptr); }, kMixHalf,
       kTargetHalf},
      // A shadow keeps alpha/256 of the target where the source is not the colour key.
      {"DrawShadow 0", shadow(0), kBlack, kTarget},
      {"DrawShadow 128", shadow(128), kTargetHalf, kTarget},
      {"DrawShadow 256", shadow(256), kTarget, kTarget},
      {"DrawShadow 200", shadow(200), Rgb565(7, 15, 23), kTarget},
      {"DrawShadowFast",
       [](const KitSurface& s, KitSurface* t, int x, int y) { s.DrawShadowFast(t, x, y, nullptr); },
       kTargetHalf, kTargetHalf},
      {"DrawShadowFastTransparent",
       [](const KitSurface& s, KitSurface* t, int x, int y) {
         s.DrawShadowFastTransparent(t, x, y, nullptr);
       },
       kTargetHalf, kTarget},
      {"DrawStretched same size",
       [](const KitSurface& s, KitSurface* t, int x, int y) { s.DrawStretched(t, x, y, nullptr, 2, 2); },
       kSource, kBlack},
      {"DrawStretchedTransparent same size",
       [](const KitSurface& s, KitSurface* t, int x, int y) {
         s.DrawStretchedTransparent(t, x, y, nullptr, 2, 2);
       },
       kSource, kTarget},
      {"DrawMasked without mask",
       [](const KitSurface& s, KitSurface* t, int x, int y) { s.DrawMasked(t, x, y, nullptr); }, kSource,
       kBlack},
  };
}

TEST(DrawKit, CopiesInsideOnTheEdgeAndOutside) {
  // Inside, across every edge and corner, and wholly outside on each side.
  const int positions[][2] = {{1, 1},  {0, 0}, {-1, -1}, {3, 3},  {-1, 2},
                              {3, -1}, {4, 0}, {0, 4},   {-2, 0}, {0, -2}};
  for (const CopyCase& c : CopyCases())
    for (const auto& p : positions) CheckCopy(c, p[0], p[1]);
}

TEST(DrawKit, SourceRectangleIsClippedToTheSource) {
  KitSurface source, target;
  source.Assign(2, 1, {kSource, kBlack});
  Make(&target, 4, 1, kTarget);
  // A rectangle reaching past the source's right edge copies only what exists.
  const KitRect past{1, 0, 5, 1};
  source.DrawBlend(&target, 0, 0, &past, 0);
  EXPECT_EQ(target.PixelAt(0, 0), kBlack);
  for (int x = 1; x < 4; ++x) EXPECT_EQ(target.PixelAt(x, 0), kTarget) << x;
  // A rectangle starting left of the source moves the drawing along.
  const KitRect before{-1, 0, 1, 1};
  Make(&target, 4, 1, kTarget);
  source.DrawShadowFast(&target, 0, 0, &before);
  EXPECT_EQ(target.PixelAt(0, 0), kTarget);
  EXPECT_EQ(target.PixelAt(1, 0), kTargetHalf);
}

TEST(DrawKit, ShadowsFollowTheColourKey) {
  KitSurface source, target;
  const uint16_t key = Rgb565(31, 0, 31);
  source.Assign(2, 1, {key, kBlack});
  source.SetColourKey(key);
  Make(&target, 2, 1, kTarget);
  source.DrawShadow(&target, 0, 0, nullptr, 128);
  EXPECT_EQ(target.PixelAt(0, 0), kTarget);
  EXPECT_EQ(target.PixelAt(1, 0), kTargetHalf);
}

// A 2x2 source (A B / C D) scaled onto a target.
struct StretchCase {
  const char* name;
  int x, y, width, height;
  KitRect src;
  bool wholeSource;
  std::vector<uint16_t> expected;  // 4x4 target, row by row; 0 marks untouched (filled with 9)
};

TEST(DrawKit, StretchedCopies) {
  const uint16_t A = 1, B = 2, C = 3, D = 4, _ = 9;
  const std::vector<StretchCase> cases = {
      {"double", 0, 0, 4, 4, {}, true, {A, A, B, B, A, A, B, B, C, C, D, D, C, C, D, D}},
      {"shrink to one", 1, 1, 1, 1, {}, true, {_, _, _, _, _, A, _, _, _, _, _, _, _, _, _, _}},
      {"wide, clipped left", -2, 0, 4, 2, {}, true, {B, B, _, _, D, D, _, _, _, _, _, _, _, _, _, _}},
      {"clipped bottom right", 2, 2, 4, 4, {}, true, {_, _, _, _, _, _, _, _, _, _, A, A, _, _, A, A}},
      {"one source column",
       0,
       0,
       2,
       4,
       {1, 0, 2, 2},
       false,
       {B, B, _, _, B, B, _, _, D, D, _, _, D, D, _, _}},
      // Source positions outside the source draw nothing.
      {"rect past the source",
       0,
       0,
       4,
       1,
       {0, 0, 4, 1},
       false,
       {A, B, _, _, _, _, _, _, _, _, _, _, _, _, _, _}},
      {"zero width", 0, 0, 0, 4, {}, true, std::vector<uint16_t>(16, _)},
      {"outside", 4, 0, 2, 2, {}, true, std::vector<uint16_t>(16, _)},
  };
  for (const StretchCase& c : cases) {
    KitSurface source, target;
    source.Assign(2, 2, {A, B, C, D});
    Make(&target, 4, 4, _);
    source.DrawStretched(&target, c.x, c.y, c.wholeSource ? nullptr : &c.src, c.width, c.height);
    EXPECT_EQ(std::vector<uint16_t>(target.Pixels(), target.Pixels() + 16), c.expected) << c.name;
  }
}

TEST(DrawKit, StretchedTransparentSkipsTheKey) {
  KitSurface source, target;
  source.Assign(2, 1, {kBlack, kSource});
  Make(&target, 4, 1, kTarget);
  source.DrawStretchedTransparent(&target, 0, 0, nullptr, 4, 1);
  EXPECT_EQ(target.PixelAt(0, 0), kTarget);
  EXPECT_EQ(target.PixelAt(1, 0), kTarget);
  EXPECT_EQ(target.PixelAt(2, 0), kSource);
  EXPECT_EQ(target.PixelAt(3, 0), kSource);
}

// Writes a mask file: 32-bit little-endian width and height, then the bytes.
std::string WriteMask(const std::string& name, uint32_t w, uint32_t h, const std::vector<uint8_t>& alpha) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  for (uint32_t v : {w, h})
    for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  f.write(reinterpret_cast<const char*>(alpha.data()), static_cast<std::streamsize>(alpha.size()));
  return path;
}

TEST(DrawKit, MaskedDrawMatchesHandComputedPixels) {
  // A 4x1 glyph strip in kSource with coverage 0, 128, 255 and 64.
  KitSurface glyph, target;
  glyph.Assign(4, 1, std::vector<uint16_t>(4, kSource));
  const std::string mask = WriteMask("drawkit-mask.raw", 4, 1, {0, 128, 255, 64});
  ASSERT_EQ(glyph.LoadAlphaMask(mask), 0);
  ASSERT_TRUE(glyph.HasAlphaMask());
  Make(&target, 4, 1, kTarget);
  glyph.DrawMasked(&target, 0, 0, nullptr);
  // (s * m + d * (255 - m) + 127) / 255 per channel:
  // m 128: r (30*128 + 10*127 + 127) / 255 = 20, g (60*128 + 20*127 + 127) / 255 = 40,
  //        b (2*128 + 30*127 + 127) / 255 = 16.
  // m 64:  r (30*64 + 10*191 + 127) / 255 = 15, g (60*64 + 20*191 + 127) / 255 = 30,
  //        b (2*64 + 30*191 + 127) / 255 = 23.
  EXPECT_EQ(target.PixelAt(0, 0), kTarget);
  EXPECT_EQ(target.PixelAt(1, 0), Rgb565(20, 40, 16));
  EXPECT_EQ(target.PixelAt(2, 0), kSource);
  EXPECT_EQ(target.PixelAt(3, 0), Rgb565(15, 30, 23));

  // A glyph cell taken from the middle of the strip and clipped on the left: the mask
  // moves with the source rectangle.
  Make(&target, 4, 1, kTarget);
  const KitRect cell{1, 0, 3, 1};
  glyph.DrawMasked(&target, -1, 0, &cell);
  EXPECT_EQ(target.PixelAt(0, 0), kSource);
  EXPECT_EQ(target.PixelAt(1, 0), kTarget);
  std::filesystem::remove(mask);
}

TEST(DrawKit, AlphaMaskOfAnotherSizeOrShortIsRefused) {
  KitSurface glyph;
  glyph.Assign(2, 2, std::vector<uint16_t>(4, kSource));
  const std::string wrongSize = WriteMask("drawkit-wrong.raw", 2, 1, {1, 2});
  const std::string shortFile = WriteMask("drawkit-short.raw", 2, 2, {1, 2, 3});
  EXPECT_LT(glyph.LoadAlphaMask(wrongSize), 0);
  EXPECT_LT(glyph.LoadAlphaMask(shortFile), 0);
  EXPECT_LT(glyph.LoadAlphaMask("/nonexistent/drawkit.raw"), 0);
  EXPECT_FALSE(glyph.HasAlphaMask());
  std::filesystem::remove(wrongSize);
  std::filesystem::remove(shortFile);
}

// The pixels of a 5x5 surface that differ from its fill, as a 5-line picture.
std::string Picture(const KitSurface& s, uint16_t fill) {
  std::string out;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) out += s.PixelAt(x, y) == fill ? '.' : '#';
    out += '\n';
  }
  return out;
}

TEST(DrawKit, LinesAndCircles) {
  const uint16_t ink = Rgb565(31, 63, 31);
  struct ShapeCase {
    const char* name;
    std::function<void(KitSurface*)> draw;
    const char* picture;
  };
  const std::vector<ShapeCase> cases = {
      {"diagonal", [&](KitSurface* s) { s->DrawLine(0, 0, 4, 4, ink); },
       "#....\n.#...\n..#..\n...#.\n....#\n"},
      {"shallow, halves round up", [&](KitSurface* s) { s->DrawLine(0, 0, 4, 2, ink); },
       "#....\n.##..\n...##\n.....\n.....\n"},
      {"same line drawn backwards", [&](KitSurface* s) { s->DrawLine(4, 2, 0, 0, ink); },
       "#....\n.##..\n...##\n.....\n.....\n"},
      {"steep", [&](KitSurface* s) { s->DrawLine(1, 0, 3, 4, ink); }, ".#...\n..#..\n..#..\n...#.\n...#.\n"},
      {"clipped far ends", [&](KitSurface* s) { s->DrawLine(-1000000, 2, 1000000, 2, ink); },
       ".....\n.....\n#####\n.....\n.....\n"},
      {"vertical through", [&](KitSurface* s) { s->DrawLine(2, -50, 2, 50, ink); },
       "..#..\n..#..\n..#..\n..#..\n..#..\n"},
      {"point", [&](KitSurface* s) { s->DrawLine(3, 1, 3, 1, ink); }, ".....\n...#.\n.....\n.....\n.....\n"},
      {"outside", [&](KitSurface* s) { s->DrawLine(-5, -1, 10, -1, ink); },
       ".....\n.....\n.....\n.....\n.....\n"},
      {"circle", [&](KitSurface* s) { s->DrawCircle(2, 2, 2, ink); }, ".###.\n#...#\n#...#\n#...#\n.###.\n"},
      {"circle radius 0", [&](KitSurface* s) { s->DrawCircle(1, 1, 0, ink); },
       ".....\n.#...\n.....\n.....\n.....\n"},
      {"circle on the corner", [&](KitSurface* s) { s->DrawCircle(0, 0, 2, ink); },
       "..#..\n..#..\n##...\n.....\n.....\n"},
      {"circle far away", [&](KitSurface* s) { s->DrawCircle(100, 100, 3, ink); },
       ".....\n.....\n.....\n.....\n.....\n"},
      {"negative radius", [&](KitSurface* s) { s->DrawCircle(2, 2, -1, ink); },
       ".....\n.....\n.....\n.....\n.....\n"},
      {"smooth horizontal", [&](KitSurface* s) { s->DrawSmoothLine(0, 4, 4, 4, ink); },
       ".....\n.....\n.....\n.....\n#####\n"},
  };
  for (const ShapeCase& c : cases) {
    KitSurface s;
    Make(&s, 5, 5, kTarget);
    c.draw(&s);
    EXPECT_EQ(Picture(s, kTarget), c.picture) << c.name;
  }
}

TEST(DrawKit, SmoothLineSharesInkBetweenNeighbours) {
  const uint16_t ink = Rgb565(30, 60, 2);
  KitSurface s;
  Make(&s, 5, 2, kTarget);
  s.DrawSmoothLine(0, 0, 4, 1, ink);
  // The ends are whole pixels of ink; half-way the line runs between rows 0 and 1.
  EXPECT_EQ(s.PixelAt(0, 0), ink);
  EXPECT_EQ(s.PixelAt(4, 1), ink);
  EXPECT_EQ(s.PixelAt(2, 0), kMixHalf);
  EXPECT_EQ(s.PixelAt(2, 1), kMixHalf);
  // A line off the surface's edge draws its inside half only.
  Make(&s, 5, 2, kTarget);
  s.DrawSmoothLine(-3, -1, 10, -1, ink);
  for (int x = 0; x < 5; ++x) EXPECT_EQ(s.PixelAt(x, 0), kTarget) << x;
}

TEST(DrawKit, SpritesDrawCellsByFrame) {
  // Four 2x1 cells in a 4x2 picture: cell n at column n % 2, row n / 2.
  KitTile tile;
  tile.Assign(4, 2, {1, 2, 3, 4, 5, kBlack, 7, 8});
  ASSERT_EQ(tile.SetCells(2, 1, 4), 0);
  KitSprite sprite;
  sprite.SetTile(&tile);
  sprite.SetPosition(1, 0);
  struct FrameCase {
    int frame;
    int blitKind;
    std::vector<uint16_t> expected;  // 4x1 target filled with 9
  };
  const std::vector<FrameCase> cases = {
      {0, KitBlitOpaque, {9, 1, 2, 9}},      {1, KitBlitOpaque, {9, 3, 4, 9}},
      {2, KitBlitOpaque, {9, 5, kBlack, 9}}, {2, KitBlitTransparent, {9, 5, 9, 9}},
      {3, KitBlitTransparent, {9, 7, 8, 9}}, {4, KitBlitOpaque, {9, 9, 9, 9}},  // past the end of the strip
      {-1, KitBlitOpaque, {9, 9, 9, 9}},
  };
  for (const FrameCase& c : cases) {
    KitSurface target;
    Make(&target, 4, 1, 9);
    sprite.SetFrame(c.frame);
    sprite.Draw(&target, c.blitKind);
    EXPECT_EQ(std::vector<uint16_t>(target.Pixels(), target.Pixels() + 4), c.expected) << "frame " << c.frame;
  }

  // More cells counted than the picture holds: the missing ones draw nothing.
  ASSERT_EQ(tile.SetCells(2, 1, 10), 0);
  KitRect cell;
  EXPECT_TRUE(tile.CellRect(3, &cell));
  EXPECT_FALSE(tile.CellRect(4, &cell));
  EXPECT_LT(tile.SetCells(0, 1, 4), 0);
  // A sprite without a tile set, or a tile set that did not load, draws nothing.
  KitSprite empty;
  KitSurface target;
  Make(&target, 4, 1, 9);
  empty.Draw(&target);
  KitTile missing;
  EXPECT_LT(missing.Create(nullptr, "/nonexistent/drawkit-tiles.rvk", 2, 2, 4), 0);
  empty.SetTile(&missing);
  empty.Draw(&target);
  EXPECT_EQ(std::vector<uint16_t>(target.Pixels(), target.Pixels() + 4), std::vector<uint16_t>(4, 9));
}

}  // namespace
