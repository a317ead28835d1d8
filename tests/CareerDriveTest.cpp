// A career through the real program, headless: the desk after the start, a
// turn ended by hand, then a hands-off player past the first rollover.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DriveRunner.h"

namespace {

TEST(CareerDrive, FromTheDeskPastTheRollover) {
  const auto dir = DriveScratchDir();
  const std::string shot = (dir / "desk.png").string();
  const DriveResult run = RunDrive("frames 2\nkey x\nsettle\nseed 5\nnewcareer 3\nstate\nshot " + shot +
                                       "\nendturn\nautoplay 400\nstate\n",
                                   {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.rfind("date 01-07-2002 season 2002 manager 1 result 0 screen 100\n", 0), 0u) << run.out;
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_NE(run.out.find(" result 1 screen 100\n"), std::string::npos) << "a manager's game day passed";
  EXPECT_NE(run.out.find("season 2003"), std::string::npos) << "the rollover";
  const std::string last = run.out.substr(run.out.rfind("date "));
  EXPECT_NE(last.find("screen 100"), std::string::npos) << last;
}

}  // namespace
