// The info box through the whole program, driven headless: a player card with
// its tabs and favourites, the comparison with a league picked and a player
// sent right, a team card's staff tab, and "?" on two screens.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

constexpr char kCareer[] = "seed 7\nnewcareer 1\nautoplay 120\n";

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

// Four months of a new career, then the info box from where a player meets it:
// the training screen's ticker (card with its tabs, comparison), favourites on
// another club's player, a team card from the desk's Dettagli, "?" on two screens.
// The desk's club message is planted on top of the inbox, so that the run does
// not hinge on which clubs' news the four months happen to bring.
TEST(InfoDrive, FromTheTickerTheDeskAndTheToolbarAfterFourMonthsOfCareer) {
  const DriveResult first = RunDrive(std::string(kCareer) +
                                     "sql SELECT IdGiocatore FROM Giocatori WHERE IdSquadra>1 ORDER BY "
                                     "IdGiocatore LIMIT 1\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const size_t last = first.out.rfind("date ");
  ASSERT_NE(last, std::string::npos) << first.out;
  std::string other = first.out.substr(first.out.find('\n', last) + 1);
  other = other.substr(0, other.find('\n'));
  ASSERT_FALSE(other.empty());

  const auto dir = DriveScratchDir();
  const auto shot = [&](const char* name) { return "shot " + (dir / name).string() + "\n"; };
  const std::string close = "click 654 114\nsettle\n";
  const std::string script =
      std::string(kCareer) +
      // The training screen's player into the ticker; its card, the tabs.
      "goto 402\nsettle\npick 1 4 2\nframes 20\nclick 736 568\nsettle\noverlay\nclick 260 181\n" +
      shot("stats.png") + "click 350 181\n" + shot("market.png") + "click 170 181\n" + shot("general.png") +
      close + "overlay\n" +
      // The next player compared, once the ticker has slid out: Spain's A1, its first player sent right.
      "frames 30\npick 1 4 3\nframes 20\nclick 736 588\nsettle\noverlay\npick 6 2 2\nclick 200 239\n" +
      "click 539 150\nlabel 6 1\nlabel 6 2\n" + shot("compare.png") + close +
      // Another club's player: favourites in, and the card opened again offers the removal.
      "info 0 " + other + "\nsettle\nbutton 6 5\nclick 544 148\nbutton 6 9\n" + close + "info 0 " + other +
      "\nsettle\nbutton 6 5\nbutton 6 9\n" + shot("favourite.png") + close +
      // The desk: a club's news on top of the inbox (its first row, under the header at 203), Dettagli.
      "sql INSERT INTO News (Utente, Gruppo, Sottogruppo, Sezione, IdAssociato, Oggetto, Testo, DataNews) "
      "SELECT 1, 5, 0, 9, 2, 'Rinnovo in casa Libertas', 'Un rinnovo.', MAX(DataNews) FROM News WHERE "
      "Utente=1\n"
      "goto 100\nsettle\nclick 400 230\nclick 643 496\nsettle\noverlay\nbutton 6 3\nclick 257 181\n" +
      shot("team.png") + close +
      // "?" on the desk and on the training screen.
      "click 20 470\nsettle\noverlay\n" + shot("help100.png") + close +
      "goto 402\nsettle\nclick 20 470\nsettle\noverlay\n" + shot("help402.png") + close + "overlay\n";
  const DriveResult run = RunDrive(script, {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string out = run.out.substr(run.out.rfind("date "));
  std::istringstream lines(out.substr(out.find('\n') + 1));
  std::vector<std::string> got;
  for (std::string line; std::getline(lines, line);) got.push_back(line);
  ASSERT_EQ(got.size(), 14u) << out;
  EXPECT_EQ(got[0], "3");  // the card from the ticker
  EXPECT_EQ(got[1], "0");
  EXPECT_EQ(got[2], "3");  // the comparison from the ticker
  EXPECT_FALSE(got[3].empty());
  EXPECT_FALSE(got[4].empty());  // a player on the right
  EXPECT_NE(got[3], got[4]);
  EXPECT_EQ(got[5], "1 1");  // "Aggiungi ai preferiti"
  EXPECT_EQ(got[6], "1 1");  // then "Togli dai preferiti"
  EXPECT_EQ(got[7], "0 1");
  EXPECT_EQ(got[8], "1 1");
  EXPECT_EQ(got[9], "3");  // the team card from the desk
  EXPECT_EQ(got[10], "1 1");
  EXPECT_EQ(got[11], "3");  // help on the desk
  EXPECT_EQ(got[12], "3");  // help on the training screen
  EXPECT_EQ(got[13], "0");
  for (const char* name : {"stats.png", "market.png", "general.png", "compare.png", "favourite.png",
                           "team.png", "help100.png", "help402.png"})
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
