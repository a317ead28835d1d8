// A tour of every screen the game builds, after a short career: each screen is
// opened and shot, and none may lack a picture the game asks for or come out
// nearly blank. With TARVOLA_TOUR_SHOTS=DIR the shots are kept in DIR
// (tools/contact-sheet.sh tiles them into one picture).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// A screen drawn from its pictures shows hundreds of colours; a black or
// single-tone one, a few.
constexpr int kFewestColours = 64;

// The screens the tour reaches in its own way rather than from the desk.
constexpr int kMatchScreens[] = {1000, 1100, 1101, 1102, 1103, 1104};
constexpr int kMenuScreens[] = {50, 51};
constexpr int kLastWizardScreen = 8;
constexpr int kWizardSteps[] = {1, 2, 5, 7, 8};  // the steps the tour's career goes through
constexpr int kToolbarMenus = 7;
constexpr int kFirstMenuButtonY = 125;
constexpr int kMenuButtonStep = 50;

bool IsIn(int id, const int* first, const int* last) { return std::find(first, last, id) != last; }

std::vector<int> BuiltScreens() {
  const DriveResult run = RunDrive("screens\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<int> ids;
  std::istringstream in(run.out);
  for (int id; in >> id;) ids.push_back(id);
  return ids;
}

// One stop: the shot NAME.png, then "stop ID", the screen shown and its colours.
std::string Stop(int id, const std::string& name, const std::filesystem::path& shots) {
  return "echo stop " + std::to_string(id) + "\nscreen\ncolours\nshot " + (shots / (name + ".png")).string() +
         "\n";
}

std::string GoStop(int id, const std::filesystem::path& shots) {
  return "goto " + std::to_string(id) + "\nsettle\n" + Stop(id, std::to_string(id), shots);
}

// A career started through the new-game wizard as a player starts it (one
// manager, no job offers, an Italian club from the map, the numbers and both
// cup draws on Auto); its first game watched on every match screen and played
// to the end; the toolbar's menus and every other game screen from the desk;
// the main menu, the credits and the load screen; last, the wizard's steps the
// career did not need (the sponsor, for a club that has one).
std::string TourScript(const std::vector<int>& ids, const std::filesystem::path& shots) {
  std::string script =
      "seed 5\nframes 2\nkey x\nsettle\n"
      "click 240 155\nsettle\n"                                                           // Nuova partita
      "click 600 170\nkey Mario\nclick 600 195\nkey Rossi\nclick 207 337\nframes 12\n" +  // no job offers
      Stop(1, "1", shots) +
      "click 540 560\nsettle\nclick 734 152\nsettle\nclick 485 374\nsettle\nframes 5\n" +  // a club from the
                                                                                           // map
      Stop(2, "2", shots) + "click 540 560\nsettle\nclick 409 508\nsettle\n" +  // the numbers on Auto
      Stop(5, "5", shots) +
      "click 540 560\nsettle\nclick 454 503\nclick 554 503\nframes 40\n" +  // Coppa Europa: Inizia, Auto
      Stop(7, "7", shots) +
      "click 540 560\nsettle\nclick 554 503\nframes 40\nclick 540 560\nsettle\n" +  // Super Lega: Auto
      Stop(8, "8", shots) +
      "click 540 560\nsettle\n"  // Avanti: the season starts
      "matchspeed 10\ntomatch 200\n" +
      Stop(1000, "1000", shots) +
      "click 417 555\nsettle\n"                      // Gioca
      "click 398 577\nframes 150\nclick 398 577\n";  // a few minutes played, then paused
  script += Stop(1100, "1100", shots);
  for (int id : {1101, 1102, 1103, 1104}) script += GoStop(id, shots);
  script +=
      "goto 1100\nsettle\nlivematch\n"
      "click 407 577\nsettle\nframes 1\n"  // the exit: the match card
      "click 417 555\nsettle\n";           // Avanti: the desk
  // The toolbar's seven menus, opened on the desk.
  for (int menu = 0; menu < kToolbarMenus; ++menu)
    script += "click 25 " + std::to_string(kFirstMenuButtonY + kMenuButtonStep * menu) + "\nsettle\n" +
              Stop(100, "100-menu" + std::to_string(menu + 1), shots);
  for (int id : ids)
    if (id > kLastWizardScreen && !IsIn(id, std::begin(kMatchScreens), std::end(kMatchScreens)) &&
        !IsIn(id, std::begin(kMenuScreens), std::end(kMenuScreens)))
      script += GoStop(id, shots);
  for (int id : kMenuScreens) script += GoStop(id, shots);
  script += "goto 701\nsettle\n" + Stop(701, "701-menu", shots);
  for (int id : ids)
    if (id <= kLastWizardScreen && !IsIn(id, std::begin(kWizardSteps), std::end(kWizardSteps)))
      script += GoStop(id, shots);
  return script + "echo missing\nmissing\n";
}

TEST(ScreenPicturesDrive, EveryScreenHasItsPicturesAndIsNotBlank) {
  const std::vector<int> ids = BuiltScreens();
  ASSERT_GT(ids.size(), 40u);
  const std::filesystem::path dir = DriveScratchDir();
  const char* keep = std::getenv("TARVOLA_TOUR_SHOTS");
  const std::filesystem::path shots = keep && *keep ? std::filesystem::absolute(keep) : dir;
  std::filesystem::create_directories(shots);
  const DriveResult run = RunDrive(TourScript(ids, shots), {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const std::vector<std::string> lines = DriveLines(run.out);
  std::set<int> visited;
  size_t i = 0;
  for (; i < lines.size() && lines[i] != "missing"; ++i) {
    if (lines[i].rfind("stop ", 0) != 0) continue;  // what the turns and the match print
    ASSERT_LT(i + 2, lines.size()) << run.out;
    const int id = std::stoi(lines[i].substr(5));
    visited.insert(id);
    EXPECT_EQ(lines[i + 1], std::to_string(id)) << "screen " << id << " was not reached";
    EXPECT_GE(std::stoi(lines[i + 2]), kFewestColours) << "screen " << id << " is nearly blank";
    i += 2;
  }
  EXPECT_EQ(visited, std::set<int>(ids.begin(), ids.end())) << "every screen is shot";
  ASSERT_LT(i, lines.size()) << run.out;
  std::string missing;
  for (++i; i < lines.size(); ++i) missing += lines[i] + "\n";
  EXPECT_EQ(missing, "") << "pictures the game asked for and could not read";
}

}  // namespace
