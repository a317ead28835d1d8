// Role ratings, the automatic line-up, the call-up of a manager's club and
// the usual minutes and shot shares that follow a squad's places.

#include <numeric>
#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "setup/SetupGlobals.h"
#include "squad/DealSquads.h"
#include "squad/Lineup.h"
#include "squad/RoleRatings.h"

namespace {

RoleSkills AllSkills(int v) { return RoleSkills{v, v, v, v, v, v, v, v, v, v, v, v}; }

TEST(RoleRatings, OverallForm) {
  struct Case {
    RoleSkills skills;
    int role;
    int rating;
  };
  RoleSkills shooter = AllSkills(50);
  shooter.t2 = shooter.t3 = 99;  // PM: 49 x 80 / 188 = 20, (20 - 27) x 80 / 50 = -11 -> 66
  const Case cases[] = {
      {AllSkills(50), 5, 50},                          // x = 0
      {AllSkills(80), 5, 81},                          // x = 30
      {AllSkills(99), 5, 99}, {AllSkills(80), 1, 81},  // 5790 / 188 = 30
      {AllSkills(80), 4, 85},                          // 30 x 148 / 138 = 32: (32 - 27) x 80 / 50 = 8
      {AllSkills(59), 3, 50},                          // x = 9 x 168 / 160 = 9: below the floor
      {AllSkills(30), 2, 50},  // negative x truncates toward zero and stays at the floor
      {shooter, 1, 66},       {AllSkills(80), 6, 50},  // not a role
  };
  for (const Case& c : cases)
    EXPECT_EQ(OverallRoleRating(c.skills, c.role), c.rating) << c.role << " " << c.skills.tl;
}

TEST(RoleRatings, SuitabilityForm) {
  struct Case {
    RoleSkills skills;
    int generale, natural, role;
    int rating;
  };
  RoleSkills quickGuard = AllSkills(50);
  quickGuard.vel = quickGuard.coff = quickGuard.t3 = 80;
  const Case cases[] = {
      {quickGuard, 80, 1, 2, 97},      // 80 + 240 - 234 - 8 = 78; 7800 / 80
      {quickGuard, 80, 2, 2, 100},     // his own role
      {AllSkills(40), 60, 3, 3, 100},  // even when the formula would give less
      {AllSkills(99), 90, 2, 1, 99},   // never 100 for another role
      {AllSkills(50), 60, 5, 1, 50},   // 60 + 200 - 312 - 16 < 0
      {AllSkills(80), 80, 0, 5, 99},   // no natural role: no penalty
      {AllSkills(80), 0, 1, 3, 50},    // a rating of 0 does not divide by zero
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoleSuitability(c.skills, c.generale, c.natural, c.role), c.rating)
        << c.natural << "->" << c.role;
  }
}

std::vector<LineupCandidate> Candidates(std::vector<std::pair<int, int>> roleAndRating) {
  std::vector<LineupCandidate> out;
  for (const auto& [ruolo, generale] : roleAndRating)
    out.push_back({int(out.size()) + 1, ruolo, generale, 0});
  return out;
}

std::vector<int> Slots(const std::vector<LineupCandidate>& players) {
  std::vector<int> slots;
  for (const LineupCandidate& p : players) slots.push_back(p.slot);
  return slots;
}

TEST(Lineup, StartersByRoleThenNeighbourThenFallback) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> players;  // role, Generale, in row order
    std::vector<int> slots;
  };
  const Case cases[] = {
      {"the best of each role",
       {{1, 70}, {1, 75}, {2, 60}, {3, 66}, {4, 61}, {5, 80}, {2, 64}, {5, 79}},
       {0, 1, 0, 3, 4, 5, 2, 0}},
      {"a tie goes to the first row",
       {{1, 70}, {1, 70}, {2, 60}, {3, 66}, {4, 61}, {5, 80}},
       {1, 0, 2, 3, 4, 5}},
      {"two centres, no power forward: slot 4 takes the best free centre or forward, slot 5 the other centre",
       {{1, 70}, {2, 70}, {3, 66}, {3, 72}, {5, 68}, {5, 74}},
       {1, 2, 0, 3, 5, 4}},
      {"slot 4 goes to the forward who is better than the centres",
       {{1, 70}, {2, 70}, {3, 72}, {3, 71}, {5, 68}, {5, 60}},
       {1, 2, 3, 4, 5, 0}},
      {"no playmaker: the guard takes slot 1, slot 2 goes to a forward",
       {{2, 70}, {3, 60}, {3, 66}, {4, 61}, {5, 80}},
       {1, 3, 2, 4, 5}},
      {"four found: every player ranked by role, centres first",
       {{1, 70}, {1, 60}, {2, 65}, {5, 55}, {5, 75}, {1, 50}},
       {2, 1, 3, 4, 5, 0}},
      {"three players get 5, 4 and 3", {{1, 70}, {3, 60}, {2, 80}}, {3, 5, 4}},
      {"nobody", {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<LineupCandidate> players = Candidates(c.players);
    ChooseStarters(players);
    EXPECT_EQ(Slots(players), c.slots) << c.what;
  }
}

TEST(Lineup, CallUpOrderStartsWithSlotFive) {
  std::vector<LineupCandidate> players =
      Candidates({{1, 70}, {1, 90}, {2, 60}, {3, 66}, {4, 61}, {5, 50}, {2, 64}});
  ChooseStarters(players);
  EXPECT_EQ(CallUpOrder(players), (std::vector<int>{5, 4, 3, 6, 1, 0, 2}));
}

// Club 1: fifteen players, two of each role and five more, player 115 (a
// centre rated 99, a starter called up before) injured. Club 2: eight
// players of the computer, all called up before. Club 3: one player.
class LineupDbTest : public DbTestDatabase {
 protected:
  const char* ExtraSql() const override {
    static const std::string sql = [] {
      std::string s;
      auto n = [](int v) { return std::to_string(v); };
      for (int k = 1; k <= 15; ++k) {
        const int id = 100 + k;
        const int ruolo = k == 15 ? 5 : (k - 1) % 5 + 1;
        const int generale = k == 15 ? 99 : 60 + (k * 7) % 30;
        s += "INSERT INTO "
             "Giocatori(IdGiocatore,IdSquadra,Ruolo,Generale,Titolare,Scelto,TL,T2,T3,RO,RD,Rec,Ass,Per,ST,"
             "CDif,COff,Vel) VALUES(" +
             n(id) + ",1," + n(ruolo) + "," + n(generale) + "," + n(k == 15 ? 5 : 0) + "," +
             n(k == 15 ? -1 : 0) + ",80,80,80,80,80,80,80,80,80,80,80,80);";
      }
      for (int k = 1; k <= 8; ++k) {
        s += "INSERT INTO Giocatori(IdGiocatore,IdSquadra,Ruolo,Generale,Titolare,Scelto) VALUES(" +
             n(200 + k) + ",2," + n((k - 1) % 5 + 1) + "," + n(70 - k) + ",1,-1);";
      }
      s += "INSERT INTO Giocatori(IdGiocatore,IdSquadra,Ruolo,Generale,T2,T3,Vel,COff) "
           "VALUES(301,3,1,80,50,80,80,80);";
      s += "INSERT INTO Infermeria(IdInfermeria,IdGiocatore,Archiviato) VALUES(1,115,0),(2,101,-1);";
      s += "INSERT INTO Squadre(Id) VALUES(1),(2),(3);";
      return s;
    }();
    return sql.c_str();
  }
  void SetUp() override {
    DbTestDatabase::SetUp();
    for (int& team : g_ManagerTeam) team = 0;
  }
  void TearDown() override {
    for (int& team : g_ManagerTeam) team = 0;
    DbTestDatabase::TearDown();
  }
  static std::vector<std::vector<std::string>> Rows(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows;
  }
  static int Int(const std::string& sql) { return std::stoi(Rows(sql).at(0).at(0)); }
};

TEST_F(LineupDbTest, RoleRatingReadsThePlayer) {
  EXPECT_EQ(RoleRating(101, 5, true), 81);
  EXPECT_EQ(RoleRating(101, 1, true), 81);
  EXPECT_EQ(RoleRating(101, 1, false), 100);  // his own role
  EXPECT_EQ(RoleRating(301, 2, false), 97);   // the quick playmaker as a guard
  EXPECT_EQ(RoleRating(301, 1, true), 50);    // most of his skills are 0
}

TEST_F(LineupDbTest, ManagersClubCallsUpTenHealthyPlayers) {
  g_ManagerTeam[2] = 1;
  AutoSelectLineup(1);
  // Each slot goes to the best healthy player of its role.
  const auto starters =
      Rows("SELECT Titolare,IdGiocatore FROM Giocatori WHERE IdSquadra=1 AND Titolare>0 ORDER BY Titolare");
  ASSERT_EQ(starters.size(), 5u);
  for (const auto& row : starters) {
    const int slot = std::stoi(row[0]);
    EXPECT_EQ(std::stoi(row[1]),
              Int("SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=1 AND IdGiocatore<>115 AND Ruolo=" +
                  row[0] + " ORDER BY Generale DESC, IdGiocatore LIMIT 1"))
        << "slot " << slot;
  }
  EXPECT_EQ(Int("SELECT Titolare FROM Giocatori WHERE IdGiocatore=115"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=1 AND Scelto<>0 AND IdGiocatore<>115"), 10);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=1 AND Scelto<>0 AND Titolare>0"), 5);
  EXPECT_EQ(Int("SELECT Scelto FROM Giocatori WHERE IdGiocatore=115"),
            -1);  // an injured player keeps his call-up
  // The four left out are the weakest of the non-starters.
  EXPECT_LE(Int("SELECT MAX(Generale) FROM Giocatori WHERE IdSquadra=1 AND Scelto=0"),
            Int("SELECT MIN(Generale) FROM Giocatori WHERE IdSquadra=1 AND Scelto<>0 AND Titolare=0 AND "
                "IdGiocatore<>115"));
}

TEST_F(LineupDbTest, ComputerClubCallsUpNobody) {
  g_ManagerTeam[1] = 1;  // another club's manager
  AutoSelectLineup(2);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=2 AND Scelto<>0"), 0);
  EXPECT_EQ(
      Rows("SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=2 AND Titolare>0 ORDER BY Titolare").size(),
      5u);
  EXPECT_EQ(Int("SELECT Titolare FROM Giocatori WHERE IdGiocatore=201"), 1);
  EXPECT_EQ(Int("SELECT Titolare FROM Giocatori WHERE IdGiocatore=206"),
            0);          // the better playmaker took slot 1
  AutoSelectLineup(99);  // a club with no players: nothing to do
}

TEST(Lineup, UsualMinutesAndShotsFollowThePlacesAsTheWorldIsMade) {
  // Starters 1-5 (the centre the best), the bench, and a starter rated below
  // a bench player: the starters' minutes go by their own rank.
  std::vector<SquadPlace> squad = {{1, 70, 1},  {2, 72, 2},  {3, 68, 3},  {4, 66, 4},  {5, 80, 5},
                                   {6, 71, 0},  {7, 60, 0},  {8, 60, 0},  {9, 59, 0},  {10, 58, 0},
                                   {11, 57, 0}, {12, 56, 0}, {13, 55, 0}, {14, 54, 0}, {15, 53, 0}};
  SetUsualMinutes(squad);
  std::vector<int> minutes, shots;
  for (const SquadPlace& p : squad) {
    minutes.push_back(p.minutes);
    shots.push_back(p.shots);
  }
  EXPECT_EQ(minutes, (std::vector<int>{30, 32, 29, 27, 34, 16, 12, 9, 7, 4, 2, 2, 1, 1, 1}));
  EXPECT_EQ(shots, (std::vector<int>{11, 17, 9, 7, 28, 13, 5, 4, 3, 3, 2, 2, 2, 2, 2}));
  EXPECT_EQ(std::accumulate(minutes.begin(), minutes.begin() + 10, 0), 200);  // the ten who play
}

// Club 2's players 201-205 start (one per role), 206-208 sit on the bench;
// each case changes the squad as the game does and reads the usual minutes
// and shot shares of three players.
TEST_F(LineupDbTest, UsualMinutesAndShotsFollowEveryChangeOfTheSquad) {
  struct Expected {
    int id, minutes, shots;
  };
  struct Case {
    const char* name;
    const char* sql;
    int managersClub;  // club 2's manager slot, 0 for the computer
    void (*change)();
    std::vector<Expected> expected;
  };
  const Case cases[] = {
      {"a centre rated 80 joins in a deal",
       "INSERT INTO Giocatori(IdGiocatore,IdSquadra,Ruolo,Generale,Minuti,QT) VALUES(209,2,5,80,10,4)",
       0,
       [] { UpdateSquadsAfterDeal(2, 0, 209, 0, 0, 0, 0, 0, false); },
       {{209, 34, 28}, {201, 32, 17}, {205, 16, 7}}},
      {"the starting point guard is hurt: he keeps his, the next takes the place",
       "INSERT INTO Infermeria(IdInfermeria,IdGiocatore,Archiviato) VALUES(3,201,0)",
       0,
       [] { AutoSelectLineup(2); },
       {{201, 34, 28}, {206, 27, 9}, {202, 34, 28}}},
      {"a new player of the rollover rated 90 takes the forward's place",
       "UPDATE Giocatori SET Generale=90, Minuti=10, QT=20 WHERE IdGiocatore=208",
       0,
       [] { FollowEverySquadChange(); },
       {{208, 34, 28}, {203, 16, 11}, {201, 32, 17}}},
      {"a manager's club keeps his five; the minutes follow the places by rating",
       "UPDATE Giocatori SET Titolare=CASE IdGiocatore WHEN 206 THEN 1 WHEN 201 THEN 0 ELSE Titolare END, "
       "Generale=CASE IdGiocatore WHEN 207 THEN 50 ELSE Generale END",
       1,
       [] { FollowSquadChange(2); },
       {{201, 34, 28}, {206, 16, 7}, {207, 9, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_ManagerTeam[1] = 0;
    AutoSelectLineup(2);  // the places before the change
    DbExecute(c.sql);
    g_ManagerTeam[1] = c.managersClub != 0 ? 2 : 0;
    c.change();
    for (const Expected& e : c.expected) {
      EXPECT_EQ(Int("SELECT Minuti FROM Giocatori WHERE IdGiocatore=" + std::to_string(e.id)), e.minutes)
          << e.id;
      EXPECT_EQ(Int("SELECT QT FROM Giocatori WHERE IdGiocatore=" + std::to_string(e.id)), e.shots) << e.id;
    }
    if (c.managersClub != 0) {
      EXPECT_EQ(Int("SELECT Titolare FROM Giocatori WHERE IdGiocatore=206"), 1) << "his pick stays";
    }
    DbExecute("DELETE FROM Giocatori WHERE IdGiocatore=209");
    DbExecute("DELETE FROM Infermeria WHERE IdInfermeria=3");
    DbExecute(
        "UPDATE Giocatori SET Generale=CASE IdGiocatore WHEN 208 THEN 62 WHEN 207 THEN 63 ELSE Generale END");
  }
}

}  // namespace
