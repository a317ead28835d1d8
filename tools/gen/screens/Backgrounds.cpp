#include "gen/screens/Backgrounds.h"

#include "common/ScreenStyle.h"
#include "common/ScreenTitles.h"
#include "gen/screens/FinancePictures.h"
#include "gen/screens/SetupBackgrounds.h"
#include "gen/screens/SquadBackgrounds.h"

namespace {

// Screens whose panels and captions are laid out around their widgets.
struct LaidOutBackground {
  const char* file;
  void (*draw)(Canvas* canvas);
};

const LaidOutBackground kLaidOut[] = {
    {"SF001.rvk", DrawManagersBackground},   {"SF002.rvk", DrawTeamChoiceBackground},
    {"SF008.rvk", DrawFriendliesBackground}, {"Sf701a.rvk", DrawLoadBackground},
    {"Sf701b.rvk", DrawSaveBackground},
};

}  // namespace

bool WriteBackgrounds(const std::string& folder) {
  using namespace style;
  Canvas backdrop = MakeCanvas(kScreenWidth, kScreenHeight);
  DrawScreenBackdrop(&backdrop);
  for (const LaidOutBackground& b : kLaidOut) {
    Canvas canvas = backdrop;
    b.draw(&canvas);
    if (!WriteScrambledPicture(canvas, folder + "/" + b.file)) return false;
  }
  // One background per other screen id, titled in Italian. The main menu,
  // credits, desk and statistics pictures come with their widgets' pictures
  // from the widget generator, the pre-match and live match screens' from the
  // match generator.
  for (int i = 0; i < kScreenTitleCount; ++i) {
    const ScreenTitle& b = kScreenTitles[i];
    if (!b.plainBackground) continue;
    Canvas canvas = backdrop;
    DrawScreenTitle(&canvas, b.title, b.subtitle);
    // Screens whose widgets need frames of their own lay their panels and captions.
    if (!DrawScreenLayout(&canvas, b.file) && !DrawFinanceBackground(b.file, &canvas))
      DrawPanel(&canvas, kContentLeft, kContentTop + 4, kContentRight - kContentLeft,
                kContentBottom - kContentTop - 4);
    if (!WriteScrambledPicture(canvas, folder + "/" + b.file)) return false;
  }
  return true;
}
