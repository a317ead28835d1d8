// The header bar over a small fixture database: the next appointment of each
// kind, the blinking of match day, the player ticker and the status line.
#include <cstring>
#include <string>

#include "DbTestDatabase.h"
#include "db/Competitions.h"
#include "db/GameDates.h"
#include "db/RetiredPlayers.h"
#include "platform/KitClock.h"
#include "platform/KitScreen.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"

namespace {

// 1 October 2002 is today; the rows below are days after it (serial 37530).
constexpr double kToday = 37530;

class HeaderBar : public DbTestDatabase {
 protected:
  const char* ExtraSql() const override {
    return
        // Slot 1: an Italian A1 club with the Coppa Europa; slot 2: Italian A2;
        // slot 3: a Spanish club with only a friendly; slot 4: a Greek club with nothing.
        "INSERT INTO Squadre (Id, Nome, IdCampionato, Girone, Coppe) VALUES"
        " (10,'Aquile',1,1,13), (11,'Delfini',1,1,0), (12,'Orsi',1,2,0), (13,'Falchi',1,2,0),"
        " (30,'Tori',2,1,0), (31,'Linci',2,1,0), (40,'Gufi',3,1,0);"
        // The cup of day 1 (Italy) has no fixture of club 10: knocked out.
        "INSERT INTO Impegni (Giornata, Data, Competizione, Fase, Girone) VALUES"
        " (2, 37531, 7, 2, 1), (4, 37532, 1, 1, 2), (5, 37533, 1, 1, 1), (3, 37534, 13, 1, 1);"
        "INSERT INTO CalCoppaITA (Ngiornata, Casa, Fuori, Girone, Fase) VALUES (2, 12, 13, 1, 2);"
        "INSERT INTO CalEuro (Ngiornata, Casa, Fuori, Girone, Fase) VALUES (3, 10, 30, 2, 1);"
        "INSERT INTO CalIta (Ngiornata, Casa, Fuori, Girone, Fase) VALUES"
        " (5, 11, 10, 1, 1), (4, 12, 13, 2, 1);"
        "INSERT INTO Amichevoli (IdAmichevole, Avversario, Data, Casa, IdUtente) VALUES"
        " (1, 31, 37540, -1, 3), (2, 40, 37545, 0, 3);"
        "INSERT INTO Giocatori (IdGiocatore, Nome, Cognome) VALUES (7, 'Mario', 'Rossi'), (8, 'Luca', "
        "'Bianchi');"
        "INSERT INTO Ritirati (IdGiocatore, Nome, Cognome, Ruolo, Nazione) VALUES (536870913, 'Jonas', "
        "'Klein', 2, 5)";
  }

  void SetUp() override {
    DbTestDatabase::SetUp();
    KitUseVirtualClock(1000, 0);
    g_Screen = new KitScreen;
    ASSERT_EQ(g_Screen->CreateFullScreen(800, 600, 16, 1), 0);
    CreateLayers();
    g_CurrentDate = kToday;
    g_NumManagers = 4;
    const int teams[] = {0, 10, 12, 30, 40};
    const int leagues[] = {0, 1, 1, 2, 3};
    const int groups[] = {0, 1, 2, 1, 1};
    const char* names[] = {"", "Aquile", "Orsi", "Tori", "Gufi"};
    for (int slot = 1; slot <= 4; ++slot) {
      g_ManagerTeam[slot] = teams[slot];
      g_ManagerLeague[slot] = leagues[slot];
      g_ManagerGroup[slot] = groups[slot];
      std::snprintf(g_ManagerTeamName[slot], kManagerTeamNameSize, "%s", names[slot]);
      std::snprintf(g_ManagerName[slot], kManagerNameSize, "Manager %d", slot);
    }
    g_TickerX = kTickerHiddenX;
    g_TickerDirection = 0;
    g_TickerShown = 0;
    g_TickerPlayer = 0;
    g_HoveredPlayer = 0;
    Build(DisplayModeGame);
  }

  void TearDown() override {
    DestroyLayers();
    delete g_Screen;
    g_Screen = nullptr;
    g_DisplayMode = DisplayModeMovie;
    g_InfoSubject = 0;
    g_InfoType = InfoPlayerCard;
    DbTestDatabase::TearDown();
  }

  static void Build(int mode) {
    g_DisplayMode = mode;
    g_HeaderLayer->ClearAll();
    BuildHeaderBar();
  }

  // Refreshes the appointment of the slot as its manager's turn begins.
  static void Refresh(int slot) {
    g_CurrentManager = slot;
    RefreshHeaderBar(slot);
  }

  static Label* L(int id) { return g_HeaderLayer->FindLabel(id); }
  static std::string Logo() { return g_HeaderLayer->FindImage(HeaderImageLogo)->Surface()->FileName(); }
  static bool Blinking() { return g_HeaderLayer->FindTimer(HeaderTimerBlink)->running; }

  static std::string DateLine(double day, int competition, int round, int phase, int group) {
    char date[32] = {}, label[160] = {};
    DateToLongText(date, day);
    CompetitionRoundLabel(label, competition, round, phase, group, true);
    return std::string(date) + ", " + label;
  }
};

TEST_F(HeaderBar, ALeagueClubSkipsTheCupItWasKnockedOutOfAndShowsItsNextRound) {
  Refresh(1);
  EXPECT_EQ(L(HeaderLabelDate)->text, DateLine(37533, 1, 5, 1, 1));
  EXPECT_EQ(L(HeaderLabelDateShadow)->text, L(HeaderLabelDate)->text);
  EXPECT_EQ(L(HeaderLabelFixture)->text, "Delfini - Aquile");  // the home club first
  EXPECT_TRUE(L(HeaderLabelFixture)->visible);
  EXPECT_FALSE(L(HeaderLabelToday)->visible);
  EXPECT_FALSE(Blinking());
  EXPECT_EQ(Logo(), "Graphics/Loghi/HCampITA_A1.rvk");
  ImageWidget* base = g_HeaderLayer->FindImage(HeaderImageManagerBase);
  EXPECT_TRUE(base->visible);
  EXPECT_EQ(base->frame, 1);
  EXPECT_TRUE(g_HeaderLayer->FindImage(HeaderImageAppointment)->visible);
}

TEST_F(HeaderBar, ASerieA2ClubNeverSeesItsNationalCup) {
  // Club 12 plays the Italian cup on day 1, but A2 clubs look only at their league and European cup.
  Refresh(2);
  EXPECT_EQ(L(HeaderLabelDate)->text, DateLine(37532, 1, 4, 1, 2));
  EXPECT_EQ(L(HeaderLabelFixture)->text, "Orsi - Falchi");
  EXPECT_EQ(Logo(), "Graphics/Loghi/HCampITA_A2.rvk");
  EXPECT_EQ(g_HeaderLayer->FindImage(HeaderImageManagerBase)->frame, 2);
}

TEST_F(HeaderBar, TheDayOfTheMatchAlternatesTheFixtureAndTheNotice) {
  g_CurrentDate = 37533;
  Refresh(1);
  ASSERT_TRUE(Blinking());
  EXPECT_EQ(L(HeaderLabelToday)->text, "in programma questo pomeriggio...");
  for (int i = 0; i < 2; ++i) {
    KitAdvanceVirtualClock(1501);
    g_HeaderLayer->FindTimer(HeaderTimerBlink)->Tick();
    EXPECT_EQ(L(HeaderLabelFixture)->visible, i == 1);
    EXPECT_EQ(L(HeaderLabelToday)->visible, i == 0);
  }
  // The next day the Coppa Europa round is today, found without the group.
  g_CurrentDate = 37534;
  Refresh(1);
  EXPECT_TRUE(Blinking());
  EXPECT_EQ(L(HeaderLabelFixture)->text, "Aquile - Tori");
  EXPECT_EQ(Logo(), "Graphics/Loghi/Coppa_Euro.rvk");
  // A round without the club's fixture shows no fixture line and does not blink.
  DbExecute("DELETE FROM CalEuro");
  Refresh(1);
  EXPECT_EQ(L(HeaderLabelFixture)->text, "");
  EXPECT_FALSE(Blinking());
}

TEST_F(HeaderBar, FriendliesAndNothingAtAll) {
  struct Case {
    int slot;
    int team;
    const char* date;  // empty: the date lines are empty
    const char* fixture;
    const char* logo;
  };
  const Case cases[] = {
      // The earliest friendly, arranged by the manager: the opponent plays away (Casa set).
      {3, 30, "friendly", "Tori - Linci", "Graphics/Loghi/HAmichevole.rvk"},
      // Invited by manager 3 with Casa 0: the invited club is the home side.
      {4, 40, "friendly", "Gufi - Tori", "Graphics/Loghi/HAmichevole.rvk"},
      {4, 0, "", "MANAGER SENZA SQUADRA!", "Graphics/Loghi/HNessuno.rvk"},
  };
  for (const Case& c : cases) {
    g_ManagerTeam[c.slot] = c.team;
    Refresh(c.slot);
    EXPECT_EQ(L(HeaderLabelFixture)->text, c.fixture) << c.slot;
    EXPECT_EQ(Logo(), c.logo) << c.slot;
    EXPECT_EQ(L(HeaderLabelDate)->text.empty(), std::strlen(c.date) == 0) << c.slot;
    if (std::strlen(c.date) > 0) {
      EXPECT_NE(L(HeaderLabelDate)->text.find(", amichevole"), std::string::npos) << c.slot;
    }
    EXPECT_FALSE(Blinking());
  }
  // No round and no friendly at all.
  g_ManagerTeam[4] = 40;
  DbExecute("DELETE FROM Amichevoli");
  Refresh(4);
  EXPECT_EQ(L(HeaderLabelFixture)->text, "Nessun impegno in agenda.");
  EXPECT_EQ(L(HeaderLabelDate)->text, "");
  EXPECT_EQ(Logo(), "Graphics/Loghi/HNessuno.rvk");
  EXPECT_EQ(g_HeaderLayer->FindImage(HeaderImageManagerBase)->frame, 4);
}

// The next appointment is the earlier of the next round and the next friendly.
TEST_F(HeaderBar, AFriendlyBeforeTheNextRoundIsTheNextAppointment) {
  struct Case {
    double friendly;
    double today;
    bool shown;
    bool blinking;
  };
  for (const Case c : {Case{37531, kToday, true, false}, Case{37531, 37531, true, true},
                       Case{37533, kToday, false, false}, Case{37540, kToday, false, false}}) {
    DbExecute("DELETE FROM Amichevoli WHERE IdUtente=1");
    DbExecute(
        "INSERT INTO Amichevoli (IdAmichevole, Avversario, Data, Casa, IdUtente) VALUES (9, 11, ?, -1, 1)",
        c.friendly);
    g_CurrentDate = c.today;
    Refresh(1);
    const std::string what = std::to_string(c.friendly) + " seen on " + std::to_string(c.today);
    EXPECT_EQ(L(HeaderLabelFixture)->text, c.shown ? "Aquile - Delfini" : "Delfini - Aquile") << what;
    EXPECT_EQ(Logo(), c.shown ? "Graphics/Loghi/HAmichevole.rvk" : "Graphics/Loghi/HCampITA_A1.rvk") << what;
    EXPECT_EQ(Blinking(), c.blinking) << what;
  }
}

TEST_F(HeaderBar, TheTickerSlidesInWithTheNameAndItsButtonsAskForThePlayer) {
  IntervalTimer* slide = g_HeaderLayer->FindTimer(HeaderTimerSlide);
  g_HoveredPlayer = 7;
  OnTickerHoverTimer();
  EXPECT_EQ(g_HoveredPlayer, 0);
  EXPECT_EQ(L(HeaderLabelTicker)->text, "M. Rossi");
  EXPECT_TRUE(slide->running);
  int steps = 0;
  while (slide->running && steps < 50) {
    OnTickerSlideTimer();
    ++steps;
    if (slide->running) {
      EXPECT_FALSE(g_HeaderLayer->FindButton(HeaderButtonInfo)->enabled);
    }
  }
  EXPECT_EQ(steps, 13);
  EXPECT_EQ(g_TickerX, kTickerOutX);
  EXPECT_TRUE(g_TickerShown);
  Button* info = g_HeaderLayer->FindButton(HeaderButtonInfo);
  EXPECT_TRUE(info->visible && info->enabled);
  EXPECT_EQ(g_HeaderLayer->FindButton(HeaderButtonCompare)->y, 580);
  EXPECT_EQ(L(HeaderLabelTicker)->x, kTickerOutX + 25);

  // Another player changes the name without sliding.
  g_HoveredPlayer = 8;
  OnTickerHoverTimer();
  EXPECT_EQ(L(HeaderLabelTicker)->text, "L. Bianchi");
  EXPECT_FALSE(slide->running);

  OnTickerCompareButton();
  EXPECT_EQ(g_InfoType, InfoComparison);
  EXPECT_EQ(g_InfoSubject, 8);
  g_InfoSubject = 0;
  OnTickerInfoButton();  // the player was cleared: nothing is asked
  EXPECT_EQ(g_InfoSubject, 0);

  // A screen change slides it out; at 800 it hides.
  g_HoveredPlayer = -1;
  OnTickerHoverTimer();
  steps = 0;
  while (slide->running && steps < 50) {
    OnTickerSlideTimer();
    ++steps;
  }
  EXPECT_EQ(steps, 13);
  EXPECT_EQ(g_TickerX, kTickerHiddenX);
  EXPECT_FALSE(g_TickerShown);
  EXPECT_FALSE(L(HeaderLabelTicker)->visible);
  EXPECT_EQ(g_TickerPlayer, 0);
}

// A player hovered while the ticker slides out turns it back in, whether he
// is a new one or the one it was showing.
TEST_F(HeaderBar, APlayerHoveredWhileTheTickerSlidesOutBringsItBack) {
  IntervalTimer* slide = g_HeaderLayer->FindTimer(HeaderTimerSlide);
  auto run = [&] {
    for (int steps = 0; slide->running && steps < 50; ++steps) OnTickerSlideTimer();
  };
  for (int again : {8, 7}) {
    g_HoveredPlayer = 7;
    OnTickerHoverTimer();
    run();
    ASSERT_EQ(g_TickerX, kTickerOutX);
    g_HoveredPlayer = -1;
    OnTickerHoverTimer();
    for (int i = 0; i < 4; ++i) OnTickerSlideTimer();
    ASSERT_GT(g_TickerX, kTickerOutX);
    g_HoveredPlayer = again;
    OnTickerHoverTimer();
    run();
    EXPECT_EQ(g_TickerX, kTickerOutX) << again;
    EXPECT_TRUE(g_TickerShown) << again;
    EXPECT_TRUE(L(HeaderLabelTicker)->visible) << again;
    EXPECT_EQ(L(HeaderLabelTicker)->text, again == 8 ? "L. Bianchi" : "M. Rossi");
    EXPECT_EQ(g_TickerPlayer, again);
    EXPECT_TRUE(g_HeaderLayer->FindButton(HeaderButtonInfo)->enabled) << again;
  }
}

// A retired player's season row puts him in the ticker without the card's
// and the comparison's buttons; an id of nobody clears the ticker. Neither
// leaves the player shown before to be asked for.
TEST_F(HeaderBar, ARetiredPlayerShowsWithoutButtonsAndNobodyClearsTheTicker) {
  IntervalTimer* slide = g_HeaderLayer->FindTimer(HeaderTimerSlide);
  const auto hover = [&](int player) {
    g_HoveredPlayer = player;
    OnTickerHoverTimer();
    for (int steps = 0; slide->running && steps < 50; ++steps) OnTickerSlideTimer();
  };
  Button* info = g_HeaderLayer->FindButton(HeaderButtonInfo);
  Button* compare = g_HeaderLayer->FindButton(HeaderButtonCompare);
  hover(7);
  ASSERT_TRUE(info->visible && compare->visible);
  hover(kFirstRetiredPlayerId + 1);
  EXPECT_EQ(L(HeaderLabelTicker)->text, "J. Klein");
  EXPECT_TRUE(L(HeaderLabelTicker)->visible);
  EXPECT_FALSE(info->visible || compare->visible);
  OnTickerInfoButton();
  OnTickerCompareButton();
  EXPECT_EQ(g_InfoSubject, 0);
  hover(8);
  EXPECT_TRUE(info->visible && compare->visible);
  for (int nobody : {9, kFirstRetiredPlayerId + 2}) {
    hover(nobody);
    EXPECT_EQ(g_TickerPlayer, 0) << nobody;
    EXPECT_FALSE(g_TickerShown) << nobody;
    EXPECT_EQ(L(HeaderLabelTicker)->text, "") << nobody;
    OnTickerInfoButton();
    EXPECT_EQ(g_InfoSubject, 0) << nobody;
    hover(8);
  }
}

TEST_F(HeaderBar, EachDisplayModeBuildsItsWidgetsAndTheStatusLineShowsTooltips) {
  ShowStatusText("Vai al calendario");
  EXPECT_EQ(L(HeaderLabelStatus)->text, "Vai al calendario");
  EXPECT_EQ(g_HeaderLayer->FindTimer(HeaderTimerMusicInGame)->period, 5000);
  EXPECT_TRUE(g_HeaderLayer->FindTimer(HeaderTimerMusicInGame)->running);

  Build(DisplayModeNewGame);
  RefreshHeaderBar(2);
  EXPECT_EQ(L(HeaderLabelTurn)->text, "Manager 2 - Orsi");
  EXPECT_EQ(g_HeaderLayer->FindImage(HeaderImageTurnBase)->frame, 2);
  EXPECT_TRUE(g_HeaderLayer->FindImage(HeaderImageTurnTitle)->visible);
  RefreshHeaderBar(0);
  EXPECT_EQ(L(HeaderLabelTurn)->text, "");
  EXPECT_FALSE(g_HeaderLayer->FindImage(HeaderImageTurnBase)->visible);
  EXPECT_EQ(g_HeaderLayer->FindTimer(kHeaderTimerMusic)->period, 5000);

  Build(DisplayModeMatch);
  EXPECT_EQ(L(HeaderLabelQuarter)->text, "1' quarto");
  EXPECT_EQ(L(HeaderLabelHomeFouls)->text, "Falli: 0");
  EXPECT_EQ(g_HeaderLayer->FindIconStrip(HeaderStripScore)->iconCount, 6);
  EXPECT_EQ(g_HeaderLayer->FindIconStrip(HeaderStripClock)->iconCount, 4);
  EXPECT_EQ(g_HeaderLayer->FindTimer(kHeaderTimerMusic)->period, 5000);
  RefreshHeaderBar(1);  // nothing to refresh in this mode

  Build(DisplayModeMainMenu);
  EXPECT_EQ(g_HeaderLayer->FindLabel(3), nullptr);
  EXPECT_EQ(g_HeaderLayer->FindTimer(kHeaderTimerMusic)->period, 5000);
}

}  // namespace
