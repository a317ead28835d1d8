/*
 * Renders the game's wordmark and its ball emblem by software. Shapes are first collected as
 * coverage masks, from text drawn white on black, a disc and a slanted ribbon; their union is
 * grown into an outline and a shadow, and the masks are then laid in colour onto a transparent
 * layer from back to front. The ball is shaded in a square tile of its own and cut out by its
 * disc's coverage, through one routine that serves both layers and opaque canvases.
 */
#include "common/Wordmark.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/ScreenStyle.h"

namespace {

constexpr char kLetterFont[] = "DejaVuSansCondensed-BoldOblique.ttf";
constexpr char kTaglineFont[] = "DejaVuSans-Bold.ttf";
constexpr char kTagline[] = "BASKET MANAGER";
// Turns a wanted capital height into a font size: capitals of 100 pixels need 100 / 0.729, rounded
// to 137.
constexpr float kCapShare = 0.729f;  // DejaVu's capitals stand 0.729 of the pixel size
constexpr float kSlant = 0.21f;      // the oblique letters lean this much per pixel of height
constexpr Rgb kLeather{236, 112, 30};
constexpr Rgb kSeam{38, 16, 8};
constexpr Rgb kFillTop{255, 252, 244};
constexpr Rgb kFillBottom{236, 224, 204};

// The letters and where the ball goes; each advance in ems, kerned by eye.
struct Glyph {
  const char* letter;  // null: the ball
  float kernAfter;     // added to the advance
};
constexpr Glyph kName[] = {{"T", -0.07f},    {"A", -0.03f}, {"R", -0.03f}, {"V", 0.03f},
                           {nullptr, 0.05f}, {"L", -0.09f}, {"A", 0.0f}};

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Source-over blending with colours that are not premultiplied, hence the division by the
// resulting alpha. At 0.5 over 0.5 the alpha becomes 0.75 and the new colour weighs 0.5 / 0.75,
// two thirds. Returning early for a <= 0 keeps that divisor above zero, and pixels outside the
// layer are dropped, so callers need not clip.
void Over(Layer* layer, int x, int y, Rgb c, float a) {
  if (a <= 0 || x < 0 || y < 0 || x >= layer->colour.width || y >= layer->colour.height) return;
  const size_t i = static_cast<size_t>(y) * layer->colour.width + x;
  const float below = layer->alpha[i];
  const float out = a + below * (1 - a);
  uint8_t* p = &layer->colour.rgb[i * 3];
  const auto mix = [&](uint8_t top, uint8_t bottom) {
    return static_cast<uint8_t>(std::lround((top * a + bottom * below * (1 - a)) / out));
  };
  p[0] = mix(c.r, p[0]);
  p[1] = mix(c.g, p[1]);
  p[2] = mix(c.b, p[2]);
  layer->alpha[i] = out;
}

// Coverage of a shape as floats, one per pixel.
struct Mask {
  int width = 0, height = 0;
  std::vector<float> v;
  // Outside the mask the coverage reads as zero, which lets Grow sample past the edges; Ref has no
  // such check and needs coordinates inside the mask.
  float At(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : v[static_cast<size_t>(y) * width + x];
  }
  float& Ref(int x, int y) { return v[static_cast<size_t>(y) * width + x]; }
};

Mask MakeMask(int width, int height) {
  return Mask{width, height, std::vector<float>(size_t(width) * height)};
}

// White drawn on black: the red channel is the coverage.
void AddCanvas(Mask* m, const Canvas& c) {
  // The larger coverage wins, so overlapping shapes merge instead of adding up. The canvas has to
  // be at least as large as the mask, since only the mask's size limits the loops.
  for (int y = 0; y < m->height; ++y)
    for (int x = 0; x < m->width; ++x)
      m->Ref(x, y) = std::max(m->At(x, y), c.rgb[(static_cast<size_t>(y) * c.width + x) * 3] / 255.0f);
}

void AddDisc(Mask* m, float cx, float cy, float r) {
  for (int y = std::max(0, int(cy - r - 2)); y < std::min(m->height, int(cy + r + 2)); ++y)
    for (int x = std::max(0, int(cx - r - 2)); x < std::min(m->width, int(cx + r + 2)); ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // A soft edge one pixel wide: a pixel whose centre lies exactly on the circle gets 0.5, one
      // half a pixel further in gets 1.
      m->Ref(x, y) = std::max(m->At(x, y), Clamp01(r - d + 0.5f));
    }
}

// A parallelogram leaning like the letters: top edge from left to right at y top.
void AddRibbon(Mask* m, float left, float right, float top, float height) {
  for (int y = int(top); y <= int(top + height) + 1 && y < m->height; ++y) {
    // The share of this pixel row that the ribbon covers: with top at 10.3, row 10 gets 0.7.
    const float rowCover = Clamp01(std::min(y + 1 - top, top + height - y));
    // The shift is zero at the bottom edge and grows upwards, so left and right hold for the
    // bottom; a ribbon 40 high has its top edge 8.4 pixels further right.
    const float shift = (top + height - (y + 0.5f)) * kSlant;
    for (int x = std::max(0, int(left - 2)); x < std::min(m->width, int(right + height * kSlant + 2)); ++x) {
      const float cover = Clamp01(std::min(x + 1 - (left + shift), right + shift - x));
      m->Ref(x, y) = std::max(m->At(x, y), cover * rowCover);
    }
  }
}

// The shape grown by the radius, with a soft edge.
Mask Grow(const Mask& m, float radius) {
  // Results go to a second mask, because growing in place would feed already grown pixels back in.
  Mask out = MakeMask(m.width, m.height);
  const int reach = static_cast<int>(std::ceil(radius + 0.5f));
  std::vector<std::pair<int, int>> offsets;
  std::vector<float> weights;
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      // The weight is 1 up to half a pixel inside the radius and falls to 0 half a pixel beyond
      // it: for radius 3, distance 3 weighs 0.5. The offsets depend only on the radius, so they
      // are worked out once for all pixels.
      const float w = Clamp01(radius + 0.5f - std::hypot(float(dx), float(dy)));
      if (w > 0) {
        offsets.emplace_back(dx, dy);
        weights.push_back(w);
      }
    }
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      float best = 0;
      // The strongest weighted neighbour decides; the search stops at full coverage, which nothing
      // can exceed.
      for (size_t k = 0; k < offsets.size() && best < 1.0f; ++k)
        best = std::max(best, m.At(x + offsets[k].first, y + offsets[k].second) * weights[k]);
      out.Ref(x, y) = best;
    }
  return out;
}

// The ball shaded into a square tile whose pixel (0, 0) is at (x0, y0) of the target.
Canvas BallTile(int x0, int y0, int size, float cx, float cy, float r, float turn) {
  Canvas tile = MakeCanvas(size, size);
  // The direction towards the light, close to unit length; negative y is up, so it comes from the
  // upper left and the front.
  const float lx = -0.45f, ly = -0.6f, lz = 0.66f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float nx = std::clamp((x0 + x + 0.5f - cx) / r, -1.0f, 1.0f);
      const float ny = std::clamp((y0 + y + 0.5f - cy) / r, -1.0f, 1.0f);
      // The height of the sphere over this pixel. In the tile's corners, outside the disc, the sum
      // under the root goes negative and is held at zero.
      const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
      const float light = std::max(0.0f, nx * lx + ny * ly + nz * lz);
      // Unlit leather keeps 0.34 of its colour, while full light gives 1.12, which would take red
      // to 264; hence the cap at 255 below.
      const float shade = 0.34f + 0.78f * light;
      Rgb c{static_cast<uint8_t>(std::min(255.0f, kLeather.r * shade)),
            static_cast<uint8_t>(std::min(255.0f, kLeather.g * shade)),
            static_cast<uint8_t>(std::min(255.0f, kLeather.b * shade))};
      // The high power keeps the highlight small: light 1 mixes in half of the pale colour, light
      // 0.9 only about 0.05.
      c = MixRgb(c, Rgb{255, 238, 206}, 0.5f * std::pow(light, 22.0f));
      CanvasBlendPixel(&tile, x, y, c, 1.0f);
    }
  // Seams: two great circles seen face on (a cross) and the two side curves.
  const float cs = std::cos(turn), sn = std::sin(turn);
  // Maps a point relative to the ball's centre into tile pixels, turned by the angle, so all the
  // seams rotate together while the lighting stays put.
  const auto at = [&](float u, float v) {
    return std::pair{cx - x0 + u * cs - v * sn, cy - y0 + u * sn + v * cs};
  };
  const float seam = std::max(0.9f, r * 0.06f);
  const auto [ax, ay] = at(0, -r);
  const auto [bx, by] = at(0, r);
  CanvasLine(&tile, ax, ay, bx, by, seam, kSeam);
  const auto [ex, ey] = at(-r, 0);
  const auto [fx, fy] = at(r, 0);
  CanvasLine(&tile, ex, ey, fx, fy, seam, kSeam);
  const float distance = r * 1.35f, radius = r * 0.95f;
  // The law of cosines gives half the angle of the side circle that lies inside the ball. With
  // centre distance 1.35 r and radius 0.95 r the cosine is 1.725 / 2.565, about 0.83 radians, and
  // the curve comes within 0.4 r of the ball's centre.
  const float half = std::acos((distance * distance + radius * radius - r * r) / (2 * distance * radius));
  for (int side = -1; side <= 1; side += 2) {
    const auto [sx, sy] = at(side * distance, 0);
    // The direction from the side circle's centre back to the ball's, already turned, so the arc
    // is centred on the part facing the ball.
    const float towards = std::atan2(cy - y0 - sy, cx - x0 - sx);
    CanvasRing(&tile, sx, sy, radius, seam, kSeam, 1.0f, towards - half, towards + half);
  }
  return tile;
}

// Lays the ball over a layer (or, through the callback, a canvas) with its disc's coverage.
template <typename Put>
void PutBall(float cx, float cy, float r, float turn, Put put) {
  const int x0 = static_cast<int>(std::floor(cx - r - 1)), y0 = static_cast<int>(std::floor(cy - r - 1));
  // Leaves at least a pixel around the disc for its soft edge: radius 54 gives a tile of 111.
  const int size = static_cast<int>(std::ceil(2 * r + 3));
  const Canvas tile = BallTile(x0, y0, size, cx, cy, r, turn);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The same edge formula as AddDisc, so ball and outline meet without a gap; it also trims
      // seam ends that stick out over the rim.
      const float cover = Clamp01(r - std::hypot(x0 + x + 0.5f - cx, y0 + y + 0.5f - cy) + 0.5f);
      if (cover > 0) put(x0 + x, y0 + y, CanvasPixel(tile, x, y), cover);
    }
}

// Lays a mask over the layer in one colour (or a colour per row).
template <typename ColourAt>
void Fill(Layer* layer, const Mask& m, int dx, int dy, float opacity, ColourAt colourAt) {
  // The offset moves only the place in the layer: colourAt receives the mask's own row, so a
  // gradient is given in mask coordinates.
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (const float a = m.At(x, y) * opacity; a > 0) Over(layer, x + dx, y + dy, colourAt(y), a);
}

}  // namespace

void DrawEmblemBall(Canvas* canvas, float cx, float cy, float radius, float turn) {
  PutBall(cx, cy, radius, turn,
          [canvas](int x, int y, Rgb c, float a) { CanvasBlendPixel(canvas, x, y, c, a); });
}

Wordmark MakeWordmark(int capHeight, bool tagline) {
  const float cap = static_cast<float>(capHeight);
  const int size = static_cast<int>(std::lround(cap / kCapShare));
  const float ballRadius = cap * 0.54f;
  const float outline = std::max(1.5f, cap * 0.075f);
  const float shadow = std::max(1.0f, cap * 0.06f);
  // Room on each side for outline and shadow. Capitals of 100 give outline 7.5, shadow 6 and a pad
  // of 16.
  const int pad = static_cast<int>(std::ceil(outline + shadow + 2));

  // The advance of each letter and of the ball, so the layer can be sized.
  std::vector<float> advance;
  float total = 0;
  for (const Glyph& g : kName) {
    // Letters are measured and drawn one at a time, so the spacing between them comes from the
    // kerning in kName, scaled here from ems to pixels.
    const float width = g.letter ? static_cast<float>(CanvasTextWidth(g.letter, kLetterFont, size))
                                 : 2 * ballRadius + cap * 0.04f;
    advance.push_back(width + g.kernAfter * size);
    total += advance.back();
  }
  const float ribbonTop = cap * 0.2f, ribbonHeight = std::max(6.0f, cap * 0.34f);
  // The slant pushes the top of the last letter past its advance, so the layer gets that overhang
  // as well.
  const int width = static_cast<int>(std::ceil(total + cap * kSlant)) + 2 * pad;
  // The extra 0.06 is headroom for the ball, which rises 0.04 of the capital height above the
  // letters: its radius is 0.54 and its centre stands at 0.5.
  const float baseline = pad + cap * 1.06f;
  const int height =
      static_cast<int>(std::ceil(baseline + (tagline ? ribbonTop + ribbonHeight : cap * 0.1f))) + pad;

  Wordmark mark;
  mark.layer = MakeLayer(width, height);
  mark.baseline = baseline;
  Canvas letters = MakeCanvas(width, height);
  Mask shape = MakeMask(width, height);
  float x = pad;
  for (size_t i = 0; i < advance.size(); ++i) {
    if (kName[i].letter) {
      CanvasText(&letters, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(baseline)),
                 kName[i].letter, kLetterFont, size, Rgb{255, 255, 255});
    } else {
      // The ball stands where the "O" would, leaning with the letters at its middle.
      mark.ballRadius = ballRadius;
      // Half the capital height times the slant: at 100 pixels the ball moves 10.5 to the right,
      // matching the lean of the letters at their middle.
      mark.ballX = x + ballRadius + cap * 0.5f * kSlant;
      mark.ballY = baseline - cap * 0.5f;
    }
    x += advance[i];
  }
  Mask fill = MakeMask(width, height);
  AddCanvas(&fill, letters);
  // fill keeps the letters alone for the ivory pass, while shape goes on to collect ball and
  // ribbon for the outline.
  shape = fill;
  AddDisc(&shape, mark.ballX, mark.ballY, ballRadius);
  Mask ribbon = MakeMask(width, height);
  const float lettersRight = x + cap * kSlant * 0.2f;
  if (tagline) {
    const float inset = cap * 0.55f;
    AddRibbon(&ribbon, pad + inset, lettersRight - inset, baseline + ribbonTop, ribbonHeight);
    // Joining the ribbon before growing gives the whole mark one continuous outline, with no navy
    // edge drawn across the letters.
    for (size_t i = 0; i < ribbon.v.size(); ++i) shape.v[i] = std::max(shape.v[i], ribbon.v[i]);
  }
  const Mask rim = Grow(shape, outline);

  Layer* layer = &mark.layer;
  const int offset = static_cast<int>(std::lround(shadow));
  // Back to front from here: shadow, outline, letters, ball, ribbon, words. Each pass covers what
  // lies below it, so the order cannot be changed freely.
  Fill(layer, Grow(rim, shadow * 0.6f), offset, offset, 0.45f, [](int) { return style::kInk; });
  Fill(layer, rim, 0, 0, 1.0f, [](int) { return style::kNavyDeep; });
  const float top = baseline - cap, span = cap;
  // The gradient runs from 0 at the top of the capitals to 1 at the baseline and is held at its
  // ends beyond them.
  Fill(layer, fill, 0, 0, 1.0f,
       [&](int y) { return MixRgb(kFillTop, kFillBottom, Clamp01((y - top) / span)); });
  PutBall(mark.ballX, mark.ballY, ballRadius, -0.45f,
          [layer](int px, int py, Rgb c, float a) { Over(layer, px, py, c, a); });
  if (tagline) {
    Fill(layer, ribbon, 0, 0, 1.0f, [&](int y) {
      return MixRgb(Rgb{250, 146, 48}, Rgb{214, 96, 18}, Clamp01((y - baseline - ribbonTop) / ribbonHeight));
    });
    // The ribbon's words, spaced out, in ivory.
    const int textSize = static_cast<int>(std::lround(ribbonHeight * 0.56f / kCapShare));
    const float tracking = textSize * 0.22f;
    float textWidth = 0;
    // The words are cut byte by byte, here and in the drawing loop, so the tagline has to stay
    // plain ASCII. Both loops must advance alike, or the text leaves the middle.
    for (const char* c = kTagline; *c; ++c)
      textWidth += CanvasTextWidth(std::string(1, *c), kTaglineFont, textSize) + tracking;
    // No spacing follows the last letter.
    textWidth -= tracking;
    // The inset is equal on both sides and cancels out; the added term is the ribbon's shift at
    // half its height.
    const float ribbonMiddle = (pad + lettersRight) / 2.0f + ribbonHeight * kSlant * 0.5f;
    float tx = ribbonMiddle - textWidth / 2;
    // 0.28 is half of the capitals' 0.56, which centres them vertically on the ribbon.
    const int textBaseline =
        static_cast<int>(std::lround(baseline + ribbonTop + ribbonHeight / 2 + ribbonHeight * 0.28f));
    Canvas words = MakeCanvas(width, height);
    for (const char* c = kTagline; *c; ++c) {
      const std::string letter(1, *c);
      CanvasText(&words, static_cast<int>(std::lround(tx)), textBaseline, letter, kTaglineFont, textSize,
                 Rgb{255, 255, 255});
      tx += CanvasTextWidth(letter, kTaglineFont, textSize) + tracking;
    }
    Mask wordMask = MakeMask(width, height);
    AddCanvas(&wordMask, words);
    Fill(layer, wordMask, 0, 0, 1.0f, [](int) { return style::kIvory; });
  }
  return mark;
}

void DrawWordmark(Canvas* canvas, int centreX, int baseline, int capHeight, bool tagline, float opacity) {
  const Wordmark mark = MakeWordmark(capHeight, tagline);
  // Turns the letters' baseline into the layer's top: a baseline at 300 with capitals of 100
  // (mark.baseline 122) puts the top at 178. The mark is rendered anew on every call, so a caller
  // drawing many frames may prefer to keep the result of MakeWordmark.
  PasteLayer(canvas, mark.layer, centreX - mark.layer.colour.width / 2,
             baseline - static_cast<int>(std::lround(mark.baseline)), opacity);
}

Layer MakeEmblem(int size) {
  Layer layer = MakeLayer(size, size);
  const float c = size / 2.0f;
  const float outline = std::max(1.5f, size * 0.045f);
  // Leaves room for the outline and its soft half pixel: size 32 gives outline 1.5 and radius 14,
  // so the grown disc fades out right at the tile's edge.
  const float r = c - outline - 0.5f;
  Mask disc = MakeMask(size, size);
  AddDisc(&disc, c, c, r);
  Fill(&layer, Grow(disc, outline), 0, 0, 1.0f, [](int) { return style::kNavyDeep; });
  PutBall(c, c, r, -0.45f, [&layer](int x, int y, Rgb colour, float a) { Over(&layer, x, y, colour, a); });
  return layer;
}
