// The players' yearly development, by age band, potential and role.

#include <algorithm>
#include <string>
#include <vector>

#include "CompetitionWorld.h"
#include "season/PlayerDevelopment.h"
#include "squad/RoleRatings.h"

namespace {

// Column names of the skills in Giocatori. They are pasted into the SQL text, so each must match
// the table exactly.
constexpr const char* kSkills[] = {"TL",  "T2",     "T3", "RO",    "RD",   "Rec",  "Ass",
                                   "Per", "Fatica", "ST", "Falli", "CDif", "COff", "Vel"};

// Keeps a single player in the table, developed under a fixed date. Ages are counted back from
// g_CurrentDate, so a test ages the player by moving the date on and not by touching his birth.
class PlayerDevelopmentTest : public CompetitionWorld {
 protected:
  void SetUp() override {
    CompetitionWorld::SetUp();
    g_CurrentDate = DateSerialFromParts(1, 7, 2003);
  }

  // Player 1 of the role, every skill at `skill` (TL at `tl`), aged `days`.
  static void AddPlayer(double days, int potential, int role, int skill, int tl) {
    // The birth date is today's number less the age in days, so the date must be set before the
    // call.
    std::string columns = "IdGiocatore,Ruolo,Nascita,Potenziale";
    std::string values = "1," + std::to_string(role) + "," + std::to_string(g_CurrentDate - days) + "," +
                         std::to_string(potential);
    for (const char* s : kSkills) {
      columns += std::string(",") + s;
      values += ',';
      values += std::to_string(std::string(s) == "TL" ? tl : skill);
    }
    // Leaves the new player alone in the table. Skill and several updates name no id and depend on
    // that.
    DbExecute("DELETE FROM Giocatori");
    DbExecute("INSERT INTO Giocatori (" + columns + ") VALUES (" + values + ")");
  }
  static int Skill(const char* column) { return Int(std::string("SELECT ") + column + " FROM Giocatori"); }
};

// One player and the result expected over all seeds. The range is exact: both ends must occur, not
// merely hold.
struct BandCase {
  const char* name;
  double days;
  int potential;
  int role;
  const char* skill;  // the skill watched
  int low, high;      // its change over the seeds: the ends of the range, both reached
  int newPotential;
};

// Every skill starts at 65, so that no bound cuts a change.
const BandCase kBands[] = {
    {"young without potential: a steady skill holds", 7305, 0, 1, "TL", 0, 0, 0},
    {"young without potential: RO fluctuates", 7305, 0, 1, "RO", -2, 1, 0},
    {"young without potential: ST of a guard fluctuates", 7305, 0, 2, "ST", -2, 1, 0},
    {"young with potential 40: a third of it, seven eighths kept", 7305, 40, 3, "TL", 0, 6, 35},
    {"prime at 9500 days with potential 9", 9500, 9, 4, "TL", -2, 3, 1},
    {"prime without potential: a swing around the skill", 9500, 0, 4, "TL", -2, 2, 0},
    {"prime from exactly 26 years", 9490, 20, 5, "T2", -2, 6, 2},
    {"young until then", 9489, 20, 5, "T2", 0, 2, 17},
    {"veteran from exactly 32 years, 2 years past 30", 11680, 30, 1, "TL", -2, 1, 0},
    {"veteran 3 years past 30", 10950 + 3 * 365 + 200, 30, 1, "TL", -4, 1, 0},
    {"veteran 4 years past 30", 10950 + 4 * 365, 30, 1, "TL", -6, 1, 0},
    {"veteran 5 years past 30", 10950 + 5 * 365, 30, 1, "Per", -8, 1, 0},
    {"a veteran's stamina falls by his years past 32", 10950 + 5 * 365, 30, 1, "Fatica", -4, 1, 0},
    {"and his fouling", 10950 + 4 * 365, 30, 4, "Falli", -2, 1, 0},
    {"a young centre's threes grow at half a forward's pace", 7305, 40, 5, "T3", 0, 3, 35},
    {"a young small forward's", 7305, 40, 3, "T3", 0, 6, 35},
};

// Years count 365 days: 9490 is 26 years and 9489 still young, 11680 is 32 years. A veteran's
// deepest fall is two points for each year past 31, so five years past 30 gives -8. From 65 that
// ends at 57, just on the lower bound.
TEST_F(PlayerDevelopmentTest, EachAgeBandMovesSkillsWithinItsRange) {
  for (const BandCase& c : kBands) {
    int low = 1000;
    int high = -1000;
    for (unsigned seed = 1; seed <= 200; ++seed) {
      AddPlayer(c.days, c.potential, c.role, 65, 65);
      GameSrand(seed * 104729u);
      DevelopPlayers();
      const int change = Skill(c.skill) - 65;
      low = std::min(low, change);
      high = std::max(high, change);
      // The new potential does not depend on the seed, so it is checked on each run: 40 becomes 35
      // and 20 becomes 17 for the young.
      ASSERT_EQ(Int("SELECT Potenziale FROM Giocatori"), c.newPotential) << c.name;
    }
    EXPECT_EQ(low, c.low) << c.name;
    EXPECT_EQ(high, c.high) << c.name;
  }
}

// A player's yearly change of rating by age, over many careers from 17 with
// the same start: he grows until 26, holds through 31 and declines after.
TEST_F(PlayerDevelopmentTest, APlayerGrowsUntil26HoldsThrough31AndDeclinesAfter) {
  constexpr int kFirstAge = 17;
  constexpr int kLastAge = 35;
  constexpr unsigned kCareers = 40;
  // Indexed by age and averaged over the careers, each adding a fortieth. Age 17 is never filled,
  // so a change can be read from 19 on at the earliest.
  double rating[kLastAge + 1] = {};
  const double start = g_CurrentDate;
  for (unsigned seed = 1; seed <= kCareers; ++seed) {
    // Each career moves the date 18 years on; it must be set back before AddPlayer works out the
    // birth.
    g_CurrentDate = start;
    // The extra 100 days keep each yearly step well inside its age, away from the birthday.
    AddPlayer(kFirstAge * 365 + 100, 40, 5, 62, 62);
    GameSrand(seed);
    for (int age = kFirstAge + 1; age <= kLastAge; ++age) {
      g_CurrentDate += 365;
      DevelopPlayers();
      rating[age] += Int("SELECT Generale FROM Giocatori") / double(kCareers);
    }
  }
  struct Stage {
    const char* name;
    int from, to;            // the ages whose change is read
    double lowest, highest;  // the mean change a year
  };
  const Stage stages[] = {
      {"growth", 19, 26, 0.5, 20}, {"plateau", 27, 31, -1, 1}, {"decline", 32, 35, -20, -0.4}};
  for (const Stage& stage : stages) {
    for (int age = stage.from; age <= stage.to; ++age) {
      const double change = rating[age] - rating[age - 1];
      EXPECT_GE(change, stage.lowest) << stage.name << " at " << age;
      EXPECT_LE(change, stage.highest) << stage.name << " at " << age;
    }
  }
}

// A young centre and a young point guard grown over five seasons keep their
// role's strengths over their weaknesses.
TEST_F(PlayerDevelopmentTest, AYoungPlayerKeepsHisRolesShapeAsHeGrows) {
  struct Case {
    const char* name;
    int role;
    const char* strong;
    const char* weak;
  };
  const Case cases[] = {{"a centre's blocks over his threes", 5, "ST", "T3"},
                        {"a centre's rebounds over his threes", 5, "RD", "T3"},
                        {"a point guard's passing over his rebounds", 1, "Ass", "RD"},
                        {"a point guard's passing over his blocks", 1, "Ass", "ST"}};
  const double start = g_CurrentDate;
  for (const Case& c : cases) {
    g_CurrentDate = start;
    AddPlayer(18 * 365, 50, c.role, 60, 60);
    // Only the strong skill is raised, to 72 against 60, so the gap starts at 12. Five seasons of
    // growth must not narrow it.
    DbExecute(std::string("UPDATE Giocatori SET ") + c.strong + "=72");
    GameSrand(7);
    for (int season = 1; season <= 5; ++season) {
      g_CurrentDate += 365;
      DevelopPlayers();
    }
    EXPECT_GE(Skill(c.strong) - Skill(c.weak), 12) << c.name;
  }
}

TEST_F(PlayerDevelopmentTest, SkillsEndWithin57And87AndTheRatingFollowsThem) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    // Starts on both sides of the bounds: 50 must be lifted to 57 and 95 cut to 87, whatever the
    // seed.
    AddPlayer(9000, 5, 2, 50, 95);
    GameSrand(seed);
    DevelopPlayers();
    EXPECT_EQ(Skill("TL"), 87);
    for (const char* s : kSkills) {
      if (std::string(s) != "TL") {
        EXPECT_EQ(Skill(s), 57) << s;
      }
    }
    // The rating is worked out again here from the skills now stored, so a value taken before the
    // bounds were applied would not match.
    EXPECT_EQ(Int("SELECT Generale FROM Giocatori"), RoleRating(1, 2, true));
  }
}

TEST_F(PlayerDevelopmentTest, TheSameSeedDevelopsTheSameWorldHighestIdFirst) {
  const auto run = [] {
    DbExecute("DELETE FROM Giocatori");
    for (int id = 1; id <= 3; ++id) {
      DbExecute(
          "INSERT INTO Giocatori (IdGiocatore,Ruolo,Nascita,Potenziale,TL,T2,T3,RO,RD,Rec,Ass,Per,Fatica,"
          "ST,Falli,CDif,COff,Vel) VALUES (?,?,?,12,70,70,70,70,70,70,70,70,70,70,70,70,70,70)",
          id, id, g_CurrentDate - 7000);
    }
    GameSrand(5);
    DevelopPlayers();
    // Packs three skills into one number, two digits each, as none exceeds 87: three skills of 70
    // give 707070.
    return Ints("SELECT TL+T2*100+Vel*10000 FROM Giocatori ORDER BY IdGiocatore");
  };
  const std::vector<int> first = run();
  EXPECT_EQ(run(), first);
  // Player 3 draws first: alone in the world he gets the same values.
  DbExecute("DELETE FROM Giocatori");
  DbExecute(
      "INSERT INTO Giocatori (IdGiocatore,Ruolo,Nascita,Potenziale,TL,T2,T3,RO,RD,Rec,Ass,Per,Fatica,ST,"
      "Falli,CDif,COff,Vel) VALUES (3,3,?,12,70,70,70,70,70,70,70,70,70,70,70,70,70,70)",
      g_CurrentDate - 7000);
  GameSrand(5);
  DevelopPlayers();
  // Index 2 is player 3 in the id order of the query. Had players 1 or 2 drawn before him, the
  // same seed would give him other values.
  EXPECT_EQ(Int("SELECT TL+T2*100+Vel*10000 FROM Giocatori"), first[2]);
}

}  // namespace
