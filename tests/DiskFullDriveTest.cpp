// A disk that fills while the world advances (the driver's `diskroom`): the
// day that found no room is undone whole, the player is told and stays at
// the last whole day, and once there is room he plays on and saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "DriveRunner.h"
#include "db/GameDates.h"
#include "setup/SaveFiles.h"

namespace {

namespace fs = std::filesystem;

// The day serial of a `state` line's "date DD-MM-YYYY".
double StateDate(const std::string& state) {
  int d = 0, m = 0, y = 0;
  if (std::sscanf(state.c_str(), "date %d-%d-%d", &d, &m, &y) != 3) return 0;
  return DateSerialFromParts(d, m, y);
}

TEST(DiskFullDrive, TheDayWithoutRoomIsUndoneAndTheGameGoesOnOnceThereIsRoom) {
  const fs::path dir = DriveScratchDir();
  std::string script = "frames 2\nkey x\nsettle\nseed 5\nnewcareer 1\ndiskroom 60000\nautoplay 200\n";
  script += "echo pieno\nmessage\nsql SELECT max(DataNews) FROM News\ninvariants\n";
  script += "click 400 377\nsettle\nmessage\ndiskroom off\nautoplay 3\ninvariants\n";
  // The toolbar's Salva, a name, the screen's Salva.
  script +=
      "click 25 425\nsettle\nclick 90 218\nsettle\nclick 485 455\nkey Pieno\nclick 246 "
      "491\nsettle\nmessage\n";
  const DriveResult run = RunDrive(script, {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> out = DriveLines(run.out);
  const auto full = std::find(out.begin(), out.end(), "pieno");
  ASSERT_TRUE(full != out.end() && full - out.begin() >= 2 && out.end() - full >= 8) << run.out;
  // Some days went by, then the world stopped at the last whole day: the
  // player is told, and nothing of the undone day is left.
  const std::string& stopped = *(full - 1);
  EXPECT_NE(stopped.find(" result 4 "), std::string::npos) << run.out;
  EXPECT_GT(StateDate(stopped), StateDate(out.front())) << run.out;
  EXPECT_EQ(full[1], "7007");
  EXPECT_LE(std::stod(full[2]), StateDate(stopped));
  EXPECT_EQ(full[3], "invariants ok");
  EXPECT_EQ(full[4], "0");
  // With room again the days go on, and the save is whole.
  EXPECT_GT(StateDate(full[5]), StateDate(stopped)) << run.out;
  EXPECT_EQ(out[out.size() - 2], "invariants ok");
  EXPECT_EQ(out.back(), "0");
  EXPECT_TRUE(IsLoadableSave((dir / "user" / "tarvola" / "Saves" / "Pieno.sav").string()));
}

// Avanti on the card of a live league game, on a disk that fills when the
// day settles the standings: the day is undone, and the game played counts
// in the standings with its result, at once, after a save and its load, and
// once there is room and the day is played.
TEST(DiskFullDrive, AvantiWithoutRoomLeavesTheGamePlayedCountedInTheStandings) {
  const std::string load =
      "goto 50\nsettle\nclick 247 480\nsettle\nclick 300 140\nsettle\nclick 580 555\nsettle\nmessage\n";
  const std::string played =
      "sql SELECT Giocate FROM ClaTur WHERE NSquadra=106\n"
      "sql SELECT count(*) FROM CalTur WHERE (Casa=106 OR Fuori=106) AND PtCasa+PtFuori>0\n";
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 7878\nnewcareer 106\nmatchspeed 0\ntomatch 200\nclick 417 555\nsettle\n"
      "click 398 577\nlivematch 200000\nclick 407 577\nsettle\ndiskroom full ClaTur\nclick 417 555\nsettle\n"
      "echo pieno\nmessage\ndiskroom off\nclick 400 378\nsettle\nstate\ninvariants\n" +
      played + DriveSaveScript("Pieno") + load + "state\ninvariants\n" + played + "autoplay 3\ninvariants\n" +
      played);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The game of 6 October stands played and counted (1 game, 1 in the
  // standings) on that day, in the save, and after the day is played.
  const std::string day = "date 06-10-2002 season 2002 manager 1 result 1 screen 100";
  EXPECT_EQ(
      DriveLines(run.out),
      (std::vector<std::string>{
          "score 95-88", "pieno", "7007", day, "invariants ok", "1", "1", "0", "0", day, "invariants ok", "1",
          "1", "date 13-10-2002 season 2002 manager 1 result 2 screen 100", "invariants ok", "1", "1"}))
      << run.out;
}

// The wizard's last Avanti on a disk that fills at the career's last write:
// the whole start is undone, the player stays on the wizard's last step and
// is told; with room, Avanti starts the career.
TEST(DiskFullDrive, ACareerStartWithoutRoomLeavesThePlayerOnTheWizardsLastStep) {
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 5\ndiskroom full Albo\nnewcareer 1\nmessage\nstate\n"
      "sql SELECT (SELECT count(*) FROM AllPers), (SELECT count(*) FROM Allenamenti), "
      "(SELECT count(*) FROM Albo), (SELECT count(*) FROM News), (SELECT count(*) FROM Finanze)\n"
      "click 400 377\nsettle\ndiskroom off\n"
      "click 544 560\nsettle\nstate\ninvariants\n");  // the message's OK, then Avanti
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(DriveLines(run.out), (std::vector<std::string>{
                                     "7007",
                                     "date 01-07-2002 season 2002 manager 1 result 0 screen 8",
                                     "0\t0\t0\t0\t0",
                                     "date 01-07-2002 season 2002 manager 1 result 0 screen 100",
                                     "invariants ok",
                                 }));
}

// The driver's own commands meet a full disk as the player does: the save's
// write fails and says so, a season stops at the last whole day as
// `autoplay` does, the wizard's rows are undone and the player is told.
TEST(DiskFullDrive, TheDriversCommandsMeetAFullDiskAsThePlayerDoes) {
  const std::string save = DriveSaveScript("Pieno");
  const struct {
    const char* what;
    std::string script;
    std::vector<std::string> out;
  } cases[] = {
      {"a save",
       "newcareer 3\ndiskroom 100000\n" + save + "click 400 378\nsettle\ndiskroom off\n" + save,
       {"7005", "0"}},
      {"a season", "newcareer 3\ndiskroom 60000\nnextseason\nmessage\n", {"7007"}},
      {"the wizard", "diskroom full Staff\nnewcareer 3\nmessage\nscreen\n", {"7007", "50"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DriveResult run = RunDrive("frames 2\nkey x\nsettle\nseed 5\n" + c.script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> out = DriveLines(run.out);
    // A season prints the day it stopped at first.
    if (out.size() == 2 && out[0].rfind("date ", 0) == 0) {
      EXPECT_NE(out[0].find(" result 4 "), std::string::npos) << run.out;
      out.erase(out.begin());
    }
    EXPECT_EQ(out, c.out) << run.out;
  }
}

// A card open while a screen change finds the disk full: the change runs to
// its end on the screen the player was on, the card comes back and closes
// with Chiudi once there is room, and then the player is told.
TEST(DiskFullDrive, ACardOpenWhenAScreenChangeFindsTheDiskFullStillCloses) {
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 5\nnewcareer 3\ngoto 100\nsettle\ndiskroom full SET\ngoto 1104\nsettle\n"
      "info 0 1\nsettle\ngoto 1100\nframes 60\nscreen\noverlay\ndiskroom off\n"
      "click 655 114\nsettle\noverlay\nmessage\nclick 400 378\nsettle\noverlay\nscreen\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(DriveLines(run.out), (std::vector<std::string>{"1104", "3", "2", "7007", "0", "1104"}))
      << run.out;
}

// A screen whose build finds the disk full, or a card whose button does:
// the player stays on the screen he came from, with its buttons (button 1 1:
// shown and enabled), is told, and goes on once there is room; autoplay
// stops with the message shown.
TEST(DiskFullDrive, AScreenOrACardWithoutRoomLeavesThePlayerWhereHeCameFrom) {
  const std::string match = "seed 909\nnewcareer 20\nmatchspeed 0\ntomatch 200\n";
  const std::string ok = "diskroom off\nclick 400 378\nsettle\n";
  const struct {
    const char* what;
    std::string script;
    std::vector<std::string> out;
  } cases[] = {
      {"Gioca on the pre-match screen: the live match",
       match + "diskroom full SET\nclick 417 555\nsettle\nmessage\nscreen\n" + ok +
           "button 1 1\nclick 417 555\nsettle\nscreen\n",
       {"7007", "1000", "1 1", "1100"}},
      {"FineTurno on the desk: the pre-match screen",
       match + "goto 100\nsettle\ndiskroom full SET\nendturn\nmessage\n" + ok + "button 1 1\nendturn\n",
       {"date 29-09-2002 season 2002 manager 1 result 1 screen 100", "7007", "1 1",
        "date 29-09-2002 season 2002 manager 1 result 1 screen 1000"}},
      {"the card's Preferiti",
       "seed 5\nnewcareer 3\ngoto 100\nsettle\ninfo 0 1\nsettle\ndiskroom full Shortlist\nclick 544 148\n"
       "settle\noverlay\nmessage\nscreen\n" +
           ok +
           "overlay\ninfo 0 1\nsettle\nclick 544 148\nsettle\n"
           "sql SELECT count(*) FROM Shortlist WHERE IdGiocatore=1 AND IDAllenatore=-1\n",
       {"2", "7007", "100", "0", "1"}},
      // Club 1 has fewer than twelve players under contract past next July,
      // so on the first day he asks a renewal before the day goes on.
      {"autoplay's renewals on the card",
       "seed 5\nnewcareer 1\ngoto 100\nsettle\ndiskroom full Trattative\nautoplay 3\nmessage\n"
       "sql SELECT count(*) FROM Trattative\n",
       {"date 01-07-2002 season 2002 manager 1 result 0 screen 100", "7007", "0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DriveResult run = RunDrive("frames 2\nkey x\nsettle\n" + c.script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(DriveLines(run.out), c.out) << run.out;
  }
}

}  // namespace
