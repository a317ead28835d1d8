// The scouting screen's list query: its filters and the lists it reads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "MarketTestWorld.h"
#include "db/RecordsMarket.h"
#include "market/Scouting.h"
#include "market/ScoutingScreen.h"
#include "news/Desk.h"
#include "shell/gui/CheckBox.h"
#include "shell/gui/Grid.h"
#include "shell/gui/Label.h"
#include "shell/gui/ValueBars.h"

namespace {

class ScoutingScreenTest : public MarketTestWorld {
 protected:
  static constexpr int kScout = 70;

  // Lists player `id` of club `club` for the scout and for manager 1's favourites.
  static void Listed(int id, int club, double ageDays, int vel) {
    AddPlayer(id, club, 1, 60);
    DbExecute("UPDATE Giocatori SET Nascita=?, Vel=? WHERE IdGiocatore=?", g_CurrentDate - ageDays, vel, id);
    DbExecute("INSERT INTO Shortlist(IDAllenatore,IDGiocatore,Qualita) VALUES(?,?,5),(-1,?,5)", kScout, id,
              id);
  }

  static std::vector<int> Players(const std::string& query) {
    std::vector<int> ids;
    ShortlistGiocatoriSquadreRow11 list;
    for (list.Open(query); !list.Eof(); list.MoveNext()) ids.push_back(list.IDGiocatore);
    return ids;
  }
};

TEST_F(ScoutingScreenTest, FiltersPickThePlayers) {
  Listed(1, kRivalClub, 8760, 80);    // exactly 24 years of 365 days: not young
  Listed(2, kRivalClub, 8759, 74);    // a day younger
  Listed(3, 0, 9000, 75);             // a free agent, exactly 75
  Listed(4, kManagerClub, 8000, 90);  // the manager's own: not on a scout's list
  const struct {
    bool young, market;
    int item, value;
    std::vector<int> scout, favourites;
  } cases[] = {
      {false, false, 0, 99, {1, 2, 3}, {1, 2, 3, 4}},
      {true, false, 0, 50, {2}, {2, 4}},
      {false, false, 13, 75, {1, 3}, {1, 3, 4}},  // "Velocità" 75
      {false, true, 0, 50, {3}, {3}},             // free agents are on the market
      {true, false, 13, 75, {}, {4}},
  };
  for (const auto& c : cases) {
    const std::string filters = ScoutListFilters(c.young, c.market, c.item, c.value, g_CurrentDate);
    EXPECT_EQ(Players(ScoutListQuery(kScout, 1, kManagerClub, filters, 0)), c.scout) << filters;
    EXPECT_EQ(Players(ScoutListQuery(0, 1, kManagerClub, filters, 0)), c.favourites) << filters;
  }
  EXPECT_STREQ(ScoutAttributeName(13), "Velocit\xE0");
}

TEST_F(ScoutingScreenTest, SortColumns) {
  Listed(1, kForeignClub, 9000, 60);  // Orsi
  Listed(2, kRivalClub, 8000, 60);    // Lupi
  Listed(3, kRivalClub, 10000, 60);
  EXPECT_EQ(Players(ScoutListQuery(kScout, 1, kManagerClub, "", 0)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Players(ScoutListQuery(kScout, 1, kManagerClub, "", 1)), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(Players(ScoutListQuery(kScout, 1, kManagerClub, "", 2)), (std::vector<int>{2, 3, 1}));
}

// The screen itself, built headless for a club with two scouts.
class ScoutingScreenBuildTest : public ScoutingScreenTest, protected HeadlessShell {
 protected:
  static constexpr int kFirstTabBox = 5;  // tabs 1..4 are check boxes 5..8
  static constexpr int kNameCaption = 5;
  static constexpr int kRatingCaption = 6;

  void SetUp() override {
    ScoutingScreenTest::SetUp();
    OpenShell();
    g_ManagerTeam[1] = kManagerClub;
    g_DisplayMode = DisplayModeGame;
  }
  void TearDown() override {
    g_ScreenLayer->ClearAll();
    CloseShell();
    ScoutingScreenTest::TearDown();
  }
  static void ShowTab(int tab) { g_ScreenLayer->FindCheckBox(kFirstTabBox + tab - 1)->callback(); }
  static const ValueBars& RatingBar() { return *g_ScreenLayer->FindValueBars(1); }
  static bool CaptionShown(int id) { return g_ScreenLayer->FindLabel(id)->visible; }
  // The tab whose box is ticked; 0 when none or more than one is.
  static int ShownTab() {
    int shown = 0;
    for (int tab = 1; tab <= 4; ++tab)
      if (g_ScreenLayer->FindCheckBox(kFirstTabBox + tab - 1)->checked) shown = shown == 0 ? tab : -1;
    return shown < 0 ? 0 : shown;
  }
};

TEST_F(ScoutingScreenBuildTest, TheBarShowsTheScoutsRatingAndTheFavouritesHaveNoCaptions) {
  DbExecute(
      "INSERT INTO Staff(IdStaff,Nome,Cognome,Squadra,Ruolo,Valutazione) VALUES"
      "(71,'Aldo','Neri',?,8,60),(72,'Bruno','Verdi',?,9,77)",
      kManagerClub, kManagerClub);
  BuildScoutingScreen();
  // The bar is 50 pixels for the ratings 50 to 100.
  EXPECT_EQ(RatingBar().BarLength(0), 10);
  ShowTab(2);
  EXPECT_EQ(RatingBar().BarLength(0), 27);
  EXPECT_TRUE(RatingBar().visible);
  EXPECT_TRUE(CaptionShown(kNameCaption));
  EXPECT_TRUE(CaptionShown(kRatingCaption));
  ShowTab(4);
  EXPECT_FALSE(RatingBar().visible);
  EXPECT_FALSE(CaptionShown(kNameCaption));
  EXPECT_FALSE(CaptionShown(kRatingCaption));
}

// Each scout's report names its scout: Dettagli on the desk opens the
// scouting screen on that scout's tab, and the next visit on the first.
TEST_F(ScoutingScreenBuildTest, AScoutsReportOpensItsOwnTab) {
  DbExecute(
      "INSERT INTO Staff(IdStaff,Nome,Cognome,Squadra,Ruolo,Valutazione) VALUES"
      "(71,'Aldo','Neri',?,8,60),(72,'Bruno','Verdi',?,9,77),(73,'Carlo','Bassi',?,10,70)",
      kManagerClub, kManagerClub, kManagerClub);
  for (int scout : {71, 72, 73}) ASSERT_TRUE(StartScoutingAssignment(scout, 1, 2, false));
  // The next day each scout reports that his search has started.
  g_CurrentDate += 1;
  for (int scout : {71, 72, 73}) {
    ScoutingRow8 search;
    search.Open(
        "SELECT IdScout,TipoRicerca,Ruolo,IdInizio,DataInizio,DataProx,DataFine,Trovati FROM Scouting "
        "WHERE IdScout=?",
        scout);
    ASSERT_FALSE(search.Eof());
    RunScoutingAssignment(search);
  }
  struct Case {
    int scout;
    int tab;
    const char* name;
  };
  for (const Case c : {Case{72, 2, "Bruno Verdi"}, Case{73, 3, "Carlo Bassi"}, Case{71, 1, "Aldo Neri"}}) {
    g_ScreenLayer->ClearAll();
    BuildDeskScreen();
    const Grid* inbox = g_ScreenLayer->FindGrid(kDeskInboxGrid);
    int row = 0;
    while (row < inbox->rowCount && inbox->CellInt(row, kInboxSubjectIdColumn) != c.scout) ++row;
    ASSERT_LT(row, inbox->rowCount) << c.name;
    g_ScreenLayer->FindGrid(kDeskInboxGrid)->selectedRow = row;
    ShowSelectedMessage();
    g_RequestedScreen = 0;
    OnDetailsClicked();
    EXPECT_EQ(g_RequestedScreen, ScreenScouting) << c.name;
    g_RequestedScreen = 0;
    g_ScreenLayer->ClearAll();
    BuildScoutingScreen();
    EXPECT_EQ(ShownTab(), c.tab) << c.name;
    EXPECT_EQ(g_ScreenLayer->FindLabel(3)->text, c.name);
  }
  g_ScreenLayer->ClearAll();
  BuildScoutingScreen();
  EXPECT_EQ(ShownTab(), 1) << "a visit from the menu";
}

}  // namespace
