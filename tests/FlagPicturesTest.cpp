// The generated flag strips: one cell per nation (or per league country and the
// European cups), in the cell sizes the grids, combo boxes and icon strips cut.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/ImageFile.h"

namespace {

struct FlagStrip {
  const char* file;
  int cellWidth, cellHeight, frames;
};

// The flag of frame (1-based) as its pixels, row by row.
std::vector<uint16_t> Cell(const std::vector<uint16_t>& pixels, int width, const FlagStrip& strip,
                           int frame) {
  std::vector<uint16_t> cell;
  for (int y = 0; y < strip.cellHeight; ++y)
    for (int x = 0; x < strip.cellWidth; ++x)
      cell.push_back(pixels[static_cast<size_t>(y) * width + (frame - 1) * strip.cellWidth + x]);
  return cell;
}

// RGB565 channels scaled to 0..255.
int Red(uint16_t p) { return (p >> 11) * 255 / 31; }
int Green(uint16_t p) { return ((p >> 5) & 63) * 255 / 63; }
int Blue(uint16_t p) { return (p & 31) * 255 / 31; }

TEST(FlagPictures, EachStripHoldsOneOpaqueDistinctFlagPerFrame) {
  const FlagStrip strips[] = {{"loghi/Nazioni.rvk", 20, 13, 65},
                              {"loghi/Nazionih10.rvk", 15, 10, 65},
                              {"loghi/Nazioni_camp.rvk", 20, 13, 65},
                              {"GUI/ImgFlagsUE.rvk", 44, 33, 65}};
  for (const FlagStrip& strip : strips) {
    SCOPED_TRACE(strip.file);
    int w = 0, h = 0;
    std::vector<uint16_t> pixels;
    ASSERT_TRUE(ReadImageFile(std::string(TARVOLA_TEST_DATA_DIR "/Graphics/") + strip.file, &w, &h, &pixels));
    EXPECT_EQ(strip.cellWidth * strip.frames, w);
    ASSERT_EQ(strip.cellHeight, h);
    std::set<std::vector<uint16_t>> flags;
    for (int frame = 1; frame <= strip.frames; ++frame) {
      const std::vector<uint16_t> cell = Cell(pixels, w, strip, frame);
      for (uint16_t p : cell) ASSERT_NE(0, p) << "frame " << frame << " has a see-through pixel";
      flags.insert(cell);
    }
    EXPECT_EQ(static_cast<size_t>(strip.frames), flags.size()) << "two frames show the same flag";
  }
}

TEST(FlagPictures, FrameOneIsItalyAndFrameSixFranceInBothStrips) {
  for (const char* file : {"Nazioni.rvk", "Nazioni_camp.rvk"}) {
    SCOPED_TRACE(file);
    int w = 0, h = 0;
    std::vector<uint16_t> pixels;
    ASSERT_TRUE(ReadImageFile(std::string(TARVOLA_TEST_DATA_DIR "/Graphics/Loghi/") + file, &w, &h, &pixels));
    const FlagStrip strip{file, 20, 13, w / 20};
    const std::vector<uint16_t> italy = Cell(pixels, w, strip, 1), france = Cell(pixels, w, strip, 6);
    const uint16_t hoist = italy[6 * 20 + 2], fly = italy[6 * 20 + 17], frenchHoist = france[6 * 20 + 2];
    EXPECT_GT(Green(hoist), Red(hoist) + 60);  // green at the hoist
    EXPECT_GT(Red(fly), Green(fly) + 60);      // red in the fly
    EXPECT_GT(Blue(frenchHoist), Red(frenchHoist) + 60);
  }
}

// A club's flag is its IdCampionato: 1-6 the league countries, 7 Europe,
// 18..65 the nation of a European cup's foreign club, the nation's own flag.
TEST(FlagPictures, ClubFlagsPastEuropeAreTheNations) {
  int w = 0, h = 0, cw = 0, ch = 0;
  std::vector<uint16_t> nations, clubs;
  ASSERT_TRUE(ReadImageFile(TARVOLA_TEST_DATA_DIR "/Graphics/Loghi/Nazioni.rvk", &w, &h, &nations));
  ASSERT_TRUE(ReadImageFile(TARVOLA_TEST_DATA_DIR "/Graphics/Loghi/Nazioni_camp.rvk", &cw, &ch, &clubs));
  const FlagStrip strip{"", 20, 13, 65};
  for (int frame : {1, 6, 8, 18, 40, 65})
    EXPECT_EQ(Cell(nations, w, strip, frame), Cell(clubs, cw, strip, frame)) << "frame " << frame;
  EXPECT_NE(Cell(nations, w, strip, 7), Cell(clubs, cw, strip, 7)) << "frame 7 is Europe";
}

}  // namespace
