// The accounts of a new career.

#include <gtest/gtest.h>

#include "FinanceTestWorld.h"
#include "finance/FinanceSetup.h"

namespace {

using FinanceSetup = FinanceWorld;

TEST_F(FinanceSetup, ANewCareerGivesPricesOpeningBalancesJulyRowsAndBudgets) {
  SetManagers({6, 1, 3});
  InitClubFinances();
  EXPECT_EQ(Line("SELECT IdSquadra, Anno, Mese, INArt1, INArt2, INArt3, INArt4, INArt5, INArt6, INArt7 FROM "
                 "DatiMerchandising WHERE Anno=0 ORDER BY IdSquadra"),
            "-3\t0\t0\t30\t35\t20\t15\t7\t0\t0\n"
            "-2\t0\t0\t30\t35\t20\t15\t7\t0\t0\n"
            "-1\t0\t0\t30\t35\t20\t15\t7\t0\t0");
  EXPECT_EQ(Line("SELECT IdSquadra, Giornata, Competizione, Fase, Girone, BigliettiVIP, BigliettiNORM, "
                 "BigliettiCURVA FROM DatiPartite ORDER BY IdSquadra"),
            "-3\t0\t0\t0\t0\t50\t30\t20\n"
            "-2\t0\t0\t0\t0\t50\t30\t20\n"
            "-1\t0\t0\t0\t0\t50\t30\t20");
  // Every club has its season row with an opening balance; the managers' clubs a July row of each kind.
  EXPECT_EQ(Value("SELECT count(*) FROM Finanze WHERE Anno=2002 AND Mese=0 AND Bilancio>0"), 8);
  EXPECT_EQ(Line("SELECT IdSquadra, Anno, INBigliettiCamp + INAltro + OUTAltro + Bilancio FROM Finanze WHERE "
                 "Mese=7 ORDER BY IdSquadra"),
            "1\t2002\t0\n3\t2002\t0\n6\t2002\t0");
  EXPECT_EQ(Line("SELECT IdSquadra, Anno FROM DatiMerchandising WHERE Mese=7 ORDER BY IdSquadra"),
            "1\t2002\n3\t2002\n6\t2002");
  // The budgets, and one budget news item for each manager about his own club.
  EXPECT_EQ(Value("SELECT count(*) FROM Finanze WHERE Mese=0 AND Budget<>0"), 3);
  EXPECT_EQ(Line("SELECT Utente, Gruppo, IdAssociato FROM News WHERE Sottogruppo IN (8,9) ORDER BY Utente"),
            "1\t7\t6\n2\t7\t1\n3\t7\t3");
}

}  // namespace
