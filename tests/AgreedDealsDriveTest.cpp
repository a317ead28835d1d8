// A manager's deals end as they were agreed: the club that takes his player
// into a crowded role keeps him, his purchase in its talks outlives the
// other club's crowded role, and an exchange made official is carried out
// beside another one for one still waiting for his word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// The Kentavros Thessira (79) of a manager on 11 July 2002, with thirteen
// players; the Gymnastikos Lithakia (77) holds four players of role 4 (993
// and 994 rated 73, 989 and 991) and the Ikaros Limnoupoli (78) plays in
// the same league.
constexpr const char* kJulyCareer = "frames 2\nkey x\nsettle\nseed 5\nnewcareer 79\ntoday 11-07-2002\n";

// The manager's exchange 906 with club 77, made official at the desk and
// carried out today: his player OUT for their player IN, both contracts
// agreed.
std::string OfficialExchange(int in, int out) {
  const std::string ids = std::to_string(in) + ", " + std::to_string(out);
  return "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, OFF1, Progresso, "
         "DataInizio, LastUpdate, ProxUpdate) VALUES (906, 79, 77, 1, " +
         ids +
         ", 92, #7/5/2002#, #7/10/2002#, #7/11/2002#)\n"
         "sql INSERT INTO TrattativeContratti (IDTrattativa, IDGiocatore, IDSquadra, IDSquadraAttuale, "
         "Status, "
         "Stipendio, Anni, Clausola, Incontri, Progresso, LastUpdate, ProxUpdate) VALUES (906, " +
         std::to_string(in) + ", 79, 77, 4, 150000, 2, 0, 1, 100, #7/9/2002#, 0), (906, " +
         std::to_string(out) + ", 77, 79, 4, 80000, 2, 0, 1, 100, #7/9/2002#, 0)\n";
}

void ExpectRun(const std::string& script, const std::vector<std::string>& expected) {
  const DriveResult run = RunDrive(std::string(kJulyCareer) + script + "quit\n", {}, DriveScratchDir());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), expected.size()) << run.out;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
}

// The manager gives 1027, rated 58, of role 4 for 999: club 77 then holds
// five of the role, the newcomer the weakest. It keeps him and lets the
// weakest of the others go, 993.
TEST(AgreedDealsDrive, AClubKeepsThePlayerItJustTookIntoACrowdedRole) {
  ExpectRun(
      OfficialExchange(999, 1027) +
          "endturn\nsql SELECT Progresso FROM Trattative WHERE ID=906\n"
          "sql SELECT IdGiocatore, IdSquadra FROM Giocatori WHERE IdGiocatore IN (993,999,1027) ORDER BY "
          "IdGiocatore\n"
          "sql SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=77 AND Ruolo=4\n",
      {"date 12-07-2002 season 2002 manager 1 result 2 screen 100", "100", "993\t0", "999\t79", "1027\t77",
       "4"});
}

// Club 77 holds seven of role 4, 989 the weakest (rated 50) and asked for by
// the manager, whose contract talk with him meets on 20 July: the deal and
// its talk live on, and the weakest of the others, 1000, goes.
TEST(AgreedDealsDrive, AManagersPurchaseInItsTalksOutlivesTheSellersCrowdedRole) {
  ExpectRun(
      "sql UPDATE Giocatori SET Ruolo=4 WHERE IdGiocatore IN (995,998,1000)\n"
      "sql UPDATE Giocatori SET Generale=50 WHERE IdGiocatore=989\n"
      "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, OFFSoldi, Progresso, "
      "DataInizio, LastUpdate, ProxUpdate) VALUES (905, 79, 77, 1, 989, 300000, 50, #7/10/2002#, "
      "#7/10/2002#, 0)\n"
      "sql INSERT INTO TrattativeContratti (IDTrattativa, IDGiocatore, IDSquadra, IDSquadraAttuale, Status, "
      "Stipendio, Anni, Clausola, Incontri, Progresso, LastUpdate, ProxUpdate) VALUES (905, 989, 79, 77, 0, "
      "0, "
      "0, 0, 0, 1, #7/10/2002#, #7/20/2002#)\n"
      "endturn\nsql SELECT Progresso FROM Trattative WHERE ID=905\n"
      "sql SELECT COUNT(*) FROM TrattativeContratti WHERE IDTrattativa=905\n"
      "sql SELECT IdGiocatore, IdSquadra FROM Giocatori WHERE IdGiocatore IN (989,1000) ORDER BY "
      "IdGiocatore\n",
      {"date 18-07-2002 season 2002 manager 1 result 2 screen 100", "50", "1", "989\t77", "1000\t0"});
}

// The manager at fourteen: his exchange 906 (1028 for 1000) made official,
// and 907 with club 78 (1026 for 1015) waiting at the desk, each one for
// one. The official one is carried out, and the squad stays at fourteen.
TEST(AgreedDealsDrive, AnOfficialExchangeIsCarriedOutBesideAnotherOneForOne) {
  ExpectRun(
      "sql UPDATE Giocatori SET IdSquadra=79, Stipendio=100000 WHERE IdGiocatore=3161\n" +
          OfficialExchange(1000, 1028) +
          "sql INSERT INTO Trattative (ID, Mittente, Destinatario, TipoTrattativa, RIC1, OFF1, Progresso, "
          "DataInizio, LastUpdate, ProxUpdate) VALUES (907, 79, 78, 1, 1015, 1026, 91, #7/5/2002#, "
          "#7/10/2002#, 0)\n"
          "sql INSERT INTO TrattativeContratti (IDTrattativa, IDGiocatore, IDSquadra, IDSquadraAttuale, "
          "Status, Stipendio, Anni, Clausola, Incontri, Progresso, LastUpdate, ProxUpdate) VALUES (907, "
          "1015, 79, 78, 4, 300000, 2, 0, 1, 100, #7/9/2002#, 0), (907, 1026, 78, 79, 4, 200000, 2, 0, 1, "
          "100, #7/9/2002#, 0)\n"
          "endturn\nsql SELECT ID, Progresso FROM Trattative WHERE ID IN (906,907) ORDER BY ID\n"
          "sql SELECT IdGiocatore, IdSquadra FROM Giocatori WHERE IdGiocatore IN (1000,1028) ORDER BY "
          "IdGiocatore\n"
          "sql SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=79\n",
      {"date 12-07-2002 season 2002 manager 1 result 2 screen 100", "906\t100", "907\t91", "1000\t79",
       "1028\t77", "14"});
}

}  // namespace
