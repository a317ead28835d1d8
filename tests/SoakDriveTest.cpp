// The short forms of the long runs, through the real program headless: a
// season of a hands-off career whose manager resigns halfway and finds
// another bench, with the world's rules checked after the rollover; and
// damaged copies of a real save offered to the load screen.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// The manager profile's Dimissioni, then the question's OK, back to the desk.
constexpr char kResign[] =
    "goto 604\nsettle\nclick 409 486\nsettle\nclick 346 378\nsettle\ngoto 100\nsettle\n";

// The toolbar's Salva, a name, the screen's Salva; then the main menu's
// Carica partita, the save, Carica. Each followed by the message shown.
constexpr char kSaveAndLoad[] =
    "goto 100\nsettle\nclick 25 425\nsettle\nclick 90 218\nsettle\nclick 485 455\nkey Stagione\n"
    "click 246 491\nsettle\nmessage\n"
    "goto 50\nsettle\nclick 247 480\nsettle\nclick 300 140\nsettle\nclick 580 555\nsettle\nmessage\n";

// After resigning, the manager applies for the bench of Serie A1's club 5,
// whose coach leaves today: a job for now, for two seasons, at his own
// reputation. The club looks for its coach today and offers it to him (a
// free manager who applies comes first), and he takes it. Its board is
// content and patient (every confidence full, a president of the most
// ambition and the least impatience), so that he keeps the bench to the
// rollover whatever the season brings.
constexpr char kApplyToClub5[] =
    "invariants\n"
    "sql UPDATE Staff SET Squadra=0,Futuro=3 WHERE Ruolo=1 AND Squadra=5\n"
    "sql INSERT INTO Obiettivi_Allenatori (IdSquadra,Nazione,Tipo,RepMin,Stipendio,Anni,ProxUpdate) SELECT "
    "5,Nazione,1,RepNAZ,180000,2,DataOggi FROM Utenti, Salvataggio WHERE Id=1\n"
    "apply 5\n"
    "sql UPDATE Squadre SET FiduciaDIR=100, FiduciaGIOC=100, FiduciaTIF=100 WHERE Id=5\n"
    "sql UPDATE Staff SET Ambizione=100, Flessibilita=0 WHERE Squadra=5 AND Ruolo=4\n";

// The end state of the soaks: the manager at a club with at least eleven
// players, and a save made after the rollover that loads again.
TEST(SoakDrive, AManagerWhoResignsFindsABenchWithASquadAndTheWorldKeepsItsRules) {
  const DriveResult run = RunDrive(
      std::string("frames 2\nkey x\nsettle\nseed 3\nnewcareer 1\nautoplay 150\n") + kResign + kApplyToClub5 +
      "sql SELECT Squadra FROM Utenti\nnextseason\ninvariants\n" + kSaveAndLoad +
      "invariants\nautoplay 7\n"
      "sql SELECT Squadra, (SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=Utenti.Squadra) FROM Utenti\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("\n0\ndate "), std::string::npos) << "the manager left his club";
  EXPECT_NE(run.out.find("season 2003 seconds "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("invariants ok\n0\n0\ninvariants ok\n"), std::string::npos)
      << "saved and loaded again\n"
      << run.out << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_FALSE(lines.empty());
  int club = 0, players = 0;
  ASSERT_EQ(std::sscanf(lines.back().c_str(), "%d\t%d", &club, &players), 2) << lines.back();
  EXPECT_EQ(club, 5) << "back on the bench he applied for";
  EXPECT_GE(players, 11) << "club " << club;
}

TEST(SoakDrive, DamagedSavesAreRefusedOrLoadAndPlay) {
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 4\nnewcareer 2\nautoplay 20\n"
      "click 25 425\nsettle\nclick 90 218\nsettle\nclick 485 455\nkey Partita\nclick 246 491\nsettle\n"
      "savefuzz Partita 100 1\nsql SELECT count(*) FROM Salvataggio\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::size_t at = run.out.find("refused ");
  ASSERT_NE(at, std::string::npos) << run.out;
  int refused = -1, loaded = -1;
  ASSERT_EQ(std::sscanf(run.out.c_str() + at, "refused %d loaded %d", &refused, &loaded), 2);
  EXPECT_EQ(refused + loaded, 100);
  EXPECT_GT(refused, 50);
  EXPECT_GT(loaded, 0) << "some damage leaves a sound database";
}

}  // namespace
