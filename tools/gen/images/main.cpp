// tarvola-gen-images <data source folder> <output data folder>
// Draws the game's pictures and writes them as scrambled picture files: the
// splash and the window's icon (the wordmark's emblem).
#include <cstdio>
#include <string>

#include "common/Wordmark.h"
#include "gen/images/Splash.h"

namespace {
constexpr int kIconSize = 64;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data source folder> <output data folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  const bool ok = WriteSplash(out + "/Graphics/Sfondi/PRESENT.rvk") &&
                  WriteScrambledLayer(MakeEmblem(kIconSize), out + "/Graphics/Icona.rvk");
  return ok ? 0 : 1;
}
