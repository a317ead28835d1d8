// Board verdicts: warnings, crises and sackings of coaches and managers.

#include <gtest/gtest.h>

#include <string>

#include "CareerTestWorld.h"
#include "club/BoardReviews.h"
#include "club/BoardVerdicts.h"
#include "club/CoachCareer.h"

namespace {

// Exercises what a board does when confidence is low: BoardVerdict can warn, report a crisis or
// sack. The tests set a date and a club's three values, run the verdict on that club and read the
// effects from Squadre, Staff, News and Obiettivi_Allenatori. The date decides the form of a
// sacking: in November and January the post is vacated at once with a type 1 vacancy, in March at
// once with type 3, and in May and June the coach stays to the season's end and the vacancy is
// type 2. Chance plays a part, so several tests repeat the verdict over a range of seeds.
class BoardVerdictWorld : public CareerWorld {
 protected:
  // The order is fans, players, board, which matters in calls such as (2, 80, 80, 50), where the
  // board alone is low.
  static void SetConfidence(int club, int fans, int players, int board) {
    DbExecute("UPDATE Squadre SET FiduciaTIF=?,FiduciaGIOC=?,FiduciaDIR=? WHERE Id=?", fans, players, board,
              club);
  }
  static void Verdict(int club) {
    SquadreStaffRow26 row;
    OpenReviewRow(row, club);
    // BoardVerdict works on the opened row, so a club without one stops here. A fatal assertion
    // leaves this helper only; the calling test goes on to its own checks.
    ASSERT_FALSE(row.Eof());
    BoardVerdict(row);
  }
  static std::string Staff(const char* column, int id) {
    return std::string("SELECT ") + column + " FROM Staff WHERE IdStaff=" + std::to_string(id);
  }
};

TEST(SackingChance, GrowsWithLostConfidenceAndFadesThroughTheSeason) {
  // The main part is the confidence missing from 300, times 100 / 210 here, cut to an integer: sum
  // 210 gives 9000 / 210 = 42 and sum 150 gives 15000 / 210 = 71. The month term is then added and
  // may take the result below zero. Days under 150 force 0: sum 30 would otherwise start from
  // 27000 / 210 = 128. The last row sits exactly on 150 days, where the chance counts again.
  struct Case {
    int ambition, flexibility, sum, month, days, chance;
  } cases[] = {
      {75, 75, 210, 2, 365, 42},    // 90 x 100 / 210
      {75, 75, 210, 11, 365, -21},  // 42 - 63
      {75, 75, 210, 4, 365, 28},    // April -14
      {75, 75, 210, 12, 365, -28},  // December -70
      {75, 75, 30, 1, 149, 0},      // too new to be sacked
      {45, 95, 150, 3, 150, 10 + 71 + 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SackingChance(c.ambition, c.flexibility, c.sum, c.month, c.days), c.chance)
        << c.sum << " in month " << c.month;
  }
}

TEST_F(BoardVerdictWorld, AllThreeAt55CannotSackAndMaySayNothingInMay) {
  SetToday(10, 5, 2003);
  // A single seed could miss a rare sacking or news item, so 25 are tried. The confidence is
  // written again each time so that every verdict starts from the same 55s.
  for (unsigned seed = 1; seed <= 25; ++seed) {
    Pin(seed);
    SetConfidence(2, 55, 55, 55);
    Verdict(2);
  }
  EXPECT_EQ(Int(Staff("Squadra", 12)), 2);
  EXPECT_EQ(Count("News"), 0);
  EXPECT_EQ(Count("Obiettivi_Allenatori"), 0);
}

TEST_F(BoardVerdictWorld, WarningsOnlyFromOctoberToMarch) {
  SetToday(10, 11, 2002);
  for (unsigned seed = 1; seed <= 25; ++seed) {
    Pin(seed);
    SetConfidence(2, 55, 55, 55);
    Verdict(2);
  }
  // Some seeds may pass without a warning, so the sum over the 25 runs is checked. The next check
  // rules out news of another section, such as the crisis news of section 8.
  EXPECT_GT(Count("News WHERE Gruppo=5 AND Sezione IN (5,6,7)"), 0);
  EXPECT_EQ(Count("News WHERE Sezione NOT IN (5,6,7)"), 0);
  EXPECT_EQ(Int("SELECT FiduciaDIR FROM Squadre WHERE Id=2"), 55) << "a warning changes nothing";
}

// November, board 50, players and fans 80, president 75/75: the chance is
// -21, so the coach survives, gets the crisis news and meets his board.
TEST_F(BoardVerdictWorld, SurvivorInNovemberMeetsHisBoardAndWinsBackConfidence) {
  SetToday(10, 11, 2002);
  SetConfidence(2, 80, 80, 50);
  Verdict(2);
  EXPECT_EQ(Int(Staff("Squadra", 12)), 2);
  EXPECT_EQ(Count("News WHERE Gruppo=5 AND Sezione=8 AND Utente=1"), 1);
  // The meeting is set 3 to 6 days ahead, and its cause is one of two values, so both are checked
  // as ranges.
  const double summit = Value("SELECT DataSummit FROM Squadre WHERE Id=2") - g_CurrentDate;
  EXPECT_GE(summit, 3);
  EXPECT_LE(summit, 6);
  const int cause = Int("SELECT CausaSummit FROM Squadre WHERE Id=2");
  EXPECT_TRUE(cause == 3 || cause == 4) << cause;
  // Surviving pays back a different amount to each value: the board gains 25 (50 to 75), the fans
  // 12 (80 to 92) and the players 18 (80 to 98).
  EXPECT_EQ(Int("SELECT FiduciaDIR FROM Squadre WHERE Id=2"), 75);
  EXPECT_EQ(Int("SELECT FiduciaTIF FROM Squadre WHERE Id=2"), 92);
  EXPECT_EQ(Int("SELECT FiduciaGIOC FROM Squadre WHERE Id=2"), 98);
}

TEST_F(BoardVerdictWorld, CoachHiredLessThan150DaysAgoIsNeverSacked) {
  SetToday(10, 2, 2003);
  // 149 days is the last day of protection. With the three values at 0 and a 75/75 president the
  // main part alone would be 30000 / 210 = 142.
  DbExecute("UPDATE Staff SET InizioContratto=? WHERE IdStaff=12", g_CurrentDate - 149);
  for (unsigned seed = 1; seed <= 10; ++seed) {
    Pin(seed);
    SetConfidence(2, 0, 0, 0);
    Verdict(2);
  }
  EXPECT_EQ(Int(Staff("Squadra", 12)), 2);
}

// A sacking in March: the coach goes at once, a caretaker is sought, the
// board reviews no more; a coach already signed elsewhere keeps that.
TEST_F(BoardVerdictWorld, CoachSackedInMarchLeavesAtOnceAndReviewsStop) {
  SetToday(10, 3, 2003);
  // Futuro 2 is set before the verdict to show that a sacking does not overwrite an agreement for
  // next season.
  DbExecute("UPDATE Staff SET Futuro=2 WHERE IdStaff=12");
  SetConfidence(2, 10, 10, 10);
  DbExecute("UPDATE Squadre SET ProxUpdate=? WHERE Id=2", g_CurrentDate);
  Verdict(2);
  EXPECT_EQ(Int(Staff("Squadra", 12)), 0);
  EXPECT_EQ(Int(Staff("Futuro", 12)), CoachSignedForNextSeason);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=2 AND Tipo=3 AND IdUltimoAll=12 AND RepMin=80"), 1);
  // A non-zero CambiaALL is what makes ReviewBoards skip the club on the review day tested below.
  EXPECT_NE(Int("SELECT CambiaALL FROM Squadre WHERE Id=2"), 0);
  EXPECT_EQ(Count("News WHERE Sezione=1 AND Sottogruppo=3"), 1);

  // Its next review day leaves the club as it is.
  DbExecute("UPDATE Squadre SET ProxUpdate=?,FiduciaTIF=1,Qualificata=0,Raggiunto=-6 WHERE Id=2",
            g_CurrentDate + 1);
  // The review date was written as tomorrow while the clock still stood at today, so this step
  // makes the club due. An untouched date and fans still at 1 show that it was skipped.
  g_CurrentDate += 1;
  ReviewBoards();
  EXPECT_EQ(Int("SELECT FiduciaTIF FROM Squadre WHERE Id=2"), 1);
  EXPECT_EQ(Value("SELECT ProxUpdate FROM Squadre WHERE Id=2"), g_CurrentDate);
}

TEST_F(BoardVerdictWorld, CoachSackedInMayStaysToTheSeasonEnd) {
  SetToday(10, 5, 2003);
  SetConfidence(2, 0, 0, 0);
  DbExecute("UPDATE Squadre SET ProxUpdate=? WHERE Id=2", g_CurrentDate);
  Verdict(2);
  EXPECT_EQ(Int(Staff("Squadra", 12)), 2);
  // In May he keeps his post, and his future alone changes; compare the March sacking, where
  // Squadra drops to 0 and Futuro is kept.
  EXPECT_EQ(Int(Staff("Futuro", 12)), CoachLeavingAtSeasonEnd);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=2 AND Tipo=2"), 1);
  EXPECT_NE(Int("SELECT CambiaALL FROM Squadre WHERE Id=2"), 0);
}

// A coach committed to club 2 for next season keeps the commitment when club
// 2 sacks its coach in November and looks for one now.
TEST_F(BoardVerdictWorld, CommitmentForNextSeasonSurvivesAVacancyNow) {
  SetToday(10, 11, 2002);
  AddVacancy(2, 1, VacancyNextSeason, 70, 0, 21);
  DbExecute("UPDATE Staff SET Futuro=2 WHERE IdStaff=21");
  // The main part is 142 and November takes off 63, so the chance is 79, against -21 for the
  // survivor's test in the same month.
  SetConfidence(2, 0, 0, 0);
  DbExecute("UPDATE Squadre SET ProxUpdate=? WHERE Id=2", g_CurrentDate);
  Verdict(2);
  EXPECT_EQ(Int(Staff("Squadra", 12)), 0);
  EXPECT_EQ(Value("SELECT ProxUpdate FROM Squadre WHERE Id=2"), 0) << "type 1 clears the review date";
  EXPECT_EQ(Int("SELECT CambiaALL FROM Squadre WHERE Id=2"), 0);
  // The club now holds two vacancies side by side: type 2, already filled by coach 21, and type 1
  // for the post that has just come free. Opening the second must neither replace the first nor
  // reset coach 21.
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=2 AND Tipo=2 AND IdAssunto=21"), 1);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=2 AND Tipo=1"), 1);
  EXPECT_EQ(Int(Staff("Futuro", 21)), CoachSignedForNextSeason);
}

// Club 1 is coached by user 1, whose Staff row has the id -1. Its confidence starts at 0
// throughout, so the tests differ mainly in the date, which decides what he loses.
class ManagerSackingWorld : public BoardVerdictWorld {
 protected:
  void SetUp() override {
    BoardVerdictWorld::SetUp();
    // His per-club rows, as taking over club 1 made them.
    DbExecute("INSERT INTO StatoGiocatori (IdGiocatore,Utente) VALUES (501,1),(502,1)");
    DbExecute("INSERT INTO Impegni_utente (Id) VALUES (1)");
    SetConfidence(1, 0, 0, 0);
  }
};

TEST_F(ManagerSackingWorld, SackedInJanuaryHeLosesHisClubAtOnce) {
  SetToday(10, 1, 2003);
  DbExecute("UPDATE Squadre SET ProxUpdate=? WHERE Id=1", g_CurrentDate);
  Verdict(1);
  // The manager's club is held both in the g_ManagerTeam arrays and in Utenti, and his Staff row
  // names it too. A sacking at once has to clear them together.
  EXPECT_EQ(g_ManagerTeam[1], 0);
  EXPECT_STREQ(g_ManagerTeamName[1], "<Nessuna Squadra>");
  EXPECT_EQ(Int("SELECT Squadra FROM Utenti WHERE Id=1"), 0);
  EXPECT_EQ(Int(Staff("Squadra", -1)), 0);
  EXPECT_EQ(Int(Staff("Stipendio", -1)), 0);
  EXPECT_EQ(Value(Staff("InizioContratto", -1)), g_CurrentDate);
  EXPECT_EQ(Int(Staff("Futuro", -1)), CoachStaying) << "his future is left as it was";
  EXPECT_EQ(Count("StatoGiocatori WHERE Utente=1"), 0);
  EXPECT_EQ(Count("Impegni_utente WHERE Id=1"), 0);
  EXPECT_EQ(Value("SELECT ProxUpdate FROM Squadre WHERE Id=1"), 0);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=1 AND Tipo=1 AND Utente1=-1 AND IdUltimoAll=-1"), 1);
  EXPECT_EQ(Count("News WHERE Sezione=1 AND Sottogruppo=1 AND Utente=1 AND TipoNews=2"), 1);
}

TEST_F(ManagerSackingWorld, SackedInJuneHeKeepsHisClubToTheEnd) {
  SetToday(10, 6, 2003);
  DbExecute("UPDATE Squadre SET ProxUpdate=? WHERE Id=1", g_CurrentDate);
  Verdict(1);
  EXPECT_EQ(g_ManagerTeam[1], 1);
  EXPECT_EQ(Int(Staff("Squadra", -1)), 1);
  EXPECT_EQ(Int(Staff("Futuro", -1)), CoachLeavingAtSeasonEnd);
  // Both player rows from the setup remain, since he goes on running the club until the season
  // ends; in January they are deleted.
  EXPECT_EQ(Count("StatoGiocatori WHERE Utente=1"), 2);
  EXPECT_NE(Int("SELECT CambiaALL FROM Squadre WHERE Id=1"), 0);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=1 AND Tipo=2"), 1);
}

// The season's end sends a manager's relegated club the best free coach at
// once, with no vacancy.
TEST_F(ManagerSackingWorld, ReplaceNowGivesTheClubAFreeCoach) {
  SetToday(1, 7, 2003);
  SquadreRow15 club;
  // This has to come before AppendQueryText, whose %s stands for the text prepared here.
  BaseQueryText(7);
  club.Open(AppendQueryText("%s WHERE Id=1"));
  // The result is still VacancyNow, although with true as the last argument no vacancy row is
  // written: coach 23 already belongs to club 1 when the call returns.
  EXPECT_EQ(ManagerLeavesTeam(1, club, true), VacancyNow);
  EXPECT_EQ(Int(Staff("Squadra", 23)), 1);
  EXPECT_EQ(Count("Obiettivi_Allenatori"), 0);
  EXPECT_EQ(g_ManagerTeam[1], 0);
}

}  // namespace
