// A whole season of the finance calendar through the real program, driven
// headless by tarvola-drive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

constexpr char kToMenu[] = "frames 2\nkey x\nsettle\n";

// Each month-row item summed over the season less the yearly item, by club:
// all zero when every booking of a manager's club reached his month rows.
const char kMonthsAgainstYear[] =
    "sql SELECT IdSquadra, count(*) - 1, "
    "sum(CASE WHEN Mese>0 THEN INAbbonamenti ELSE -INAbbonamenti END), "
    "sum(CASE WHEN Mese>0 THEN INSponsor ELSE -INSponsor END), "
    "sum(CASE WHEN Mese>0 THEN INDirittiTV ELSE -INDirittiTV END), "
    "sum(CASE WHEN Mese>0 THEN INMerchandising ELSE -INMerchandising END), "
    "sum(CASE WHEN Mese>0 THEN INAltro ELSE -INAltro END), "
    "sum(CASE WHEN Mese>0 THEN OUTStipendiGioc ELSE -OUTStipendiGioc END), "
    "sum(CASE WHEN Mese>0 THEN OUTStipendiStaff ELSE -OUTStipendiStaff END), "
    "sum(CASE WHEN Mese>0 THEN OUTSpeseImpianto ELSE -OUTSpeseImpianto END), "
    "sum(CASE WHEN Mese>0 THEN OUTAltro ELSE -OUTAltro END), "
    "min(CASE WHEN Mese>0 THEN INMerchandising ELSE 1 END) > 0 "
    "FROM Finanze WHERE IdSquadra IN (1,20) AND (Mese>0 OR Anno=2002) GROUP BY IdSquadra ORDER BY "
    "IdSquadra\n";

// Clubs whose season wages differ from twelve times a month of their wage sums.
const char kWrongWages[] =
    "sql SELECT count(*) FROM Finanze f WHERE Mese=0 AND Anno=2002 AND ("
    "OUTStipendiGioc <> 12*CAST(CAST((SELECT coalesce(sum(Stipendio),0) FROM Giocatori g "
    "WHERE g.IdSquadra=f.IdSquadra) AS INTEGER)/12 AS INTEGER) OR "
    "OUTStipendiStaff <> 12*CAST(CAST((SELECT coalesce(sum(Stipendio),0) FROM Staff s "
    "WHERE s.Squadra=f.IdSquadra) AS INTEGER)/12 AS INTEGER))\n";

TEST(FinanceSeasonDrive, ASeasonFillsTheAccountsAndEachManagersReports) {
  const DriveResult run = RunDrive(
      std::string(kToMenu) + "seed 9\nmanagers 1 20\ntoday 01-07-2002\nfinancestart\nfinancedays 364\n" +
      kMonthsAgainstYear + kWrongWages +
      "sql SELECT count(*) FROM Finanze WHERE Mese=0 AND Anno=2002 AND (INAbbonamenti<=0 OR INSponsor<=0 OR "
      "INDirittiTV<=0 OR INMerchandising<=0 OR OUTSpeseImpianto<=0)\n"
      "financedays 1\n"
      "sql SELECT count(*) FROM Finanze a JOIN Finanze b ON a.IdSquadra=b.IdSquadra AND a.Mese=0 AND "
      "b.Mese=0 "
      "AND a.Anno=2002 AND b.Anno=2003 WHERE a.Bilancio<>b.Bilancio\n"
      "sql SELECT count(*), count(DISTINCT IdSquadra) FROM Finanze WHERE Mese=0 AND Anno=2003\n"
      "sql SELECT count(*) FROM Squadre WHERE Id>0\n"
      "sql SELECT IdSquadra, Mese, Anno FROM Finanze WHERE Mese>0 ORDER BY IdSquadra\n"
      "sql SELECT Utente, sum(Sottogruppo=1), sum(Sottogruppo=2), sum(Sottogruppo IN (8,9)), "
      "sum(Sottogruppo=2 AND (Testo LIKE '%2002/2003%' OR Oggetto LIKE '%2002/2003%')) "
      "FROM News WHERE Gruppo=7 AND TipoNews=2 GROUP BY Utente ORDER BY Utente\n"
      "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), 13u) << run.out;
  EXPECT_EQ(lines[0], "30-06-2003");
  EXPECT_EQ(lines[1], "1\t12\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1");
  EXPECT_EQ(lines[2], "20\t12\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1");
  EXPECT_EQ(lines[3], "0");  // wages
  EXPECT_EQ(lines[4], "0");  // every club sold season tickets and merchandise, had TV, sponsors, costs
  EXPECT_EQ(lines[5], "01-07-2003");
  EXPECT_EQ(lines[6], "0");  // the new season opens with the old balances
  EXPECT_EQ(lines[7], lines[8] + "\t" + lines[8]);
  EXPECT_EQ(lines[9], "1\t7\t2003");
  EXPECT_EQ(lines[10], "20\t7\t2003");
  EXPECT_EQ(lines[11], "1\t11\t1\t2\t1");  // August to June: eleven months; no June report on 1 July
  EXPECT_EQ(lines[12], "2\t11\t1\t2\t1");
}

TEST(FinanceSeasonDrive, BadDayCountsAreRefused) {
  for (const char* line :
       {"financedays", "financedays 0", "financedays 401", "financedays x", "financedays 1 2"}) {
    const DriveResult run = RunDrive(std::string(line) + "\nquit\n");
    EXPECT_EQ(run.exitCode, 2) << line;
    EXPECT_NE(run.err.find("1 to 400"), std::string::npos) << line << ": " << run.err;
  }
}

}  // namespace
