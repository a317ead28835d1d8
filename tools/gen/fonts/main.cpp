// tarvola-gen-fonts <data source folder> <output data folder>
// Writes the eight font sheets and their alpha masks under Graphics/, rendered
// from the DejaVu fonts: one coverage layout per family (the sheets sharing a
// mask differ only in colour) and the opaque LED sheet.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/AlphaMaskWriter.h"
#include "gen/fonts/FontSheets.h"
#include "shell/gui/Fonts.h"

namespace {

// A family is named by its mask, or by its sheet when it has none.
struct FamilyLook {
  const char* family;
  FontFamilyStyle style;
  bool led;
};

const FamilyLook kFamilies[] = {
    {"Graphics/FontGoodMask.raw", {"DejaVuSansCondensed-Bold.ttf", nullptr, 11.5, 1.0}, false},
    {"Graphics/Font_Arial_8.raw", {"DejaVuSansCondensed.ttf", nullptr, 11.5, 1.0}, false},
    {"Graphics/FontHead.raw", {"DejaVuSansCondensed-Bold.ttf", nullptr, 16.0, 1.0}, false},
    // A wide scoreboard face; its narrow glyphs (i, l, 1) come from the proportional one.
    {"Graphics/Font_Led.rvk", {"DejaVuSansMono-Bold.ttf", "DejaVuSans-Bold.ttf", 14.0, 1.25}, true},
};

struct SheetLook {
  const char* sheet;
  Rgb top;
  Rgb bottom;
};

const SheetLook kSheets[] = {
    {"Graphics/FontGood.rvk", {255, 255, 255}, {222, 230, 244}},
    {"Graphics/FontGood_Orange.rvk", {255, 186, 84}, {242, 124, 28}},
    {"Graphics/FontGood_Blu.rvk", {110, 166, 255}, {58, 108, 214}},
    {"Graphics/Font_Arial_8.rvk", {238, 242, 250}, {204, 214, 232}},
    {"Graphics/Font_Arial_8_Orange.rvk", {255, 186, 84}, {242, 124, 28}},
    {"Graphics/FontHead.rvk", {255, 255, 255}, {236, 228, 210}},
    {"Graphics/FontHead_Blue.rvk", {150, 198, 255}, {78, 138, 232}},
    {"Graphics/FontHead_Orange.rvk", {255, 192, 92}, {242, 128, 32}},
    {"Graphics/Font_Led.rvk", {255, 196, 70}, {250, 142, 20}},
};

const char* FamilyOf(const FontFiles& f) { return f.mask[0] ? f.mask : f.sheet; }

const FamilyLook* FindFamily(const char* family) {
  for (const FamilyLook& look : kFamilies)
    if (std::strcmp(look.family, family) == 0) return &look;
  return nullptr;
}

const SheetLook* FindSheet(const char* sheet) {
  for (const SheetLook& look : kSheets)
    if (std::strcmp(look.sheet, sheet) == 0) return &look;
  return nullptr;
}

bool WriteFamily(const FamilyLook& family, const std::string& out) {
  // The members share cell size and width table; the first one gives them.
  std::vector<const FontFiles*> members;
  for (const FontFiles& f : kFontFiles)
    if (std::strcmp(FamilyOf(f), family.family) == 0) members.push_back(&f);
  if (members.empty()) return true;
  const FontFiles* first = members.front();
  FamilyCoverage coverage;
  std::string problem;
  if (!RenderFamilyCoverage(family.style, first->cellWidth, first->cellHeight, *first->widths, &coverage,
                            &problem)) {
    std::fprintf(stderr, "%s: %s\n", family.family, problem.c_str());
    return false;
  }
  if (!family.led &&
      !WriteAlphaMask(coverage.width, coverage.height, coverage.values, out + "/" + family.family))
    return false;
  for (const FontFiles* f : members) {
    const SheetLook* look = FindSheet(f->sheet);
    if (!look) {
      std::fprintf(stderr, "no colours for %s\n", f->sheet);
      return false;
    }
    const Canvas sheet = family.led ? LedSheet(coverage, look->top, look->bottom)
                                    : ColourSheet(coverage, look->top, look->bottom);
    if (!WriteScrambledPicture(sheet, out + "/" + f->sheet)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data source folder> <output data folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  for (const FontFiles& f : kFontFiles)
    if (!FindFamily(FamilyOf(f))) {
      std::fprintf(stderr, "no style for the font family %s\n", FamilyOf(f));
      return 1;
    }
  for (const FamilyLook& family : kFamilies)
    if (!WriteFamily(family, out)) return 1;
  return 0;
}
