// The random-input soak, short form: 5,000 random inputs over every screen
// with a career running (`randominput`). Nothing may crash, hang or, in a
// -DTARVOLA_SANITIZE=ON build, draw a sanitizer report. The long form runs by
// hand (README, "The random-input soak").

#include <gtest/gtest.h>

#include <string>

#include "DriveRunner.h"

namespace {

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
