// The jersey-number step of a new game, built headless on the generated
// master database: automatic numbers, taken and repeated numbers, two
// managers on one screen and where the step leads.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HeadlessShell.h"
#include "SetupWorld.h"
#include "db/DbConnection.h"
#include "setup/JerseyNumberRows.h"
#include "setup/JerseyNumbersScreen.h"
#include "setup/SponsorRows.h"
#include "shell/FrameRequests.h"
#include "shell/MessageIds.h"
#include "shell/ScreenIds.h"

namespace {

// Widget ids of screen 5, by kind.
constexpr int kSquadList = 1;
constexpr int kClubLabel = 1;
// The button and the jersey of number n have the id 1 + n - 4, so 6 is id 3 and 23 is id 20. Each
// kind of widget counts its ids separately, which is why all of these start at 1.
constexpr int kFirstNumberButton = 1;
constexpr int kFirstJerseyImage = 1;

// The database world is set up before the shell and taken down after it. The tests read their
// results from the database, the widgets and the two request globals.
class JerseyNumbersTest : public SetupWorld, protected HeadlessShell {
 protected:
  void SetUp() override {
    SetupWorld::SetUp();
    OpenShell();
    // Zero stands for no message and no screen asked for; the tests compare with it, so nothing
    // may be left over from an earlier test.
    g_MessageId = 0;
    g_RequestedScreen = 0;
  }
  void TearDown() override {
    g_ScreenLayer->ClearAll();
    CloseShell();
    SetupWorld::TearDown();
  }
  // Fills the manager's three entries from the club's database row. Slots count from 1, and a name
  // too long for its buffer is cut.
  static void SetManager(int slot, int club) {
    g_ManagerTeam[slot] = club;
    std::snprintf(g_ManagerTeamName[slot], kManagerTeamNameSize, "%s",
                  Text("SELECT Nome FROM Squadre WHERE Id=" + std::to_string(club)).c_str());
    g_ManagerLeague[slot] = Int("SELECT IdCampionato FROM Squadre WHERE Id=" + std::to_string(club));
  }
  // Keeps the club's first twelve players in list order.
  static void CutSquadToTwelve(int club) {
    // The inner query sorts as the squad list does, so the rows kept are the first twelve shown. A
    // squad of twelve or fewer loses nobody.
    DbExecute(
        "DELETE FROM Giocatori WHERE IdSquadra=? AND IdGiocatore NOT IN (SELECT IdGiocatore FROM Giocatori "
        "WHERE IdSquadra=? ORDER BY Ruolo, Cognome LIMIT 12)",
        club, club);
  }
  // Sorted like the list on the screen, so the nth number belongs to the nth row. Each number is
  // followed by a blank, the last one too, which the expected text has to match.
  static std::string NumbersInListOrder(int club) {
    std::string numbers;
    for (const auto& row : Rows("SELECT Numero FROM Giocatori WHERE IdSquadra=" + std::to_string(club) +
                                " ORDER BY Ruolo, Cognome"))
      numbers += row[0] + " ";
    return numbers;
  }
  // Column 5 of a row holds the player's IdGiocatore as text, the link from the list back to the
  // database.
  static int ListedPlayer(int row) {
    return std::atoi(g_ScreenLayer->FindListBox(kSquadList)->cells[row][5]);
  }
  // The row must be set first, since SelectJerseyPlayer takes no argument.
  static void SelectRow(int row) {
    g_ScreenLayer->FindListBox(kSquadList)->selectedRow = row;
    SelectJerseyPlayer();
  }
};

TEST_F(JerseyNumbersTest, AutoNumbersTwelvePlayersFourToFifteenAndAvantiPasses) {
  g_NumManagers = 1;
  SetManager(1, 3);
  CutSquadToTwelve(3);
  // Everyone starts with the same number, so the result below can only come from a full
  // renumbering. The nth player gets n + 3: the first 4, the twelfth 15.
  DbExecute("UPDATE Giocatori SET Numero=9 WHERE IdSquadra=3");
  BuildJerseyNumbersScreen();
  EXPECT_EQ(g_ScreenLayer->FindListBox(kSquadList)->rowCount, 12);
  AutoAssignJerseyNumbers();
  EXPECT_EQ(NumbersInListOrder(3), "4 5 6 7 8 9 10 11 12 13 14 15 ");
  EXPECT_TRUE(JerseyNumbersAreUnique(3));
  // Worn numbers show their jersey, free ones do not.
  for (int n = 4; n <= 23; ++n)
    EXPECT_EQ(g_ScreenLayer->FindImage(kFirstJerseyImage + n - 4)->visible, n <= 15) << n;
  ConfirmJerseyNumbers();
  EXPECT_EQ(g_MessageId, 0);
  EXPECT_NE(g_RequestedScreen, 0);
}

TEST_F(JerseyNumbersTest, AutoLeavesPlayersAfterTheFifteenthTheirNumbers) {
  const int club = 3;
  DbExecute("UPDATE Giocatori SET IdSquadra=3 WHERE IdSquadra=7");  // a squad of more than fifteen
  ASSERT_GT(Int("SELECT count(*) FROM Giocatori WHERE IdSquadra=3"), 15);
  // Zero marks the players the numbering does not reach. The fifteenth gets 15 + 3 = 18, the
  // highest number expected; in a squad of 40, 25 would keep their zero.
  DbExecute("UPDATE Giocatori SET Numero=0 WHERE IdSquadra=?", club);
  AutoNumberSquad(club);
  EXPECT_EQ(Int("SELECT count(*) FROM Giocatori WHERE IdSquadra=" + std::to_string(club) + " AND Numero=0"),
            Int("SELECT count(*) FROM Giocatori WHERE IdSquadra=" + std::to_string(club)) - 15);
  EXPECT_EQ(Int("SELECT max(Numero) FROM Giocatori WHERE IdSquadra=" + std::to_string(club)), 18);
}

TEST_F(JerseyNumbersTest, TakenNumbersAreRefusedAndTheOwnNumberButtonIsOff) {
  g_NumManagers = 1;
  SetManager(1, 3);
  CutSquadToTwelve(3);
  BuildJerseyNumbersScreen();
  AutoAssignJerseyNumbers();
  SelectRow(2);  // wears 6
  EXPECT_FALSE(g_ScreenLayer->FindButton(kFirstNumberButton + 6 - 4)->enabled);
  // Frame 2 is what the jersey of the selected player shows.
  EXPECT_EQ(g_ScreenLayer->FindImage(kFirstJerseyImage + 6 - 4)->frame, 2);
  const int player = ListedPlayer(2);
  // His own number and a team-mate's: message 500, nothing changes.
  for (int taken : {6, 4}) {
    // Reset for each number, or the first refusal would pass for the second one as well.
    g_MessageId = 0;
    AssignJerseyNumber(taken);
    EXPECT_EQ(g_MessageId, MsgJerseyNumberTaken) << taken;
    EXPECT_EQ(Int("SELECT Numero FROM Giocatori WHERE IdGiocatore=" + std::to_string(player)), 6);
  }
  // A free number: he takes it, his former jersey goes away.
  g_MessageId = 0;
  // Free because the twelve players wear 4 to 15.
  AssignJerseyNumber(20);
  EXPECT_EQ(g_MessageId, 0);
  EXPECT_EQ(Int("SELECT Numero FROM Giocatori WHERE IdGiocatore=" + std::to_string(player)), 20);
  EXPECT_TRUE(g_ScreenLayer->FindImage(kFirstJerseyImage + 20 - 4)->visible);
  EXPECT_FALSE(g_ScreenLayer->FindImage(kFirstJerseyImage + 6 - 4)->visible);
  EXPECT_FALSE(g_ScreenLayer->FindButton(kFirstNumberButton + 20 - 4)->enabled);
  EXPECT_STREQ(g_ScreenLayer->FindListBox(kSquadList)->cells[2][0], "20.");
}

TEST_F(JerseyNumbersTest, RepeatedNumbersKeepTheManagerOnTheScreen) {
  g_NumManagers = 1;
  SetManager(1, 3);
  CutSquadToTwelve(3);
  BuildJerseyNumbersScreen();
  AutoAssignJerseyNumbers();
  // Row 5 wore 9 and now repeats the 4 of row 0. It is written straight to the database because
  // AssignJerseyNumber would refuse it, and the screen is not rebuilt, so the confirmation has to
  // find the repeat in the database.
  DbExecute("UPDATE Giocatori SET Numero=4 WHERE IdGiocatore=?", ListedPlayer(5));
  ConfirmJerseyNumbers();
  EXPECT_EQ(g_MessageId, MsgDuplicateJerseyNumbers);
  EXPECT_EQ(g_RequestedScreen, 0);
}

TEST_F(JerseyNumbersTest, NumbersOutsideFourToTwentyThreeHaveNoButton) {
  g_NumManagers = 1;
  SetManager(1, 3);
  CutSquadToTwelve(3);
  DbExecute("UPDATE Giocatori SET Numero=0 WHERE IdSquadra=3");
  // Eleven players have 0 and the first one listed has 31, so nobody wears a number from 4 to 23:
  // every jersey is hidden and every button free.
  DbExecute("UPDATE Giocatori SET Numero=31 WHERE IdGiocatore=?",
            Int("SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=3 ORDER BY Ruolo, Cognome LIMIT 1"));
  BuildJerseyNumbersScreen();
  for (int n = 4; n <= 23; ++n) {
    EXPECT_FALSE(g_ScreenLayer->FindImage(kFirstJerseyImage + n - 4)->visible) << n;
    EXPECT_TRUE(g_ScreenLayer->FindButton(kFirstNumberButton + n - 4)->enabled) << n;
  }
  EXPECT_STREQ(g_ScreenLayer->FindListBox(kSquadList)->cells[0][0], "31.");
  AssignJerseyNumber(24);  // no such button: nothing happens
  EXPECT_EQ(Int("SELECT count(*) FROM Giocatori WHERE IdSquadra=3 AND Numero=24"), 0);
}

TEST_F(JerseyNumbersTest, TwoManagersNumberTheirSquadsOnOneScreen) {
  g_NumManagers = 2;
  SetManager(1, 3);
  SetManager(2, 7);
  BuildJerseyNumbersScreen();
  EXPECT_EQ(g_ScreenLayer->FindLabel(kClubLabel)->text, g_ManagerTeamName[1]);
  AutoAssignJerseyNumbers();
  ConfirmJerseyNumbers();
  // Only the first manager is done, so no screen is requested; the same screen turns to the second
  // manager's club.
  EXPECT_EQ(g_RequestedScreen, 0);
  EXPECT_EQ(g_ScreenLayer->FindLabel(kClubLabel)->text, g_ManagerTeamName[2]);
  EXPECT_EQ(ListedPlayer(0),
            Int("SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=7 ORDER BY Ruolo, Cognome"));
  AutoAssignJerseyNumbers();
  ConfirmJerseyNumbers();
  EXPECT_EQ(g_MessageId, 0);
  // Clubs 3 and 7 are neither above 18 nor 5 or 15, so ClubNeedsSponsor is false for both.
  EXPECT_EQ(g_RequestedScreen, ScreenCupDraw);  // no sponsor needed: the groups are drawn
}

// Needs no fixture, as the rule is given nothing but the club's number. The range covers both
// sides of the limit: 18 needs no sponsor, 19 does.
TEST(JerseySponsorRule, OnlyClubsAboveEighteenOrFiveAndFifteenNeedASponsor) {
  for (int club = 1; club <= 30; ++club)
    EXPECT_EQ(ClubNeedsSponsor(club), club > 18 || club == 5 || club == 15) << club;
}

}  // namespace
