// The league screens in a running career, reached from the toolbar's
// Calendari menu as a player would, each one photographed.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// The Calendari menu and its items, as the toolbar draws them.
constexpr char kOpenMenu[] = "click 20 120\nsettle\n";
// The info box's close button.
constexpr char kCloseCard[] = "click 654 114\nsettle\n";
std::string MenuItem(int y) {
  return kOpenMenu + std::string("click 90 ") + std::to_string(y) + "\nsettle\nframes 2\nscreen\n";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("date ", 0) != 0) lines.push_back(line);
  return lines;
}

TEST(LeagueScreensDrive, EveryScreenFromTheCalendariMenu) {
  const auto dir = DriveScratchDir();
  auto shot = [&](const char* name) { return "shot " + (dir / name).string() + "\n"; };
  const std::string script =
      "seed 1\nnewcareer 1\nautoplay 215\n"
      // The Italian clubs' names with a letter of Windows-1252, which every
      // command prints back as UTF-8.
      "sql UPDATE Squadre SET Nome=replace(Nome, 'a', '\u00e0') WHERE IdCampionato=1\n" +
      // A round, a team calendar, the Coppa Italia's bracket.
      MenuItem(217) + "label 1 1\n" + shot("round.png") + "click 250 240\nframes 2\ncell 1 1 0 1\n" +
      shot("team.png") + "click 200 515\nframes 2\nlabel 1 1\nplanelabel 1 2 14\n" + shot("cup.png") +
      // The standings and the leader's team card.
      MenuItem(239) + "listcell 1 1 0 0\nlistcell 1 1 17 10\n" + shot("standings.png") +
      "click 300 209\nsettle\noverlay\n" + shot("standings-card.png") + kCloseCard +
      // The Coppa Europa's groups and a group's table.
      MenuItem(262) + shot("groups.png") + "click 650 410\nframes 2\nlistcell 1 1 0 0\n" +
      shot("group-table.png") +
      // The events, then only the Italian Serie A1's.
      MenuItem(283) + "cell 1 1 0 2\npick 1 1 1\npick 1 2 1\nframes 2\nlabel 1 1\n" + "cell 1 1 0 3\n" +
      shot("events.png") +
      // The roll of honour of 2002 and the cup winner's card.
      MenuItem(305) + "label 1 2\n" + shot("honours.png") + "click 350 263\nsettle\noverlay\n" +
      shot("honours-card.png") + kCloseCard;
  const DriveResult run = RunDrive(script, {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> out = Lines(run.out);
  // "*": any text but an empty one.
  const std::vector<std::string> expected = {"201",
                                             "Campionato italiano - Serie A1 - stag. regolare",
                                             "1.",
                                             "Campionato italiano - Coppa Nazionale",
                                             "*",  // the Coppa Italia's winner
                                             "202",
                                             "*",  // the leader
                                             "*",  // the eighteenth club's id
                                             "3",  // the leader's team card
                                             "203",
                                             "*",  // the group's leader
                                             "204",
                                             "*",  // the first round's competition
                                             "Competizioni italiane",
                                             "A1",
                                             "205",
                                             "*",   // the Coppa Italia's winner of 2002
                                             "3"};  // his team card
  ASSERT_EQ(out.size(), expected.size()) << run.out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (std::string(expected[i]) == "*")
      EXPECT_FALSE(out[i].empty()) << "line " << i;
    else
      EXPECT_EQ(out[i], expected[i]) << "line " << i;
  }
  EXPECT_EQ(out[6].rfind("1. ", 0), 0u) << out[6];
  EXPECT_EQ(out[16], out[4]) << "the roll of honour names the bracket's winner";
  for (int line : {4, 6}) EXPECT_NE(out[line].find("\u00e0"), std::string::npos) << out[line];
  for (const char* name : {"round.png", "team.png", "cup.png", "standings.png", "groups.png",
                           "group-table.png", "events.png", "honours.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
}

TEST(LeagueScreensDrive, BadListAndPlaneRowsNameTheirFault) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {{"listcell 1 1 0 0", "no such list box"},
                        {"listcell 9 1 0 0", "no such list box"},
                        {"listcell 1 1 0", "expects LAYER N ROW COL"},
                        {"planelabel 1 1 0", "no such scroll plane"}};
  for (const Case& c : cases) {
    const DriveResult run = RunDrive(std::string("settle\n") + c.line + "\n");
    EXPECT_EQ(run.exitCode, 2) << c.line;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
