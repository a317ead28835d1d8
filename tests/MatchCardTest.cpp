// The pre-match screen and its match card on a test layer: the line-up
// pages, the result card after a watched game (best players, LED digits,
// spectators, the played rows dropped) and a friendly's card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "KeptLastMatch.h"
#include "db/DbConnection.h"
#include "finance/GameDateParts.h"
#include "match/MatchFixture.h"
#include "match/PreMatch.h"
#include "platform/KitSurface.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"

namespace {

// Builds the screen on a layer and background owned by the fixture, so that tests can read labels,
// icons and list cells directly. The globals it borrows are saved in SetUp and put back in
// TearDown.
class MatchCardTest : public DbTestDatabase {
 protected:
  const char* ExtraSql() const override {
    // The string is static because the caller gets a bare pointer into it, which must stay valid
    // after the return.
    static const std::string sql = [] {
      std::string s =
          "INSERT INTO Squadre(Id,Nome,IdCampionato,FiduciaTIF) VALUES(1,'Aquile',1,60),(2,'Lupi',1,60);"
          "INSERT INTO Impianti(IdSquadra,Capienza) VALUES(1,5000),(2,8000);";
      for (int club = 1; club <= 2; ++club)
        for (int k = 1; k <= 7; ++k) {
          // Ids are club times ten plus k, so club 1 has 11 to 17 and club 2 has 21 to 27. Players
          // 1 to 5 start in place k, 6 and 7 are substitutes, and roles run 1 to 5 and then 1, 2.
          const int id = club * 10 + k;
          s += "INSERT INTO "
               "Giocatori(IdGiocatore,Nome,Cognome,IdSquadra,Ruolo,Titolare,Generale,Scelto,Nazione) "
               "VALUES(" +
               std::to_string(id) + ",'N" + std::to_string(id) + "','C" + std::to_string(id) + "'," +
               std::to_string(club) + "," + std::to_string((k - 1) % 5 + 1) + "," +
               std::to_string(k <= 5 ? k : 0) + "," +
               std::to_string(std::vector<int>{72, 41, 35, 60, 90, 55, 50}[k - 1]) + ",-1,3);";
        }
      return s;
    }();
    return sql.c_str();
  }

  void SetUp() override {
    DbTestDatabase::SetUp();
    m_SavedScreen = g_ScreenLayer;
    g_ScreenLayer = &m_Layer;
    m_SavedBackground = g_Background;
    g_Background = &m_Background;
    for (int& team : g_ManagerTeam) team = 0;
    g_ManagerTeam[1] = 1;
    g_NumManagers = 1;
    g_RequestedScreen = 0;
  }

  void TearDown() override {
    // Clears the widgets first, then gives the globals back, since the layer dies with the
    // fixture.
    m_Layer.ClearAll();
    g_ScreenLayer = m_SavedScreen;
    g_Background = m_SavedBackground;
    for (int& team : g_ManagerTeam) team = 0;
    // These flags steer BuildPreMatchScreen and are global, so they are reset for whichever test
    // runs next in the process.
    g_MatchResultReady = false;
    g_PreMatchSkipLive = false;
    g_PreMatchPhase = 1;
    g_RequestedScreen = 0;
    DbTestDatabase::TearDown();
  }

  // Adds a fixture still to be played. The slot goes into the Id column, and one slot may hold
  // several rows.
  static void Pending(int slot, int giornata, int competition, int home, int away) {
    DbExecute(
        "INSERT INTO Impegni_utente(Id,Giornata,Competizione,Fase,Girone,Griglia,Casa,Fuori) "
        "VALUES(?,?,?,1,1,0,?,?)",
        slot, giornata, competition, home, away);
  }

  // A recorded league game of matchday 3: each club's points and, per
  // player id, (Punti, RD, Val).
  static void Recorded(int home, int away, const std::vector<std::vector<int>>& players) {
    // The rows are fixed to clubs 1 and 2, so the first score belongs to club 1 and the second to
    // club 2.
    DbExecute("INSERT INTO StorySq(IdSq,Giornata,Evento,Fase,Totali,Punti) VALUES(1,3,1,1,0,?),(2,3,1,1,0,?)",
              home, away);
    for (const auto& p : players)
      DbExecute(
          "INSERT INTO Story(NumG,IdSq,Giornata,Evento,Fase,Punti,RD,Val,Min) VALUES(?,?,3,1,1,?,?,?,20)",
          p[0], p[0] / 10, p[1], p[2], p[3]);
  }

  // The card after a watched game.
  void ShowCardAfterLive() {
    // The flags must be set before the build, which picks the card from them and clears the ready
    // flag again.
    g_PreMatchPhase = 2;
    g_MatchResultReady = true;
    g_PreMatchSkipLive = false;
    m_Layer.ClearAll();
    BuildPreMatchScreen();
  }

  // The label must exist on the layer, because the result of the search is used without a check.
  std::string LabelText(int id) { return m_Layer.FindLabel(id)->text; }

  static std::vector<std::vector<std::string>> Rows(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows;
  }
  static int Int(const std::string& sql) {
    const auto rows = Rows(sql);
    // No row and an empty value both count as 0.
    return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0 : std::stoi(rows[0][0]);
  }

  GuiContainer m_Layer;
  KitSurface m_Background;
  GuiContainer* m_SavedScreen = nullptr;
  KitSurface* m_SavedBackground = nullptr;
  KeptLastMatch m_KeptLastMatch;  // a test writes the friendly it shows
};

TEST_F(MatchCardTest, LineupPagesAndStars) {
  Pending(1, 3, 1, 1, 2);
  DbExecute("UPDATE Giocatori SET Scelto=0 WHERE IdGiocatore=17");  // 6 called up
  g_PreMatchPhase = 1;
  BuildPreMatchScreen();
  // Seven players less the one whose Scelto was set to 0.
  EXPECT_EQ(g_PreMatchLineups[0].count, 6);
  EXPECT_EQ(g_PreMatchLineups[1].count, 7) << "the other club: its best healthy players";
  EXPECT_EQ(LabelText(5), "Aquile");
  const IconStrip* stars = m_Layer.FindIconStrip(1);
  // Starters by their place, highest first: the centre (Generale 90) in
  // row 0, the bottom row on screen.
  EXPECT_EQ(LabelText(7), "C15 N.");
  EXPECT_EQ(LabelText(17), "C");
  struct Row {
    int row, generale, stars;
  };
  // Expected stars by row: 90 gives five, 60 two, 35 none, 41 one and 72 three. The strip holds
  // five icons per row, so row 3 starts at icon 15.
  for (const Row r : {Row{0, 90, 5}, Row{1, 60, 2}, Row{2, 35, 0}, Row{3, 41, 1}, Row{4, 72, 3}})
    for (int j = 0; j < 5; ++j) EXPECT_EQ(stars->iconVisible[5 * r.row + j], j < r.stars) << r.generale;
  OnLineupPageClicked(2);
  EXPECT_EQ(LabelText(7), "C16 N.");
  EXPECT_EQ(LabelText(8), "") << "six called up: page 1 lists one";
  // The sixth player fills row 0, so the icons of rows 1 to 4 must be switched off and not left
  // over from the first page.
  for (int j = 5; j < 25; ++j) EXPECT_FALSE(stars->iconVisible[j]) << j;
  EXPECT_TRUE(m_Layer.FindButton(2)->visible);
  EXPECT_FALSE(m_Layer.FindButton(3)->visible);
  EXPECT_TRUE(m_Layer.FindImage(1)->visible) << "club 1 shows its own logo";
}

TEST_F(MatchCardTest, ATieGivesTheAwayClubsBestPlayerAndTheDigitsFollowTheScore) {
  Pending(1, 3, 1, 1, 2);
  // Player 11 has the highest Val of the game, 30, but plays for the home club. Only the tie rule
  // can therefore make 22, with 20, the best player.
  Recorded(88, 88, {{11, 20, 3, 30}, {12, 10, 9, 5}, {21, 18, 4, 10}, {22, 16, 11, 20}});
  ShowCardAfterLive();
  EXPECT_EQ(LabelText(5), "Aquile - Lupi 88 - 88");
  // The top scorers of each club, 20 against 18 points. The next label does the same for rebounds,
  // 9 against 11, with other players.
  EXPECT_EQ(LabelText(6), "C11 N. - C21 N. 20 - 18");
  EXPECT_EQ(LabelText(7), "C12 N. - C22 N. 9 - 11");
  EXPECT_EQ(LabelText(8), "N22 C22") << "a tie: the away club's best";
  EXPECT_EQ(LabelText(9), "3.000");
  EXPECT_FALSE(g_MatchResultReady);
  const IconStrip* digits = m_Layer.FindIconStrip(1);
  // Three digits per club, and the frame is the digit plus one: 88 is shown as 0, 8, 8, which
  // gives frames 1, 9, 9.
  EXPECT_EQ(std::vector<int>(digits->iconFrame.begin(), digits->iconFrame.begin() + 6),
            (std::vector<int>{1, 9, 9, 1, 9, 9}));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Impegni_utente"), 0);
  OnCardViewClicked(1);
  EXPECT_EQ(LabelText(11), "Aquile");
  // Row 10 of the table holds the club's totals, below the players.
  EXPECT_STREQ(m_Layer.FindListBox(1)->cells[10][0], "TOTALI SQUADRA");
  EXPECT_STREQ(m_Layer.FindListBox(1)->cells[10][2], "88");
  // The score label belongs to the other view and must be hidden while the table is shown.
  EXPECT_FALSE(m_Layer.FindLabel(5)->visible);
  OnOtherSideClicked();
  EXPECT_EQ(LabelText(11), "Lupi");
  EXPECT_STREQ(m_Layer.FindListBox(1)->cells[0][0], "C21 N.");
}

// A friendly's leaders come from the box score it left; the manager's home
// friendly books no gate money and shows none.
TEST_F(MatchCardTest, AFriendlyShowsItsKeptScoreAndLeadersAndBooksNoTakings) {
  Pending(1, 99, 0, 1, 2);
  GameDateParts today;
  today.SplitCurrentDate();
  // The account row has to exist, otherwise the zero takings checked below would prove nothing.
  DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno) VALUES(1,0,?)", today.SeasonYear);
  // These arrays are global and may still hold another game's players.
  for (auto& side : g_LastMatchPlayerStats)
    for (SimStatRow& row : side) row = {};
  g_LastMatchScore[0] = 105;
  g_LastMatchScore[1] = 98;
  struct Line {
    int side, row, id, punti, rd, ro, val;
  };
  // Row 2 of the away side stays empty between two filled rows, so the search for leaders has to
  // get past a gap.
  for (const Line& l : {Line{0, 0, 11, 20, 3, 2, 25}, Line{0, 1, 12, 22, 1, 0, 10},
                        Line{1, 0, 21, 30, 9, 1, 31}, Line{1, 3, 22, 30, 12, 0, 5}}) {
    SimStatRow& s = g_LastMatchPlayerStats[l.side][l.row];
    s[kSimPlayerIdColumn] = l.id;
    s[BoxPunti] = l.punti;
    s[BoxRD] = l.rd;
    s[BoxRO] = l.ro;
    s[BoxVal] = l.val;
  }
  ShowCardAfterLive();
  EXPECT_EQ(LabelText(5), "Aquile - Lupi 105 - 98");
  // Players 21 and 22 both scored 30, and the earlier row wins.
  EXPECT_EQ(LabelText(6), "C12 N. - C21 N. 22 - 30") << "a tie: the first line";
  // Rebounds are RD plus RO: player 11 has 3 + 2 = 5, and player 22 has 12 + 0 = 12, ahead of 21
  // with 10.
  EXPECT_EQ(LabelText(7), "C11 N. - C22 N. 5 - 12");
  // Player 21 has the higher Val, 31 against 25, but his club lost 98 to 105.
  EXPECT_EQ(LabelText(8), "N11 C11") << "the winner's best";
  EXPECT_EQ(LabelText(9), "3.000");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM DatiPartite WHERE IdSquadra=1"), 0);
  EXPECT_EQ(Int("SELECT INBigliettiCamp + Bilancio FROM Finanze WHERE IdSquadra=1"), 0);
  EXPECT_EQ(LabelText(10), "Non disponibile");
  const IconStrip* digits = m_Layer.FindIconStrip(1);
  // 105 gives frames 2, 1, 6 and 98 gives 1, 10, 9, so the frames run up to 10 for the digit nine.
  EXPECT_EQ(std::vector<int>(digits->iconFrame.begin(), digits->iconFrame.begin() + 6),
            (std::vector<int>{2, 1, 6, 1, 10, 9}));
}

// The same game is pending once for each manager. Playing it must remove both rows and leave the
// one of matchday 5, although the same two clubs meet there.
TEST_F(MatchCardTest, ALiveGameBetweenTwoManagersDropsBothRows) {
  g_ManagerTeam[2] = 2;
  g_NumManagers = 2;
  Pending(1, 3, 1, 1, 2);
  Pending(2, 3, 1, 1, 2);
  Pending(1, 5, 1, 2, 1);
  Recorded(70, 75, {{11, 20, 3, 30}, {21, 18, 4, 10}});
  ShowCardAfterLive();
  // The away club won 75 to 70, so its player is named although 11 has the higher Val.
  EXPECT_EQ(LabelText(8), "N21 C21");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Impegni_utente"), 1);
  EXPECT_EQ(Int("SELECT Giornata FROM Impegni_utente"), 5);
}

}  // namespace
