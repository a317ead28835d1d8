// The computer clubs' year through the driver: the first meetings and
// objectives, the window's close, and the contracts of 30 June.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriveRunner.h"
#include "db/GameDates.h"

namespace {

std::string Serial(int day, int month, int year) {
  return std::to_string(static_cast<long long>(DateSerialFromParts(day, month, year)));
}

const char* const kCareerStart = "seed 5\nmanagers 3\ntoday 01-07-2002\nfinancestart\nclubstart\n";

// The clubs' jobs alone book no takings: each club keeps its opening balance
// through the fortnight, and only one that opens above its reserve (1.15
// years of its players' wages; 110 of the 239 clubs) has room to sign. Its
// first meeting falls on a day from 2 to 15 July, and the talk for a starter
// opens at the objective's first review, days later, for a player its room
// pays: 19 clubs open one by the 16th. More than one in ten of the clubs
// above their reserve do.
TEST(DriveClub, TheFirstMeetingsSetObjectivesThatArePursued) {
  const std::string aboveReserve =
      "Bilancio*100>115*(SELECT SUM(Stipendio) FROM Giocatori WHERE IdSquadra=Finanze.IdSquadra)";
  const std::string script =
      std::string(kCareerStart) +
      "clubdays 15\n"
      "sql SELECT MIN(DataSummit)>=" +
      Serial(2, 7, 2002) + ", MAX(DataSummit)<=" + Serial(15, 7, 2002) +
      " FROM Squadre WHERE Id>0\n"
      "sql SELECT COUNT(*)>100 FROM Obiettivi\n"
      "sql SELECT COUNT(*)>0 FROM Obiettivi WHERE IdSquadra=3\n"
      "sql SELECT COUNT(*)*10>(SELECT COUNT(*) FROM Finanze WHERE Mese=0 AND IdSquadra>0 AND " +
      aboveReserve +
      ") FROM Trattative WHERE IdObiettivo>0\n"
      "sql SELECT COUNT(*) FROM Trattative WHERE IdObiettivo>0 AND Mittente NOT IN (SELECT IdSquadra FROM "
      "Finanze WHERE Mese=0 AND " +
      aboveReserve +
      ")\n"
      "clubdays 1\n"
      "quit\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(DriveLines(run.out),
            (std::vector<std::string>{"16-07-2002", "1\t1", "1", "0", "1", "0", "17-07-2002"}));
}

TEST(DriveClub, TheWindowClosesOnTheThirtyFirstOfMarch) {
  const std::string script =
      std::string(kCareerStart) +
      "clubdays 30\n"
      "today 20-03-2003\n"
      "clubdays 12\n"
      "sql SELECT COUNT(*) FROM Obiettivi\n"
      "sql SELECT COUNT(*) FROM Trattative WHERE Progresso NOT IN (92,100) AND "
      "TipoTrattativa<>3\n"
      "sql SELECT Sezione, CAST(DataNews AS INTEGER) FROM News WHERE Sezione IN (1001,1002) "
      "ORDER BY Sezione\n"
      "quit\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(DriveLines(run.out),
            (std::vector<std::string>{"31-07-2002", "01-04-2003", "0", "0", "1001\t" + Serial(24, 3, 2003),
                                      "1002\t" + Serial(31, 3, 2003)}));
}

TEST(DriveClub, ByTheFirstOfJulyEveryExpiringContractIsSettled) {
  const std::string end = Serial(1, 7, 2003);
  const std::string script = std::string(kCareerStart) +
                             "today 31-01-2003\n"
                             "clubdays 400\n"
                             // Computer clubs' players whose contract ends undecided.
                             "sql SELECT COUNT(*) FROM Giocatori WHERE IdSquadra>0 AND IdSquadra<>3 AND "
                             "FineContratto<=" +
                             end +
                             " AND Futuro=0\n"
                             "sql SELECT COUNT(*) FROM Giocatori WHERE Futuro=-1 AND FineContratto<=" +
                             end +
                             "\n"
                             "sql SELECT COUNT(*)>0 FROM Giocatori WHERE Futuro=-10\n"
                             "sql SELECT CAST(DataNews AS INTEGER) FROM News WHERE Sezione=1003\n"
                             "quit\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(DriveLines(run.out),
            (std::vector<std::string>{"01-07-2003", "0", "0", "1", Serial(30, 6, 2003)}));
}

TEST(DriveClub, BadArguments) {
  const DriveResult run = RunDrive("clubdays 0\n");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("1 to 400"), std::string::npos) << run.err;
  const DriveResult start = RunDrive("clubstart now\n");
  EXPECT_NE(start.exitCode, 0);
  EXPECT_NE(start.err.find("takes no arguments"), std::string::npos) << start.err;
}

}  // namespace
