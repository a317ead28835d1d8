// The comparison, the team card and the help page, built headless over the
// info box world.
#include <string>

#include "InfoBoxWorld.h"

namespace {

// Checks what the info box puts on the popup layer when it opens as comparison, team card or help
// page. A test calls Build with a kind and a subject (a player, a club or, for help, a screen id),
// then looks widgets up by id on g_PopupLayer and reads their text, visibility and values. Buttons
// are driven through Press and the two combo boxes through their callbacks. The players compared
// are held in g_CompareLeftPlayer and g_CompareRightPlayer, and rows a card should show are
// written to the database before Build.
class Comparison : public InfoBoxWorld {
 protected:
  static ComboBox* Leagues() { return g_PopupLayer->FindComboBox(kCompareLeagueBox); }
  static ComboBox* Clubs() { return g_PopupLayer->FindComboBox(kCompareClubBox); }
  // The index has to be written before the callback runs, because the callback takes no argument
  // and so cannot be told which item was picked.
  static void ChooseLeague(int item) {
    Leagues()->selectedIndex = item;
    Leagues()->callback();
  }
  static void ChooseClub(int item) {
    Clubs()->selectedIndex = item;
    Clubs()->callback();
  }
  // Selects the list row of the player and presses an arrow.
  static void Send(int player, bool right) {
    Grid* list = GridOf(kComparePlayerGrid);
    // Cleared first so that an earlier selection cannot stand in for a player the grid does not
    // list. The assertion then leaves this helper before the arrow is pressed, but the calling
    // test goes on.
    list->selectedRow = -1;
    for (int row = 0; row < list->rowCount; ++row)
      if (list->CellInt(row, kCompareIdCell) == player) list->selectedRow = row;
    ASSERT_GE(list->selectedRow, 0) << "player " << player << " is not listed";
    Press(right ? kCompareRightArrow : kCompareLeftArrow);
  }
  // The x of a rating row's highlight tells which side it marks: 415 is the left player, 575 the
  // right. A tie, or an empty right side, gives 415.
  static int HighlightX(int row) { return g_PopupLayer->FindIconStrip(kCompareHighlights)->iconX[row]; }
};

TEST_F(Comparison, OpensWithTheSubjectOnTheLeftAndItsLeagueListed) {
  Build(InfoComparison, kOwnPlayer);
  EXPECT_EQ(LabelText(kCompareLeftName), "Rossi M.");
  EXPECT_EQ(LabelText(kCompareLeftRole), "Playmaker");
  EXPECT_EQ(LabelText(kCompareRightName), "");
  EXPECT_EQ(LabelText(kCompareRightFirstRating), "");
  EXPECT_EQ(LabelText(kCompareLeftFirstRating), "80");
  // Rating labels have consecutive ids, so the offset from the first one is the row on the card,
  // counted from 0.
  EXPECT_EQ(LabelText(kCompareLeftFirstRating + 5), "62");  // Rec before Ass
  EXPECT_EQ(LabelText(kCompareLeftFirstRating + 8), "65");  // Fatica ninth
  for (int row = 0; row < kCompareRatingRows; ++row) EXPECT_EQ(HighlightX(row), 415);
  // Italy's A1 (club 1) by surname, then the one club of the league in the club box.
  Grid* list = GridOf(kComparePlayerGrid);
  ASSERT_EQ(list->rowCount, kOwnSquad);
  EXPECT_EQ(Cell(kComparePlayerGrid, 0, 0), "Cinque E");
  EXPECT_EQ(Cell(kComparePlayerGrid, 3, 0), "Rossi Marco");
  EXPECT_EQ(Cell(kComparePlayerGrid, 3, 1), "PM");
  // The id travels in a cell of the row itself; Send matches players on this cell, so it stays
  // right whatever the order of the list.
  EXPECT_EQ(Cell(kComparePlayerGrid, 3, kCompareIdCell), "10");
  EXPECT_EQ(list->selectedRow, -1);
  // One club gives two items, as the box holds one entry more than there are clubs.
  EXPECT_EQ(Clubs()->itemCount, 2);
}

TEST_F(Comparison, ArrowsPutTheSelectedPlayerOnTheirSideOnce) {
  Build(InfoComparison, kOwnPlayer);
  // No row selected: nothing happens.
  Press(kCompareRightArrow);
  EXPECT_EQ(g_CompareRightPlayer, 0);
  EXPECT_EQ(LabelText(kCompareRightName), "");
  // The player already on the left cannot go right.
  Send(kOwnPlayer, true);
  // The refusal leaves the right side at 0, which stands for nobody.
  EXPECT_EQ(g_CompareRightPlayer, 0);

  ChooseLeague(1);  // Italy A2: club 2
  // The row selected by Send in the old list must not carry over, since the same index would now
  // point at a different player.
  EXPECT_EQ(GridOf(kComparePlayerGrid)->selectedRow, -1);
  Send(kOtherPlayer, true);
  EXPECT_EQ(g_CompareRightPlayer, kOtherPlayer);
  EXPECT_EQ(LabelText(kCompareRightName), "Bianchi L.");
  EXPECT_EQ(LabelText(kCompareRightRole), "Ala piccola");
  EXPECT_EQ(HighlightX(0), 415);  // 80 against 75
  EXPECT_EQ(HighlightX(3), 575);  // RD 61 against 75
  EXPECT_EQ(g_PopupLayer->FindValueBars(kCompareRightBars)->values[0], 25);

  // Two equal players: every row marks the left.
  ChooseLeague(0);
  // Both sides are already taken here, so each arrow has to replace a player: 13 takes the place
  // of kOtherPlayer and 14 that of kOwnPlayer.
  Send(13, true);
  Send(14, false);
  EXPECT_EQ(g_CompareLeftPlayer, 14);
  EXPECT_EQ(g_CompareRightPlayer, 13);
  for (int row = 0; row < kCompareRatingRows; ++row) EXPECT_EQ(HighlightX(row), 415);
}

TEST_F(Comparison, FreePlayersDisableTheClubBox) {
  Build(InfoComparison, kOwnPlayer);
  // Item 13 lists the players without a club, so there is nothing to choose in the club box. Going
  // back to a league must enable it again.
  ChooseLeague(13);
  EXPECT_FALSE(Clubs()->enabled);
  ASSERT_EQ(GridOf(kComparePlayerGrid)->rowCount, 1);
  EXPECT_EQ(Cell(kComparePlayerGrid, 0, 0), "Verdi Paolo");
  ChooseLeague(0);
  EXPECT_TRUE(Clubs()->enabled);
}

TEST_F(Comparison, TheClubBoxHoldsEveryForeignClub) {
  // 35 clubs outside the six leagues besides Delfini: more than the old 29.
  for (int i = 1; i <= 35; ++i)
    DbExecute("INSERT INTO Squadre (Id, Nome, IdCampionato, Girone) VALUES (?, ?, 8, 0)", 100 + i,
              std::string("Zeta ") + (i < 10 ? "0" : "") + std::to_string(i));
  // Club 135 is the last one inserted, 100 + 35. Finding its only player later shows that the last
  // entry leads to its own club and is not merely displayed.
  DbExecute(
      "INSERT INTO Giocatori (IdGiocatore, Nome, Cognome, IdSquadra, Ruolo) VALUES "
      "(50,'Ultimo','Ospite',135,4)");
  Build(InfoComparison, kOwnPlayer);
  ChooseLeague(12);
  // 35 inserted clubs, Delfini and the one entry that is not a club make 37, so the last index is
  // 36.
  ASSERT_EQ(Clubs()->itemCount, 37);
  // The zero padding in the names makes text order agree with id order, so Zeta 35 comes last
  // under either.
  EXPECT_STREQ(Clubs()->items[36].text, "Zeta 35");
  ChooseClub(36);
  ASSERT_EQ(GridOf(kComparePlayerGrid)->rowCount, 1);
  EXPECT_EQ(Cell(kComparePlayerGrid, 0, 0), "Ospite Ultimo");
  EXPECT_EQ(Cell(kComparePlayerGrid, 0, 1), "AG");
}

TEST_F(Comparison, AMissingPlayerGetsTheCloseButtonAlone) {
  // No player has id 999. The grid and the league box are dereferenced below, so they must still
  // be created and only be invisible.
  Build(InfoComparison, 999);
  EXPECT_TRUE(ButtonShown(kCompareCloseButton));
  EXPECT_FALSE(ButtonShown(kCompareLeftArrow));
  EXPECT_FALSE(ButtonShown(kCompareRightArrow));
  EXPECT_FALSE(GridOf(kComparePlayerGrid)->visible);
  EXPECT_FALSE(Leagues()->visible);
}

class TeamCard : public InfoBoxWorld {};

TEST_F(TeamCard, TheStandingSentenceFollowsTheStrength) {
  // The cases come in pairs on either side of a bound: 95 and 96 for a strong club, 54 and 55 for
  // a small one. The accented letters are single bytes, not UTF-8, and must match the label byte
  // for byte.
  const struct {
    int club;
    int strength;
    const char* start;
  } cases[] = {
      {1, 96, "La Aquile \xE8 una delle squadre pi\xF9 forti"},
      {1, 95, "La Aquile \xE8 una grande squadra"},
      {3, 55, "Cervi \xE8 una realt\xE0 provinciale"},
      {3, 54, "Cervi \xE8 una piccola squadra di provincia"},
  };
  for (const auto& c : cases) {
    DbExecute("UPDATE Squadre SET Generale=? WHERE Id=?", c.strength, c.club);
    Build(InfoTeamCard, c.club);
    // rfind with position 0 can match only at the start, so this is a prefix test: 0 when the
    // sentence begins with the text, npos otherwise.
    EXPECT_EQ(LabelText(kTeamStanding).rfind(c.start, 0), 0u)
        << c.strength << ": " << LabelText(kTeamStanding);
  }
}

TEST_F(TeamCard, LeagueObjectiveCoachAndReputations) {
  struct Case {
    int club;
    const char* league;
    const char* objective;
    const char* coach;
    int bars;  // finances plus the reputations
  };
  // A club with a coach has three bars, the finances and two reputations. Without a coach only the
  // finances remain, so the count drops to 1 instead of showing reputations of zero.
  const Case cases[] = {
      {1, "Italiano - Serie A1", "Scudetto", "Io Manager", 3},
      {2, "Italiano - Serie A2", "Promozione", "Gino Coach", 3},
      {3, "Spagnolo - Serie A1", "Alta classifica", "NESSUN ALLENATORE", 1},
      {4, "Altro", "Alta classifica", "NESSUN ALLENATORE", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.club);
    Build(InfoTeamCard, c.club);
    EXPECT_EQ(LabelText(kTeamLeague), c.league);
    EXPECT_EQ(LabelText(kTeamObjective), c.objective);
    EXPECT_EQ(LabelText(kTeamCoach), c.coach);
    EXPECT_EQ(g_PopupLayer->FindValueBars(kTeamBars)->count, c.bars);
  }
  // The manager's club shows his reputations, a computer club its coach's.
  Build(InfoTeamCard, 1);
  const ValueBars* bars = g_PopupLayer->FindValueBars(kTeamBars);
  EXPECT_EQ(bars->values[0], 45);  // financial grade 2
  EXPECT_EQ(bars->values[1], 20);
  EXPECT_EQ(bars->values[2], 8);
  EXPECT_EQ(LabelText(kTeamCapacity), "12.500");
  Build(InfoTeamCard, 2);
  // Looked up again because the second Build lays the card out anew; the pointer from club 1's
  // card must not be read any more.
  bars = g_PopupLayer->FindValueBars(kTeamBars);
  EXPECT_EQ(bars->values[1], 40);
  EXPECT_EQ(bars->values[2], 35);
  EXPECT_EQ(g_PopupLayer->FindIconStrip(kTeamFlags)->iconCount, 2);
  EXPECT_EQ(g_PopupLayer->FindIconStrip(kTeamFlags)->iconFrame[1], 2);
}

TEST_F(TeamCard, EachStaffMemberTakesThePlaceOfHisRole) {
  Build(InfoTeamCard, 2);
  // A label's place is fixed by the role, counted from role 2, so the vacant role 3 leaves an
  // empty label and the next name does not move up.
  EXPECT_EQ(LabelText(kTeamFirstStaff), "Dino Direttore");  // role 2
  EXPECT_EQ(LabelText(kTeamFirstStaff + 1), "");            // role 3: nobody
  EXPECT_EQ(LabelText(kTeamFirstStaff + 2), "Pino Presidente");
  EXPECT_EQ(LabelText(kTeamLastStaff), "Lino Medico");  // role 7
  const ValueBars* staff = g_PopupLayer->FindValueBars(kTeamStaffBars);
  ASSERT_EQ(staff->count, 5);
  EXPECT_TRUE(staff->barVisible[0]);
  EXPECT_EQ(staff->values[0], 20);
  // The vacant place still counts among the five bars and is hidden through its own barVisible
  // flag, which keeps the later bars at their index.
  EXPECT_FALSE(staff->barVisible[1]);
  EXPECT_TRUE(staff->barVisible[4]);
  EXPECT_EQ(staff->values[4], 16);
  // The flag of the whole widget is separate from the flags of its bars: the staff page is filled
  // when the card is built and stays hidden until its tab is pressed.
  EXPECT_FALSE(staff->visible);
  Press(kTeamStaffTab);
  EXPECT_TRUE(staff->visible);
  EXPECT_TRUE(LabelShown(kTeamFirstStaff));
  EXPECT_FALSE(LabelShown(kTeamLeague));
  EXPECT_FALSE(GridOf(kTeamHonoursGrid)->visible);
  Press(kTeamGeneralTab);
  EXPECT_TRUE(LabelShown(kTeamLeague));
  EXPECT_FALSE(LabelShown(kTeamFirstStaff));
}

TEST_F(TeamCard, HonoursNewestFirstWithAnEmptyCoachForCoachZero) {
  // Three rows belong to club 2 and one to club 1, so the count of 3 below also checks that
  // honours are picked by club.
  DbExecute(
      "INSERT INTO Palmares_Sq (IdSquadra, Evento, Anno, IdAllenatore, Girone) VALUES (2,1,2001,30,2),"
      " (2,13,2002,30,0), (2,7,2002,0,0), (1,14,2002,-1,0)");
  Build(InfoTeamCard, 2);
  ASSERT_EQ(GridOf(kTeamHonoursGrid)->rowCount, 3);
  // Anno is the year a season starts, so 2001 reads 2001-2002. Within 2002 event 7 comes before
  // event 13 although it was inserted after it, so the order does not rest on insertion. The last
  // column is the flag cell.
  const char* const expected[][4] = {{"2002-2003", "Coppa Italia", "", "1"},
                                     {"2002-2003", "Coppa Europa", "Gino Coach", "7"},
                                     {"2001-2002", "Promozione in Serie A1", "Gino Coach", "1"}};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(Cell(kTeamHonoursGrid, row, 0), expected[row][0]);
    EXPECT_EQ(Cell(kTeamHonoursGrid, row, 1), expected[row][1]);
    EXPECT_EQ(Cell(kTeamHonoursGrid, row, 2), expected[row][2]);
    EXPECT_EQ(Cell(kTeamHonoursGrid, row, kGridFlagCell), expected[row][3]);
  }
  Build(InfoTeamCard, 1);
  EXPECT_EQ(Cell(kTeamHonoursGrid, 0, 1), "Super Lega");
}

TEST_F(TeamCard, AMissingClubStopsAfterTheFirstWidgets) {
  Build(InfoTeamCard, 999);
  EXPECT_TRUE(ButtonShown(kTeamCloseButton));
  EXPECT_NE(g_PopupLayer->FindButton(kTeamStaffTab), nullptr);
  EXPECT_NE(g_PopupLayer->FindImage(kTeamStaffBackground), nullptr);
  // Unlike the comparison, which hides its widgets, the card of a missing club never creates its
  // labels, so the lookup gives null.
  EXPECT_EQ(g_PopupLayer->FindLabel(1), nullptr);
  Press(kTeamStaffTab);  // the tabs find nothing to switch and do no harm
}

TEST_F(TeamCard, TheHelpPageIsItsCloseButtonAndClosingSlidesTheTickerOut) {
  Build(InfoHelp, ScreenTraining);
  EXPECT_EQ(g_PopupLayer->Buttons().Count(), 1);
  EXPECT_EQ(g_PopupLayer->FindButton(kHelpCloseButton)->x, kInfoCloseX);
  // Set to a real player first, so that the -1 found after the press can only come from closing
  // the box.
  g_HoveredPlayer = 14;
  Press(kHelpCloseButton);
  EXPECT_EQ(g_InfoPhase, OverlayPhaseClose);
  EXPECT_EQ(g_HoveredPlayer, -1);
  // The press only starts the closing, and no frames run here to finish it. The phase is a global,
  // so it is put back by hand to keep it from reaching the next test.
  g_InfoPhase = OverlayPhaseNone;
}

}  // namespace
