// The competition commands of the driver: a whole Serie A1 season of the
// first league, ranked, and its play-off bracket built from the table.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

TEST(DriveSeason, ASeasonRankedByResultsGivesThePlayOffPairs) {
  std::string script = "seed 3\nphase 1 1 1\n";
  // Every game goes to the club with the higher id.
  script +=
      "sql UPDATE CalIta SET PtCasa=CASE WHEN Casa>Fuori THEN 81 ELSE 70 END, "
      "PtFuori=CASE WHEN Casa>Fuori THEN 70 ELSE 81 END WHERE Fase=1 AND Girone=1\n";
  for (int d = 1; d <= 34; ++d) script += "round " + std::to_string(d) + " 1 1 1\n";
  script += "rank 1 1 1\n";
  script += "sql SELECT Id FROM Squadre WHERE IdCampionato=1 AND Girone=1 ORDER BY Id DESC\n";
  script += "phase 1 2 1\n";
  script +=
      "sql SELECT Griglia, Ngiornata, Casa, Fuori FROM CalIta WHERE Fase=2 ORDER BY Griglia, Ngiornata\n";
  script += "sql SELECT count(*) FROM Squadre WHERE IdCampionato=1 AND Girone=1 AND Raggiunto=3\n";
  script += "phase 1 2 1\nquit\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), 1u + 2u + 18u + 1u + 12u + 1u + 1u) << run.out;
  EXPECT_EQ(lines[0], "1");  // the calendar was built
  EXPECT_EQ(lines[1], "1");  // the ranking
  // By id, highest first: the ranking must agree.
  std::vector<int> byId;
  for (int i = 0; i < 18; ++i) byId.push_back(std::stoi(lines[3 + i]));
  std::vector<int> ranked;
  std::istringstream order(lines[2]);
  for (int id; order >> id;) ranked.push_back(id);
  ASSERT_EQ(ranked, byId);
  EXPECT_EQ(lines[21], "1");  // the bracket
  // Slots: 8th v 9th, 5th v 12th, 6th v 11th, 7th v 10th; the first hosts games 1 and 3.
  const int pairs[4][2] = {{8, 9}, {5, 12}, {6, 11}, {7, 10}};
  for (int slot = 0; slot < 4; ++slot) {
    const int first = ranked[pairs[slot][0] - 1];
    const int second = ranked[pairs[slot][1] - 1];
    for (int game = 1; game <= 3; ++game) {
      const int home = game % 2 == 1 ? first : second;
      const int away = game % 2 == 1 ? second : first;
      EXPECT_EQ(lines[22 + slot * 3 + game - 1], std::to_string(slot + 1) + "\t" + std::to_string(game) +
                                                     "\t" + std::to_string(home) + "\t" +
                                                     std::to_string(away));
    }
  }
  EXPECT_EQ(lines[34], "4");   // the first four go straight to the quarter-finals
  EXPECT_EQ(lines[35], "-1");  // the bracket is there already
}

TEST(DriveSeason, BadArgumentsAreRefusedWithTheLine) {
  const DriveResult run = RunDrive("rank 18 1 1\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("competition"), std::string::npos) << run.err;
}

}  // namespace
