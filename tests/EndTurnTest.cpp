// The end of a turn on a started career: the refusals, the hand-over, the
// advance and what follows it.

#include <string>

#include "StartedCareerWorld.h"
#include "HeadlessShell.h"
#include "news/Desk.h"
#include "news/EndTurn.h"
#include "season/DayLoop.h"
#include "shell/MessageIds.h"
#include "shell/gui/Label.h"
#include "squad/CallUpCheck.h"
#include "squad/Lineup.h"

namespace {

// Ends turns on a started career and reads the outcome from the globals EndTurn leaves behind: the
// message id, the current manager, the turn flags and the date. The fixture opens the world before
// the shell, and each test calls Start before it inserts rows or looks up a label. A refusal, a
// hand-over and a pending game all leave the date alone; otherwise the world moves on. The SQL
// writes this club as a bare 3, so the two must change together.
constexpr int kClub = 3;

class EndTurnTest : public StartedCareerWorld, protected HeadlessShell {
 protected:
  void SetUp() override {
    StartedCareerWorld::SetUp();
    OpenShell();
  }
  void TearDown() override {
    CloseShell();
    StartedCareerWorld::TearDown();
  }
  void Start(const std::vector<int>& clubs) {
    StartCareer(clubs);
    // An unanswered message refuses the turn, so the inbox is settled before a test adds news of
    // its own.
    QuietInbox();
    g_DisplayMode = DisplayModeGame;
    BuildDeskScreen();
  }
  // Club 3 plays a league game today.
  static void GameToday() {
    DbExecute("INSERT INTO Impegni(Giornata,Data,Competizione,Fase,Girone) VALUES(1,?,1,1,1)", g_CurrentDate);
    DbExecute("INSERT INTO CalIta(Ngiornata,Casa,Fuori,Girone,Fase) VALUES(1,3,4,1,1)");
  }
};

TEST_F(EndTurnTest, AMatchDayCallUpMustBeValid) {
  Start({kClub});
  GameToday();
  struct Case {
    const char* change;
    int message;
  };
  const Case cases[] = {
      {"UPDATE StatoGiocatori SET Attivo=0 WHERE IdGiocatore=(SELECT min(IdGiocatore) FROM Giocatori WHERE "
       "IdSquadra=3 AND Scelto<>0)",
       MsgInjuredConvoked},
      {"UPDATE Giocatori SET Scelto=-1 WHERE IdSquadra=3", MsgTooManyConvoked},
      {"UPDATE Giocatori SET Scelto=0 WHERE IdSquadra=3 AND Titolare=0", MsgTooFewConvoked},
      {"UPDATE Giocatori SET Scelto=0 WHERE IdSquadra=3 AND Titolare=1", MsgStartersNotConvoked},
  };
  for (const Case& c : cases) {
    AutoSelectLineup(kClub);
    // Heals the player the first case put out, so that each later case breaks one rule only.
    DbExecute("UPDATE StatoGiocatori SET Attivo=-1");
    DbExecute(c.change);
    g_MessageId = 0;
    EndTurn();
    EXPECT_EQ(g_MessageId, c.message) << c.change;
    EXPECT_FALSE(g_ManagerTurnDone[1]);
    EXPECT_EQ(g_CurrentDate, DateSerialFromParts(1, 7, 2002));
  }
}

TEST_F(EndTurnTest, AnUnansweredMessageRefusesUntilAnswered) {
  Start({kClub});
  // Read already (Letta=-1) but with Sbloccata still 0: reading alone does not let the turn end.
  DbExecute("INSERT INTO News(DataNews,Utente,TipoNews,Oggetto,Letta,Sbloccata) VALUES(?,1,1,'Offerta',-1,0)",
            g_CurrentDate);
  EndTurn();
  EXPECT_EQ(g_MessageId, MsgAnswerMessagesFirst);
  EXPECT_EQ(g_CurrentDate, DateSerialFromParts(1, 7, 2002));
  DbExecute("UPDATE News SET Sbloccata=-1");
  g_MessageId = 0;
  EndTurn();
  EXPECT_EQ(g_MessageId, 0);
  EXPECT_GT(g_CurrentDate, DateSerialFromParts(1, 7, 2002));
}

TEST_F(EndTurnTest, TwoManagersHandOverThenTheWorldAdvances) {
  Start({kClub, 1});
  // An unread message of this type does not refuse the turn; the hand-over marks it read.
  DbExecute("INSERT INTO News(DataNews,Utente,TipoNews,Oggetto,Letta,Sbloccata) VALUES(?,1,3,'Nuova',0,0)",
            g_CurrentDate);
  EndTurn();
  EXPECT_EQ(g_CurrentManager, 2);
  EXPECT_TRUE(g_ManagerTurnDone[1]);
  EXPECT_EQ(g_RequestedToolbarMenu, 1);
  EXPECT_EQ(Int("SELECT count(*) FROM News WHERE Utente=1 AND Letta=0"), 0) << "his messages count as read";
  EXPECT_EQ(g_CurrentDate, DateSerialFromParts(1, 7, 2002));
  // The last manager's turn moves the world from 1 to 8 July, clears both flags and returns to
  // manager 1.
  EndTurn();
  EXPECT_EQ(g_CurrentManager, 1);
  EXPECT_FALSE(g_ManagerTurnDone[1]);
  EXPECT_FALSE(g_ManagerTurnDone[2]);
  EXPECT_EQ(g_LastAdvanceResult, AdvanceDaysDone);
  EXPECT_EQ(g_CurrentDate, DateSerialFromParts(8, 7, 2002));
  EXPECT_EQ(g_TrainingFromDate, g_CurrentDate) << "seven days of training";
  EXPECT_EQ(g_OverlayState, OverlayNone);
}

TEST_F(EndTurnTest, APendingGameOpensThePreMatchScreen) {
  Start({kClub});
  DbExecute(
      "INSERT INTO Impegni_utente(Id,Giornata,Competizione,Fase,Girone,Casa,Fuori) VALUES(1,1,1,1,1,3,4)");
  // A marker: rebuilding the desk would write over it.
  g_ScreenLayer->FindLabel(kDeskManagerLabel)->text = "unchanged";
  const double trainingFrom = g_TrainingFromDate;
  EndTurn();
  EXPECT_EQ(g_LastAdvanceResult, AdvanceManagerGame);
  EXPECT_EQ(g_RequestedScreen, ScreenPreMatch);
  EXPECT_EQ(g_CurrentManager, 1);
  EXPECT_EQ(g_ScreenLayer->FindLabel(kDeskManagerLabel)->text, "unchanged") << "the desk is not rebuilt";
  EXPECT_EQ(g_TrainingFromDate, trainingFrom) << "no day passed: no training";
}

}  // namespace
