// Recording a simulated match: statistics tables, histories and totals, and
// what a manager's fixture does to his players.

#include <string>

#include "RecordingTestWorld.h"
#include "db/Competitions.h"
#include "match/MatchStatsTables.h"
#include "match/RecordSimulatedMatch.h"

namespace {

// Each test builds a box score, records it through RecordSimulatedMatch and reads the database
// back with SQL. Expected values come mostly from the box score itself, so tests hold whatever
// numbers the box is filled with. Index 0 of a box's players and teams is the home side and index
// 1 the away side, so a club's index changes with the venue.
class MatchRecordingTest : public RecordingTestWorld {
 protected:
  // The managerFixture argument decides whether players' condition rows are touched: 0 records a
  // computer match, and the tests of a manager's fixture pass 1.
  void Record(const TestBoxScore& box, int home, int away, int competition, int managerFixture, int matchday,
              int phase) {
    RecordSimulatedMatch(home, away, competition, managerFixture, box.players, box.teams, matchday, phase);
  }

  // Every statistic column of the season tables.
  static constexpr const char* kPlayerColumns[] = {"Punti", "TLF",    "TLT",    "T2F", "T2T", "T3F",
                                                   "T3T",   "RD",     "RO",     "Per", "Rec", "Ass",
                                                   "ST",    "FalliF", "FalliS", "Val", "Min"};
};

// The totals phase picks the totals row a club's match is added to. The table shows three
// patterns: a cap at 2, always 1, and for competition 13 a cap at 3. Under a cap of 2, phases 2, 3
// and 4 of one competition end in the same row.
TEST_F(MatchRecordingTest, TotalsPhaseGroupsTheStagesOfEachCompetition) {
  struct Case {
    int competition;
    int phases[5];  // totals phase of phases 0..4
  };
  const Case cases[] = {
      {1, {0, 1, 2, 2, 2}},  {6, {0, 1, 2, 2, 2}},  {7, {1, 1, 1, 1, 1}},
      {12, {1, 1, 1, 1, 1}}, {13, {0, 1, 2, 3, 3}}, {14, {0, 1, 2, 2, 2}},
      {15, {0, 1, 2, 2, 2}}, {16, {0, 1, 2, 2, 2}}, {17, {0, 1, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    for (int phase = 0; phase <= 4; ++phase) {
      EXPECT_EQ(StatsTotalsPhase(c.competition, phase), c.phases[phase])
          << "competition " << c.competition << " phase " << phase;
    }
  }
  // Competitions 2 to 5 are checked at phase 3 only, where the cap at 2 sets them apart from the
  // competitions that always give 1.
  for (int competition = 2; competition <= 5; ++competition) {
    EXPECT_EQ(StatsTotalsPhase(competition, 3), 2);
  }
  // Phase 3 still giving 1 shows that these do not follow the cap at 2.
  for (int competition = 8; competition <= 11; ++competition) {
    EXPECT_EQ(StatsTotalsPhase(competition, 3), 1);
  }
}

// The same two clubs meet twice with the venue reversed, so sums must follow the club and the
// player, not the side of the box score.
TEST_F(MatchRecordingTest, SeasonTablesAndTotalsAccumulateOverTwoMatches) {
  const TestBoxScore first(kThirdClub, kComputerClub, 0);
  const TestBoxScore second(kComputerClub, kThirdClub, 3);
  Record(first, kThirdClub, kComputerClub, CompetitionLeagueItaly, 0, 1, 1);
  Record(second, kComputerClub, kThirdClub, CompetitionLeagueItaly, 0, 2, 1);

  // Story keeps one row per player and match: 2 matches x 2 clubs x 10 players. StorySq likewise
  // keeps 2 x 2 match rows, marked by Totali=0.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Story"), 40);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StorySq WHERE Totali=0"), 4);
  // One totals row per club: the second match must add to the row the first one made.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StorySq WHERE Totali<>0"), 2);
  // Still 20 season rows after 40 player lines, each with two games, so the second match updated
  // rows and inserted none.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatCampionato"), 20);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatCampionato WHERE Partite=2 AND Anno=2002"), 20);

  // A player's season row: both matches' lines, added by column name.
  const int home3 = kThirdClub * 100 + 3;
  // Row 2 of the box holds the club's player 303. His club is at home in the first match and away
  // in the second, hence players[0] and then players[1].
  const SimStatRow& a = first.players[0][2];
  const SimStatRow& b = second.players[1][2];
  const std::string where = " FROM StatCampionato WHERE NGioc=" + std::to_string(home3) + " AND IdSq=3";
  EXPECT_EQ(Int("SELECT TLF" + where), a[BoxTLF] + b[BoxTLF]);
  EXPECT_EQ(Int("SELECT TLT" + where), a[BoxTLT] + b[BoxTLT]);
  EXPECT_EQ(Int("SELECT T3F" + where), a[BoxT3F] + b[BoxT3F]);
  EXPECT_EQ(Int("SELECT Min" + where), a[BoxMin] + b[BoxMin]);
  EXPECT_EQ(Int("SELECT FalliS" + where), a[BoxFalliS] + b[BoxFalliS]);

  // Every season row equals the sum of its player's Story rows; every totals
  // row the sum of its club's match rows.
  for (const char* column : kPlayerColumns) {
    const std::string c = column;
    // The query counts the rows that disagree, so 0 means agreement. A season row without Story
    // rows would compare with NULL and not be counted; the row counts checked earlier cover that
    // case.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM StatCampionato S WHERE S." + c + "<>(SELECT SUM(Y." + c +
                  ") FROM Story Y WHERE Y.NumG=S.NGioc AND Y.IdSq=S.IdSq)"),
              0)
        << c;
    // Minutes are compared for players only; the other sixteen columns are compared in the club
    // rows too.
    if (c == "Min") continue;
    EXPECT_EQ(Int("SELECT COUNT(*) FROM StorySq T WHERE T.Totali<>0 AND T." + c + "<>(SELECT SUM(M." + c +
                  ") FROM StorySq M WHERE M.Totali=0 AND M.IdSq=T.IdSq)"),
              0)
        << c;
  }
  // In a totals row Giornata counts the matches added, whereas in a match row it holds the
  // matchday.
  EXPECT_EQ(Int("SELECT Giornata FROM StorySq WHERE Totali<>0 AND IdSq=2"), 2);
  EXPECT_EQ(Int("SELECT Punti FROM StorySq WHERE Totali=0 AND IdSq=3 AND Giornata=1"),
            first.teams[0][BoxPunti]);
  EXPECT_EQ(Int("SELECT Fase FROM StorySq WHERE Totali<>0 AND IdSq=3"), 1);
  EXPECT_EQ(Int("SELECT Evento FROM Story WHERE NumG=201 AND Giornata=2"), 1);
}

// One match is recorded per case, and each of its traces is looked up: the season table, the
// players' history, the clubs' match rows and the totals row.
TEST_F(MatchRecordingTest, EveryCompetitionGoesToItsTablesAndTotalsPhase) {
  struct Case {
    int competition;
    int phase;
    // The table depends on the phase as well as the competition: a league's phase 1 goes to
    // StatCampionato, its phases 2 and 4 to StatPlayOff.
    const char* seasonTable;
    int evento;
    // The histories keep the phase as played, the totals row the grouped one: phase 4 of the
    // French league is stored as Fase 4 in Story and as Fase 2 in the totals.
    int totalsPhase;
  };
  const Case cases[] = {
      {CompetitionLeagueSpain, 1, "StatCampionato", 2, 1},
      {CompetitionLeagueItaly, 2, "StatPlayOff", 1, 2},
      {CompetitionLeagueFrance, 4, "StatPlayOff", 6, 2},
      {CompetitionCupItaly, 3, "StatCoppaNaz", 7, 1},
      {CompetitionCupFrance, 1, "StatCoppaNaz", 12, 1},
      {CompetitionCoppaEuropa, 2, "StatCoppaEuro", 13, 2},
      {CompetitionCoppaEuropa, 4, "StatCoppaEuro", 13, 3},
      {CompetitionSuperLega, 3, "StatCoppaSupro", 14, 2},
      {CompetitionNationalTeams2, 1, "StatCoppaSupro", 14, 1},
  };
  // Story and StorySq are not emptied between cases, so each case needs a matchday of its own to
  // find its rows by Giornata.
  int matchday = 0;
  for (const Case& c : cases) {
    ++matchday;
    // The season tables start empty in each case. Otherwise the 20 rows left by one play-off case
    // would satisfy the next even if nothing were written.
    DbExecute("DELETE FROM StatCampionato");
    for (const char* table : {"StatPlayOff", "StatCoppaNaz", "StatCoppaEuro", "StatCoppaSupro"}) {
      DbExecute(std::string("DELETE FROM ") + table);
    }
    const TestBoxScore box(kThirdClub, kComputerClub, matchday);
    Record(box, kThirdClub, kComputerClub, c.competition, 0, matchday, c.phase);
    const std::string label =
        "competition " + std::to_string(c.competition) + " phase " + std::to_string(c.phase);
    EXPECT_EQ(Int(std::string("SELECT COUNT(*) FROM ") + c.seasonTable), 20) << label;
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Story WHERE Giornata=" + std::to_string(matchday) +
                  " AND Evento=" + std::to_string(c.evento) + " AND Fase=" + std::to_string(c.phase)),
              20)
        << label;
    EXPECT_EQ(Int("SELECT COUNT(*) FROM StorySq WHERE Totali=0 AND Giornata=" + std::to_string(matchday) +
                  " AND Evento=" + std::to_string(c.evento) + " AND Fase=" + std::to_string(c.phase)),
              2)
        << label;
    // Matchday plays no part in this lookup, as a totals row is identified by club, Evento and
    // Fase. Coppa Europa phases 2 and 4 therefore need two different rows, Fase 2 and Fase 3.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM StorySq WHERE Totali<>0 AND IdSq=3 AND Evento=" +
                  std::to_string(c.evento) + " AND Fase=" + std::to_string(c.totalsPhase)),
              1)
        << label;
  }
  // Coppa Europa phases 3 and 4 share one totals row.
  const TestBoxScore box(kThirdClub, kComputerClub, 1);
  // The phase 4 case above already made the row with Fase 3. This phase 3 match must find it and
  // raise its count from 1 to 2; matchday 20 is used by no case.
  Record(box, kThirdClub, kComputerClub, CompetitionCoppaEuropa, 0, 20, 3);
  EXPECT_EQ(Int("SELECT Giornata FROM StorySq WHERE Totali<>0 AND IdSq=3 AND Evento=13 AND Fase=3"), 2);
}

// What makes a line count is a player in the row, not minutes or statistics.
TEST_F(MatchRecordingTest, EmptyRowsAreSkippedAndBenchPlayersStillCount) {
  TestBoxScore box(kThirdClub, kComputerClub, 0, 8);  // rows 8 and 9 empty
  box.players[0][7][BoxMin] = 0;                      // rostered, never on court
  for (int c = BoxPunti; c <= BoxVal; ++c) box.players[0][7][c] = 0;
  Record(box, kThirdClub, kComputerClub, CompetitionLeagueItaly, 0, 1, 1);
  // Ten rows less the two empty ones; player 308, with nothing but zeros, is among the eight.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Story WHERE IdSq=3"), 8);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatCampionato WHERE IdSq=3"), 8);
  EXPECT_EQ(Int("SELECT Min FROM Story WHERE NumG=308"), 0);
  // A game is counted for him although he played no minutes.
  EXPECT_EQ(Int("SELECT Partite FROM StatCampionato WHERE NGioc=308"), 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Story WHERE NumG=0"), 0);
}

// Season rows belong to a player and club together, so a change of club starts a new one. The ids
// used here are above 32767, the limit that applies to the summed statistics.
TEST_F(MatchRecordingTest, TransferredPlayerGetsASecondSeasonRowAndBigIdsStayWhole) {
  TestBoxScore box(kThirdClub, kComputerClub, 0);
  // Cut to sixteen signed bits, 40001 would be stored as -25535, and the lookups by id below would
  // find nothing.
  box.players[0][0][kSimPlayerIdColumn] = 40001;
  Record(box, kThirdClub, kComputerClub, CompetitionLeagueItaly, 0, 1, 1);
  // The same player now appears for club 2, against a club whose own id, 33000, is also beyond the
  // sixteen-bit range.
  TestBoxScore later(kComputerClub, 33000, 0);
  later.players[0][0][kSimPlayerIdColumn] = 40001;
  Record(later, kComputerClub, 33000, CompetitionLeagueItaly, 0, 2, 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatCampionato WHERE NGioc=40001"), 2);
  // The new row starts from this match alone: Partite is 1, not 2.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatCampionato WHERE NGioc=40001 AND IdSq=2 AND Partite=1"), 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Story WHERE IdSq=33000"), 10);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StorySq WHERE IdSq=33000 AND Totali<>0"), 1);
}

// Sums are held within -32768 and 32767 column by column: a column that reaches the edge stays
// there while the others of its row go on adding.
TEST_F(MatchRecordingTest, SumsStopAtTheEdgeOfTheTables) {
  DbExecute("INSERT INTO StatCampionato(NGioc,IdSq,Anno,Min,Partite) VALUES(301,3,2002,32760,5)");
  // With the -20 given below, Val would reach -32780 and must stop at -32768, while Punti in the
  // same row adds up normally from 7.
  DbExecute("INSERT INTO StatCampionato(NGioc,IdSq,Anno,Val,Punti) VALUES(302,3,2002,-32760,7)");
  DbExecute("INSERT INTO StatCampionato(NGioc,IdSq,Anno,Punti) VALUES(303,3,2002,32767)");
  // Evento 1, Fase 1 and a Totali other than 0 make this the row the match will look for. Val
  // would go from -32700 to -32800, so the club totals need the lower limit too.
  DbExecute("INSERT INTO StorySq(IdSq,Evento,Fase,Totali,Giornata,Punti,Val) VALUES(3," +
            std::to_string(CompetitionLeagueItaly) + ",1,-1,4,32700,-32700)");
  TestBoxScore box(kThirdClub, kComputerClub, 0);
  box.players[0][1][BoxVal] = -20;
  box.players[0][2][BoxPunti] = 0;  // at the edge already, nothing added: still there
  box.teams[0][BoxVal] = -100;
  Record(box, kThirdClub, kComputerClub, CompetitionLeagueItaly, 0, 1, 1);
  EXPECT_EQ(Int("SELECT Min FROM StatCampionato WHERE NGioc=301"), 32767);
  EXPECT_EQ(Int("SELECT Partite FROM StatCampionato WHERE NGioc=301"), 6);
  EXPECT_EQ(Int("SELECT Val FROM StatCampionato WHERE NGioc=302"), -32768);
  EXPECT_EQ(Int("SELECT Punti FROM StatCampionato WHERE NGioc=302"), 7 + box.players[0][1][BoxPunti]);
  EXPECT_EQ(Int("SELECT Punti FROM StatCampionato WHERE NGioc=303"), 32767);
  // The prepared row gave no Partite, and the match still brings it to 1.
  EXPECT_EQ(Int("SELECT Partite FROM StatCampionato WHERE NGioc=303"), 1);
  EXPECT_EQ(Int("SELECT Punti FROM StorySq WHERE IdSq=3 AND Totali<>0"), 32767);
  EXPECT_EQ(Int("SELECT Val FROM StorySq WHERE IdSq=3 AND Totali<>0"), -32768);
  // Four matches become five, although the match recorded is matchday 1.
  EXPECT_EQ(Int("SELECT Giornata FROM StorySq WHERE IdSq=3 AND Totali<>0"), 5);
}

// Covers a mix of one existing season row and nine new ones, with values that exceed sixteen bits
// in a single match.
TEST_F(MatchRecordingTest, NewSeasonRowsGoInInRosterOrderWithinSixteenBits) {
  // Player 303 already has a row, so he is updated from 5 games to 6 and stays out of the
  // Partite=1 list read below.
  DbExecute("INSERT INTO StatCampionato(NGioc,IdSq,Anno,Partite) VALUES(303,3,2002,5)");
  TestBoxScore box(kThirdClub, kComputerClub, 0);
  // Players 301 and 310 trade places in the box, so insertion in roster order and insertion in id
  // order give different results.
  box.players[0][0][kSimPlayerIdColumn] = 310;  // the roster's order is not the ids'
  box.players[0][9][kSimPlayerIdColumn] = 301;
  // The limits hold for a row's first values too, not only for sums: 40000 is stored as 32767 and
  // -40000 as -32768.
  box.players[0][0][BoxMin] = 40000;
  box.players[0][1][BoxVal] = -40000;
  Record(box, kThirdClub, kComputerClub, CompetitionLeagueItaly, 0, 1, 1);
  // Ordering by rowid gives the order of insertion. The list begins with 310 and ends with 301, as
  // the box does, and skips 303.
  EXPECT_EQ(One("SELECT group_concat(NGioc) FROM (SELECT NGioc FROM StatCampionato WHERE IdSq=3 AND "
                "Partite=1 ORDER BY rowid)"),
            "310,302,304,305,306,307,308,309,301");
  EXPECT_EQ(Int("SELECT Partite FROM StatCampionato WHERE NGioc=303"), 6);
  EXPECT_EQ(Int("SELECT Min FROM StatCampionato WHERE NGioc=310"), 32767);
  EXPECT_EQ(Int("SELECT Val FROM StatCampionato WHERE NGioc=302"), -32768);
  // An ordinary line of the box, row 4 for player 305, reaches its new row unchanged.
  EXPECT_EQ(Int("SELECT Punti FROM StatCampionato WHERE NGioc=305"), box.players[0][4][BoxPunti]);
  EXPECT_EQ(Int("SELECT Anno FROM StatCampionato WHERE NGioc=305"), 2002);
}

// With two season rows for one player and club, the one with the lower rowid takes the match: 5
// becomes 6 and 9 stays.
TEST_F(MatchRecordingTest, OnlyThePlayersFirstSeasonRowAddsTheMatch) {
  DbExecute("INSERT INTO StatCampionato(NGioc,IdSq,Anno,Partite) VALUES(302,3,2002,5)");
  DbExecute("INSERT INTO StatCampionato(NGioc,IdSq,Anno,Partite) VALUES(302,3,2002,9)");
  const TestBoxScore box(kThirdClub, kComputerClub, 0);
  Record(box, kThirdClub, kComputerClub, CompetitionLeagueItaly, 0, 1, 1);
  EXPECT_EQ(One("SELECT group_concat(Partite) FROM (SELECT Partite FROM StatCampionato WHERE NGioc=302 "
                "ORDER BY rowid)"),
            "6,9");
}

// Player 301 has no season row at the start. The row made for his first line must be found again
// by his second, or he would end with two.
TEST_F(MatchRecordingTest, APlayerOnTwoRowsAddsBothLinesToOneSeasonRow) {
  DbExecute("INSERT INTO StatCampionato(NGioc,IdSq,Anno,Partite) VALUES(302,3,2002,5)");
  TestBoxScore box(kThirdClub, kComputerClub, 0);
  box.players[0][4][kSimPlayerIdColumn] = 301;  // the first row's player again
  box.players[0][0][BoxPunti] = 7;
  box.players[0][4][BoxPunti] = 5;
  Record(box, kThirdClub, kComputerClub, CompetitionLeagueItaly, 0, 1, 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatCampionato WHERE NGioc=301"), 1);
  // Each line counts as a game, and the points add up to 7 + 5 = 12.
  EXPECT_EQ(Int("SELECT Partite FROM StatCampionato WHERE NGioc=301"), 2);
  EXPECT_EQ(Int("SELECT Punti FROM StatCampionato WHERE NGioc=301"), 12);
  EXPECT_EQ(Int("SELECT Partite FROM StatCampionato WHERE NGioc=302"), 6);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Story WHERE NumG=301"), 2);
  // Ten lines with one id repeated leave nine players: 305 lost his line to 301, and 302 keeps the
  // row he had.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatCampionato WHERE IdSq=3"), 9);
}

// The manager's fixture flag is set, yet neither history receives a row: the competition alone
// decides this.
TEST_F(MatchRecordingTest, FriendlyLeavesNoRows) {
  const TestBoxScore box(kThirdClub, kComputerClub, 0);
  Record(box, kThirdClub, kComputerClub, CompetitionFriendly, 1, 1, 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Story"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StorySq"), 0);
}

// Condition rows of the manager's players (club 1, slot 1).
class ManagerFixtureTest : public MatchRecordingTest {
 protected:
  // The four problems are, in order, playing time, defeats, squad place and personal matters.
  // Attivo is -1 and Utente 1 so that the row counts as an active player of manager 1.
  void SetCondition(int player, int morale, int p1, int p2, int p3, int p4) {
    DbExecute(
        "INSERT INTO StatoGiocatori(IdGiocatore,FormaFisica,Morale,Attivo,Problema1,Problema2,Problema3,"
        "Problema4,Utente) VALUES(?,85,?,-1,?,?,?,?,1)",
        player, morale, p1, p2, p3, p4);
  }
  // The number, 1 to 4, becomes part of the column name.
  int Problem(int player, int n) {
    return Int("SELECT Problema" + std::to_string(n) +
               " FROM StatoGiocatori WHERE IdGiocatore=" + std::to_string(player));
  }
  int Morale(int player) {
    return Int("SELECT Morale FROM StatoGiocatori WHERE IdGiocatore=" + std::to_string(player));
  }
};

// Three players go through one defeat with different histories, so that each problem can be seen
// rising, calming or staying as it was.
TEST_F(ManagerFixtureTest, LostMatchRaisesProblemsMoraleAndThoughts) {
  // Manager's club at home loses by 13; 101 plays 25 of his 30 minutes, 102
  // is left out with 30, 103 plays 40 of 20 and lost his squad place.
  TestBoxScore box(kManagerClub, kComputerClub, 0);
  box.players[0][0][BoxMin] = 25;
  box.players[0][1][kSimPlayerIdColumn] = 111;  // 102 not in the box score
  box.players[0][2][BoxMin] = 40;
  box.teams[0][BoxPunti] = 70;
  box.teams[1][BoxPunti] = 83;
  // Minuti is the usual playing time that the box score's minutes are compared with; the change of
  // Status from 2 to 4 is the lost squad place.
  DbExecute("UPDATE Giocatori SET Minuti=30 WHERE IdGiocatore IN (101,102)");
  DbExecute("UPDATE Giocatori SET Minuti=20, OldStatus=2, Status=4 WHERE IdGiocatore=103");
  SetCondition(101, 70, 35, 0, 5, 25);
  SetCondition(102, 60, 30, 0, 12, 25);
  SetCondition(103, 51, 0, 0, 35, 25);
  // A weight-4 defeat thought of 101 whose value has gone: reviewed away.
  DbExecute("INSERT INTO Pensieri(IdGiocatore,Gruppo,Pensiero,Peso) VALUES(101,2,204,4)");

  // Draws: 101 defeat; 102 thought text (playing time 30 -> 45), defeat;
  // 103 defeat, thought text (squad place 35 -> 43); two squad-status draws.
  const std::vector<int> d = UpcomingDraws(77, 7);
  // The draws are shared by all players, so their order matters: d[0] is the defeat of 101, d[1]
  // and d[2] the text and defeat of 102, d[3] and d[4] the defeat and text of 103. A draw added or
  // moved in the recording shifts all that follow.
  Record(box, kManagerClub, kComputerClub, CompetitionLeagueItaly, 1, 5, 1);

  EXPECT_EQ(Problem(101, 1), 25);  // within the margin: calmed
  // Integer division makes the 13 points 3, and the draw takes off 0 to 4, so the result lies
  // between -1 and 3.
  EXPECT_EQ(Problem(101, 2), 0 + 13 / 4 - d[0] % 5);
  // Calming takes 10 off a value above 10 and leaves smaller ones alone: 5 stays 5 here, while 25
  // becomes 15 and the 12 of player 102 becomes 2.
  EXPECT_EQ(Problem(101, 3), 5);
  EXPECT_EQ(Problem(101, 4), 15);
  EXPECT_EQ(Morale(101), 68);

  EXPECT_EQ(Problem(102, 1), 45);  // 30 + 30 / 2
  EXPECT_EQ(Problem(102, 2), 3 - d[2] % 5);
  EXPECT_EQ(Problem(102, 3), 2);
  // Four points lost, against two for 101: both 102 and 103 have a problem that rose and brought a
  // thought.
  EXPECT_EQ(Morale(102), 56);

  EXPECT_EQ(Problem(103, 1), 0);  // more minutes than usual: no rise here
  EXPECT_EQ(Problem(103, 2), 3 - d[3] % 5);
  EXPECT_EQ(Problem(103, 3), 43);  // 35 + 4 x (4 - 2)
  EXPECT_EQ(Morale(103), 50);      // 51 - 4, kept at 50

  // The old thought of 101 is gone; what remains is one new thought each for 102 and 103.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Pensieri"), 2);
  // Each thought has two texts, 50 ids apart, and the parity of the draw chooses between them.
  EXPECT_EQ(Int("SELECT Pensiero FROM Pensieri WHERE IdGiocatore=102 AND Gruppo=1 AND Peso=4"),
            ThoughtId(1, 4) + 50 * (d[1] % 2));
  EXPECT_EQ(Int("SELECT Pensiero FROM Pensieri WHERE IdGiocatore=103 AND Gruppo=3 AND Peso=4"),
            ThoughtId(3, 4) + 50 * (d[4] % 2));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News WHERE Gruppo=300 AND Utente=1 AND TipoNews=2"), 2);
  EXPECT_EQ(One("SELECT Oggetto FROM News WHERE IdGiocatore1=102"), "Cognome102 e coach Bianchi");
}

// The manager's club plays away, so its lines and score stand at index 1; a win by a single point
// is enough.
TEST_F(ManagerFixtureTest, WinCalmsProblemsAndLiftsMorale) {
  TestBoxScore box(kComputerClub, kManagerClub, 0);
  box.teams[0][BoxPunti] = 60;
  box.teams[1][BoxPunti] = 61;
  for (int j = 0; j < kBoxScorePlayers; ++j) box.players[1][j][BoxMin] = 20;
  // Chosen for the limits: 115 less 10 would be 105 and is held at 99, and morale 97 plus 3 would
  // be 100 and is also held at 99.
  SetCondition(101, 97, 115, 15, 8, 20);
  SetCondition(102, 80, 11, 10, 0, 64);
  Record(box, kComputerClub, kManagerClub, CompetitionCupItaly, 1, 1, 1);
  EXPECT_EQ(Problem(101, 1), 99);  // above 109 comes back as 99
  EXPECT_EQ(Problem(101, 2), 5);
  EXPECT_EQ(Problem(101, 3), 8);
  EXPECT_EQ(Problem(101, 4), 10);
  EXPECT_EQ(Morale(101), 99);
  EXPECT_EQ(Problem(102, 1), 1);
  // Exactly 10 is not calmed, while the 11 of the first problem falls to 1.
  EXPECT_EQ(Problem(102, 2), 10);
  EXPECT_EQ(Problem(102, 4), 54);
  EXPECT_EQ(Morale(102), 83);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 0);
}

// Players 101 and 102 stand on either side of the limit: 19 leads to a draw, 20 is merely calmed
// to 10.
TEST_F(ManagerFixtureTest, PersonalEventIsDrawnOnlyBelowTwenty) {
  TestBoxScore box(kManagerClub, kComputerClub, 0);
  box.teams[0][BoxPunti] = 90;
  box.teams[1][BoxPunti] = 80;
  SetCondition(101, 70, 0, 0, 0, 19);
  SetCondition(102, 70, 0, 0, 0, 20);
  const std::vector<int> d = UpcomingDraws(5, 1);
  Record(box, kManagerClub, kComputerClub, CompetitionLeagueItaly, 1, 1, 1);
  const int r = d[0] % 9000;
  // Of the 9000 outcomes, 10 give 102, the next 20 give 72, the next 50 give 42, and the rest
  // leave a 3.
  const int expected = r < 10 ? 102 : r < 30 ? 72 : r < 80 ? 42 : 3;
  EXPECT_EQ(Problem(101, 4), expected);
  EXPECT_EQ(Problem(102, 4), 10);
  EXPECT_EQ(Morale(102), 73);
}

// The heavy defeat and a fourth problem of 5 would both change the row in a manager's fixture;
// with the flag at 0 only the histories are written.
TEST_F(ManagerFixtureTest, ComputerMatchLeavesConditionRowsAlone) {
  TestBoxScore box(kManagerClub, kComputerClub, 0);
  box.teams[0][BoxPunti] = 50;
  box.teams[1][BoxPunti] = 99;
  SetCondition(101, 70, 35, 35, 35, 5);
  Record(box, kManagerClub, kComputerClub, CompetitionLeagueItaly, 0, 1, 1);
  EXPECT_EQ(Problem(101, 1), 35);
  EXPECT_EQ(Problem(101, 2), 35);
  EXPECT_EQ(Problem(101, 4), 5);
  EXPECT_EQ(Morale(101), 70);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Story"), 20);
}

// One result is a win for manager 1 and a defeat for manager 2, and each player's row must follow
// his own club's side.
TEST_F(ManagerFixtureTest, TwoManagersClubsAreBothUpdatedFromTheirOwnSide) {
  g_ManagerTeam[2] = kComputerClub;
  TestBoxScore box(kManagerClub, kComputerClub, 0);
  box.teams[0][BoxPunti] = 80;
  box.teams[1][BoxPunti] = 70;
  // A fourth problem of 30 on both rows keeps the personal event from using a draw, so the single
  // draw predicted below belongs to the defeat of 201.
  SetCondition(101, 70, 0, 0, 0, 30);
  DbExecute("INSERT INTO StatoGiocatori(IdGiocatore,Morale,Attivo,Problema4,Utente) VALUES(201,70,-1,30,2)");
  const std::vector<int> d = UpcomingDraws(9, 1);
  Record(box, kManagerClub, kComputerClub, CompetitionLeagueItaly, 1, 1, 1);
  EXPECT_EQ(Morale(101), 73);
  EXPECT_EQ(Morale(201), 68);
  // The ten points count as 10 / 4 = 2, less 0 to 4 from the draw.
  EXPECT_EQ(Problem(201, 2), 10 / 4 - d[0] % 5);
}

}  // namespace
