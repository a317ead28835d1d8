/*
 * Creates the game's fonts from one table and tells which font is a size narrower. LoadFonts walks
 * kFontFiles and fills the global that each entry points at; NarrowerFont compares its argument
 * with those same globals, so it finds a match only once LoadFonts has run.
 */
#include "shell/gui/Fonts.h"

#include <cstdio>

#include "shell/ShellGlobals.h"

BitmapFont* g_FontGood = nullptr;
BitmapFont* g_FontGoodOrange = nullptr;
BitmapFont* g_FontArial8 = nullptr;
BitmapFont* g_FontHead = nullptr;
BitmapFont* g_FontGoodBlu = nullptr;
BitmapFont* g_FontHeadBlue = nullptr;
BitmapFont* g_FontLed = nullptr;
BitmapFont* g_FontHeadOrange = nullptr;
BitmapFont* g_FontArial8Orange = nullptr;

// Each entry holds the address of its global, not the value, so the table stays constant while
// LoadFonts replaces the fonts.
const std::array<FontFiles, kFontCount> kFontFiles = {{
    {&g_FontGood, "Graphics/FontGood.rvk", "Graphics/FontGoodMask.raw", 15, 15, &kFontWidthsA},
    {&g_FontGoodOrange, "Graphics/FontGood_Orange.rvk", "Graphics/FontGoodMask.raw", 15, 15, &kFontWidthsA},
    {&g_FontArial8, "Graphics/Font_Arial_8.rvk", "Graphics/Font_Arial_8.raw", 15, 15, &kFontWidthsB},
    {&g_FontHead, "Graphics/FontHead.rvk", "Graphics/FontHead.raw", 20, 20, &kFontWidthsC},
    {&g_FontGoodBlu, "Graphics/FontGood_Blu.rvk", "Graphics/FontGoodMask.raw", 15, 15, &kFontWidthsA},
    {&g_FontHeadBlue, "Graphics/FontHead_Blue.rvk", "Graphics/FontHead.raw", 20, 20, &kFontWidthsC},
    {&g_FontLed, "Graphics/Font_Led.rvk", "", 14, 18, &kFontWidthsD},
    {&g_FontHeadOrange, "Graphics/FontHead_Orange.rvk", "Graphics/FontHead.raw", 20, 20, &kFontWidthsC},
    // The narrow font in orange, for an orange text too long for FontGood_Orange.
    {&g_FontArial8Orange, "Graphics/Font_Arial_8_Orange.rvk", "Graphics/Font_Arial_8.raw", 15, 15,
     &kFontWidthsB},
}};

// Repeated calls end in null: FontHead leads to FontGood, then Font_Arial_8, then null, while the
// blue chain stops at FontGood_Blu.
const BitmapFont* NarrowerFont(const BitmapFont* font) {
  if (font == nullptr) return nullptr;
  if (font == g_FontHead) return g_FontGood;
  if (font == g_FontHeadOrange) return g_FontGoodOrange;
  if (font == g_FontHeadBlue) return g_FontGoodBlu;
  if (font == g_FontGood) return g_FontArial8;
  if (font == g_FontGoodOrange) return g_FontArial8Orange;
  return nullptr;
}

void LoadFonts() {
  for (const FontFiles& f : kFontFiles) {
    // Harmless on the first call, when the pointer is null. A later call frees the old font, so
    // pointers copied from the global before it must be fetched again.
    delete *f.font;
    *f.font = new BitmapFont;
    const int result = (*f.font)->Load(g_Screen, f.sheet, f.mask, f.cellWidth, f.cellHeight, *f.widths);
    if (result == kFontLoadNoSheet)
      std::fprintf(stderr, "Tarvola: the font picture \"%s\" cannot be read\n", f.sheet);
    else if (result == kFontLoadNoMask)
      std::fprintf(stderr, "Tarvola: the font mask \"%s\" cannot be read\n", f.mask);
  }
}
