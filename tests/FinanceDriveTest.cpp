// The accounts of a new career and gate money through the whole program,
// driven headless by tarvola-drive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// The run up to the main menu, which makes a fresh working copy.
constexpr char kToMenu[] = "frames 2\nkey x\nsettle\n";

TEST(FinanceDrive, ANewCareersAccountsThenARoundsGatesAndAManagersHomeMatch) {
  const DriveResult run =
      RunDrive(std::string(kToMenu) +
               "seed 5\n"
               "managers 1 20\n"
               "today 01-07-2002\n"
               "today\n"
               "financestart\n"
               "sql SELECT count(*), count(DISTINCT IdSquadra) FROM Finanze WHERE Mese=0 AND "
               "Anno=2002 AND Bilancio>0\n"
               "sql SELECT count(*) FROM Squadre WHERE Id>0\n"
               "sql SELECT IdSquadra, Anno FROM Finanze WHERE Mese=7 ORDER BY IdSquadra\n"
               "sql SELECT IdSquadra, BigliettiVIP, BigliettiNORM, BigliettiCURVA FROM "
               "DatiPartite WHERE Giornata=0 ORDER BY IdSquadra\n"
               "sql SELECT IdSquadra, INArt1, INArt5 FROM DatiMerchandising ORDER BY Anno, "
               "IdSquadra\n"
               "sql SELECT Utente, Gruppo, IdAssociato FROM News ORDER BY Utente\n"
               "sql INSERT INTO CalIta (Ngiornata,Casa,Fuori,Girone,Fase) VALUES "
               "(1,2,3,1,1),(1,4,1,1,1),(1,20,21,2,1)\n"
               "gates 1 1 1 1\n"
               "sql SELECT IdSquadra FROM Finanze WHERE INBigliettiCamp BETWEEN 47400 AND "
               "67399 AND Mese=0\n"
               "sql SELECT count(*) FROM Finanze WHERE INBigliettiCamp<>0\n"
               "homegate 1 5000 1 1 1 1 2\n"
               "sql SELECT Mese, INBigliettiCamp FROM Finanze WHERE IdSquadra=1 ORDER BY Mese\n"
               "sql SELECT IdSquadra, Spettatori, IncassoVIP, IncassoNORM, IncassoCURVA, "
               "Avversario FROM DatiPartite WHERE Giornata=1\n"
               "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  const std::vector<std::string> expected = {
      "01-07-2002",
      "",  // the clubs' count, checked below
      "",
      "1\t2002",
      "20\t2002",
      "-2\t50\t30\t20",
      "-1\t50\t30\t20",
      "-2\t30\t7",
      "-1\t30\t7",
      "1\t0\t0",
      "20\t0\t0",
      "1\t7\t1",
      "2\t7\t20",
      // Clubs 2 and 4 host a computer club and a manager's club alike; club 20
      // plays in the other division.
      "2",
      "4",
      "2",
      // A league gate on the computer clubs' scale: 57,591 for club 1's rating
      // of 95, times 119,000 (5,000 spectators' 200 / 1,300 / 3,500 seats at
      // 50 / 30 / 20) over 246,160 (the 10,346 expected at those prices).
      "27840",
      "0\t27840",
      "7\t27840",
      "1\t5000\t2339\t9124\t16377\t2",
  };
  ASSERT_EQ(lines.size(), expected.size()) << run.out;
  EXPECT_EQ(lines[1], lines[2] + "\t" + lines[2]);  // every club one yearly row with a balance
  EXPECT_GT(std::stoi(lines[2]), 200);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (i == 1 || i == 2) continue;
    EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  }
}

TEST(FinanceDrive, BadLinesAreRefusedWithTheirLine) {
  const struct {
    const char* line;
    const char* message;
  } kCases[] = {
      {"managers", "1 to 4 club ids"},
      {"managers 1 2 3 4 5", "1 to 4 club ids"},
      {"managers 1 1", "twice"},
      {"managers 99999", "no club with id 99999"},
      {"managers 0", "no club with id 0"},
      {"managers 1 x", "1 to 4 club ids"},
      {"today 31-02-2003", "DD-MM-YYYY"},
      {"today 1-7-2002", "DD-MM-YYYY"},
      {"financestart now", "no arguments"},
      {"gates 1 1 1", "ROUND COMP PHASE GROUP"},
      {"homegate 1 -5 1 1 1 1 2", "SPECTATORS"},
  };
  for (const auto& c : kCases) {
    const DriveResult run = RunDrive(std::string(c.line) + "\nquit\n");
    EXPECT_EQ(run.exitCode, 2) << c.line;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.line << ": " << run.err;
  }
}

}  // namespace
