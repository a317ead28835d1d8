// tarvola-gen-match <data source folder> <output data folder>
// Writes the pictures of the pre-match and live match screens: their
// backgrounds with the LED scoreboard panels, their buttons, the event icons,
// the stars, the marking diagram, the bench panel and the chart's background.
#include <cstdio>
#include <string>

#include "gen/match/MatchBackgrounds.h"
#include "gen/match/MatchButtons.h"
#include "gen/match/MatchPictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data source folder> <output data folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  const bool ok = WriteMatchButtons(out) && WriteMatchPictures(out) && WriteMatchBackgrounds(out);
  return ok ? 0 : 1;
}
