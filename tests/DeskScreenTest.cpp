// The desk on the generated world: the manager's line and logo, the inbox,
// the shown message with its buttons and players, the Dettagli targets.

#include <string>

#include "HeadlessShell.h"
#include "MasterCopyWorld.h"
#include "db/DbConnection.h"
#include "news/Desk.h"
#include "shell/MessageIds.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Grid.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"

namespace {

// Drives the desk without a window and reads the result from the widgets in g_ScreenLayer. A
// screen test sets the manager with Manage, writes messages with Post, and calls BuildDeskScreen,
// which fills the inbox from the News table. Show then picks a row and runs the same display code
// for it, so the screen has to be built before Show or the lookup helpers are used. The shell is
// opened after the world and closed before it.
class DeskScreenTest : public MasterCopyWorld, protected HeadlessShell {
 protected:
  void SetUp() override {
    MasterCopyWorld::SetUp();
    OpenShell();
    g_DisplayMode = DisplayModeGame;
  }
  void TearDown() override {
    CloseShell();
    MasterCopyWorld::TearDown();
  }

  // Leaves one manager, in slot 1, and writes his texts into that slot. Club 0 stands for a
  // manager without a club. Names too long for their buffers are cut, not overrun.
  static void Manage(int club, const char* teamName) {
    SetManagers({club});
    std::snprintf(g_ManagerName[1], sizeof g_ManagerName[1], "Mario Rossi");
    std::snprintf(g_ManagerTeamName[1], sizeof g_ManagerTeamName[1], "%s", teamName);
  }

  // A message of manager 1; returns its IdNews.
  static int Post(double date, const char* subject, int kind, int form, int group, int subgroup, int section,
                  int subject_id, int p1 = 0, int p2 = 0, int p6 = 0) {
    // The bound values follow the column list, not the parameter list: subject_id goes to
    // IdAssociato, ahead of the group. The message starts unread and with Sbloccata at 0.
    DbExecute(
        "INSERT INTO News(DataNews,Utente,TipoNews,Oggetto,Testo,Letta,IdForm,IdAssociato,Gruppo,Sottogruppo,"
        "Sezione,Sbloccata,IdGiocatore1,IdGiocatore2,IdGiocatore6) "
        "VALUES(?,1,?,?,'Testo',0,?,?,?,?,?,0,?,?,?)",
        date, kind, subject, form, subject_id, group, subgroup, section, p1, p2, p6);
    return Int("SELECT max(IdNews) FROM News");
  }

  static Grid* Inbox() { return g_ScreenLayer->FindGrid(kDeskInboxGrid); }
  // Sets the selection directly in place of a click. Row 0 is the newest message.
  static void Show(int row) {
    Inbox()->selectedRow = row;
    ShowSelectedMessage();
  }
  // Visible and Enabled are separate: a greyed button is still visible.
  static bool Visible(int button) { return g_ScreenLayer->FindButton(button)->visible; }
  static bool Enabled(int button) { return g_ScreenLayer->FindButton(button)->enabled; }
  static std::string ManagerLine() { return g_ScreenLayer->FindLabel(kDeskManagerLabel)->text; }
};

TEST_F(DeskScreenTest, TheManagersLineAndLogo) {
  struct Case {
    const char* name;
    int club;
    const char* sponsorSql;
    std::string line;
    bool logo;
  };
  // A sponsor's name goes between the dash and the team name. Club 15 has a logo once manager 1
  // holds a sponsor, while club 25 without one has neither name nor logo. The \xE8 is a
  // single-byte accented e, and the space after it ends the escape.
  const Case cases[] = {
      {"a club with its own logo", 3, "", "Mario Rossi - Squadra", true},
      {"no club", 0, "", "Mario Rossi - Squadra", false},
      {"club 15 with its sponsor", 15, "UPDATE Sponsor SET Utente=1 WHERE IdSponsor=2",
       "Mario Rossi - Caff\xE8 Brillo Squadra", true},
      {"a sponsor's club without a sponsor", 25, "", "Mario Rossi - Squadra", false},
  };
  for (const Case& c : cases) {
    // Frees the sponsor taken by an earlier case. Without this, club 25 would be tested with club
    // 15's sponsor still assigned to manager 1.
    DbExecute("UPDATE Sponsor SET Utente=0");
    if (*c.sponsorSql) DbExecute(c.sponsorSql);
    Manage(c.club, "Squadra");
    g_ScreenLayer->ClearAll();
    BuildDeskScreen();
    EXPECT_EQ(ManagerLine(), c.line) << c.name;
    EXPECT_EQ(g_ScreenLayer->FindImage(kDeskLogoImage)->visible, c.logo) << c.name;
    // Without a logo the label moves 90 pixels to the left, from 320 to 230.
    EXPECT_EQ(g_ScreenLayer->FindLabel(kDeskManagerLabel)->x, c.logo ? 320 : 230) << c.name;
  }
}

TEST_F(DeskScreenTest, InboxRowsNewestFirstShadedByDate) {
  Manage(3, "Squadra");
  const double day = g_CurrentDate;
  Post(day - 2, "vecchio", 2, 0, 4, 1, 1, 0);
  Post(day - 1, "ieri", 2, 0, 200, 0, 0, 0);
  Post(day - 1, "ieri bis", 3, 0, 300, 0, 0, 0);
  Post(day, "oggi", 1, 5, 5, 0, 10, 7);
  BuildDeskScreen();
  Grid* grid = Inbox();
  // An assertion, so that the test stops here and does not read cells of rows that are not there.
  ASSERT_EQ(grid->rowCount, 4);
  // Within one date the message posted last comes first, so "ieri bis" stands above "ieri".
  const char* subjects[] = {"oggi", "ieri bis", "ieri", "vecchio"};
  // The shade changes with the date, not with the row: both messages of yesterday share "0", and
  // the days on either side have "1".
  const char* shading[] = {"1", "0", "0", "1"};
  const char* kinds[] = {"0", "7", "6", "3"};
  for (int row = 0; row < 4; ++row) {
    EXPECT_STREQ(grid->CellText(row, 1), subjects[row]);
    EXPECT_STREQ(grid->CellText(row, kInboxDateGroupColumn), shading[row]) << row;
    EXPECT_STREQ(grid->CellText(row, kInboxKindColumn), kinds[row]) << row;
    EXPECT_STREQ(grid->CellText(row, kInboxReadColumn), "1");
  }
  EXPECT_STREQ(grid->CellText(0, 0), "01-07");
}

TEST_F(DeskScreenTest, ShowingAMessageMarksItReadOnce) {
  Manage(3, "Squadra");
  const int id = Post(g_CurrentDate, "notizia", 2, 0, 7, 1, 0, 3);
  BuildDeskScreen();
  Show(0);
  EXPECT_EQ(Int("SELECT Letta FROM News WHERE IdNews=" + std::to_string(id)), -1);
  EXPECT_STREQ(Inbox()->CellText(0, kInboxReadColumn), "2");
  EXPECT_EQ(g_ScreenLayer->FindLabel(kDeskSubjectLabel)->text, "notizia");
  EXPECT_EQ(g_ScreenLayer->FindImage(kDeskStaffImage)->frame, 3);
  EXPECT_EQ(g_ScreenLayer->FindImage(kDeskAnswerMark)->frame, 1);
  // Counts writes because the table could not tell: a second update would leave Letta at the same
  // -1.
  const uint64_t writes = g_DbConnection.writeCount;
  Show(0);
  EXPECT_EQ(g_DbConnection.writeCount, writes) << "a read message is not written again";
}

TEST_F(DeskScreenTest, ButtonsPlayersAndSubjectByMessage) {
  Manage(3, "Squadra");
  const int player = Int("SELECT min(IdGiocatore) FROM Giocatori WHERE IdSquadra=3");
  struct Case {
    const char* name;
    int form, group, subgroup, subject, p1, p2, p6;
    int shownButton;  // 0: none
    int players;
    int expectedSubject;
  };
  // For a message with a form, the form picks the button: 3 and 4 the meeting, 5 accept and
  // refuse, 1 the offer. Without a form, group and subgroup decide, so 8/2 has details and 8/4 has
  // no button. The 900 in p6 is a negotiation id and must not be counted among the players.
  const Case cases[] = {
      {"a contract talk", 3, 1, 1, 44, player, 0, 900, kDeskMeetingButton, 1, 44},
      {"no subject keeps the last one", 4, 1, 1, 0, 0, player, 0, kDeskMeetingButton, 1, 44},
      {"a job offer", 5, 5, 0, 12, 0, 0, 0, kDeskAcceptButton, 0, 12},
      {"a player's contract expires", 0, 8, 4, 3, 0, 0, 0, 0, 0, 3},
      {"a player's release", 0, 8, 2, 3, 0, 0, 0, kDeskDetailsButton, 0, 3},
      {"an offer for the club", 1, 1, 1, 5, 0, 0, 0, kDeskOfferButton, 0, 5},
  };
  for (const Case& c : cases) {
    // Leaves the case's own message as the only one, so that row 0 is certain to be it.
    DbExecute("DELETE FROM News");
    Post(g_CurrentDate, c.name, c.form ? 1 : 2, c.form, c.group, c.subgroup, 0, c.subject, c.p1, c.p2, c.p6);
    g_ScreenLayer->ClearAll();
    BuildDeskScreen();
    // Set after the build, so the case rests only on what showing a message without a subject does
    // to the value.
    if (c.subject == 0) g_SelectedSubject = 44;
    Show(0);
    // Relies on the button ids being consecutive, and checks the hidden ones as well as the shown
    // one. A job offer is the one case with a pair: accept brings refuse with it.
    for (int b = kDeskMeetingButton; b <= kDeskAcceptButton; ++b)
      EXPECT_EQ(Visible(b),
                b == c.shownButton || (c.shownButton == kDeskAcceptButton && b == kDeskRefuseButton))
          << c.name << " button " << b;
    if (c.shownButton) {
      EXPECT_TRUE(Enabled(c.shownButton)) << c.name;
    }
    EXPECT_EQ(g_ScreenLayer->FindComboBox(kDeskPlayersCombo)->itemCount, c.players) << c.name;
    if (c.players) {
      // The list has no gaps: a player given only as p2 still lands in place 0.
      EXPECT_EQ(g_LinkedPlayers[0], player) << c.name;
    }
    EXPECT_EQ(g_SelectedSubject, c.expectedSubject) << c.name;
    if (c.form == 3) {
      EXPECT_EQ(g_InboxNegotiationId, 900) << c.name;
    }
  }
}

TEST_F(DeskScreenTest, ACancelledDealLeavesItsButtonsGreyed) {
  Manage(3, "Squadra");
  DbExecute("INSERT INTO Trattative(Id,Mittente,Destinatario,Progresso) VALUES(77,3,4,90)");
  const int id = Post(g_CurrentDate, "Trattativa conclusa", 1, NewsFormOfficialise, 1, 1, 0, 77);
  BuildDeskScreen();
  Show(0);
  // Both buttons are greyed at the end, which proves something only if they could be used before.
  ASSERT_TRUE(Visible(kDeskCancelButton) && Enabled(kDeskCancelButton));
  OnCancelTransferClicked();
  EXPECT_EQ(g_MessageId, MsgCancelNegotiation);
  // The click only raises the question. The confirmation, called here in place of the player's
  // answer, moves the deal from 90 to 95 and sets Sbloccata on the message.
  OnCancelTransferConfirmed();
  EXPECT_EQ(Int("SELECT Progresso FROM Trattative WHERE Id=77"), 95);
  EXPECT_NE(Int("SELECT Sbloccata FROM News WHERE IdNews=" + std::to_string(id)), 0);
  EXPECT_TRUE(Visible(kDeskCancelButton) && Visible(kDeskOfficialiseButton));
  EXPECT_FALSE(Enabled(kDeskCancelButton) || Enabled(kDeskOfficialiseButton));
}

TEST_F(DeskScreenTest, NoClubNoDettagli) {
  Manage(0, "<Nessuna Squadra>");
  Post(g_CurrentDate, "notizia", 2, 0, 7, 1, 0, 3);
  BuildDeskScreen();
  Show(0);
  EXPECT_FALSE(Visible(kDeskDetailsButton));
}

TEST_F(DeskScreenTest, DettagliTargets) {
  struct Case {
    int group, subgroup, section, subject, target;
  };
  // A target of 0 means there is nowhere to go. The group is not always enough: 5/2/1 leads to the
  // coaching jobs and 5/2/2 to the team card, while in group 9 the subject decides, 13 for the
  // European cups and 4 for the calendar. A new kind of message needs its row here.
  const Case cases[] = {
      {1, 0, 0, 0, ScreenNegotiations},
      {102, 0, 0, 0, ScreenNegotiations},
      {3, 0, 0, 0, ScreenScouting},
      {4, 2, 2, 0, ScreenStandings},
      {4, 3, 1, 0, ScreenEuropeanCups},
      {4, 2, 5, 0, 0},
      {4, 1, 0, 0, ScreenCalendar},
      {5, 2, 1, 0, ScreenCoachingJobs},
      {5, 2, 2, 0, kDetailsTeamCard},
      {5, 0, 10, 0, ScreenManagerProfile},
      {5, 0, 12, 0, ScreenConfidence},
      {5, 0, 3, 0, kDetailsTeamCard},
      {6, 0, 0, 0, ScreenConvocation},
      {7, 2, 0, 0, ScreenBalance},
      {7, 9, 0, 0, ScreenWages},
      {7, 4, 0, 0, kDetailsTeamCard},
      {8, 5, 0, 0, 0},
      {8, 1, 0, 0, kDetailsTeamCard},
      {9, 0, 0, 13, ScreenEuropeanCups},
      {9, 0, 0, 4, ScreenCalendar},
      {12, 0, 0, 0, kDetailsTeamCard},
      {200, 0, 0, 0, ScreenInfirmary},
      {300, 0, 0, 0, ScreenConvocation},
      {10, 0, 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DetailsTarget(c.group, c.subgroup, c.section, c.subject), c.target)
        << c.group << "/" << c.subgroup << "/" << c.section;
}

}  // namespace
