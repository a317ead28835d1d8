#include "gen/screens/LeagueBackgrounds.h"

#include <string>

#include "common/ScreenStyle.h"

namespace {

using namespace style;

constexpr Rgb kSlot{22, 44, 84};

// The heading band of the content area: the flag and the title label sit on it.
void DrawHeading(Canvas* c) { DrawPanel(c, 183, 140, 604, 44); }

void Caption(Canvas* c, int x, int baseline, const std::string& text, int size = 11) {
  CanvasText(c, x, baseline, text, kTextFont, size, kSteel);
}

void CaptionRight(Canvas* c, int right, int baseline, const std::string& text, int size = 11) {
  CanvasText(c, right - CanvasTextWidth(text, kTextFont, size), baseline, text, kTextFont, size, kSteel);
}

// The competition buttons of the calendar screen, captioned with their nations.
void DrawNationButtons(Canvas* c) {
  const char* const nations[] = {"Italia", "Spagna", "Grecia", "Turchia", "Germania", "Francia"};
  const int xs[] = {183, 268, 353, 443, 528, 613};
  const int ys[] = {480, 500, 520, 520, 500, 480};
  // One card per nation, stepped down towards the middle like the buttons:
  // a shadow, the card with its border, the nation's name on a heading strip.
  for (int n = 0; n < 6; ++n) {
    const int x = xs[n] - 1, y = ys[n] - 19, w = 82, h = 70;
    CanvasFillRect(c, x + 2, y + 2, w, h, kInk, 0.45f);
    DrawPanel(c, x, y, w, h);
    CanvasGradientRect(c, x + 1, y + 1, w - 2, 16, kNavy, kPanel, true);
    CanvasFillRect(c, x + 1, y + 17, w - 2, 1, kOrange, 0.8f);
    CanvasTextCentred(c, x + w / 2, y + 13, nations[n], kTitleFont, 10, kIvory);
  }
}

// A table's column heads, right-aligned on the list's columns (x of the list plus offsets).
void DrawTableHeads(Canvas* c, int listX, int baseline, bool withName) {
  const char* const heads[] = {"Pt", "G", "V", "P", "PF", "PS", "+/-"};
  const int offsets[] = {223, 253, 283, 313, 373, 433, 463};
  if (withName) Caption(c, listX + 26, baseline, "Squadra");
  for (int i = 0; i < 7; ++i) CaptionRight(c, listX + offsets[i] + 5, baseline, heads[i]);
}

// A plate of an honours board: a recessed strip, engraved when a winner is
// named and plainly blank while the competition has none yet.
void DrawSlot(Canvas* c, int x, int y, int width) {
  CanvasGradientRect(c, x, y, width, 21, Rgb{10, 20, 42}, kSlot, true);
  CanvasFillRect(c, x, y, width, 1, kInk, 0.8f);
  CanvasFillRect(c, x, y + 20, width, 1, kPanelEdge, 0.7f);
  CanvasFillRect(c, x, y + 1, 2, 19, kOrange, 0.85f);
}

}  // namespace

void DrawCalendarPanels(Canvas* c) {
  DrawHeading(c);
  DrawPanel(c, 198, 195, 528, 222);
  CanvasFillRect(c, 230, 222, 480, 1, kPanelEdge, 0.7f);
  Caption(c, 240, 215, "Giornata");
  DrawNationButtons(c);
}

void DrawCalendarBracketPanels(Canvas* c) {
  DrawHeading(c);
  DrawPanel(c, 188, 188, 562, 252);
  DrawNationButtons(c);
}

void DrawStandingsPanels(Canvas* c) {
  DrawHeading(c);
  DrawPanel(c, 198, 181, 482, 346);
  DrawTableHeads(c, 203, 196, true);
}

void DrawCupsCalendarPanels(Canvas* c) {
  DrawHeading(c);
  DrawPanel(c, 226, 192, 520, 240);
  CanvasFillRect(c, 235, 252, 470, 1, kPanelEdge, 0.7f);
  Caption(c, 280, 245, "Giornata");
}

void DrawCupsStandingsPanels(Canvas* c) {
  DrawHeading(c);
  DrawPanel(c, 226, 192, 520, 240);
  DrawTableHeads(c, 232, 249, true);
}

void DrawCoppaEuropaBracket(Canvas* c) {
  DrawHeading(c);
  DrawPanel(c, 215, 190, 440, 240);
  Caption(c, 230, 205, "Semifinali");
  Caption(c, 362, 235, "Finale");
  Caption(c, 494, 295, "Vincente");
  const Rgb line{120, 150, 200};
  // Semi-finalists (labels 20-23, flags at x 230), finalists (24-25, flags at 362), winner (26, flag at 494).
  const int semis[] = {213, 273, 333, 393};
  for (int y : semis) DrawSlot(c, 226, y - 4, 128);
  for (int y : {243, 363}) DrawSlot(c, 358, y - 4, 128);
  CanvasFillRect(c, 490, 299, 135, 21, Rgb{70, 50, 16}, 0.95f);
  CanvasFillRect(c, 490, 299, 135, 2, kOrange);
  CanvasFillRect(c, 490, 318, 135, 2, kOrange);
  for (int pair = 0; pair < 2; ++pair) {
    const float top = semis[2 * pair] + 6.0f, bottom = semis[2 * pair + 1] + 6.0f;
    CanvasLine(c, 354.0f, top, 350.0f + 4, top, 2.0f, line);
    CanvasLine(c, 355.0f, top, 355.0f, bottom, 2.0f, line);
    CanvasLine(c, 348.0f, bottom, 355.0f, bottom, 2.0f, line);
  }
  CanvasLine(c, 487.0f, 249.0f, 487.0f, 369.0f, 2.0f, line);
  CanvasLine(c, 486.0f, 309.0f, 490.0f, 309.0f, 2.0f, line);
}

void DrawSuperLegaBracketPanels(Canvas* c) {
  DrawHeading(c);
  DrawPanel(c, 192, 190, 552, 242);
}

void DrawEventsPanels(Canvas* c) {
  DrawHeading(c);
  CaptionRight(c, 335, 193, "Competizione");
  CaptionRight(c, 515, 193, "Serie");
  DrawPanel(c, 198, 199, 524, 288);
}

void DrawRollOfHonourPanels(Canvas* c) {
  DrawPanel(c, 183, 150, 604, 40);
  CaptionRight(c, 288, 177, "Stagione", 13);
  DrawPanel(c, 258, 193, 460, 302);
  // Slot n's place and competition, in the screen's order.
  const char* const names[] = {"Campionato italiano", "Coppa Italia",      "Campionato spagnolo",
                               "Coppa di Spagna",     "Campionato greco",  "Coppa di Grecia",
                               "Coppa Europa",        "Campionato turco",  "Coppa di Turchia",
                               "Campionato tedesco",  "Coppa di Germania", "Campionato francese",
                               "Coppa di Francia",    "Super Lega"};
  for (int n = 0; n < 14; ++n) {
    const int x = n < 7 ? 275 : 525;
    const int y = n % 7 == 6 ? 463 : 213 + 40 * (n % 7);
    CanvasText(c, x, y - 4, names[n], kTextFont, 10, n % 7 == 6 ? kOrange : kSteel);
    DrawSlot(c, x, y, 161);
  }
}
