// The main menu through the whole program, driven headless by tarvola-drive.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriveShot.h"
#include "platform/ImageFile.h"
#include "platform/KitFiles.h"

namespace {

namespace fs = std::filesystem;

// The run up to the main menu: past the intro movie, until the screen is at rest, with
// the mouse over no button.
constexpr char kToMenu[] = "frames 2\nkey x\nsettle\nmove 700 590\n";

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> pixels;
  uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture ReadPicture(const std::string& path) {
  Picture p;
  EXPECT_TRUE(ReadImageFile(path, &p.width, &p.height, &p.pixels)) << path;
  return p;
}

Picture ReadShot(const fs::path& png) {
  Picture p;
  p.pixels = ReadDriveShot(png, &p.width, &p.height);
  return p;
}

TEST(MainMenuDrive, TheMenuShowsItsFourButtonsAndCreditsLeadThereAndBack) {
  const auto dir = DriveScratchDir();
  const std::string script = std::string(kToMenu) + "screen\nshot " + (dir / "menu.png").string() +
                             "\nclick 67 325\nsettle\nscreen\nclick 400 555\nsettle\nscreen\nquit\n";
  const DriveResult run = RunDrive(script, {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "50\n51\n50\n");

  // Each button shows frame 1 of its strip (cell 1: the second cell of the row).
  const Picture shot = ReadShot(dir / "menu.png");
  ASSERT_EQ(shot.width, 800);
  const struct {
    const char* file;
    int x, y, width, height;
  } buttons[] = {{"Graphics/Btn/Tervane_Nuova2.rvk", 100, 110, 285, 90},
                 {"Graphics/Btn/Tervane_Carica2.rvk", 105, 435, 285, 90},
                 {"Graphics/Btn/Tervane_Credits2.rvk", 35, 240, 65, 170},
                 {"Graphics/Btn/Tervane_Esci2.rvk", 400, 265, 55, 115}};
  for (const auto& b : buttons) {
    const Picture strip = ReadPicture(fs::path(TARVOLA_TEST_DATA_DIR) / b.file);
    ASSERT_EQ(strip.width, 4 * b.width) << b.file;
    int compared = 0, same = 0;
    for (int y = 2; y < b.height - 2; y += 3)
      for (int x = 2; x < b.width - 2; x += 3) {
        const uint16_t face = strip.At(b.width + x, y);
        if (face == 0) continue;
        ++compared;
        same += shot.At(b.x + x, b.y + y) == face;
      }
    EXPECT_GT(compared, 100) << b.file;
    EXPECT_EQ(same, compared) << b.file;
  }
}

// A click on the movie ends it and reaches nothing else: the main menu that
// follows has its Esci under the same point, where a click of its own opens
// the question whether to leave.
TEST(MainMenuDrive, AClickThatEndsTheMovieActsOnNothingElse) {
  const std::string script =
      "frames 10\nscreen\nclick 400 300\nframes 20\nscreen\nsettle\nmessage\nclick 400 300\nsettle\nmessage\n"
      "quit\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "0\n50\n0\n11\n");
}

// A data folder like the build's but without the master database.
fs::path DataWithoutMaster(const fs::path& dir) {
  const fs::path data = dir / "data";
  fs::create_directories(data);
  for (const auto& entry : fs::directory_iterator(TARVOLA_TEST_DATA_DIR))
    if (entry.path().filename() != "001.rvk")
      fs::create_directory_symlink(entry.path(), data / entry.path().filename());
  return data;
}

TEST(MainMenuDrive, WithoutTheMasterTheOldWorkingCopyIsKept) {
  const auto dir = DriveScratchDir();
  const fs::path data = DataWithoutMaster(dir);
  const fs::path working = dir / "user" / "tarvola" / "tmp.rvk";
  fs::create_directories(working.parent_path());
  fs::copy_file(fs::path(TARVOLA_TEST_DATA_DIR) / "001.rvk", working);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(working.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DELETE FROM Squadre WHERE Id > 3", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  const std::string script =
      std::string(kToMenu) + "screen\nsql SELECT COUNT(*) FROM Squadre WHERE Id > 3\nquit\n";
  const DriveResult kept = RunDrive(script, {{"TARVOLA_DATA", data.string()}}, dir);
  ASSERT_EQ(kept.exitCode, 0) << kept.err;
  EXPECT_EQ(kept.out, "50\n0\n");

  // With no working copy left either, the program ends naming the file.
  fs::remove(working);
  const DriveResult lost = RunDrive(script, {{"TARVOLA_DATA", data.string()}}, dir);
  EXPECT_NE(lost.exitCode, 0);
  EXPECT_NE(lost.err.find("tmp.rvk"), std::string::npos) << lost.err;
}

}  // namespace
