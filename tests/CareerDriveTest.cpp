// A career through the real program, headless: the desk after the start, a
// turn ended by hand, then a hands-off player past the first rollover.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// What the script printed but the turns' `state` lines.
std::vector<std::string> Figures(const DriveResult& run) {
  std::vector<std::string> figures;
  for (const std::string& line : DriveLines(run.out))
    if (line.rfind("date ", 0) != 0) figures.push_back(line);
  return figures;
}

TEST(CareerDrive, FromTheDeskPastTheRollover) {
  const auto dir = DriveScratchDir();
  const std::string shot = (dir / "desk.png").string();
  const DriveResult run = RunDrive("frames 2\nkey x\nsettle\nseed 5\nnewcareer 3\nstate\nshot " + shot +
                                       "\nendturn\nautoplay 400\nstate\n",
                                   {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.rfind("date 01-07-2002 season 2002 manager 1 result 0 screen 100\n", 0), 0u) << run.out;
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_NE(run.out.find(" result 1 screen 100\n"), std::string::npos) << "a manager's game day passed";
  EXPECT_NE(run.out.find("season 2003"), std::string::npos) << "the rollover";
  const std::string last = run.out.substr(run.out.rfind("date "));
  EXPECT_NE(last.find("screen 100"), std::string::npos) << last;
}

// The hands-off player's first turn fills his training week (a tactical
// exercise first each day); without a club he applies for every bench the
// coaching jobs screen lists, those below the fold too.
TEST(CareerDrive, TheHandsOffPlayerTrainsHisSquadAndAppliesForEveryBench) {
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 5\nnewcareer 3\n"
      "sql SELECT COUNT(*) FROM Allenamenti WHERE Utente=1 AND Es1>0 AND Es2>0 AND Es3>0\n"
      "autoplay 1\n"
      "sql SELECT COUNT(*) FROM Allenamenti WHERE Utente=1 AND Es1>0 AND Es2>0 AND Es3>0\n"
      "sql SELECT COUNT(*) FROM Allenamenti JOIN Esercizi ON IdEsercizio=Es1 WHERE Utente=1 AND TipoAll=0\n"
      "resign\n"
      // 25 benches more, none searched before long.
      "sql INSERT INTO Obiettivi_Allenatori (IdSquadra,Nazione,Tipo,Utente1,Utente2,Utente3,Utente4,RepMin,"
      "Stipendio,Anni,ProxUpdate,IdAssunto,IdUltimoAll) SELECT Id, IdCampionato, 1, 0, 0, 0, 0, 0, 100000, "
      "2, "
      "40000, 0, 0 FROM Squadre WHERE IdCampionato BETWEEN 1 AND 6 AND Id NOT IN (SELECT IdSquadra FROM "
      "Obiettivi_Allenatori) LIMIT 25\n"
      "autoplay 1\n"
      "sql SELECT COUNT(*) FROM Obiettivi_Allenatori WHERE ProxUpdate=40000 AND Utente1=1\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Figures(run), (std::vector<std::string>{"0", "7", "7", "25"})) << run.out;
}

// A manager whose board has let him go at the season's end still has his
// club; a club that offers him its bench for the next season gets a yes.
TEST(CareerDrive, LetGoAtTheSeasonsEndHeTakesTheNextSeasonsBench) {
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 5\nnewcareer 3\n"
      "sql UPDATE Staff SET Futuro=1 WHERE IdStaff=-1\n"
      // No free coach in the race: the club's search finds only him.
      "sql UPDATE Staff SET Futuro=2 WHERE Ruolo=1 AND Squadra=0 AND IdStaff>0\n"
      "sql INSERT INTO Obiettivi_Allenatori (IdSquadra,Nazione,Tipo,Utente1,Utente2,Utente3,Utente4,RepMin,"
      "Stipendio,Anni,ProxUpdate,IdAssunto,IdUltimoAll) SELECT Id, IdCampionato, 2, 1, 0, 0, 0, "
      "(SELECT RepNAZ FROM Utenti WHERE Id=1), 100000, 2, #07/02/2002#, 0, 0 FROM Squadre WHERE "
      "IdCampionato=1 AND Id<>3 AND Id NOT IN (SELECT IdSquadra FROM Obiettivi_Allenatori) LIMIT 1\n"
      "autoplay 5\n"
      "sql SELECT Futuro FROM Staff WHERE IdStaff=-1\n"
      "sql SELECT COUNT(*) FROM Obiettivi_Allenatori WHERE IdAssunto=-1 AND Tipo=2\n"
      "sql SELECT Squadra FROM Utenti WHERE Id=1\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Figures(run), (std::vector<std::string>{"2", "1", "3"})) << run.out;
}

}  // namespace
