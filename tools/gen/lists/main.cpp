// tarvola-gen-lists <data source folder> <output data folder>
// Writes the pictures of the list and value widgets (grids, list boxes, combo
// boxes, check boxes, sliders, spinners, progress bars) in the game's style.
#include <cstdio>
#include <string>

#include "gen/lists/ListPictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data source folder> <output data folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  const bool ok = WriteListPictures(out) && WriteValuePictures(out);
  return ok ? 0 : 1;
}
