// The options screen played through the whole program by tarvola-drive:
// opened from the toolbar's Opzioni menu and clicked as a player would.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

TEST(OptionsScreenDrive, RadiosDiscButtonsAndMusicOff) {
  const std::filesystem::path dir = DriveScratchDir();
  constexpr char kPrevious[] = "click 226 433\n";
  constexpr char kNext[] = "click 386 433\n";
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 5\nnewcareer 1\n"
      // Opzioni > Opzioni.
      "click 25 425\nsettle\nclick 90 240\nsettle\nscreen\n"
      // The third radio, then the first: each stored at once.
      "click 211 231\nsql SELECT StepSim FROM Opzioni\n"
      "click 211 181\nsql SELECT StepSim FROM Opzioni\n"
      // Play, back to track 1 (further clicks do nothing), on to track 7.
      "click 266 433\n" +
      Repeat(kPrevious, 8) + "frames 35\nlabel 1 1\n" + Repeat(kNext, 6) +
      "frames 35\nlabel 1 1\nlabel 1 2\n" + "shot " + (dir / "702.png").string() +
      "\n"
      // Music off: the buttons grey, and a click on play starts nothing.
      "click 217 327\nclick 266 433\nframes 35\nlabel 1 1\nshot " +
      (dir / "702-off.png").string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> expected = {"702",
                                             "2",
                                             "0",
                                             "Traccia n. 01 / 08",
                                             "Traccia n. 07 / 08 - Oil Slick",
                                             "06:54",
                                             "Traccia n. 07 / 08 - Oil Slick"};
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  EXPECT_TRUE(std::filesystem::exists(dir / "702.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "702-off.png"));
}

}  // namespace
