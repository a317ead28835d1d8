// The human manager's career: resigning, applying, answering offers.

#include <gtest/gtest.h>

#include <string>

#include "CareerTestWorld.h"
#include "club/CoachCareer.h"
#include "club/ManagerCareer.h"

namespace {

// Tests what becomes of manager 1 when he resigns, applies elsewhere, or answers a club's offer or
// his own board's renewal. The fixture adds his rows at club 1 to the base world. A test then sets
// the date and the trust, president or vacancy rows that steer the outcome, makes the career call,
// and reads back the database and the g_Manager globals. The date has to be set before vacancies
// are added, because they are stamped with g_CurrentDate. Staff row -1 is his own record.
class ManagerCareerWorld : public CareerWorld {
 protected:
  void SetUp() override {
    CareerWorld::SetUp();
    // His per-club rows at club 1 and a pending fixture.
    DbExecute("INSERT INTO StatoGiocatori (IdGiocatore,Utente) VALUES (501,1)");
    DbExecute("INSERT INTO Impegni_utente (Id,Giornata) VALUES (1,9)");
  }
  // Returns the query text and not a value, so the caller picks the reader: Int for ids and money,
  // Value for dates.
  static std::string Staff(const char* column, int id) {
    return std::string("SELECT ") + column + " FROM Staff WHERE IdStaff=" + std::to_string(id);
  }
  static std::string Club(const char* column, int id) {
    return std::string("SELECT ") + column + " FROM Squadre WHERE Id=" + std::to_string(id);
  }
  // Reads where manager 1 stands with a vacancy, as one of the Vacancy states. The type is needed
  // besides the club, since a club can hold a caretaker's and a next-season vacancy at once.
  static int State(int club, int type) {
    return Int("SELECT Utente1 FROM Obiettivi_Allenatori WHERE IdSquadra=" + std::to_string(club) +
               " AND Tipo=" + std::to_string(type));
  }
};

TEST_F(ManagerCareerWorld, ResignationOpensAVacancyByTheMonth) {
  struct Case {
    int month, year, type;
  } cases[] = {{5, 2003, VacancyCaretaker},
               {3, 2003, VacancyCaretaker},
               {10, 2002, VacancyNow},
               {2, 2003, VacancyNow}};
  // Each pass has to employ him again, because LeaveTeam clears his club and salary. With the day
  // held at the 12th, February still gives VacancyNow and March gives VacancyCaretaker, so the
  // switch lies between those two dates.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month);
    DbExecute("DELETE FROM Obiettivi_Allenatori");
    DbExecute("DELETE FROM News");
    DbExecute("UPDATE Utenti SET Squadra=1");
    DbExecute("UPDATE Staff SET Squadra=1,Futuro=0,Stipendio=300000 WHERE IdStaff=-1");
    g_ManagerTeam[1] = 1;
    g_ManagerLeague[1] = 1;
    SetToday(12, c.month, c.year);
    LeaveTeam(1);
    EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=1 AND IdUltimoAll=-1 AND Utente1=-1 AND Tipo=" +
                    std::to_string(c.type)),
              1);
    // The filtered count alone would miss a second vacancy of another type or club.
    EXPECT_EQ(Count("Obiettivi_Allenatori"), 1);
    EXPECT_EQ(Count("News WHERE Sezione=0 AND Utente=1 AND Sottogruppo=" + std::to_string(c.type)), 1);
  }
  // From here the checks see the state after the last pass, February 2003. The row of player 501
  // and the fixture of matchday 9 are seeded once, in SetUp, and not again in the loop.
  EXPECT_EQ(Int(Staff("Futuro", -1)), CoachWithoutClub);
  EXPECT_EQ(Int(Staff("Squadra", -1)), 0);
  EXPECT_EQ(Int(Staff("Stipendio", -1)), 0);
  EXPECT_EQ(Int("SELECT Squadra FROM Utenti"), 0);
  EXPECT_STREQ(g_ManagerTeamName[1], "<Nessuna Squadra>");
  EXPECT_EQ(Count("StatoGiocatori WHERE Utente=1"), 0);
  EXPECT_EQ(Count("Impegni_utente"), 0);
}

TEST_F(ManagerCareerWorld, RelaxedPresidentLetsAnApplicationToALowerDivisionPass) {
  DbExecute("UPDATE Staff SET Flessibilita=80 WHERE IdStaff=41");
  ReactToJobApplication(3);  // Aquile play in Serie A2
  EXPECT_EQ(Count("News WHERE Sezione=14 AND IdAssociato=1"), 1);
  EXPECT_EQ(Int(Club("FiduciaDIR", 1)) + Int(Club("FiduciaTIF", 1)) + Int(Club("FiduciaGIOC", 1)), 240);
}

TEST_F(ManagerCareerWorld, RelaxedPresidentLetsHimAimMuchHigher) {
  DbExecute("UPDATE Staff SET Flessibilita=80 WHERE IdStaff=41");
  DbExecute("UPDATE Squadre SET Generale=90 WHERE Id=2");
  ReactToJobApplication(2);
  EXPECT_EQ(Count("News WHERE Sezione=14 AND IdAssociato=2"), 1);
}

// A strict president (0): C at most 20, so the heavy reaction never comes,
// and the lighter one never leaves a value below 30.
TEST_F(ManagerCareerWorld, LighterReactionsStopAt30) {
  DbExecute("UPDATE Staff SET Flessibilita=0 WHERE IdStaff=41");
  int reactions = 0;
  // The reaction varies with the seed, so 30 pinned seeds give a repeatable sample. Trust returns
  // to 35 on each pass, which leaves room for a drop of at most 5 above the floor of 30.
  for (unsigned seed = 1; seed <= 30; ++seed) {
    Pin(seed);
    DbExecute("UPDATE Squadre SET FiduciaDIR=35,FiduciaTIF=35,FiduciaGIOC=35 WHERE Id=1");
    ReactToJobApplication(2);
    EXPECT_GE(Int(Club("FiduciaTIF", 1)), 30);
    EXPECT_GE(Int(Club("FiduciaGIOC", 1)), 30);
    EXPECT_EQ(Int(Club("FiduciaDIR", 1)), 35) << "C never tops 80";
    // The comparison adds 1 when FiduciaTIF fell. Without this count, a run in which nothing
    // happened would pass the floor checks too.
    reactions += Int(Club("FiduciaTIF", 1)) < 35;
  }
  EXPECT_GT(reactions, 0);
  EXPECT_EQ(Count("News WHERE Sezione=11"), 0);
  EXPECT_GT(Count("News WHERE Sezione=12 AND IdAssociato=1"), 0);
  EXPECT_GT(Count("News WHERE Sezione=13 AND IdAssociato=2"), 0);
}

TEST_F(ManagerCareerWorld, NoClubNoReaction) {
  MakeManagerJobless(Day(1, 1, 2002), CoachWithoutClub);
  ReactToJobApplication(2);
  EXPECT_EQ(Count("News"), 0);
}

// Accepting a job now while employed: he moves with his rows, budget, month
// accounts and fixtures; the club he walks out of gets a vacancy.
TEST_F(ManagerCareerWorld, AcceptedOfferWhileEmployedMovesHimToTheNewClub) {
  SetToday(12, 11, 2002);
  DbExecute("UPDATE Staff SET Squadra=0,Futuro=3 WHERE IdStaff=12");
  // This date is there to be overwritten: taking the job moves it to today plus 30, which is 12
  // December.
  DbExecute("UPDATE Squadre SET ProxUpdate=? WHERE Id=2", Day(20, 11, 2002));
  DbExecute(
      "INSERT INTO Giocatori (IdGiocatore,Nome,Cognome,IdSquadra,Stipendio) VALUES (601,'A','B',2,1000)");
  AddVacancy(2, 1, VacancyNow, 70, g_CurrentDate, 0, 12, VacancyOffered);
  AddVacancy(4, 2, VacancyNextSeason, 70, g_CurrentDate, 0, 14, VacancyOffered);
  // Three of the five messages belong to manager 1 and two to manager 2. The later count of
  // exactly 3 with Sbloccata set shows that his old messages are closed, while those the call
  // itself adds stay without the flag.
  DbExecute(
      "INSERT INTO News (Utente,TipoNews,Gruppo,Sottogruppo,Sezione,Idform,IdAssociato) VALUES "
      "(1,1,5,1,3,5,2),(1,1,5,2,3,5,4),(2,1,5,1,3,5,9),(1,1,5,0,10,6,1),(2,1,5,0,10,6,3)");
  AnswerJobOffer(2, true);

  EXPECT_EQ(g_ManagerTeam[1], 2);
  EXPECT_EQ(g_ManagerLeague[1], 1);
  EXPECT_STREQ(g_ManagerTeamName[1], "Olimpia");
  EXPECT_EQ(Int("SELECT Squadra FROM Utenti"), 2);
  EXPECT_EQ(Int(Staff("Squadra", -1)), 2);
  EXPECT_EQ(Int(Staff("Stipendio", -1)), 100000);
  EXPECT_EQ(Value(Staff("FineContratto", -1)), Day(1, 7, 2004));
  EXPECT_EQ(Value(Staff("InizioContratto", -1)), g_CurrentDate);
  EXPECT_EQ(Value(Club("ProxUpdate", 2)), g_CurrentDate + 30);
  // Player 501 stands for the old squad and 601 for the new one, so the pair shows the condition
  // rows being exchanged, not merely added.
  EXPECT_EQ(Count("StatoGiocatori WHERE Utente=1 AND IdGiocatore=501"), 0);
  EXPECT_EQ(Count("StatoGiocatori WHERE Utente=1 AND IdGiocatore=601"), 1);
  EXPECT_EQ(Count("Impegni_utente WHERE Giornata=9"), 0);
  EXPECT_EQ(Count("Finanze WHERE IdSquadra=2 AND Mese=11 AND Anno=2002"), 1);
  EXPECT_GT(Count("News WHERE Gruppo=7 AND Utente=1"), 0) << "the new club's budget";
  EXPECT_EQ(Count("News WHERE Sezione=2 AND Sottogruppo=1 AND Utente=1 AND IdAssociato=2"), 1);
  // Club 1 is left with a vacancy, as a resignation leaves it.
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=1 AND Tipo=1 AND Utente1=-1"), 1);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=2"), 0);
  // The other offer lapses; only his own messages count as answered.
  EXPECT_EQ(State(4, VacancyNextSeason), VacancyBarred);
  EXPECT_EQ(Value("SELECT ProxUpdate FROM Obiettivi_Allenatori WHERE IdSquadra=4"), g_CurrentDate + 1);
  EXPECT_EQ(Count("News WHERE Utente=1 AND Sbloccata<>0"), 3);
  EXPECT_EQ(Count("News WHERE Utente=2 AND Sbloccata<>0"), 0);
}

// Signing for next season leaves a caretaker's offer standing; the club he
// leaves in the summer looks ahead too.
TEST_F(ManagerCareerWorld, NextSeasonOfferCommitsHimAndLeavesACaretakerOffer) {
  SetToday(12, 2, 2003);
  AddVacancy(2, 1, VacancyNextSeason, 70, g_CurrentDate, 0, 12, VacancyOffered);
  AddVacancy(3, 1, VacancyCaretaker, 70, g_CurrentDate, 0, 13, VacancyOffered);
  AddVacancy(4, 2, VacancyNow, 70, g_CurrentDate, 0, 14, VacancyOffered);
  AnswerJobOffer(2, true);
  // A next-season job keeps its vacancy row and records his staff id in it, whereas an immediate
  // one deletes the row and moves him at once. He therefore still belongs to club 1 below.
  EXPECT_EQ(Int("SELECT IdAssunto FROM Obiettivi_Allenatori WHERE IdSquadra=2"), -1);
  EXPECT_EQ(Int(Staff("Futuro", -1)), CoachSignedForNextSeason);
  EXPECT_EQ(Int(Staff("Squadra", -1)), 1);
  EXPECT_EQ(State(3, VacancyCaretaker), VacancyOffered);
  EXPECT_EQ(State(4, VacancyNow), VacancyBarred);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=1 AND Tipo=2 AND Utente1=-1"), 1);
  EXPECT_EQ(Count("News WHERE Sezione=2 AND Sottogruppo=2 AND IdAssociato=2"), 1);
}

// The club holds a caretaker's job and a next-season job; he answers the
// one offered to him.
TEST_F(ManagerCareerWorld, AnswerGoesToTheVacancyOfferedToHim) {
  SetToday(12, 3, 2003);
  AddVacancy(2, 1, VacancyCaretaker, 70, g_CurrentDate, 0, 12, VacancyNoContact);
  AddVacancy(2, 1, VacancyNextSeason, 70, g_CurrentDate, 0, 12, VacancyOffered);
  AnswerJobOffer(2, false);
  EXPECT_EQ(State(2, VacancyCaretaker), VacancyNoContact);
  EXPECT_EQ(State(2, VacancyNextSeason), VacancyBarred);
  const double wait = Value("SELECT ProxUpdate FROM Obiettivi_Allenatori WHERE Tipo=2") - g_CurrentDate;
  EXPECT_GE(wait, 1);
  EXPECT_LE(wait, 4);
  EXPECT_EQ(Count("News WHERE Sezione=4 AND Sottogruppo=2 AND IdAssociato=2"), 1);

  AnswerJobOffer(2, true);  // nothing left offered to him
  EXPECT_EQ(Int(Staff("Futuro", -1)), CoachStaying);
  // Both vacancies must survive: the refused one is barred, not deleted, and the second answer
  // finds no row in state VacancyOffered to act on.
  EXPECT_EQ(Count("Obiettivi_Allenatori"), 2);
}

TEST_F(ManagerCareerWorld, AcceptedRenewalWithATrustingBoard) {
  AddCareerTemplate(0, 9, "[SOLDI]/[ANNI]");
  SetToday(12, 1, 2003);
  DbExecute("UPDATE Squadre SET FiduciaDIR=90 WHERE Id=1");
  AnswerBoardRenewal(1, true);
  EXPECT_EQ(Value(Staff("FineContratto", -1)), Day(1, 7, 2006));
  // The old salary was 300000, so the raise of 45000 is 15 percent.
  EXPECT_EQ(Int(Staff("Stipendio", -1)), 345000);
  // Byte 0x80 is the euro sign in code page 1252. The space after it also ends the hex escape,
  // which would otherwise take in the digits that follow.
  EXPECT_EQ(Text("SELECT Testo FROM News WHERE Sezione=9 AND Utente=1"), "\x80 345.000/3");
  // The raise of 45,000 a year is paid for the 170 days left of the season
  // out of the money available.
  EXPECT_EQ(Int("SELECT BudgetDisp FROM Finanze WHERE IdSquadra=1"), -45000 * 170 / 365);
}

TEST_F(ManagerCareerWorld, RefusedRenewalAcceptedByAStrictPresident) {
  SetToday(12, 1, 2003);
  DbExecute("UPDATE Staff SET Flessibilita=0 WHERE IdStaff=41");
  AnswerBoardRenewal(1, false);
  EXPECT_EQ(Int(Staff("Futuro", -1)), CoachLeavingAtSeasonEnd);
  EXPECT_EQ(Count("Obiettivi_Allenatori WHERE IdSquadra=1 AND Tipo=2 AND Utente1=-1"), 1);
  const double wait = Value("SELECT ProxUpdate FROM Obiettivi_Allenatori") - g_CurrentDate;
  EXPECT_LE(wait, 11) << "not deferred";
  EXPECT_EQ(Count("News WHERE Sezione=1 AND Sottogruppo=2 AND Utente=1"), 1);
}

}  // namespace
