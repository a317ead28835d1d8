// The club screens played through the whole program by tarvola-drive: opened
// from the toolbar's Dirigenza menu, a favourite club picked on the map, and
// the resignation from the profile to the database.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

constexpr char kCareer[] =
    "frames 2\nkey x\nsettle\n"
    "seed 5\n"
    "newcareer 3\n";

constexpr char kManagementMenu[] = "click 25 375\nsettle\n";
std::string MenuItem(int item) {
  return std::string(kManagementMenu) + "click 90 " + std::to_string(218 + 22 * item) + "\nsettle\nscreen\n";
}

TEST(ClubScreensDrive, StaffHonoursConfidenceProfileAndResignation) {
  const std::filesystem::path dir = DriveScratchDir();
  auto shot = [&](const char* name) { return "shot " + (dir / name).string() + "\n"; };
  const DriveResult run = RunDrive(
      std::string(kCareer) +
          // 601: the club's name and the manager as head coach.
          MenuItem(0) + "label 1 8\nlabel 1 2\n" + shot("601.png") +
          // 603: board 64, players 64, fans 95.
          "sql UPDATE Squadre SET FiduciaDIR=64, FiduciaGIOC=64, FiduciaTIF=95 WHERE Id=3\n" + MenuItem(2) +
          "label 1 1\nlabel 1 4\nlabel 1 5\nlabel 1 6\n" + shot("603.png") +
          // 602: a promotion of the manager's, a European cup of the club's.
          "sql INSERT INTO Palmares (IdPersona, Evento, Anno, Giocatore, Utente, IdSquadra, Girone) "
          "VALUES (-1, 1, 2001, 0, 1, 3, 2)\n"
          "sql INSERT INTO Palmares_Sq (IdSquadra, Evento, Anno, IdAllenatore, Girone) VALUES (3, 13, 2000, "
          "-1, 1)\n" +
          MenuItem(1) + "listcell 1 1 0 0\nlistcell 1 1 0 1\nlistcell 1 1 0 2\nlistcell 1 1 1 0\n" +
          shot("602a.png") + "click 690 181\nsettle\nlistcell 1 2 0 0\nlistcell 1 2 0 1\nlistcell 1 2 0 2\n" +
          shot("602b.png") +
          // 604: favourite club 1 picked on the map's first list.
          MenuItem(3) +
          "label 1 7\nlabel 1 12\nclick 511 215\nsettle\nclick 460 375\nsettle\nframes 5\nlabel 1 11\n" +
          "sql SELECT SqLove FROM Utenti WHERE Id=1\n" + shot("604.png") +
          // Dimissioni: Annulla changes nothing, OK resigns.
          "click 409 486\nsettle\nmessage\nclick 454 378\nsettle\nsql SELECT Squadra FROM Utenti WHERE Id=1\n"
          "click 409 486\nsettle\nclick 346 378\nsettle\nlabel 1 7\nlabel 1 8\nlabel 1 9\n"
          "sql SELECT Squadra FROM Utenti WHERE Id=1\n"
          "sql SELECT count(*) FROM Obiettivi_Allenatori WHERE IdSquadra=3\n" +
          shot("604b.png") +
          // Staff and Gradimento now answer with message 15.
          kManagementMenu + "click 90 218\nsettle\nmessage\nclick 400 378\nsettle\n" + kManagementMenu +
          "click 90 262\nsettle\nmessage\nquit\n",
      {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> expected = {
      "601",
      "Polisportiva Roverano",
      "Manager 1",
      "603",
      "64%",
      "La dirigenza non \u00e8 del tutto contenta di come stanno andando le cose: vorrebbero vedere "
      "modifiche "
      "in alcuni aspetti della tua gestione, al fine di continuare serenamente la collaborazione.",
      "Lo spogliatoio non \u00e8 pi\u00f9 unito nel difenderti e darti fiducia. Alcuni giocatori si "
      "lamentano "
      "del tuo operato.",
      "I tifosi sono felicissimi di averti alla guida della squadra e sperano che tu rimanga al timone "
      "ancora a "
      "lungo.",
      "602",
      "2001-2002",
      "Promozione in Serie A1",
      "Polisportiva Roverano",
      "",  // no second honour
      "2000-2001",
      "Coppa Europa",
      "Manager 1",
      "604",
      "Polisportiva Roverano",
      "----------",
      "Atletico Feltrano",  // club 7, the first of the map's first list
      "7;0;0",
      "6001",
      "3",  // Annulla
      "<Nessuna Squadra>",
      "-----",
      "-----",
      "0",
      "1",  // club 3's vacancy
      "15",
      "15",
  };
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  for (const char* name : {"601.png", "602a.png", "602b.png", "603.png", "604.png", "604b.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
}

}  // namespace
