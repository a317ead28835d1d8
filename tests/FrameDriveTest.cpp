// Screen changes through the whole program, driven headless by tarvola-drive.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"
#include "platform/ImageFile.h"
#include "platform/KitFiles.h"

namespace {

// A screenshot (a plain PNG) read back through the game's picture reader.
uint16_t ShotPixel(const std::filesystem::path& png, int x, int y) {
  std::string bytes = DriveReadFile(png);
  ScrambleImageBytes(&bytes);
  const std::filesystem::path picture = png.string() + ".rvk";
  EXPECT_TRUE(KitWriteFileAtomic(picture.string(), bytes));
  int w = 0, h = 0;
  std::vector<uint16_t> pixels;
  EXPECT_TRUE(ReadImageFile(picture.string(), &w, &h, &pixels));
  if (w != 800 || h != 600) return 0;
  return pixels[static_cast<size_t>(y) * w + x];
}

bool Between(int value, int a, int b) { return (value >= a && value <= b) || (value >= b && value <= a); }

TEST(FrameDriveTest, GotoFadesToTheScreenAndAMidwayShotShowsTheBlend) {
  const auto dir = DriveScratchDir();
  const std::string script = "frames 2\nkey x\nsettle\nscreen\nshot " + (dir / "before.png").string() +
                             "\ngoto 51\nframes 2\noverlay\nshot " + (dir / "mid.png").string() +
                             "\nsettle\nscreen\noverlay\nshot " + (dir / "after.png").string() + "\nquit\n";
  const DriveResult run = RunDrive(script, {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "50\n1\n51\n0\n");

  // On the main menu's basketball, inside the credits' panel.
  const uint16_t before = ShotPixel(dir / "before.png", 270, 290);
  const uint16_t mid = ShotPixel(dir / "mid.png", 270, 290);
  const uint16_t after = ShotPixel(dir / "after.png", 270, 290);
  ASSERT_NE(before, after);
  EXPECT_NE(mid, before);
  EXPECT_NE(mid, after);
  EXPECT_TRUE(Between(mid >> 11, before >> 11, after >> 11));
  EXPECT_TRUE(Between((mid >> 5) & 0x3F, (before >> 5) & 0x3F, (after >> 5) & 0x3F));
  EXPECT_TRUE(Between(mid & 0x1F, before & 0x1F, after & 0x1F));
}

TEST(FrameDriveTest, BadArgumentsStopTheRun) {
  for (const char* line : {"goto x", "goto 51 2", "settle 3", "overlay 1"})
    EXPECT_NE(RunDrive(std::string(line) + "\n").exitCode, 0) << line;
}

}  // namespace
