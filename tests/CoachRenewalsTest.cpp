// Head-coach contract renewals of computer clubs and managers' boards.

#include <gtest/gtest.h>

#include <string>

#include "CareerTestWorld.h"
#include "club/BoardReviews.h"
#include "club/CoachCareer.h"
#include "club/CoachRenewals.h"
#include "club/ManagerCareer.h"

namespace {

class RenewalWorld : public CareerWorld {
 protected:
  static std::string Staff(const char* column, int id) {
    return std::string("SELECT ") + column + " FROM Staff WHERE IdStaff=" + std::to_string(id);
  }
  static void SetConfidence(int club, int fans, int players, int board) {
    DbExecute("UPDATE Squadre SET FiduciaTIF=?,FiduciaGIOC=?,FiduciaDIR=? WHERE Id=?", fans, players, board,
              club);
  }
};

// Fans 80, players 80, board 90: chance 100, every draw but 100 renews; the
// years count from the old end date.
TEST_F(RenewalWorld, ConfidentBoardRenewsFromTheOldEndDate) {
  AddCareerTemplate(0, 9, "[SOLDI]/[ANNI]");
  SetToday(1, 5, 2003);
  SetConfidence(2, 80, 80, 90);
  RenewCoachContracts(true);
  double end = Value(Staff("FineContratto", 12));
  int d = 0, m = 0, y = 0;
  DateSerialToParts(end, &d, &m, &y);
  EXPECT_EQ(d * 100 + m, 107);
  EXPECT_GE(y, 2004);
  EXPECT_LE(y, 2006);
  EXPECT_EQ(Int(Staff("Stipendio", 12)), 230000);
  EXPECT_EQ(Text("SELECT Testo FROM News WHERE Sezione=9 AND IdAssociato=2"),
            "\x80 230.000/" + std::to_string(y - 2003));
}

// Values 30, 30, 30 leave no chance: he goes at the season's end, and his
// future is written as the number 1.
TEST_F(RenewalWorld, DoubtfulBoardLetsItsCoachGoAndLooksAhead) {
  SetToday(1, 5, 2003);
  SetConfidence(3, 30, 30, 30);
  RenewCoachContracts(true);
  EXPECT_EQ(Int(Staff("Futuro", 13)), 1);
  EXPECT_EQ(Value(Staff("FineContratto", 13)), Day(1, 7, 2003));
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=3 AND Tipo=2 AND IdUltimoAll=13 AND RepMin=60"), 1);
  const double wait = Value("SELECT ProxUpdate FROM Obiettivi_Allenatori WHERE IdSquadra=3") - g_CurrentDate;
  EXPECT_GE(wait, 20);
  EXPECT_LE(wait, 29);
  EXPECT_EQ(Count("News WHERE Sezione=1 AND Sottogruppo=2"), 1);
}

TEST_F(RenewalWorld, OnlyUndecidedCoachesOfTheRunningSeasonAreExamined) {
  SetToday(1, 5, 2003);
  DbExecute("UPDATE Staff SET FineContratto=? WHERE IdStaff=12", Day(1, 7, 2004));
  DbExecute("UPDATE Staff SET Futuro=1 WHERE IdStaff=13");
  AddVacancy(2, 1, VacancyNextSeason, 70, 0, 14);  // 14 is committed to club 2
  for (int club : {2, 3, 4}) SetConfidence(club, 30, 30, 30);
  RenewCoachContracts(true);
  EXPECT_EQ(Count("Obiettivi_Allenatori"), 1) << "no club of the three let its coach go";
  EXPECT_EQ(Value(Staff("FineContratto", 12)), Day(1, 7, 2004));
  EXPECT_EQ(Int(Staff("Futuro", 14)), 0);
  EXPECT_EQ(Value(Staff("FineContratto", 14)), Day(1, 7, 2003));
}

TEST_F(RenewalWorld, OnAReviewDayInMarchEveryExaminedClubDecides) {
  SetToday(12, 3, 2003);
  DbExecute("UPDATE Squadre SET ProxUpdate=? WHERE Id IN (2,3)", g_CurrentDate);
  SetConfidence(3, 30, 30, 30);
  RenewCoachContracts(false);
  EXPECT_EQ(Int(Staff("Futuro", 13)), 1);
  EXPECT_GT(Value(Staff("FineContratto", 12)), Day(1, 7, 2003));
  EXPECT_EQ(Value(Staff("FineContratto", 14)), Day(1, 7, 2003)) << "club 4 has no review today";
}

// A manager whose board trusts him (w = 180) gets an offer: 15 per cent
// more, three years with a board above 85; the league review waits for his
// answer as long as after a regular review, the European one a day.
TEST_F(RenewalWorld, TrustedManagerGetsAnOfferAndTheReviewWaits) {
  AddCareerTemplate(0, 10, "[SOLDI]/[ANNI]");
  SetToday(1, 5, 2003);
  SetConfidence(1, 90, 90, 90);
  DbExecute("UPDATE Squadre SET ProxUpdate=?,ProxUpdateEuro=? WHERE Id=1", g_CurrentDate, g_CurrentDate);
  RenewCoachContracts(true);
  EXPECT_EQ(Count("News WHERE Sezione=10 AND Utente=1 AND TipoNews=1 AND Idform=6"), 1);
  EXPECT_EQ(Text("SELECT Testo FROM News WHERE Sezione=10"), "\x80 345.000/3");
  EXPECT_EQ(Int(Staff("Stipendio", -1)), 300000) << "nothing changes before his answer";
  const double wait = Value("SELECT ProxUpdate FROM Squadre WHERE Id=1") - g_CurrentDate;
  EXPECT_GE(wait, 17);
  EXPECT_LE(wait, 26);
  EXPECT_EQ(Value("SELECT ProxUpdateEuro FROM Squadre WHERE Id=1"), g_CurrentDate + 1);
}

// The managers' pass reads only their own rows: a computer coach beside the
// manager at his club (a game saved by an earlier build), his contract ending
// with the season, brings no second offer and keeps his own contract.
TEST_F(RenewalWorld, AManagersBoardDecidesOnHimAloneBesideAComputerCoach) {
  SetToday(1, 5, 2003);
  SetConfidence(1, 90, 90, 90);
  DbExecute("UPDATE Staff SET Squadra=1 WHERE IdStaff=21");
  DbExecute("UPDATE Staff SET Futuro=0,FineContratto=? WHERE IdStaff=21", Day(1, 7, 2003));
  RenewCoachContracts(true);
  EXPECT_EQ(Count("News WHERE Sezione=10 AND Utente=1"), 1);
  EXPECT_EQ(Int(Staff("Futuro", 21)), 0);
  EXPECT_EQ(Value(Staff("FineContratto", 21)), Day(1, 7, 2003));
}

// A board that offers its manager a renewal on a review day does not judge
// him that day; the new contract keeps the day he took the club, so at the
// next review, with the confidence fallen low, he is judged as any coach in
// office for years and sacked.
TEST_F(RenewalWorld, ARenewalShieldsOnlyTheReviewItMoved) {
  SetToday(13, 3, 2003);
  const double offerDay = g_CurrentDate;
  bool offered = false;
  for (unsigned seed = 1; seed <= 50 && !offered; ++seed) {
    Pin(seed);
    DbExecute("DELETE FROM News");
    SetConfidence(1, 100, 100, 100);
    DbExecute("UPDATE Squadre SET ProxUpdate=? WHERE Id=1", offerDay);
    RunBoardDailyJobs();
    offered = Count("News WHERE Sezione=10 AND Utente=1") == 1;
  }
  ASSERT_TRUE(offered);
  const double review = Value("SELECT ProxUpdate FROM Squadre WHERE Id=1");
  EXPECT_GE(review - offerDay, 17);
  EXPECT_LE(review - offerDay, 26);
  EXPECT_EQ(Int("SELECT FiduciaDIR FROM Squadre WHERE Id=1"), 100) << "no review on the day of the offer";

  AnswerBoardRenewal(1, true);
  EXPECT_EQ(Value(Staff("InizioContratto", -1)), Day(1, 7, 2001));
  EXPECT_GT(Value(Staff("FineContratto", -1)), Day(1, 7, 2003));
  // Results go badly: at the next review every value is at 10.
  SetConfidence(1, 10, 10, 10);
  g_CurrentDate = review;
  RunBoardDailyJobs();
  EXPECT_EQ(Count("News WHERE Sezione=1 AND Utente=1"), 1) << "sacked";
  EXPECT_EQ(Count("News WHERE Sezione=8 AND Utente=1"), 0);
}

// The years at the club, which weigh on a renewal, count from the day the
// coach took the club, and a renewal moves that day for nobody: a computer
// coach renewed by his board and a manager who accepts his board's offer
// keep it alike.
TEST_F(RenewalWorld, ARenewalKeepsTheDayTheCoachTookTheClub) {
  AddCareerTemplate(0, 9, "[SOLDI]/[ANNI]");
  SetToday(1, 5, 2003);
  SetConfidence(1, 90, 90, 90);
  SetConfidence(2, 80, 80, 90);
  RenewCoachContracts(true);
  AnswerBoardRenewal(1, true);
  for (int coach : {12, -1}) {
    EXPECT_GT(Value(Staff("FineContratto", coach)), Day(1, 7, 2003)) << coach;
    EXPECT_EQ(Value(Staff("InizioContratto", coach)), Day(1, 7, 2001)) << coach;
  }
}

// Fans, players and board at 70, 70 and 75 (w = 145): an offer with a
// chance of 60 in 100, otherwise he is let go with a next-season vacancy.
TEST_F(RenewalWorld, DoubtfulManagerBoardMayOfferOrLetHimGo) {
  SetToday(1, 5, 2003);
  int offers = 0, letGo = 0;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Pin(seed);
    DbExecute("DELETE FROM News");
    DbExecute("DELETE FROM Obiettivi_Allenatori");
    DbExecute("UPDATE Staff SET Futuro=0 WHERE IdStaff=-1");
    SetConfidence(1, 70, 70, 75);
    RenewCoachContracts(true);
    if (Count("News WHERE Sezione=10") == 1) ++offers;
    if (Int(Staff("Futuro", -1)) == 1 &&
        Count("Obiettivi_Allenatori WHERE IdSquadra=1 AND Tipo=2 AND Utente1=-1") == 1) {
      ++letGo;
    }
  }
  EXPECT_EQ(offers + letGo, 20);
  EXPECT_GT(offers, 0);
  EXPECT_GT(letGo, 0);
}

}  // namespace
