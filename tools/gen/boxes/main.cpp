// tarvola-gen-boxes <data source folder> <output data folder>
// Writes the pictures of the message box, the wait box and the toolbar, in the
// game's one visual style (common/ScreenStyle.h).
#include <cstdio>
#include <string>

#include "gen/boxes/BoxPictures.h"
#include "gen/boxes/ToolbarPictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data source folder> <output data folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  return WriteBoxPictures(out) && WriteToolbarPictures(out) ? 0 : 1;
}
