// The negotiations screen played through the driver: a bid of the manager's
// club waiting for his meeting, a player's talk waiting for the agent's, and
// a bid received that he cancels.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// The new career's talks cleared, and the test's own written in their place.
constexpr char kTalks[] =
    "sql DELETE FROM Trattative\n"
    "sql DELETE FROM TrattativeContratti\n"
    // 901: club 1 asks club 2 for its first player, offering its own first
    // player and money; club 2 waits for a meeting.
    "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, OFF1, OFFSoldi, "
    "Progresso, "
    "DataInizio, LastUpdate, ProxUpdate) VALUES (901, 1, 2, 1, (SELECT MIN(IdGiocatore) FROM Giocatori WHERE "
    "IdSquadra=2), (SELECT MIN(IdGiocatore) FROM Giocatori WHERE IdSquadra=1), 250000, 3, #10/12/2002#, "
    "#10/12/2002#, #10/12/2002#)\n"
    "sql INSERT INTO TrattativeContratti (IDTrattativa, IDGiocatore, IDSquadra, IDSquadraAttuale, Status, "
    "Stipendio, Anni, Clausola, Incontri, Progresso) VALUES (901, (SELECT MIN(IdGiocatore) FROM Giocatori "
    "WHERE "
    "IdSquadra=2), 1, 2, 2, 120000, 3, 1, 0, 2)\n"
    // 902: club 3 asks club 1 for its first player.
    "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, Progresso, DataInizio, "
    "LastUpdate, ProxUpdate) VALUES (902, 3, 1, 1, (SELECT MIN(IdGiocatore) FROM Giocatori WHERE "
    "IdSquadra=1), "
    "1, #10/13/2002#, #10/13/2002#, #10/20/2002#)\n";

TEST(NegotiationsDrive, MeetingsAndCancelOnTheNegotiationsScreen) {
  const auto dir = DriveScratchDir();
  const DriveResult run =
      RunDrive(std::string(kDriveOctoberCareer) + kTalks +
                   "click 25 275\nsettle\nclick 90 218\nsettle\nscreen\n"
                   // The grid by state: 902 evaluating, then 901 waiting for a meeting.
                   "cell 1 1 0 0\ncell 1 1 0 1\ncell 1 1 0 2\ncell 1 1 0 4\ncell 1 1 1 3\ncell 1 1 1 4\n"
                   // 901 chosen: its sentence and money; the meeting proposed.
                   "click 300 202\nlabel 1 7\nlabel 1 8\nclick 260 494\ncell 1 1 1 4\n"
                   "sql SELECT Progresso, ProxUpdate > #10/15/2002# FROM Trattative WHERE ID=901\nlabel 1 7\n"
                   // The requested player's talk, then the agent's meeting.
                   "click 300 394\nlabel 1 2\nlabel 1 3\nlabel 1 4\nlabel 1 5\nlabel 1 6\nclick 540 494\n"
                   "sql SELECT Progresso FROM TrattativeContratti WHERE IDTrattativa=901\nlabel 1 6\n"
                   // An empty row of the offered list keeps the choice.
                   "click 300 307\nlabel 1 1\n"
                   "shot " +
                   (dir / "501.png").string() +
                   "\n"
                   // 902, received: cancelled through the question.
                   "click 300 187\nlabel 1 7\nclick 390 494\nsettle\noverlay\nclick 346 378\nsettle\n"
                   "sql SELECT Progresso FROM Trattative WHERE ID=902\nlabel 1 7\ncell 1 1 1 4\nquit\n",
               {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> expected = {
      "501",
      "SCAMBIO",
      "Polisportiva Roverano ",
      "Polisportiva Castelvento",
      "VALUTAZIONE",
      "12-10-2002",
      "INCONTRO",
      "La Libertas Roccamora attende che la Polisportiva Castelvento proponga un incontro per proseguire la "
      "trattativa.",
      "\xE2\x82\xAC 250.000",
      "INCONTRO",  // now state 2
      "2\t1",
      "La Polisportiva Castelvento e la Libertas Roccamora si incontreranno nei prossimi giorni per "
      "continuare la "
      "trattativa.",
      "Titolare",
      "\xE2\x82\xAC 120.000",
      "3",
      "SI",
      "Nicol\xC3\xB2 Carbone attende che la Polisportiva Castelvento proponga un incontro per discutere del "
      "contratto",
      "1",
      "Nicol\xC3\xB2 Carbone e la Polisportiva Castelvento si incontreranno nei prossimi giorni per "
      "trattare.",
      "Nicol\xC3\xB2 Carbone",
      // 902, where the manager's club is the receiver.
      "La Polisportiva Castelvento sta valutando l'offerta della Polisportiva Roverano.",
      "2",  // the question
      "95",
      "La Polisportiva Castelvento ha abbandonato in extremis la trattativa.",
      "FALLITA",
  };
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  EXPECT_TRUE(std::filesystem::exists(dir / "501.png"));
}

}  // namespace

namespace {

// The scouting screen: the first scout sent on a search and recalled.
TEST(NegotiationsDrive, ScoutSearchAndRecall) {
  const auto dir = DriveScratchDir();
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 5\nnewcareer 1\ntoday 15-10-2002\nsql DELETE FROM Scouting\n"
      "click 25 275\nsettle\nclick 90 240\nsettle\nscreen\nlabel 1 1\nlabel 1 2\n"
      "click 271 479\nlabel 1 1\nlabel 1 2\n"
      "sql SELECT count(*), min(TipoRicerca), min(Ruolo) FROM Scouting\nshot " +
          (dir / "502.png").string() +
          "\n"
          "click 401 479\nlabel 1 1\nlabel 1 2\nsql SELECT count(*) FROM Scouting\nquit\n",
      {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> expected = {
      "502",        "-----",  "-----",    // no search yet
      "16-10-2002", "Attiva", "1\t1\t1",  // the manager's league, playmakers, from tomorrow
      "-----",      "-----",  "0",        // recalled
  };
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  EXPECT_TRUE(std::filesystem::exists(dir / "502.png"));
}

}  // namespace

namespace {

// The player search: a surname prefix, then the same prefix for centres only.
TEST(NegotiationsDrive, PlayerSearchBySurname) {
  const auto dir = DriveScratchDir();
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 5\nnewcareer 1\ntoday 15-10-2002\n"
      "click 25 275\nsettle\nclick 90 306\nsettle\nscreen\n"
      "click 300 215\nkey Barn\nclick 471 214\ncell 1 1 0 0\ncell 1 1 0 1\ncell 1 1 0 2\ncell 1 1 0 3\n"
      "sql SELECT count(*) FROM Giocatori WHERE Cognome LIKE 'Barn%'\n"
      // Centres only (the role list's last item), by Enter in the field.
      "click 540 185\nclick 480 289\nclick 300 215\nkey \\n\ncell 1 1 0 1\n"
      "sql SELECT count(*) FROM Giocatori WHERE Cognome LIKE 'Barn%' AND Ruolo=5\n"
      "click 300 262\nshot " +
          (dir / "505.png").string() + "\nquit\n",
      {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> expected = {
      "505",
      "Barnes Scott",  // the first found, his role, club and division
      " AG ",
      "Libertas Roccamora",
      "A1",
      "8",  // the first of 8 by surname
      " C ",
      "2",  // two centres among them
  };
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  EXPECT_TRUE(std::filesystem::exists(dir / "505.png"));
}

}  // namespace

namespace {

// A contract meeting with a free agent from the desk's request: the opening
// words and requests, an offer too low (its terms kept with the talk), then
// the manager walks away and closes the pop-up.
TEST(NegotiationsDrive, ContractMeetingToItsEnd) {
  const auto dir = DriveScratchDir();
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 5\nnewcareer 1\ntoday 15-10-2002\n"
      "sql DELETE FROM TrattativeContratti\n"
      "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, Progresso, DataInizio, "
      "LastUpdate, ProxUpdate) VALUES (903, 1, 0, 2, 3112, 50, #10/12/2002#, #10/12/2002#, #10/12/2002#)\n"
      "sql INSERT INTO TrattativeContratti (IDTrattativa, IDGiocatore, IDSquadra, IDSquadraAttuale, Status, "
      "Stipendio, Anni, Clausola, Incontri, Progresso) VALUES (903, 3112, 1, 0, 0, 0, 0, 0, 0, 2)\n"
      "popup 1 0 3112 903\nsettle\noverlay\nlabel 6 1\nlabel 6 2\nlabel 6 3\nlabel 6 4\nlabel 6 5\nlabel 6 "
      "6\n"
      "shot " +
          (dir / "contract.png").string() +
          "\nclick 514 473\nlabel 6 7\n"
          "sql SELECT Status, Stipendio, Anni, Clausola, Progresso FROM TrattativeContratti\n"
          "click 394 473\nlabel 6 7\nclick 654 114\nsettle\noverlay\n"
          "sql SELECT Progresso FROM TrattativeContratti\nquit\n",
      {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> expected = {
      "6",
      "Polisportiva Castelvento",
      "Adrian Gomez",
      "Panchinaro",
      "\xE2\x82\xAC 210.000",
      "1",
      "No",
      "Uno stipendio di 0 Euro \xC3\xA8 troppo basso. Il mio assistito non scender\xC3\xA0 molto sotto "
      "210.000 "
      "Euro.",
      "2\t0\t1\t0\t2",  // the offer's terms, the talk still open
      "Prendiamo atto della sua decisione. Adrian Gomez guarder\xC3\xA0 altrove.",
      "0",   // closed
      "93",  // withdrawn
  };
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  EXPECT_TRUE(std::filesystem::exists(dir / "contract.png"));
}

}  // namespace
