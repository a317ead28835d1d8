// A saved game whose figures stand at the edges the load lets through (the
// accounts and wages at the 32-bit limits, the season-ticket holders at
// theirs, the seats and confidences, the
// players' and staff's figures, the clubs' grades and the manager's prices at
// their bounds, the news items' numbers, the club's own games' seats and
// takings and its months' sales, the sponsors' money and the market's
// talks' sums at the 32-bit limits) plays
// on as any game: its days, a match day and the club screens
// run, and the rules still hold. The sanitizer build runs it too, and stops
// at the first overflow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// A home league game of the manager's club: its spectators at the figure
// given, and every seat and takings column at the other.
std::string ClubGame(const std::string& spectators, const std::string& figure, int round) {
  std::string row =
      "sql INSERT INTO DatiPartite (IdSquadra,Data,Spettatori,BigliettiVIP,BigliettiNORM,BigliettiCURVA,"
      "IncassoVIP,IncassoNORM,IncassoCURVA,Competizione,Fase,Girone,Giornata,Avversario) SELECT 1,DataOggi," +
      spectators;
  for (int column = 0; column < 6; ++column) row += "," + figure;
  return row + ",1,1,1," + std::to_string(round) + ",2 FROM Salvataggio\n";
}

TEST(SaveFiguresDrive, AGameAtTheEdgesOfItsFiguresLoadsAndPlaysOn) {
  const char* const money[] = {"INBigliettiCamp", "INBigliettiCoppa", "INAbbonamenti",    "INSponsor",
                               "INDirittiTV",     "INMerchandising",  "INPremi",          "INMercato",
                               "INAltro",         "OUTStipendiGioc",  "OUTStipendiStaff", "OUTSpeseImpianto",
                               "OUTMercato",      "OUTPubblicita",    "OUTAltro",         "Bilancio",
                               "Budget",          "BudgetDisp"};
  // The manager's club at the highest figures, every other club at the lowest.
  std::string highest = "Abbonati=2147483647";
  std::string lowest = "Abbonati=0";
  for (const char* column : money) {
    highest += std::string(",") + column + "=2147483647";
    lowest += std::string(",") + column + "=-2147483648";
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
      // the news items' numbers at their edges (2^30: the highest key of the
      // first day, so of every day).
      "sql UPDATE DatiPartite SET BigliettiVIP=30, BigliettiNORM=15, BigliettiCURVA=10 WHERE IdSquadra<0\n"
      "sql UPDATE DatiMerchandising SET INArt1=60, INArt2=50, INArt3=40, INArt4=30, INArt5=15 WHERE "
      "IdSquadra<0\n"
      "sql UPDATE News SET IdAssociato=1073741824, IdGiocatore1=0, IdGiocatore2=1073741824\n" +
      // The club's own games and months at the 32-bit limits, two rows at
      // the highest (their sums pass 32 bits) and one at the lowest; the
      // week's sales add to the month's row at the highest.
      ClubGame("16777215", "2147483647", 1) + ClubGame("16777215", "2147483647", 2) +
      ClubGame("-16777216", "-2147483648", 3) +
      "sql UPDATE DatiMerchandising SET INArt1=2147483647, INArt2=2147483647, INArt3=2147483647, "
      "INArt4=2147483647, INArt5=2147483647 WHERE IdSquadra>=0\n"
      "sql INSERT INTO DatiMerchandising "
      "(IdSquadra,Mese,Anno,INArt1,INArt2,INArt3,INArt4,INArt5,INArt6,INArt7) "
      "VALUES (1,8,2002,2147483647,2147483647,2147483647,2147483647,2147483647,0,0), "
      "(1,9,2002,-2147483648,-2147483648,-2147483648,-2147483648,-2147483648,0,0)\n"
      // The sponsors' money, each sign on every other row.
      "sql UPDATE Sponsor SET SoldiContratto=CASE rowid%2 WHEN 0 THEN 2147483647 ELSE -2147483648 END, "
      "SoldiStop=CASE rowid%2 WHEN 0 THEN -2147483648 ELSE 2147483647 END\n" +
      DriveSaveScript("Limiti") +
      "goto 50\nsettle\nclick 247 480\nsettle\nclick 300 140\nsettle\nclick 580 555\nsettle\nmessage\n"
      "invariants\ntomatch 90\nautoplay 10\n"
      // The market's talks of the first days, their sums at the 32-bit
      // limits, go on for a few days more.
      "sql UPDATE Trattative SET OFFSoldi=CASE rowid%2 WHEN 0 THEN 2147483647 ELSE -2147483648 END, "
      "NEGSoldi=CASE rowid%2 WHEN 0 THEN -2147483648 ELSE 2147483647 END\n"
      "sql UPDATE TrattativeContratti SET Stipendio=CASE rowid%2 WHEN 0 THEN 2147483647 ELSE -2147483648 "
      "END\n"
      "autoplay 3\n"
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
