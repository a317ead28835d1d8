#pragma once
// The fonts of the game, loaded once at start-up and used by every label,
// list and text field.
#include <array>

#include "shell/gui/BitmapFont.h"

extern BitmapFont* g_FontGood;
extern BitmapFont* g_FontGoodOrange;
extern BitmapFont* g_FontArial8;
extern BitmapFont* g_FontHead;
extern BitmapFont* g_FontGoodBlu;
extern BitmapFont* g_FontHeadBlue;
extern BitmapFont* g_FontLed;
extern BitmapFont* g_FontHeadOrange;
extern BitmapFont* g_FontArial8Orange;

// The font of the same colour one size narrower (FontHead's is FontGood's,
// FontGood's Font_Arial_8, FontGood_Orange's Font_Arial_8_Orange), or null
// when there is none.
const BitmapFont* NarrowerFont(const BitmapFont* font);

// One font's files (names under the data folder), cell size and width table.
struct FontFiles {
  BitmapFont** font;
  const char* sheet;
  const char* mask;  // empty: drawn opaque, cell background included
  int cellWidth;
  int cellHeight;
  const FontWidthTable* widths;
};

constexpr int kFontCount = 9;
// In loading order.
extern const std::array<FontFiles, kFontCount> kFontFiles;

// Creates the fonts in the order of kFontFiles (again on a later call).
// A sheet or mask that cannot be read is reported on stderr and start-up goes on.
void LoadFonts();
