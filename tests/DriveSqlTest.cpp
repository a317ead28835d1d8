// The driver's `sql` command on the working copy made from the generated master database.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

TEST(DriveSql, AnswersOnTheWorkingCopyInTheGamesDialect) {
  const DriveResult run = RunDrive(
      "sql SELECT count(*) FROM Squadre WHERE Id>0\n"
      "sql UPDATE Squadre SET Coppe=0 WHERE Id=1\n"
      "sql SELECT TOP 2 Id, Coppe FROM Squadre WHERE Id=1 OR Id=2 ORDER BY Id DESC\n"
      "sql SELECT Id FROM Squadre WHERE Id<=#7/1/2002# AND Id=1\n"
      "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_GT(std::stoi(lines[0]), 0);
  EXPECT_EQ(lines[1].substr(0, 2), "2\t");  // TOP 2 after the ORDER BY
  EXPECT_EQ(lines[2], "1\t0");              // the UPDATE went to the working copy
  EXPECT_EQ(lines[3], "1");
}

TEST(DriveSql, AnSqlErrorEndsTheRunNamingTheStatement) {
  const DriveResult run = RunDrive("sql SELECT Nessuna FROM Squadre\n");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("SELECT Nessuna FROM Squadre"), std::string::npos) << run.err;
}

TEST(DriveSql, TextLiteralsReachTheDatabaseAsTheGamesBytes) {
  const DriveResult run = RunDrive(
      "sql UPDATE Squadre SET Nome='Città Nuova' WHERE Id=1\n"
      "sql SELECT Id, hex(Nome) FROM Squadre WHERE Nome='Città Nuova'\n"
      "sql SELECT Nome FROM Squadre WHERE Nome LIKE 'CITTÀ%'\n"
      "sql SELECT \"Perché €\"\n"
      "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // à is one byte (E0) in the database and UTF-8 again on the way out; the
  // LIKE folds À to à.
  EXPECT_EQ(run.out, "1\t43697474E0204E756F7661\nCittà Nuova\nPerché €\n");

  const DriveResult bad = RunDrive("sql SELECT 'Ω'\n");  // no Windows-1252 code
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("cannot store"), std::string::npos) << bad.err;
}

}  // namespace
