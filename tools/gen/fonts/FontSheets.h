#pragma once
// A family of font sheets: one coverage layout shared by its sheets, which differ
// only in colour. Masked families write the coverage as the ".raw" mask and each
// sheet as a colour picture; the LED font has no mask and carries its own dark,
// dotted panel in the sheet.
#include <cstdint>
#include <string>
#include <vector>

#include "common/ImageWriter.h"
#include "shell/gui/BitmapFont.h"

struct FontFamilyStyle {
  const char* face;        // DejaVu font file
  const char* narrowFace;  // for glyphs the face can only fit squeezed hard; null for none
  double pixelSize;
  double widen;  // glyphs drawn this many times as wide as designed
};

// Coverage of a whole sheet (30 cells by 4), rows top to bottom.
struct FamilyCoverage {
  int cellWidth = 0;
  int cellHeight = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;
};

// Renders every glyph of the sheet layout fitted to its advance in the width table,
// on one baseline. False, with the reason, when a face is missing or the glyphs do
// not fit the cell height.
bool RenderFamilyCoverage(const FontFamilyStyle& style, int cellWidth, int cellHeight,
                          const FontWidthTable& widths, FamilyCoverage* coverage, std::string* problem);

// A masked sheet: each cell shaded from `top` to `bottom` down its height.
Canvas ColourSheet(const FamilyCoverage& coverage, Rgb top, Rgb bottom);
// The opaque LED sheet: glyphs of lit dots in the colours on a dark panel.
Canvas LedSheet(const FamilyCoverage& coverage, Rgb top, Rgb bottom);
