// Good free agents sought by the league clubs that can pay them.

#include <string>
#include <utility>
#include <vector>

#include "ClubTestWorld.h"
#include "club/FreeAgentChase.h"
#include "club/PlayerReleases.h"
#include "common/ClubDays.h"
#include "squad/SquadCensus.h"

namespace {

// Club 5 holds fourteen players, the weakest of them player 50.
constexpr char kFullSquad[] =
    "WITH RECURSIVE n(k) AS (SELECT 50 UNION ALL SELECT k+1 FROM n WHERE k<63) INSERT INTO "
    "Giocatori(IdGiocatore,IdSquadra,Ruolo,Generale) SELECT k,5,2,60+(k>50) FROM n";

class FreeAgentChaseTest : public ClubTestWorld {
 protected:
  void SetUp() override {
    ClubTestWorld::SetUp();
    // Clubs 2 to 5 pay no wages: each can take on half its balance. The
    // manager's club 1 is the richest.
    for (int club = 1; club <= 5; ++club)
      DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,Bilancio) VALUES(?,0,?,?)", club, g_SeasonYear,
                club == 1 ? 90000000 : club * 1000000);
  }
  // Who opened talks with the player, 0 for nobody.
  static int Chaser(int player) {
    return Int("SELECT COALESCE(MAX(IDSquadra),0) FROM TrattativeContratti WHERE IdGiocatore=" +
               std::to_string(player));
  }
};

TEST_F(FreeAgentChaseTest, TheClubThatCanBestPayAGoodFreeAgentHeWouldStartForApproachesHim) {
  const std::string playmakers =
      "INSERT INTO Giocatori(IdGiocatore,IdSquadra,Ruolo,Generale,Stipendio) VALUES";
  const std::string onlyClub5 = "UPDATE Finanze SET Bilancio=0 WHERE IdSquadra IN (2,3,4)";
  struct Case {
    const char* name;
    int rating;
    std::vector<std::string> setup;
    int chaser;
  };
  const Case cases[] = {
      {"the most room", 85, {}, 5},
      {"a better playmaker there", 85, {playmakers + "(50,5,1,86,0)"}, 4},
      {"a worse playmaker there", 85, {playmakers + "(50,5,1,84,0)"}, 5},
      {"money to spare and a weaker playmaker",
       85,
       {playmakers + "(50,5,1,86,0),(51,5,1,60,0)", onlyClub5},
       5},
      {"a weaker playmaker, no money to spare",
       85,
       {playmakers + "(50,5,1,86,4500000),(51,5,1,60,0)", onlyClub5,
        "UPDATE Finanze SET Bilancio=9000000 WHERE IdSquadra=5"},
       0},
      {"four playmakers and room for a fifth",
       85,
       {playmakers + "(50,5,1,60,0),(51,5,1,60,0),(52,5,1,60,0),(53,5,1,60,0)"},
       4},
      {"a full squad", 85, {kFullSquad}, 5},
      {"a full squad and a deal in talks",
       85,
       {kFullSquad, "INSERT INTO Trattative(Mittente,Destinatario,RIC1,Progresso) VALUES(5,3,60,1)"},
       5},
      {"a full squad and a deal past its board",
       85,
       {kFullSquad, "INSERT INTO Trattative(Mittente,Destinatario,RIC1,Progresso) VALUES(5,3,60,91)"},
       4},
      {"a star and Serie A2", 85, {"UPDATE Squadre SET Girone=2 WHERE Id=5"}, 4},
      {"a good player and Serie A2", 75, {"UPDATE Squadre SET Girone=2 WHERE Id=5"}, 5},
      {"already talking to another free agent",
       85,
       {"INSERT INTO TrattativeContratti(IdGiocatore,IDSquadra,IdSquadraAttuale) VALUES(51,5,0)"},
       4},
      {"nobody can pay him", 85, {"UPDATE Finanze SET Bilancio=0 WHERE IdSquadra>1"}, 0},
      {"rated under 70", 69, {}, 0},
      {"in talks already",
       85,
       {"INSERT INTO TrattativeContratti(IdGiocatore,IDSquadra,IdSquadraAttuale) VALUES(700,3,0)"},
       3},
      {"injured",
       85,
       {"INSERT INTO Infermeria(IdGiocatore,DataInizio,DataFine,Archiviato) VALUES(700,0,0,0)"},
       0},
  };
  for (const Case& c : cases) {
    for (const char* table : {"Giocatori", "Trattative", "TrattativeContratti", "Infermeria"})
      DbExecute(std::string("DELETE FROM ") + table);
    DbExecute("UPDATE Squadre SET Girone=1");
    DbExecute("UPDATE Finanze SET Bilancio=IdSquadra*1000000 WHERE IdSquadra>1");
    AddPlayer(700, 0, 1, c.rating);
    DbExecute("UPDATE Giocatori SET Ambizione=60,Flessibilita=60 WHERE IdGiocatore=700");
    for (const std::string& sql : c.setup) DbExecute(sql);
    const int squad = Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=5");
    ChaseGoodFreeAgents();
    EXPECT_EQ(Chaser(700), c.chaser) << c.name;
    // A full club lets nobody go for a talk.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=5"), squad) << c.name;
  }
}

TEST_F(FreeAgentChaseTest, AFullSquadLetsTheWeakestOfItsMostCrowdedRoleGoOnlyWhenTheFreeAgentSigns) {
  // Club 5's fourteen, ids from 50, by role (1 playmakers .. 5 centres) and
  // rating; the free agent 700 is rated 85.
  using Squad = std::vector<std::pair<int, int>>;
  const Squad even = {{1, 64}, {1, 63}, {1, 62}, {2, 70}, {2, 70}, {2, 70}, {3, 70},
                      {3, 70}, {3, 70}, {4, 70}, {4, 70}, {4, 70}, {5, 55}, {5, 56}};
  const Squad fourGuards = {{1, 70}, {1, 70}, {2, 66}, {2, 65}, {2, 64}, {2, 63}, {3, 70},
                            {3, 70}, {3, 70}, {4, 70}, {4, 70}, {4, 70}, {5, 55}, {5, 56}};
  struct Case {
    const char* name;
    Squad squad;
    int role;                             // the free agent's
    std::vector<std::string> afterTalks;  // what happens once the talk is open
    int club;                             // where the free agent plays after a month
    int released;                         // who goes, 0 for nobody
  };
  const Case cases[] = {
      {"a playmaker signs", even, 1, {}, 5, 52},
      {"a centre signs, the guards are most", fourGuards, 5, {}, 5, 55},
      {"a guard signs, the guards are most", fourGuards, 2, {}, 5, 55},
      {"hurt for long, the board refuses him",
       even,
       1,
       {"INSERT INTO Infermeria(IdGiocatore,DataInizio,DataFine,Archiviato) SELECT "
        "700,0,MAX(ProxUpdate)+90,0 "
        "FROM TrattativeContratti"},
       0,
       0},
  };
  for (const Case& c : cases) {
    for (const char* table : {"Giocatori", "Trattative", "TrattativeContratti", "Infermeria", "News"})
      DbExecute(std::string("DELETE FROM ") + table);
    Today(15, 9, 2002);
    GameSrand(1);
    DbExecute("UPDATE Finanze SET Bilancio=0 WHERE IdSquadra<>5");
    for (size_t k = 0; k < c.squad.size(); ++k)
      AddPlayer(50 + int(k), 5, c.squad[k].first, c.squad[k].second);
    AddPlayer(700, 0, c.role, 85);
    DbExecute("UPDATE Giocatori SET Ambizione=60,Flessibilita=60 WHERE IdGiocatore=700");
    ChaseGoodFreeAgents();
    ASSERT_EQ(Chaser(700), 5) << c.name;
    for (const std::string& sql : c.afterTalks) DbExecute(sql);
    RunClubDays(30);
    EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=700"), c.club) << c.name;
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=5"), 14) << c.name;
    EXPECT_EQ(Int("SELECT COALESCE(MAX(IdGiocatore),0) FROM Giocatori WHERE IdSquadra=0 AND IdGiocatore<700"),
              c.released)
        << c.name;
  }
}

TEST_F(FreeAgentChaseTest, TheClubsGoAfterGoodFreeAgentsOnMarketDaysOnly) {
  // Club 2 holds twelve players, its board does not meet, and its
  // playmaker is rated 75: only the chase brings it the free playmaker
  // rated 85. The market rests in May.
  struct Case {
    const char* name;
    int month;
    int club;
  };
  const Case cases[] = {{"a market day", 9, 2}, {"May", 5, 0}};
  for (const Case& c : cases) {
    for (const char* table : {"Giocatori", "Trattative", "TrattativeContratti", "Obiettivi"})
      DbExecute(std::string("DELETE FROM ") + table);
    Today(1, c.month, c.month > 6 ? 2002 : 2003);
    DbExecute("UPDATE Finanze SET Bilancio=0 WHERE IdSquadra<>2");
    DbExecute("UPDATE Finanze SET Bilancio=30000000 WHERE IdSquadra=2");
    for (int k = 0; k < 12; ++k) AddPlayer(100 + k, 2, k % 5 + 1, 75);
    AddPlayer(700, 0, 1, 85);
    DbExecute("UPDATE Giocatori SET Ambizione=60,Flessibilita=60");
    RunClubDays(20);
    EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=700"), c.club) << c.name;
  }
}

TEST_F(FreeAgentChaseTest, AClubWithEveryRoleFilledSignsTheStarWhoWouldStartForIt) {
  // Club 2 has a starter and a reserve for every role, so its board, meeting
  // today, sets no objective; a playmaker rated 88 is free and asks what it
  // can pay.
  for (int role = 1; role <= 5; ++role) {
    AddPlayer(100 + 2 * role, 2, role, 80, 2);
    AddPlayer(101 + 2 * role, 2, role, 72, 4);
  }
  AddPlayer(700, 0, 1, 88, 0, 26);
  DbExecute("UPDATE Giocatori SET Ambizione=75,Flessibilita=75");
  DbExecute("UPDATE Finanze SET Bilancio=0 WHERE IdSquadra<>2");
  DbExecute("UPDATE Finanze SET Bilancio=30000000 WHERE IdSquadra=2");
  DbExecute("UPDATE Squadre SET DataSummit=?,CausaSummit=1 WHERE Id=2", g_CurrentDate);
  RunClubDays(30);
  EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=700"), 2);
  EXPECT_GT(Int("SELECT Stipendio FROM Giocatori WHERE IdGiocatore=700"), 0);
}

TEST_F(FreeAgentChaseTest, AClubUpFromTheThirdLevelWithNineItCannotPayStartsTheSeasonWithTen) {
  // Club 5 comes up to Serie A2 with nine players on wages its last
  // season's income did not cover, and nothing in hand. The free star will
  // not play in Serie A2; of the others it can pay none, and takes the one
  // who asks least. The empty clubs 2 to 4 play below Serie A2.
  Today(1, 7, 2002);
  DbExecute("UPDATE Squadre SET Girone=3 WHERE Id BETWEEN 2 AND 4");
  DbExecute("UPDATE Squadre SET Girone=2,Generale=50 WHERE Id=5");
  DbExecute("UPDATE Finanze SET Bilancio=0");
  DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,INSponsor) VALUES(5,0,2001,1000000)");
  for (int k = 0; k < 9; ++k) AddPlayer(50 + k, 5, k % 5 + 1, 50 + k);
  DbExecute("UPDATE Giocatori SET Stipendio=200000");
  AddPlayer(700, 0, 1, 85);
  AddPlayer(701, 0, 2, 72);
  AddPlayer(702, 0, 3, 64);
  AddPlayer(703, 0, 4, 55);
  DbExecute("UPDATE Giocatori SET Ambizione=60,Flessibilita=60");
  RunClubDays(92);
  ASSERT_EQ(g_CurrentDate, Date(1, 10, 2002));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=5"), 10);
  EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=703"), 5);
}

TEST_F(FreeAgentChaseTest, AShortClubLooksForTheRoleItLacksAndUnderTenForAnyRole) {
  // The club holds playmakers, guards and forwards (rated 60) but no centre,
  // and maybe more guards rated 55, ids from 80; a guard rated 75 and a
  // centre rated 60 are free, each asking what it can pay. Clubs 2 to 4 play
  // below Serie A2, outside the leagues, and so does club 5 when it is not the
  // club. A club crowded past four guards lets the weakest go while it keeps
  // ten.
  struct Case {
    const char* name;
    int club, players, moreGuards;
    bool centreHurt;
    int guardsClub, centresClub;
    int released;  // 0 for nobody
  };
  const Case cases[] = {
      {"eleven: the centre", 5, 11, 0, false, 0, 5, 0},
      {"eleven, the centre hurt: nobody", 5, 11, 0, true, 0, 0, 0},
      {"eight: the centre", 5, 8, 0, false, 0, 5, 0},
      {"eight, the centre hurt: the guard", 5, 8, 0, true, 5, 0, 0},
      {"outside the leagues, eleven: the centre", 4, 11, 0, false, 0, 4, 0},
      {"eight and three guards more: the centre, a guard goes", 5, 8, 3, false, 0, 5, 80},
      {"seven and three guards more: five guards in ten stay", 5, 7, 3, false, 0, 5, 0},
      {"outside the leagues, eleven and three guards more: a guard goes", 4, 11, 3, false, 0, 4, 80},
  };
  const int leagueGirone = Int("SELECT Girone FROM Squadre WHERE Id=5");
  for (const Case& c : cases) {
    for (const char* table : {"Giocatori", "Trattative", "TrattativeContratti", "Infermeria", "News"})
      DbExecute(std::string("DELETE FROM ") + table);
    DbExecute("UPDATE Squadre SET Girone=3 WHERE Id BETWEEN 2 AND 4");
    DbExecute("UPDATE Squadre SET Girone=? WHERE Id=5", c.club == 5 ? leagueGirone : 3);
    for (int k = 0; k < c.players; ++k) AddPlayer(50 + k, c.club, k % 4 + 1, 60);
    for (int k = 0; k < c.moreGuards; ++k) AddPlayer(80 + k, c.club, 2, 55 + k);
    AddPlayer(701, 0, 2, 75);
    AddPlayer(702, 0, 5, 60);
    DbExecute("UPDATE Giocatori SET Ambizione=60,Flessibilita=60");
    if (c.centreHurt)
      DbExecute("INSERT INTO Infermeria(IdGiocatore,DataInizio,DataFine,Archiviato) VALUES(702,?,?,0)",
                g_CurrentDate - 1, g_CurrentDate + 30);
    NoteSquadMoved(c.club);  // the squad is made anew: its roles are counted again
    FillShortSquads();
    LetCrowdedRolesGo();
    ReleasePlayers(0);
    EXPECT_EQ(Chaser(701), c.guardsClub) << c.name;
    EXPECT_EQ(Chaser(702), c.centresClub) << c.name;
    EXPECT_EQ(Int("SELECT COALESCE(MAX(IdGiocatore),0) FROM Giocatori WHERE IdSquadra=0 AND IdGiocatore<700"),
              c.released)
        << c.name;
  }
}

}  // namespace
