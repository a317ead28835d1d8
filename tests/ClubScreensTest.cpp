// The club screens built headless on the generated world: the confidence
// sentences and bars, the staff places, the manager's profile with its
// preferences and resignation, and the honours lists.

#include <cstdio>
#include <string>

#include "HeadlessShell.h"
#include "MasterCopyWorld.h"
#include "club/ClubScreens.h"
#include "db/DbConnection.h"
#include "shell/MessageIds.h"
#include "shell/gui/Button.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "shell/gui/ListBox.h"
#include "shell/gui/ValueBars.h"

namespace {

// Builds the club screens without a window and reads the resulting widgets back by id. A test
// first writes the rows it needs, then calls Manage to set manager 1's globals, then Rebuild to
// run one screen builder on an emptied layer. After that it calls the screen's own handlers
// directly, in place of clicks, and looks at the widgets, the globals and the database again. The
// world has to be set up before the shell and is torn down after it.
class ClubScreensTest : public MasterCopyWorld, protected HeadlessShell {
 protected:
  void SetUp() override {
    MasterCopyWorld::SetUp();
    OpenShell();
    g_DisplayMode = DisplayModeGame;
  }
  // The profile rows are globals that outlive a test, so they are closed before the shell and the
  // world go away.
  void TearDown() override {
    g_ProfileRow.Close();
    g_ProfileTeamsRow.Close();
    CloseShell();
    MasterCopyWorld::TearDown();
  }

  // Fills only the globals of manager 1, with the team name just as the test passes it. The Utenti
  // and Staff rows are not written here, so a test that needs them to agree has to update them
  // itself. Club 0 stands for no club.
  static void Manage(int club, const char* teamName, int league) {
    SetManagers({club});
    std::snprintf(g_ManagerName[1], sizeof g_ManagerName[1], "Mario Rossi");
    std::snprintf(g_ManagerTeamName[1], sizeof g_ManagerTeamName[1], "%s", teamName);
    g_ManagerLeague[1] = league;
  }
  // The layer is emptied first, so that a lookup by id can't find a widget left by an earlier
  // build. Look widgets up after this call, not before it.
  static void Rebuild(void (*builder)()) {
    g_ScreenLayer->ClearAll();
    builder();
  }
  // Only for labels that exist: FindLabel gives null for an id the screen did not build, and the
  // result is used unchecked.
  static std::string LabelText(int id) { return g_ScreenLayer->FindLabel(id)->text; }
  // Gives an empty string when the club has no row.
  static std::string TeamName(int club) {
    const auto rows = Rows("SELECT Nome FROM Squadre WHERE Id=" + std::to_string(club));
    return rows.empty() ? "" : rows[0][0];
  }
};

TEST_F(ClubScreensTest, ConfidenceSentenceAtEachStep) {
  // The first words that tell each step apart, board then the shared scale.
  struct Case {
    int value;
    // Texts are in a single-byte encoding where \xE8 is the accented e. The space after it also
    // ends the escape; a following letter from a to f would be read as part of the number.
    const char* board;
    const char* shared;  // players
    const char* fans;
  };
  // Values come in pairs, the top and the bottom of a step. The board's sentence changes below 95,
  // 90, 80, 70, 60 and 50, that of the players and fans below 95, 90, 75, 65, 55 and 50. So 79 and
  // 75 differ from 80 for the board only, and 74 differs from 75 for the others only.
  const Case cases[] = {
      {100, "La dirigenza \xE8 entusiasta", "La squadra ti considera", "I tifosi sono felicissimi"},
      {95, "La dirigenza \xE8 entusiasta", "La squadra ti considera", "I tifosi sono felicissimi"},
      {94, "La dirigenza \xE8 molto soddisfatta", "I giocatori sono contenti", "Il tuo pubblico"},
      {90, "La dirigenza \xE8 molto soddisfatta", "I giocatori sono contenti", "Il tuo pubblico"},
      {89, "La dirigenza \xE8 contenta", "Buona parte", "Il pubblico \xE8 contento"},
      {80, "La dirigenza \xE8 contenta", "Buona parte", "Il pubblico \xE8 contento"},
      {79, "La dirigenza \xE8 soddisfatta", "Buona parte", "Il pubblico \xE8 contento"},
      {75, "La dirigenza \xE8 soddisfatta", "Buona parte", "Il pubblico \xE8 contento"},
      {74, "La dirigenza \xE8 soddisfatta", "Cominciano ad esserci", "Non tutti i tifosi"},
      {70, "La dirigenza \xE8 soddisfatta", "Cominciano ad esserci", "Non tutti i tifosi"},
      {69, "La dirigenza non \xE8 del tutto", "Cominciano ad esserci", "Non tutti i tifosi"},
      {65, "La dirigenza non \xE8 del tutto", "Cominciano ad esserci", "Non tutti i tifosi"},
      {64, "La dirigenza non \xE8 del tutto", "Lo spogliatoio", "Il pubblico \xE8 deluso"},
      {60, "La dirigenza non \xE8 del tutto", "Lo spogliatoio", "Il pubblico \xE8 deluso"},
      {59, "La dirigenza \xE8 scontenta", "Lo spogliatoio", "Il pubblico \xE8 deluso"},
      {55, "La dirigenza \xE8 scontenta", "Lo spogliatoio", "Il pubblico \xE8 deluso"},
      {54, "La dirigenza \xE8 scontenta", "La squadra \xE8 in crisi", "Nei fans club"},
      {50, "La dirigenza \xE8 scontenta", "La squadra \xE8 in crisi", "Nei fans club"},
      {49, "La dirigenza \xE8 molto infastidita", "La squadra \xE8 allo sbando", "I tifosi non ti vogliono"},
      {0, "La dirigenza \xE8 molto infastidita", "La squadra \xE8 allo sbando", "I tifosi non ti vogliono"},
  };
  Manage(3, "Squadra", 1);
  for (const Case& c : cases) {
    DbExecute("UPDATE Squadre SET FiduciaDIR=?, FiduciaGIOC=?, FiduciaTIF=? WHERE Id=3", c.value, c.value,
              c.value);
    Rebuild(BuildConfidenceScreen);
    // rfind with position 0 can match only at the start, so this tests that the sentence begins
    // with the expected words.
    EXPECT_EQ(LabelText(kConfidenceBoardTextLabel).rfind(c.board, 0), 0u) << c.value;
    EXPECT_EQ(LabelText(kConfidencePlayersTextLabel).rfind(c.shared, 0), 0u) << c.value;
    EXPECT_EQ(LabelText(kConfidenceFansTextLabel).rfind(c.fans, 0), 0u) << c.value;
  }
  // The corrected slips.
  EXPECT_NE(std::string(ConfidenceSentence(ConfidenceBoard, 0)).find("dai tuoi metodi"), std::string::npos);
  // These look past the opening words checked above, each with a value from inside a step: 70 lies
  // in 65 to 74, 60 in 55 to 64 and 52 in 50 to 54.
  EXPECT_NE(std::string(ConfidenceSentence(ConfidencePlayers, 70)).find("circa i tuoi metodi"),
            std::string::npos);
  EXPECT_NE(std::string(ConfidenceSentence(ConfidenceFans, 60)).find("storcere il naso"), std::string::npos);
  EXPECT_NE(std::string(ConfidenceSentence(ConfidenceFans, 52)).find("cominciano a correre"),
            std::string::npos);
}

TEST_F(ClubScreensTest, ConfidenceBarsAndPercentages) {
  Manage(3, "Squadra", 1);
  // Both ends of the scale and one value between them, a different one for each group, so that a
  // mixed-up column would show.
  DbExecute("UPDATE Squadre SET FiduciaDIR=0, FiduciaGIOC=100, FiduciaTIF=72 WHERE Id=3");
  Rebuild(BuildConfidenceScreen);
  const ValueBars* bars = g_ScreenLayer->FindValueBars(kConfidenceBars);
  EXPECT_EQ(bars->BarLength(0), 0);
  EXPECT_EQ(bars->BarLength(1), 305);
  const Label* board = g_ScreenLayer->FindLabel(kConfidenceBoardValueLabel);
  const Label* players = g_ScreenLayer->FindLabel(kConfidencePlayersValueLabel);
  EXPECT_EQ(board->text, "0%");
  // The figure's place is checked at both ends too: x 280 for the board's 0% and x 580 for the
  // players' 100%.
  EXPECT_EQ(board->x, 280);
  EXPECT_EQ(players->text, "100%");
  EXPECT_EQ(players->x, 580);
  EXPECT_EQ(LabelText(kConfidenceFansValueLabel), "72%");
}

// A sacked manager is nobody's coach: club 0, which holds the free players,
// is not his, and its values are not shown.
TEST_F(ClubScreensTest, ConfidenceOfAManagerWithoutAClubIsNotAvailable) {
  Manage(0, "", 0);
  // Gives club 0 real values: a builder that read its row would show 75% instead of "n.d.".
  DbExecute("UPDATE Squadre SET FiduciaDIR=75, FiduciaGIOC=75, FiduciaTIF=75 WHERE Id=0");
  Rebuild(BuildConfidenceScreen);
  EXPECT_EQ(g_ScreenLayer->FindValueBars(kConfidenceBars), nullptr);
  for (int id : {kConfidenceBoardValueLabel, kConfidencePlayersValueLabel, kConfidenceFansValueLabel})
    EXPECT_EQ(LabelText(id), "n.d.") << id;
  // The sentences are not built at all, so the lookup itself is tested; LabelText would use a null
  // pointer here.
  for (int id : {kConfidenceBoardTextLabel, kConfidencePlayersTextLabel, kConfidenceFansTextLabel})
    EXPECT_EQ(g_ScreenLayer->FindLabel(id), nullptr) << id;
}

TEST_F(ClubScreensTest, StaffPlacesByRole) {
  Manage(3, "Squadra", 1);
  DbExecute("DELETE FROM Staff WHERE Squadra=3");
  const struct {
    int id, role, rating;
    const char* cognome;
  } staff[] = {{9001, 4, 70, "Presidente"}, {9002, 1, 80, "Coach"}, {9003, 2, 100, "Direttore"},
               {9004, 3, 50, "Vice"},       {9005, 5, 90, "Primo"}, {9006, 5, 60, "Secondo"},
               {9007, 7, 75, "Fisio"}};
  // Club 3's own staff was deleted above, so each place can be filled only from these rows. Role 6
  // is left without a holder on purpose.
  for (const auto& s : staff)
    DbExecute("INSERT INTO Staff(IdStaff,Nome,Cognome,Squadra,Ruolo,Generale) VALUES(?,'Nome',?,3,?,?)", s.id,
              s.cognome, s.role, s.rating);
  Rebuild(BuildStaffScreen);
  EXPECT_EQ(LabelText(kStaffPresidentLabel), "Nome Presidente");
  // The head coach comes from the Staff row of role 1, not from the manager name that Manage set.
  EXPECT_EQ(LabelText(kStaffHeadCoachLabel), "Nome Coach");
  EXPECT_EQ(LabelText(kStaffDirectorLabel), "Nome Direttore");
  EXPECT_EQ(LabelText(kStaffAssistantLabel), "Nome Vice");
  EXPECT_EQ(LabelText(kStaffPhysioLabel), "Nome Fisio");
  EXPECT_EQ(LabelText(kStaffDoctorLabel), "");  // nobody holds role 6
  EXPECT_EQ(LabelText(kStaffClubLabel), "Squadra");
  const ValueBars* bars = g_ScreenLayer->FindValueBars(kStaffBars);
  // A bar is as long as the rating less 50: 100 gives 50, 75 gives 25 and 50 gives 0. Bars 0 to 4
  // stand for director, assistant, trainer, doctor and physio.
  EXPECT_EQ(bars->BarLength(0), 50);  // rating 100
  EXPECT_EQ(bars->BarLength(1), 0);   // rating 50
  EXPECT_EQ(bars->BarLength(3), 50);  // unheld: the initial value, drawn full
  EXPECT_EQ(bars->BarLength(4), 25);
  // Two of role 5: the one read last stays, on the label and on the bar.
  const std::string trainer = LabelText(kStaffTrainerLabel);
  // Either trainer may be read last, but label and bar must come from the same row: 90 - 50 = 40
  // for Primo, 60 - 50 = 10 for Secondo.
  EXPECT_TRUE(trainer == "Nome Primo" || trainer == "Nome Secondo");
  EXPECT_EQ(bars->values[2], trainer == "Nome Primo" ? 40 : 10);
}

// Adds the manager's own records to the world: Utenti row 1 with his card and preferences, and
// Staff row -1 with his contract. The profile screen draws on both, so a test that changes his
// club changes it in both.
class ManagerProfileTest : public ClubScreensTest {
 protected:
  void SetUp() override {
    ClubScreensTest::SetUp();
    DbExecute("DELETE FROM Utenti");
    DbExecute(
        "INSERT INTO "
        "Utenti(Id,Nome,Cognome,Eta,Nazione,SqLove,SqHate,RepNAZ,RepEURO,Carattere,Faccia,Squadra) "
        "VALUES(1,'Mario','Rossi',41,2,'12;0;7','0;0;0',75,50,3,'',3)");
    DbExecute("DELETE FROM Staff WHERE IdStaff=-1");
    DbExecute(
        "INSERT INTO "
        "Staff(IdStaff,Nome,Cognome,Squadra,Ruolo,Generale,Stipendio,InizioContratto,FineContratto) "
        "VALUES(-1,'Mario','Rossi',3,1,70,250000,?,?)",
        DateSerialFromParts(1, 7, 2002), DateSerialFromParts(30, 6, 2004));
    // Any other head coach of club 3 is moved to club 0, which leaves the manager as the only
    // holder of role 1 there.
    DbExecute("UPDATE Staff SET Squadra=0 WHERE Squadra=3 AND Ruolo=1 AND IdStaff<>-1");
  }
};

TEST_F(ManagerProfileTest, CardPreferencesAndReputation) {
  Manage(3, "Squadra", 1);
  Rebuild(BuildManagerProfileScreen);
  // The Staff row was inserted without a Nascita, so the age shown is the 41 stored in Eta.
  EXPECT_EQ(LabelText(kProfileAgeLabel), "41 anni");
  EXPECT_EQ(LabelText(kProfileNationLabel), "spagnolo");
  EXPECT_EQ(LabelText(kProfileCharacterLabel), "Esuberante");
  EXPECT_EQ(LabelText(kProfileRepNationalLabel), "75");
  // Reputation bars also start at 50: the national 75 gives 25 and the European 50 gives 0.
  EXPECT_EQ(g_ScreenLayer->FindValueBars(kProfileReputationBars)->BarLength(0), 25);
  EXPECT_EQ(g_ScreenLayer->FindValueBars(kProfileReputationBars)->BarLength(1), 0);
  EXPECT_EQ(LabelText(kProfileStartLabel), "01-07-2002");
  EXPECT_EQ(LabelText(kProfileEndLabel), "30-06-2004");
  EXPECT_NE(LabelText(kProfileWageLabel).find("250.000"), std::string::npos);
  EXPECT_TRUE(g_ScreenLayer->FindButton(kProfileResignButton)->enabled);
  // Six labels with consecutive ids show the preferences, first the three of SqLove, then the
  // three of SqHate. A 0 in the list is an empty place and shows as dashes.
  EXPECT_EQ(LabelText(kProfileFirstPreferenceLabel), TeamName(12));
  EXPECT_EQ(LabelText(kProfileFirstPreferenceLabel + 1), "----------");
  EXPECT_EQ(LabelText(kProfileFirstPreferenceLabel + 2), TeamName(7));

  // Places are counted from 1, so this empties the first of SqLove and turns 12;0;7 into 0;0;7.
  // The label and the row both change without a rebuild.
  ClearTeamPreference(1);
  EXPECT_EQ(LabelText(kProfileFirstPreferenceLabel), "----------");
  EXPECT_EQ(Rows("SELECT SqLove FROM Utenti WHERE Id=1")[0][0], "0;0;7");
  // Stands for the club picked on the map panel. ChooseTeamPreference only opens the panel; the
  // choice is stored when the panel's callback runs. Place 5 is the second of SqHate, hence label
  // offset 4 and 0;20;0.
  g_EuroPanelTeam = 20;
  ChooseTeamPreference(5);
  EXPECT_EQ(g_EuroPanelState, EuroPanelOpening);
  g_EuroPanelCallback();
  EXPECT_EQ(LabelText(kProfileFirstPreferenceLabel + 4), TeamName(20));
  EXPECT_EQ(Rows("SELECT SqHate FROM Utenti WHERE Id=1")[0][0], "0;20;0");
}

// Six seasons on the age has grown from the birth date the team choice wrote,
// with a club and without one.
TEST_F(ManagerProfileTest, TheAgeComesFromTheBirthDate) {
  // 41 years of 365 days before 1 July 2002 is 11 July 1961, so he is still 46 on 15 March 2008.
  // Eta stays at 41 in Utenti, so an age read from there would fail.
  DbExecute("UPDATE Staff SET Nascita=? WHERE IdStaff=-1", DateSerialFromParts(1, 7, 2002) - 365.0 * 41);
  g_CurrentDate = DateSerialFromParts(15, 3, 2008);
  Manage(3, "Squadra", 1);
  Rebuild(BuildManagerProfileScreen);
  EXPECT_EQ(LabelText(kProfileAgeLabel), "46 anni");
  // Leaving the club has to be written in three places, the user row, the staff row and the
  // manager globals, for the screen to find a consistent manager without a club.
  DbExecute("UPDATE Utenti SET Squadra=0 WHERE Id=1");
  DbExecute("UPDATE Staff SET Squadra=0 WHERE IdStaff=-1");
  Manage(0, "", 0);
  Rebuild(BuildManagerProfileScreen);
  EXPECT_EQ(LabelText(kProfileAgeLabel), "46 anni");
}

TEST_F(ManagerProfileTest, ResignationAndNoClub) {
  Manage(3, "Squadra", 1);
  Rebuild(BuildManagerProfileScreen);
  // The question alone changes nothing; OK runs the resignation.
  AskResign();
  EXPECT_EQ(g_MessageId, MsgResign);
  EXPECT_EQ(Int("SELECT Squadra FROM Utenti WHERE Id=1"), 3);
  // Runs what the OK button would run. The labels below are read without a rebuild, so the
  // resignation has to refresh the open screen itself.
  g_MessageCallback();
  EXPECT_EQ(Int("SELECT Squadra FROM Utenti WHERE Id=1"), 0);
  EXPECT_EQ(g_ManagerTeam[1], 0);
  EXPECT_EQ(LabelText(kProfileClubLabel), "<Nessuna Squadra>");
  EXPECT_EQ(g_ScreenLayer->FindImage(kProfileLeagueImage)->frame, 0);
  for (int id : {kProfileWageLabel, kProfileStartLabel, kProfileEndLabel}) EXPECT_EQ(LabelText(id), "-----");
  EXPECT_FALSE(g_ScreenLayer->FindButton(kProfileResignButton)->enabled);
  // The resignation also opens the vacancy: club 3 now has at least one row in
  // Obiettivi_Allenatori.
  EXPECT_GT(Int("SELECT count(*) FROM Obiettivi_Allenatori WHERE IdSquadra=3"), 0);
  // Built again without a club.
  Rebuild(BuildManagerProfileScreen);
  for (int id : {kProfileWageLabel, kProfileStartLabel, kProfileEndLabel}) EXPECT_EQ(LabelText(id), "-----");
  EXPECT_FALSE(g_ScreenLayer->FindButton(kProfileResignButton)->enabled);
}

// Needs no world or shell, as both functions work from their arguments alone. For events 1 to 6
// girone 2 turns the title into a promotion; event 14 keeps its name with girone 2. The flag
// depends on the event only: 1 to 6 give their own number, 7 to 12 the number less 6 (9 gives 3),
// and 13 and 14 give 7.
TEST(HonourEvents, TextAndFlag) {
  const struct {
    int evento, girone;
    const char* text;
    int frame;
  } cases[] = {
      {1, 1, "Campionato italiano", 1}, {1, 2, "Promozione in Serie A1", 1},
      {2, 1, "Campionato spagnolo", 2}, {2, 2, "Promozione in Serie A1", 2},
      {3, 1, "Campionato greco", 3},    {3, 2, "Promozione in Serie A1", 3},
      {4, 1, "Campionato turco", 4},    {4, 2, "Promozione in Serie A1", 4},
      {5, 1, "Campionato tedesco", 5},  {5, 2, "Promozione in Serie A1", 5},
      {6, 1, "Campionato francese", 6}, {6, 2, "Promozione in Serie A1", 6},
      {7, 1, "Coppa Italia", 1},        {8, 1, "Coppa di Spagna", 2},
      {9, 1, "Coppa di Grecia", 3},     {10, 1, "Coppa di Turchia", 4},
      {11, 1, "Coppa di Germania", 5},  {12, 1, "Coppa di Francia", 6},
      {13, 1, "Coppa Europa", 7},       {14, 2, "Super Lega", 7},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(HonourEventText(c.evento, c.girone), c.text) << c.evento << " " << c.girone;
    EXPECT_EQ(HonourEventFrame(c.evento), c.frame) << c.evento;
  }
}

TEST_F(ClubScreensTest, PalmaresManagerAndClubViews) {
  Manage(3, "Squadra", 1);
  DbExecute("DELETE FROM Palmares");
  DbExecute("DELETE FROM Palmares_Sq");
  // Sixteen honours of the manager: the oldest (1980) is left out.
  for (int year = 1980; year < 1996; ++year)
    DbExecute(
        "INSERT INTO Palmares(IdPersona,Evento,Anno,Giocatore,Utente,IdSquadra,Girone) "
        "VALUES(-1,13,?,0,1,3,1)",
        year);
  // Club 20 has no head coach now: the manager's honour there still shows.
  DbExecute("UPDATE Staff SET Squadra=0 WHERE Squadra=20 AND Ruolo=1");
  // A seventeenth honour, newer than the rest and at another club, so it must come first in the
  // list.
  DbExecute(
      "INSERT INTO Palmares(IdPersona,Evento,Anno,Giocatore,Utente,IdSquadra,Girone) "
      "VALUES(-1,2,1996,0,1,20,2)");
  DbExecute("INSERT INTO Palmares_Sq(IdSquadra,Evento,Anno,IdAllenatore,Girone) VALUES(3,7,2001,0,1)");
  Rebuild(BuildPalmaresScreen);
  const ListBox* own = g_ScreenLayer->FindListBox(kPalmaresManagerList);
  EXPECT_STREQ(own->cells[0][0], "1996-1997");
  EXPECT_STREQ(own->cells[0][1], "Promozione in Serie A1");
  EXPECT_EQ(std::string(own->cells[0][2]), TeamName(20));
  EXPECT_STREQ(own->cells[1][1], "Coppa Europa");
  // Rows run from the newest season down, one a year from 1996, so row 14 is 1996 - 14 = 1982.
  EXPECT_STREQ(own->cells[14][0], "1982-1983");
  const IconStrip* events = g_ScreenLayer->FindIconStrip(kPalmaresEventIcons);
  // Each icon follows the event on its row: the Spanish promotion shows frame 2, the European cup
  // frame 7.
  EXPECT_EQ(events->iconFrame[0], 2);
  EXPECT_EQ(events->iconFrame[1], 7);
  EXPECT_TRUE(events->iconVisible[14]);

  // Switches the view in place: both lists exist from the build and only their visibility changes,
  // so the pointers taken above stay good.
  ShowClubPalmares();
  const ListBox* club = g_ScreenLayer->FindListBox(kPalmaresClubList);
  EXPECT_TRUE(club->visible);
  EXPECT_FALSE(own->visible);
  EXPECT_STREQ(club->cells[0][0], "2001-2002");
  EXPECT_STREQ(club->cells[0][1], "Coppa Italia");
  // The third column names the coach in this view; the honour was stored with IdAllenatore 0, so
  // it stays empty.
  EXPECT_STREQ(club->cells[0][2], "");
  // Both views share the icon strip. The club has one honour, so the icon the manager's second row
  // had must be hidden again.
  EXPECT_FALSE(events->iconVisible[1]);
  EXPECT_FALSE(g_ScreenLayer->FindButton(kPalmaresClubButton)->visible);
  EXPECT_TRUE(g_ScreenLayer->FindButton(kPalmaresManagerButton)->visible);
  // Club 3 has its own logo: flag and name move right of it.
  EXPECT_GT(g_PalmaresLogoOffset, 10);
  EXPECT_EQ(g_ScreenLayer->FindImage(kPalmaresFlagImage)->x, 205 + g_PalmaresLogoOffset);

  // A click on an empty row keeps the row chosen before.
  ListBox* list = g_ScreenLayer->FindListBox(kPalmaresClubList);
  // A click is played by setting the row, then calling the handler. The handler remembers the last
  // good row, so it can put 0 back after the click on row 5.
  list->selectedRow = 0;
  PalmaresClubRowSelected();
  list->selectedRow = 5;
  PalmaresClubRowSelected();
  EXPECT_EQ(list->selectedRow, 0);
}

// No honours: each list says so on its first row, which cannot be chosen.
TEST_F(ClubScreensTest, PalmaresWithoutHonours) {
  Manage(3, "Squadra", 1);
  DbExecute("DELETE FROM Palmares");
  DbExecute("DELETE FROM Palmares_Sq");
  Rebuild(BuildPalmaresScreen);
  ListBox* own = g_ScreenLayer->FindListBox(kPalmaresManagerList);
  EXPECT_STREQ(own->cells[0][0], "");
  EXPECT_STREQ(own->cells[0][1], "Nessun titolo vinto finora.");
  // The notice row has text but no honour behind it. Nothing was chosen before, so the selection
  // goes back to -1.
  own->selectedRow = 0;
  PalmaresManagerRowSelected();
  EXPECT_EQ(own->selectedRow, -1);
  ShowClubPalmares();
  const ListBox* club = g_ScreenLayer->FindListBox(kPalmaresClubList);
  EXPECT_STREQ(club->cells[0][1], "Nessun titolo nella bacheca del club.");
  EXPECT_FALSE(g_ScreenLayer->FindIconStrip(kPalmaresEventIcons)->iconVisible[0]);
}

TEST_F(ClubScreensTest, PalmaresWithoutLogoOrClub) {
  Manage(25, "Squadra", 1);
  Rebuild(BuildPalmaresScreen);
  // Without a logo of the club's own nothing moves right: the flag stays at 205 and the title at
  // 255.
  EXPECT_EQ(g_PalmaresLogoOffset, 0);
  ShowClubPalmares();
  EXPECT_EQ(g_ScreenLayer->FindImage(kPalmaresFlagImage)->x, 205);
  EXPECT_EQ(g_ScreenLayer->FindLabel(kPalmaresTitleLabel)->x, 255);

  Manage(0, "<Nessuna Squadra>", 0);
  Rebuild(BuildPalmaresScreen);
  // Without a club there is no club view to switch to, but the manager's own honours can still be
  // seen.
  EXPECT_FALSE(g_ScreenLayer->FindButton(kPalmaresClubButton)->enabled);
  EXPECT_TRUE(g_ScreenLayer->FindListBox(kPalmaresManagerList)->visible);
}

}  // namespace
