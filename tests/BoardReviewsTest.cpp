// Board confidence reviews and the boards' daily job.

#include <gtest/gtest.h>

#include <string>

#include "CareerTestWorld.h"
#include "club/BoardReviews.h"
#include "club/CoachCareer.h"

namespace {

// Drives the boards' confidence reviews through the database: a test writes a club's results,
// objective and confidence into Squadre, makes the club due today, runs ReviewBoards or
// RunBoardDailyJobs and reads the same row back. ProxUpdate is the trigger, so it is written after
// the clock has been set. Setup puts the clock at 10 November 2002, and tests about other parts of
// the season move it first. A review changes the confidence and can move the date on, so the tests
// that loop restore both for each case.
class BoardReviewWorld : public CareerWorld {
 protected:
  void SetUp() override {
    CareerWorld::SetUp();
    SetToday(10, 11, 2002);
  }
  // Club `club` reviewed today in the league, and optionally in Europe.
  static void DueToday(int club, bool europe = false) {
    // Writing 0 for Europe clears a European date left in the row, so the league review alone is
    // due. The date is taken from g_CurrentDate at the call: move the clock first, then call this.
    DbExecute("UPDATE Squadre SET ProxUpdate=?,ProxUpdateEuro=? WHERE Id=?", g_CurrentDate,
              europe ? g_CurrentDate : 0.0, club);
  }
  static int Board(int club) {
    return Int("SELECT FiduciaDIR FROM Squadre WHERE Id=" + std::to_string(club));
  }
};

// The board's value moves by the delta and the transfer term only (0 here);
// the fans' and the players' by the delta and a little chance.
TEST_F(BoardReviewWorld, DeltaFromResultsAgainstTheObjective) {
  // q, r and objective go to Qualificata, Raggiunto and Obiettivo. With q at 0 a negative r is a
  // band, and band -n matches objective n. So r = -6 against objective 2 is four bands short at 2
  // points each, -8, and r = -1 against objective 3 is two bands better, +4.
  struct Case {
    const char* what;
    int club, q, r, objective, ambition, delta;
  } cases[] = {
      {"band equals objective", 2, 0, -2, 2, 75, 0},
      {"four bands worse", 2, 0, -6, 2, 80, -8},
      {"five bands worse", 2, 0, -6, 1, 80, -10},
      {"two bands better", 2, 0, -1, 3, 75, 4},
      {"regular season over, nothing decided", 2, 0, 0, 2, 75, 0},
      {"in the play-offs, round 4 reached", 2, 0, 4, 2, 75, 10},
      {"Italian series won in round 3", 2, 1, 3, 2, 75, 10},
      {"Spanish series won in round 3", 4, 1, 3, 2, 75, 5},
      {"qualified from the regular season, a level short", 2, 1, -1, 3, 75, -3},
      {"eliminated short of an ambitious objective", 2, -1, 2, 1, 75, -18},
      {"title objective, out in the second round", 2, -1, 3, 1, 75, -12},
      {"eliminated where expected", 2, -1, 2, 4, 75, 0},
      {"eliminated in the regular season", 2, -1, -3, 1, 75, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The three values restart at 80 because most rows reuse club 2 and would otherwise build on
    // the row before.
    DbExecute(
        "UPDATE Squadre SET FiduciaTIF=80,FiduciaGIOC=80,FiduciaDIR=80,Qualificata=?,Raggiunto=?,"
        "Obiettivo=? WHERE Id=?",
        c.q, c.r, c.objective, c.club);
    DbExecute("UPDATE Staff SET Ambizione=? WHERE Ruolo=4 AND Squadra=?", c.ambition, c.club);
    DueToday(c.club);
    ReviewBoards();
    EXPECT_EQ(Board(c.club), 80 + c.delta);
    const int fans = Int("SELECT FiduciaTIF FROM Squadre WHERE Id=" + std::to_string(c.club));
    // With a delta of -18 the board must be at exactly 62, the fans within 60 to 64 and the
    // players within 61 to 65.
    EXPECT_GE(fans, 80 + c.delta - 2);
    EXPECT_LE(fans, 80 + c.delta + 2);
    const int players = Int("SELECT FiduciaGIOC FROM Squadre WHERE Id=" + std::to_string(c.club));
    EXPECT_GE(players, 80 + c.delta - 1);
    EXPECT_LE(players, 80 + c.delta + 1);
  }
}

TEST_F(BoardReviewWorld, EuropeanDeltaReplacesTheLeagueDeltaOnTheSameDay) {
  // The league figures alone are worth +10, as in the Italian series won in round 3, and the
  // European ones +5. Starting from 80, the result tells the rules apart: 85 for Europe alone, 90
  // for the league alone, 95 for both added.
  DbExecute(
      "UPDATE Squadre SET Qualificata=1,Raggiunto=3,Obiettivo=2,Coppe=14,RaggiuntoEU=2,QualificataEU=1,"
      "ObiettivoEU=3 WHERE Id=2");
  DueToday(2, true);
  ReviewBoards();
  // n = 3 in the Super Lega: achieved 2, objective 3: 1 x (75 / 15).
  EXPECT_EQ(Board(2), 85);
  EXPECT_EQ(Value("SELECT ProxUpdateEuro FROM Squadre WHERE Id=2"), g_CurrentDate)
      << "never moved by a review";
}

TEST_F(BoardReviewWorld, RegularSeasonReviewSetsTheNextOneThreeWeeksOn) {
  DueToday(2);
  ReviewBoards();
  const double next = Value("SELECT ProxUpdate FROM Squadre WHERE Id=2") - g_CurrentDate;
  EXPECT_GE(next, 17);
  EXPECT_LE(next, 26);
}

// The running season's transfer balance, added up in 64 bits; last
// season's row does not count.
TEST_F(BoardReviewWorld, TransferBalanceMovesTheBoard) {
  // A gain of 1 already gives 1, 500000 gives 2 and 1000000 gives 3, while a loss gives -1 up to
  // 1999999 and -2 from 2000000. The last row's balance is 4000000000: wrapped to a signed 32-bit
  // value it would be -294967296 and give -2 instead of 3.
  struct Case {
    long long in, out;
    int term;
  } cases[] = {
      {1000000, 0, 3},  {999999, 0, 2},   {1, 0, 1},      {0, 0, 0},
      {0, 1999999, -1}, {0, 2000000, -2}, {500000, 0, 2}, {2000000000, -2000000000, 3},
  };
  // Counting this row would lift the case with nothing in and nothing out from 0 to the top term
  // of 3.
  DbExecute("INSERT INTO Finanze (IdSquadra,Mese,Anno,INMercato) VALUES (2,0,2001,9000000)");
  // Band -2 against objective 2 is a results delta of 0, so the transfer term is the whole change.
  DbExecute("UPDATE Squadre SET Raggiunto=-2,Obiettivo=2 WHERE Id=2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in - c.out);
    DbExecute("UPDATE Finanze SET INMercato=?,OUTMercato=? WHERE IdSquadra=2 AND Anno=2002", c.in, c.out);
    DbExecute("UPDATE Squadre SET FiduciaDIR=80 WHERE Id=2");
    DueToday(2);
    ReviewBoards();
    EXPECT_EQ(Board(2), 80 + c.term);
  }
}

TEST_F(BoardReviewWorld, ValuesBelowZeroBecome40AndAbove100Become100) {
  // Board 98 + 10 for a series won; the president's flexibility 0 and a
  // coach too new to be sacked keep the verdict out of the way.
  DbExecute("UPDATE Squadre SET FiduciaDIR=98,Qualificata=1,Raggiunto=3,Obiettivo=2 WHERE Id=2");
  DueToday(2);
  ReviewBoards();
  EXPECT_EQ(Board(2), 100);

  DbExecute("UPDATE Staff SET Flessibilita=0,Ambizione=80 WHERE Ruolo=4 AND Squadra=2");
  DbExecute("UPDATE Staff SET InizioContratto=? WHERE IdStaff=12", g_CurrentDate - 10);
  // Five bands short is -10, so 7 becomes -3 and then 40, not 0. Qualificata goes back to 0
  // because the first half set it to 1, and the band rule applies to an undecided club.
  DbExecute("UPDATE Squadre SET FiduciaDIR=7,Qualificata=0,Raggiunto=-6,Obiettivo=1 WHERE Id=2");
  DueToday(2);
  ReviewBoards();
  EXPECT_EQ(Board(2), 40);
}

TEST_F(BoardReviewWorld, ClubThatDecidedToChangeItsCoachIsNotReviewed) {
  DbExecute("UPDATE Squadre SET CambiaALL=-1,Raggiunto=-6,Obiettivo=1 WHERE Id=2");
  DueToday(2);
  ReviewBoards();
  // These results would cost 10 points, so an unchanged 80 shows that the club was passed over;
  // its date stays put as well.
  EXPECT_EQ(Board(2), 80);
  EXPECT_EQ(Value("SELECT ProxUpdate FROM Squadre WHERE Id=2"), g_CurrentDate);
}

TEST_F(BoardReviewWorld, FirstReviewDatesBySeasonStartLeagueAndDivision) {
  DbExecute(
      "INSERT INTO Squadre (Id,Nome,IdCampionato,Girone,ProxUpdateEuro) VALUES "
      "(6,'Francia A1',6,1,5),(7,'Francia A2',6,2,5),(8,'Spagna A2',2,2,5)");
  SetToday(30, 9, 2002);
  ScheduleBoardReviews();
  const double start = SeasonStartDate(g_CurrentDate);
  // base is the earliest day counted from the season start, and the window is 14 days wide: club 6
  // falls on days 77 to 90, clubs 7 and 8 on 71 to 84. The European date was seeded with 5 for the
  // added clubs, so reading 0 shows it is cleared.
  struct Case {
    int club, base;
  } cases[] = {{1, 57}, {3, 57}, {4, 57}, {6, 77}, {7, 71}, {8, 71}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.club);
    const double offset = Value("SELECT ProxUpdate FROM Squadre WHERE Id=" + std::to_string(c.club)) - start;
    EXPECT_GE(offset, c.base);
    EXPECT_LE(offset, c.base + 13);
    EXPECT_EQ(Value("SELECT ProxUpdateEuro FROM Squadre WHERE Id=" + std::to_string(c.club)), 0);
  }
  EXPECT_EQ(Value("SELECT ProxUpdate FROM Squadre WHERE Id=5"), 0) << "outside the six leagues";
}

TEST_F(BoardReviewWorld, DailyJobRestsFromJulyToSeptember) {
  SetToday(20, 8, 2002);
  DbExecute("UPDATE Squadre SET Raggiunto=-6,Obiettivo=1 WHERE Id=2");
  DueToday(2);
  RunBoardDailyJobs();
  EXPECT_EQ(Board(2), 80);
}

// On 1 May every undecided coach is decided first, then the day's reviews run.
TEST_F(BoardReviewWorld, FirstOfMayDecidesEveryContractThenReviews) {
  SetToday(1, 5, 2003);
  DbExecute("UPDATE Squadre SET Raggiunto=-6,Obiettivo=1 WHERE Id=2");
  DueToday(2);
  RunBoardDailyJobs();
  for (int coach : {12, 13, 14}) {
    SCOPED_TRACE(coach);
    // A decided coach has either a contract running past 1 July 2003 or Futuro 1. The comparison
    // fails both for a coach with neither and for one with both.
    const bool renewed =
        Value("SELECT FineContratto FROM Staff WHERE IdStaff=" + std::to_string(coach)) > Day(1, 7, 2003);
    const bool leaving = Int("SELECT Futuro FROM Staff WHERE IdStaff=" + std::to_string(coach)) == 1;
    EXPECT_TRUE(renewed != leaving);
  }
  EXPECT_LT(Board(2), 80);
}

}  // namespace
