// Two team-mates of one surname and one initial, watched live from the
// line-ups to the end: the court list names each by the letters of his first
// name that tell them apart, every line of the commentary with his first name
// in full, never with the surname alone or with an initial the other shares.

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

}  // namespace
