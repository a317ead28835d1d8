#include "gen/screens/OverlayPictures.h"

#include "common/ScreenStyle.h"

namespace {

constexpr int kWidth = 602;
constexpr int kHeight = 402;
constexpr int kShortHeight = 246;

struct OverlayPicture {
  const char* file;
  const char* title;
  int height;
};

// The info box's panels come with their captions from the info box generator.
const OverlayPicture kPictures[] = {
    {"SfPopUpGioc.rvk", "Trattativa con il giocatore", kHeight},
    {"SfPopUpSq0.rvk", "Trattativa con la societ\xC3\xA0", kShortHeight},
    {"SfPopUpSq1.rvk", "Trattativa con la societ\xC3\xA0", kHeight},
    {"SfPopUpSq2.rvk", "Trattativa con la societ\xC3\xA0", kHeight},
};

Canvas DrawOverlay(const OverlayPicture& p) {
  using namespace style;
  // No pure black anywhere: the pop-ups are drawn colour-keyed.
  Canvas canvas = MakeCanvas(kWidth, p.height, kPanel);
  CanvasGradientRect(&canvas, 0, 0, kWidth, p.height, Rgb{24, 46, 84}, kPanel, true);
  CanvasFillRect(&canvas, 0, 0, kWidth, 34, kBand);
  CanvasFillRect(&canvas, 0, 34, kWidth, 2, kOrange);
  CanvasText(&canvas, 14, 25, p.title, kTitleFont, 18, kIvory);
  CanvasFillRect(&canvas, 0, 0, kWidth, 1, kPanelEdge);
  CanvasFillRect(&canvas, 0, p.height - 1, kWidth, 1, kPanelEdge);
  CanvasFillRect(&canvas, 0, 0, 1, p.height, kPanelEdge);
  CanvasFillRect(&canvas, kWidth - 1, 0, 1, p.height, kPanelEdge);
  return canvas;
}

}  // namespace

bool WriteOverlayPictures(const std::string& folder) {
  for (const OverlayPicture& p : kPictures)
    if (!WriteScrambledPicture(DrawOverlay(p), folder + "/" + p.file)) return false;
  return true;
}
