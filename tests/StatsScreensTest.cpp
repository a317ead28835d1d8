// The statistics screens on a copy of the generated world with a few
// statistics rows of their own: 301 (players), 302 (clubs), 303 (top 50) and
// 304 (the chart).

#include <cstdio>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "MasterCopyWorld.h"
#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "info/StatsScreens.h"
#include "match/BoxScore.h"
#include "match/MatchStatsTables.h"
#include "season/SeasonGlobals.h"
#include "shell/MessageIds.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Grid.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "shell/gui/LineChart.h"
#include "shell/gui/ListBox.h"

namespace {

// Seeds statistics tables, builds a screen on the headless shell and reads back its grid cells,
// labels, images and chart. Tests work as a player would but without most of the mouse handling:
// they set a combo box's index, then call the screen's own handler, because setting the index
// alone refreshes nothing. Rows go in before the screen is built, or a refresh must follow them.
// The classes for screens 302 and 304 derive from this fixture and add helpers for their own
// tables, so all share the emptied tables and the one global screen layer.
class StatsScreensTest : public MasterCopyWorld, protected HeadlessShell {
 protected:
  // The base set-up comes first because the deletes at the end need its database. The tests pick
  // no club or division of their own at first, and expect club 1 and Serie A1 as soon as a screen
  // is built.
  void SetUp() override {
    MasterCopyWorld::SetUp();
    OpenShell();
    g_DisplayMode = DisplayModeGame;
    SetManagers({1});
    g_ManagerLeague[1] = 1;
    g_ManagerGroup[1] = 1;
    // With these tables empty, a row count checked in a test is exactly the rows that test added;
    // several tests expect 0 rows right after building.
    for (const char* table : {"StatCampionato", "StatPlayOff", "StatCoppaNaz", "StatCoppaEuro",
                              "StatCoppaSupro", "StorySQ", "Story", "ClaIta", "ClaEuro"})
      DbExecute(std::string("DELETE FROM ") + table);
  }
  // Undone in the reverse order of SetUp: the shell closes while the world is still there.
  void TearDown() override {
    CloseShell();
    MasterCopyWorld::TearDown();
  }

  // Filled by position, so the field order matters: {1, 1, 2, 20, 4, 3, 4} is player 1 of club 1
  // with 2 games, 20 points, 4 in Per and 3 shots made of 4, in season 2002.
  struct Stat {
    int player, club, games, points;
    int per = 0, made = 0, attempts = 0;
    int year = 2002;
  };
  // A league season's row keeps its club's division, as the game writes it.
  static void AddStat(const char* table, const Stat& s) {
    // The shots made and attempted are written twice, to the TLF/TLT pair and to the T2F/T2T pair,
    // so both percentages come out alike. Minutes are set at 20 a game.
    DbExecute(std::string("INSERT INTO ") + table +
                  "(NGioc,IdSq,Anno,Partite,Punti,Per,TLF,TLT,T2F,T2T,Min) VALUES(?,?,?,?,?,?,?,?,?,?,?)",
              s.player, s.club, s.year, s.games, s.points, s.per, s.made, s.attempts, s.made, s.attempts,
              s.games * 20);
    // Must directly follow the insert, since last_insert_rowid() names the latest row. The
    // division is copied at this moment, so moving the club afterwards leaves the row where it
    // was. The cup tables skip this step.
    if (std::string(table) == "StatCampionato")
      DbExecute(
          "UPDATE StatCampionato SET Girone=(SELECT Girone FROM Squadre WHERE Id=IdSq) WHERE "
          "rowid=last_insert_rowid()");
  }
  // Looked up again at each call, so it is the grid of the screen built last and not one from
  // before a ClearAll.
  static Grid* TheGrid() { return g_ScreenLayer->FindGrid(1); }
  static std::string Cell(int row, int column) { return TheGrid()->CellText(row, column); }
  // Stops at rowCount, so text left in cells below the last row is not read; an empty grid gives
  // an empty list.
  static std::vector<std::string> Column(int column) {
    std::vector<std::string> cells;
    for (int row = 0; row < TheGrid()->rowCount; ++row) cells.push_back(Cell(row, column));
    return cells;
  }
  static ComboBox* Combo(int id) { return g_ScreenLayer->FindComboBox(id); }
  static bool LabelShown(int id) { return g_ScreenLayer->FindLabel(id)->visible; }
  // The layer is cleared first so that a widget id finds the new screen's widget. The builder
  // fills the grid itself, which is why tests can read cells without a refresh.
  static void Build(void (*builder)()) {
    g_ScreenLayer->ClearAll();
    builder();
  }
};

// ---- 301 ----

TEST_F(StatsScreensTest, PlayerStatsClubHeader) {
  struct Case {
    int club;
    bool logo;
    int flag;
    bool series;
  };
  // Any club of a league numbered above 6 will do; it is expected to show flag frame 7 and no
  // series image.
  const int foreign = Int("SELECT MIN(Id) FROM Squadre WHERE IdCampionato>6");
  const Case cases[] = {{1, true, 1, true},
                        {5, false, 1, true},
                        {15, false, 1, true},
                        {19, false, 1, true},
                        {foreign, false, 7, false}};
  Build(BuildPlayerStatsScreen);
  // The screen is built once and the clubs are picked in turn, so a picture must be hidden again
  // as well as shown: the logo of club 1 has to go when club 5 follows.
  for (const Case& c : cases) {
    g_EuroPanelTeam = c.club;
    PlayerStatsTeamPicked();
    EXPECT_EQ(g_ScreenLayer->FindImage(PlayerStatsLogoImage)->visible, c.logo) << c.club;
    EXPECT_EQ(g_ScreenLayer->FindImage(PlayerStatsFlagImage)->frame, c.flag) << c.club;
    EXPECT_EQ(g_ScreenLayer->FindImage(PlayerStatsSeriesImage)->visible, c.series) << c.club;
  }
}

TEST_F(StatsScreensTest, PlayerStatsEuropeanTableFollowsCoppe) {
  struct Case {
    int coppe;
    const char* table;
  };
  for (const Case& c : {Case{0, "StatCoppaEuro"}, Case{13, "StatCoppaEuro"}, Case{14, "StatCoppaSupro"}})
    EXPECT_STREQ(PlayerStatsTable(ViewEuropeanCup, c.coppe), c.table) << c.coppe;
  // The ratings view has no statistics table to name, so callers must be ready for a null pointer.
  EXPECT_EQ(PlayerStatsTable(ViewRatings, 0), nullptr);
  // Club 19 (Coppe 0) has Super Lega rows only: the European view is empty.
  AddStat("StatCoppaSupro", {Int("SELECT MIN(IdGiocatore) FROM Giocatori WHERE IdSquadra=19"), 19, 2, 10});
  Build(BuildPlayerStatsScreen);
  g_EuroPanelTeam = 19;
  PlayerStatsTeamPicked();
  // The club's only row sits in StatCoppaSupro, while Coppe 0 makes the view read StatCoppaEuro,
  // hence no rows and the empty label.
  Combo(PlayerStatsCompetitionCombo)->selectedIndex = ViewEuropeanCup;
  RefreshPlayerStats();
  EXPECT_EQ(TheGrid()->rowCount, 0);
  EXPECT_TRUE(LabelShown(PlayerStatsEmptyLabel));
}

TEST_F(StatsScreensTest, PlayerStatsPerGameWithoutGames) {
  // Ferri 10 a game, Russo no games, Gentile 8 a game.
  AddStat("StatCampionato", {1, 1, 2, 20, 4, 3, 4});
  // Five points from no games: the row on which a points-per-game division would have a zero
  // divisor.
  AddStat("StatCampionato", {2, 1, 0, 5, 1, 1, 2});
  AddStat("StatCampionato", {3, 1, 1, 8, 3, 0, 0});
  Build(BuildPlayerStatsScreen);
  // The screen opens sorted by name, the first column.
  EXPECT_EQ(Column(0), (std::vector<std::string>{"Ferri V.", "Gentile F.", "Russo C."}));
  Combo(PlayerStatsModeCombo)->selectedIndex = 1;
  struct Case {
    int sortColumn;
    std::vector<std::string> order;
  };
  // A division by no games ranks lowest: last when descending, first for turnovers.
  const Case cases[] = {{2, {"Ferri V.", "Gentile F.", "Russo C."}},
                        {13, {"Russo C.", "Ferri V.", "Gentile F."}}};
  for (const Case& c : cases) {
    // Points a game are 20/2 = 10 for Ferri and 8/1 = 8 for Gentile. Column 13 sorts ascending:
    // 4/2 = 2 for Ferri, then 3/1 = 3 for Gentile. Sorting it by totals would put Gentile's 3
    // before Ferri's 4, so the order also proves that the averages are compared.
    TheGrid()->selectedHeaderColumn = c.sortColumn;
    RefreshPlayerStats();
    EXPECT_EQ(Column(0), c.order) << c.sortColumn;
  }
  // The loop above ended on column 13; the rows checked below are in points order, Ferri, Gentile,
  // Russo.
  TheGrid()->selectedHeaderColumn = 2;
  RefreshPlayerStats();
  // Averages are padded to ten characters with one decimal, 20/2 giving 10.0; a percentage has the
  // same form with a sign after it, 3 of 4 giving 75.0.
  EXPECT_EQ(Cell(0, 2), "      10.0");
  EXPECT_EQ(Cell(0, 5), "      75.0 %");
  EXPECT_EQ(Cell(1, 5), "       0.0 %");  // no attempts
  EXPECT_EQ(Cell(2, 2), "5");             // no games: the totals
  EXPECT_EQ(Cell(2, 5), "1 / 2");
  // The player's id must move with his row when the grid is sorted, or the row would lead to
  // another player.
  EXPECT_EQ(Cell(2, kStatsIdColumn), "2");
}

TEST_F(StatsScreensTest, PlayerStatsTitleClicks) {
  AddStat("StatCampionato", {1, 1, 2, 20});
  AddStat("StatCampionato", {2, 1, 2, 30});
  Build(BuildPlayerStatsScreen);
  // A click is two mouse events at the same place, button down and then up.
  const auto clickTitle = [](int x) {
    for (int buttons : {1, 0}) {
      MouseState mouse;
      mouse.x = x;
      mouse.y = 212;
      mouse.buttons = buttons;
      TheGrid()->HandleMouse(mouse);
    }
  };
  // The sort column's own title: nothing is asked again.
  std::snprintf(TheGrid()->Cell(0, 0), kGridCellSize, "marker");
  clickTitle(260);
  EXPECT_EQ(Cell(0, 0), "marker");
  // Choosing another column does ask again: the marker is overwritten and 30 points come before
  // 20.
  clickTitle(395);  // "Punti"
  EXPECT_EQ(TheGrid()->selectedHeaderColumn, 2);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"Russo C.", "Ferri V."}));
}

TEST_F(StatsScreensTest, PlayerStatsRatingsViewAndTitles) {
  Build(BuildPlayerStatsScreen);
  EXPECT_EQ(TheGrid()->rowCount, 0);
  Combo(PlayerStatsCompetitionCombo)->selectedIndex = ViewRatings;
  RefreshPlayerStats();
  // The ratings list the whole squad although no statistics row exists, so this view must not
  // depend on the statistics tables.
  EXPECT_EQ(TheGrid()->rowCount, Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=1"));
  EXPECT_FALSE(LabelShown(PlayerStatsEmptyLabel));
  EXPECT_STREQ(TheGrid()->Column(2).title, "Tit.");
  EXPECT_STREQ(TheGrid()->Column(17).title, "");
  Combo(PlayerStatsCompetitionCombo)->selectedIndex = ViewLeague;
  RefreshPlayerStats();
  // The ratings view renames or blanks column titles; going back to the league has to restore
  // them, column 17 included.
  for (int column : {2, 3, 4, 10, 16, 17}) EXPECT_STRNE(TheGrid()->Column(column).title, "") << column;
  EXPECT_STREQ(TheGrid()->Column(2).title, "Punti");
  EXPECT_STREQ(TheGrid()->Column(16).title, "FalliS");
}

TEST_F(StatsScreensTest, GridRowPutsThePlayerInTheTicker) {
  AddStat("StatCampionato", {4, 1, 1, 8});
  Build(BuildPlayerStatsScreen);
  // The row is selected by hand, then the handler runs as it would after a click; it must find
  // player 4 from the row alone.
  TheGrid()->selectedRow = 0;
  ShowGridRowPlayer();
  EXPECT_EQ(g_HoveredPlayer, 4);
}

// ---- 302 ----

class TeamStatsTest : public StatsScreensTest {
 protected:
  // A totals row is marked by Totali -1, and its Giornata holds the number of games instead of a
  // matchday. Per-game figures divide by that number.
  static void AddTotals(int club, int competition, int phase, int games, int points, int made = 0,
                        int attempts = 0) {
    DbExecute("INSERT INTO StorySQ(IdSq,Evento,Fase,Giornata,Totali,Punti,TLF,TLT) VALUES(?,?,?,?,-1,?,?,?)",
              club, competition, phase, games, points, made, attempts);
  }
};

TEST_F(TeamStatsTest, StandingsAndPerGameFigures) {
  Build(BuildTeamStatsScreen);
  EXPECT_EQ(TheGrid()->rowCount, 0);  // nothing played yet
  EXPECT_TRUE(LabelShown(TeamStatsEmptyLabel));
  AddTotals(1, 1, 1, 2, 170, 3, 4);
  AddTotals(2, 1, 1, 0, 0);
  // Wins and Media come from this standings table and not from the totals rows, so both kinds of
  // row are needed for a full line.
  DbExecute("INSERT INTO ClaIta(NSquadra,Punti,PF,PS,Girone) VALUES(1,7,170,150,1),(2,0,0,0,1)");
  Combo(TeamStatsModeCombo)->selectedIndex = 1;
  RefreshTeamStats();
  ASSERT_EQ(TheGrid()->rowCount, 2);
  // Rows are in name order here, so the club without games stands above the one with 7 points.
  EXPECT_EQ(Cell(0, 0), "Libertas Roccamora");
  EXPECT_EQ(Cell(0, 2), "0");  // no games: the totals, Media 0
  EXPECT_EQ(Cell(0, 4), "0");
  EXPECT_EQ(Cell(1, 1), "3");  // 7 points: three wins
  // 170 points in 2 games make 85.0. Media below is the margin per game, (170 - 150) / 2 = 10,
  // written as a whole number without padding.
  EXPECT_EQ(Cell(1, 2), "      85.0");
  EXPECT_EQ(Cell(1, 4), "10");
  EXPECT_EQ(Cell(1, 5), "      75.0 %");
  EXPECT_EQ(g_ScreenLayer->FindLabel(TeamStatsNameLabel)->text, "Campionato italiano - Serie A1");
}

TEST_F(TeamStatsTest, ViewsOfSeveralPhasesListAClubOnce) {
  // Club 1 has two phases of the same play-off, 150 points in 2 games and 240 in 3. They must add
  // up to one row of 390 points in 5 games, not two rows.
  AddTotals(1, 1, 2, 2, 150);
  AddTotals(1, 1, 3, 3, 240);
  AddTotals(2, 1, 2, 2, 160);
  AddTotals(3, 7, 1, 1, 80);
  AddTotals(3, 7, 2, 1, 90);
  Build(BuildTeamStatsScreen);
  Combo(TeamStatsGroupCombo)->selectedIndex = 1;  // Serie A1 play-off
  TheGrid()->selectedHeaderColumn = 2;
  RefreshTeamStats();
  ASSERT_EQ(TheGrid()->rowCount, 2);
  EXPECT_EQ(Cell(0, 2), "390");
  // The view joins several phases, so figures taken from the standings are not available.
  EXPECT_EQ(Cell(0, 1), "n.d.");
  EXPECT_EQ(g_ScreenLayer->FindLabel(TeamStatsNameLabel)->text, "Campionato italiano - Serie A1 - Play Off");
  Combo(TeamStatsModeCombo)->selectedIndex = 1;
  RefreshTeamStats();
  EXPECT_EQ(Cell(0, 2), "      78.0");  // 390 in 5 games

  // The box counts from 0 and the competitions from 1, so index 6 is competition 7.
  Combo(TeamStatsCompetitionCombo)->selectedIndex = 6;  // Coppa Italia
  TeamStatsCompetitionChanged();
  // This cup has no groups to choose: the box is disabled and its index goes from 1 back to 0. The
  // per-game mode stays on, so 80 + 90 points in 2 games show as 85.0.
  EXPECT_FALSE(Combo(TeamStatsGroupCombo)->enabled);
  EXPECT_EQ(Combo(TeamStatsGroupCombo)->selectedIndex, 0);
  ASSERT_EQ(TheGrid()->rowCount, 1);
  EXPECT_EQ(Cell(0, 2), "      85.0");
  for (int column : {1, 3, 4}) EXPECT_EQ(Cell(0, column), "n.d.");
}

TEST_F(TeamStatsTest, CompetitionChangeResetsTheGroups) {
  Build(BuildTeamStatsScreen);
  ComboBox* groups = Combo(TeamStatsGroupCombo);
  groups->selectedIndex = 2;
  Combo(TeamStatsCompetitionCombo)->selectedIndex = 12;
  TeamStatsCompetitionChanged();
  EXPECT_EQ(groups->itemCount, 8);
  EXPECT_EQ(g_TeamStatsGroupMode, 13);
  // Index 7 is the last of the eight entries, and no longer exists in the five-entry list of the
  // next competition; the change must therefore reset the selection to 0.
  groups->selectedIndex = 7;
  RefreshTeamStats();
  EXPECT_EQ(g_ScreenLayer->FindLabel(TeamStatsNameLabel)->text, "Coppa Europa - Play Off");
  Combo(TeamStatsCompetitionCombo)->selectedIndex = 13;
  TeamStatsCompetitionChanged();
  EXPECT_EQ(groups->itemCount, 5);
  EXPECT_EQ(groups->selectedIndex, 0);
  EXPECT_TRUE(groups->enabled);
}

// ---- 303 ----

TEST_F(StatsScreensTest, Top50RanksFiftyRowsAtMost) {
  Build(BuildTop50Screen);
  EXPECT_EQ(TheGrid()->rowCount, 0);
  EXPECT_TRUE(LabelShown(Top50EmptyLabel));
  // Sixty players of Serie A1 tied on 10 points, one with none.
  const auto players = Rows(
      "SELECT G.IdGiocatore, G.IdSquadra FROM Giocatori G, Squadre SQ WHERE G.IdSquadra=SQ.Id AND "
      "SQ.IdCampionato=1 AND SQ.Girone=1 ORDER BY G.IdGiocatore LIMIT 61");
  ASSERT_EQ(players.size(), 61u);
  // The 61 rows exceed the limit, and the tie on 10 points leaves the order to the second sort
  // key.
  for (size_t i = 0; i < players.size(); ++i)
    AddStat("StatCampionato", {std::stoi(players[i][0]), std::stoi(players[i][1]), 2, i == 60 ? 0 : 10});
  RefreshTop50();
  EXPECT_EQ(TheGrid()->rowCount, kTop50Rows);
  EXPECT_EQ(Cell(0, 3), "10");
  EXPECT_EQ(Cell(0, 4), "       5.0");
  // The tie falls to the surnames: "Cognome N." cut at its last blank.
  const auto names = Column(0);
  // Cutting at the last blank drops just the initial, so a surname of several words stays whole.
  const auto surname = [](const std::string& name) { return name.substr(0, name.rfind(' ')); };
  // Equal neighbours are allowed, since namesakes may stand side by side.
  for (size_t i = 1; i < names.size(); ++i) EXPECT_LE(surname(names[i - 1]), surname(names[i])) << i;
}

TEST_F(StatsScreensTest, Top50ShootingAndSeasons) {
  // Shots made 5 of 10 (Ferri), 5 of 8 (Russo), 5 of 8 in an earlier season
  // (Russo again), 0 attempts (Gentile).
  AddStat("StatCampionato", {1, 1, 2, 10, 0, 5, 10});
  AddStat("StatCampionato", {2, 1, 2, 10, 0, 5, 8});
  AddStat("StatCampionato", {2, 1, 2, 10, 0, 5, 8, 2001});
  // No attempts means no percentage: Gentile counts in the points list but drops out of the
  // shooting list below.
  AddStat("StatCampionato", {3, 1, 2, 10, 0, 0, 0});
  Build(BuildTop50Screen);
  EXPECT_EQ(TheGrid()->rowCount, 4);  // points: all four rows
  Top50StatisticChosen(1);
  EXPECT_STREQ(TheGrid()->Column(5).title, "TL%");
  // Each season is a row of its own, so Russo appears twice with 5 of 8, 62.5 per cent, ahead of
  // Ferri's 50.0.
  EXPECT_EQ(Column(0), (std::vector<std::string>{"Russo C.", "Russo C.", "Ferri V."}));
  EXPECT_EQ(Cell(2, 5), "      50.0");
  // The statistic shown is not asked for again.
  TheGrid()->rowCount = 0;
  Top50StatisticChosen(1);
  EXPECT_EQ(TheGrid()->rowCount, 0);
}

TEST_F(StatsScreensTest, Top50RanksEachSeasonUnderTheClubItWasPlayedFor) {
  // A player of an Italian Serie A1 club who played 2002/03 in Spain's Serie A1.
  const auto italian = Rows(
      "SELECT G.IdGiocatore, SQ.Id FROM Giocatori G, Squadre SQ WHERE G.IdSquadra=SQ.Id AND "
      "SQ.IdCampionato=1 AND SQ.Girone=1 ORDER BY G.IdGiocatore LIMIT 1");
  const auto spanish =
      Rows("SELECT Id, Nome FROM Squadre WHERE IdCampionato=2 AND Girone=1 ORDER BY Id LIMIT 1");
  ASSERT_EQ(italian.size(), 1u);
  ASSERT_EQ(spanish.size(), 1u);
  const int player = std::stoi(italian[0][0]);
  // Fixed names make the shortening below predictable: one too long to fit beside the season, one
  // that fits.
  DbExecute("UPDATE Squadre SET Nome='Polisportiva Castelvetro di Modena' WHERE Id=?",
            std::stoi(italian[0][1]));
  DbExecute("UPDATE Squadre SET Nome='Club Lucena' WHERE Id=?", std::stoi(spanish[0][0]));
  AddStat("StatCampionato", {player, std::stoi(spanish[0][0]), 2, 30, 0, 0, 0, 2002});
  AddStat("StatCampionato", {player, std::stoi(italian[0][1]), 2, 20, 0, 0, 0, 2003});
  Build(BuildTop50Screen);
  // The season's own club decides the list, not the club the player belongs to now.
  ASSERT_EQ(TheGrid()->rowCount, 1) << "the Spanish season is not Italy's";
  EXPECT_EQ(Cell(0, 3), "20");
  // The long name gives way to the season.
  EXPECT_EQ(Cell(0, 2), "Polisportiva Cas. 03/04");
  Combo(Top50CompetitionCombo)->selectedIndex = 1;
  Top50CompetitionChanged();
  ASSERT_EQ(TheGrid()->rowCount, 1);
  EXPECT_EQ(Cell(0, 2), "Club Lucena 02/03");
  EXPECT_EQ(Cell(0, 3), "30");
  EXPECT_EQ(Cell(0, kStatsIdColumn), std::to_string(player));
}

// Two seasons of a Serie A2 club promoted at the rollover between them, as
// the game records its games: each division's list holds the season played
// in it, under the club that plays in Serie A1 now.
TEST_F(StatsScreensTest, Top50ListsTheSeasonsPlayedInEachDivision) {
  // Starts from a club in the second division, which the test itself promotes between the two
  // games.
  const auto promoted = Rows(
      "SELECT G.IdGiocatore, SQ.Id FROM Giocatori G, Squadre SQ WHERE G.IdSquadra=SQ.Id AND "
      "SQ.IdCampionato=1 AND SQ.Girone=2 ORDER BY G.IdGiocatore LIMIT 1");
  ASSERT_EQ(promoted.size(), 1u);
  const int player = std::stoi(promoted[0][0]);
  const int club = std::stoi(promoted[0][1]);
  // Records one game through the game's own code instead of AddStat, so that the division stored
  // is the one RecordSideStatistics writes. The year is set first, because the season is not among
  // its arguments.
  const auto playGame = [&](int season, int points) {
    g_SeasonYear = season;
    SimStatRow line{};
    line[BoxPunti] = points;
    line[BoxMin] = 30;
    BoxScoreSide side;
    side.club = club;
    // The side points into the local line, which has to outlive the call; the same line serves as
    // player row and side totals, as he is the only one who played.
    side.players[0] = line.data();
    side.playerIds[0] = player;
    side.totals = line.data();
    RecordSideStatistics(side, CompetitionLeagueItaly, 1, 1);
  };
  playGame(2002, 25);
  // Has to fall between the two games: the 25 points are recorded in the second division, the 17
  // in the first.
  DbExecute("UPDATE Squadre SET Girone=1 WHERE Id=?", club);  // promoted at the rollover
  playGame(2003, 17);
  Build(BuildTop50Screen);
  ASSERT_EQ(TheGrid()->rowCount, 1);
  EXPECT_EQ(Cell(0, 3), "17");
  // The last six characters are a blank and the season, whatever the club's name.
  EXPECT_EQ(Cell(0, 2).substr(Cell(0, 2).size() - 6), " 03/04");
  Combo(Top50SeriesCombo)->selectedIndex = 1;
  RefreshTop50();
  ASSERT_EQ(TheGrid()->rowCount, 1);
  EXPECT_EQ(Cell(0, 3), "25");
  EXPECT_EQ(Cell(0, 2).substr(Cell(0, 2).size() - 6), " 02/03");
}

TEST_F(StatsScreensTest, Top50SeriesBoxFollowsTheCompetition) {
  Build(BuildTop50Screen);
  ComboBox* series = Combo(Top50SeriesCombo);
  series->selectedIndex = 1;
  RefreshTop50();
  EXPECT_EQ(g_ScreenLayer->FindLabel(Top50NameLabel)->text, "Campionato italiano - Serie A2");
  for (int cup : {6, 7}) {
    Combo(Top50CompetitionCombo)->selectedIndex = cup;
    Top50CompetitionChanged();
    EXPECT_FALSE(series->enabled) << cup;
  }
  // The loop ended on index 7; a cup's title carries no series, although the disabled box still
  // holds one.
  EXPECT_EQ(g_ScreenLayer->FindLabel(Top50NameLabel)->text, "Super Lega");
  Combo(Top50CompetitionCombo)->selectedIndex = 2;
  Top50CompetitionChanged();
  EXPECT_TRUE(series->enabled);
  // The choice of Serie A2 survives the visit to the cups, unlike the group box of screen 302,
  // which is reset.
  EXPECT_EQ(series->selectedIndex, 1);
}

// ---- 304 ----

class StatsChartTest : public StatsScreensTest {
 protected:
  // The row is written for club 1 whoever the player is.
  static void AddMatch(int player, int competition, int phase, int day, int points, int made = 0,
                       int attempts = 0) {
    DbExecute("INSERT INTO Story(NumG,IdSq,Evento,Fase,Giornata,Punti,TLF,TLT) VALUES(?,1,?,?,?,?,?,?)",
              player, competition, phase, day, points, made, attempts);
  }
  static LineChart* Chart() { return g_ScreenLayer->FindChart(ChartWidget); }
  // Selects slot, player item (0 SQUADRA), statistic and competition, then Aggiungi.
  static void Add(int slot, int item, int statistic, int competition = 0) {
    // AddChartSeries takes its settings from these widgets, so they are all set before the call.
    g_ScreenLayer->FindListBox(ChartSeriesList)->selectedRow = slot;
    Combo(ChartPlayerCombo)->selectedIndex = item;
    Combo(ChartStatisticCombo)->selectedIndex = statistic;
    Combo(ChartCompetitionCombo)->selectedIndex = competition;
    AddChartSeries();
  }
  // Item 0 is the club, so the player in slot k is item k + 1. The result is -1 if he is not
  // offered, which is no valid item.
  static int Item(int player) {
    for (int k = 0; k < kChartPlayerSlots; ++k)
      if (g_ChartPlayerIds[k] == player) return k + 1;
    return -1;
  }
  // Reads as many flags as the series is long: 1 where there is a value, 0 where the line has a
  // gap.
  static std::vector<int> Present(int slot) {
    std::vector<int> flags;
    for (int i = 0; i < g_ChartSeriesPoints[slot]; ++i) flags.push_back(Chart()->present[slot][i]);
    return flags;
  }
};

TEST_F(StatsChartTest, LeagueSeriesSkipsMissedAndRepeatedMatchdays) {
  // Points are 11, 12 and 15 on matchdays 1, 2 and 5, with 1 free throw of 2 on the first and last
  // and none tried on the second.
  for (int day : {1, 2, 5}) AddMatch(1, 1, 1, day, 10 + day, day == 2 ? 0 : 1, day == 2 ? 0 : 2);
  AddMatch(1, 1, 1, 5, 99);  // the same matchday again
  AddMatch(1, 13, 1, 3, 7);  // European rows stay out of the league
  Build(BuildStatsChartScreen);
  EXPECT_FALSE(Chart()->visible);
  Add(0, Item(1), 0);
  // A league series is as long as its last matchday, not its number of rows: matchdays 3 and 4
  // take up room as gaps.
  EXPECT_EQ(g_ChartSeriesPoints[0], 5);
  EXPECT_EQ(Present(0), (std::vector<int>{1, 1, 0, 0, 1}));
  // Index 4 is matchday 5, where the first row's 15 stands and the repeated row's 99 is ignored.
  EXPECT_EQ(Chart()->points[0][4], 15);
  EXPECT_TRUE(Chart()->visible);
  EXPECT_FALSE(LabelShown(ChartEmptyLabel));
  Add(1, Item(1), 3);  // free-throw percentage: no attempts on matchday 2
  // A matchday without attempts is a gap, not 0 per cent; 1 of 2 on the first gives 50.
  EXPECT_EQ(Present(1), (std::vector<int>{1, 0, 0, 0, 1}));
  EXPECT_EQ(Chart()->points[1][0], 50);
  EXPECT_STREQ(g_ScreenLayer->FindListBox(ChartSeriesList)->cells[1][1], "TL%");
}

TEST_F(StatsChartTest, EuropeanRowsCountInOrderAndTheRangeIsTheLongest) {
  AddMatch(1, 13, 2, 1, 20);  // a later phase comes after, whatever its matchday
  AddMatch(1, 13, 1, 4, 10);
  AddMatch(1, 14, 1, 2, 30);
  for (int day = 1; day <= 7; ++day) AddMatch(2, 1, 1, day, day);
  Build(BuildStatsChartScreen);
  Add(0, Item(1), 0, 1);
  // Both European competitions, 13 and 14, feed one series. Its rows are numbered one after
  // another, without gaps for matchdays.
  EXPECT_EQ(g_ChartSeriesPoints[0], 3);
  EXPECT_EQ((std::vector<int>{Chart()->points[0][0], Chart()->points[0][1], Chart()->points[0][2]}),
            (std::vector<int>{30, 10, 20}));  // phase, then matchday
  Add(1, Item(2), 0);
  Add(2, Item(2), 1);
  Add(3, Item(1), 0);
  Add(4, Item(3), 0);  // no rows: not drawn
  // The shared axis takes the longest series, 7 matchdays against 3 European games.
  EXPECT_EQ(Chart()->xCount, 7);
  EXPECT_FALSE(Chart()->seriesVisible[4]);
  // Selecting a slot brings its settings back; an empty slot leaves them.
  g_ScreenLayer->FindListBox(ChartSeriesList)->selectedRow = 0;
  // The last Add left the competition box at 0, so finding 1 afterwards shows that slot 0's
  // settings were restored.
  ChartSeriesSelected();
  EXPECT_EQ(Combo(ChartCompetitionCombo)->selectedIndex, 1);
  EXPECT_EQ(Combo(ChartPlayerCombo)->selectedIndex, Item(1));
  g_ScreenLayer->FindListBox(ChartSeriesList)->selectedRow = 4;
  ChartSeriesSelected();
  // Slot 4 was tried with competition 0 but got no rows; the box keeping slot 0's value shows that
  // nothing was read from it.
  EXPECT_EQ(Combo(ChartCompetitionCombo)->selectedIndex, 1);
}

TEST_F(StatsChartTest, RemovingTheOnlySeriesAndTheClubsMinutes) {
  AddMatch(1, 1, 1, 1, 10);
  DbExecute(
      "INSERT INTO StorySQ(IdSq,Evento,Fase,Giornata,Totali,Punti) VALUES(1,1,1,1,0,80),(1,1,1,1,-1,80)");
  Build(BuildStatsChartScreen);
  // Minutes mean nothing for a whole club: the request is refused with a message and the slot
  // stays free.
  Add(2, 0, kChartMinutes);
  EXPECT_EQ(g_MessageId, MsgStatisticUseless);
  EXPECT_EQ(g_ChartSeriesTeam[2], 0);
  // Cleared so that the message of the refused series does not linger into the next steps.
  g_MessageId = 0;
  Add(2, 0, 0);
  EXPECT_TRUE(g_ChartSeriesIsTeam[2]);
  // The matchday has two rows, Totali 0 and -1, yet must give a single point.
  EXPECT_EQ(g_ChartSeriesPoints[2], 1);
  EXPECT_EQ(Chart()->points[2][0], 80);
  EXPECT_STREQ(g_ScreenLayer->FindListBox(ChartSeriesList)->cells[2][0], "Polisportiva Castelvento");
  // Works on the selected slot, still 2 from the last Add. With no series left, the chart gives
  // way to the message and the slot's line to dashes.
  RemoveChartSeries();
  EXPECT_FALSE(Chart()->visible);
  EXPECT_TRUE(LabelShown(ChartEmptyLabel));
  EXPECT_EQ(g_ScreenLayer->FindLabel(ChartEmptyLabel)->text, "Nessun grafico disponibile!");
  EXPECT_STREQ(g_ScreenLayer->FindListBox(ChartSeriesList)->cells[2][0], "-----");
}

}  // namespace
