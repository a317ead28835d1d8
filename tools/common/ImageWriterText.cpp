// Canvas text through FreeType, from the DejaVu fonts of the system.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <map>

#include "common/ImageWriter.h"

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

// FreeType and each font stay open until the program ends. Faces are kept by file name alone, so
// every size of a font shares one FT_Face, and the size has to be set again on each call; a face
// obtained earlier changes size with it.
FT_Face LoadFace(const std::string& fontFile, int pixelSize) {
  static FT_Library library = nullptr;
  static std::map<std::string, FT_Face> faces;
  if (!library && FT_Init_FreeType(&library) != 0) {
    std::fprintf(stderr, "FreeType cannot start\n");
    std::exit(1);
  }
  // A new name gets a null entry here, and the reference lets FT_New_Face fill the map's own slot.
  FT_Face& face = faces[fontFile];
  if (!face && FT_New_Face(library, (kFontFolder + fontFile).c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "cannot load font %s%s\n", kFontFolder, fontFile.c_str());
    std::exit(1);
  }
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  return face;
}

// The next code point of a UTF-8 text; malformed bytes are taken as Latin-1.
char32_t NextCodePoint(const std::string& text, size_t* i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(*i);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // A sequence cut off by the end of the text falls back to its lead byte, so nothing is read past
  // the end.
  if (*i + extra >= text.size()) extra = 0;
  // The mask keeps the lead's payload bits: C3 A8 gives 3, then 3 << 6 | 28 hex = E8.
  char32_t cp = extra ? lead & (0x3F >> extra) : lead;
  for (int k = 1; k <= extra; ++k) {
    // Only the lead is consumed here, so the byte that broke the sequence is read afresh by the
    // next call.
    if ((byte(*i + k) & 0xC0) != 0x80) {
      ++*i;
      return lead;
    }
    cp = (cp << 6) | (byte(*i + k) & 0x3F);
  }
  *i += 1 + extra;
  return cp;
}

// Lays the text out from x = 0, calling glyph(bitmap, left, top) for each glyph
// with its top-left corner relative to the pen start and baseline; returns the advance.
template <typename GlyphVisit>
int LayOut(const std::string& text, const std::string& fontFile, int pixelSize, GlyphVisit glyph) {
  FT_Face face = LoadFace(fontFile, pixelSize);
  long pen = 0;  // 26.6 fixed point
  FT_UInt previous = 0;
  for (size_t i = 0; i < text.size();) {
    const FT_UInt index = FT_Get_Char_Index(face, NextCodePoint(text, &i));
    if (previous && index && FT_HAS_KERNING(face)) {
      FT_Vector kern;
      if (FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern) == 0) pen += kern.x;
    }
    // A glyph that fails to load is left out without moving the pen, and kerning continues from
    // the glyph before it.
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    // Adding 32 (half of 64) rounds to the nearest pixel: pen 100 is 1.56 pixels and gives 2.
    // bitmap_top counts upwards from the baseline while canvas rows grow downwards, hence the
    // minus.
    glyph(slot->bitmap, static_cast<int>((pen + 32) >> 6) + slot->bitmap_left, -slot->bitmap_top);
    pen += slot->advance.x;
    previous = index;
  }
  return static_cast<int>((pen + 32) >> 6);
}

}  // namespace

// Runs the same layout as the drawing and discards the bitmaps, so kerning and rounding agree with
// what CanvasText puts down.
int CanvasTextWidth(const std::string& text, const std::string& fontFile, int pixelSize) {
  return LayOut(text, fontFile, pixelSize, [](const FT_Bitmap&, int, int) {});
}

void CanvasText(Canvas* canvas, int x, int baseline, const std::string& text, const std::string& fontFile,
                int pixelSize, Rgb colour, float opacity) {
  LayOut(text, fontFile, pixelSize, [&](const FT_Bitmap& bitmap, int left, int top) {
    for (unsigned row = 0; row < bitmap.rows; ++row)
      for (unsigned col = 0; col < bitmap.width; ++col) {
        // Rows are pitch bytes apart, which may be more than the width; the signed cast keeps the
        // offset right for a negative pitch too.
        const unsigned char value = bitmap.buffer[static_cast<long>(row) * bitmap.pitch + col];
        if (value)
          CanvasBlendPixel(canvas, x + left + static_cast<int>(col), baseline + top + static_cast<int>(row),
                           colour, opacity * static_cast<float>(value) / 255.0f);
      }
  });
}

void CanvasTextCentred(Canvas* canvas, int centreX, int baseline, const std::string& text,
                       const std::string& fontFile, int pixelSize, Rgb colour, float opacity) {
  CanvasText(canvas, centreX - CanvasTextWidth(text, fontFile, pixelSize) / 2, baseline, text, fontFile,
             pixelSize, colour, opacity);
}
