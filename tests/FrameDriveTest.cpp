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

// A question whose OK reads its screen's widgets, left unanswered for another
// screen: the box goes with the screen, and a click where its OK was acts on
// nothing of the screen it was asked on.
TEST(FrameDriveTest, AQuestionLeftForAnotherScreenIsNeverAnswered) {
  const std::string save = DriveSaveScript("Stagione");
  const struct {
    const char* what;
    std::string ask;  // from the desk, until the question shows
    const char* question;
    std::string check;  // lines whose output shows what the OK would have changed
    std::vector<std::string> unchanged;
  } cases[] = {
      {"the save's overwrite", save + save, "7003", "", {}},
      // The list's first save, Elimina.
      {"the save's deletion", save + "click 300 200\nsettle\nclick 346 491\nsettle\n", "7002", "", {}},
      // The profile's Dimissioni.
      {"the resignation",
       "goto 604\nsettle\nclick 409 486\nsettle\n",
       "6001",
       "sql SELECT Squadra FROM Utenti\n",
       {"3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto dir = DriveScratchDir();
    const DriveResult run =
        RunDrive("frames 2\nkey x\nsettle\nseed 5\nnewcareer 3\ngoto 100\nsettle\n" + c.ask +
                     "message\ngoto 201\nsettle\nmessage\nclick 346 378\nsettle\nscreen\n"
                     "message\n" +
                     c.check,
                 {}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> out = DriveLines(run.out);
    std::vector<std::string> expected = {c.question, "0", "201", "0"};
    expected.insert(expected.end(), c.unchanged.begin(), c.unchanged.end());
    ASSERT_GE(out.size(), expected.size()) << run.out;
    EXPECT_EQ(std::vector<std::string>(out.end() - expected.size(), out.end()), expected) << run.out;
    if (c.ask.find("Stagione") != std::string::npos) {
      EXPECT_TRUE(std::filesystem::exists(dir / "user" / "tarvola" / "Saves" / "Stagione.sav"));
    }
  }
}

}  // namespace
