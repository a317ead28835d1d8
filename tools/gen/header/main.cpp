// tarvola-gen-header <source data folder> <output data folder>
// Writes the pictures of the header bar and of the European team picker.
#include <cstdio>
#include <string>

#include "gen/header/EuroPictures.h"
#include "gen/header/HeaderPictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source data folder> <output data folder>\n", argv[0]);
    return 2;
  }
  return WriteHeaderPictures(argv[2]) && WriteEuroPictures(argv[1], argv[2]) ? 0 : 1;
}
