// `settle` waits for what a screenshot should show: a requested message box
// drawn, and the screen under a closed overlay drawn again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"
#include "platform/ImageFile.h"
#include "platform/KitFiles.h"

namespace {

namespace fs = std::filesystem;

// White pixels down the left edge of the message box's text frame.
int FrameEdgePixels(const fs::path& png) {
  std::string bytes = DriveReadFile(png);
  ScrambleImageBytes(&bytes);
  const std::string picture = png.string() + ".rvk";
  EXPECT_TRUE(KitWriteFileAtomic(picture, bytes));
  int width = 0, height = 0;
  std::vector<uint16_t> pixels;
  EXPECT_TRUE(ReadImageFile(picture, &width, &height, &pixels));
  if (width != 800 || height != 600) return -1;
  int white = 0;
  for (int y = 270; y < 350; ++y) {
    const uint16_t p = pixels[static_cast<size_t>(y) * 800 + 215];
    white += (p >> 11) >= 30 && ((p >> 5) & 63) >= 60 && (p & 31) >= 30;  // white, give or take a bit
  }
  return white;
}

TEST(SettleDrive, AFailedCopyBoxIsDrawnWhenSettleReturnsAndGoneAfterOk) {
  const auto dir = DriveScratchDir();
  // A data folder whose master database cannot be read: the main menu's copy
  // fails and message 7005 is shown. The old working copy went first, so
  // that a full disk has room for the new one.
  const fs::path data = dir / "data";
  fs::create_directories(data / "001.rvk");
  for (const auto& entry : fs::directory_iterator(TARVOLA_TEST_DATA_DIR))
    if (entry.path().filename() != "001.rvk")
      fs::create_directory_symlink(entry.path(), data / entry.path().filename());
  const fs::path working = dir / "user" / "tarvola" / "tmp.rvk";
  fs::create_directories(working.parent_path());
  fs::copy_file(fs::path(TARVOLA_TEST_DATA_DIR) / "001.rvk", working);

  const std::string script = "frames 2\nkey x\nsettle\nmessage\nshot " + (dir / "box.png").string() +
                             "\nclick 400 378\nsettle\noverlay\nshot " + (dir / "after.png").string() +
                             "\nscreen\nquit\n";
  const DriveResult run = RunDrive(script, {{"TARVOLA_DATA", data.string()}}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "7005\n0\n50\n");
  EXPECT_FALSE(fs::exists(working));
  EXPECT_EQ(FrameEdgePixels(dir / "box.png"), 80);
  EXPECT_LT(FrameEdgePixels(dir / "after.png"), 10);
}

}  // namespace
