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
  const FlagStrip strips[] = {
      {"Nazioni.rvk", 20, 13, 65}, {"Nazionih10.rvk", 15, 10, 65}, {"Nazioni_camp.rvk", 20, 13, 7}};
  for (const FlagStrip& strip : strips) {
    SCOPED_TRACE(strip.file);
    int w = 0, h = 0;
    std::vector<uint16_t> pixels;
    ASSERT_TRUE(
        ReadImageFile(std::string(TARVOLA_TEST_DATA_DIR "/Graphics/loghi/") + strip.file, &w, &h, &pixels));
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

}  // namespace
