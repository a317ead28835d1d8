// The finance screens in a running career, driven headless by tarvola-drive:
// each screen opened from the toolbar's Finanze menu and shot, prices set
// with the spinners' arrows, each help page opened and closed.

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

// The toolbar's Finanze button and the five items of its menu, in order.
constexpr char kFinancesButton[] = "click 25 325\nsettle\n";
constexpr int kMenuItemX = 90;
constexpr int kFirstMenuItemY = 218;
constexpr int kMenuItemSpacing = 22;

TEST(FinanceScreensDrive,
     EachScreenOpensFromTheToolbarWithItsHelpAndTheArrowsKeepThePricesWithinTheirLimits) {
  const auto dir = DriveScratchDir();
  std::string script =
      "frames 2\nkey x\nsettle\nseed 5\n"
      "newcareer 1\nautoplay 40\n"
      "homegate 1 5000 1 1 1 1 2\n"
      "screen\n";
  const char* const ids[] = {"801", "802", "803", "805", "806"};
  // What each screen shows: the month, the compared months, the home match's
  // date and VIP takings, the first month of sales, the season budget.
  const char* const reads[] = {"label 1 1\n", "label 1 1\nlabel 1 2\n", "cell 1 1 0 0\ncell 1 1 0 1\n",
                               "cell 1 1 0 0\n", "label 1 1\n"};
  for (int item = 0; item < 5; ++item) {
    script += kFinancesButton;
    script += "click " + std::to_string(kMenuItemX) + " " +
              std::to_string(kFirstMenuItemY + item * kMenuItemSpacing) + "\nsettle\nscreen\n" + reads[item] +
              "shot " + (dir / (std::string(ids[item]) + ".png")).string() + "\n";
  }
  // The VIP plus arrow well past 75, the poster minus arrow well past 5.
  script += std::string(kFinancesButton) + "click 90 262\nsettle\n" + Repeat("click 406 242\n", 70) +
            "sql SELECT BigliettiVIP, BigliettiNORM, BigliettiCURVA FROM DatiPartite WHERE IdSquadra=-1\n" +
            kFinancesButton + "click 90 284\nsettle\n" + Repeat("click 273 453\n", 12) +
            "sql SELECT INArt1, INArt5 FROM DatiMerchandising WHERE IdSquadra=-1\n";
  // Each screen's help page, by the toolbar's help button, closed by Chiudi.
  for (int item = 0; item < 5; ++item) {
    script += kFinancesButton;
    script += "click " + std::to_string(kMenuItemX) + " " +
              std::to_string(kFirstMenuItemY + item * kMenuItemSpacing) +
              "\nsettle\nclick 25 475\nsettle\noverlay\nshot " +
              (dir / ("help" + std::string(ids[item]) + ".png")).string() +
              "\nclick 655 114\nsettle\noverlay\n";
  }
  script += "quit\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The home match is booked on the day autoplay stopped at, its last state line.
  const size_t lastState = run.out.rfind("date ", run.out.find("\n100\n801\n"));
  ASSERT_NE(lastState, std::string::npos) << run.out;
  const std::string today = run.out.substr(lastState + 5, 10);
  // The VIP sector's share of a league gate on the computer clubs' scale.
  EXPECT_NE(run.out.find("\n100\n801\nAgosto\n802\nLug. 2002\nAgo. 2002\n803\n" + today +
                         "\n\u20ac 2.339\n805\nLuglio\n806\n\u20ac "),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\n75\t30\t20\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n30\t5\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n30\t5\n3\n0\n3\n0\n3\n0\n3\n0\n3\n0\n"), std::string::npos) << run.out;
  for (const char* id : ids) EXPECT_TRUE(std::filesystem::exists(dir / (std::string(id) + ".png"))) << id;
}

}  // namespace
