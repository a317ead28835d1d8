// A game saved by an earlier build with two head coaches at a club loads and
// plays on: the manager's club keeps him, another club the coach it hired
// last, and the coach who gives way is free.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

constexpr char kCoachesOfClubs1And3[] =
    "sql SELECT Squadra, group_concat(IdStaff, ' ') FROM (SELECT Squadra, IdStaff FROM Staff WHERE Ruolo=1 "
    "AND Squadra IN (1,3) ORDER BY Squadra, IdStaff) GROUP BY Squadra\n";

TEST(HeadCoachesDrive, AnEarlierSaveWithTwoHeadCoachesAtAClubLoadsAndPlaysOn) {
  // Two free coaches sit down beside the manager of club 1 and, hired today,
  // beside the coach of club 3.
  const std::string script =
      std::string(kDriveOctoberCareer) +
      "sql UPDATE Staff SET Squadra=1 WHERE IdStaff=(SELECT min(IdStaff) FROM Staff WHERE Ruolo=1 AND "
      "Squadra=0 AND IdStaff>0)\n"
      "sql UPDATE Staff SET Squadra=3, InizioContratto=#10/15/2002# WHERE "
      "IdStaff=(SELECT max(IdStaff) FROM Staff WHERE Ruolo=1 AND Squadra=0 AND IdStaff>0)\n" +
      kCoachesOfClubs1And3 + "sql SELECT max(IdStaff) FROM Staff WHERE Ruolo=1 AND Squadra=3\n" +
      DriveSaveScript("Doppi") +
      "goto 50\nsettle\nclick 247 480\nsettle\nclick 300 140\nsettle\nclick 580 555\nsettle\nmessage\n" +
      kCoachesOfClubs1And3 +
      "sql SELECT count(*) FROM Staff WHERE Ruolo=1 AND Squadra=0 AND Futuro=3 AND "
      "InizioContratto=#10/15/2002#\n"
      "invariants\nautoplay 3\ninvariants\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  std::vector<std::string> out;
  for (const std::string& line : DriveLines(run.out))
    if (line.rfind("date ", 0) != 0) out.push_back(line);
  ASSERT_EQ(out.size(), 10u) << run.out;
  const std::string club1 = out[0], club3 = out[1], hiredLast = out[2];
  EXPECT_EQ(club1.rfind("1\t-1 ", 0), 0u) << "the manager and a coach at club 1: " << club1;
  EXPECT_EQ(club3.find(' '), club3.rfind(' ')) << "two coaches at club 3: " << club3;
  EXPECT_EQ(out[3], "0") << "saved";
  EXPECT_EQ(out[4], "0") << "loaded";
  EXPECT_EQ(out[5], "1\t-1");
  EXPECT_EQ(out[6], "3\t" + hiredLast);
  EXPECT_EQ(out[7], "2") << "both coaches who gave way are free";
  EXPECT_EQ(out[8], "invariants ok");
  EXPECT_EQ(out[9], "invariants ok");
}

}  // namespace
