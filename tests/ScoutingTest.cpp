// Scouting assignments step by step, the head coaches' lists and the
// managers' favourites.

#include <string>

#include "MarketTestWorld.h"
#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "market/ManagerShortlist.h"
#include "market/Scouting.h"
#include "market/Shortlists.h"

namespace {

class ScoutingTest : public MarketTestWorld {
 protected:
  static constexpr int kScout = 50;  // a scout of the manager's club
  static constexpr int kCoach = 60;  // the head coach of club 3

  void SetUp() override {
    MarketTestWorld::SetUp();
    // A scout who rates every strong, promising player 4 or more.
    DbExecute(
        "INSERT INTO Staff(IdStaff,Nome,Cognome,Ruolo,Squadra,TalentScouting,Valutazione) VALUES"
        "(?,'Piero','Sala',8,?,100,100)",
        kScout, kManagerClub);
  }

  // Players of role 1 with Generale 90 and Potenziale 20: `perClub` for each
  // club of the list, ids club * 100 + k.
  static void AddStrongPlayers(std::initializer_list<int> clubs, int perClub) {
    for (int club : clubs) {
      for (int k = 1; k <= perClub; ++k) {
        const int id = club * 100 + k;
        AddPlayer(id, club, 1, 90);
        DbExecute("UPDATE Giocatori SET Potenziale=20 WHERE IdGiocatore=?", id);
      }
    }
  }

  // Runs the step due today, as the clubs' daily jobs do.
  static void RunDueStep() {
    char today[11];
    DateToText(today, g_CurrentDate);
    char when[16];
    std::snprintf(when, sizeof when, "%d/%d/%d", int(DateQuery(today, DateQueryMonth)),
                  int(DateQuery(today, DateQueryDay)), int(DateQuery(today, DateQueryYear)));
    ScoutingRow8 search;
    BaseQueryText(3);
    search.Open(AppendQueryText("%s WHERE DataProx=#%s# OR DataInizio=#%s#", when, when));
    ASSERT_FALSE(search.Eof());
    RunScoutingAssignment(search);
  }

  static std::string Search() {
    return One(
        "SELECT IdInizio||','||CAST(DataProx AS INTEGER)||','||CAST(DataFine AS INTEGER)||','||Trovati "
        "FROM Scouting");
  }
  static std::string ScoutList() {
    return One(
        "SELECT GROUP_CONCAT(IDGiocatore||':'||Qualita,' ') FROM (SELECT * FROM Shortlist WHERE "
        "IdAllenatore=50 ORDER BY IDGiocatore)");
  }
  static std::string Reports() {
    return One("SELECT GROUP_CONCAT(Sottogruppo||':'||Sezione,' ') FROM News WHERE Gruppo=3 AND Utente=1");
  }
};

TEST_F(ScoutingTest, ALeagueSearchReportsScansFourClubsAWeekAndEnds) {
  // League 1 holds clubs 1 and 2; four more league-1 clubs for the search.
  DbExecute(
      "INSERT INTO Squadre(Id,Nome,IdCampionato,Girone) VALUES(6,'A',1,1),(7,'B',1,1),(8,'C',1,2),"
      "(9,'D',1,2)");
  AddStrongPlayers({1, 2, 6, 7, 8, 9}, 2);
  AddPlayer(250, 2, 3, 90);  // another role
  const int day = int(g_CurrentDate);
  const std::vector<int> draws = UpcomingDraws(4, 1);
  EXPECT_TRUE(StartScoutingAssignment(kScout, 1, 1, false));
  EXPECT_EQ(Real("SELECT DataInizio FROM Scouting"), day + 1);
  const int firstScan = int(Real("SELECT DataProx FROM Scouting"));
  EXPECT_EQ(firstScan, day + 4 + draws[0] % 5);

  g_CurrentDate = day + 1;
  RunDueStep();
  EXPECT_EQ(Reports(), "1:1");
  EXPECT_EQ(ScoutList(), "");

  g_CurrentDate = firstScan;
  RunDueStep();
  EXPECT_EQ(Search(), "8," + std::to_string(firstScan + 7) + ",0,8");
  EXPECT_EQ(ScoutList(), "101:6 102:6 201:6 202:6 601:6 602:6 701:6 702:6");

  g_CurrentDate = firstScan + 7;
  RunDueStep();
  EXPECT_EQ(Search(), "0,0," + std::to_string(firstScan + 7) + ",12");
  EXPECT_EQ(Reports(), "1:1 2:1 3:1");
}

TEST_F(ScoutingTest, AFreeAgentSearchScansTwentyFivePlayers) {
  for (int k = 1; k <= 30; ++k) {
    AddPlayer(1000 + k, 0, 2, 90);
    DbExecute("UPDATE Giocatori SET Potenziale=20 WHERE IdGiocatore=?", 1000 + k);
  }
  StartScoutingAssignment(kScout, ScoutFreeAgents, 2, false);
  // The step a week later would fall on the season's scheduling day, which
  // the day loop cuts short: it comes a day later.
  const double schedulingDay = SeasonStartDate(DateSerialFromParts(1, 8, 2003)) - 22;
  g_CurrentDate = schedulingDay - 7;
  DbExecute("UPDATE Scouting SET DataInizio=?, DataProx=?", g_CurrentDate - 5, g_CurrentDate);
  RunDueStep();
  EXPECT_EQ(Real("SELECT DataProx FROM Scouting"), schedulingDay + 1);
  EXPECT_EQ(Int("SELECT IdInizio FROM Scouting"), 1026);
  EXPECT_EQ(Int("SELECT Trovati FROM Scouting"), 25);
  EXPECT_EQ(Reports(), "2:1");
}

TEST_F(ScoutingTest, ASearchWithNobodyLeftEndsAtOnce) {
  StartScoutingAssignment(kScout, ScoutAbroad, 5, false);
  g_CurrentDate = Real("SELECT DataProx FROM Scouting");
  RunDueStep();
  EXPECT_EQ(Search(), "0,0," + std::to_string(int(g_CurrentDate)) + ",0");
  EXPECT_EQ(Reports(), "3:1");
}

TEST_F(ScoutingTest, ANewAssignmentOrARecallClearsTheOldOne) {
  StartScoutingAssignment(kScout, 2, 3, false);
  DbExecute("INSERT INTO Shortlist(IdAllenatore,IDGiocatore,Qualita) VALUES(50,1,6),(50,2,3),(51,3,6)");
  StartScoutingAssignment(kScout, 2, 3, false);
  EXPECT_EQ(ScoutList(), "");
  EXPECT_EQ(One("SELECT TipoRicerca||','||Ruolo||','||Trovati FROM Scouting"), "2,3,0");
  StartScoutingAssignment(kScout, 3, 4, false);
  EXPECT_EQ(One("SELECT COUNT(*)||','||TipoRicerca FROM Scouting"), "1,3");
  EXPECT_TRUE(StartScoutingAssignment(kScout, 0, 0, true));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Scouting"), 0);
  EXPECT_TRUE(StartScoutingAssignment(kScout, 0, 0, true));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Scouting"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Shortlist WHERE IdAllenatore=51"), 1);
}

TEST_F(ScoutingTest, ACoachListsHisPupilsAndHisClubsBand) {
  // Club 4 has Gradofin 5: its coach looks at Generale 41 to 79.
  DbExecute("UPDATE Squadre SET GradoFin=5 WHERE Id=4");
  DbExecute(
      "INSERT INTO Staff(IdStaff,Nome,Cognome,Ruolo,Squadra,TalentScouting,Valutazione,Conoscenza,"
      "Pupillo1,Pupillo3) VALUES(?,'Ugo','Neri',1,4,150,100,200,9001,9002)",
      kCoach);
  AddPlayer(9001, 3, 1, 20);
  AddPlayer(9002, 0, 1, 95);
  int id = 2000;
  for (int g : {95, 80, 79, 78, 77, 76, 75, 74, 73, 72, 71, 70, 69, 68, 67, 66, 65, 64, 63, 62, 41, 40}) {
    AddPlayer(++id, 3, 2, g);
    DbExecute("UPDATE Giocatori SET Potenziale=30 WHERE IdGiocatore=?", id);
  }
  AddPlayer(8100, 3, 2, 70);  // a youngster of the generated pool: never looked at
  FillCoachShortlists(kCoach);
  EXPECT_EQ(One("SELECT GROUP_CONCAT(IDGiocatore,' ') FROM Shortlist WHERE Qualita=10"), "9001 9002");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Shortlist WHERE Qualita<10"), 15);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Shortlist WHERE Qualita<3 OR (Qualita>6 AND Qualita<>10)"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Shortlist JOIN Giocatori USING(IdGiocatore) WHERE Qualita<10 AND "
                "(Generale<41 OR Generale>79 OR IdGiocatore=8100)"),
            0);
  // Best first: the fifteen strongest of the band (all rated high enough).
  EXPECT_EQ(Int("SELECT MIN(Generale) FROM Shortlist JOIN Giocatori USING(IdGiocatore) WHERE Qualita<10"),
            65);
  EXPECT_EQ(Int("SELECT COUNT(DISTINCT IdAllenatore) FROM Shortlist"), 1);
}

TEST_F(ScoutingTest, EveryCoachListsTheBandOfHisOwnClubStrongestFirst) {
  // Club 4 (Gradofin 5) looks at Generale 41 to 79, club 5 (Gradofin 15) at
  // 29 and below; both coaches know and rate high every player they look at.
  DbExecute("UPDATE Squadre SET GradoFin=5 WHERE Id=4");
  DbExecute("UPDATE Squadre SET GradoFin=15 WHERE Id=5");
  DbExecute(
      "INSERT INTO Staff(IdStaff,Nome,Cognome,Ruolo,Squadra,TalentScouting,Valutazione,Conoscenza) VALUES"
      "(60,'Ugo','Neri',1,4,150,100,200),(61,'Rino','Gatti',1,5,150,100,200)");
  const int players[][3] = {{2001, 60, 30}, {2002, 79, 20}, {2003, 25, 30}, {2004, 41, 30}, {2005, 95, 30},
                            {2006, 79, 30}, {2007, 29, 30}, {2008, 40, 30}, {2009, 10, 30}, {2010, 70, 30}};
  for (const auto& p : players) {
    AddPlayer(p[0], 3, 2, p[1]);
    DbExecute("UPDATE Giocatori SET Potenziale=? WHERE IdGiocatore=?", p[2], p[0]);
  }
  FillCoachShortlists(0);
  const auto listed = [](int coach) {
    return One(
        "SELECT GROUP_CONCAT(IDGiocatore,' ') FROM (SELECT IDGiocatore FROM Shortlist WHERE "
        "IdAllenatore=" +
        std::to_string(coach) + " ORDER BY rowid)");
  };
  // Generale down, then Potenziale down.
  EXPECT_EQ(listed(60), "2006 2002 2010 2001 2004");
  EXPECT_EQ(listed(61), "2007 2003 2009");
}

TEST_F(ScoutingTest, AFavouriteAddedTodayIsSeenTomorrow) {
  AddPlayer(301, kForeignClub, 1, 70);
  EXPECT_FALSE(IsOnManagerShortlist(1, 301));
  AddToShortlist(-1, 301, kFavouriteGrade);
  AddToShortlist(-1, 301, kFavouriteGrade);
  EXPECT_FALSE(IsOnManagerShortlist(1, 301));
  g_CurrentDate += 1;
  EXPECT_TRUE(IsOnManagerShortlist(1, 301));
  // Removing a favourite takes every copy; negative-only keeps grades of 0.
  RemoveFromShortlist(-1, 301, true);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Shortlist"), 2);
  RemoveFromShortlist(-1, 301, false);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Shortlist"), 0);
}

}  // namespace
