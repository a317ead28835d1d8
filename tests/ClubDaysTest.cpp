// The clubs' calendar through the day loop's club part: what runs on which
// day and in what order.

#include "ClubTestWorld.h"
#include "club/ContractRenewals.h"
#include "common/ClubDays.h"

namespace {

class ClubDaysTest : public ClubTestWorld {
 protected:
  static int AddObjective(int g1, double review) {
    DbExecute(
        "INSERT INTO Obiettivi(IdSquadra,Ruolo,Status,Giocatore1,Avanzamento,EvScatenante,ProxUpdate) "
        "VALUES(2,1,2,?,0,1,?)",
        g1, review);
    return Int("SELECT MAX(Id) FROM Obiettivi");
  }
  // Club 2 can pay any wage this season.
  static void ClubCanPay() {
    DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,Bilancio) VALUES(2,0,?,100000000)", g_SeasonYear);
  }
  static int Approached(int objective) {
    return Int("SELECT COUNT(*) FROM Trattative WHERE IdObiettivo=" + std::to_string(objective));
  }
};

TEST_F(ClubDaysTest, ThirtiethOfJuneSettlesContractsBeforeTheNoticeAndStopsOnTheFirstOfJuly) {
  Today(28, 6, 2003);
  AddPlayer(100, 2, 1, 50, 2);
  DbExecute("UPDATE Giocatori SET Futuro=-1,FineContratto=? WHERE IdGiocatore=100", Date(1, 7, 2003));
  AddPlayer(501, 3, 1, 70, 2);
  const int objective = AddObjective(501, Date(30, 6, 2003));
  EXPECT_EQ(RunClubDays(10), 3);
  EXPECT_EQ(g_CurrentDate, Date(1, 7, 2003));
  const int released = Int("SELECT IdNews FROM News WHERE Gruppo=8 AND Sottogruppo IN (4,5)");
  const int notice = Int("SELECT IdNews FROM News WHERE Gruppo=5 AND Sezione=1003");
  EXPECT_LT(released, notice);
  EXPECT_EQ(Real("SELECT DataNews FROM News WHERE Sezione=1003"), Date(30, 6, 2003));
  EXPECT_EQ(Approached(objective), 0);  // the market rests in June
}

TEST_F(ClubDaysTest, NoNegotiationMovesOnTheThirtiethOfJune) {
  Today(30, 6, 2003);
  AddPlayer(501, 3, 1, 70, 2);
  const int deal = AddNegotiation(2, 3, 501, 92);
  DbExecute("UPDATE Trattative SET ProxUpdate=? WHERE Id=?", g_CurrentDate, deal);
  RunClubDays(1);
  EXPECT_EQ(Int("SELECT Progresso FROM Trattative WHERE Id=" + std::to_string(deal)), 92);
  EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=501"), 3);
}

// 31 March: the machines and the objectives first, then the window closes,
// then the purge.
TEST_F(ClubDaysTest, ThirtyFirstOfMarchRunsTheMarketThenClosesTheWindowThenPurges) {
  Today(31, 3, 2003);
  for (int i = 0; i < 8; ++i) AddPlayer(200 + i, 2, i % 5 + 1, 60, 2);
  for (int i = 0; i < 8; ++i) AddPlayer(300 + i, 3, i % 5 + 1, 60, 2);
  DbExecute("UPDATE Giocatori SET ProxUpdate=99999");  // no market review due
  // A deal the receiver has cleared: the sender's board makes it official today.
  const int cleared = AddNegotiation(2, 3, 300, 91);
  DbExecute("UPDATE Trattative SET ProxUpdate=? WHERE Id=?", g_CurrentDate, cleared);
  DbExecute(
      "INSERT INTO "
      "TrattativeContratti(IdTrattativa,IdGiocatore,IdSquadra,IdSquadraAttuale,Progresso,Stipendio,"
      "Anni) VALUES(?,300,2,3,100,1000,2)",
      cleared);
  const int open = AddNegotiation(3, 2, 201, 1);
  const int failedRenewal = AddNegotiation(2, 2, 202, 93, 0, 0, 3);
  const int objective = AddObjective(301, g_CurrentDate);
  RunClubDays(1);
  EXPECT_EQ(Int("SELECT Progresso FROM Trattative WHERE Id=" + std::to_string(cleared)), 92);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM TrattativeContratti WHERE IdGiocatore=300"), 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Trattative WHERE Id IN (" + std::to_string(open) + "," +
                std::to_string(failedRenewal) + ")"),
            0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Trattative WHERE IdObiettivo=" + std::to_string(objective)), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Obiettivi"), 0);
  EXPECT_EQ(Real("SELECT DataNews FROM News WHERE Sezione=1002"), Date(31, 3, 2003));
  // The official deal waits through the market's rest and is carried out in July.
  RunClubDays(1);
  EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=300"), 3);
  Today(1, 7, 2003);
  RunClubDays(1);
  EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=300"), 2);
}

TEST_F(ClubDaysTest, ANegotiationDroppedByItsFulfilledObjectiveIsPurgedTheSameDay) {
  AddPlayer(501, 3, 1, 70, 2);
  AddPlayer(502, 4, 1, 70, 2);
  const int objective = AddObjective(501, g_CurrentDate + 30);
  AddNegotiation(2, 3, 501, 100, objective, 1);
  const int other = AddNegotiation(2, 4, 502, 1, objective, 2);
  DbExecute("UPDATE Trattative SET ProxUpdate=? WHERE Id=?", g_CurrentDate + 5, other);
  RunClubDays(1);
  EXPECT_EQ(Int("SELECT Avanzamento FROM Obiettivi"), 100);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Trattative WHERE Id=" + std::to_string(other)), 0);
}

TEST_F(ClubDaysTest, FirstOfFebruaryDrawsDecisionDaysAndDecidesNobody) {
  Today(1, 2, 2003);
  AddPlayer(100, 2, 1, 50, 2);
  DbExecute("UPDATE Giocatori SET FineContratto=? WHERE IdGiocatore=100", Date(1, 7, 2003));
  RunClubDays(1);
  EXPECT_GE(Real("SELECT ProxUpdate FROM Giocatori WHERE IdGiocatore=100"), Date(6, 2, 2003));
  EXPECT_EQ(Int("SELECT Futuro FROM Giocatori WHERE IdGiocatore=100"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News WHERE Gruppo=8"), 0);
}

TEST_F(ClubDaysTest, TwentyFourthOfMarchAddsANoticeToAnOrdinaryMarketDay) {
  Today(24, 3, 2003);
  ClubCanPay();
  AddPlayer(501, 3, 1, 70, 2);
  AddPlayer(601, 3, 1, 40);  // club 3 keeps a playmaker when it sells him
  const int objective = AddObjective(501, Date(24, 3, 2003));
  RunClubDays(1);
  EXPECT_EQ(Approached(objective), 1);
  EXPECT_EQ(Real("SELECT DataNews FROM News WHERE Sezione=1001"), Date(24, 3, 2003));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News WHERE Sezione IN (1002,1003)"), 0);
}

TEST_F(ClubDaysTest, AJuneDayRunsNoMarketAndNoRenewals) {
  Today(10, 6, 2003);
  AddPlayer(501, 3, 1, 70, 2);
  const int objective = AddObjective(501, Date(10, 6, 2003));
  AddPlayer(100, 2, 1, 50, 2);
  DbExecute("UPDATE Giocatori SET FineContratto=?,ProxUpdate=? WHERE IdGiocatore=100", Date(1, 7, 2003),
            Date(11, 6, 2003));
  RunClubDays(1);
  EXPECT_EQ(Approached(objective), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News WHERE Gruppo=8"), 0);
}

TEST_F(ClubDaysTest, AScoutingAssignmentStartingOnItsStepDayMakesOneStep) {
  DbExecute("INSERT INTO Staff(IdStaff,Nome,Cognome,Ruolo,Squadra) VALUES(31,'S','Uno',8,1)");
  DbExecute(
      "INSERT INTO Scouting(IdScout,TipoRicerca,Ruolo,DataInizio,DataProx,DataFine) VALUES(31,0,1,?,?,?)",
      g_CurrentDate, g_CurrentDate, g_CurrentDate + 60);
  RunClubDays(1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News WHERE Gruppo=3"), 1);
}

TEST_F(ClubDaysTest, BoardMeetingsComeBeforeTheMarket) {
  // The first objective of a meeting can be due the same day: it is pursued that day.
  AddPlayer(501, 3, 1, 70, 2);
  DbExecute("UPDATE Giocatori SET ProxUpdate=99999");  // his market review is not due
  int dueToday = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    DbExecute("DELETE FROM Obiettivi");
    DbExecute("DELETE FROM Trattative");
    DbExecute("DELETE FROM TrattativeContratti");
    Today(15, 9, 2002);
    DbExecute("UPDATE Squadre SET DataSummit=?,CausaSummit=1 WHERE Id=2", g_CurrentDate);
    GameSrand(seed);
    ResetMarketDayCaches();
    RunClubDays(1);
    const std::string due = std::to_string(g_CurrentDate - 1);
    if (Int("SELECT COUNT(*) FROM Obiettivi WHERE Giocatore1<>0 AND ProxUpdate=" + due) == 0) continue;
    ++dueToday;
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Obiettivi WHERE Giocatore1<>0 AND ProxUpdate=" + due +
                  " AND Avanzamento=0"),
              0);
  }
  EXPECT_GT(dueToday, 0);
}

TEST_F(ClubDaysTest, AClubShortOfACentreSignsTheFreeAgentRated75) {
  // Club 2: two players a role rated 72 but no centre. Club 3 could sell its
  // centre, a starter in band too; a centre rated 55 is also free.
  ClubCanPay();
  for (int role = 1; role <= 4; ++role) {
    AddPlayer(100 + 2 * role, 2, role, 72, 2);
    AddPlayer(101 + 2 * role, 2, role, 72, 4);
  }
  AddPlayer(300, 3, 5, 75, 2);
  for (int k = 1; k <= 8; ++k) AddPlayer(300 + k, 3, 1 + k % 4, 70);
  AddPlayer(700, 0, 5, 75, 0, 26);
  AddPlayer(701, 0, 5, 55, 0, 26);
  // A player of fair demands: his request, 500,000 or so, is the club's to pay.
  DbExecute("UPDATE Giocatori SET Ambizione=75,Flessibilita=75 WHERE IdGiocatore IN (300,700,701)");
  // A club of fair means, whose balance is no more than two years of its
  // wages: with money to spare it would hunt a title contender's centre.
  DbExecute("UPDATE Giocatori SET Stipendio=500000 WHERE IdSquadra=2");
  DbExecute("UPDATE Finanze SET Bilancio=8000000 WHERE IdSquadra=2");
  DbExecute("UPDATE Squadre SET DataSummit=?,CausaSummit=1 WHERE Id=2", g_CurrentDate);
  RunClubDays(30);
  EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=700"), 2);
  // Its first signing is the free agent. (Club 3, which signs the centre
  // rated 55 meanwhile, may later sell it one of its two centres.)
  EXPECT_EQ(
      Int("SELECT RIC1 FROM Trattative WHERE Mittente=2 AND Progresso=100 ORDER BY LastUpdate, Id LIMIT 1"),
      700);
  EXPECT_GT(Int("SELECT Stipendio FROM Giocatori WHERE IdGiocatore=700"), 0);
}

TEST_F(ClubDaysTest, AClubCrowdedInARoleLetsItsWeakestGoOnAMarketDay) {
  // Club 2: five guards in eleven, 101 the weakest; nobody free to sign.
  for (int k = 1; k <= 5; ++k) AddPlayer(100 + k, 2, 2, 60 + k, 2);
  const int others[] = {1, 3, 4, 5, 1, 3};
  for (int k = 0; k < 6; ++k) AddPlayer(110 + k, 2, others[k], 70, 2);
  DbExecute("UPDATE Giocatori SET ProxUpdate=99999");  // no market review is due
  RunClubDays(1);
  EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=101"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=2 AND Ruolo=2"), 4);
}

}  // namespace
