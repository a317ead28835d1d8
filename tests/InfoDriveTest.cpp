// The info box through the whole program, driven headless: a player card with
// its tabs and favourites, the comparison with a league picked and a player
// sent right, a team card's staff tab, and "?" on two screens.
#include <gtest/gtest.h>

#include <string>

#include "DriveRunner.h"

namespace {

TEST(InfoDrive, CardsComparisonAndHelpPagesOpenActAndClose) {
  const auto dir = DriveScratchDir();
  const auto shot = [&](const char* name) { return "shot " + (dir / name).string() + "\n"; };
  const std::string script =
      "managers 1\ntoday 15-10-2002\ngoto 100\nsettle\n"
      // Player 14 of club 2: favourites in, the tabs, closed and opened again.
      "info 0 14\nsettle\noverlay\nbutton 6 5\nbutton 6 9\nclick 544 148\nbutton 6 5\nbutton 6 9\n"
      "sql SELECT COUNT(*) FROM Shortlist WHERE IDAllenatore=-1 AND IDGiocatore=14\n"
      "click 260 181\nclick 350 181\n" +
      shot("card.png") + "click 654 114\nsettle\noverlay\ninfo 0 14\nsettle\nbutton 6 9\nbutton 6 5\n" +
      "click 654 114\nsettle\n"
      // The comparison: Spain's A2, its first player sent right.
      "info 1 14\nsettle\npick 6 2 3\nclick 200 239\nclick 539 150\n" +
      shot("compare.png") + "click 654 114\nsettle\n" +
      // A team card and its staff tab.
      "info 2 1\nsettle\nclick 257 181\n" + shot("team.png") + "click 654 114\nsettle\n" +
      // "?" on the desk and on the training screen.
      "click 20 470\nsettle\noverlay\n" + shot("help100.png") + "click 654 114\nsettle\n" +
      "goto 402\nsettle\nclick 20 470\nsettle\noverlay\n" + shot("help402.png") + "click 654 114\nsettle\n" +
      "overlay\nquit\n";
  const DriveResult run = RunDrive(script, {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "3\n"
            "1 1\n0 1\n0 1\n1 1\n"  // favourites: add shown, then remove
            "1\n"
            "0\n"
            "1 1\n0 1\n"  // the card opened again offers the removal
            "3\n3\n0\n");
  for (const char* name : {"card.png", "compare.png", "team.png", "help100.png", "help402.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  EXPECT_NE(DriveReadFile(dir / "help100.png"), DriveReadFile(dir / "help402.png"));
}

TEST(InfoDrive, BadInfoButtonAndPickLinesAreRefused) {
  // The last: the club box, disabled by "Giocatori Liberi", refuses a pick.
  for (const char* line :
       {"info 4 1", "info 0 0", "info 0", "button 8 1", "button 6 1", "pick 6 1 0", "pick 1 2", "pick 6 1 -1",
        "managers 1\ngoto 100\nsettle\ninfo 1 14\nsettle\npick 6 2 13\npick 6 1 0"}) {
    const DriveResult run = RunDrive(std::string(line) + "\n");
    EXPECT_EQ(run.exitCode, 2) << line;  // a bad script line
    EXPECT_FALSE(run.err.empty()) << line;
  }
}

}  // namespace
