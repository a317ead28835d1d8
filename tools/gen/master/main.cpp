// tarvola-gen-master <data dir> <output dir> [seed]
// Writes the master database <output dir>/001.rvk from the lists of the
// repository's data folder; the seed defaults to the one the build uses.

#include "common/MasterGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s <data dir> <output dir> [seed]\n", argv[0]);
    return 2;
  }
  uint64_t seed = kMasterDefaultSeed;
  if (argc == 4) {
    char* end = nullptr;
    seed = std::strtoull(argv[3], &end, 10);
    if (end == argv[3] || *end != '\0') {
      std::fprintf(stderr, "%s: the seed must be a whole number\n", argv[0]);
      return 2;
    }
  }
  std::string problem;
  if (!WriteMasterDatabase(argv[1], std::string(argv[2]) + "/001.rvk", seed, &problem)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], problem.c_str());
    return 1;
  }
  return 0;
}
