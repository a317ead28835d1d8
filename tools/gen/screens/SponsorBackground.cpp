/*
 * Draws the sponsor step's picture and writes it out in scrambled form. The world lists are read
 * first, so a failure there ends the work before anything is drawn or written. Backdrop, title and
 * step rail come next, then a panel with badge, name and caption for each sponsor that passes the
 * filter. A sponsor's id alone picks its place and colour, so the order of the list does not
 * matter.
 */
#include "gen/screens/SponsorBackground.h"

#include <cstdio>

#include "common/ScreenStyle.h"
#include "common/WorldLists.h"
#include "gen/screens/WizardSteps.h"
#include "platform/KitText.h"

namespace {

using namespace style;

constexpr int kOffers = 6;
constexpr int kPanelWidth = 264, kPanelHeight = 90;

// Ids 1 to 3 fill the left column and 4 to 6 the right. Id 5 gives row (5 - 1) % 3 = 1, so its
// panel starts at (454, 296).
int PanelX(int id) { return id <= 3 ? 182 : 454; }
int PanelY(int id) { return 196 + 100 * ((id - 1) % 3); }

// A round badge in the sponsor's own colour with its initials.
void DrawLogo(Canvas* c, int id, float cx, float cy, const std::string& utf8Name) {
  const Rgb colours[kOffers] = {Rgb{52, 128, 214}, Rgb{150, 82, 40},  Rgb{140, 70, 170},
                                Rgb{40, 140, 110}, Rgb{222, 172, 40}, Rgb{200, 52, 48}};
  const Rgb colour = colours[(id - 1) % kOffers];
  CanvasFillCircle(c, cx, cy, 27.0f, kIvory);
  CanvasFillCircle(c, cx, cy, 24.0f, colour);
  CanvasRing(c, cx, cy, 19.0f, 1.5f, MixRgb(colour, kIvory, 0.5f));
  std::string initials(1, utf8Name.empty() ? '?' : utf8Name[0]);
  // The first capital after the first word: "Banca del Colle" is BC.
  for (size_t k = utf8Name.find(' '); k != std::string::npos && k + 1 < utf8Name.size(); ++k)
    if (utf8Name[k] == ' ' && utf8Name[k + 1] >= 'A' && utf8Name[k + 1] <= 'Z') {
      initials += utf8Name[k + 1];
      break;
    }
  CanvasTextCentred(c, static_cast<int>(cx), static_cast<int>(cy) + 7, initials, kTitleFont, 18, kIvory);
}

// Goes down one size at a time until the text fits, but stops at 8 even when it is still too wide.
int FitSize(const std::string& text, int maxSize, int width) {
  int size = maxSize;
  while (size > 8 && CanvasTextWidth(text, kTitleFont, size) > width) --size;
  return size;
}

}  // namespace

bool WriteSponsorBackground(const std::string& dataDir, const std::string& path) {
  WorldLists lists;
  std::string problem;
  if (!ReadWorldLists(dataDir, &lists, &problem)) {
    std::fprintf(stderr, "sponsor background: %s\n", problem.c_str());
    return false;
  }
  Canvas c = MakeCanvas(kScreenWidth, kScreenHeight);
  DrawScreenBackdrop(&c);
  DrawScreenTitle(&c, "Sponsor", "Nuova partita - passo 6");
  DrawWizardSteps(&c, 6);
  CanvasText(&c, 186, 170, "Scegli lo sponsor della squadra: ingaggio annuo in euro", kTextFont, 13, kSteel);
  for (const WorldSponsor& sponsor : lists.sponsors) {
    // The offers are the sponsors 1..6 not already under contract.
    if (sponsor.id < 1 || sponsor.id > kOffers || sponsor.kind == 3) continue;
    // A skipped sponsor leaves its place empty; the others do not move up.
    const int x = PanelX(sponsor.id), y = PanelY(sponsor.id);
    DrawPanel(&c, x, y, kPanelWidth, kPanelHeight);
    const std::string name = KitCp1252ToUtf8(sponsor.name);
    DrawLogo(&c, sponsor.id, x + 42.0f, y + 45.0f, name);
    // The name starts 80 pixels in and may take 170, which leaves 14 before the panel's right
    // edge.
    CanvasText(&c, x + 80, y + 76, name, kTitleFont, FitSize(name, 15, 170), kIvory);
    CanvasFillRect(&c, x + 80, y + 80, 60, 2, kOrange);
    CanvasText(&c, x + 80, y + 56, "Ingaggio", kTextFont, 12, kSteel);
  }
  return WriteScrambledPicture(c, path);
}
