// The season day by day through the driver: the scheduling day, the league
// starts and their first matchdays, with a manager's club whose games wait.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

TEST(DriveSeasonDays, TheFirstWeeksOfASeasonLeaveTheManagersGamesWaiting) {
  const DriveResult first =
      RunDrive("sql SELECT min(Id) FROM Squadre WHERE IdCampionato=1 AND Girone=1\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const std::string club = DriveLines(first.out).at(0);
  const std::string script =
      "seed 7\nmanagers " + club + "\ntakeover " + club + " 1\ntoday 03-08-2002\n" +
      "matchdays 1\n"
      "sql SELECT count(*), min(Giornata), max(Giornata) FROM Impegni\n"
      // To 01-10-2002: the leagues start on 25-08, Serie A1 of the first league plays on 22-09 and 26-09.
      "matchdays 58\ntoday\n"
      "sql SELECT count(*) FROM CalIta WHERE Fase=1 AND Girone=1 AND Ngiornata<=2 AND PtCasa=0 AND PtFuori=0 "
      "AND "
      "(Casa=" +
      club + " OR Fuori=" + club +
      ")\n"
      "sql SELECT count(*) FROM CalIta WHERE Fase=1 AND Girone=1 AND Ngiornata<=2 AND PtCasa+PtFuori>0\n"
      "sql SELECT count(*) FROM News WHERE Utente=1 AND Gruppo=9\n"
      "sql SELECT count(*) FROM AllPers WHERE Utente=1\n"
      "leave " +
      club +
      " 1\n"
      "sql SELECT count(*) FROM AllPers WHERE Utente=1\nquit\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), 7u) << run.out;
  EXPECT_EQ(lines[0], "20\t0\t0")
      << "the scheduling day writes the phase-one starts of twelve divisions, six cups and two European cups";
  EXPECT_EQ(lines[1], "01-10-2002");
  EXPECT_EQ(lines[2], "2") << "the manager's two games wait for him";
  EXPECT_EQ(lines[3], "16") << "the computer clubs' games of matchdays 1 and 2 are played";
  EXPECT_EQ(lines[4], "1") << "the manager hears whom his club meets first";
  EXPECT_NE(lines[5], "0");
  EXPECT_EQ(lines[6], "0");
}

}  // namespace
