// A saved game whose figures stand at the edges the load lets through (the
// accounts and wages at the 32-bit limits, the seats and confidences, the
// players' and staff's figures, the clubs' grades and the manager's prices at
// their bounds, the news items' numbers at the 32-bit limits) plays
// on as any game: its days, a match day and the club screens
// run, and the rules still hold. The sanitizer build runs it too, and stops
// at the first overflow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

TEST(SaveFiguresDrive, AGameAtTheEdgesOfItsFiguresLoadsAndPlaysOn) {
  const char* const money[] = {"INBigliettiCamp", "INBigliettiCoppa", "INAbbonamenti",    "INSponsor",
                               "INDirittiTV",     "INMerchandising",  "INPremi",          "INMercato",
                               "INAltro",         "OUTStipendiGioc",  "OUTStipendiStaff", "OUTSpeseImpianto",
                               "OUTMercato",      "OUTPubblicita",    "OUTAltro",         "Bilancio",
                               "Budget",          "BudgetDisp",       "Abbonati"};
  // The manager's club at the highest figures, every other club at the lowest.
  std::string highest;
  std::string lowest;
  for (const char* column : money) {
    highest += std::string(highest.empty() ? "" : ",") + column + "=2147483647";
    lowest += std::string(lowest.empty() ? "" : ",") + column + "=-2147483648";
  }
  const std::string script =
      "frames 2\nkey x\nsettle\nseed 5\nnewcareer 1\n"
      "sql UPDATE Finanze SET " +
      highest +
      " WHERE IdSquadra=1\n"
      "sql UPDATE Finanze SET " +
      lowest +
      " WHERE IdSquadra<>1\n"
      "sql UPDATE Giocatori SET Stipendio=2147483647 WHERE IdSquadra IN (1,2)\n"
      "sql UPDATE Squadre SET Capienza=32767, FiduciaTIF=32767, FiduciaGIOC=-32768, FiduciaDIR=32767\n"
      "sql UPDATE Squadre SET FiduciaTIF=-32768 WHERE Id=2\n"
      "sql UPDATE Impianti SET Capienza=32767\n"
      "sql UPDATE Giocatori SET Minuti=40, QT=100, QT2=100, QT3=100, QTL=100, Infortuni=100, Potenziale=100, "
      "Ambizione=100, Flessibilita=100, Altezza=32767, Peso=32767 WHERE IdSquadra IN (1,2)\n"
      "sql UPDATE Giocatori SET Minuti=0, QT=0, QT2=0, QT3=0, QTL=0, Infortuni=5, Potenziale=0, Ambizione=0, "
      "Flessibilita=0, Altezza=-32768, Peso=-32768 WHERE IdSquadra NOT IN (1,2)\n"
      "sql UPDATE Staff SET Generale=100, Ambizione=100, Valutazione=100, Flessibilita=100, "
      "TalentScouting=100, CapDirigenziali=100, CapEconomiche=100, Reputazione=100, ReputazioneEU=100 "
      "WHERE Squadra IN (1,2)\n"
      "sql UPDATE Staff SET Generale=0, Ambizione=0, Valutazione=0, Flessibilita=0, TalentScouting=0, "
      "CapDirigenziali=0, CapEconomiche=0 WHERE Squadra NOT IN (1,2)\n"
      "sql UPDATE Squadre SET GradoFin=CASE WHEN Id=1 THEN 10 ELSE 1 END WHERE Id>0\n"
      // The lowest ticket prices draw the most fans into the fullest arena;
      // the news items' numbers at the 32-bit limits.
      "sql UPDATE DatiPartite SET BigliettiVIP=30, BigliettiNORM=15, BigliettiCURVA=10 WHERE IdSquadra<0\n"
      "sql UPDATE DatiMerchandising SET INArt1=60, INArt2=50, INArt3=40, INArt4=30, INArt5=15 WHERE "
      "IdSquadra<0\n"
      "sql UPDATE News SET IdAssociato=2147483647, IdGiocatore1=-2147483648, IdGiocatore2=2147483647\n" +
      DriveSaveScript("Limiti") +
      "goto 50\nsettle\nclick 247 480\nsettle\nclick 300 140\nsettle\nclick 580 555\nsettle\nmessage\n"
      "invariants\ntomatch 90\nautoplay 10\n"
      "goto 801\nsettle\ngoto 802\nsettle\ngoto 803\nsettle\ngoto 805\nsettle\ngoto 806\nsettle\n"
      "goto 603\nsettle\ngoto 604\nsettle\ninvariants\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const std::vector<std::string> out = DriveLines(run.out);
  ASSERT_GE(out.size(), 4u) << run.out;
  EXPECT_EQ(out[0], "0") << "saved";
  EXPECT_EQ(out[1], "0") << "loaded";
  EXPECT_EQ(out[2], "invariants ok");
  EXPECT_EQ(out.back(), "invariants ok");
}

}  // namespace
