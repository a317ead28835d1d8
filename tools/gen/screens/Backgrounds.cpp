#include "gen/screens/Backgrounds.h"

#include "common/ScreenStyle.h"
#include "common/ScreenTitles.h"
#include "gen/screens/SquadBackgrounds.h"

bool WriteBackgrounds(const std::string& folder) {
  using namespace style;
  Canvas backdrop = MakeCanvas(kScreenWidth, kScreenHeight);
  DrawScreenBackdrop(&backdrop);
  // One background per screen id (two for the save and load screen); the main
  // menu, credits and desk pictures come with their buttons from the widget generator,
  // the pre-match and live match screens' from the match generator.
  for (int i = 0; i < kScreenTitleCount; ++i) {
    const ScreenTitle& b = kScreenTitles[i];
    if (!b.plainBackground) continue;
    Canvas canvas = backdrop;
    DrawScreenTitle(&canvas, b.title, b.subtitle);
    if (!DrawScreenLayout(&canvas, b.file))
      DrawPanel(&canvas, kContentLeft, kContentTop + 4, kContentRight - kContentLeft,
                kContentBottom - kContentTop - 4);
    if (!WriteScrambledPicture(canvas, folder + "/" + b.file)) return false;
  }
  return true;
}
