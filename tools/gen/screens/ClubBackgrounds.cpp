#include "gen/screens/ClubBackgrounds.h"

#include "common/ScreenStyle.h"

namespace {

using namespace style;

void Caption(Canvas* c, int x, int baseline, const char* text, int size = 10) {
  CanvasText(c, x, baseline, text, kTextFont, size, kSteel);
}

// A dark trough under a bar, so that an empty bar still reads as a gauge.
void Trough(Canvas* c, int x, int y, int width, int height) {
  CanvasFillRect(c, x - 1, y - 1, width + 2, height + 2, kPanelEdge);
  CanvasFillRect(c, x, y, width, height, Rgb{6, 12, 26});
}

// The club's flag (44 x 33 at 205,170) is deeper than the band it sits on: a
// tab hangs from the band under it, clear of the first card on its right.
void FlagTab(Canvas* c) {
  constexpr int kLeft = 199, kRight = 255, kTop = 199, kBottom = 208;
  for (int x = kLeft; x <= kRight; ++x) {
    const Rgb inside = CanvasPixel(*c, x, kTop - 3);
    for (int y = kTop; y < kBottom; ++y) CanvasBlendPixel(c, x, y, inside, 1.0f);
  }
  CanvasFillRect(c, kLeft + 4, kBottom, kRight - kLeft + 1, 4, kInk, 0.45f);
  CanvasFillRect(c, kLeft, kTop, 1, kBottom - kTop, kPanelEdge);
  CanvasFillRect(c, kRight, kTop, 1, kBottom - kTop, kPanelEdge);
  CanvasFillRect(c, kLeft, kBottom, kRight - kLeft + 1, 1, kPanelEdge);
}

// Staff: a card per role with its caption above the name and, for five
// roles, the rating bar below it.
void DrawStaff(Canvas* c) {
  DrawPanel(c, 195, 162, 585, 38);
  FlagTab(c);
  struct Place {
    int x, y;
    const char* caption;
    bool bar;
  };
  const Place places[] = {
      {275, 219, "Presidente", false},          {275, 290, "Allenatore", false},
      {275, 370, "Direttore sportivo", true},   {275, 450, "Vice allenatore", true},
      {555, 290, "Preparatore atletico", true}, {555, 370, "Medico sociale", true},
      {555, 450, "Fisioterapista", true},
  };
  for (const Place& p : places) {
    const int width = p.x < 500 ? 250 : 225;
    DrawPanel(c, p.x - 12, p.y - 17, width, p.bar ? 62 : 36);
    CanvasFillRect(c, p.x - 12, p.y - 17, 3, p.bar ? 62 : 36, kOrange);
    Caption(c, p.x, p.y - 4, p.caption);
    if (p.bar) {
      Caption(c, p.x, p.y + 35, "Valutazione", 9);
      Trough(c, p.x + 90, p.y + 24, 50, 13);
    }
  }
}

// Honours: one panel round the header and the list, and the list's column strip.
void DrawPalmares(Canvas* c) {
  DrawPanel(c, 192, 158, 546, 338);
  CanvasFillRect(c, 200, 195, 530, club_style::kColumnStripHeight, club_style::kColumnStrip);
  CanvasFillRect(c, 200, 214, 530, 1, kOrange);
  Caption(c, 215, 209, "Stagione", 11);
  Caption(c, 305, 209, "Trofeo", 11);
  Caption(c, 505, 209, "Squadra", 11);
}

// Confidence: a panel per group, its name beside the bar's trough.
void DrawConfidence(Canvas* c) {
  const struct {
    int y;
    const char* caption;
  } rows[] = {{200, "Dirigenza"}, {310, "Giocatori"}, {420, "Tifosi"}};
  for (const auto& r : rows) {
    DrawPanel(c, 185, r.y - 12, 595, 100);
    CanvasText(c, 192, r.y + 20, r.caption, kTitleFont, 12, kIvory);
    Trough(c, 270, r.y, 305, 30);
  }
}

// Manager profile: the card on the left, the favourite and disliked clubs on the right.
void DrawProfile(Canvas* c) {
  DrawPanel(c, 192, 158, 290, 348);
  DrawPanel(c, 488, 168, 290, 318);
  CanvasFillRect(c, 200, 194, 274, 1, kOrange);
  Caption(c, 205, 214, "Et\xC3\xA0");
  Caption(c, 205, 239, "Nazionalit\xC3\xA0");
  Caption(c, 205, 264, "Carattere");
  Caption(c, 205, 289, "Reputazione nazionale", 9);
  Caption(c, 205, 314, "Reputazione europea", 9);
  Trough(c, 367, 279, 50, 13);
  Trough(c, 367, 304, 50, 13);
  CanvasFillRect(c, 200, 340, 274, 1, kOrange);
  Caption(c, 205, 356, "Squadra");
  Caption(c, 205, 399, "Stipendio");
  Caption(c, 205, 424, "Inizio contratto");
  Caption(c, 205, 449, "Fine contratto");
  Caption(c, 497, 190, "Squadre preferite", 11);
  Caption(c, 497, 360, "Squadre antipatiche", 11);
  for (int y : {201, 241, 281, 371, 411, 451}) {
    CanvasFillRect(c, 528, y + 2, 168, 25, kPanelEdge);
    CanvasFillRect(c, 529, y + 3, 166, 23, Rgb{10, 20, 44});
  }
}

}  // namespace

bool DrawClubScreenLayout(Canvas* canvas, const std::string& file) {
  if (file == "Sf601.rvk") {
    DrawStaff(canvas);
  } else if (file == "Sf602.rvk") {
    DrawPalmares(canvas);
  } else if (file == "Sf603.rvk") {
    DrawConfidence(canvas);
  } else if (file == "Sf604.rvk") {
    DrawProfile(canvas);
  } else {
    return false;
  }
  return true;
}
