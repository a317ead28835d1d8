#pragma once
// A basketball court seen from above, at the international measures, for the
// pictures that show one whole (the splash, the intro movie).
#include "common/ImageWriter.h"

constexpr float kCourtLength = 28.0f;  // metres
constexpr float kCourtWidth = 15.0f;

struct CourtView {
  float left = 0, top = 0;  // the corner of the end line and the top sideline, in pixels
  float scale = 26.0f;      // pixels per metre
  float line = 2.5f;        // line thickness in pixels
  Rgb lineColour;
  Rgb paint;  // the painted areas and the centre circle
  float paintOpacity = 1.0f;
  Rgb rim;  // the baskets' rings
};

// The painted areas, then every line: boundary, half-way line, centre circle,
// and at each end the painted area, the free-throw circle (its inner half
// dashed), the three-point line, the no-charge semicircle, the backboard and
// the ring.
void DrawCourtMarkings(Canvas* canvas, const CourtView& view);
