#include "common/CourtMarkings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;
// The court's measures in metres: the baskets 1.575 from the end lines, the
// three-point line 6.75 from the basket with its straight sides 0.9 from the
// sidelines, the painted area 4.9 wide and 5.8 deep, the free-throw and centre
// circles 1.8, the no-charge semicircle 1.25, the backboard 1.8 wide 1.2 from
// the end line.
constexpr float kBasketFromEnd = 1.575f;
constexpr float kThreeRadius = 6.75f;
constexpr float kThreeSide = 0.9f;
constexpr float kPaintWidth = 4.9f;
constexpr float kPaintDepth = 5.8f;
constexpr float kCircleRadius = 1.8f;
constexpr float kNoChargeRadius = 1.25f;
constexpr float kBoardFromEnd = 1.2f;
constexpr float kBoardWidth = 1.8f;
constexpr float kRingRadius = 0.225f;
constexpr int kDashes = 6;  // on the free-throw circle's inner half

struct Court {
  Canvas* canvas;
  const CourtView& v;
  float X(float metres) const { return v.left + metres * v.scale; }
  float Y(float metres) const { return v.top + metres * v.scale; }
  void Line(float x1, float y1, float x2, float y2, float widthShare = 1.0f) const {
    CanvasLine(canvas, X(x1), Y(y1), X(x2), Y(y2), v.line * widthShare, v.lineColour);
  }
  void Arc(float x, float y, float radius, float from, float to, float widthShare = 1.0f) const {
    CanvasRing(canvas, X(x), Y(y), radius * v.scale, v.line * widthShare, v.lineColour, 1.0f, from, to);
  }
};

// One end's markings; the right end mirrors the left (x measured from its end line).
void DrawEnd(const Court& court, bool right) {
  const auto x = [right](float m) { return right ? kCourtLength - m : m; };
  const float mid = kCourtWidth / 2;
  const float facing = right ? kPi : 0.0f;
  const float paintLeft = court.X(std::min(x(0), x(kPaintDepth)));
  CanvasFillRect(court.canvas, static_cast<int>(std::lround(paintLeft)),
                 static_cast<int>(std::lround(court.Y(mid - kPaintWidth / 2))),
                 static_cast<int>(std::lround(kPaintDepth * court.v.scale)),
                 static_cast<int>(std::lround(kPaintWidth * court.v.scale)), court.v.paint,
                 court.v.paintOpacity);
  court.Line(x(0), mid - kPaintWidth / 2, x(kPaintDepth), mid - kPaintWidth / 2);
  court.Line(x(0), mid + kPaintWidth / 2, x(kPaintDepth), mid + kPaintWidth / 2);
  court.Line(x(kPaintDepth), mid - kPaintWidth / 2, x(kPaintDepth), mid + kPaintWidth / 2);
  // The free-throw circle: the half outside the painted area whole, the inner half dashed.
  court.Arc(x(kPaintDepth), mid, kCircleRadius, facing - kPi / 2, facing + kPi / 2);
  for (int dash = 0; dash < kDashes; ++dash) {
    const float from = facing + kPi / 2 + (dash + 0.25f) * kPi / kDashes;
    court.Arc(x(kPaintDepth), mid, kCircleRadius, from, from + kPi / (2 * kDashes));
  }
  // The three-point line: straight from the end line, then the arc round the basket.
  const float side = mid - kThreeSide;
  const float meet = kBasketFromEnd + std::sqrt(kThreeRadius * kThreeRadius - side * side);
  court.Line(x(0), kThreeSide, x(meet), kThreeSide);
  court.Line(x(0), kCourtWidth - kThreeSide, x(meet), kCourtWidth - kThreeSide);
  const float open = std::asin(side / kThreeRadius);
  court.Arc(x(kBasketFromEnd), mid, kThreeRadius, facing - open, facing + open);
  // Under the basket: the no-charge semicircle with its short straight ends, the backboard, the ring.
  court.Arc(x(kBasketFromEnd), mid, kNoChargeRadius, facing - kPi / 2, facing + kPi / 2, 0.8f);
  court.Line(x(kBoardFromEnd), mid - kNoChargeRadius, x(kBasketFromEnd), mid - kNoChargeRadius, 0.8f);
  court.Line(x(kBoardFromEnd), mid + kNoChargeRadius, x(kBasketFromEnd), mid + kNoChargeRadius, 0.8f);
  court.Line(x(kBoardFromEnd), mid - kBoardWidth / 2, x(kBoardFromEnd), mid + kBoardWidth / 2, 1.6f);
  CanvasLine(court.canvas, court.X(x(kBoardFromEnd)), court.Y(mid), court.X(x(kBasketFromEnd - kRingRadius)),
             court.Y(mid), court.v.line * 0.8f, court.v.rim);
  CanvasRing(court.canvas, court.X(x(kBasketFromEnd)), court.Y(mid), kRingRadius * court.v.scale,
             court.v.line * 0.9f, court.v.rim);
}

}  // namespace

void DrawCourtMarkings(Canvas* canvas, const CourtView& view) {
  const Court court{canvas, view};
  const float mid = kCourtWidth / 2;
  CanvasFillCircle(canvas, court.X(kCourtLength / 2), court.Y(mid), kCircleRadius * view.scale, view.paint,
                   view.paintOpacity);
  court.Arc(kCourtLength / 2, mid, kCircleRadius, 0.0f, 2 * kPi);
  court.Line(kCourtLength / 2, 0, kCourtLength / 2, kCourtWidth);
  DrawEnd(court, false);
  DrawEnd(court, true);
  court.Line(0, 0, kCourtLength, 0);
  court.Line(0, kCourtWidth, kCourtLength, kCourtWidth);
  court.Line(0, 0, 0, kCourtWidth);
  court.Line(kCourtLength, 0, kCourtLength, kCourtWidth);
}
