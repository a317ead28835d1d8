// tarvola-gen-infobox <data source folder> <output data folder>
// Writes the pictures of the info box: the player card, the comparison and
// the team card with their tab pages, buttons and arrows, in the game's one
// visual style (common/ScreenStyle.h).
#include <cstdio>
#include <string>

#include "gen/infobox/InfoButtons.h"
#include "gen/infobox/InfoPanels.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data source folder> <output data folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  return WriteInfoButtons(out) && WriteInfoPanels(out) ? 0 : 1;
}
