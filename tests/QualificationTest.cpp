// Qualification at the end of a group phase, clinched places, and titles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompetitionWorld.h"
#include "db/Competitions.h"
#include "db/WorldInvariants.h"
#include "season/ObjectiveFlags.h"
#include "season/Qualification.h"

namespace {

class QualificationWorld : public CompetitionWorld {
 protected:
  static std::vector<int> Flags(const char* column, int first, int last) {
    return Ints(std::string("SELECT ") + column + " FROM Squadre WHERE Id>=" + std::to_string(first) +
                " AND Id<=" + std::to_string(last) + " ORDER BY Id");
  }
  // Coppa Europa's first phase: club (g-1)*8+m placed m in group g; of the
  // sixths 6, 14 and 22, 14 has the most points.
  static void CoppaEuropaFirstPhase() {
    AddClubs(1, 24, 20, 1, 13);
    for (int g = 1; g <= 3; ++g) {
      for (int m = 1; m <= 8; ++m) {
        const int club = (g - 1) * 8 + m;
        AddStanding("ClaEuro", club, 30 - 2 * m + (club == 14 ? 1 : 0), g, 1);
      }
    }
  }
};

TEST_F(QualificationWorld, CoppaEuropaFirstPhaseSendsFiveOfEachGroupAndTheBestSixth) {
  CoppaEuropaFirstPhase();
  CloseGroupPhase(14, 13, 1, 0);
  const std::vector<int> group = {1, 1, 1, 1, 1, -1, -1, -1};
  std::vector<int> expected;
  for (int g = 0; g < 3; ++g) expected.insert(expected.end(), group.begin(), group.end());
  expected[13] = 1;  // club 14, the best sixth
  EXPECT_EQ(Flags("QualificataEU", 1, 24), expected);
  EXPECT_EQ(Int("SELECT count(*) FROM Squadre WHERE ProxUpdateEuro>0"), 24);
}

TEST_F(QualificationWorld, ALeagueSeasonEndsWithTheFirstEightInAndOnlyTheLastOut) {
  AddClubs(1, 14, 3, 1);
  for (int c = 1; c <= 14; ++c) AddStanding("ClaGre", c, 40 - 2 * c, 1);
  CloseGroupPhase(26, 3, 1, 1);
  EXPECT_EQ(Flags("Qualificata", 1, 14), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, -1}));
}

TEST_F(QualificationWorld, ACoppaEuropaPlaceIsClinchedEarlyOnlyWhenItCanNoLongerBeLost) {
  CoppaEuropaFirstPhase();
  DbExecute("UPDATE ClaEuro SET Punti=14 WHERE NSquadra=7");
  // One round left (2 points), group 1 at 28 26 24 22 20 18 14 14: the sixth
  // is beyond the seventh's reach but may not be the best sixth, so only the
  // clubs beyond the sixth's 18 + 2 go on now; 7 and 8 cannot reach 18.
  CloseGroupPhase(13, 13, 1, 0);
  EXPECT_EQ(Flags("QualificataEU", 1, 8), (std::vector<int>{1, 1, 1, 1, 0, 0, -1, -1}));
  EXPECT_EQ(Int("SELECT count(*) FROM Squadre WHERE ProxUpdateEuro>0 AND Id<=8"), 6);
  // Club 6 ends sixth, not the best sixth: it is told once, that it is out.
  g_CurrentDate += 1;
  CloseGroupPhase(14, 13, 1, 0);
  EXPECT_EQ(Flags("QualificataEU", 1, 8), (std::vector<int>{1, 1, 1, 1, 1, -1, -1, -1}));
  EXPECT_EQ(Int("SELECT count(*) FROM Squadre WHERE QualificataEU=1"), 16) << "the second phase's entrants";
}

TEST_F(QualificationWorld, AnEarlyPlaceOfAnEarlierSaveTheFinalRankingDoesNotConfirmIsWithdrawn) {
  CoppaEuropaFirstPhase();
  // A game saved by an earlier version: club 2 clinched against the seventh.
  DbExecute("UPDATE Squadre SET QualificataEU=1 WHERE Id=2");
  DbExecute("UPDATE ClaEuro SET Punti=17 WHERE NSquadra=2");
  CloseGroupPhase(14, 13, 1, 0);
  EXPECT_EQ(Int("SELECT QualificataEU FROM Squadre WHERE Id=2"), -1) << "sixth, not the best sixth";
  EXPECT_EQ(Int("SELECT QualificataEU FROM Squadre WHERE Id=6"), 1) << "club 6 moved up to fifth";
  EXPECT_EQ(Int("SELECT count(*) FROM Squadre WHERE QualificataEU=1"), 16) << "the second phase's entrants";
}

TEST_F(QualificationWorld, AManagersSerieA1TitleReachesEveryHonourList) {
  AddClubs(1, 1, 1, 1);
  DbExecute("UPDATE Squadre SET Raggiunto=5 WHERE Id=1");
  ManagerCoaches(1, 1, 1);
  DbExecute("INSERT INTO Albo (Anno) VALUES (2002)");
  DbExecute("INSERT INTO Giocatori (IdGiocatore,Nome,IdSquadra) VALUES (501,'a',1),(502,'b',1)");
  DbExecute("INSERT INTO Staff (IdStaff,Nome,Ruolo,Squadra) VALUES (-1,'Manager',1,1),(602,'Vice',2,1)");
  SetQualification(1, 1, 1);
  EXPECT_EQ(Int("SELECT Qualificata FROM Squadre WHERE Id=1"), 1);
  EXPECT_EQ(
      Ints("SELECT IdPersona FROM Palmares WHERE Evento=1 AND Utente=1 AND Girone=1 ORDER BY IdPersona"),
      (std::vector<int>{-1, 501, 502}));
  EXPECT_EQ(Int("SELECT Giocatore FROM Palmares WHERE IdPersona=-1"), 0);
  EXPECT_EQ(Int("SELECT Giocatore FROM Palmares WHERE IdPersona=501"), -1);
  EXPECT_EQ(Int("SELECT IdAllenatore FROM Palmares_Sq WHERE IdSquadra=1 AND Anno=2002"), -1);
  EXPECT_EQ(Int("SELECT CampITA FROM Albo WHERE Anno=2002"), 1);
  g_CurrentDate += 1;
  SetQualification(1, 1, -1);
  EXPECT_EQ(Int("SELECT Qualificata FROM Squadre WHERE Id=1"), 1) << "a flag set on an earlier day stays";
  EXPECT_EQ(Int("SELECT count(*) FROM Palmares_Sq"), 1);
}

TEST_F(QualificationWorld, ASerieA2TitleLeavesTheRollOfHonourAlone) {
  AddClubs(7, 7, 1, 2);
  DbExecute("UPDATE Squadre SET Raggiunto=4 WHERE Id=7");
  DbExecute("INSERT INTO Albo (Anno) VALUES (2002)");
  SetQualification(1, 7, 1);
  EXPECT_EQ(Int("SELECT Girone FROM Palmares_Sq WHERE IdSquadra=7 AND Evento=1"), 2);
  EXPECT_EQ(Int("SELECT IdAllenatore FROM Palmares_Sq WHERE IdSquadra=7"), 0) << "no head coach";
  EXPECT_EQ(Int("SELECT CampITA FROM Albo WHERE Anno=2002"), 0);
}

// A league as the day loop leaves it from the regular season's last round:
// Serie A1 clubs 1.., Serie A2 clubs after them, three clubs below, each
// placed by id; every phase has one matchday in the season's calendar, the
// regular seasons' yesterday, the play-offs' ahead.
class LeagueSeasonWorld : public QualificationWorld {
 protected:
  void MakeLeague(int league) {
    league_ = league;
    char standings[16];
    char calendar[16];
    CompetitionTableName(TableStandings, standings, league);
    CompetitionTableName(TableCalendar, calendar, league);
    int first = 1;
    for (int division = DivisionA1; division <= DivisionA2; ++division) {
      const int clubs = CompetitionFormat(FormatTeams, league, 1, division);
      AddClubs(first, first + clubs - 1, league, division);
      for (int place = 0; place < clubs; ++place) {
        AddStanding(standings, first + place, 2 * (clubs - place), division);
        if (place % 2 == 0) AddGame(calendar, 1, first + place, first + place + 1, 80, 70, division, 1);
      }
      AddMatchday(1, division, g_CurrentDate - 1);
      for (int phase = 2; phase <= LeagueFinalPhase(league, division); ++phase)
        AddMatchday(phase, division, g_CurrentDate + 10 * phase);
      first += clubs;
    }
    AddClubs(first, first + 2, league, DivisionThirdLevel);
    DbExecute("INSERT INTO Salvataggio (DataOggi, NUtenti, AnnoStagione) VALUES (?, 1, 2002)", g_CurrentDate);
    DbExecute("INSERT INTO Albo (Anno) VALUES (2002)");
  }
  void AddMatchday(int phase, int division, double date) {
    DbExecute("INSERT INTO Impegni (Giornata, Data, Competizione, Fase, Girone) VALUES (1, ?, ?, ?, ?)", date,
              league_, phase, division);
  }
  static void MoveTo(double date) {
    g_CurrentDate = date;
    DbExecute("UPDATE Salvataggio SET DataOggi=?", date);
  }
  // The clubs of a division playing a phase, by place.
  std::vector<int> Playing(int division, int phase) const {
    return Ints("SELECT Id FROM Squadre WHERE IdCampionato=" + std::to_string(league_) +
                " AND Girone=" + std::to_string(division) + " AND Raggiunto=" + std::to_string(phase) +
                " AND Qualificata=0 ORDER BY Id");
  }
  int league_ = 0;
};

// Every day the flags of any league's regular season and play-offs are
// written, as the season writes them, keeps the season's rules: the day the
// regular seasons end (the last of each division out), each phase's start,
// each phase decided (the better placed winning each series: Serie A1's two
// finalists wait for their final as semi-final winners), and once the
// calendar is past, both titles won at the final's phase and the divisions
// of their size next season.
TEST_F(LeagueSeasonWorld, EveryDayOfEachLeaguesPlayOffsKeepsTheSeasonsRules) {
  for (int league = CompetitionLeagueItaly; league <= CompetitionLeagueFrance; ++league) {
    SCOPED_TRACE(league);
    TearDown();
    SetUp();
    MakeLeague(league);
    const int finals[] = {0, LeagueFinalPhase(league, DivisionA1), LeagueFinalPhase(league, DivisionA2)};
    for (int division = DivisionA1; division <= DivisionA2; ++division) {
      const int clubs = CompetitionFormat(FormatTeams, league, 1, division);
      CloseGroupPhase(2 * clubs - 2, league, 1, division);
      UpdateObjectiveFlags(league, 1, division);
    }
    EXPECT_EQ(FirstBrokenSeasonRule(g_DbConnection.db), "") << "the regular seasons over";
    for (int phase = 2; phase <= finals[DivisionA1]; ++phase) {
      SCOPED_TRACE(phase);
      MoveTo(g_CurrentDate + 1);
      for (int division = DivisionA1; division <= DivisionA2; ++division) {
        if (phase <= finals[division]) UpdateObjectiveFlags(league, phase, division);
      }
      EXPECT_EQ(FirstBrokenSeasonRule(g_DbConnection.db), "") << "the phase started";
      MoveTo(g_CurrentDate + 1);
      for (int division = DivisionA1; division <= DivisionA2; ++division) {
        const std::vector<int> playing = Playing(division, phase);
        if (phase <= finals[division]) {
          ASSERT_FALSE(playing.empty());
        }
        for (std::size_t i = 0; i < playing.size() / 2; ++i) {
          SetQualification(league, playing[i], 1);
          SetQualification(league, playing[playing.size() - 1 - i], -1);
        }
      }
      EXPECT_EQ(FirstBrokenSeasonRule(g_DbConnection.db), "") << "the phase decided";
    }
    EXPECT_EQ(
        Ints("SELECT Girone FROM Palmares_Sq WHERE Evento=" + std::to_string(league) + " ORDER BY Girone"),
        (std::vector<int>{1, 2}))
        << "each division's winner won its title at its final";
    MoveTo(g_CurrentDate + 100);
    EXPECT_EQ(FirstBrokenSeasonRule(g_DbConnection.db), "") << "the season over";
  }
}

}  // namespace
