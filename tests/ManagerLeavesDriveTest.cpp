// A manager who leaves his club, by resigning or sacked by his board, leaves
// its business to it: the messages that waited for his answer are closed, so
// his turn ends, and the club, a computer club now, answers the bid he had
// received, meets the players he kept waiting and drops his renewal talks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// Two managers (slot 1 at club 1, slot 2 at club 2) on 14 January 2003.
// Manager 1 bids 10,000 for player 14 of club 2 through the pop-up and ends
// his turn. Manager 2 has talks of his own: his bid 910 for a player of club 3
// whose club waits for him to ask for another meeting, the free agent of
// negotiation 911 who waits for him to propose a meeting, the renewal 912 of
// his last player, and on his desk their messages and his board's renewal
// offer, all waiting for his answer.
constexpr char kBusinessAtClub2[] =
    "frames 2\nkey x\nsettle\nseed 5\nnewcareer 1 2\ntoday 14-01-2003\n"
    "popup 0 0 14\nsettle\nclick 365 283\nclick 400 326\nsettle\n"
    "sql INSERT INTO Trattative (Id, Mittente, Destinatario, TipoTrattativa, RIC1, OFFSoldi, Progresso, "
    "DataInizio, LastUpdate) VALUES "
    "(910, 2, 3, 1, (SELECT MIN(IdGiocatore) FROM Giocatori WHERE IdSquadra=3), 100000, 3, #1/10/2003#, "
    "#1/10/2003#), "
    "(911, 2, 0, 2, (SELECT MIN(IdGiocatore) FROM Giocatori WHERE IdSquadra=0), 0, 50, #1/10/2003#, "
    "#1/10/2003#), "
    "(912, 2, 2, 3, (SELECT MAX(IdGiocatore) FROM Giocatori WHERE IdSquadra=2), 0, 50, #1/13/2003#, "
    "#1/13/2003#)\n"
    "sql INSERT INTO TrattativeContratti (IdTrattativa, IdGiocatore, IDSquadra, IdSquadraAttuale, Incontri, "
    "Progresso, LastUpdate, ProxUpdate) SELECT Id, RIC1, 2, 0, 1, 2, #1/10/2003#, 0 "
    "FROM Trattative WHERE Id=911\n"
    "sql INSERT INTO TrattativeContratti (IdTrattativa, IdGiocatore, IDSquadra, IdSquadraAttuale, Incontri, "
    "Progresso, LastUpdate, ProxUpdate) SELECT Id, RIC1, 2, 2, 0, 1, #1/13/2003#, #1/20/2003# "
    "FROM Trattative WHERE Id=912\n"
    "sql INSERT INTO News (Utente, TipoNews, IdForm, DataNews, IdAssociato, IdGiocatore6) "
    "SELECT 2, 1, 4, #1/14/2003#, 910, 0 "
    "UNION ALL SELECT 2, 1, 3, #1/14/2003#, RIC1, Id FROM Trattative WHERE Id IN (911, 912) "
    "UNION ALL SELECT 2, 1, 6, #1/14/2003#, 2, 0\n"
    "sql SELECT count(*) FROM News WHERE Utente=2 AND TipoNews=1 AND NOT Sbloccata\n"
    "endturn\n";

// What stands after he left, then his turn ended, then four days later.
constexpr char kChecks[] =
    "sql SELECT Squadra FROM Utenti WHERE Id=2\n"
    "sql SELECT count(*) FROM News WHERE Utente=2 AND TipoNews=1 AND NOT Sbloccata\n"
    "sql SELECT Progresso, ProxUpdate > #1/14/2003# FROM Trattative WHERE Mittente=1 AND Destinatario=2\n"
    "sql SELECT Progresso, ProxUpdate > #1/14/2003# FROM Trattative WHERE Id=910\n"
    "sql SELECT Progresso, ProxUpdate > #1/14/2003# FROM TrattativeContratti WHERE IdTrattativa=911\n"
    "sql SELECT t.Progresso, c.Progresso FROM Trattative t JOIN TrattativeContratti c ON c.IdTrattativa=t.Id "
    "WHERE t.Id=912\n"
    "endturn\nmessage\n"
    "clubdays 4\n"
    "sql SELECT count(*) FROM Trattative WHERE Destinatario=2 AND Progresso=1\n"
    "sql SELECT count(*) FROM Trattative WHERE Id=912\n"
    "quit\n";

TEST(ManagerLeavesDrive, HisClubsBusinessPassesToTheClub) {
  struct Case {
    const char* name;
    const char* leaving;
    std::vector<std::string> leavingPrints;
    std::string endTurn;  // manager 2's end of turn: the world moves on
    std::string fourDaysOn;
  };
  const Case cases[] = {
      {"resignation",
       "resign\n",
       {},
       "date 16-01-2003 season 2002 manager 1 result 2 screen 100",
       "20-01-2003"},
      // A board that has lost all trust sacks him on its review day.
      {"sacking",
       "sql UPDATE Squadre SET FiduciaTIF=10,FiduciaGIOC=10,FiduciaDIR=10,ProxUpdate=#1/15/2003# WHERE Id=2\n"
       "clubdays 1\n",
       {"15-01-2003"},
       "date 18-01-2003 season 2002 manager 1 result 2 screen 100",
       "22-01-2003"},
  };
  for (const Case& c : cases) {
    const DriveResult run = RunDrive(std::string(kBusinessAtClub2) + c.leaving + kChecks);
    ASSERT_EQ(run.exitCode, 0) << c.name << run.err;
    const std::vector<std::string> afterLeaving = {
        "0",           // he has no club
        "0",           // nothing waits for his answer any more
        "1\t1",        // the bid waits for the club's meeting day
        "2\t1",        // his bid meets club 3 again
        "1\t1",        // the free agent meets the club
        "94\t93",      // his renewal is withdrawn
        c.endTurn,     // his turn ends
        "0",           // with no message
        c.fourDaysOn,  // four days on
        "0",           // the club has answered the bid
        "0",           // the withdrawn renewal is gone
    };
    std::vector<std::string> expected = {
        "5",  // the bid, his bid's meeting, the two contract meetings, the board's offer
        "date 14-01-2003 season 2002 manager 2 result 0 screen 100",
    };
    expected.insert(expected.end(), c.leavingPrints.begin(), c.leavingPrints.end());
    expected.insert(expected.end(), afterLeaving.begin(), afterLeaving.end());
    EXPECT_EQ(DriveLines(run.out), expected) << c.name << "\n" << run.out;
  }
}

}  // namespace

namespace {

// Manager 1 (club 1) bids 10,000 for player 14 of club 2; manager 2 resigns. His
// desk is then put back as a game of an earlier version left it: the bid on
// his desk waiting for his answer, and waiting for him at the club. A free
// agent's talk of club 3 is under way.
constexpr char kBidLeftOnHisDesk[] =
    "frames 2\nkey x\nsettle\nseed 5\nnewcareer 1 2\ntoday 14-01-2003\n"
    "popup 0 0 14\nsettle\nclick 365 283\nclick 400 326\nsettle\nendturn\nresign\n"
    "sql UPDATE Trattative SET Id=900, ProxUpdate=0 WHERE Mittente=1 AND Destinatario=2\n"
    "sql UPDATE News SET Sbloccata=0, IdAssociato=900 WHERE Utente=2 AND IdForm=1\n"
    "sql INSERT INTO Trattative (Id, Mittente, Destinatario, TipoTrattativa, RIC1, Progresso, DataInizio, "
    "LastUpdate) VALUES (901, 3, 0, 2, (SELECT MIN(IdGiocatore) FROM Giocatori WHERE IdSquadra=0), 50, "
    "#1/10/2003#, #1/10/2003#)\n";

// His negotiations screen's first row; the bid's pop-up: Accetta, then the
// close button, which closes it.
constexpr char kHisScreens[] =
    "goto 501\nsettle\ncell 1 1 0 0\n"
    "popup 0 1 900\nsettle\nbutton 6 3\nbutton 6 1\nclick 654 114\nsettle\noverlay\n";

}  // namespace

// A game saved with a bid on the desk of a manager who has left the club it
// was sent to: he can neither answer it nor see the club's talks, and once
// the game is loaded the bid is off his desk and waits for the club's meeting
// day, so both turns end.
TEST(ManagerLeavesDrive, AnOlderSaveHandsHisClubsBidToTheClubWhenLoaded) {
  const DriveResult run = RunDrive(
      std::string(kBidLeftOnHisDesk) + kHisScreens + DriveSaveScript("Vecchia") +
      "goto 50\nsettle\nclick 247 480\nsettle\nclick 300 140\nsettle\nclick 580 555\nsettle\nmessage\n"
      "sql SELECT count(*) FROM News WHERE Utente=2 AND TipoNews=1 AND NOT Sbloccata\n"
      "sql SELECT Progresso, ProxUpdate > #1/14/2003# FROM Trattative WHERE Id=900\n"
      "endturn\nendturn\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(DriveLines(run.out), (std::vector<std::string>{
                                     "date 14-01-2003 season 2002 manager 2 result 0 screen 100",
                                     "",      // no negotiation is his
                                     "0 1",   // no Accetta
                                     "1 1",   // the close button
                                     "0",     // which closes the pop-up
                                     "0",     // saved
                                     "0",     // loaded
                                     "0",     // nothing waits for his answer
                                     "1\t1",  // the bid waits for the club's meeting day
                                     "date 14-01-2003 season 2002 manager 2 result 0 screen 100",
                                     "date 17-01-2003 season 2002 manager 1 result 2 screen 100",
                                 }))
      << run.out;
}
