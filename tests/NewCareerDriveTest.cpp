// A new career as a player makes it, driven headless by tarvola-drive: the
// main menu, two managers, their clubs (through the team picker, or their
// first job offers), a friendly, the desk, both turns ended, a save from the
// toolbar, the way out to the main menu and the load of that save. A screenshot at each step.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// Step 7 sped up: Inizia and Auto for the Coppa Europa, Avanti and Auto for
// the Super Lega, then Avanti to the friendlies.
constexpr char kCupDraw[] =
    "click 454 503\nclick 554 503\nframes 40\nclick 540 560\nsettle\nclick 554 503\nframes 40\n"
    "click 540 560\nsettle\n";

namespace fs = std::filesystem;

// Past the intro to the menu, Nuova partita, two managers entered.
constexpr char kTwoManagers[] =
    "seed 7\nframes 2\nkey x\nsettle\n"
    "click 240 155\nsettle\n"
    "click 600 170\nkey Mario\nclick 600 195\nkey Rossi\n"
    "click 250 222\nsettle\n"
    "click 600 170\nkey Luca\nclick 600 195\nkey Bianchi\nframes 12\n";

std::string Shot(const fs::path& dir, const std::string& name) {
  return "frames 2\nshot " + (dir / name).string() + "\n";
}

TEST(NewCareerDrive, FromTheMenuToTheDeskThenSavedAndLoadedBack) {
  const fs::path dir = DriveScratchDir();
  std::string script = kTwoManagers;
  script += "click 207 337\n";  // no job offers: the clubs come from the team picker
  script += Shot(dir, "1-managers.png");
  script += "click 540 560\nsettle\nscreen\n";
  script += "click 734 152\nsettle\nclick 485 374\nsettle\n";  // manager 1: an Italian A1 club
  script += "click 280 160\nsettle\nclick 734 152\nsettle\nclick 508 345\nsettle\nclick 485 374\nsettle\n";
  script += Shot(dir, "2-clubs.png");
  script += "click 540 560\nsettle\nscreen\n";  // the jersey numbers
  script += "click 409 508\nsettle\n";          // Auto for manager 1
  script += Shot(dir, "2b-numbers.png");
  script += "click 540 560\nsettle\nclick 409 508\nsettle\nclick 540 560\nsettle\nscreen\n";  // the sponsor
  script += "click 400 221\nsettle\n";  // manager 2's A2 club signs the first offer
  script += Shot(dir, "2c-sponsor.png");
  script += "click 540 560\nsettle\nscreen\n";  // the European groups are drawn: the cup draw
  script += "click 454 503\nframes 5\n";
  script += Shot(dir, "2d-cup-draw.png");
  script += "click 554 503\nframes 40\nclick 540 560\nsettle\nclick 554 503\nframes 40\n";
  script += Shot(dir, "2e-super-lega.png");
  script += "click 540 560\nsettle\nscreen\n";  // the friendlies
  // Saturday 10 August, against the second club of manager 1's league.
  script += "click 667 228\nclick 709 398\nsettle\nclick 485 389\nsettle\nclick 590 495\nsettle\n";
  script += "label 1 1\nlabel 1 2\nlabel 1 12\n";
  script += Shot(dir, "3-friendlies.png");
  script += "click 540 560\nsettle\nscreen\n";  // Procedi: the season starts, the desk
  script += Shot(dir, "4-desk.png");
  script += "endturn\nendturn\n";  // both managers end the day: the game moves on
  script += Shot(dir, "5-next-day.png");
  script += "click 25 425\nsettle\nclick 90 218\nsettle\nscreen\n";  // Opzioni > Salva
  script += "click 485 455\nkey Partita 1\nclick 246 491\nsettle\ncell 1 1 0 0\ncell 1 1 1 0\n";
  script += Shot(dir, "6-saved.png");
  script += "click 90 262\nsettle\nmessage\nclick 345 377\nsettle\nscreen\n";  // Opzioni > Esci
  script += "click 247 480\nsettle\nclick 300 140\nsettle\n";                  // Carica partita, the card
  script += "label 1 1\nlabel 1 2\nlabel 1 3\nlabel 1 4\nlabel 1 5\nlabel 1 10\n";
  script += Shot(dir, "7-card.png");
  script += "click 580 555\nsettle\nscreen\n";  // Carica
  script +=
      "sql SELECT Utenti.Id, Utenti.Nome, Squadre.IdCampionato, Squadre.Girone FROM Utenti, Squadre WHERE "
      "Squadre.Id=Utenti.Squadra ORDER BY Utenti.Id\n";
  script += "sql SELECT DataOggi, NUtenti FROM Salvataggio\n";
  script += "sql SELECT count(*) FROM Amichevoli\nstate\n";
  script += Shot(dir, "8-loaded.png");
  const DriveResult run = RunDrive(script, {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> out = DriveLines(run.out);
  const std::vector<std::string> expected = {"2",
                                             "5",
                                             "6",
                                             "7",
                                             "8",
                                             "Atletico Feltrano",
                                             "Atletico Villanera",
                                             "sab. 10 agosto '02",
                                             "100",
                                             "date 01-07-2002 season 2002 manager 2 result 0 screen 100",
                                             "date 08-07-2002 season 2002 manager 1 result 2 screen 100",
                                             "701",
                                             "Partita 1",
                                             "",
                                             "10",
                                             "50",
                                             "Partita 1",
                                             "Mario Rossi",
                                             "Serie A1 - Atletico Feltrano",
                                             "Luca Bianchi",
                                             "Serie A2 - Atletico Monteferro",
                                             "Data corrente: lun. 8 luglio '02",
                                             "100",
                                             "1\tMario\t1\t1",
                                             "2\tLuca\t1\t2",
                                             "37445.0\t2",
                                             "1",
                                             "date 08-07-2002 season 2002 manager 1 result 2 screen 100"};
  EXPECT_EQ(out, expected) << run.out;
  for (const char* shot : {"1-managers.png", "2-clubs.png", "3-friendlies.png", "4-desk.png",
                           "5-next-day.png", "6-saved.png", "7-card.png", "8-loaded.png"})
    EXPECT_TRUE(fs::exists(dir / shot)) << shot;
}

TEST(NewCareerDrive, TheManagersTakeTheirFirstJobOffers) {
  const fs::path dir = DriveScratchDir();
  std::string script = kTwoManagers;
  script += "click 540 560\nsettle\n";
  script += "click 362 270\nsettle\nclick 280 160\nsettle\nclick 362 270\nsettle\n";  // offer 1 for each
  script += Shot(dir, "offers.png");
  script += "click 540 560\nsettle\n";  // the jersey numbers: Auto and Avanti for each manager
  script += "click 409 508\nsettle\nclick 540 560\nsettle\nclick 409 508\nsettle\nclick 540 560\nsettle\n";
  script +=
      "click 400 221\nsettle\nclick 400 321\nsettle\nclick 540 560\nsettle\n";  // two A2 clubs: sponsors
  script += kCupDraw;
  script += "click 540 560\nsettle\nscreen\n";
  script +=
      "sql SELECT count(DISTINCT Squadra) FROM Utenti WHERE Squadra IN (SELECT Id FROM Squadre WHERE "
      "(Girone=2 AND IdCampionato BETWEEN 1 AND 3) OR (Girone=1 AND IdCalendario>=12 AND IdCampionato "
      "BETWEEN 4 AND 6))\n";
  script +=
      "sql SELECT count(*) FROM Staff WHERE IdStaff<0 AND Ruolo=1 AND Squadra=(SELECT Squadra FROM Utenti "
      "WHERE Id=-IdStaff)\n";
  const DriveResult run = RunDrive(script, {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "100\n2\n2\n");
}

}  // namespace
