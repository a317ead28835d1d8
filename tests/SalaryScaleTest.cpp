// Wages on the world's scale: from the first rollover on, a request follows
// a player's rating against the world's usual level.

#include "MasterCopyWorld.h"
#include "market/ContractMoney.h"
#include "market/SalaryScale.h"
#include "season/DayCaches.h"

namespace {

class SalaryScaleTest : public MasterCopyWorld {
 protected:
  void SetUp() override {
    MasterCopyWorld::SetUp();
    ResetSalaryScale();
  }
  void TearDown() override {
    ResetSalaryScale();
    MasterCopyWorld::TearDown();
  }
};

TEST_F(SalaryScaleTest, ARequestFollowsTheRatingAgainstTheWorld) {
  // The first season keeps the ladder as written: b = 70 asks 70^5 x 0.00019
  // = 319,333, rounded to 320,000.
  EXPECT_EQ(ContractSalaryRequest(70, 70, 70, 25, 0), 320000);

  // After the first rollover the opening world, rated 62.99, stands below the
  // usual 63.65: the same rating asks more.
  g_SeasonYear = 2003;
  EXPECT_DOUBLE_EQ(WorldRatingRise(), -0.66);
  const int belowUsual = ContractSalaryRequest(70, 70, 70, 25, 0);
  EXPECT_GT(belowUsual, 320000);

  // Another game, every player two points better, loaded: a 72 asks what a
  // 70 asked, a 70 less.
  DbExecute("UPDATE Giocatori SET Generale=Generale+2");
  ResetDayCaches();
  EXPECT_DOUBLE_EQ(WorldRatingRise(), 1.34);
  EXPECT_EQ(ContractSalaryRequest(72, 70, 70, 25, 0), belowUsual);
  EXPECT_LT(ContractSalaryRequest(70, 70, 70, 25, 0), 320000);
}

}  // namespace
