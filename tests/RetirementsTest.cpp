// Retirements: who may retire, and the new player who takes the row.

#include <algorithm>
#include <string>
#include <vector>

#include "CompetitionWorld.h"
#include "season/PlayerDevelopment.h"
#include "season/Retirements.h"
#include "squad/RoleRatings.h"

namespace {

class RetirementsTest : public CompetitionWorld {
 protected:
  void SetUp() override {
    CompetitionWorld::SetUp();
    g_CurrentDate = DateSerialFromParts(1, 7, 2003);
    // Name donors: two players of each nation 1..6, aged 25, at club 50.
    for (int nation = 1; nation <= 6; ++nation) {
      for (int k = 0; k < 2; ++k) {
        AddPlayer(1000 + nation * 10 + k, 50, DateSerialFromParts(1, 1, 1978), 80);
        const std::string number = std::to_string(nation);
        DbExecute("UPDATE Giocatori SET Nazione=?, Nome=?, Cognome=? WHERE IdGiocatore=?", nation,
                  "N" + number, "C" + number, 1000 + nation * 10 + k);
      }
    }
  }

  // A player of nation 7 (no donor), rated `generale`.
  static void AddPlayer(int id, int club, double birth, int generale) {
    DbExecute(
        "INSERT INTO Giocatori "
        "(IdGiocatore,IdSquadra,Nascita,Generale,Ruolo,Nazione,Nome,Cognome,TL,T2,T3,RO,RD,"
        "Rec,Ass,Per,Fatica,ST,Falli,CDif,COff,Vel,QTL,QT2,QT3,QT,Palmares,Altezza,Peso,Stipendio,"
        "InizioContratto,FineContratto) VALUES "
        "(?,?,?,?,3,7,'Old','Player',45,85,70,70,70,70,70,70,70,70,70,70,"
        "70,70,11,12,13,20,'Scudetto',200,100,900000,37000,38000)",
        id, club, birth, generale);
  }
  // A squad of `size` players at the club, the candidate `id` among them.
  static void AddSquad(int club, int size, int id, double birth, int generale) {
    AddPlayer(id, club, birth, generale);
    for (int k = 1; k < size; ++k) AddPlayer(500 + club * 20 + k, club, DateSerialFromParts(1, 1, 1980), 75);
  }
  static bool Retired(int id) {
    return Int("SELECT COUNT(*) FROM Giocatori WHERE Descrizione='RITIRATO' AND IdGiocatore=" +
               std::to_string(id)) == 1;
  }
  // Seeds 1, 2, ... below `seeds`, one retirement pass each, until the player retires.
  static bool RetiresWithinSeeds(int id, unsigned seeds) {
    for (unsigned seed = 1; seed < seeds; ++seed) {
      GameSrand(seed);
      RetireAndReplacePlayers();
      if (Retired(id)) return true;
    }
    return false;
  }
};

TEST_F(RetirementsTest, OnlyOldWeakPlayersOfFullSquadsRetire) {
  const double old = DateSerialFromParts(1, 1, 1967);
  AddSquad(1, 8, 1, old, 71);                               // may retire
  AddSquad(2, 7, 2, old, 60);                               // a club of 7
  AddSquad(3, 12, 3, old, 72);                              // rated 72
  AddSquad(4, 12, 4, DateSerialFromParts(1, 1, 1969), 50);  // 34
  // 35 x 365 days before 1 July 2003 is 9 July 1968: a player born on
  // 8 August 1968 is not yet a candidate (read day first, the cut-off would
  // be 7 September).
  AddSquad(5, 12, 5, DateSerialFromParts(8, 8, 1968), 50);
  int retired = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    DbExecute("UPDATE Giocatori SET Descrizione='', IdSquadra=1, Generale=71, Nascita=? WHERE IdGiocatore=1",
              old);
    GameSrand(seed);
    RetireAndReplacePlayers();
    retired += Retired(1);
    for (int id : {2, 3, 4, 5}) ASSERT_FALSE(Retired(id)) << id << " seed " << seed;
  }
  // About 65 % of the seeds: he is 36.
  EXPECT_GT(retired, 12);
  EXPECT_LT(retired, 27);
}

TEST_F(RetirementsTest, TheChanceGrowsWithAgeSoThatNobodyPlaysAtForty) {
  const double july = DateSerialFromParts(1, 7, 2003);
  const double october = DateSerialFromParts(1, 10, 2003);
  struct Case {
    const char* name;
    double birth;
    int rating;
    int chance;
  };
  const Case cases[] = {
      {"34", july - 34 * 365 - 200, 50, 0},
      {"exactly 35 x 365 days", july - 35 * 365, 50, 0},
      {"a day past 35", july - 35 * 365 - 1, 71, 45},
      {"36", july - 36 * 365 - 1, 71, 65},
      {"37", july - 37 * 365 - 1, 71, 85},
      {"38", july - 38 * 365 - 1, 60, 100},
      {"rated 72 at 35", july - 35 * 365 - 1, 72, 0},
      {"rated 80 at 36", july - 36 * 365 - 100, 80, 0},
      {"rated 80 at 37", july - 37 * 365 - 1, 80, 85},
      {"38, rated 90", july - 38 * 365 - 1, 90, 100},
      {"39, 40 on 1 October, rated 90", october - 40 * 365, 90, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(RetirementChance(c.birth, c.rating, july), c.chance) << c.name;
}

TEST_F(RetirementsTest, AClubOfTheSixCountriesMostlyPromotesItsOwnNationals) {
  AddClubs(1, 1, 3, 1);   // a Greek club
  AddClubs(2, 2, 20, 1);  // a club of another nation, playing only in Europe
  const double old = DateSerialFromParts(1, 1, 1966);
  AddSquad(1, 8, 1, old, 60);
  AddSquad(2, 8, 2, old, 60);
  int newcomers[3] = {};
  int nation[3][7] = {};
  for (unsigned seed = 1; seed <= 60; ++seed) {
    DbExecute(
        "UPDATE Giocatori SET Descrizione='', IdSquadra=IdGiocatore, Nazione=7, Nascita=? WHERE "
        "IdGiocatore<=2",
        old);
    GameSrand(seed);
    RetireAndReplacePlayers();
    for (int club : {1, 2}) {
      const std::string row = " FROM Giocatori WHERE IdGiocatore=" + std::to_string(club);
      if (!Retired(club)) continue;
      const int n = Int("SELECT Nazione" + row);
      ASSERT_GE(n, 1);
      ASSERT_LE(n, 6);
      ++newcomers[club];
      ++nation[club][n];
      // His name is of his nation.
      EXPECT_EQ(
          Int("SELECT Nome='N" + std::to_string(n) + "' AND Cognome='C" + std::to_string(n) + "'" + row), 1);
    }
  }
  ASSERT_GT(newcomers[1], 30);
  ASSERT_GT(newcomers[2], 30);
  // About four in five are Greek, plus a sixth of the rest.
  EXPECT_GE(nation[1][3] * 100, 75 * newcomers[1]);
  EXPECT_LE(nation[1][3] * 100, 95 * newcomers[1]);
  // The other nation's club draws among the six.
  for (int n = 1; n <= 6; ++n) EXPECT_LE(nation[2][n] * 100, 40 * newcomers[2]) << n;
}

TEST_F(RetirementsTest, TheRowBecomesAFreeTeenagerOfTheSameRole) {
  const double old = DateSerialFromParts(1, 1, 1966);
  AddSquad(1, 8, 1, old, 60);
  g_ManagerTeam[1] = 1;
  DbExecute("INSERT INTO StatoGiocatori (IdGiocatore,Utente) VALUES (1,1)");
  DbExecute("INSERT INTO AllPers (IdGiocatore,Utente) VALUES (1,1)");
  DbExecute("UPDATE Giocatori SET Fatica=60,Falli=60 WHERE IdGiocatore=1");
  ASSERT_TRUE(RetiresWithinSeeds(1, 100));
  const std::string row = " FROM Giocatori WHERE IdGiocatore=1";
  EXPECT_EQ(Int("SELECT Ruolo" + row), 3);
  EXPECT_EQ(Int("SELECT IdSquadra" + row), 0);
  EXPECT_EQ(Int("SELECT Stipendio+InizioContratto+FineContratto" + row), 0);
  const int age = Int("SELECT " + std::to_string(g_CurrentDate) + "-Nascita" + row);
  EXPECT_GE(age, 6101);
  EXPECT_LE(age, 7100);
  EXPECT_EQ(Int("SELECT MIN(TL,T2,T3,RO,RD,Rec,Ass,Per,Fatica,ST,Falli,CDif,COff,Vel)>=51" + row), 1);
  EXPECT_EQ(Int("SELECT MAX(TL,T2,T3,RO,RD,Rec,Ass,Per,Fatica,ST,Falli,CDif,COff,Vel)<=80" + row), 1);
  EXPECT_LE(Int("SELECT Generale" + row), 62);
  // Stamina and fouling, not rated, are a small forward's newcomer's (77
  // and 78, -2..+2), not the veteran's 60.
  EXPECT_EQ(Int("SELECT Fatica>=75 AND Falli>=76" + row), 1);
  // The veteran's poor free throws (45) are not passed on: a small forward
  // shoots them better than threes.
  EXPECT_GT(Int("SELECT TL-T3" + row), 0);
  EXPECT_EQ(Int("SELECT QTL*10000+QT2*100+QT3" + row), 111213);
  EXPECT_EQ(Int("SELECT Palmares='Scudetto'" + row), 1);
  EXPECT_EQ(Int("SELECT Generale" + row), RoleRating(1, 3, true));
  // The name comes from players of the new nation.
  const int nation = Int("SELECT Nazione" + row);
  ASSERT_GE(nation, 1);
  ASSERT_LE(nation, 6);
  EXPECT_EQ(Int("SELECT Nome='N" + std::to_string(nation) + "' AND Cognome='C" + std::to_string(nation) +
                "'" + row),
            1);
  // He leaves the manager's club as a released player does.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatoGiocatori") + Int("SELECT COUNT(*) FROM AllPers"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=1"), 7);
}

// The generated world's league players' mean skills by role, TL to Vel.
constexpr int kWorldSkills[kLastPlayerRole][14] = {
    {75, 62, 63, 58, 60, 72, 79, 73, 85, 59, 79, 72, 73, 77},
    {75, 64, 65, 58, 59, 72, 68, 71, 85, 60, 81, 72, 74, 78},
    {73, 67, 62, 60, 61, 74, 65, 71, 84, 61, 82, 74, 74, 80},
    {71, 69, 60, 63, 66, 70, 62, 75, 84, 71, 83, 74, 67, 72},
    {67, 68, 58, 67, 72, 66, 60, 67, 84, 80, 85, 66, 62, 69},
};
constexpr const char* kSkillNames[14] = {"TL",  "T2",     "T3", "RO",    "RD",   "Rec",  "Ass",
                                         "Per", "Fatica", "ST", "Falli", "CDif", "COff", "Vel"};

// Veterans of every role retire; their successors, grown season after
// season, stand in every age band (21-24, 25-28, 29-32, 33-35) within 4 of
// the world's players on every skill, born to their role, not to the
// veteran's: successors copying the veterans, who stand 8 below the world,
// would stand below it in every band.
TEST_F(RetirementsTest, NewPlayersGrowIntoTheWorldsPlayersOfTheirRole) {
  constexpr int kPerRole = 40;
  constexpr int kBands = 4;  // 21-24, 25-28, 29-32, 33-35
  constexpr int kLastAge = 35;
  // The veterans are past their best (rated about 50, as most who retire
  // are), so that their successors, grown, are about as good as the world's
  // players and the development's bounds press on both alike.
  constexpr int kVeteransBelow = 8;
  for (int role = kFirstPlayerRole; role <= kLastPlayerRole; ++role) {
    for (int k = 0; k < kPerRole; ++k) {
      const int id = role * 100 + k;
      AddPlayer(id, 0, DateSerialFromParts(1, 1, 1963), 60);
      std::string set = "Ruolo=" + std::to_string(role);
      for (int i = 0; i < 14; ++i) {
        const int skill = kWorldSkills[role - 1][i] - (IsRatedSkill(i) ? kVeteransBelow : 0);
        set += std::string(",") + kSkillNames[i] + "=" + std::to_string(skill);
      }
      DbExecute("UPDATE Giocatori SET " + set + " WHERE IdGiocatore=?", id);
    }
  }
  GameSrand(3);
  RetireAndReplacePlayers();
  const std::string newcomers = " FROM Giocatori WHERE Descrizione='RITIRATO' ORDER BY IdGiocatore";
  ASSERT_EQ(Int("SELECT COUNT(*)" + newcomers), kLastPlayerRole * kPerRole);
  // Born below a newcomer's highest stamina and fouling (80), all but a few.
  EXPECT_LE(Int("SELECT COUNT(*) FROM Giocatori WHERE Descrizione='RITIRATO' AND (Fatica=80 OR Falli=80)"),
            kLastPlayerRole * kPerRole / 5);
  double sum[kBands][kLastPlayerRole][14] = {};
  int count[kBands][kLastPlayerRole] = {};
  for (int season = 1; season <= kLastAge - 16; ++season) {
    g_CurrentDate += 365;
    DevelopPlayers();
    const std::vector<int> roles = Ints("SELECT Ruolo" + newcomers);
    const std::vector<int> ages =
        Ints("SELECT CAST((" + std::to_string(g_CurrentDate) + "-Nascita)/365 AS INTEGER)" + newcomers);
    std::vector<int> skills[14];
    for (int i = 0; i < 14; ++i) skills[i] = Ints(std::string("SELECT ") + kSkillNames[i] + newcomers);
    for (size_t p = 0; p < roles.size(); ++p) {
      if (ages[p] < 21 || ages[p] > kLastAge) continue;
      const int band = std::min((ages[p] - 21) / 4, kBands - 1);
      ++count[band][roles[p] - 1];
      for (int i = 0; i < 14; ++i) sum[band][roles[p] - 1][i] += skills[i][p];
    }
  }
  // Every role counts alike, as the leagues hold about as many of each.
  for (int band = 0; band < kBands; ++band) {
    for (int i = 0; i < 14; ++i) {
      double grown = 0, world = 0;
      for (int r = 0; r < kLastPlayerRole; ++r) {
        ASSERT_GT(count[band][r], 0);
        grown += sum[band][r][i] / count[band][r] / kLastPlayerRole;
        world += double(kWorldSkills[r][i]) / kLastPlayerRole;
      }
      EXPECT_NEAR(grown, world, 4) << kSkillNames[i] << " at " << 21 + 4 * band;
    }
  }
}

TEST_F(RetirementsTest, AComputerClubKeepsTheNewcomerInTheVeteransPlace) {
  AddSquad(1, 8, 1, DateSerialFromParts(1, 1, 1966), 60);
  DbExecute("UPDATE Giocatori SET Numero=4+IdGiocatore%10 WHERE IdSquadra=1");
  g_SeasonYear = 2003;
  ASSERT_TRUE(RetiresWithinSeeds(1, 100));
  const std::string row = " FROM Giocatori WHERE IdGiocatore=1";
  EXPECT_EQ(Int("SELECT IdSquadra" + row), 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=1"), 8);
  EXPECT_EQ(Int("SELECT InizioContratto" + row), int(g_CurrentDate));
  const int end = Int("SELECT FineContratto" + row);
  EXPECT_TRUE(end == int(DateSerialFromParts(1, 7, 2004)) || end == int(DateSerialFromParts(1, 7, 2005)) ||
              end == int(DateSerialFromParts(1, 7, 2006)))
      << end;
  EXPECT_GT(Int("SELECT Stipendio" + row), 0);
  // His number is his own within the squad.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=1 AND Numero=(SELECT Numero" + row + ")"), 1);
}

// Each nation's players beside the two namesakes of the fixture: A X at the
// veteran's club 1, and B Y, A Y and C Z elsewhere. A new player takes no
// full name of the world and, kept by a computer club, no surname of his
// club (X); one let go by a manager's club goes free and may take X.
TEST_F(RetirementsTest, ANewPlayersNameIsHisOwn) {
  const char* names[4][3] = {{"A", "X", "1"}, {"B", "Y", "50"}, {"A", "Y", "50"}, {"C", "Z", "50"}};
  for (int nation = 1; nation <= 6; ++nation) {
    for (int k = 0; k < 4; ++k) {
      const int id = 2000 + nation * 10 + k;
      AddPlayer(id, std::stoi(names[k][2]), DateSerialFromParts(1, 1, 1978), 80);
      const std::string n = std::to_string(nation);
      DbExecute("UPDATE Giocatori SET Nazione=?, Nome=?, Cognome=? WHERE IdGiocatore=?", nation,
                names[k][0] + n, names[k][1] + n, id);
    }
  }
  const double old = DateSerialFromParts(1, 1, 1966);
  AddSquad(1, 8, 1, old, 60);
  struct Case {
    const char* name;
    int managerClub;
    int club;  // the new player's
  };
  const Case cases[] = {{"kept by a computer club", 0, 1}, {"let go by a manager's club", 1, 0}};
  const std::string row = " FROM Giocatori WHERE IdGiocatore=1";
  for (const Case& c : cases) {
    g_ManagerTeam[1] = c.managerClub;
    int newcomers = 0;
    for (unsigned seed = 1; seed <= 100 && newcomers < 20; ++seed) {
      DbExecute(
          "UPDATE Giocatori SET Descrizione='', IdSquadra=1, Nazione=7, Nome='Old', Cognome='Player', "
          "Nascita=? WHERE IdGiocatore=1",
          old);
      GameSrand(seed);
      RetireAndReplacePlayers();
      if (!Retired(1)) continue;
      ++newcomers;
      ASSERT_EQ(Int("SELECT IdSquadra" + row), c.club) << c.name;
      EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori g, Giocatori n WHERE n.IdGiocatore=1 AND g.Nome=n.Nome "
                    "AND g.Cognome=n.Cognome"),
                1)
          << c.name << " seed " << seed;
      if (c.club > 0) {
        EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori g, Giocatori n WHERE n.IdGiocatore=1 AND "
                      "g.IdSquadra=1 AND g.Cognome=n.Cognome"),
                  1)
            << c.name << " seed " << seed;
      }
    }
    EXPECT_EQ(newcomers, 20) << c.name;
  }
}

// Five veterans of 38 leave in one rollover, their successors drawn from the
// same nations' names: none takes the full name of a player of the world or
// of a successor drawn before him, and those a computer club keeps take five
// surnames of their own.
TEST_F(RetirementsTest, TheNewPlayersOfOneRolloverHaveNoNamesake) {
  const char* names[3][2] = {{"A", "X"}, {"B", "Y"}, {"C", "Z"}};
  for (int nation = 1; nation <= 6; ++nation) {
    for (int k = 0; k < 3; ++k) {
      const int id = 2000 + nation * 10 + k;
      AddPlayer(id, 50, DateSerialFromParts(1, 1, 1978), 80);
      const std::string n = std::to_string(nation);
      DbExecute("UPDATE Giocatori SET Nazione=?, Nome=?, Cognome=? WHERE IdGiocatore=?", nation,
                names[k][0] + n, names[k][1] + n, id);
    }
  }
  struct Case {
    const char* name;
    int club;  // the veterans' and their successors'
  };
  const Case cases[] = {{"kept by a computer club", 1}, {"let go into the pool", 0}};
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
      DbExecute("DELETE FROM Giocatori WHERE IdGiocatore<1000");
      AddSquad(c.club, 12, 1, DateSerialFromParts(1, 1, 1964), 60);
      DbExecute("UPDATE Giocatori SET Nascita=? WHERE IdGiocatore BETWEEN ? AND ?",
                DateSerialFromParts(1, 1, 1964), 501 + c.club * 20, 504 + c.club * 20);
      GameSrand(seed);
      RetireAndReplacePlayers();
      ASSERT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE Descrizione='RITIRATO'"), 5) << c.name;
      EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori g, Giocatori n WHERE n.Descrizione='RITIRATO' AND "
                    "g.IdGiocatore<>n.IdGiocatore AND g.Nome=n.Nome AND g.Cognome=n.Cognome"),
                0)
          << c.name << " seed " << seed;
      if (c.club > 0) {
        EXPECT_EQ(
            Int("SELECT COUNT(DISTINCT Cognome) FROM Giocatori WHERE Descrizione='RITIRATO' AND IdSquadra=" +
                std::to_string(c.club)),
            5)
            << c.name << " seed " << seed;
      }
    }
  }
}

TEST_F(RetirementsTest, AFreeAgentRetiresAgainstTheWholePool) {
  // The pool holds the candidate and 7 others: he may go.
  AddSquad(0, 8, 1, DateSerialFromParts(1, 1, 1966), 60);
  EXPECT_TRUE(RetiresWithinSeeds(1, 40));
}

}  // namespace
