// tarvola-gen-flags <data source folder> <output data folder>
// Writes the nations' flags: "Graphics/loghi/Nazioni.rvk" (20 x 13 cells) and
// "Graphics/loghi/Nazionih10.rvk" (15 x 10 cells), frame k the flag of nation k
// of data/world/nazioni.txt, and the flags of a club's IdCampionato,
// "Graphics/loghi/Nazioni_camp.rvk" (20 x 13) and "Graphics/GUI/ImgFlagsUE.rvk"
// (44 x 33): the six league countries (frames 1-6), the European cups
// (frame 7), then the nations 8-65 of the European cups' foreign clubs; and
// "Graphics/GUI/ImgFlags.rvk", the six league countries' flags at 44 x 33.
// They go into the one folder "Graphics/Loghi" the other logos use: the game
// finds "loghi" and "Loghi" alike, but only one folder of that name.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/WorldLists.h"
#include "gen/flags/FlagDesigns.h"

namespace {

constexpr int kLeagueCountries = 6;
constexpr int kClubFlagFrames = 65;  // a foreign club's IdCampionato is its nation, 18..65

bool WriteStrip(const std::vector<FlagDesign>& designs, int cellWidth, int cellHeight,
                const std::string& path) {
  Canvas canvas = MakeCanvas(cellWidth * static_cast<int>(designs.size()), cellHeight);
  for (size_t i = 0; i < designs.size(); ++i)
    DrawFlag(&canvas, designs[i], cellWidth * static_cast<int>(i), 0, cellWidth, cellHeight);
  // Two nations must never look alike, not even at the small size.
  const size_t cellBytes = static_cast<size_t>(cellWidth) * 3;
  for (size_t i = 0; i < designs.size(); ++i)
    for (size_t j = i + 1; j < designs.size(); ++j) {
      bool same = true;
      for (int y = 0; y < cellHeight && same; ++y) {
        const uint8_t* row = canvas.rgb.data() + static_cast<size_t>(y) * canvas.width * 3;
        same = std::memcmp(row + i * cellBytes, row + j * cellBytes, cellBytes) == 0;
      }
      if (same) {
        std::fprintf(stderr, "%s: frames %zu and %zu are the same flag\n", path.c_str(), i + 1, j + 1);
        return false;
      }
    }
  return WriteScrambledPicture(canvas, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data source folder> <output data folder>\n", argv[0]);
    return 2;
  }
  WorldLists world;
  std::string problem;
  if (!ReadWorldLists(argv[1], &world, &problem)) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  const int nations = static_cast<int>(world.nations.size());
  const std::vector<FlagDesign> designs = NationFlagDesigns(nations);
  if (static_cast<int>(designs.size()) != nations || nations < kClubFlagFrames) {
    std::fprintf(stderr, "cannot design a flag for each of the %d nations\n", nations);
    return 1;
  }
  std::vector<FlagDesign> leagues(designs.begin(), designs.begin() + kLeagueCountries);
  leagues.push_back(EuropeFlagDesign());
  leagues.insert(leagues.end(), designs.begin() + kLeagueCountries + 1, designs.begin() + kClubFlagFrames);
  const std::string folder = std::string(argv[2]) + "/Graphics/Loghi/";
  const bool ok = WriteStrip(designs, 20, 13, folder + "Nazioni.rvk") &&
                  WriteStrip(designs, 15, 10, folder + "Nazionih10.rvk") &&
                  WriteStrip(leagues, 20, 13, folder + "Nazioni_camp.rvk") &&
                  WriteStrip(std::vector<FlagDesign>(designs.begin(), designs.begin() + kLeagueCountries), 44,
                             33, std::string(argv[2]) + "/Graphics/GUI/ImgFlags.rvk") &&
                  WriteStrip(leagues, 44, 33, std::string(argv[2]) + "/Graphics/GUI/ImgFlagsUE.rvk") &&
                  WriteStrip(leagues, 44, 33, std::string(argv[2]) + "/Graphics/GUI/ImgFlagsBlack.rvk");
  return ok ? 0 : 1;
}
