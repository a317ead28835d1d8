#include "gen/match/MatchPictures.h"

#include <cmath>

#include "common/ScreenStyle.h"
#include "gen/match/MatchArt.h"
#include "match/PlayerLineColumns.h"

namespace {

enum class Kind { Made, Missed, Neutral, Alarm };

struct EventIcon {
  const char* mark;
  Kind kind;
};

// Frames 1..21 of the event sheets (the commentary's icon frames).
constexpr EventIcon kEvents[] = {
    {"+", Kind::Alarm},     // 1 injury
    {"TL", Kind::Missed},   // 2 free throws, none made
    {"TL", Kind::Made},     // 3 free throws made
    {"2+1", Kind::Made},    // 4 a two and a free throw
    {"2", Kind::Made},      // 5
    {"2", Kind::Missed},    // 6
    {"3", Kind::Made},      // 7
    {"3", Kind::Missed},    // 8
    {"RO", Kind::Neutral},  // 9 offensive rebound
    {"RD", Kind::Neutral},  // 10 defensive rebound
    {"PR", Kind::Neutral},  // 11 steal
    {"PP", Kind::Missed},   // 12 turnover
    {"ST", Kind::Neutral},  // 13 block
    {"F", Kind::Alarm},     // 14 foul
    {"FS", Kind::Neutral},  // 15 fouled
    {"C", Kind::Neutral},   // 16 substitution
    {"P", Kind::Made},      // 17 penetration made
    {"P", Kind::Missed},    // 18 penetration missed
    {"T", Kind::Alarm},     // 19 timeout
    {"3+1", Kind::Missed},  // 20 a three, the free throw missed
    {"3+1", Kind::Made},    // 21 a three and a free throw
};

Rgb KindColour(Kind kind) {
  switch (kind) {
    case Kind::Made:
      return Rgb{40, 170, 70};
    case Kind::Missed:
      return Rgb{200, 50, 44};
    case Kind::Alarm:
      return style::kOrange;
    default:
      return Rgb{60, 110, 200};
  }
}

Canvas EventSheet(int size) {
  std::vector<Canvas> cells;
  for (const EventIcon& e : kEvents) {
    Canvas c = MakeCanvas(size, size);
    const float r = size / 2.0f;
    CanvasFillCircle(&c, r, r, r - 0.5f, style::kIvory);
    CanvasFillCircle(&c, r, r, r - 1.5f, KindColour(e.kind));
    int text = size >= 20 ? 11 : 8;
    while (text > 6 && CanvasTextWidth(e.mark, style::kTitleFont, text) > size - 3) --text;
    CanvasTextCentred(&c, size / 2, size / 2 + text * 3 / 8, e.mark, style::kTitleFont, text, style::kIvory);
    cells.push_back(c);
  }
  return match::Strip(cells);
}

// A five-pointed star whose glint travels round it over 15 frames.
Canvas StarSheet() {
  constexpr int kFrames = 15, kSize = 30;
  std::vector<Canvas> cells;
  for (int f = 0; f < kFrames; ++f) {
    Canvas c = MakeCanvas(kSize, kSize);
    const float cx = 15.0f, cy = 15.5f;
    float px[10], py[10];
    for (int k = 0; k < 10; ++k) {
      const float a = -1.5707963f + k * 0.6283185f;
      const float rr = k % 2 == 0 ? 13.0f : 5.5f;
      px[k] = cx + rr * std::cos(a);
      py[k] = cy + rr * std::sin(a);
    }
    // Filled by fanning lines from the centre to the outline.
    for (int k = 0; k < 10; ++k) {
      const int n = (k + 1) % 10;
      for (int s = 0; s <= 16; ++s) {
        const float t = s / 16.0f;
        CanvasLine(&c, cx, cy, px[k] + (px[n] - px[k]) * t, py[k] + (py[n] - py[k]) * t, 1.6f,
                   Rgb{250, 196, 40});
      }
    }
    for (int k = 0; k < 10; ++k) {
      const int n = (k + 1) % 10;
      CanvasLine(&c, px[k], py[k], px[n], py[n], 1.2f, Rgb{200, 120, 10});
    }
    const float a = -1.5707963f + f * 6.2831853f / kFrames;
    CanvasRadialGlow(&c, cx + 6.0f * std::cos(a), cy + 6.0f * std::sin(a), 5.0f, Rgb{255, 250, 220}, 0.8f);
    cells.push_back(c);
  }
  return match::Strip(cells);
}

// The marking diagram: the opponents' slots on the left, the markers' on the right.
Canvas MarkingBase() {
  Canvas c = MakeCanvas(100, 100, Rgb{14, 24, 48});
  CanvasFillRect(&c, 0, 0, 100, 1, style::kPanelEdge);
  CanvasFillRect(&c, 0, 99, 100, 1, style::kPanelEdge);
  for (int i = 0; i < 5; ++i) {
    CanvasFillRect(&c, 0, 20 * i + 6, 5, 7, style::kOrange);
    CanvasFillRect(&c, 95, 20 * i + 6, 5, 7, style::kSteel);
  }
  return c;
}

constexpr int kBenchListX = 29;  // the list's left edge in the bench panel

// The bench panel: the team's name on top, the column heads of its list
// (which sits 29 pixels in and 78 down), the buttons' row at the bottom.
Canvas BenchPanel() {
  Canvas c = MakeCanvas(548, 228);
  match::Panel(&c, 0, 0, 548, 228, Rgb{22, 44, 82}, Rgb{10, 20, 42}, style::kOrange);
  CanvasFillRect(&c, 20, 56, 508, 1, style::kPanelEdge);
  CanvasTextCentred(&c, 44, 72, kPlayerLineHeads[0], style::kTextFont, 11, style::kSteel);
  CanvasText(&c, 79, 72, kPlayerLineHeads[1], style::kTextFont, 11, style::kSteel);
  for (int k = kPlayerLineFirstFigure; k < kPlayerLineColumnCount; ++k)
    CanvasTextCentred(&c, kBenchListX + kPlayerLineColumnX[k], 72, kPlayerLineHeads[k], style::kTextFont, 11,
                      style::kSteel);
  CanvasTextCentred(&c, 491, 72, "Energia", style::kTextFont, 11, style::kSteel);
  CanvasFillRect(&c, 20, 170, 508, 1, style::kPanelEdge);
  return c;
}

Canvas ChartBackground() {
  Canvas c = MakeCanvas(440, 125);
  match::Panel(&c, 0, 0, 440, 125, Rgb{16, 30, 60}, Rgb{8, 16, 34}, style::kPanelEdge);
  return c;
}

}  // namespace

bool WriteMatchPictures(const std::string& out) {
  return match::Write(out, "Graphics/Loghi/PartitaEventi.rvk", EventSheet(20)) &&
         match::Write(out, "Graphics/Loghi/PartitaEventiSmall.rvk", EventSheet(13)) &&
         match::Write(out, "Graphics/Loghi/Star.rvk", StarSheet()) &&
         match::Write(out, "Graphics/Loghi/BaseMarc.rvk", MarkingBase()) &&
         match::Write(out, "Graphics/Sfondi/BasePanchina.rvk", BenchPanel()) &&
         match::Write(out, "Graphics/Sfondi/SfGraph1102.rvk", ChartBackground());
}
