// The club face of the negotiation pop-up on screen: a bid from the player
// card's request, a bid received refused from the desk's request, and a
// meeting whose money the club's budget caps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

constexpr const char* kEmptyOffer = "Indica una somma o un giocatore da offrire.";
constexpr const char* kTwoManagers = "frames 2\nkey x\nsettle\nseed 5\nnewcareer 1 2\ntoday 15-10-2002\n";
constexpr const char* kBidReceived =
    "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, OFFSoldi, Progresso, "
    "DataInizio, LastUpdate, ProxUpdate) VALUES (904, 2, 1, 1, 3072, 50000, 1, #10/12/2002#, #10/12/2002#, "
    "#10/12/2002#)\npopup 0 1 904\nsettle\nclick 404 338\nsettle\noverlay\n"
    "sql SELECT Progresso FROM Trattative WHERE Id = 904\n";

struct FaceCase {
  const char* name;
  const char* career;
  std::string script;
  std::vector<std::string> expected;
};

TEST(TransferPopupDrive, BidAndRefusal) {
  const auto dir = DriveScratchDir();
  const FaceCase cases[] = {
      // Player 14 of Libertas Roccamora preselected: a bid of nothing is not
      // sent, and the pop-up says what it needs; with money Offri sends it.
      {"bid",
       kDriveOctoberCareer,
       "popup 0 0 14\nsettle\noverlay\nlabel 6 1\nlabel 6 2\nbutton 6 2\nlabel 6 3\nclick 400 326\nsettle\n"
       "sql SELECT COUNT(*) FROM Trattative WHERE Mittente = 1\nclick 365 283\nlabel 6 3\nshot " +
           (dir / "bid.png").string() +
           "\nclick 400 326\nsettle\noverlay\n"
           "sql SELECT Mittente, Destinatario, RIC1, RIC2, OFFSoldi FROM Trattative WHERE Mittente = 1\n",
       {"6", "Polisportiva Castelvento", "Libertas Roccamora", "1 0", kEmptyOffer, "0", "", "0",
        "1\t2\t14\t0\t10000"}},
      // A bid received refused for too little money: no date left.
      {"refusal",
       kDriveOctoberCareer,
       "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, OFFSoldi, Progresso, "
       "DataInizio, LastUpdate, ProxUpdate) VALUES (904, 2, 1, 1, 3072, 50000, 1, #10/12/2002#, "
       "#10/12/2002#, "
       "#10/12/2002#)\npopup 0 1 904\nsettle\noverlay\nlabel 6 1\nlabel 6 2\nshot " +
           (dir / "received.png").string() +
           "\nclick 404 428\nsettle\noverlay\nsql SELECT Progresso, ProxUpdate FROM Trattative WHERE Id = "
           "904\n",
       {"6", "Libertas Roccamora", "Polisportiva Castelvento", "0", "5\t0.0"}},
      // A player the club already asks for is left out, even the one of the
      // request: with nobody asked for, Offri stays disabled and sends nothing.
      {"already requested",
       kDriveOctoberCareer,
       "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC2, Progresso, DataInizio, "
       "LastUpdate, ProxUpdate) VALUES (905, 1, 2, 1, 14, 8, #10/12/2002#, #10/12/2002#, #10/12/2002#)\n"
       "popup 0 0 14\nsettle\nbutton 6 2\nclick 400 326\nsettle\noverlay\n"
       "sql SELECT COUNT(*) FROM Trattative WHERE Mittente = 1 AND RIC1 = 14\n",
       {"1 0", "6", "0"}},
      // Money alone buys nobody: the bid waits for a player, then goes out
      // with him moved up to the first slot.
      {"money only",
       kDriveOctoberCareer,
       "popup 0 0 14\nsettle\npick 6 6 0\nbutton 6 2\nclick 365 283\nclick 400 326\nsettle\noverlay\n"
       "sql SELECT COUNT(*) FROM Trattative WHERE Mittente = 1\npick 6 5 2\nbutton 6 2\nclick 400 326\n"
       "settle\noverlay\nsql SELECT RIC1 > 0, RIC2, OFFSoldi FROM Trattative WHERE Mittente = 1\n",
       {"1 0", "6", "0", "1 1", "0", "1\t0\t10000"}},
      // A meeting whose negotiation is gone shows only the close button.
      {"negotiation gone",
       kDriveOctoberCareer,
       "popup 0 2 999\nsettle\noverlay\nbutton 6 1\nbutton 6 3\nclick 654 114\nsettle\noverlay\n",
       {"6", "1 1", "0 1", "0"}},
      // Proposing a meeting sets one; a bid from another manager's club
      // has no such button and stays open.
      {"meeting proposed", kDriveOctoberCareer, kBidReceived, {"0", "2"}},
      {"another manager's bid", kTwoManagers, kBidReceived, {"6", "1"}},
      // A meeting's offer of nothing is not sent either.
      {"meeting offer of nothing",
       kDriveOctoberCareer,
       "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, OFFSoldi, Progresso, "
       "DataInizio, LastUpdate, ProxUpdate) VALUES (907, 1, 2, 1, (SELECT MIN(IdGiocatore) FROM Giocatori "
       "WHERE IdSquadra=2), 0, 2, #10/12/2002#, #10/12/2002#, #10/15/2002#)\n"
       "popup 0 2 907\nsettle\nbutton 6 4\nlabel 6 4\nclick 514 473\nsettle\n"
       "sql SELECT Progresso, Incontri FROM Trattative WHERE Id = 907\n",
       {"1 0", kEmptyOffer, "2\t0"}},
      // At a meeting the manager's money stops at what his club has
      // available: 250,000 agreed before, 175,000 left, the offer goes out
      // at 170,000 and the pop-up says why.
      {"meeting money at the cap",
       kDriveOctoberCareer,
       "sql UPDATE Finanze SET BudgetDisp=175000 WHERE IdSquadra=1 AND Mese=0\n"
       "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, OFFSoldi, Progresso, "
       "DataInizio, LastUpdate, ProxUpdate) VALUES (906, 1, 2, 1, (SELECT MIN(IdGiocatore) FROM Giocatori "
       "WHERE IdSquadra=2), 250000, 2, #10/12/2002#, #10/12/2002#, #10/15/2002#)\n"
       "popup 0 2 906\nsettle\nlabel 6 4\nshot " +
           (dir / "meeting.png").string() +
           "\nclick 514 473\nsettle\nsql SELECT OFFSoldi FROM Trattative WHERE Id = 906\n",
       {"L'offerta in denaro è stata ridotta a € 170.000: il budget disponibile non consente di più.",
        "170000"}},
  };
  for (const FaceCase& c : cases) {
    const DriveResult run = RunDrive(std::string(c.career) + c.script + "quit\n", {}, dir);
    ASSERT_EQ(run.exitCode, 0) << c.name << run.err;
    EXPECT_EQ(DriveLines(run.out), c.expected) << c.name << "\n" << run.out;
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "bid.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "received.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "meeting.png"));
}

}  // namespace
