// The finance screens in the whole program, driven headless by tarvola-drive:
// each screen opened and shot, prices set with the spinners' arrows.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DriveRunner.h"

namespace {

std::string Repeat(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

TEST(FinanceScreensDrive, EachScreenOpensAndTheArrowsSetThePricesWithinTheirLimits) {
  const auto dir = DriveScratchDir();
  std::string script =
      "frames 2\nkey x\nsettle\nseed 5\n"
      "managers 1\ntoday 01-07-2002\nfinancestart\n"
      "financedays 20\nhomegate 1 5000 1 1 1 1 2\nfinancedays 40\n";
  for (const char* id : {"801", "802", "803", "805", "806"}) {
    script += std::string("goto ") + id + "\nsettle\nscreen\nshot " +
              (dir / (std::string(id) + ".png")).string() + "\n";
  }
  // The VIP plus arrow well past 75, the poster minus arrow well past 5.
  script += "goto 803\nsettle\n" + Repeat("click 406 242\n", 70) +
            "sql SELECT BigliettiVIP, BigliettiNORM, BigliettiCURVA FROM DatiPartite WHERE IdSquadra=-1\n"
            "goto 805\nsettle\n" +
            Repeat("click 273 453\n", 12) +
            "sql SELECT INArt1, INArt5 FROM DatiMerchandising WHERE IdSquadra=-1\nquit\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("801\n802\n803\n805\n806\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n75\t30\t20\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n30\t5\n"), std::string::npos) << run.out;
  for (const char* id : {"801", "802", "803", "805", "806"})
    EXPECT_TRUE(std::filesystem::exists(dir / (std::string(id) + ".png"))) << id;
}

}  // namespace
