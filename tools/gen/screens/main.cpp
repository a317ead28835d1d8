// tarvola-gen-screens <data source folder> <output data folder>
// Writes the screens' backgrounds, the finance screens' chart panel and tickets, the info box and pop-up
// pictures, the mouse cursor sheet and the options screen's disc buttons, all in the game's one visual
// style (ScreenStyle.h).
#include <cstdio>
#include <string>

#include "gen/screens/Backgrounds.h"
#include "gen/screens/CursorSheet.h"
#include "gen/screens/FinancePictures.h"
#include "gen/screens/OptionsPictures.h"
#include "gen/screens/OverlayPictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data source folder> <output data folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  const bool ok = WriteBackgrounds(out + "/Graphics/Sfondi") &&
                  WriteOverlayPictures(out + "/Graphics/Sfondi") && WriteFinancePictures(out) &&
                  WriteCursorSheet(out + "/Graphics/GUI/Cursor.rvk") && WriteCdButtons(out);
  return ok ? 0 : 1;
}
