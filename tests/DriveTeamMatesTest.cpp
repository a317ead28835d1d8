// Two team-mates of one surname and one initial, watched live from the
// line-ups to the end: the court list names each by the letters of his first
// name that tell them apart, every line of the commentary with his first name
// in full, never with the surname alone or with an initial the other shares.
// The lists before and after the game (the call-up, the card's box score) tell
// them apart the same way, and leave a player of the other club with that
// surname and initial as "Surname I.".

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

TEST(DriveTeamMates, TwoOfOneSurnameAndInitialAreToldApart) {
  std::string script =
      "seed 1\nnewcareer 1\nmatchspeed 5\ntomatch 200\n"
      // The manager's first two starters become Antonios and Athanasios Oikonomou.
      "sql UPDATE Giocatori SET Cognome='Oikonomou', Nome=CASE Titolare WHEN 1 THEN 'Antonios' ELSE "
      "'Athanasios' END WHERE IdSquadra=1 AND Titolare IN (1,2)\n"
      "click 417 555\nsettle\n";  // Gioca on the card: the live match
  for (int list = 1; list <= 2; ++list)
    for (int row = 0; row < 5; ++row)
      script += "listcell 1 " + std::to_string(list) + " " + std::to_string(row) + " 1\n";
  script +=
      "livematch\n"
      "sql SELECT COUNT(*) FROM Log WHERE Evento LIKE '%Oikonomou Antonios%'\n"
      "sql SELECT COUNT(*) FROM Log WHERE Evento LIKE '%Oikonomou Athanasios%'\n"
      "sql SELECT COUNT(*) FROM Log WHERE Evento LIKE '%Oikonomou%' AND Evento NOT LIKE '%Oikonomou "
      "Antonios%' AND Evento NOT LIKE '%Oikonomou Athanasios%'\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), 14u) << run.out;
  const std::vector<std::string> court(lines.begin(), lines.begin() + 10);
  EXPECT_EQ(std::count(court.begin(), court.end(), "Oikonomou An."), 1) << run.out;
  EXPECT_EQ(std::count(court.begin(), court.end(), "Oikonomou At."), 1) << run.out;
  EXPECT_NE(lines[11], "0") << "Antonios is named";
  EXPECT_NE(lines[12], "0") << "Athanasios is named";
  EXPECT_EQ(lines[13], "0") << "never otherwise";
}

TEST(DriveTeamMates, TheCallUpAndTheCardTellThemApart) {
  const auto names = [](int rows, int column) {
    std::string lines;
    for (int row = 0; row < rows; ++row)
      lines += "listcell 1 1 " + std::to_string(row) + " " + std::to_string(column) + "\n";
    return lines;
  };
  const std::string script =
      "seed 1\nnewcareer 1\ntomatch 200\n"
      // The manager's first two starters become Nils and Niklas Albrecht, the
      // other club's first starter Norbert Albrecht.
      "sql UPDATE Giocatori SET Cognome='Albrecht', Nome=CASE Titolare WHEN 1 THEN 'Nils' ELSE 'Niklas' END "
      "WHERE IdSquadra=1 AND Titolare IN (1,2)\n"
      "sql UPDATE Giocatori SET Cognome='Albrecht', Nome='Norbert' WHERE Titolare=1 AND "
      "IdSquadra=(SELECT Casa+Fuori-1 FROM Impegni_utente WHERE Id=1)\n"
      "goto 401\nsettle\n" +
      names(14, 1) +
      "label 1 8\nlabel 1 9\n"  // the court's playmaker and guard
      "goto 1000\nsettle\n"
      "click 307 484\nclick 417 555\nsettle\n"  // "Simula la partita", Gioca
      "click 660 231\nsettle\n" +               // the box score
      names(10, 0) +
      "click 560 231\nsettle\n" + names(10, 0);
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), 36u) << run.out;
  const std::vector<std::string> callUp(lines.begin(), lines.begin() + 14);
  EXPECT_EQ(std::count(callUp.begin(), callUp.end(), "Albrecht Nil."), 1) << run.out;
  EXPECT_EQ(std::count(callUp.begin(), callUp.end(), "Albrecht Nik."), 1) << run.out;
  EXPECT_EQ(lines[14], "Albrecht Nil.") << "the court";
  EXPECT_EQ(lines[15], "Albrecht Nik.");
  const std::vector<std::string> card(lines.begin() + 16, lines.end());
  EXPECT_EQ(std::count(card.begin(), card.end(), "Albrecht Nil."), 1) << run.out;
  EXPECT_EQ(std::count(card.begin(), card.end(), "Albrecht Nik."), 1) << run.out;
  EXPECT_EQ(std::count(card.begin(), card.end(), "Albrecht N."), 1) << "the other club's";
}

}  // namespace
