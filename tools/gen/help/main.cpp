// tarvola-gen-help <data source folder> <output data folder>
// Writes the help page of every game screen from the texts of data/help/.
#include <cstdio>
#include <string>

#include "gen/help/HelpPages.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data source folder> <output data folder>\n", argv[0]);
    return 2;
  }
  return WriteHelpPages(argv[1], argv[2]) ? 0 : 1;
}
