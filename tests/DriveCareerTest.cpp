// The managers' careers through the driver: a manager sacked by his board,
// and a manager who resigns, applies elsewhere and takes the job offered; a
// save made after the driver takes a club over.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"
#include "db/GameDates.h"

namespace {

// Slot 1 at club 3 (league 1), as new-game step 2 will write him: his Utenti
// row, his own Staff row as the club's head coach in place of the computer
// coach, his per-club rows; the game date.
std::string ManagerAtClub3(const std::string& today) {
  return "seed 5\nmanagers 3\n"
         "sql DELETE FROM Utenti\n"
         "sql DELETE FROM Staff WHERE IdStaff<0\n"
         "sql UPDATE Staff SET Squadra=0,Futuro=3 WHERE Ruolo=1 AND Squadra=3\n"
         "sql INSERT INTO Utenti (Id,Nome,Cognome,Nazione,RepNAZ,RepEURO,Squadra,SqLove,SqHate) VALUES "
         "(1,'Mario','Rossi',1,70,60,3,'0;0;0','0;0;0')\n"
         "sql INSERT INTO Staff (IdStaff,Nome,Cognome,Ruolo,Squadra,Futuro,Stipendio,InizioContratto,"
         "FineContratto,Nazione) VALUES (-1,'Mario','Rossi',1,3,0,300000,#7/1/2002#,#7/1/2004#,1)\n"
         "takeover 3 1\n"
         "today " +
         today + "\n";
}

TEST(DriveCareer, BoardSacksItsManagerInJanuary) {
  const std::string script =
      ManagerAtClub3("14-01-2003") +
      "sql UPDATE Squadre SET FiduciaTIF=10,FiduciaGIOC=10,FiduciaDIR=10,ProxUpdate=#1/15/2003# WHERE Id=3\n"
      "clubdays 1\n"
      "sql SELECT Squadra FROM Utenti WHERE Id=1\n"
      "sql SELECT Squadra, Futuro FROM Staff WHERE IdStaff=-1\n"
      "sql SELECT CAST(ProxUpdate AS INTEGER) FROM Squadre WHERE Id=3\n"
      "sql SELECT Tipo, Utente1, IdUltimoAll FROM Obiettivi_Allenatori WHERE IdSquadra=3\n"
      "sql SELECT TipoNews, Sottogruppo FROM News WHERE Utente=1 AND Gruppo=5 AND Sezione=1\n"
      "sql SELECT count(*) FROM AllPers WHERE Utente=1\n"
      "quit\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), 7u) << run.out;
  EXPECT_EQ(lines[0], "15-01-2003");
  EXPECT_EQ(lines[1], "0") << "he has lost his club";
  EXPECT_EQ(lines[2], "0\t0");
  EXPECT_EQ(lines[3], "0") << "the board's reviews wait for the next coach";
  EXPECT_EQ(lines[4], "1\t-1\t-1") << "a vacancy now, never offered back to him";
  EXPECT_EQ(lines[5], "2\t1") << "the news of his sacking";
  EXPECT_EQ(lines[6], "0") << "his rows at the club are gone";
}

TEST(DriveCareer, ManagerResignsAppliesAndTakesTheJobOffered) {
  const std::string script =
      ManagerAtClub3("14-10-2002") +
      "resign\n"
      "sql SELECT Squadra FROM Utenti WHERE Id=1\n"
      "sql SELECT Futuro FROM Staff WHERE IdStaff=-1\n"
      "sql SELECT Tipo, Utente1 FROM Obiettivi_Allenatori WHERE IdSquadra=3\n"
      // Club 5 lets its coach go and looks for one today.
      "sql UPDATE Staff SET Squadra=0,Futuro=3 WHERE Ruolo=1 AND Squadra=5\n"
      "sql INSERT INTO Obiettivi_Allenatori (IdSquadra,Nazione,Tipo,RepMin,Stipendio,Anni,ProxUpdate) VALUES "
      "(5,1,1,70,180000,2,#10/14/2002#)\n"
      "apply 5\n"
      "sql SELECT Utente1 FROM Obiettivi_Allenatori WHERE IdSquadra=5\n"
      "clubdays 1\n"
      "sql SELECT count(*) FROM News WHERE Utente=1 AND Idform=5 AND Sbloccata=0 AND IdAssociato=5\n"
      "answer 1\n"
      "sql SELECT Squadra FROM Utenti WHERE Id=1\n"
      "sql SELECT Squadra, Futuro, Stipendio FROM Staff WHERE IdStaff=-1\n"
      "sql SELECT count(*) FROM Obiettivi_Allenatori WHERE IdSquadra=5\n"
      "sql SELECT count(*) FROM News WHERE Utente=1 AND Idform=5 AND Sbloccata=0\n"
      "sql SELECT count(*) > 0 FROM AllPers WHERE Utente=1\n"
      "quit\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), 11u) << run.out;
  EXPECT_EQ(lines[0], "0");
  EXPECT_EQ(lines[1], "3") << "a free coach";
  EXPECT_EQ(lines[2], "1\t-1") << "his old club looks for a coach now";
  EXPECT_EQ(lines[3], "1") << "he applied";
  EXPECT_EQ(lines[4], "15-10-2002");
  EXPECT_EQ(lines[5], "1") << "the offer waits on his desk";
  EXPECT_EQ(lines[6], "5");
  EXPECT_EQ(lines[7], "5\t0\t180000");
  EXPECT_EQ(lines[8], "0");
  EXPECT_EQ(lines[9], "0");
  EXPECT_EQ(lines[10], "1");
}

// The coaching jobs screen lists no bench of a club below Serie A2, and no
// application reaches one.
TEST(DriveCareer, NoApplicationToAClubBelowSerieA2) {
  const std::string script =
      ManagerAtClub3("14-10-2002") +
      "resign\n"
      "sql SELECT Nome FROM Squadre WHERE Id IN (30,35) ORDER BY Id\n"
      "sql SELECT Girone FROM Squadre WHERE Id IN (30,35) ORDER BY Id\n"
      "sql INSERT INTO Obiettivi_Allenatori (IdSquadra,Nazione,Tipo,RepMin,Stipendio,Anni,ProxUpdate) VALUES "
      "(30,1,1,60,120000,2,#10/20/2002#),(35,1,1,60,120000,2,#10/20/2002#)\n"
      "goto 504\nsettle\n"
      "cell 1 1 0 0\ncell 1 1 1 0\ncell 1 1 2 0\n"
      "apply 35\n";
  const DriveResult run = RunDrive(script);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("club 35 plays outside Serie A1 and A2 next season"), std::string::npos) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), 7u) << run.out;
  EXPECT_EQ(lines[2], "2");
  EXPECT_EQ(lines[3], "3");
  const std::vector<std::string> listed(lines.begin() + 4, lines.end());
  EXPECT_NE(std::find(listed.begin(), listed.end(), lines[0]), listed.end()) << run.out;
  EXPECT_EQ(std::find(listed.begin(), listed.end(), lines[1]), listed.end()) << run.out;
}

TEST(DriveCareer, CareerRowsRefuseWhatCannotBeDone) {
  const std::string script = ManagerAtClub3("14-10-2002") + "answer 1\n";
  const DriveResult run = RunDrive(script);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("no offer waiting"), std::string::npos) << run.err;
  const DriveResult apply = RunDrive(ManagerAtClub3("14-10-2002") + "apply 5\n");
  EXPECT_EQ(apply.exitCode, 2);
  EXPECT_NE(apply.err.find("no open vacancy"), std::string::npos) << apply.err;
}

}  // namespace

// A manager who resigned takes over another club through the driver, whose
// coach goes free as the game's own takeover frees him; the game saved then
// and loaded from the main menu has him at that club.
TEST(DriveCareer, ASaveAfterATakeoverLoadsWithTheClubTakenOver) {
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 6\nnewcareer 1\nresign\ntakeover 5 1\ninvariants\n"
      // The toolbar's Salva, the save named, then the main menu's Carica partita.
      "goto 100\nsettle\nclick 25 425\nsettle\nclick 90 218\nsettle\nclick 485 455\nkey Presa\n"
      "click 246 491\nsettle\ngoto 50\nsettle\nclick 247 480\nsettle\nclick 300 140\nsettle\n"
      "click 580 555\nsettle\nscreen\nsql SELECT Squadra FROM Utenti WHERE Id=1\n"
      "sql SELECT Squadra FROM Staff WHERE IdStaff=-1\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(DriveLines(run.out), (std::vector<std::string>{"invariants ok", "100", "5", "5"})) << run.out;
}

namespace {

namespace fs = std::filesystem;

// The save through the screens, the message shown; then the main menu's
// Carica partita, the first save listed, Carica, the message shown and the
// screen.
std::string SaveAndLoad(const std::string& name) {
  return DriveSaveScript(name) +
         "goto 50\nsettle\nclick 247 480\nsettle\nclick 300 140\nsettle\nclick 580 555\nsettle\nmessage\n"
         "screen\n";
}

// A save of a season's last days moved on to the season that begins in
// `season`, as far as its four dates go (the season's games are over).
void MoveSave(const fs::path& from, const fs::path& to, int season, int days) {
  fs::copy_file(from, to);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(to.c_str(), &db), SQLITE_OK);
  const std::string sql = "UPDATE Salvataggio SET AnnoStagione=" + std::to_string(season) +
                          ", DataOggi=DataOggi+" + std::to_string(days) + ", DataElaborata=DataElaborata+" +
                          std::to_string(days) + ", DataImpegni=DataImpegni+" + std::to_string(days) +
                          ", DataSorteggi=DataSorteggi+" + std::to_string(days);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// A career of two managers, never saved: the driver's check reads the game
// as its save would, with both managers, so that the second one's pending
// game (the first of his Serie A2 calendar) names a manager of the game.
TEST(DriveCareer, AHotSeatCareerIsCheckedWithBothManagersBeforeItsFirstSave) {
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 3013\nnewcareer 36 185\nphase 6 1 2\n"
      "sql INSERT INTO Impegni_utente (Id,Giornata,Competizione,Fase,Girone,Griglia,Casa,Fuori) SELECT "
      "2,Ngiornata,6,Fase,Girone,Griglia,Casa,Fuori FROM CalFra WHERE 185 IN (Casa,Fuori) ORDER BY Ngiornata "
      "LIMIT 1\n"
      "sql SELECT count(*) FROM Impegni_utente WHERE Id=2\ninvariants\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"1", "1", "invariants ok"}));
}

// The world's last seasons: every save the game writes there loads again
// (the contracts made at the last rollover end by the last 1 July a save may
// hold), and the days stop on the last day of the last season with a notice,
// where the player still saves and loads.
TEST(DriveCareer, TheLastSeasonStopsTheDaysAndEverySaveOfItLoads) {
  const fs::path dir = DriveScratchDir();
  const fs::path saves = dir / "user" / "tarvola" / "Saves";
  const DriveResult first = RunDrive(
      "frames 2\nkey x\nsettle\nseed 5\nnewcareer 3\nautoplay 358\n" + SaveAndLoad("Giugno"), {}, dir);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const fs::path june = dir / "Giugno.sav";
  fs::rename(saves / "Giugno.sav", june);
  fs::remove(saves / "Giugno.dat");

  // From the last days of season 9996 across the rollover into the last season.
  MoveSave(june, saves / "Nona.sav", 9996, 2919749);
  const DriveResult rollover = RunDrive(
      "frames 2\nkey x\nsettle\nclick 247 480\nsettle\nclick 300 140\nsettle\nclick 580 555\nsettle\n"
      "message\nautoplay 14\necho estate\nstate\n" +
          SaveAndLoad("Dopo") +
          "sql SELECT CAST(max(m) AS INTEGER) FROM (SELECT max(FineContratto) AS m FROM Giocatori UNION ALL "
          "SELECT max(FineContratto) FROM Staff)\n",
      {}, dir);
  ASSERT_EQ(rollover.exitCode, 0) << rollover.err;
  std::vector<std::string> lines = DriveLines(rollover.out);
  auto mark = std::find(lines.begin(), lines.end(), "estate");
  ASSERT_TRUE(lines.end() - mark == 6) << rollover.out;
  EXPECT_EQ(lines[0], "0");
  EXPECT_EQ(mark[1].substr(16, 11), "season 9997") << rollover.out;
  EXPECT_EQ(std::vector<std::string>(mark + 2, mark + 5), (std::vector<std::string>{"0", "0", "100"}))
      << rollover.err;
  EXPECT_EQ(mark[5], std::to_string(static_cast<int>(DateSerialFromParts(1, 7, 9998))));

  // From the last days of the last season to its last day.
  fs::remove_all(saves);
  fs::create_directories(saves);
  MoveSave(june, saves / "Decima.sav", 9997, 2919749 + 365);
  const DriveResult last = RunDrive(
      "frames 2\nkey x\nsettle\nclick 247 480\nsettle\nclick 300 140\nsettle\nclick 580 555\nsettle\n"
      "message\nautoplay 30\necho fermo\nmessage\nclick 400 378\nsettle\nendturn\nmessage\n"
      "click 400 378\nsettle\n" +
          SaveAndLoad("Alla") + "state\n",
      {}, dir);
  ASSERT_EQ(last.exitCode, 0) << last.err;
  lines = DriveLines(last.out);
  mark = std::find(lines.begin(), lines.end(), "fermo");
  ASSERT_TRUE(mark != lines.begin() && lines.end() - mark == 8) << last.out;
  EXPECT_EQ(lines[0], "0");
  const std::string stop = "date 30-06-9998 season 9997 manager 1 result 5 screen 100";
  EXPECT_EQ(mark[-1], stop);
  EXPECT_EQ(std::vector<std::string>(mark + 1, mark + 7),
            (std::vector<std::string>{"7009", stop, "7009", "0", "0", "100"}))
      << last.out;
  EXPECT_EQ(mark[7].substr(0, 27), "date 30-06-9998 season 9997");
}

}  // namespace
