// tarvola-gen-images <data source folder> <output data folder>
// Draws the game's pictures and writes them as scrambled picture files.
#include <cstdio>
#include <string>

#include "gen/images/Splash.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data source folder> <output data folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  return WriteSplash(out + "/Graphics/Sfondi/PRESENT.rvk") ? 0 : 1;
}
