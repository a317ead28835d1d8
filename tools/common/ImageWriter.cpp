/*
 * Draws soft-edged shapes on an RGB canvas in memory and saves the result as a picture file. The
 * drawing functions work out a coverage for each pixel, and BlendExact mixes the colour in. It
 * keeps two arrays in step: rgb holds the rounded bytes, fine the same channels as floats, so
 * faint layers add up without rounding loss. For output the canvas is dithered, encoded into a
 * string through a custom SDL stream, scrambled and written.
 */
#include "common/ImageWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/ImageFile.h"

Canvas MakeCanvas(int width, int height, Rgb fill) {
  Canvas canvas;
  // A negative size becomes an empty canvas.
  canvas.width = std::max(0, width);
  canvas.height = std::max(0, height);
  canvas.rgb.resize(static_cast<size_t>(canvas.width) * canvas.height * 3);
  canvas.fine.resize(canvas.rgb.size());
  for (size_t i = 0; i < canvas.rgb.size(); i += 3) {
    canvas.rgb[i] = fill.r;
    canvas.rgb[i + 1] = fill.g;
    canvas.rgb[i + 2] = fill.b;
    canvas.fine[i] = fill.r;
    canvas.fine[i + 1] = fill.g;
    canvas.fine[i + 2] = fill.b;
  }
  return canvas;
}

// Has no bounds check: x and y must lie on the canvas.
Rgb CanvasPixel(const Canvas& canvas, int x, int y) {
  const uint8_t* p = canvas.rgb.data() + (static_cast<size_t>(y) * canvas.width + x) * 3;
  return Rgb{p[0], p[1], p[2]};
}

Rgb MixRgb(Rgb from, Rgb to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
  };
  return Rgb{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

// Returns the float only while it still rounds to the byte. If code wrote to rgb directly, the
// byte wins: 99.6 beside byte 100 is used, beside byte 40 it is ignored.
float CanvasFineValue(const Canvas& canvas, size_t index) {
  const uint8_t byte = canvas.rgb[index];
  if (index >= canvas.fine.size()) return byte;
  const float fine = canvas.fine[index];
  return std::lround(fine) == byte ? fine : static_cast<float>(byte);
}

namespace {

// Mixes an exact colour (channels 0..255) into one pixel by coverage.
void BlendExact(Canvas* canvas, int x, int y, const float colour[3], float coverage) {
  // Pixels off the canvas are dropped here, so shapes may reach over its edges.
  if (x < 0 || y < 0 || x >= canvas->width || y >= canvas->height || coverage <= 0.0f) return;
  coverage = std::min(coverage, 1.0f);
  const size_t at = (static_cast<size_t>(y) * canvas->width + x) * 3;
  // Rebuilds the floats from the bytes when the sizes differ, so that the writes below stay in
  // range.
  if (canvas->fine.size() != canvas->rgb.size()) canvas->fine.assign(canvas->rgb.begin(), canvas->rgb.end());
  for (size_t k = 0; k < 3; ++k) {
    // Starting from the float lets small steps add up: blending 1 over 0 at coverage 0.4 twice
    // gives 0.4, then 0.64, which rounds to 1. With bytes alone it would stay 0.
    const float from = CanvasFineValue(*canvas, at + k);
    const float mixed = std::clamp(from + (colour[k] - from) * coverage, 0.0f, 255.0f);
    canvas->fine[at + k] = mixed;
    canvas->rgb[at + k] = static_cast<uint8_t>(std::lround(mixed));
  }
}

}  // namespace

void CanvasBlendPixel(Canvas* canvas, int x, int y, Rgb colour, float coverage) {
  const float exact[3] = {static_cast<float>(colour.r), static_cast<float>(colour.g),
                          static_cast<float>(colour.b)};
  BlendExact(canvas, x, y, exact, coverage);
}

// Hands the mixed colour on unrounded, unlike MixRgb, so a slow gradient keeps its in-between
// values.
void CanvasBlendMix(Canvas* canvas, int x, int y, Rgb from, Rgb to, float t, float coverage) {
  t = std::clamp(t, 0.0f, 1.0f);
  const auto mix = [t](uint8_t a, uint8_t b) {
    return static_cast<float>(a) + (static_cast<float>(b) - a) * t;
  };
  const float exact[3] = {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
  BlendExact(canvas, x, y, exact, coverage);
}

void CanvasFillRect(Canvas* canvas, int x, int y, int width, int height, Rgb colour, float opacity) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // The far edge is counted from the unclipped x and y: x = -5 with width 10 fills columns 0 to 4.
  const int x1 = std::min(x + width, canvas->width), y1 = std::min(y + height, canvas->height);
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) CanvasBlendPixel(canvas, px, py, colour, opacity);
}

void CanvasGradientRect(Canvas* canvas, int x, int y, int width, int height, Rgb from, Rgb to,
                        bool vertical) {
  // One less than the size, so the last pixel gets exactly the end colour: five pixels take t = 0,
  // 0.25, 0.5, 0.75 and 1. The minimum of 1 prevents a division by zero for a single pixel.
  const int steps = std::max(1, (vertical ? height : width) - 1);
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, canvas->width), y1 = std::min(y + height, canvas->height);
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      // Measured from the unclipped edge, so a rectangle partly off the canvas shows the matching
      // part of its gradient.
      const float t = static_cast<float>(vertical ? py - y : px - x) / static_cast<float>(steps);
      CanvasBlendMix(canvas, px, py, from, to, t);
    }
}

namespace {

// Calls visit(x, y, px, py) for every canvas pixel in the box, px and py being the
// coordinates of the pixel's centre.
template <typename Visit>
void ForBox(Canvas* canvas, float left, float top, float right, float bottom, Visit visit) {
  // The box is widened to whole pixels and cut to the canvas; both ends are inclusive.
  const int x0 = std::max(0, static_cast<int>(std::floor(left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int x1 = std::min(canvas->width - 1, static_cast<int>(std::ceil(right)));
  const int y1 = std::min(canvas->height - 1, static_cast<int>(std::ceil(bottom)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) visit(x, y, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
}

// Coverage of a pixel whose centre lies at signed distance d outside an edge.
float EdgeCoverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

}  // namespace

void CanvasRadialGlow(Canvas* canvas, float cx, float cy, float radius, Rgb colour, float opacity) {
  ForBox(canvas, cx - radius, cy - radius, cx + radius, cy + radius, [&](int x, int y, float px, float py) {
    // Distance as a share of the radius. The strength falls with the square: half-way out, a
    // quarter of the opacity is left.
    const float d = std::hypot(px - cx, py - cy) / radius;
    if (d < 1.0f) CanvasBlendPixel(canvas, x, y, colour, opacity * (1.0f - d) * (1.0f - d));
  });
}

void CanvasLine(Canvas* canvas, float x1, float y1, float x2, float y2, float thickness, Rgb colour,
                float opacity) {
  const float half = thickness / 2.0f;
  const float dx = x2 - x1, dy = y2 - y1;
  const float lengthSquared = dx * dx + dy * dy;
  // The extra pixel on each side leaves room for the soft edge.
  ForBox(canvas, std::min(x1, x2) - half - 1, std::min(y1, y2) - half - 1, std::max(x1, x2) + half + 1,
         std::max(y1, y2) + half + 1, [&](int x, int y, float px, float py) {
           // Position along the line of the point nearest to the pixel, 0 at the start and 1 at
           // the end. A line of no length uses 0 and comes out as a dot.
           float t = lengthSquared > 0 ? ((px - x1) * dx + (py - y1) * dy) / lengthSquared : 0.0f;
           // Clamping measures pixels beyond an end from the end point itself, which makes the
           // ends round.
           t = std::clamp(t, 0.0f, 1.0f);
           const float d = std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
           // With thickness 2, a pixel centre 1 from the axis gets half coverage and one 1.5 away
           // gets none.
           CanvasBlendPixel(canvas, x, y, colour, opacity * EdgeCoverage(d - half));
         });
}

void CanvasFillCircle(Canvas* canvas, float cx, float cy, float radius, Rgb colour, float opacity) {
  ForBox(canvas, cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1,
         [&](int x, int y, float px, float py) {
           const float d = std::hypot(px - cx, py - cy);
           CanvasBlendPixel(canvas, x, y, colour, opacity * EdgeCoverage(d - radius));
         });
}

// Angles are in radians from the positive x axis and, as y grows downwards, run clockwise on the
// picture.
void CanvasRing(Canvas* canvas, float cx, float cy, float radius, float thickness, Rgb colour, float opacity,
                float fromAngle, float toAngle) {
  constexpr float kTurn = 6.2831853f;
  const float half = thickness / 2.0f;
  const float outer = radius + half + 1;
  const bool whole = toAngle - fromAngle >= kTurn;
  ForBox(canvas, cx - outer, cy - outer, cx + outer, cy + outer, [&](int x, int y, float px, float py) {
    if (!whole) {
      // atan2 gives -pi..pi, so the angle is moved into the turn that starts at fromAngle. For an
      // arc from 90 to 270 degrees, a pixel at -100 becomes 260 and is drawn.
      float angle = std::atan2(py - cy, px - cx);
      while (angle < fromAngle) angle += kTurn;
      while (angle >= fromAngle + kTurn) angle -= kTurn;
      if (angle > toAngle) return;
    }
    // Distance from the circle's centre line, inwards or outwards alike.
    const float d = std::fabs(std::hypot(px - cx, py - cy) - radius);
    CanvasBlendPixel(canvas, x, y, colour, opacity * EdgeCoverage(d - half));
  });
}

namespace {

// An SDL stream that writes into a growing string.
struct MemoryOutput {
  std::string bytes;
  // May lie past the end after a seek; the next write then grows the string.
  size_t position = 0;
};

MemoryOutput* OutputOf(SDL_RWops* rw) { return static_cast<MemoryOutput*>(rw->hidden.unknown.data1); }

Sint64 OutputSize(SDL_RWops* rw) { return static_cast<Sint64>(OutputOf(rw)->bytes.size()); }

Sint64 OutputSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  MemoryOutput* out = OutputOf(rw);
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(out->position)
                                              : static_cast<Sint64>(out->bytes.size());
  if (base + offset < 0) return -1;
  out->position = static_cast<size_t>(base + offset);
  return base + offset;
}

size_t OutputRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t OutputWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  MemoryOutput* out = OutputOf(rw);
  const size_t n = size * count;
  // Grows only when the write passes the end, so a writer can seek back and overwrite a header.
  if (out->position + n > out->bytes.size()) out->bytes.resize(out->position + n);
  std::memcpy(out->bytes.data() + out->position, data, n);
  out->position += n;
  return count;
}

// Frees the stream object only; the MemoryOutput is a local of EncodePicture, which still reads
// its bytes afterwards.
int OutputClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::string EncodePicture(const Canvas& canvas, PictureEncoding encoding) {
  // The surface borrows the canvas's pixels without copying them, so the canvas must outlive it,
  // and freeing the surface leaves them alone.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(canvas.rgb.data()), canvas.width, canvas.height,
                                         24, canvas.width * 3, SDL_PIXELFORMAT_RGB24);
  SDL_RWops* rw = SDL_AllocRW();
  if (!surface || !rw) {
    // A failure here ends the whole program, so callers get no error to handle.
    std::fprintf(stderr, "EncodePicture: %s\n", SDL_GetError());
    std::exit(1);
  }
  MemoryOutput out;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = OutputSize;
  rw->seek = OutputSeek;
  rw->read = OutputRead;
  rw->write = OutputWrite;
  rw->close = OutputClose;
  rw->hidden.unknown.data1 = &out;
  // The final 1 tells the saver to close the stream, which runs OutputClose; rw must not be used
  // or freed after this.
  const int result =
      encoding == PictureEncoding::Png ? IMG_SavePNG_RW(surface, rw, 1) : SDL_SaveBMP_RW(surface, rw, 1);
  SDL_FreeSurface(surface);
  if (result != 0) {
    std::fprintf(stderr, "EncodePicture: %s\n", SDL_GetError());
    std::exit(1);
  }
  return out.bytes;
}

bool WriteScrambledPicture(const Canvas& canvas, const std::string& path, PictureEncoding encoding) {
  // Dithering returns a new canvas, so the caller's stays unchanged. Scrambling comes last because
  // it works on the encoded bytes.
  std::string bytes = EncodePicture(DitherToRgb565(canvas), encoding);
  ScrambleImageBytes(&bytes);
  std::error_code error;
  const std::filesystem::path target(path);
  // The error code is not examined; a missing folder shows up as a failed write below.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test flushes the buffer, so a late write error is noticed too.
  file.close();
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}
