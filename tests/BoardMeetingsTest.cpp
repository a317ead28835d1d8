// Board meetings: their dates, the warnings, the squad review and the
// objectives it sets.

#include <map>
#include <string>
#include <utility>

#include "ClubTestWorld.h"
#include "club/BoardMeetings.h"
#include "club/TransferObjectives.h"
#include "platform/KitClock.h"
#include "squad/SquadCensus.h"

namespace {

class BoardMeetingsTest : public ClubTestWorld {
 protected:
  static void MeetToday(int club, int cause) {
    DbExecute("UPDATE Squadre SET DataSummit=?,CausaSummit=? WHERE Id=?", g_CurrentDate, cause, club);
  }
  // One player of each role rated 80 (a starter in band) and one rated 60 (a reserve).
  static void FullSquad(int club, int firstId) {
    for (int role = 1; role <= 5; ++role) {
      AddPlayer(firstId + 2 * role, club, role, 80);
      AddPlayer(firstId + 2 * role + 1, club, role, 60);
    }
  }
  static int Objectives(int club, int role, int status) {
    return Int("SELECT COUNT(*) FROM Obiettivi WHERE IdSquadra=" + std::to_string(club) +
               " AND Ruolo=" + std::to_string(role) + " AND Status=" + std::to_string(status));
  }
  static int ObjectivesOf(int club) {
    return Int("SELECT COUNT(*) FROM Obiettivi WHERE IdSquadra=" + std::to_string(club));
  }
  static int CoachNews(int sezione) {
    return Int("SELECT COUNT(*) FROM News WHERE Gruppo=5 AND Sezione=" + std::to_string(sezione));
  }
};

TEST_F(BoardMeetingsTest, FirstMeetingsFallByTheDirectorsFlexibility) {
  DbExecute("UPDATE Staff SET Flessibilita=12 WHERE IdStaff=12");
  DbExecute("UPDATE Staff SET Flessibilita=97 WHERE IdStaff=13");
  DbExecute("UPDATE Staff SET Flessibilita=52 WHERE IdStaff=14");
  const std::map<int, std::pair<int, int>> expected = {
      {2, {12, 14}}, {3, {1, 10}}, {4, {3, 14}}, {1, {1, 13}}};
  std::map<int, std::pair<int, int>> seen;
  for (int run = 0; run < 40; ++run) {
    KitUseVirtualClock(0, 1000u + run);
    ScheduleBoardMeetings();
    for (const auto& [club, range] : expected) {
      const int days = static_cast<int>(
          Real("SELECT DataSummit FROM Squadre WHERE Id=" + std::to_string(club)) - g_CurrentDate);
      EXPECT_GE(days, range.first) << "club " << club;
      EXPECT_LE(days, range.second) << "club " << club;
      auto& s = seen.try_emplace(club, days, days).first->second;
      s = {std::min(s.first, days), std::max(s.second, days)};
    }
  }
  EXPECT_EQ(seen[2].second, 14);  // 12 + 13 is cut to 14
  EXPECT_EQ(seen[3].first, 1);    // 0 - 3 becomes 1
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Squadre WHERE CausaSummit=1"),
            5);  // the manager's club too, not club 0
}

TEST_F(BoardMeetingsTest, AWarningOnlyTellsTheCoachAndClearsTheMeeting) {
  MeetToday(2, SummitWarning);
  HoldBoardMeetings();
  EXPECT_EQ(CoachNews(17), 1);
  EXPECT_EQ(Real("SELECT DataSummit FROM Squadre WHERE Id=2"), 0);
  EXPECT_EQ(Int("SELECT CausaSummit FROM Squadre WHERE Id=2"), 0);
  EXPECT_EQ(ObjectivesOf(2), 0);
}

TEST_F(BoardMeetingsTest, AWarningWithoutACoachIsAnOrdinaryReview) {
  DbExecute("DELETE FROM Staff WHERE IdStaff=22");
  MeetToday(2, SummitWarning);
  HoldBoardMeetings();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 0);
  EXPECT_EQ(ObjectivesOf(2), 10);
}

TEST_F(BoardMeetingsTest, CoachNewsByCause) {
  MeetToday(2, SummitNewCoach);
  MeetToday(3, SummitAfterReview);
  MeetToday(4, SummitSeasonPlan);
  HoldBoardMeetings();
  EXPECT_EQ(CoachNews(18), 1);
  EXPECT_EQ(CoachNews(16), 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 2);
  // The meeting dates stay as they were.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Squadre WHERE DataSummit=" + std::to_string(g_CurrentDate)), 3);
}

TEST_F(BoardMeetingsTest, TheManagersClubNeverMeets) {
  MeetToday(kManagerClub, SummitSeasonPlan);
  HoldBoardMeetings();
  EXPECT_EQ(ObjectivesOf(kManagerClub), 0);
}

// Club 2 (Serie A1, objective 4) judged at 95: lower 6950..7049, upper 8950..9049.
TEST_F(BoardMeetingsTest, SquadReviewSetsObjectivesForWhatIsMissing) {
  struct Case {
    const char* name;
    void (*squad)();
    int starterObjectives;  // roles 1..5 as a bit per role
    int reserveObjectives;
  };
  const Case cases[] = {
      {"a full squad", [] { FullSquad(2, 100); }, 0, 0},
      {"no players", [] {}, 0b11111, 0b11111},
      {"a playmaker too strong is a reserve",
       [] {
         FullSquad(2, 100);
         DbExecute("UPDATE Giocatori SET Generale=95 WHERE IdGiocatore=102");
         DbExecute("DELETE FROM Giocatori WHERE IdGiocatore=103");
       },
       0b00001, 0},
      {"only fourteen players rated",
       [] {
         for (int i = 0; i < 14; ++i) AddPlayer(200 + i, 2, i % 4 + 1, 80);
         AddPlayer(250, 2, 5, 80);
         AddPlayer(251, 2, 5, 60);
       },
       0b10000, 0b10000},
      {"a 36-year-old needs one point more",
       [] {
         FullSquad(2, 100);
         DbExecute("UPDATE Giocatori SET Generale=70 WHERE IdGiocatore=102");
         DbExecute("UPDATE Giocatori SET Nascita=Nascita-11*365 WHERE IdGiocatore IN (102,104)");
         DbExecute("UPDATE Giocatori SET Generale=72 WHERE IdGiocatore=104");
       },
       0b00001, 0},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Giocatori");
    DbExecute("DELETE FROM Obiettivi");
    c.squad();
    MeetToday(2, SummitSeasonPlan);
    HoldBoardMeetings();
    for (int role = 1; role <= 5; ++role) {
      EXPECT_EQ(Objectives(2, role, 2), (c.starterObjectives >> (role - 1)) & 1)
          << c.name << ", role " << role;
      EXPECT_EQ(Objectives(2, role, 4), (c.reserveObjectives >> (role - 1)) & 1)
          << c.name << ", role " << role;
    }
  }
}

TEST_F(BoardMeetingsTest, BandsAndSpreads) {
  // Objective 9 has no band: the previous meeting's stands.
  DbExecute("UPDATE Squadre SET Obiettivo=9 WHERE Id=2");
  g_MeetingBand = {6000, 6500};
  AddPlayer(100, 2, 1, 62);
  MeetToday(2, SummitSeasonPlan);
  HoldBoardMeetings();
  EXPECT_EQ(Objectives(2, 1, 2), 0);
  EXPECT_EQ(g_MeetingBand.lower, 6000);

  // A judgement outside 50..100 takes the spread of the nearer end.
  struct Case {
    int judgement, spread;
  };
  for (const Case c : {Case{30, 2000}, Case{0, 2000}, Case{120, 100}, Case{52, 2000}, Case{77, 300}}) {
    DbExecute("UPDATE Squadre SET Obiettivo=1 WHERE Id=2");
    DbExecute("UPDATE Staff SET Valutazione=? WHERE IdStaff=22", c.judgement);
    for (int run = 0; run < 20; ++run) {
      GameSrand(run);
      HoldBoardMeetings();
      EXPECT_GE(g_MeetingBand.lower, 7800 - c.spread / 2) << c.judgement;
      EXPECT_LT(g_MeetingBand.lower, 7800 + c.spread / 2) << c.judgement;
      EXPECT_GE(g_MeetingBand.upper, 10000 - c.spread / 2) << c.judgement;
      EXPECT_LT(g_MeetingBand.upper, 10000 + c.spread / 2) << c.judgement;
    }
  }

  // A club outside the leagues' two divisions draws a Serie A2 club's band
  // for its objective: one that plays only in Europe, or one of a group below.
  DbExecute("UPDATE Staff SET Valutazione=95 WHERE IdStaff=22");
  for (const char* outside : {"IdCampionato=20, Girone=1", "IdCampionato=1, Girone=3"}) {
    DbExecute(std::string("UPDATE Squadre SET Obiettivo=1, ") + outside + " WHERE Id=2");
    GameSrand(1);
    HoldBoardMeetings();
    EXPECT_GE(g_MeetingBand.lower, 6500 - 50) << outside;
    EXPECT_LT(g_MeetingBand.lower, 6500 + 50) << outside;
    EXPECT_GE(g_MeetingBand.upper, 8500 - 50) << outside;
    EXPECT_LT(g_MeetingBand.upper, 8500 + 50) << outside;
  }

  // A league club with money to spare (more than two years of its players'
  // wages) draws a Serie A1 title contender's band, whatever its objective
  // and division; a club outside the leagues keeps a Serie A2 one.
  DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,Bilancio) VALUES(2,0,2002,4000000)");
  DbExecute("UPDATE Giocatori SET Stipendio=1000000 WHERE IdGiocatore=100");
  struct Spare {
    const char* club;
    int lower;
  };
  for (const Spare& c : {Spare{"IdCampionato=1, Girone=2, Obiettivo=5", 7800},
                         Spare{"IdCampionato=20, Girone=1, Obiettivo=1", 6500}}) {
    DbExecute(std::string("UPDATE Squadre SET ") + c.club + " WHERE Id=2");
    GameSrand(1);
    HoldBoardMeetings();
    EXPECT_GE(g_MeetingBand.lower, c.lower - 50) << c.club;
    EXPECT_LT(g_MeetingBand.lower, c.lower + 50) << c.club;
  }
}

TEST_F(BoardMeetingsTest, AClubWithoutACoachTakesItsCandidatesFromTheMarket) {
  DbExecute("DELETE FROM Staff WHERE IdStaff=22");
  DbExecute("UPDATE Staff SET Valutazione=95 WHERE IdStaff=12");
  FullSquad(2, 100);
  DbExecute("DELETE FROM Giocatori WHERE IdGiocatore=103");  // no reserve playmaker
  AddPlayer(300, 3, 1, 60, 4);
  AddPlayer(301, 0, 1, 50);
  MeetToday(2, SummitNewCoach);
  HoldBoardMeetings();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 0);
  // The free agent first, then the other clubs' players.
  EXPECT_EQ(One("SELECT Giocatore1||','||Giocatore2||','||Giocatore5 FROM Obiettivi WHERE IdSquadra=2"),
            "301,300,300");
}

TEST_F(BoardMeetingsTest, AStarterObjectiveAsksForTheBandsLowerBound) {
  FullSquad(2, 100);
  DbExecute("DELETE FROM Giocatori WHERE IdGiocatore=102");  // no starter playmaker
  AddPlayer(300, 3, 1, 60, 2);
  AddPlayer(301, 3, 1, 75, 2);
  MeetToday(2, SummitSeasonPlan);
  HoldBoardMeetings();
  EXPECT_EQ(One("SELECT Giocatore1||','||Giocatore2||','||Giocatore3||','||Giocatore4 FROM Obiettivi WHERE "
                "IdSquadra=2 AND Status=2"),
            "301,301,301,301");
}

TEST_F(BoardMeetingsTest, AClubWithMoneyToSpareSeeksClearlyBetterStartersForItsTwoWeakestRoles) {
  // Club 3's starting forwards, rated 81 and 85.
  AddPlayer(300, 3, 3, 81, 2);
  AddPlayer(301, 3, 3, 85, 2);
  struct Case {
    const char* name;
    int balance;  // club 2 pays 1,000,000 a year: money to spare above 2,000,000
    int weakestRating;
    const char* objectives;  // role:status of each objective
  };
  const Case cases[] = {
      {"money to spare", 3000000, 79, "3:2,1:2"},
      {"no money to spare", 2000000, 79, ""},
      {"a role without a starter", 3000000, 60, "3:2,1:2,2:2"},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Giocatori WHERE IdSquadra=2");
    DbExecute("DELETE FROM Obiettivi");
    DbExecute("DELETE FROM Finanze");
    DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,Bilancio) VALUES(2,0,?,?)", g_SeasonYear, c.balance);
    FullSquad(2, 100);
    DbExecute("UPDATE Giocatori SET Stipendio=100000 WHERE IdSquadra=2");
    DbExecute("UPDATE Giocatori SET Generale=? WHERE IdGiocatore=106", c.weakestRating);
    MeetToday(2, SummitSeasonPlan);
    HoldBoardMeetings();
    EXPECT_EQ(One("SELECT COALESCE(GROUP_CONCAT(Ruolo||':'||Status),'') FROM Obiettivi"), c.objectives)
        << c.name;
  }
  // In place of a forward rated 79 the board wants one rated 82 or more.
  DbExecute("DELETE FROM Obiettivi");
  DbExecute("UPDATE Giocatori SET Generale=79 WHERE IdGiocatore=106");
  MeetToday(2, SummitSeasonPlan);
  HoldBoardMeetings();
  EXPECT_EQ(One("SELECT Giocatore1||','||Giocatore2||','||Giocatore3||','||Giocatore4 FROM Obiettivi WHERE "
                "Ruolo=3"),
            "301,301,301,301");
}

TEST_F(BoardMeetingsTest, EachMeetingCountsItsObjectivesFromOne) {
  MeetToday(2, SummitSeasonPlan);
  HoldBoardMeetings();
  ASSERT_EQ(ObjectivesOf(2), 10);
  DbExecute("DELETE FROM Obiettivi");
  g_CurrentDate += 1;
  MeetToday(2, SummitNewCoach);
  HoldBoardMeetings();
  // The first objective of the new meeting is due within two weeks, the tenth within 140..154 days.
  EXPECT_LE(Real("SELECT MIN(ProxUpdate) FROM Obiettivi") - g_CurrentDate, 14);
  EXPECT_GE(Real("SELECT MAX(ProxUpdate) FROM Obiettivi") - g_CurrentDate, 126);
}

TEST_F(BoardMeetingsTest, AShortSquadOrOneWithoutARoleCallsItsBoardAgain) {
  struct Case {
    const char* name;
    int club, players, roles;
    double lastMeeting;  // days from today
    bool called;
  };
  const Case cases[] = {
      {"eleven players, met two weeks ago", 2, 11, 5, -14, true},
      {"twelve players", 2, 12, 5, -14, false},
      {"thirteen players, no centre", 2, 13, 4, -14, true},
      {"met thirteen days ago", 2, 11, 5, -13, false},
      {"a meeting already planned", 2, 11, 5, 5, false},
      {"the manager's club", 1, 8, 5, -30, false},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Giocatori");
    for (int k = 0; k < c.players; ++k) AddPlayer(100 + k, c.club, 1 + k % c.roles, 70);
    DbExecute("UPDATE Squadre SET DataSummit=?,CausaSummit=3 WHERE Id=?", g_CurrentDate + c.lastMeeting,
              c.club);
    CountSquads();  // as the market day did
    CallShortSquadMeetings();
    const double meeting = Real("SELECT DataSummit FROM Squadre WHERE Id=" + std::to_string(c.club));
    EXPECT_EQ(meeting == g_CurrentDate + 1, c.called) << c.name;
    if (c.called) {
      EXPECT_EQ(Int("SELECT CausaSummit FROM Squadre WHERE Id=2"), SummitSeasonPlan) << c.name;
    }
  }
}

}  // namespace
