// Coach vacancies: publication, the daily search and the hirings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CareerTestWorld.h"
#include "club/BoardVerdicts.h"
#include "club/CoachCareer.h"
#include "club/CoachMarket.h"
#include "club/CoachRenewals.h"
#include "club/ManagerCareer.h"
#include "season/SeasonEnd.h"

namespace {

class CoachMarketWorld : public CareerWorld {
 protected:
  static std::vector<int> Ints(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    std::vector<int> values;
    for (const std::vector<std::string>& row : rows) values.push_back(std::stoi(row.at(0)));
    return values;
  }
  static int VacancyInt(const char* column, const std::string& where = "1=1") {
    return Int(std::string("SELECT ") + column + " FROM Obiettivi_Allenatori WHERE " + where);
  }
  // The manager of slot 1, without a club and of reputation 74, applies for
  // the club's vacancy asking 70, searched today.
  static void JoblessApplicant(int club, int league, int type, int lastCoach) {
    MakeManagerJobless(Day(1, 1, 2002), CoachWithoutClub);
    DbExecute("UPDATE Utenti SET RepNAZ=74,RepEURO=74");
    AddVacancy(club, league, type, 70, g_CurrentDate, 0, lastCoach, VacancyApplied);
  }
};

TEST_F(CoachMarketWorld, PublishedVacancyKeepsTheFloorsAndBarsTheLastManager) {
  SetToday(10, 11, 2002);
  PublishCoachVacancy(3, 1, VacancyCaretaker, 90000, 4, 48, -1, false);
  EXPECT_EQ(VacancyInt("RepMin"), 50);
  EXPECT_EQ(VacancyInt("Anni"), 1);
  EXPECT_EQ(VacancyInt("Utente1"), -1);
  EXPECT_EQ(VacancyInt("IdUltimoAll"), -1);
  const int wait = static_cast<int>(Value("SELECT ProxUpdate FROM Obiettivi_Allenatori") - g_CurrentDate);
  EXPECT_GE(wait, 5);
  EXPECT_LE(wait, 11);
}

TEST_F(CoachMarketWorld, DeferredSearchWaitsByTheMonth) {
  struct Case {
    int month, low, high;
  } cases[] = {{8, 90, 179}, {12, 90, 179}, {2, 30, 59}, {5, 20, 29}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month);
    DbExecute("DELETE FROM Obiettivi_Allenatori");
    SetToday(10, c.month, c.month >= 7 ? 2002 : 2003);
    // Twenty clubs: a club holds one vacancy for next season.
    for (int i = 0; i < 20; ++i) PublishCoachVacancy(100 + i, 1, VacancyNextSeason, 1, 1, 60, 12, true);
    EXPECT_GE(Value("SELECT MIN(ProxUpdate) FROM Obiettivi_Allenatori") - g_CurrentDate, c.low);
    EXPECT_LE(Value("SELECT MAX(ProxUpdate) FROM Obiettivi_Allenatori") - g_CurrentDate, c.high);
  }
}

// A vacancy now takes over a row of the club, but never the next-season row
// that holds a coach's commitment.
TEST_F(CoachMarketWorld, VacancyNowKeepsACommitmentForNextSeason) {
  AddVacancy(2, 1, VacancyNextSeason, 60, 0, 21);
  PublishCoachVacancy(2, 1, VacancyNow, 90000, 2, 60, 12, false);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=2"), 2);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE Tipo=2 AND IdAssunto=21"), 1);

  DbExecute("UPDATE Obiettivi_Allenatori SET Tipo=3 WHERE Tipo=1");
  PublishCoachVacancy(2, 1, VacancyNow, 90000, 2, 60, 12, false);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=2"), 2) << "the caretaker row is reused";
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE Tipo=1"), 1);
}

// A vacancy asking 70 looks at 60..80: a coach scoring about 58 waits for the
// demand to fall; one scoring about 90 is never taken.
TEST_F(CoachMarketWorld, DemandFallsByFiveADayUntilACoachFits) {
  DbExecute("UPDATE Staff SET Squadra=-9 WHERE IdStaff IN (21,22,23)");  // out of the way
  DbExecute(
      "INSERT INTO Staff (IdStaff,Nome,Cognome,Ruolo,Squadra,Reputazione,ReputazioneEU,Nazione,Futuro,"
      "Generale) VALUES (31,'A','Basso',1,0,53,40,2,3,60),(32,'B','Alto',1,0,85,40,2,3,90)");
  SetToday(10, 11, 2002);
  AddVacancy(4, 2, VacancyNow, 70, g_CurrentDate);
  SearchCoaches();
  EXPECT_EQ(VacancyInt("RepMin"), 65);
  EXPECT_EQ(Value("SELECT ProxUpdate FROM Obiettivi_Allenatori"), g_CurrentDate + 1);
  g_CurrentDate += 1;
  SearchCoaches();
  EXPECT_EQ(Count("Obiettivi_Allenatori"), 0);
  EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=31"), 4);
  EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=32"), 0);
}

TEST_F(CoachMarketWorld, ApplicantWithoutClubWinsAndIsOfferedTheJob) {
  SetToday(10, 11, 2002);
  JoblessApplicant(3, 1, VacancyNow, 13);
  SearchCoaches();
  EXPECT_EQ(VacancyInt("Utente1"), VacancyOffered);
  EXPECT_EQ(VacancyInt("IdAssunto"), 0);
  EXPECT_EQ(Count("News WHERE Gruppo=5 AND Sezione=3 AND Sottogruppo=1 AND Utente=1 AND TipoNews=1 AND "
                  "Idform=5 AND IdAssociato=3"),
            1);
}

TEST_F(CoachMarketWorld, ManagersTheClubDoesNotConsider) {
  struct Case {
    const char* what;
    int club, future, state, type;
    double since;
  } cases[] = {
      {"has a club and did not apply", 2, CoachStaying, VacancyNoContact, VacancyNow, Day(1, 1, 2001)},
      {"sacked less than 180 days ago", 0, CoachStaying, VacancyApplied, VacancyNow, Day(1, 8, 2002)},
      {"committed elsewhere", 0, CoachSignedForNextSeason, VacancyApplied, VacancyNow, Day(1, 1, 2001)},
      {"refused it", 0, CoachWithoutClub, VacancyBarred, VacancyNow, Day(1, 1, 2001)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DbExecute("DELETE FROM Obiettivi_Allenatori");
    DbExecute("UPDATE Staff SET Squadra=-9 WHERE Ruolo=1 AND IdStaff>0");  // no coach competes
    MakeManagerJobless(c.since, c.future);
    if (c.club != 0) {
      DbExecute("UPDATE Utenti SET Squadra=?", c.club);
      DbExecute("UPDATE Staff SET Squadra=? WHERE IdStaff=-1", c.club);
      g_ManagerTeam[1] = c.club;
      g_ManagerLeague[1] = 1;
    }
    DbExecute("UPDATE Utenti SET RepNAZ=70");
    SetToday(10, 11, 2002);
    AddVacancy(3, 1, c.type, 70, g_CurrentDate, 0, 13, c.state);
    for (int day = 0; day < 40; ++day) {
      SearchCoaches();
      g_CurrentDate += 1;
    }
    EXPECT_EQ(Count("News WHERE Sezione=3"), 0);
    EXPECT_NE(VacancyInt("Utente1"), VacancyOffered);
  }
}

// A manager is offered only the bench of a club that plays in Serie A1 or A2
// next season: the same applicant who wins the bench of a Serie A2 club is
// never offered that of a club below it, of one already relegated below it,
// or of one outside the six leagues.
TEST_F(CoachMarketWorld, NoOfferFromAClubThatLeavesTheDivisions) {
  struct Case {
    const char* what;
    int club, league;
    const char* change;
    bool offered;
  } cases[] = {
      {"Serie A2", 3, 1, "", true},
      {"Serie A2, in the play-offs", 3, 1, "UPDATE Squadre SET Raggiunto=1,Qualificata=1 WHERE Id=3", true},
      {"below Serie A2", 3, 1, "UPDATE Squadre SET Girone=3 WHERE Id=3", false},
      {"Serie A2, relegated", 3, 1, "UPDATE Squadre SET Raggiunto=-6,Qualificata=-1 WHERE Id=3", false},
      {"outside the six leagues", 5, 7, "", false},
  };
  DbExecute("UPDATE Staff SET Squadra=-9 WHERE Ruolo=1 AND Squadra=0 AND IdStaff>0");  // no coach competes
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DbExecute("DELETE FROM Obiettivi_Allenatori");
    DbExecute("DELETE FROM News");
    DbExecute("UPDATE Squadre SET Girone=2,Raggiunto=-3,Qualificata=0 WHERE Id=3");
    if (*c.change != '\0') DbExecute(c.change);
    SetToday(10, 5, 2003);
    JoblessApplicant(c.club, c.league, VacancyNextSeason, 0);
    SearchCoaches();
    EXPECT_EQ(VacancyInt("Utente1") == VacancyOffered, c.offered);
    EXPECT_EQ(Count("News WHERE Gruppo=5 AND Sezione=3"), c.offered ? 1 : 0);
  }
}

// An offer still unanswered when its club goes down lapses, whether the
// next day's search finds it first or the manager accepts it first: he stays
// without a club, can no longer get that job, and the message needs no answer.
TEST_F(CoachMarketWorld, AnOfferLapsesWhenItsClubGoesDown) {
  struct Case {
    const char* what;
    void (*next)();
  } cases[] = {
      {"the next day's search",
       [] {
         g_CurrentDate += 1;
         SearchCoaches();
       }},
      {"the manager accepts", [] { AnswerJobOffer(3, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DbExecute("DELETE FROM Obiettivi_Allenatori");
    DbExecute("DELETE FROM News");
    DbExecute("UPDATE Squadre SET Raggiunto=-3,Qualificata=0 WHERE Id=3");
    SetToday(10, 5, 2003);
    JoblessApplicant(3, 1, VacancyNextSeason, 0);
    SearchCoaches();
    ASSERT_EQ(VacancyInt("Utente1"), VacancyOffered);
    DbExecute("UPDATE Squadre SET Raggiunto=-6,Qualificata=-1 WHERE Id=3");  // relegated below Serie A2
    c.next();
    EXPECT_EQ(VacancyInt("Utente1"), VacancyBarred);
    EXPECT_EQ(VacancyInt("IdAssunto"), 0);
    EXPECT_EQ(Int("SELECT Futuro FROM Staff WHERE IdStaff=-1"), CoachWithoutClub);
    EXPECT_EQ(g_ManagerTeam[1], 0);
    EXPECT_EQ(Count("News WHERE Gruppo=5 AND Sezione=3 AND Sbloccata=0"), 0);
  }
}

TEST_F(CoachMarketWorld, NextSeasonSearchCommitsACoachAndHisClubLooksAhead) {
  SetToday(10, 1, 2003);
  DbExecute("UPDATE Staff SET Squadra=-9 WHERE IdStaff IN (21,22,23)");
  // Coach 13 of club 3 (Generale 60), settled for less than 180 days.
  DbExecute("UPDATE Staff SET InizioContratto=? WHERE IdStaff=13", Day(1, 10, 2002));
  DbExecute("UPDATE Staff SET Reputazione=80 WHERE IdStaff=13");
  DbExecute("UPDATE Staff SET Squadra=-9 WHERE IdStaff IN (12,14,15)");
  AddVacancy(2, 1, VacancyNextSeason, 88, g_CurrentDate);
  SearchCoaches();
  EXPECT_EQ(VacancyInt("IdAssunto", "IdSquadra=2"), 13);
  EXPECT_EQ(Int("SELECT Futuro FROM Staff WHERE IdStaff=13"), CoachSignedForNextSeason);
  EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=13"), 3) << "he joins on 1 July";
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=3 AND Tipo=2 AND IdUltimoAll=13"), 1);
  EXPECT_GE(Value("SELECT ProxUpdate FROM Obiettivi_Allenatori WHERE IdSquadra=3") - g_CurrentDate, 30);
}

// A caretaker signed in March stays to 1 July; his club looks for next season.
TEST_F(CoachMarketWorld, CaretakerHiredInMarch) {
  SetToday(5, 3, 2003);
  DbExecute("UPDATE Staff SET Squadra=0,Futuro=3 WHERE IdStaff=13");  // sacked
  DbExecute("UPDATE Squadre SET ProxUpdate=? WHERE Id=3", Day(10, 3, 2003));
  AddVacancy(3, 1, VacancyCaretaker, 60, g_CurrentDate, 0, 13);
  SearchCoaches();
  const int hired = Int("SELECT IdStaff FROM Staff WHERE Squadra=3 AND Ruolo=1");
  ASSERT_GT(hired, 20);
  EXPECT_EQ(Value("SELECT FineContratto FROM Staff WHERE IdStaff=" + std::to_string(hired)), Day(1, 7, 2003));
  EXPECT_EQ(Int("SELECT Futuro FROM Staff WHERE IdStaff=" + std::to_string(hired)), CoachLeavingAtSeasonEnd);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=3 AND Tipo=2 AND IdUltimoAll=13 AND IdAssunto=0"), 1);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE Tipo=3"), 0);
  EXPECT_EQ(Value("SELECT ProxUpdate FROM Squadre WHERE Id=3"), g_CurrentDate + 30);
  for (const char* column : {"FiduciaTIF", "FiduciaGIOC", "FiduciaDIR"}) {
    const int v = Int(std::string("SELECT ") + column + " FROM Squadre WHERE Id=3");
    EXPECT_GE(v, 70);
    EXPECT_LE(v, 84);
  }
  EXPECT_EQ(Count("News WHERE Gruppo=5 AND Sezione=2 AND Sottogruppo=3"), 1);
}

TEST_F(CoachMarketWorld, CaretakerLeavesAnExistingNextSeasonVacancyAlone) {
  SetToday(5, 3, 2003);
  AddVacancy(3, 1, VacancyNextSeason, 60, Day(1, 5, 2003));
  AddVacancy(3, 1, VacancyCaretaker, 60, g_CurrentDate, 0, 13);
  SearchCoaches();
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=3"), 1);
}

TEST_F(CoachMarketWorld, VacancyNowInJanuaryCallsTheBoardToMeetTheNewCoach) {
  SetToday(12, 1, 2003);
  DbExecute("UPDATE Staff SET Squadra=0,Futuro=3 WHERE IdStaff=13");
  AddVacancy(3, 1, VacancyNow, 60, g_CurrentDate, 0, 13);
  SearchCoaches();
  EXPECT_EQ(Int("SELECT CausaSummit FROM Squadre WHERE Id=3"), 2);
  const double wait = Value("SELECT DataSummit FROM Squadre WHERE Id=3") - g_CurrentDate;
  EXPECT_GE(wait, 3);
  EXPECT_LE(wait, 10);
  EXPECT_EQ(Value("SELECT FineContratto FROM Staff WHERE Squadra=3 AND Ruolo=1"), Day(1, 7, 2004));
}

// A club seeks one coach for next season: its coach let go in spring, then
// sacked, or signing elsewhere, leaves the search that stands.
TEST_F(CoachMarketWorld, AClubHoldsOneNextSeasonVacancy) {
  SetToday(10, 5, 2003);
  AddVacancy(3, 1, VacancyNextSeason, 60, Day(20, 5, 2003), 21, 13);
  PublishCoachVacancy(3, 1, VacancyNextSeason, 120000, 2, 60, 13, false);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=3"), 1);
  EXPECT_EQ(VacancyInt("IdAssunto"), 21);
}

// On 1 July each club ends with one head coach: club 3 signed coach 15 of
// club 5 (outside the six leagues), club 5 signed coach 22; club 5 is not
// filled as empty while its coach moves, whichever hiring comes first.
TEST_F(CoachMarketWorld, ASuccessorTakesThePlaceOfTheCoachWhoMoves) {
  for (const bool successorFirst : {false, true}) {
    SCOPED_TRACE(successorFirst);
    TearDown();
    SetUp();
    SetToday(1, 7, 2003);
    DbExecute("UPDATE Staff SET Futuro=1 WHERE IdStaff=13");
    DbExecute("UPDATE Staff SET Futuro=2 WHERE IdStaff IN (15,22)");
    if (successorFirst) AddVacancy(5, 7, VacancyNextSeason, 50, 0, 22, 15);
    AddVacancy(3, 1, VacancyNextSeason, 60, 0, 15, 13);
    if (!successorFirst) AddVacancy(5, 7, VacancyNextSeason, 50, 0, 22, 15);
    EvaluateSeasonPeople();
    EXPECT_EQ(Ints("SELECT IdStaff FROM Staff WHERE Ruolo=1 AND Squadra=3"), std::vector<int>{15});
    EXPECT_EQ(Ints("SELECT IdStaff FROM Staff WHERE Ruolo=1 AND Squadra=5"), std::vector<int>{22});
    EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=23"), 0) << "the best free coach stays free";
  }
}

// The board of a club whose coach for next season has signed renews nobody:
// on 1 July the successor alone takes the bench.
TEST_F(CoachMarketWorld, NoRenewalBesideASignedSuccessor) {
  SetToday(1, 5, 2003);
  DbExecute("UPDATE Staff SET Futuro=2 WHERE IdStaff=21");
  AddVacancy(3, 1, VacancyNextSeason, 60, 0, 21, 13);
  RenewCoachContracts(true);
  EXPECT_EQ(Value("SELECT FineContratto FROM Staff WHERE IdStaff=13"), Day(1, 7, 2003));
  EXPECT_EQ(Int("SELECT Stipendio FROM Staff WHERE IdStaff=13"), 100000) << "no raise";
  SetToday(1, 7, 2003);
  EvaluateSeasonPeople();
  EXPECT_EQ(Ints("SELECT IdStaff FROM Staff WHERE Ruolo=1 AND Squadra=3"), std::vector<int>{21});
}

// A manager's club takes no computer coach while he stays, and his board's
// renewal offer lapses once it has let him go: he leaves on 1 July as the
// desk said, and the coach it signed takes his bench.
TEST_F(CoachMarketWorld, AManagersClubHasOneHeadCoach) {
  SetToday(1, 7, 2003);
  DbExecute("UPDATE Staff SET Futuro=2 WHERE IdStaff=21");
  AddVacancy(1, 1, VacancyNextSeason, 60, 0, 21, 13);
  EvaluateSeasonPeople();
  EXPECT_EQ(Ints("SELECT IdStaff FROM Staff WHERE Ruolo=1 AND Squadra=1"), std::vector<int>{-1});
  EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=21"), 0);

  TearDown();
  SetUp();
  SetToday(1, 5, 2003);
  RenewCoachContracts(true);  // a trusting board: an offer
  ASSERT_EQ(Count("News WHERE Gruppo=5 AND Sezione=10 AND Sbloccata=0"), 1);
  SetToday(10, 5, 2003);
  SquadreRow15 club;
  BaseQueryText(7);
  club.Open(AppendQueryText("%s WHERE Id=1"));
  ManagerLeavesTeam(1, club, false);  // sacked in May: he stays to the season's end
  EXPECT_EQ(Count("News WHERE Gruppo=5 AND Sezione=10 AND Sbloccata=0"), 0);
  AnswerBoardRenewal(1, true);
  EXPECT_EQ(Value("SELECT FineContratto FROM Staff WHERE IdStaff=-1"), Day(1, 7, 2003));
  DbExecute("UPDATE Staff SET Futuro=2 WHERE IdStaff=21");
  DbExecute("UPDATE Obiettivi_Allenatori SET IdAssunto=21 WHERE IdSquadra=1");
  SetToday(1, 7, 2003);
  EvaluateSeasonPeople();
  EXPECT_EQ(g_ManagerTeam[1], 0);
  EXPECT_EQ(Ints("SELECT IdStaff FROM Staff WHERE Ruolo=1 AND Squadra=1"), std::vector<int>{21});
}

// The best free coach is a computer coach: a jobless manager's own Staff row
// is never seated at a club.
TEST_F(CoachMarketWorld, BestFreeCoachIsNeverAJoblessManager) {
  MakeManagerJobless(Day(1, 1, 2002), CoachWithoutClub);
  DbExecute("UPDATE Staff SET Reputazione=99 WHERE IdStaff=-1");
  DbExecute("UPDATE Staff SET Squadra=0 WHERE IdStaff=13");
  HireBestFreeCoach(3);
  EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=-1"), 0);
  EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=23"), 3);
  EXPECT_EQ(Int("SELECT Stipendio FROM Staff WHERE IdStaff=23"), 70000);
  EXPECT_EQ(Int("SELECT Futuro FROM Staff WHERE IdStaff=23"), CoachStaying);

  DbExecute("UPDATE Staff SET Squadra=-9 WHERE Squadra=0 AND IdStaff>0");
  HireBestFreeCoach(2);
  EXPECT_EQ(Count("Staff WHERE Squadra=2 AND Ruolo=1"), 1) << "nobody free: nothing happens";
}

// Only an empty bench is filled: not one whose coach is there, nor one whose
// coach for next season has signed.
TEST_F(CoachMarketWorld, BestFreeCoachFillsOnlyAnEmptyBench) {
  HireBestFreeCoach(3);
  EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=23"), 0);
  DbExecute("UPDATE Staff SET Squadra=0,Futuro=3 WHERE IdStaff=13");
  AddVacancy(3, 1, VacancyNextSeason, 60, 0, 12, 13);
  HireBestFreeCoach(3);
  EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=23"), 0);
  DbExecute("DELETE FROM Obiettivi_Allenatori");
  HireBestFreeCoach(3);
  EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=23"), 3);
}

}  // namespace
