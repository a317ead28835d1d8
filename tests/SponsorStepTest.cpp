// The sponsor step of a new game, built headless on the generated master
// database: the managers who need a sponsor choose in turn, the money is
// drawn anew on each visit, and Avanti draws the European groups.

#include <gtest/gtest.h>

#include <string>

#include "HeadlessShell.h"
#include "SetupWorld.h"
#include "db/QueryText.h"
#include "setup/SponsorRows.h"
#include "setup/SponsorScreen.h"
#include "shell/FrameRequests.h"
#include "shell/GameRandom.h"
#include "shell/MessageIds.h"
#include "shell/ScreenIds.h"

namespace {

// Widget ids of screen 6, by kind.
constexpr int kFirstChoiceButton = 3;
// Buttons and labels have separate id ranges, which overlap: id 7 is the fifth offer's button and
// also the first offer's mark. Sponsors count from 1 and widgets from 0, so sponsor 2 has button 4
// and mark 8.
constexpr int kFirstChosenLabel = 7;

class SponsorStepTest : public SetupWorld, protected HeadlessShell {
 protected:
  void SetUp() override {
    SetupWorld::SetUp();
    OpenShell();
    // These globals outlive a test, and the tests read 0 as "no message" and "no screen asked
    // for", so a leftover value would spoil their checks.
    g_MessageId = 0;
    g_RequestedScreen = 0;
  }
  void TearDown() override {
    // Teardown runs in the reverse order of SetUp: the widgets go while the shell is still open,
    // and the database world goes last.
    g_ScreenLayer->ClearAll();
    CloseShell();
    SetupWorld::TearDown();
  }
  static void SetManagers(std::initializer_list<int> clubs) {
    g_NumManagers = 0;
    // The increment comes first, so slots run from 1 and entry 0 is left alone: {20, 30} puts club
    // 20 in slot 1, club 30 in slot 2 and leaves the count at 2.
    for (int club : clubs) g_ManagerTeam[++g_NumManagers] = club;
  }
  static int SignedBy(int slot) {
    return Int("SELECT count(*) FROM Sponsor WHERE Utente=" + std::to_string(slot) +
               " AND TipoSponsor<>3 AND IdSponsor BETWEEN 1 AND 6");
  }
};

TEST_F(SponsorStepTest, TwoManagersChooseInTurnThenTheGroupsAreDrawn) {
  SetManagers({20, 30});
  BuildSponsorScreen();
  // No slot is passed: the choice goes to the manager whose turn it is, here slot 1, and then the
  // turn moves on.
  ChooseSponsor(2);
  EXPECT_EQ(SignedBy(1), 1);
  EXPECT_EQ(Int("SELECT Utente FROM Sponsor WHERE IdSponsor=2 AND TipoSponsor<>3"), 1);
  EXPECT_FALSE(g_ScreenLayer->FindButton(kFirstChoiceButton + 1)->enabled);
  EXPECT_TRUE(g_ScreenLayer->FindButton(kFirstChoiceButton + 2)->enabled);
  // The second manager has not chosen yet.
  ConfirmSponsors();
  EXPECT_EQ(g_MessageId, MsgChooseSponsor);
  EXPECT_EQ(g_RequestedScreen, 0);
  EXPECT_EQ(Int("SELECT count(*) FROM CalEuro"), 0);
  // Cleared so that the 0 expected after the second confirmation proves that it raised no message
  // of its own.
  g_MessageId = 0;
  ChooseSponsor(5);
  EXPECT_EQ(Int("SELECT Utente FROM Sponsor WHERE IdSponsor=5 AND TipoSponsor<>3"), 2);
  // With the last manager served, even the offers nobody took are disabled. Every mark carries its
  // text; only its visibility tells a taken offer, here sponsors 2 and 5.
  for (int k = 0; k < kSponsorOffers; ++k) {
    EXPECT_FALSE(g_ScreenLayer->FindButton(kFirstChoiceButton + k)->enabled);
    const Label* chosen = g_ScreenLayer->FindLabel(kFirstChosenLabel + k);
    EXPECT_EQ(chosen->visible, k == 1 || k == 4) << "the chosen offers are marked: " << k;
    EXPECT_EQ(chosen->text, "Scelto");
  }
  ConfirmSponsors();
  EXPECT_EQ(g_MessageId, 0);
  EXPECT_NE(g_RequestedScreen, 0);
  EXPECT_GT(Int("SELECT count(*) FROM CalEuro WHERE Fase=1"), 0);
  EXPECT_GT(Int("SELECT count(*) FROM CalSupro WHERE Fase=1"), 0);
}

TEST_F(SponsorStepTest, TheChosenMarkStandsClearOfItsButton) {
  SetManagers({20});
  BuildSponsorScreen();
  for (int k = 0; k < kSponsorOffers; ++k) {
    const Label* chosen = g_ScreenLayer->FindLabel(kFirstChosenLabel + k);
    const Button* choose = g_ScreenLayer->FindButton(kFirstChoiceButton + k);
    // Right-aligned: the mark's text ends at its x.
    EXPECT_GE(choose->x - chosen->x, 10) << k;
    EXPECT_LT(chosen->y, choose->y + choose->cellHeight) << k;
  }
}

TEST_F(SponsorStepTest, OnlyManagersWhoNeedASponsorChoose) {
  // Clubs 3 and 12 keep their own; club 5, within the first eighteen, needs one.
  SetManagers({3, 5, 12});
  // Argument and result are manager slots, not clubs. The search starts after the given slot, so 0
  // starts at the first, and a result of 0 means nobody is left.
  EXPECT_EQ(NextManagerNeedingSponsor(0), 2);
  EXPECT_EQ(NextManagerNeedingSponsor(2), 0);
  BuildSponsorScreen();
  ChooseSponsor(1);
  EXPECT_EQ(SignedBy(1), 0);
  EXPECT_EQ(SignedBy(2), 1);
  EXPECT_EQ(SignedBy(3), 0);
  ConfirmSponsors();
  EXPECT_EQ(g_MessageId, 0);
}

TEST_F(SponsorStepTest, EveryVisitDrawsNewMoneyWithinTheRange) {
  SetManagers({20});
  std::string first;
  for (unsigned seed : {1u, 2u}) {
    GameSrand(seed);
    RandomizeSponsorOffers();
    EXPECT_GE(Int("SELECT min(SoldiContratto) FROM Sponsor WHERE Contratto=0 OR TipoSponsor=3"), 250);
    EXPECT_LE(Int("SELECT max(SoldiContratto) FROM Sponsor WHERE Contratto=0 OR TipoSponsor=3"), 1596);
    const std::string money = Text("SELECT group_concat(SoldiContratto) FROM Sponsor WHERE IdSponsor<=6");
    if (seed == 1)
      first = money;
    else
      EXPECT_NE(money, first);
  }
  BuildSponsorScreen();
  char expected[40];
  // The offer is held in thousands, hence the factor. It is read after the screen is built, so the
  // expected text follows the money then in force.
  FormatThousands(expected, SponsorOfferMoney(4) * 1000.0, true);
  EXPECT_EQ(g_ScreenLayer->FindLabel(4)->text, expected);
}

}  // namespace
