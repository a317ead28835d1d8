// The squad and market screens played through the whole program by
// tarvola-drive: opened from the toolbar and clicked as a player would.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// Toolbar clicks: the menu buttons, and the items of the menu shown.
constexpr char kSquadMenu[] = "click 25 225\nsettle\n";
constexpr char kMarketMenu[] = "click 25 275\nsettle\n";
std::string MenuItem(int item) {
  return "click 90 " + std::to_string(218 + 22 * item) + "\nsettle\nscreen\n";
}

void ExpectLines(const DriveResult& run, const std::vector<std::string>& expected) {
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
}

// A starter left out (an injured centre) keeps his role until the line-up is
// chosen again: the player put in his place is the one the court drawing
// names, also when the screen is opened again.
TEST(SquadScreensDrive, TheCourtNamesTheStarterPutInALeftOutStartersPlace) {
  const DriveResult run =
      RunDrive(std::string(kDriveOctoberCareer) +
               // The starting centre, left out, listed first.
               "sql UPDATE Giocatori SET Scelto=0, Ruolo=1, Generale=99 WHERE IdSquadra=1 AND Titolare=5\n" +
               kSquadMenu + MenuItem(0) + "click 300 255\nclick 342 496\nlabel 1 12\n" +
               "sql SELECT Cognome FROM Giocatori WHERE IdSquadra=1 AND Titolare=5 AND Scelto\n"
               "goto 100\nsettle\n" +
               kSquadMenu + MenuItem(0) + "label 1 12\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), 5u) << run.out;
  EXPECT_FALSE(lines[2].empty());
  EXPECT_EQ(lines[1], lines[2]) << "the centre's place names the player put in it";
  EXPECT_EQ(lines[4], lines[2]) << "and again when the screen is opened again";
}

TEST(SquadScreensDrive, CallUpTrainingSetsSchemesAndInfirmary) {
  const std::filesystem::path dir = DriveScratchDir();
  const std::string squad =
      "sql SELECT Giocatori.IdGiocatore, Titolare, Scelto FROM Giocatori,StatoGiocatori WHERE "
      "StatoGiocatori.IdGiocatore=Giocatori.IdGiocatore AND Giocatori.IdSquadra=1 ORDER BY Ruolo, Generale "
      "DESC, "
      "Giocatori.Cognome LIMIT 3\n";
  const std::string plan =
      "sql SELECT Giorno, Es1 FROM Allenamenti WHERE Utente=1 AND Es1<>0 ORDER BY Giorno\n";
  const DriveResult run = RunDrive(
      std::string(kDriveOctoberCareer) + "sql UPDATE Giocatori SET Titolare=0, Scelto=0 WHERE IdSquadra=1\n" +
          // 401: row 1 called up as PM and released, row 2 becomes the PM,
          // row 3 (selected) goes to reserve place 6.
          kSquadMenu + MenuItem(0) +
          "click 214 237\nclick 214 237\nclick 214 255\nclick 300 275\nclick 374 496\n" + squad +
          "label 1 8\nlabel 1 7\nshot " + (dir / "401.png").string() + "\n" +
          // 402: the first exercise by name on Monday and Sunday; saved as
          // "Piano A", Monday cleared, the set loaded back.
          kSquadMenu + MenuItem(1) + "click 260 202\nclick 417 195\nclick 417 477\nclick 241 464\n" + plan +
          "click 617 489\nclick 650 410\nkey Piano A\nclick 617 489\nsettle\ncell 1 2 0 0\n"
          "click 241 439\nclick 417 195\nclick 241 489\n" +
          plan + "click 617 439\nclick 260 202\nclick 617 439\n" + plan + "shot " +
          (dir / "402.png").string() + "\n" +
          // 403: the third attack scheme, third in the training list,
          // moved to place 2; then its preview played.
          kSquadMenu + MenuItem(2) +
          "click 350 427\nclick 260 232\nclick 241 411\ncell 1 1 2 0\n"
          "sql SELECT Nome, Frequenza1 FROM Schemi WHERE Tipo=1 AND Frequenza1>0 ORDER BY Frequenza1 DESC\n"
          "click 241 464\nframes 30\nshot " +
          (dir / "403.png").string() +
          "\n"
          // 404: an injury written with sql, half way through its ten days, and an
          // archived one.
          "sql INSERT INTO Infermeria (IdInfermeria, IdGiocatore, IdInfortunio, DataInizio, DataFine, "
          "DataPrevisione, Archiviato) VALUES (1, 5, 1, #10/10/2002#, #10/20/2002#, #10/24/2002#, 0)\n"
          "sql INSERT INTO Infermeria (IdInfermeria, IdGiocatore, IdInfortunio, DataInizio, DataFine, "
          "DataPrevisione, Archiviato) VALUES (2, 9, 2, #09/01/2002#, #09/12/2002#, 0, -1)\n" +
          kSquadMenu + MenuItem(3) +
          "click 300 227\nlabel 1 1\nlabel 1 2\nlabel 1 3\nlabel 1 5\nlabel 1 6\n"
          // The archived injuries: the state box's second item.
          "click 610 184\nsettle\nclick 540 217\nsettle\ncell 1 1 0 1\nclick 300 227\nlabel 1 2\nlabel 1 3\n"
          "shot " +
          (dir / "404.png").string() + "\nquit\n",
      {}, dir);
  ExpectLines(run, {
                       "401",
                       "5\t0\t0",   // released
                       "9\t1\t-1",  // the PM
                       "8\t0\t-1",  // a reserve
                       "Pagano",    // the PM on the court
                       "Zanella P. (G)",
                       "402",
                       "1\t11",
                       "7\t11",
                       "Piano A",
                       "7\t11",
                       "1\t11",
                       "7\t11",
                       "403",
                       "Flex",
                       "Pick and roll centrale\t5",
                       "Flex\t4",  // moved up from place 3, which empties
                       "Post basso\t2",
                       "Isolamento\t1",
                       "404",
                       "Distorsione alla caviglia",
                       "Circa 2 settimane",
                       "50%",
                       "Bassi Paolo",
                       "",  // "Nessun infortunio!" hidden
                       "Pagano C.",
                       "gio. 12 settembre '02",  // its end date
                       "Archiviato!",
                   });
  EXPECT_EQ(DriveReadFile(dir / "user/tarvola/Saves/Piano A.all").size(), 100u);
  for (const char* shot : {"401.png", "402.png", "403.png", "404.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
}

TEST(SquadScreensDrive, ApplyingForABenchAndTheMonthsDeals) {
  const std::filesystem::path dir = DriveScratchDir();
  const DriveResult run = RunDrive(
      std::string(kDriveOctoberCareer) +
          "sql INSERT INTO Obiettivi_Allenatori (IdSquadra, Tipo, ProxUpdate) VALUES (3, 1, #11/25/2002#)\n"
          "sql INSERT INTO Trattative (Mittente, Destinatario, RIC1, OFFSoldi, Progresso, LastUpdate) VALUES "
          "(2, 3, 30, 250000, 100, #10/12/2002#)\n" +
          // 504: club 3's vacancy chosen, then the application, which club 1's
          // president, fans and players hear of (a president flexible enough to
          // speak up without letting it pass, and a seed under which they speak).
          "sql UPDATE Staff SET Flessibilita=70 WHERE Ruolo=4 AND Squadra=1\n"
          "seed 22\nsql DELETE FROM News WHERE Utente=1\n" +
          kMarketMenu + MenuItem(3) +
          "cell 1 1 0 0\ncell 1 1 0 2\nclick 300 257\nlabel 1 3\nlabel 1 6\nlabel 1 7\nclick 516 491\n"
          "sql SELECT IdSquadra, Utente1, Utente2 FROM Obiettivi_Allenatori\nlabel 1 7\n"
          "sql SELECT count(*) FROM News WHERE Utente=1\n"
          "sql SELECT FiduciaDIR, FiduciaTIF, FiduciaGIOC FROM Squadre WHERE Id=1\nshot " +
          (dir / "504.png").string() + "\n" +
          // 503: October's deals.
          kMarketMenu + MenuItem(2) +
          "cell 1 1 0 0\ncell 1 1 0 1\ncell 1 1 0 2\ncell 1 1 1 1\ncell 1 1 1 2\ncell 1 1 2 0\nlabel 1 "
          "1\nshot " +
          (dir / "503.png").string() + "\nquit\n",
      {}, dir);
  ExpectLines(run, {
                       "504", "Polisportiva Roverano", "Disponibile da subito", "Polisportiva Roverano",
                       "tra 1 mese", "Nessuno", "3\t1\t0",
                       "",            // an applicant now: "Nessuno" hidden
                       "2",           // the president and the fans speak up
                       "67\t52\t73",  // and their confidence falls (79, 71, 73 before)
                       "503", "12-10-2002", "Libertas Roccamora (A1)", "Polisportiva Roverano (A1)",
                       "\xE2\x82\xAC 250.000", "Zanetti D.",
                       "",  // one deal of two lines
                       "",  // "Nessuno scambio concluso" hidden
                   });
  for (const char* shot : {"503.png", "504.png"}) EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
}

}  // namespace
