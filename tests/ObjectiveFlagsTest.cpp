// The phases clubs reach: regular-season bands and later phase starts.

#include <gtest/gtest.h>

#include <vector>

#include "CompetitionWorld.h"
#include "season/ObjectiveFlags.h"

namespace {

class FlagsWorld : public CompetitionWorld {};

TEST_F(FlagsWorld, EighteenClubsAreBandedByPlace) {
  AddClubs(1, 18, 1, 1);
  for (int c = 1; c <= 18; ++c) AddStanding("ClaIta", c, 40 - 2 * c, 1);  // club c placed c
  UpdateObjectiveFlags(1, 1, 1);
  EXPECT_EQ(Ints("SELECT Raggiunto FROM Squadre ORDER BY Id"),
            (std::vector<int>{-1, -1, -1, -1, -2, -2, -3, -3, -3, -4, -4, -4, -4, -4, -5, -5, -6, -6}));
}

// Clubs 1 to 3 in the Spanish Serie A1 after the quarter-finals: 1 went on,
// 2 is still open, 3 is out; clubs 4 and 5 play Coppa Europa.
TEST_F(FlagsWorld, APhaseStartMovesOnlyTheQualified) {
  AddClubs(1, 3, 2, 1);
  AddClubs(4, 5, 20, 1, 13);
  DbExecute("UPDATE Squadre SET Raggiunto=2, Qualificata=1, ProxUpdate=5 WHERE Id=1");
  DbExecute("UPDATE Squadre SET Raggiunto=2, Qualificata=0, ProxUpdate=5 WHERE Id=2");
  DbExecute("UPDATE Squadre SET Raggiunto=2, Qualificata=-1, ProxUpdate=5 WHERE Id=3");
  DbExecute("UPDATE Squadre SET RaggiuntoEU=2, QualificataEU=1 WHERE Id=4");
  DbExecute("UPDATE Squadre SET RaggiuntoEU=2, QualificataEU=-1 WHERE Id=5");
  UpdateObjectiveFlags(8, 2, 0);  // a national cup changes nothing
  UpdateObjectiveFlags(2, 3, 1);
  UpdateObjectiveFlags(13, 3, 0);
  EXPECT_EQ(Ints("SELECT Raggiunto FROM Squadre ORDER BY Id"), (std::vector<int>{3, 2, 2, 0, 0}));
  EXPECT_EQ(Ints("SELECT Qualificata FROM Squadre ORDER BY Id"), (std::vector<int>{0, 0, -1, 0, 0}));
  EXPECT_EQ(Ints("SELECT RaggiuntoEU FROM Squadre ORDER BY Id"), (std::vector<int>{0, 0, 0, 3, 2}));
  EXPECT_EQ(Ints("SELECT QualificataEU FROM Squadre ORDER BY Id"), (std::vector<int>{0, 0, 0, 0, -1}));
  EXPECT_EQ(Ints("SELECT ProxUpdate FROM Squadre WHERE Id<=3 ORDER BY Id"), (std::vector<int>{5, 5, 5}))
      << "only phase 2 brings the reviews forward";
}

}  // namespace
