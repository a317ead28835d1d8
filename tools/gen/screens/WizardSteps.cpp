#include "gen/screens/WizardSteps.h"

#include <iterator>
#include <string>
#include <vector>

#include "common/ScreenStyle.h"
#include "common/ScreenTitles.h"
#include "common/TextWrap.h"

namespace {

using namespace style;

// Where the toolbar's light runs: it appears at (12, 93), slides down to the
// row of the step shown, then right by 9 pixels a tick until it reaches the
// row's x. The draft order and the draft share a row.
constexpr int kLightLeft = 12;
constexpr int kLightTop = 93;
constexpr int kLightSize = 17;
constexpr int kLightStepX = 9;
constexpr float kTrackX = kLightLeft + kLightSize / 2.0f;

struct StepRow {
  int y;            // the light's top on this row
  int x;            // the light's target x
  int first, last;  // the steps on the row
};

constexpr StepRow kRows[] = {
    {138, 21, 1, 1}, {188, 31, 2, 2}, {238, 41, 3, 4}, {288, 51, 5, 5},
    {338, 41, 6, 6}, {388, 31, 7, 7}, {438, 21, 8, 8},
};

constexpr char kFont[] = "DejaVuSansCondensed.ttf";
constexpr char kBoldFont[] = "DejaVuSansCondensed-Bold.ttf";
constexpr int kTextSize = 12;
constexpr int kSmallestTextSize = 10;
constexpr int kRailRight = kToolbarRight - 4;

constexpr Rgb kDone{112, 132, 164};
constexpr Rgb kAhead{104, 120, 150};

// Where the light stops on a row: its last step right lands at or past the target.
float LampX(const StepRow& row) {
  int x = kLightLeft;
  while (x < row.x) x += kLightStepX;
  return x + kLightSize / 2.0f;
}

std::string StepTitle(int step) {
  const char* title = ScreenTitleOf(step);
  return title ? title : "";
}

// One step's name from x on the baseline, in a smaller size when the rail is
// too narrow for it, and cut with "..." only when even that is too wide.
void StepName(Canvas* c, int x, int baseline, int step, int currentStep) {
  const bool current = step == currentStep;
  const std::string number = std::to_string(step);
  CanvasText(c, x, baseline, number, kBoldFont, kTextSize,
             current              ? kOrange
             : step < currentStep ? kDone
                                  : kAhead);
  const int textX = x + CanvasTextWidth(number, kBoldFont, kTextSize) + 5;
  const char* font = current ? kBoldFont : kFont;
  std::string title = StepTitle(step);
  int size = kTextSize;
  while (size > kSmallestTextSize && textX + CanvasTextWidth(title, font, size) > kRailRight) --size;
  while (title.size() > 1 && textX + CanvasTextWidth(title, font, size) > kRailRight) {
    title.pop_back();
    while (!title.empty() && (title.back() == ' ' || (title.back() & 0xC0) == 0x80)) title.pop_back();
    if (textX + CanvasTextWidth(title + "...", font, size) <= kRailRight) {
      title += "...";
      break;
    }
  }
  CanvasText(c, textX, baseline, title, font, size, current ? kIvory : step < currentStep ? kDone : kAhead);
}

}  // namespace

void DrawWizardSteps(Canvas* c, int currentStep) {
  const float top = kHeaderBottom + 4.0f;
  const float bottom = kRows[std::size(kRows) - 1].y + 7.5f;
  CanvasText(c, 38, 124, "NUOVA PARTITA", kBoldFont, 11, kSteel);
  CanvasFillRect(c, 38, 128, CanvasTextWidth("NUOVA PARTITA", kBoldFont, 11), 1, kOrange, 0.7f);
  // The track: a groove down the rail, lit as far as the current step.
  CanvasLine(c, kTrackX, top, kTrackX, bottom, 4.0f, kInk, 0.7f);
  CanvasLine(c, kTrackX, top, kTrackX, bottom, 2.0f, kCourtLine);
  for (const StepRow& row : kRows) {
    const float cy = row.y + 7.5f;
    const float lampX = LampX(row);
    const bool current = currentStep >= row.first && currentStep <= row.last;
    const bool done = currentStep > row.last;
    if (current) {
      CanvasFillRect(c, 3, row.y - 9, kRailRight - 1, 33, kPanelEdge, 0.16f);
      CanvasFillRect(c, 3, row.y - 9, 2, 33, kOrange);
      CanvasLine(c, kTrackX, top, kTrackX, cy, 2.0f, kOrange, 0.8f);
    }
    CanvasLine(c, kTrackX, cy, lampX, cy, 4.0f, kInk, 0.7f);
    CanvasLine(c, kTrackX, cy, lampX, cy, 2.0f, current ? kOrange : kCourtLine, current ? 0.8f : 1.0f);
    // The lamp the light comes to rest at.
    CanvasFillCircle(c, lampX, cy, 6.5f, kBand);
    if (current) CanvasRadialGlow(c, lampX, cy, 11.0f, kOrange, 0.5f);
    CanvasRing(c, lampX, cy, 6.0f, 1.5f, current ? kOrange : done ? kDone : kAhead);
    if (current || done) CanvasFillCircle(c, lampX, cy, 3.0f, current ? Rgb{255, 214, 150} : kDone);

    const int textX = static_cast<int>(lampX) + 12;
    if (row.first == row.last) {
      // A name too long for one line takes two.
      std::vector<std::string> lines;
      const std::string title = StepTitle(row.first);
      const int numberWidth = CanvasTextWidth(std::to_string(row.first), kBoldFont, kTextSize) + 5;
      const char* font = current ? kBoldFont : kFont;
      if (textX + numberWidth + CanvasTextWidth(title, font, kTextSize) <= kRailRight ||
          !WrapText(title, font, kTextSize, kRailRight - textX - numberWidth, 2, &lines) ||
          lines.size() < 2) {
        StepName(c, textX, static_cast<int>(cy) + 4, row.first, currentStep);
      } else {
        const Rgb colour = current ? kIvory : done ? kDone : kAhead;
        CanvasText(c, textX, static_cast<int>(cy) - 2, std::to_string(row.first), kBoldFont, kTextSize,
                   current ? kOrange : colour);
        CanvasText(c, textX + numberWidth, static_cast<int>(cy) - 2, lines[0], font, kTextSize, colour);
        CanvasText(c, textX + numberWidth, static_cast<int>(cy) + 12, lines[1], font, kTextSize, colour);
      }
    } else {
      StepName(c, textX, static_cast<int>(cy) - 2, row.first, currentStep);
      StepName(c, textX, static_cast<int>(cy) + 12, row.last, currentStep);
    }
  }
}
