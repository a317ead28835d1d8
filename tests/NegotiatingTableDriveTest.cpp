// At the negotiating table as a player: the desk's messages lead to the
// pop-up, the meetings run to their end and the messages count as answered;
// a bid found on the player search reaches the negotiations screen; the
// hands-off player of autoplay answers through the same pop-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// No talk left of those the new career opened, and no free agent good enough
// for the computer clubs to chase while the manager talks.
constexpr const char* kNoTalks =
    "sql DELETE FROM Trattative\nsql DELETE FROM TrattativeContratti\nsql DELETE FROM News WHERE Utente=1\n"
    "sql UPDATE Giocatori SET Generale=69 WHERE IdSquadra=0 AND Generale>=70\n";
// The desk built again, so that its inbox shows the messages as they stand.
constexpr const char* kDesk = "goto 501\nsettle\ngoto 100\nsettle\n";
// The first message of the inbox, then the desk's meeting (or offer) button.
constexpr const char* kOpenFirstMessage = "click 300 230\nclick 643 496\nsettle\noverlay\n";
constexpr const char* kClosePopup = "click 654 114\nsettle\noverlay\n";
// Club 2 bids for the first player of the manager's club, and the desk
// holds the message that asks for an answer.
constexpr const char* kBidReceived =
    "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, OFFSoldi, Progresso, "
    "DataInizio, LastUpdate, ProxUpdate) VALUES (904, 2, 1, 1, (SELECT MIN(IdGiocatore) FROM Giocatori WHERE "
    "IdSquadra=1), 50000, 1, #10/15/2002#, #10/15/2002#, 0)\n"
    "sql INSERT INTO News (Testo, TipoNews, DataNews, Letta, IdForm, Utente, Oggetto, IdAssociato, Gruppo, "
    "Sottogruppo, Sezione, Sbloccata) VALUES ('Offerta', 1, #10/15/2002#, 0, 1, 1, 'Offerta ricevuta', 904, "
    "101, 1, 1, 0)\n";

void ExpectRun(const std::string& script, const std::vector<std::string>& expected,
               const std::filesystem::path& dir, const char* career = kDriveOctoberCareer) {
  const DriveResult run = RunDrive(std::string(career) + kNoTalks + script + "quit\n", {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
}

// A bid received: a meeting proposed from the desk; on its day the desk's
// message opens the meeting (the manager is the one asked for a player),
// where he asks for more money and accepts.
TEST(NegotiatingTableDrive, BidReceivedMetAndAccepted) {
  const auto dir = DriveScratchDir();
  const auto shot = [&](const char* name) { return "shot " + (dir / name).string() + "\n"; };
  ExpectRun(std::string(kBidReceived) + kDesk + kOpenFirstMessage + shot("received.png") +
                "click 404 338\nsettle\noverlay\n"
                "sql SELECT Progresso, ProxUpdate > 0 FROM Trattative WHERE ID=904\n"
                "sql SELECT Sbloccata FROM News WHERE IdAssociato=904\n"
                // The meeting is tomorrow: the notice comes with the next day.
                "sql UPDATE Trattative SET ProxUpdate=#10/16/2002# WHERE ID=904\nsql DELETE FROM News WHERE "
                "Utente=1\n"
                "endturn\nsql SELECT IdForm, IdAssociato, Sbloccata FROM News WHERE Utente=1 AND TipoNews=1\n"
                "sql DELETE FROM News WHERE Utente=1 AND NOT (Gruppo=101 AND IdAssociato=904)\n"
                // The meeting's own draws, whatever the world's days drew before it.
                "seed 1\n" +
                kDesk + kOpenFirstMessage + "label 6 1\nlabel 6 2\nlabel 6 3\n" + shot("meeting3.png") +
                // Chiedi soldi, then Accetta.
                "click 474 473\nlabel 6 3\nclick 614 473\nlabel 6 3\n" + shot("meeting3end.png") +
                kClosePopup +
                "sql SELECT Progresso, OFFSoldi FROM Trattative WHERE ID=904\n"
                "sql SELECT COUNT(*) FROM TrattativeContratti WHERE IDTrattativa=904\n"
                "sql SELECT Sbloccata FROM News WHERE IdAssociato=904\n",
            {
                "6",
                "0",  // the meeting proposed closes the pop-up
                "2\t1",
                "-1",
                "date 16-10-2002 season 2002 manager 1 result 2 screen 100",
                "4\t904\t0",
                "6",
                "Libertas Roccamora",
                "Polisportiva Castelvento",
                "Sar\xC3\xB2 diretto, signor 1: la Libertas Roccamora vuole Valerio Ferri e mette sul piatto "
                "\xE2\x82\xAC 50.000. Credo sia un'offerta seria.",
                "Abbiamo rivisto la nostra proposta: per Valerio Ferri siamo pronti a offrirvi \xE2\x82\xAC "
                "130.000. "
                "Mi sembra un passo importante verso di voi.",
                // One player sold for money: no "players" and their agents.
                "Siamo felici che abbia accettato. Stringiamoci la mano: adesso si tratta l'ingaggio con chi "
                "cambia "
                "maglia.",
                "0",
                "50\t130000",  // the revised money is the deal's
                "1",
                "-1",
            },
            dir);
  for (const char* name : {"received.png", "meeting3.png", "meeting3end.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
}

// A bid received accepted at once from the desk: the clubs agree and the
// player's contract talk with his new club opens.
TEST(NegotiatingTableDrive, BidReceivedAcceptedFromTheDesk) {
  ExpectRun(std::string(kBidReceived) + kDesk + kOpenFirstMessage + "click 404 368\nsettle\noverlay\n" +
                "sql SELECT Progresso FROM Trattative WHERE ID=904\n"
                "sql SELECT IDGiocatore = (SELECT MIN(IdGiocatore) FROM Giocatori WHERE IdSquadra=1), "
                "IDSquadra, IDSquadraAttuale FROM TrattativeContratti WHERE IDTrattativa=904\n"
                "sql SELECT Sbloccata FROM News WHERE IdAssociato=904\n",
            {"6", "0", "50", "1\t2\t1", "-1"}, DriveScratchDir());
}

// A player of another club found on the player search, his card opened
// from the header, the bid sent through the club face; on the negotiations
// screen the bid waits, the manager proposes a meeting, and on its day the
// desk's message takes him to it, where he raises the money and offers.
TEST(NegotiatingTableDrive, BidFromThePlayerSearchToItsMeeting) {
  const auto dir = DriveScratchDir();
  const auto shot = [&](const char* name) { return "shot " + (dir / name).string() + "\n"; };
  const std::string toMarket = "click 25 275\nsettle\n";
  ExpectRun(
      toMarket + "click 90 306\nsettle\nclick 300 215\nkey Barb\nclick 471 214\n" +
          "cell 1 1 0 0\ncell 1 1 0 2\n"
          // The first result in the header's ticker, his card, its Offri;
          // the bid holds 10,000, one step of the spinner.
          "click 300 262\nframes 20\nclick 736 568\nsettle\noverlay\nclick 654 148\nsettle\noverlay\n"
          "label 6 1\nlabel 6 2\nclick 365 283\n" +
          shot("bid.png") + "click 400 326\nsettle\noverlay\n" +
          "sql SELECT Mittente, Destinatario, RIC1, Progresso FROM Trattative\n" + toMarket +
          "click 90 218\nsettle\nclick 300 187\nlabel 1 7\n" + shot("501.png") +
          // The club waits for a meeting proposal: Proponi incontro.
          "sql UPDATE Trattative SET Progresso=3, LastUpdate=#10/15/2002#\n"
          "click 300 187\nclick 260 494\nsql SELECT Progresso FROM Trattative\nlabel 1 7\n"
          "sql UPDATE Trattative SET ProxUpdate=#10/16/2002#\nsql DELETE FROM News WHERE Utente=1\n" +
          kDesk + "endturn\n" +
          "sql SELECT IdForm, Sbloccata FROM News WHERE Utente=1 AND TipoNews=1\n"
          "sql DELETE FROM News WHERE Utente=1 AND NOT (Gruppo=101 AND IdForm=4)\n"
          // The meeting's own draws, whatever the world's days drew before it.
          "seed 1\n" +
          kDesk + kOpenFirstMessage + "label 6 1\nlabel 6 2\nlabel 6 3\n" + shot("meeting2.png") +
          // A player worth more than the raised money (rated 65), the club's draws pinned
          // so that it leaves the next step to him: one step more money on the spinner,
          // then Offri.
          "sql UPDATE Giocatori SET Generale=65 WHERE IdGiocatore=(SELECT RIC1 FROM Trattative)\nseed 5\n"
          "click 365 283\nclick 514 473\nlabel 6 3\n"
          "sql SELECT Progresso, OFFSoldi FROM Trattative\n" +
          shot("meeting2end.png") + kClosePopup + "sql SELECT Sbloccata FROM News WHERE IdForm=4\n",
      {
          "Barbier Alexandre",
          "Sultanyurt Spor",
          "3",  // the card
          "6",  // the club face, once the card has closed
          "Polisportiva Castelvento",
          "Sultanyurt Spor",
          "0",
          "1\t128\t1652\t1",
          "Il Sultanyurt Spor sta valutando l'offerta della Polisportiva Castelvento.",
          "2",
          "La Polisportiva Castelvento e il Sultanyurt Spor si incontreranno nei prossimi giorni "
          "per continuare la trattativa.",
          "date 16-10-2002 season 2002 manager 1 result 2 screen 100",
          "4\t0",
          "6",
          "Polisportiva Castelvento",
          "Sultanyurt Spor",
          "Piacere, Kaan Akin. Veniamo al dunque: lei vuole Alexandre Barbier. Ci dica a quali condizioni.",
          "Chiudiamo qui per oggi. Se vorr\xC3\xA0 riprendere il discorso su Alexandre Barbier, sar\xC3\xA0 "
          "lei a proporci un nuovo incontro.",
          "3\t20000",  // the meeting ends without an agreement: his club waits for his next proposal
          "0",
          "-1",
      },
      dir);
  for (const char* name : {"bid.png", "501.png", "meeting2.png", "meeting2end.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
}

// The manager's talk with the free agent 3111 (flexible enough to object
// rather than end a meeting), whose meeting is on 16 October.
constexpr const char* kFreeAgentMeeting =
    "sql UPDATE Giocatori SET Flessibilita=100 WHERE IdGiocatore=3111\n"
    "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, Progresso, DataInizio, "
    "LastUpdate, ProxUpdate) VALUES (903, 1, 0, 2, 3111, 50, #10/12/2002#, #10/12/2002#, 0)\n"
    "sql INSERT INTO TrattativeContratti (IDTrattativa, IDGiocatore, IDSquadra, IDSquadraAttuale, Status, "
    "Stipendio, Anni, Clausola, Incontri, Progresso, LastUpdate, ProxUpdate) VALUES "
    "(903, 3111, 1, 0, 0, 0, 0, 0, 0, 1, #10/12/2002#, #10/16/2002#)\n";

// A contract meeting with a free agent, from the desk's message on its day:
// an offer too low (a player flexible enough to object rather than end the
// meeting), then the manager walks away and closes the pop-up. The words are
// drawn from a seed set before the meeting.
TEST(NegotiatingTableDrive, ContractMeetingFromTheDesk) {
  const auto dir = DriveScratchDir();
  ExpectRun(
      std::string(kFreeAgentMeeting) +
          "endturn\nsql SELECT IdForm, IdAssociato, IdGiocatore6, Sbloccata FROM News WHERE Utente=1 AND "
          "TipoNews=1\n"
          "sql DELETE FROM News WHERE Utente=1 AND NOT (IdForm=3 AND IdAssociato=3111)\n"
          // The meeting's own draws, whatever the world's days drew before it.
          "seed 1\n" +
          std::string(kDesk) + kOpenFirstMessage + "label 6 2\nshot " + (dir / "contract.png").string() +
          "\nclick 514 473\nlabel 6 7\nclick 394 473\nlabel 6 7\n" + kClosePopup +
          "sql SELECT Progresso FROM TrattativeContratti\nsql SELECT Sbloccata FROM News WHERE IdForm=3\n",
      {
          "date 16-10-2002 season 2002 manager 1 result 2 screen 100",
          "3\t3111\t903\t0",
          "6",
          "Nicolas Legrand",
          "Uno stipendio di 0 Euro \xC3\xA8 troppo basso. Il mio assistito non scender\xC3\xA0 molto sotto "
          "150.000 Euro.",
          "Prendiamo atto della sua decisione. Nicolas Legrand guarder\xC3\xA0 altrove.",
          "0",
          "93",
          "-1",
      },
      dir);
  EXPECT_TRUE(std::filesystem::exists(dir / "contract.png"));
}

// The same meeting when the club's available budget is spent (below zero):
// the pop-up says so before any offer, the wage goes no lower than nothing,
// also once a squad place is picked, and the agent quotes no wage below
// zero. A wage stored at an earlier meeting comes down to the top when the
// meeting opens: sent untouched, it offers nothing.
TEST(NegotiatingTableDrive, AContractMeetingWithTheBudgetSpent) {
  const std::string spent = std::string(kFreeAgentMeeting) +
                            "endturn\n"
                            "sql DELETE FROM News WHERE Utente=1 AND NOT (IdForm=3 AND IdAssociato=3111)\n"
                            "sql UPDATE Finanze SET BudgetDisp=-76246 WHERE IdSquadra=1 AND Mese=0\n"
                            // The meeting's own draws, whatever the world's days drew before it.
                            "seed 1\n";
  ExpectRun(spent + "sql UPDATE TrattativeContratti SET Stipendio=690000, Status=5, Incontri=1\n" + kDesk +
                kOpenFirstMessage +
                "click 514 473\nsql SELECT Stipendio, Progresso FROM TrattativeContratti\n",
            {"date 16-10-2002 season 2002 manager 1 result 2 screen 100", "6", "0\t1"}, DriveScratchDir());
  ExpectRun(
      spent + kDesk + kOpenFirstMessage +
          "label 6 7\n"
          // One step down the wage spinner, the place he asks for, then Offri.
          "click 262 233\npick 6 1 4\nclick 514 473\nlabel 6 7\nsql SELECT Stipendio FROM "
          "TrattativeContratti\n",
      {
          "date 16-10-2002 season 2002 manager 1 result 2 screen 100",
          "6",
          "Grazie per l'invito. Legrand \xC3\xA8 disposto ad ascoltarvi, ma le sue condizioni sono chiare: "
          "vuole "
          "essere una delle giovani promesse, chiede 150.000 Euro a stagione e un contratto di cinque "
          "stagioni. Il budget disponibile \xC3\xA8 esaurito: non c'\xC3\xA8 margine per offrire uno "
          "stipendio.",
          "Uno stipendio di 0 Euro \xC3\xA8 troppo basso. Il mio assistito non scender\xC3\xA0 molto sotto "
          "150.000 Euro.",
          "0",
      },
      DriveScratchDir());
}

// An exchange agreed on 11 July by the manager of the Kentavros Thessira:
// Papadakis, Schwarz and money to the Gymnastikos Lithakia for Lambropoulos.
// The three contract talks meet that day (Schwarz in his second meeting, where
// the club offers what he asks). In Lambropoulos's meeting the manager
// abandons: the deal is off, and the talks of the players he offered close
// with it, so that the days bring no agreement and no new meeting of theirs
// to the desk, only his withdrawal; every player stays where he was.
TEST(NegotiatingTableDrive, AbandonedExchangeClosesTheOfferedPlayersTalks) {
  ExpectRun(
      "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, OFF1, OFF2, OFFSoldi, "
      "Progresso, DataInizio, LastUpdate, ProxUpdate) VALUES (905, 79, 77, 1, 989, 1017, 1021, 300000, 50, "
      "#7/9/2002#, #7/10/2002#, 0)\n"
      "sql INSERT INTO TrattativeContratti (IdTrattativa, IdGiocatore, IdSquadra, IdSquadraAttuale, "
      "Progresso, Incontri, LastUpdate, ProxUpdate) VALUES (905, 989, 79, 77, 1, 0, #7/10/2002#, "
      "#7/11/2002#), (905, 1017, 77, 79, 1, 0, #7/10/2002#, #7/11/2002#), (905, 1021, 77, 79, 1, 1, "
      "#7/10/2002#, #7/11/2002#)\n" +
          std::string(kDesk) + "popup 1 0 989 905\nsettle\noverlay\nclick 394 473\nlabel 6 7\n" +
          kClosePopup +
          "sql SELECT IdGiocatore, Progresso FROM TrattativeContratti ORDER BY IdGiocatore\n"
          "endturn\ncell 1 1 0 1\ncell 1 1 1 1\n"
          "sql SELECT COUNT(*) FROM News WHERE IdGiocatore1 IN (1017, 1021)\n"
          "sql SELECT IdSquadra FROM Giocatori WHERE IdGiocatore IN (989, 1017, 1021) ORDER BY IdGiocatore\n",
      {
          "6",
          // He stays at his club, under contract.
          "Prendiamo atto della sua decisione. Apostolos Lambropoulos rester\xC3\xA0 dov'\xC3\xA8: il suo "
          "contratto \xC3\xA8 ancora valido.",
          "0",
          "989\t93",
          "1017\t93",
          "1021\t93",
          // No news comes to stop the days: the turn runs its seven.
          "date 18-07-2002 season 2002 manager 1 result 2 screen 100",
          "Passo indietro del Kentavros Thessira per Lambropoulos",
          "",
          "0",
          "77",
          "79",
          "79",
      },
      DriveScratchDir(), "frames 2\nkey x\nsettle\nseed 5\nnewcareer 79\ntoday 11-07-2002\n");
}

// autoplay answers a bid received, a transfer meeting and a contract meeting
// through the pop-up: the bid refused, the meetings abandoned, the messages
// answered; the closed negotiations are gone with the day's purge.
TEST(NegotiatingTableDrive, AutoplayRefusesThroughThePopup) {
  ExpectRun(
      std::string(kBidReceived) +
          "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, OFFSoldi, "
          "Progresso, DataInizio, LastUpdate, ProxUpdate) VALUES (906, 1, 2, 1, (SELECT MIN(IdGiocatore) "
          "FROM Giocatori WHERE IdSquadra=2), 50000, 2, #10/12/2002#, #10/12/2002#, #10/15/2002#)\n"
          "sql INSERT INTO News (Testo, TipoNews, DataNews, Letta, IdForm, Utente, Oggetto, IdAssociato, "
          "Gruppo, Sottogruppo, Sezione, Sbloccata) VALUES ('Incontro', 1, #10/15/2002#, 0, 4, 1, "
          "'Incontro', 906, 101, 2, 1, 0)\n"
          // The contract talk of a transfer from club 2: not of the hands-off
          // player's own making (he negotiates his renewals and free agents).
          "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, Progresso, "
          "DataInizio, LastUpdate, ProxUpdate) VALUES (903, 1, 2, 1, (SELECT MAX(IdGiocatore) FROM "
          "Giocatori WHERE IdSquadra=2), 50, #10/12/2002#, #10/12/2002#, 0)\n"
          "sql INSERT INTO TrattativeContratti (IDTrattativa, IDGiocatore, IDSquadra, IDSquadraAttuale, "
          "Status, Stipendio, Anni, Clausola, Incontri, Progresso, LastUpdate, ProxUpdate) VALUES (903, "
          "(SELECT MAX(IdGiocatore) FROM Giocatori WHERE IdSquadra=2), 1, 2, 0, 0, 0, 0, 0, 1, "
          "#10/12/2002#, #10/15/2002#)\n"
          "sql INSERT INTO News (Testo, TipoNews, DataNews, Letta, IdForm, Utente, Oggetto, IdAssociato, "
          "Gruppo, Sottogruppo, Sezione, Sbloccata, IdGiocatore6) VALUES ('Contratto', 1, #10/15/2002#, "
          "0, 3, 1, 'Contratto', (SELECT MAX(IdGiocatore) FROM Giocatori WHERE IdSquadra=2), 102, 1, 1, 0, "
          "903)\n" +
          kDesk + "autoplay 1\n" +
          "sql SELECT COUNT(*) FROM Trattative WHERE ID IN (903, 904, 906)\n"
          "sql SELECT COUNT(*) FROM TrattativeContratti WHERE IDTrattativa=903\n"
          "sql SELECT COUNT(*) FROM News WHERE Utente=1 AND TipoNews=1 AND NOT Sbloccata AND IdAssociato "
          "IN (904, 906, (SELECT MAX(IdGiocatore) FROM Giocatori WHERE IdSquadra=2))\n"
          "sql SELECT COUNT(*) FROM News WHERE Utente=1 AND IdForm=3 AND NOT Sbloccata AND "
          "DataNews=#10/17/2002# AND IdAssociato IN (SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=1)\n",
      // The day loop stops at the meeting on a renewal the hands-off player opened,
      // whose message waits for him.
      {"date 17-10-2002 season 2002 manager 1 result 2 screen 100", "0", "0", "0", "1"}, DriveScratchDir());
}

// A deal agreed and authorised waits for the manager's last word: the
// hands-off player makes official the free agent he asked for and cancels
// a transfer he did not.
TEST(NegotiatingTableDrive, AutoplayMakesHisOwnSigningOfficial) {
  const std::string officialise =
      "sql INSERT INTO News (Testo, TipoNews, DataNews, Letta, IdForm, Utente, Oggetto, IdAssociato, Gruppo, "
      "Sottogruppo, Sezione, Sbloccata) VALUES ('Ufficializza', 1, #10/15/2002#, 0, 2, 1, 'Ufficializza', ";
  ExpectRun(
      std::string(
          "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, Progresso, "
          "DataInizio, LastUpdate, ProxUpdate) VALUES (907, 1, 0, 2, (SELECT MIN(IdGiocatore) FROM Giocatori "
          "WHERE "
          "IdSquadra=0), 91, #10/12/2002#, #10/15/2002#, 0)\n"
          // The free agent's agreed contract, which the deal carries out.
          "sql INSERT INTO TrattativeContratti (IdTrattativa, IdGiocatore, IDSquadra, IdSquadraAttuale, "
          "Status, "
          "Stipendio, Anni, Progresso, LastUpdate) VALUES (907, (SELECT MIN(IdGiocatore) FROM Giocatori "
          "WHERE "
          "IdSquadra=0), 1, 0, 4, 20000, 1, 100, #10/12/2002#)\n"
          "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, OFFSoldi, "
          "Progresso, "
          "DataInizio, LastUpdate, ProxUpdate) VALUES (908, 1, 2, 1, (SELECT MIN(IdGiocatore) FROM Giocatori "
          "WHERE IdSquadra=2), 50000, 91, #10/12/2002#, #10/15/2002#, 0)\n") +
          officialise + "907, 1, 92, 2, 0)\n" + officialise + "908, 1, 92, 1, 0)\n" + kDesk + "autoplay 1\n" +
          "sql SELECT (SELECT Progresso>=92 FROM Trattative WHERE ID=907), (SELECT COUNT(*) FROM Trattative "
          "WHERE "
          "ID=908 AND Progresso>=92)\n",
      // The deal made official at the desk is carried out the next day, as its
      // news says: the loop goes on to the 17th.
      {"date 17-10-2002 season 2002 manager 1 result 2 screen 100", "1\t0"}, DriveScratchDir());
}

}  // namespace
