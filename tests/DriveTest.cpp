/*
 * Runs the driver as a separate process on short scripts and judges it by exit code, output, error
 * text and screenshots. Each test goes through RunDrive, which blocks until the process ends, so
 * the files can be read straight afterwards. Tests that need files of their own make the scratch
 * folder first and pass it in, so script and screenshots share it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>

#include "DriveRunner.h"

namespace {
// Width and height from a PNG file's header; false when it is not a PNG.
bool PngSize(const std::string& bytes, uint32_t* width, uint32_t* height) {
  static const std::string kSignature = "\x89PNG\r\n\x1a\n";
  // The size test comes first: the height's last byte is at offset 23, so 24 bytes are the least
  // that be32(20) can read.
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return false;
  const auto be32 = [&](size_t at) {
    uint32_t v = 0;
    // The cast stops bytes from 0x80 up being sign-extended into the higher bits. Bytes 00 00 03
    // 20 give 3 * 256 + 32 = 800.
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  *width = be32(16);
  *height = be32(20);
  return true;
}

TEST(DriveTest, HeadlessRunTakesAScreenshotAndQuits) {
  const auto dir = DriveScratchDir();
  const std::string script =
      "# a whole session\n"
      "seed 42\n"
      "frames 5\n"
      "move 100 120\n"
      "click 10 10\n"
      "rclick 790 590\n"
      "key Ciao \\n\n"
      "screen\n"
      "shot " +
      (dir / "shot.png").string() +
      "\n"
      "quit\n"
      "frames 1\n";  // never reached
  const DriveResult run = RunDrive(script, {}, dir);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The whole output must match, so the number from "screen" is the only thing the run may print.
  EXPECT_TRUE(std::regex_match(run.out, std::regex("-?[0-9]+\n"))) << run.out;
  uint32_t width = 0, height = 0;
  ASSERT_TRUE(PngSize(DriveReadFile(dir / "shot.png"), &width, &height));
  EXPECT_EQ(width, 800u);
  EXPECT_EQ(height, 600u);
}

TEST(DriveTest, SameSeedGivesTheSamePicture) {
  std::string shots[2];
  for (std::string& shot : shots) {
    const auto dir = DriveScratchDir();
    const DriveResult run = RunDrive("seed 7\nframes 10\nshot " + (dir / "s.png").string() + "\n", {}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    shot = DriveReadFile(dir / "s.png");
  }
  // DriveReadFile gives an empty string for a file it cannot open, and two of those would compare
  // equal.
  EXPECT_FALSE(shots[0].empty());
  EXPECT_EQ(shots[0], shots[1]);
}

TEST(DriveTest, BadScriptLinesStopTheRun) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"frobnicate", "unknown command \"frobnicate\""},
      {"frames", "frames:"},
      {"frames -1", "frames:"},
      {"frames 3 4", "frames:"},
      {"move 10", "move:"},
      {"click a b", "click:"},
      {"seed x", "seed:"},
      {"screen now", "screen:"},
      {"shot", "shot:"},
      {"shot /nonexistent-folder/x.png", "shot:"},
  };
  for (const Case& c : cases) {
    const DriveResult run = RunDrive(std::string("frames 1\n") + c.line + "\nframes 1\n");
    EXPECT_EQ(run.exitCode, 2) << c.line;
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << c.line << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.line << ": " << run.err;
  }
}

TEST(DriveTest, MissingSplashIsReportedOnceAndStartUpGoesOn) {
  const auto dir = DriveScratchDir();
  // A data folder with nothing but the intro movie (without it start-up stops there).
  std::filesystem::create_directories(dir / "empty-data/Graphics/Movie");
  std::filesystem::copy_file(std::filesystem::path(TARVOLA_TEST_DATA_DIR) / "Graphics/Movie/001.avi",
                             dir / "empty-data/Graphics/Movie/001.avi");
  // RunDrive writes this entry after its own TARVOLA_DATA, and env keeps the last value given.
  const DriveResult run = RunDrive("screen\nquit\n", {{"TARVOLA_DATA", (dir / "empty-data").string()}}, dir);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string name = "PRESENT.rvk";
  const size_t first = run.err.find(name);
  ASSERT_NE(first, std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(name, first + 1), std::string::npos) << run.err;
}

TEST(DriveTest, NoDisplayGivesTheStartUpErrorAndFails) {
  const DriveResult run = RunDrive("frames 1\n", {{"SDL_VIDEODRIVER", "no-such-display"}});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("Impossibile creare la finestra principale!"), std::string::npos) << run.err;
}
}  // namespace
