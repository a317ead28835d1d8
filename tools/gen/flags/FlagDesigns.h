#pragma once
// The flags of the game's nations, drawn from simple designs: stripes, bands,
// crosses, discs. The six league countries (nations 1-6) carry their real
// national flags; every other nation gets its own invented design.
#include <vector>

#include "common/ImageWriter.h"

enum class FlagLayout {
  VerticalThree,    // three vertical stripes a, b, c
  HorizontalThree,  // three horizontal stripes a, b, c
  CentreBand,       // a, a wide band b across the middle, a
  HorizontalTwo,    // a over b
  HoistBand,        // a at the hoist, b over c in the fly
  NordicCross,      // a field, b cross set towards the hoist
  Disc,             // a field, b disc in the middle
  Diagonal,         // a and c triangles split by a b band
  Saltire,          // a field, b diagonal cross
  Canton,           // b over c, a canton in the upper hoist corner
  Greece,           // a and b stripes, a canton with a b cross
  Turkey,           // a field, b crescent and star
  Europe,           // a field, a ring of b stars
};

struct FlagDesign {
  FlagLayout layout = FlagLayout::HorizontalTwo;
  Rgb a, b, c;
};

// One design per nation, nation 1 first; the designs are pairwise different.
// Fewer than asked only when the invented designs run out.
std::vector<FlagDesign> NationFlagDesigns(int nationCount);
// The flag of the European cups.
FlagDesign EuropeFlagDesign();
// The design drawn into a width x height cell of the canvas at (x, y), anti-aliased.
void DrawFlag(Canvas* canvas, const FlagDesign& design, int x, int y, int width, int height);
