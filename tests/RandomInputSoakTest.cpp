// The random-input soak, short form: 5,000 random inputs over every screen
// with a career running (`randominput`). Nothing may crash, hang or, in a
// -DTARVOLA_SANITIZE=ON build, draw a sanitizer report. The long form runs by
// hand (README, "The random-input soak").

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

constexpr int kFirstCareerScreen = 100;     // the desk; below it the main menu, the wizard, the load screen
constexpr int kFirstMatchScreen = 1000;     // the pre-match screen; from it on the live match and its screens
constexpr int kLiveMatchScreen = 1100;      // the live match ...
constexpr int kLastLiveMatchScreen = 1104;  // ... and the screens its buttons open, up to the report

// The end of a long text, where a failing run says what happened.
std::string Tail(const std::string& text) {
  return text.size() > 4000 ? text.substr(text.size() - 4000) : text;
}

TEST(RandomInputSoak, FiveThousandInputsOverEveryScreen) {
  const DriveResult run = RunDrive("frames 2\nkey x\nsettle\nseed 46\nrandominput 5000 46\n");
  ASSERT_EQ(run.exitCode, 0) << run.err << "\n" << Tail(run.out);
  EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("randominput: 5000 inputs"), std::string::npos) << Tail(run.out);
  // A player reaches the match screens by the turn and their own buttons, and
  // leaves them only by those buttons: no request is made of one or from one
  // but between the live match and the screens its buttons open.
  const auto live = [](int id) { return id >= kLiveMatchScreen && id <= kLastLiveMatchScreen; };
  int screen = 0, input = 0, requests = 0;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    int id = 0;
    if (std::sscanf(line.c_str(), "# input %d on screen %d", &input, &screen) == 2) continue;
    if (std::sscanf(line.c_str(), "goto %d", &id) != 1) continue;
    ++requests;
    if (live(id) && live(screen)) continue;
    EXPECT_LT(id, kFirstMatchScreen) << "input " << input;
    EXPECT_LT(screen, kFirstMatchScreen) << "input " << input << ": goto " << id;
  }
  EXPECT_GT(requests, 0) << "the run has no request of a screen to look at";
}

// Outside a career (here the wizard on a fresh world) a turn cannot be taken:
// an advance input leaves the player where he is, never on a career screen
// of a world with no career, and the run ends in a career whose rules hold.
TEST(RandomInputSoak, AnAdvanceOutsideACareerStaysThere) {
  const DriveResult run =
      RunDrive("frames 2\nkey x\nsettle\nseed 1\ngoto 1\nsettle\nrandominput 60 1\ninvariants\n");
  ASSERT_EQ(run.exitCode, 0) << run.err << "\n" << Tail(run.out);
  EXPECT_NE(run.out.find("invariants ok"), std::string::npos) << Tail(run.out);
  const std::vector<std::string> lines = DriveLines(run.out);
  int advancesOutside = 0;
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    int input = 0, screen = 0, next = 0, nextScreen = 0;
    // (A new career started from the main menu comes between two inputs with its own line.)
    if (std::sscanf(lines[i].c_str(), "# input %d on screen %d", &input, &screen) != 2 ||
        screen >= kFirstCareerScreen || lines[i + 1] != "# advance" ||
        std::sscanf(lines[i + 2].c_str(), "# input %d on screen %d", &next, &nextScreen) != 2)
      continue;
    ++advancesOutside;
    EXPECT_EQ(nextScreen, screen) << "input " << input;
  }
  EXPECT_GT(advancesOutside, 0) << "the run has no advance outside a career to look at";
}

}  // namespace

// The late-save soak, short form: a career whose injuries and inbox are past
// their grids' capacity, saved, loaded from the main menu, every screen walked
// with clicks, then 1,000 random inputs that never leave the career. The long
// form plays on a save of ten seasons (README, "Soaks").
TEST(RandomInputSoak, ALoadedCareerWalkedAndPlayedWithoutLeavingIt) {
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 47\nnewcareer 1\nautoplay 20\n"
      "sql INSERT INTO Infermeria (IdInfermeria, IdGiocatore, IdInfortunio, DataInizio, DataFine, "
      "DataPrevisione, Archiviato) SELECT G.IdGiocatore * 3 + K.n, G.IdGiocatore, 1, #07/01/2002#, "
      "#07/02/2002#, "
      "#07/02/2002#, -1 FROM Giocatori G, (SELECT 0 AS n UNION SELECT 1 UNION SELECT 2) K WHERE G.IdSquadra "
      "> 0\n"
      "sql INSERT INTO News (Utente, Oggetto, DataNews) SELECT 1, 'Notizia', #07/01/2002# FROM Giocatori G, "
      "(SELECT 0 AS n UNION SELECT 1 UNION SELECT 2) K WHERE G.IdSquadra > 0\n"
      // The toolbar's Salva, the save named, then the main menu's Carica partita.
      "goto 100\nsettle\nclick 25 425\nsettle\nclick 90 218\nsettle\nclick 485 455\nkey Breve\n"
      "click 246 491\nsettle\ngoto 50\nsettle\nclick 247 480\nsettle\nclick 300 140\nsettle\n"
      "click 580 555\nsettle\nscreen\nwalkscreens\nrandominput 1000 47 stay\n");
  ASSERT_EQ(run.exitCode, 0) << run.err << "\n" << Tail(run.out);
  EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("\n100\n"), std::string::npos) << "the save did not load to the desk";
  EXPECT_NE(run.out.find("walkscreens: "), std::string::npos) << Tail(run.out);
  EXPECT_NE(run.out.find("randominput: 1000 inputs, 0 careers"), std::string::npos) << Tail(run.out);
}
