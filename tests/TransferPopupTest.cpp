// The club face's pure rules: gaps closed, the bid's money limit, refusals.
#include <gtest/gtest.h>

#include "market/TransferPopup.h"

namespace {

struct GapCase {
  TransferOffer in;
  TransferOffer out;
};

bool SameSlots(const TransferOffer& a, const TransferOffer& b) {
  return a.RIC1 == b.RIC1 && a.RIC2 == b.RIC2 && a.RIC3 == b.RIC3 && a.OFF1 == b.OFF1 && a.OFF2 == b.OFF2 &&
         a.OFF3 == b.OFF3 && a.OFFSoldi == b.OFFSoldi;
}

TEST(TransferPopup, CloseOfferGapsMovesPlayersUp) {
  const GapCase cases[] = {
      {{0, 0, 7, 0, 0, 0, 0}, {7, 0, 0, 0, 0, 0, 0}},          // a lone player in the bottom box
      {{0, 5, 0, 0, 0, 9, 30000}, {5, 0, 0, 9, 0, 0, 30000}},  // one player per side
      {{0, 4, 6, 1, 0, 2, 0}, {4, 6, 0, 1, 2, 0, 0}},          // gaps on both sides
      {{3, 0, 8, 0, 0, 0, 0}, {3, 8, 0, 0, 0, 0, 0}},          // middle gap
      {{1, 2, 3, 4, 5, 6, 10000}, {1, 2, 3, 4, 5, 6, 10000}},  // full offer unchanged
      {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},          // an empty offer is sent unchanged
  };
  for (const GapCase& c : cases) {
    TransferOffer o = c.in;
    CloseOfferGaps(o);
    EXPECT_TRUE(SameSlots(o, c.out)) << o.RIC1 << "," << o.RIC2 << "," << o.RIC3 << " / " << o.OFF1 << ","
                                     << o.OFF2 << "," << o.OFF3;
  }
}

TEST(TransferPopup, BidMoneyIsTheBudgetRoundedDownToTenThousand) {
  const int cases[][2] = {{0, 0}, {9999, 0}, {10000, 1}, {19999, 1}, {1234567, 123}, {-50000, 0}};
  for (const auto& c : cases) EXPECT_EQ(BidMoneySteps(c[0]), c[1]) << c[0];
}

TEST(TransferPopup, RefusalsWriteTheirProgress) {
  EXPECT_EQ(RefusalProgress(1), 7);  // coach's veto
  EXPECT_EQ(RefusalProgress(2), 5);  // too little money
  EXPECT_EQ(RefusalProgress(3), 6);  // unwanted players
}

}  // namespace
