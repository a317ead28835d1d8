// Knock-out series: scoring each round, deciding, deleting the games no
// longer needed, and the national cup final.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CompetitionWorld.h"
#include "season/Brackets.h"

namespace {

class BracketWorld : public CompetitionWorld {
 protected:
  void SetUp() override {
    CompetitionWorld::SetUp();
    AddClubs(1, 2, 2, 1);  // A = 1, B = 2
  }
};

constexpr int kA = 1, kB = 2;

struct SeriesCase {
  const char* name;
  int competition, phase, girone, games;
  std::vector<std::pair<int, int>> scores;  // home and away points of the games played, in order
  std::vector<int> situazione;              // of the rows left, game by game
  int winner;
};

TEST_F(BracketWorld, SeriesAreScoredDecidedAndTrimmed) {
  const SeriesCase cases[] = {
      {"best of five won 3-0", 2, 2, 1, 5, {{80, 70}, {70, 80}, {80, 70}}, {10, 2, 30}, kA},
      {"best of five won on games 1, 2 and 4",
       2,
       2,
       1,
       5,
       {{80, 70}, {70, 80}, {70, 80}, {70, 80}},
       {10, 2, 21, 13},
       kA},
      {"a level single game goes to the away side", 13, 3, 0, 1, {{75, 75}}, {1}, kB},
      {"a level game in a series counts for the away side",
       2,
       2,
       1,
       5,
       {{75, 75}, {80, 70}, {70, 80}},
       {1, 20, 3},
       kB},
  };
  for (const SeriesCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string table = c.competition == 13 ? "CalEuro" : "CalSpa";
    DbExecute("DELETE FROM " + table);
    DbExecute("UPDATE Squadre SET Qualificata=0, QualificataEU=0");
    ResetQualificationCache();
    for (int g = 1; g <= c.games; ++g) {
      AddGame(table.c_str(), g, g % 2 == 1 ? kA : kB, g % 2 == 1 ? kB : kA, 0, 0, c.girone, c.phase, 1);
    }
    EXPECT_EQ(SeriesWinner(c.competition, c.phase, 1, c.girone, false), -1) << "nothing played yet";
    for (std::size_t g = 1; g <= c.scores.size(); ++g) {
      DbExecute("UPDATE " + table + " SET PtCasa=?, PtFuori=? WHERE Ngiornata=?", c.scores[g - 1].first,
                c.scores[g - 1].second, static_cast<int>(g));
      ASSERT_EQ(UpdateKnockoutRound(static_cast<int>(g), c.competition, c.phase, c.girone, 0), 1);
    }
    EXPECT_EQ(Ints("SELECT Situazione FROM " + table + " ORDER BY Ngiornata"), c.situazione);
    const int loser = c.winner == kA ? kB : kA;
    EXPECT_EQ(SeriesWinner(c.competition, c.phase, 1, c.girone, false), c.winner);
    EXPECT_EQ(SeriesWinner(c.competition, c.phase, 1, c.girone, true), loser);
    const std::string flag = c.competition == 13 ? "QualificataEU" : "Qualificata";
    EXPECT_EQ(Int("SELECT " + flag + " FROM Squadre WHERE Id=" + std::to_string(c.winner)), 1);
    EXPECT_EQ(Int("SELECT " + flag + " FROM Squadre WHERE Id=" + std::to_string(loser)), -1);
  }
}

TEST_F(BracketWorld, AnUndecidedSeriesIsNoEntrantOfTheNextBracket) {
  for (int g = 1; g <= 5; ++g)
    AddGame("CalSpa", g, g % 2 == 1 ? kA : kB, g % 2 == 1 ? kB : kA, 0, 0, 1, 3, 1);
  DbExecute("UPDATE CalSpa SET PtCasa=80, PtFuori=70 WHERE Ngiornata<=2");
  ASSERT_EQ(UpdateKnockoutRound(1, 2, 3, 1, 0), 1);
  ASSERT_EQ(UpdateKnockoutRound(2, 2, 3, 1, 0), 1);
  EXPECT_EQ(SeriesWinner(2, 3, 1, 1, false), -2);
  EXPECT_EQ(CreateBracket(2, 4, 1), -1);
  EXPECT_EQ(Int("SELECT count(*) FROM CalSpa WHERE Fase=4"), 0);
  EXPECT_EQ(CreateBracket(2, 5, 1), -3) << "the final is the last phase";
}

TEST_F(BracketWorld, ACupFinalWonByAManagersClubGivesTitleAndNews) {
  ManagerCoaches(kA, 2, 1);
  DbExecute("INSERT INTO Albo (Anno) VALUES (2002)");
  DbExecute("INSERT INTO Giocatori (IdGiocatore,Nome,IdSquadra) VALUES (501,'a',1),(502,'b',1),(503,'c',2)");
  DbExecute("INSERT INTO Staff (IdStaff,Nome,Ruolo,Squadra) VALUES (-1,'Manager',1,1),(601,'Coach',1,2)");
  AddGame("CalCoppaSPA", 1, kB, kA, 70, 82, 0, 3, 1);
  ASSERT_EQ(UpdateKnockoutRound(1, 8, 3, 0, 0), 1);
  EXPECT_EQ(
      Ints("SELECT IdPersona FROM Palmares WHERE Evento=8 AND Anno=2002 AND Utente=1 ORDER BY IdPersona"),
      (std::vector<int>{-1, 501, 502}));
  EXPECT_EQ(Int("SELECT IdAllenatore FROM Palmares_Sq WHERE IdSquadra=1 AND Evento=8"), -1);
  EXPECT_EQ(Int("SELECT CoppaNazSPA FROM Albo WHERE Anno=2002"), kA);
  // The manager's own club (TipoNews 2, then 3 as a manager of that country's league) and its opponent.
  EXPECT_EQ(Ints("SELECT Sezione FROM News WHERE Utente=1 AND Gruppo=4 AND Sottogruppo=8 ORDER BY IdNews"),
            (std::vector<int>{1, 2}));
}

}  // namespace

namespace {

// A decided series: its last game won 2-0 (or 1-0) by the home side.
void DecidedSlot(const char* table, int phase, int girone, int slot, int winner, int other, int wins) {
  CompetitionWorld::AddGame(table, wins, winner, other, 80, 70, girone, phase, slot);
  DbExecute(std::string("UPDATE ") + table + " SET Situazione=? WHERE Griglia=? AND Fase=?", wins * 10, slot,
            phase);
}

// Italian Serie A2 semi-finals, played by standing: club 20 + p placed p in
// the division. Slot 1: W 2.1 (the 8th) v W 2.2 (the 2nd), so the 2nd hosts.
TEST_F(BracketWorld, ASerieA2SeriesByStandingIsHostedByTheBetterPlaced) {
  for (int p = 1; p <= 14; ++p) AddStanding("ClaIta", 20 + p, 40 - 2 * p, 2);
  for (int p = 1; p <= 18; ++p) AddStanding("ClaIta", 40 + p, 40 - 2 * p, 1);  // the other division
  DecidedSlot("CalIta", 2, 2, 1, 28, 21, 2);
  DecidedSlot("CalIta", 2, 2, 2, 22, 27, 2);
  DecidedSlot("CalIta", 2, 2, 3, 23, 26, 2);
  DecidedSlot("CalIta", 2, 2, 4, 25, 24, 2);
  ASSERT_EQ(CreateBracket(1, 3, 2), 1);
  EXPECT_EQ(Ints("SELECT Casa FROM CalIta WHERE Fase=3 AND Griglia=1 ORDER BY Ngiornata"),
            (std::vector<int>{22, 28, 22, 28, 22}));
  EXPECT_EQ(Ints("SELECT Casa FROM CalIta WHERE Fase=3 AND Griglia=2 ORDER BY Ngiornata"),
            (std::vector<int>{23, 25, 23, 25, 23}));
  EXPECT_EQ(Ints("SELECT DISTINCT Girone FROM CalIta WHERE Fase=3"), (std::vector<int>{2}));
}

// Super Lega's quarter-finals: the two series of group k meet in slot k, and
// the better placed in that group hosts. Club 10g + m is placed m in group g.
TEST_F(BracketWorld, SuperLegaQuarterFinalsAreHostedByTheBetterPlacedOfTheirGroup) {
  for (int g = 1; g <= 4; ++g) {
    for (int m = 1; m <= 6; ++m) AddStanding("ClaSupro", 10 * g + m, 20 - 2 * m, g, 1);
  }
  for (int g = 1; g <= 4; ++g) {
    // 1st v 4th won by the 4th, 2nd v 3rd won by the 2nd: the 2nd hosts.
    DecidedSlot("CalSupro", 2, 0, 2 * g - 1, 10 * g + 4, 10 * g + 1, 3);
    DecidedSlot("CalSupro", 2, 0, 2 * g, 10 * g + 2, 10 * g + 3, 3);
  }
  ASSERT_EQ(CreateBracket(14, 3, 0), 1);
  for (int g = 1; g <= 4; ++g) {
    EXPECT_EQ(Ints("SELECT Casa FROM CalSupro WHERE Fase=3 AND Griglia=" + std::to_string(g) +
                   " ORDER BY Ngiornata"),
              (std::vector<int>{10 * g + 2, 10 * g + 4, 10 * g + 2, 10 * g + 4, 10 * g + 2}));
  }
}

}  // namespace

namespace {

// The Spanish cup's quarter-finals from the Spanish Serie A1 (club 40 + p
// placed p), and Coppa Europa's semi-finals from its four second-phase
// groups (club 10g + m placed m in group g).
TEST_F(BracketWorld, CupAndCoppaEuropaBracketsPairTheTablesEntrants) {
  for (int p = 1; p <= 18; ++p) AddStanding("ClaSpa", 40 + p, 40 - 2 * p, 1);
  for (int g = 1; g <= 4; ++g) {
    for (int m = 1; m <= 4; ++m) AddStanding("ClaEuro", 10 * g + m, 12 - 2 * m, g, 2);
  }
  ASSERT_EQ(CreateBracket(8, 1, 0), 1);
  EXPECT_EQ(Ints("SELECT Casa FROM CalCoppaSPA ORDER BY Griglia"), (std::vector<int>{41, 43, 44, 42}));
  EXPECT_EQ(Ints("SELECT Fuori FROM CalCoppaSPA ORDER BY Griglia"), (std::vector<int>{48, 46, 45, 47}));
  ASSERT_EQ(CreateBracket(13, 3, 0), 1);
  EXPECT_EQ(Ints("SELECT Casa FROM CalEuro WHERE Fase=3 ORDER BY Griglia"), (std::vector<int>{11, 21}));
  EXPECT_EQ(Ints("SELECT Fuori FROM CalEuro WHERE Fase=3 ORDER BY Griglia"), (std::vector<int>{31, 41}));
}

}  // namespace
