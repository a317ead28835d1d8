// The player card: general tab, statistics tab and the market tab's buttons
// and actions, built headless over a small world.
#include <string>
#include <vector>

#include "InfoBoxWorld.h"
#include "db/RetiredPlayers.h"
#include "info/PlayerCard.h"
#include "info/StatsScreens.h"
#include "season/Retirements.h"
#include "shell/GameRandom.h"
#include "shell/gui/Fonts.h"

namespace {

// The fixture adds two ways of reading the database to the world it inherits. Player 10 is the
// manager's own, 11 belongs to another club and 12 is a free agent; the SQL uses these numbers
// while Build takes the named constants, so the two must stay in step. The card takes its data
// when it is built, so rows and globals have to be set before Build, and a changed row needs a new
// Build or a refill to show.
class PlayerCard : public InfoBoxWorld {
 protected:
  // Reads the first cell of the first row as a number, so it serves for single fields as well as
  // for counts. The -999 tells "no row" from a real 0 or from the -100 a release writes. A cell
  // that is not a number makes std::stoi throw.
  static int Count(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows.empty() || rows[0].empty() ? -999 : std::stoi(rows[0][0]);
  }
  // Every row's cells, a row a line.
  static std::string Text(const std::string& sql) {
    // Each cell is followed by a space, the last one too, so an expected line ends in " \n". Rows
    // keep the order of the query, so comparing two such texts needs an ORDER BY.
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    std::string text;
    for (const auto& row : rows) {
      for (const std::string& cell : row) text += cell + " ";
      text += "\n";
    }
    return text;
  }
};

// Two conditions have to hold together: the player is the manager's and the mode is the running
// game. Each of the other cases breaks just one of them and loses the figures, the thought and its
// arrows.
TEST_F(PlayerCard, GeneralTabShowsFormMoraleAndThoughtsOnlyForAnOwnPlayerAtTheDesk) {
  struct Case {
    const char* what;
    int mode;
    int player;
    const char* form;
    const char* morale;
    bool ownFeatures;
  };
  const Case cases[] = {
      {"own player at the desk", DisplayModeGame, kOwnPlayer, "87 %", "66 %", true},
      {"another club's player", DisplayModeGame, kOtherPlayer, "n.d.", "n.d.", false},
      {"own player in the new game", DisplayModeNewGame, kOwnPlayer, "n.d.", "n.d.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_DisplayMode = c.mode;
    Build(InfoPlayerCard, c.player);
    EXPECT_EQ(LabelText(kCardForm), c.form);
    EXPECT_EQ(LabelText(kCardMorale), c.morale);
    EXPECT_EQ(ButtonShown(kCardThoughtBack), c.ownFeatures);
    EXPECT_EQ(ButtonShown(kCardThoughtForward), c.ownFeatures);
    EXPECT_EQ(LabelShown(kCardThought), c.ownFeatures);
    // No thoughts are stored, so the counter reads 0/0 in all three cases, even where the thought
    // line is shown.
    EXPECT_EQ(LabelText(kCardThoughtCounter), "0/0");
  }
  // The last case left the new-game mode set; the texts below need the running game.
  g_DisplayMode = DisplayModeGame;
  Build(InfoPlayerCard, kOwnPlayer);
  EXPECT_EQ(LabelText(kCardTitle), "Marco Rossi  (Aquile)");
  EXPECT_EQ(LabelText(kCardRole), "Playmaker");
  EXPECT_EQ(LabelText(kCardClub), "Aquile (serie A1)");
  EXPECT_EQ(LabelText(kCardNationality), "Italiano");
  EXPECT_EQ(LabelText(kCardHeight), "190 cm");
  EXPECT_EQ(LabelText(kCardSquadRole), "titolare");
  // With no thought stored for the player, the card shows this standard sentence instead of an
  // empty line.
  EXPECT_EQ(LabelText(kCardThought), "Sono contento della mia situazione");

  // Taking the player off the active list blanks his form only; his morale keeps its figure. The
  // dashes differ from the "n.d." shown for a player whose form is withheld.
  DbExecute("UPDATE StatoGiocatori SET Attivo=0 WHERE IdGiocatore=10");
  Build(InfoPlayerCard, kOwnPlayer);
  EXPECT_EQ(LabelText(kCardForm), "---");
  EXPECT_EQ(LabelText(kCardMorale), "66 %");

  // A free agent: no series, no squad role, a nation the table does not hold.
  Build(InfoPlayerCard, kFreeAgent);
  EXPECT_EQ(LabelText(kCardClub), "Svincolato") << "one player: the singular";
  EXPECT_EQ(LabelText(kCardSquadRole), "-----");
  EXPECT_EQ(LabelText(kCardNationality), "Non disponibile");
}

// Checks both sides of the limit with two neighbouring ratings: 80 already takes the orange font,
// 79 keeps the ordinary one. Rating labels have consecutive ids, so the second is the first plus
// 1.
TEST_F(PlayerCard, ARatingOfEightyIsOrangeAndSeventyNineIsNot) {
  Build(InfoPlayerCard, kOwnPlayer);
  EXPECT_EQ(LabelText(kCardFirstRating), "80");
  EXPECT_EQ(g_PopupLayer->FindLabel(kCardFirstRating)->font, g_FontGoodOrange);
  EXPECT_EQ(LabelText(kCardFirstRating + 1), "79");
  EXPECT_EQ(g_PopupLayer->FindLabel(kCardFirstRating + 1)->font, g_FontGood);
  const ValueBars* bars = g_PopupLayer->FindValueBars(kCardRatingBars);
  // A bar holds the rating less 50: 80 gives 30 and 79 gives 29.
  EXPECT_EQ(bars->values[0], 30);
  EXPECT_EQ(bars->values[1], 29);
}

// The arrows do not wrap round. Back on thought 1 stays there, and a third press forward stays on
// 3. The final step back must reach 2, which shows that the extra press did not move a hidden
// position past the end.
TEST_F(PlayerCard, TheThoughtArrowsStopAtTheFirstAndTheLastThought) {
  DbExecute(
      "INSERT INTO Stringhe_pensieri (Pensiero, PensieroGioc) VALUES (1,'Primo'), (2,'Secondo'), "
      "(3,'Terzo')");
  // All three thoughts have the same weight, so none is favoured by it.
  DbExecute("INSERT INTO Pensieri (IdGiocatore, Pensiero, Peso) VALUES (10,1,1), (10,2,1), (10,3,1)");
  Build(InfoPlayerCard, kOwnPlayer);
  EXPECT_EQ(LabelText(kCardThoughtCounter), "1/3");
  EXPECT_EQ(LabelText(kCardThought), "Primo");
  const struct {
    int button;
    const char* counter;
    const char* text;
  } steps[] = {
      {kCardThoughtBack, "1/3", "Primo"},    {kCardThoughtForward, "2/3", "Secondo"},
      {kCardThoughtForward, "3/3", "Terzo"}, {kCardThoughtForward, "3/3", "Terzo"},
      {kCardThoughtBack, "2/3", "Secondo"},
  };
  for (const auto& step : steps) {
    Press(step.button);
    EXPECT_EQ(LabelText(kCardThoughtCounter), step.counter);
    EXPECT_EQ(LabelText(kCardThought), step.text);
  }
}

// A tab's controls stay in the layer and only their visibility changes. The open tab hides its own
// button, and leaving the general tab hides the thought arrows along with its labels.
TEST_F(PlayerCard, TheTabsSwitchWhatIsShown) {
  Build(InfoPlayerCard, kOwnPlayer);
  Press(kCardStatsTab);
  EXPECT_TRUE(GridOf(kCardSeasonGrid)->visible);
  EXPECT_FALSE(LabelShown(kCardRole));
  EXPECT_FALSE(ButtonShown(kCardStatsTab));
  EXPECT_FALSE(ButtonShown(kCardThoughtBack));
  Press(kCardMarketTab);
  EXPECT_FALSE(GridOf(kCardSeasonGrid)->visible);
  EXPECT_TRUE(LabelShown(kCardWage));
  EXPECT_TRUE(g_PopupLayer->FindComboBox(kCardMarketStatusBox)->enabled);
  Press(kCardGeneralTab);
  EXPECT_TRUE(LabelShown(kCardRole));
  EXPECT_TRUE(ButtonShown(kCardThoughtBack));
  EXPECT_FALSE(LabelShown(kCardWage));
}

// For an id without a player the card must still be closable, so the close button is built and the
// tabs are not. Label 1 must not exist at all, which is stronger than being hidden.
TEST_F(PlayerCard, AMissingPlayerGetsTheCloseButtonAlone) {
  Build(InfoPlayerCard, 999);
  EXPECT_TRUE(ButtonShown(kCardCloseButton));
  for (int id : {kCardGeneralTab, kCardStatsTab, kCardMarketTab}) EXPECT_FALSE(ButtonShown(id));
  EXPECT_EQ(g_PopupLayer->FindLabel(1), nullptr);
}

TEST_F(PlayerCard, SeasonStatisticsWithTotalsAndSorting) {
  Build(InfoPlayerCard, kOwnPlayer);
  // Without a season the grid is empty: no blank line and no total.
  EXPECT_EQ(GridOf(kCardSeasonGrid)->rowCount, 0);

  DbExecute(
      "INSERT INTO StatCampionato (IdSq, NGioc, Anno, Punti, TLF, TLT, Per, Partite) VALUES"
      " (1,10,2001,300,40,50,12,30)");
  Build(InfoPlayerCard, kOwnPlayer);
  // One season takes three rows: the season, a blank line and the total. Two seasons take four.
  ASSERT_EQ(GridOf(kCardSeasonGrid)->rowCount, 3);
  // The stored year is the one the season starts in, so 2001 is shown as 2001-2002.
  EXPECT_EQ(Cell(kCardSeasonGrid, 0, 0), "2001-2002");
  EXPECT_EQ(Cell(kCardSeasonGrid, 0, 1), "Aquile");
  EXPECT_EQ(Cell(kCardSeasonGrid, 0, 4), "40/50");
  EXPECT_EQ(Cell(kCardSeasonGrid, 0, kGridFlagCell), "1");
  EXPECT_EQ(Cell(kCardSeasonGrid, 1, 1), "");
  EXPECT_EQ(Cell(kCardSeasonGrid, 2, 1), "TOTALE");
  EXPECT_EQ(Cell(kCardSeasonGrid, 2, 2), "300");

  // "Per" sorts the fewest turnovers first; "Punti" the most points first.
  DbExecute(
      "INSERT INTO StatCampionato (IdSq, NGioc, Anno, Punti, TLF, TLT, Per, Partite) VALUES"
      " (2,10,2000,500,10,20,7,28)");
  // The second season was inserted after the card was built. The refill below reads the database
  // again into the same grid, so this pointer stays good through the loop.
  Grid* grid = GridOf(kCardSeasonGrid);
  const struct {
    int column;
    // The season expected in the top row after sorting by that column. Year, turnovers (7 against
    // 12) and points (500 against 300) put 2000 first; the club column puts Aquile first.
    const char* firstSeason;
  } sorts[] = {{0, "2000-2001"}, {11, "2000-2001"}, {2, "2000-2001"}, {1, "2001-2002"}};
  for (const auto& s : sorts) {
    grid->selectedHeaderColumn = s.column;
    FillPlayerSeasonStats();
    EXPECT_EQ(Cell(kCardSeasonGrid, 0, 0), s.firstSeason) << "column " << s.column;
  }
  EXPECT_EQ(grid->rowCount, 4);
  // Totals add up both seasons: 300 + 500 points, and 40 + 10 made of 50 + 20 attempts.
  EXPECT_EQ(Cell(kCardSeasonGrid, 3, 2), "800");
  EXPECT_EQ(Cell(kCardSeasonGrid, 3, 4), "50/70");

  // Another competition of the box reads its own table.
  g_PopupLayer->FindComboBox(kCardCompetitionBox)->selectedIndex = 1;
  FillPlayerSeasonStats();
  // The second competition has no rows for him, so the total disappears as well and nothing of the
  // league figures remains.
  EXPECT_EQ(grid->rowCount, 0);
}

// Event 1 is named by its division: Girone 1 reads as the championship, Girone 2 as a promotion.
// The sixth row has Giocatore 0, which marks a coach's honour, so only five reach the player's
// card, from 2001 back to 1997.
TEST_F(PlayerCard, HonoursAreNamedByCompetition) {
  DbExecute(
      "INSERT INTO Palmares (IdPersona, Evento, Anno, Giocatore, IdSquadra, Girone) VALUES"
      " (10,1,2001,-1,1,2), (10,1,2000,-1,1,1), (10,7,1999,-1,3,1), (10,14,1998,-1,4,0),"
      " (10,15,1997,-1,1,0), (10,13,1996,0,1,0)");
  Build(InfoPlayerCard, kOwnPlayer);
  ASSERT_EQ(GridOf(kCardHonoursGrid)->rowCount, 5);
  const char* const expected[] = {"Promozione in Serie A1", "Campionato italiano", "Coppa Italia",
                                  "Super Coppa", "Torneo per nazionali"};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(Cell(kCardHonoursGrid, row, 2), expected[row]);
  // Row 2 belongs to club 3, and both the club's name and its flag come from that club, not from
  // the player's present one.
  EXPECT_EQ(Cell(kCardHonoursGrid, 2, 1), "Cervi");
  EXPECT_EQ(Cell(kCardHonoursGrid, 2, kGridFlagCell), "2");
}

// A veteran of the manager's club with two seasons and a title retires at the
// rollover: the newcomer who takes his row (and id) has no season and no
// title on his card; the veteran's seasons keep their figures, club and year
// under an id of his own (in a block after the last retired player's), and
// the Top 50 of his season names him. A coach's honour under the same
// number stays the coach's.
TEST_F(PlayerCard, ANewcomerStartsWithNoPastAndTheRetiredPlayerKeepsHis) {
  // The date decides the age: born on 1 March 1964, he is 39 on 1 July 2003.
  SetDay(1, 7, 2003);
  g_SeasonYear = 2003;
  g_ManagerLeague[1] = 1;
  g_ManagerGroup[1] = 1;
  // Aged 39, so he retires for certain; with player 12 his club holds 8.
  DbExecute("UPDATE Giocatori SET Nascita=?, Generale=60 WHERE IdGiocatore=10",
            DateSerialFromParts(1, 3, 1964));
  DbExecute("UPDATE Giocatori SET IdSquadra=1 WHERE IdGiocatore=12");
  // Two seasons belong to the veteran and one to player 13, who stays and must keep his under his
  // own id.
  DbExecute(
      "INSERT INTO StatCampionato (IdSq, NGioc, Anno, Punti, Partite) VALUES (1,10,2002,612,30), "
      "(3,10,2001,400,28), (1,13,2002,90,30)");
  // Each season played in its club's division, as the game writes it.
  DbExecute("UPDATE StatCampionato SET Girone=(SELECT Girone FROM Squadre WHERE Id=IdSq)");
  DbExecute("INSERT INTO StatPlayOff (IdSq, NGioc, Anno, Punti, Partite) VALUES (1,10,2002,80,4)");
  // The same number, event and year twice: the first row is the player's title, the second a
  // coach's. Only the Giocatore field tells them apart.
  DbExecute(
      "INSERT INTO Palmares (IdPersona, Evento, Anno, Giocatore, IdSquadra, Girone) VALUES "
      "(10,1,2002,-1,1,1), "
      "(10,1,2002,0,1,1)");
  // An older retired record already takes the first id, so the new block must begin after it.
  DbExecute("INSERT INTO Ritirati (IdGiocatore, Nome, Cognome, Ruolo, Nazione) VALUES (?,'Ex','Prima',2,1)",
            kFirstRetiredPlayerId);
  // The query leaves out the player's id on purpose. The id is what the rollover changes, so equal
  // texts before and after show that year, club, points and games did not.
  const std::string bySeason =
      "SELECT Anno, IdSq, Punti, Partite FROM StatCampionato ORDER BY Anno, IdSq, Punti";
  const std::string before = Text(bySeason);
  // The seed fixes the random draws, so the rollover gives the same result on each run.
  GameSrand(1);
  RetireAndReplacePlayers();
  // The newcomer takes over row 10, marked RITIRATO. Without that the checks below would be
  // reading the old player, so the test stops here if it fails.
  ASSERT_EQ(Count("SELECT count(*) FROM Giocatori WHERE IdGiocatore=10 AND Descrizione='RITIRATO'"), 1);

  Build(InfoPlayerCard, kOwnPlayer);
  EXPECT_EQ(GridOf(kCardSeasonGrid)->rowCount, 0);
  EXPECT_EQ(GridOf(kCardHonoursGrid)->rowCount, 0);
  // The rollover's block starts after the last record; his id in it is his own plus the block's.
  const int retired = kFirstRetiredPlayerId + 1 + kOwnPlayer;
  EXPECT_EQ(
      Text("SELECT Nome, Cognome, Ruolo, Nazione FROM Ritirati WHERE IdGiocatore=" + std::to_string(retired)),
      "Marco Rossi 1 1 \n");
  EXPECT_EQ(Text(bySeason), before);
  // His two league seasons moved; player 13's is not among them.
  EXPECT_EQ(Count("SELECT count(*) FROM StatCampionato WHERE NGioc=" + std::to_string(retired)), 2);
  EXPECT_EQ(Count("SELECT count(*) FROM StatPlayOff WHERE NGioc=" + std::to_string(retired)), 1);
  EXPECT_EQ(Count("SELECT count(*) FROM Palmares WHERE Giocatore AND IdPersona=" + std::to_string(retired)),
            1);
  EXPECT_EQ(Count("SELECT count(*) FROM Palmares WHERE NOT Giocatore AND IdPersona=10"), 1);

  // Clears the layer first, so that grid 1 below is the one this screen builds.
  g_ScreenLayer->ClearAll();
  BuildTop50Screen();
  Grid* top = g_ScreenLayer->FindGrid(1);
  // Of the three stored league seasons two are listed, and 612 points put the veteran's 2002
  // season on top.
  ASSERT_EQ(top->rowCount, 2);
  const auto cell = [top](int column) { return std::string(top->CellText(0, column)); };
  EXPECT_EQ(cell(0), "Rossi M.");
  EXPECT_EQ(cell(1), PlayerRoleText(1));
  EXPECT_EQ(cell(2), "Aquile 02/03");
  EXPECT_EQ(cell(3), "612");
  EXPECT_EQ(cell(kStatsFlagColumn), "1");
  // The hidden id has to be the new one, since id 10 now belongs to the newcomer.
  EXPECT_EQ(cell(kStatsIdColumn), std::to_string(retired));
}

// The market buttons over the conditions that decide them.
TEST_F(PlayerCard, MarketButtonsFollowTheirConditions) {
  struct Case {
    const char* what;
    int player;
    const char* setup;  // SQL run before the card opens, or ""
    int mode;
    int managerClub;
    int day, month, year;
    bool add, offer, release, remove;
  };
  // Neighbouring cases change one condition at a time. Release needs an eighth active player, as
  // seven are not enough. An open talk with the manager's club blocks an offer, but Progresso 100
  // counts as closed. Offers end after 31 March, and a manager without a club can only add a
  // favourite. Shortlist rows of the manager carry the coach id -1, and an entry swaps the add
  // button for the remove button.
  const Case cases[] = {
      {"another club's player", kOtherPlayer, "", DisplayModeGame, 1, 15, 10, 2002, true, true, false, false},
      {"outside game mode", kOtherPlayer, "", DisplayModeNewGame, 1, 15, 10, 2002, false, false, false,
       false},
      {"own player, seven active", kOwnPlayer, "", DisplayModeGame, 1, 15, 10, 2002, false, false, false,
       false},
      {"own player, eight active", kOwnPlayer,
       "INSERT INTO Giocatori (IdGiocatore, Cognome, IdSquadra) VALUES (19,'Otto',1);"
       "INSERT INTO StatoGiocatori (IdGiocatore, Attivo) VALUES (19,-1)",
       DisplayModeGame, 1, 15, 10, 2002, false, false, true, false},
      {"a talk with the manager's club", kOtherPlayer,
       "INSERT INTO Trattative (Mittente, Destinatario, RIC1, Progresso) VALUES (1,2,11,2)", DisplayModeGame,
       1, 15, 10, 2002, true, false, false, false},
      {"a closed talk", kOtherPlayer,
       "INSERT INTO Trattative (Mittente, Destinatario, RIC1, Progresso) VALUES (1,2,11,100)",
       DisplayModeGame, 1, 15, 10, 2002, true, true, false, false},
      {"31 March", kOtherPlayer, "", DisplayModeGame, 1, 31, 3, 2003, true, true, false, false},
      {"1 April", kOtherPlayer, "", DisplayModeGame, 1, 1, 4, 2003, true, false, false, false},
      {"a manager without a club", kOtherPlayer, "", DisplayModeGame, 0, 15, 10, 2002, true, false, false,
       false},
      {"on the manager's favourites", kOtherPlayer,
       "INSERT INTO Shortlist (IDAllenatore, IDGiocatore, Qualita) VALUES (-1,11,0)", DisplayModeGame, 1, 15,
       10, 2002, false, true, false, true},
      {"a free agent", kFreeAgent, "", DisplayModeGame, 1, 15, 10, 2002, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one world, so whatever an earlier one inserted is removed first. Player 19
    // would otherwise stay as the eighth active player.
    DbExecute("DELETE FROM Trattative");
    DbExecute("DELETE FROM Shortlist");
    DbExecute("DELETE FROM Giocatori WHERE IdGiocatore=19");
    DbExecute("DELETE FROM StatoGiocatori WHERE IdGiocatore=19");
    std::string setup = c.setup;
    // Splits the setup at ';' and runs one statement at a time. On the last one find returns npos:
    // substr then takes all that is left, and the empty string ends the loop. An empty setup runs
    // nothing. A ';' inside a quoted value would be split too.
    for (size_t at; !setup.empty();) {
      at = setup.find(';');
      DbExecute(setup.substr(0, at));
      setup = at == std::string::npos ? std::string() : setup.substr(at + 1);
    }
    g_DisplayMode = c.mode;
    // The club has to be set before Build, as it decides which players are the manager's own.
    g_ManagerTeam[1] = c.managerClub;
    SetDay(c.day, c.month, c.year);
    Build(InfoPlayerCard, c.player);
    EXPECT_EQ(ButtonShown(kCardShortlistButton), c.add);
    EXPECT_EQ(ButtonShown(kCardOfferButton), c.offer);
    EXPECT_EQ(ButtonShown(kCardReleaseButton), c.release);
    EXPECT_EQ(ButtonShown(kCardUnshortlistButton), c.remove);
    // The card has only just been opened: renewal appears after a press on the market tab, and the
    // two answers only after a release has been asked for.
    EXPECT_FALSE(ButtonShown(kCardRenewButton));
    EXPECT_FALSE(ButtonShown(kCardReleaseOk));
    EXPECT_FALSE(ButtonShown(kCardReleaseCancel));
  }
}

TEST_F(PlayerCard, TheRenewalIsOfferedWithinAYearAndWithoutAContractTalk) {
  struct Case {
    int daysLeft;
    bool talk;
    bool shown;
  };
  // The limit is inclusive: 365 days left still offers the renewal and 366 does not. The third
  // case is well within the year, so only the running contract talk can hide the button.
  for (const Case c : {Case{365, false, true}, Case{366, false, false}, Case{100, true, false}}) {
    SCOPED_TRACE(c.daysLeft);
    DbExecute("DELETE FROM TrattativeContratti");
    if (c.talk)
      DbExecute("INSERT INTO TrattativeContratti (IdGiocatore, IdSquadra, Progresso) VALUES (10,1,2)");
    // Dates are day numbers, so adding the days left gives the end of the contract.
    DbExecute("UPDATE Giocatori SET FineContratto=? WHERE IdGiocatore=10", g_CurrentDate + c.daysLeft);
    Build(InfoPlayerCard, kOwnPlayer);
    // The button is hidden on the tab the card opens with, whatever the contract says; the market
    // tab has to be pressed to see the condition at work.
    EXPECT_FALSE(ButtonShown(kCardRenewButton));
    Press(kCardMarketTab);
    EXPECT_EQ(ButtonShown(kCardRenewButton), c.shown);
  }
  Press(kCardRenewButton);
  EXPECT_FALSE(ButtonShown(kCardRenewButton));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Trattative WHERE RIC1=10 AND TipoTrattativa=3"), 1);
}

TEST_F(PlayerCard, AdmirersAndInterestedClubs) {
  // Three entries on file but two lines expected: not every favourite is shown as an admirer.
  DbExecute(
      "INSERT INTO Shortlist (IDAllenatore, IDGiocatore, Qualita) VALUES (33,11,4), (31,11,5), (30,11,6)");
  // Club 3 asks for the player twice and gets a line for each talk. In the third row he stands in
  // OFF1, offered by his own club 2 to club 4, so the interested club is the receiver. The fourth
  // talk is closed and is left out.
  DbExecute(
      "INSERT INTO Trattative (Mittente, Destinatario, RIC1, OFF1, Progresso) VALUES (3,2,11,0,2), "
      "(3,2,11,0,5),"
      " (2,4,0,11,2), (1,2,11,0,100)");
  Build(InfoPlayerCard, kOtherPlayer);
  ASSERT_EQ(GridOf(kCardAdmirersGrid)->rowCount, 2);
  EXPECT_EQ(Cell(kCardAdmirersGrid, 0, 0), "Pupillo di G. Coach (Bisonti)");
  EXPECT_EQ(Cell(kCardAdmirersGrid, 1, 0), "Piace a D. Direttore (Bisonti)");
  EXPECT_EQ(Cell(kCardAdmirersGrid, 0, kGridFlagCell), "2");
  ASSERT_EQ(GridOf(kCardInterestedGrid)->rowCount, 3);
  EXPECT_EQ(Cell(kCardInterestedGrid, 0, 0), "Cervi (Spagna A1)");
  EXPECT_EQ(Cell(kCardInterestedGrid, 1, 0), "Cervi (Spagna A1)");
  EXPECT_EQ(Cell(kCardInterestedGrid, 2, 0), "Delfini");
}

TEST_F(PlayerCard, MarketActionsWriteTheWorld) {
  // The market status of an own player.
  Build(InfoPlayerCard, kOwnPlayer);
  ComboBox* status = g_PopupLayer->FindComboBox(kCardMarketStatusBox);
  EXPECT_EQ(status->selectedIndex, 1);
  // Choosing an entry takes two steps here: set the index, then call the callback the box would
  // run.
  status->selectedIndex = 3;
  status->callback();
  // The stored status is the list index plus 1, so entry 3 is written as 4. Row and loaded copy
  // must agree, or the open card would work with the old value.
  EXPECT_EQ(Count("SELECT Mercato FROM Giocatori WHERE IdGiocatore=10"), 4);
  EXPECT_EQ(g_InfoPlayerRow.Mercato, 4);

  // Favourites in and out.
  Build(InfoPlayerCard, kOtherPlayer);
  Press(kCardShortlistButton);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Shortlist WHERE IDAllenatore=-1 AND IDGiocatore=11"), 1);
  EXPECT_FALSE(ButtonShown(kCardShortlistButton));
  EXPECT_TRUE(ButtonShown(kCardUnshortlistButton));
  // Building the card again shows that the favourite is read from the database and not just
  // remembered by the buttons.
  Build(InfoPlayerCard, kOtherPlayer);
  EXPECT_TRUE(ButtonShown(kCardUnshortlistButton));
  Press(kCardUnshortlistButton);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Shortlist WHERE IDAllenatore=-1 AND IDGiocatore=11"), 0);
  EXPECT_TRUE(ButtonShown(kCardShortlistButton));

  // An offer for a club's player hands over to the pop-up and closes the card.
  Press(kCardOfferButton);
  EXPECT_EQ(g_PopupSubject, kOtherPlayer);
  EXPECT_EQ(g_PopupIsPlayer, 0);
  EXPECT_EQ(g_PopupCooldown, 15);
  // The card asks to be closed by setting the phase; the pop-up takes over through the globals
  // above.
  EXPECT_EQ(g_InfoPhase, OverlayPhaseClose);
  EXPECT_EQ(g_HoveredPlayer, -1);
  // These globals outlive the card. The free agent's case expects them unset, so they are cleared
  // by hand before it.
  g_PopupSubject = g_PopupCooldown = 0;
  g_InfoPhase = OverlayPhaseNone;

  // An offer for a free agent opens his contract talk and puts him among the
  // favourites; the card stays open and says both.
  Build(InfoPlayerCard, kFreeAgent);
  EXPECT_FALSE(LabelShown(kCardOfferNote));
  Press(kCardOfferButton);
  EXPECT_EQ(g_PopupSubject, 0);
  EXPECT_EQ(g_InfoPhase, OverlayPhaseNone);
  // A free agent has no club to bargain with, so the talk is written at once, with the manager's
  // club 1 as sender and type 2, where a renewal uses type 3.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Trattative WHERE RIC1=12 AND TipoTrattativa=2 AND Mittente=1"), 1);
  EXPECT_FALSE(ButtonShown(kCardOfferButton));
  EXPECT_TRUE(LabelShown(kCardOfferNote));
  EXPECT_FALSE(ButtonShown(kCardShortlistButton));
  EXPECT_TRUE(ButtonShown(kCardUnshortlistButton));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM Shortlist WHERE IDAllenatore=-1 AND IDGiocatore=12"), 1);
}

TEST_F(PlayerCard, AReleaseIsAskedThenConfirmedOrCancelled) {
  // The eighth active player; with seven the release button would not appear and there would be
  // nothing to confirm.
  DbExecute("INSERT INTO Giocatori (IdGiocatore, Cognome, IdSquadra) VALUES (19,'Otto',1)");
  DbExecute("INSERT INTO StatoGiocatori (IdGiocatore, Attivo) VALUES (19,-1)");
  Build(InfoPlayerCard, kOwnPlayer);
  ASSERT_TRUE(ButtonShown(kCardReleaseButton));
  Press(kCardReleaseButton);
  EXPECT_FALSE(ButtonShown(kCardReleaseButton));
  EXPECT_TRUE(ButtonShown(kCardReleaseOk));
  EXPECT_TRUE(ButtonShown(kCardReleaseCancel));
  EXPECT_TRUE(LabelShown(kCardReleaseQuestion));
  Press(kCardReleaseCancel);
  EXPECT_TRUE(ButtonShown(kCardReleaseButton));
  EXPECT_FALSE(ButtonShown(kCardReleaseOk));
  EXPECT_FALSE(LabelShown(kCardReleaseQuestion));
  // Asking and cancelling write nothing: the field still holds 0. Only the confirmation below
  // turns it into -100.
  EXPECT_EQ(Count("SELECT Futuro FROM Giocatori WHERE IdGiocatore=10"), 0);

  Press(kCardReleaseButton);
  Press(kCardReleaseOk);
  // After the confirmation neither the question's answers nor the release button return, so a
  // release cannot be asked for twice on the same card.
  EXPECT_FALSE(ButtonShown(kCardReleaseButton));
  EXPECT_FALSE(ButtonShown(kCardReleaseOk));
  EXPECT_FALSE(ButtonShown(kCardReleaseCancel));
  EXPECT_EQ(Count("SELECT Futuro FROM Giocatori WHERE IdGiocatore=10"), -100);
}

}  // namespace
