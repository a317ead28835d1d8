// tarvola-gen-widgets <data source folder> <output data folder>
// Writes the widget pictures: the main menu's and the credits' buttons, and the
// main menu and credits pictures that frame them, the desk's pictures, those
// of the squad, market and statistics screens, the buttons and icons of the
// new-game wizard and the save screen, and the league screens' buttons, in the
// game's visual style.
#include <cstdio>
#include <string>

#include "gen/widgets/ClubPictures.h"
#include "gen/widgets/DeskPictures.h"
#include "gen/widgets/LeagueButtons.h"
#include "gen/widgets/JerseyPictures.h"
#include "gen/widgets/MenuBackgrounds.h"
#include "gen/widgets/MenuButtons.h"
#include "gen/widgets/SetupPictures.h"
#include "gen/widgets/SquadPictures.h"
#include "gen/widgets/StatsPictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data source folder> <output data folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  const bool ok = WriteMenuButtons(out + "/Graphics/Btn") && WriteMenuBackgrounds(out + "/Graphics/Sfondi") &&
                  WriteDeskPictures(argv[1], out) && WriteSquadPictures(out) && WriteSetupPictures(out) &&
                  WriteLeagueButtons(out) && WriteClubPictures(out) && WriteJerseyPictures(out) &&
                  WriteStatsPictures(out);
  return ok ? 0 : 1;
}
