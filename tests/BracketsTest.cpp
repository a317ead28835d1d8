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
