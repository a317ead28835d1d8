// The damaged copies of the save fuzzing: each seed gives its kind of damage,
// always the same, and only where that kind strikes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SaveDamage.h"

namespace {

// A stand-in save: a header with the SQLite magic and 1024-byte pages, then
// nine pages of distinct bytes.
std::string FakeSave() {
  std::string save(10 * 1024, '\0');
  for (std::size_t i = 0; i < save.size(); ++i) save[i] = static_cast<char>('a' + (i / 1024) + i % 7);
  const char magic[] = "SQLite format 3";
  save.replace(0, sizeof magic, magic, sizeof magic);
  save[16] = 4;  // 1024 = 0x0400
  save[17] = 0;
  return save;
}

// The first and last byte offsets where the copy differs from the save, or -1.
std::pair<long, long> Differences(const std::string& save, const std::string& copy) {
  long first = -1, last = -1;
  for (std::size_t i = 0; i < save.size() && i < copy.size(); ++i) {
    if (save[i] == copy[i]) continue;
    if (first < 0) first = static_cast<long>(i);
    last = static_cast<long>(i);
  }
  return {first, last};
}

TEST(SaveDamage, EachSeedStrikesWhereItsKindSays) {
  const std::string save = FakeSave();
  ASSERT_EQ(SavePageSize(save), 1024);
  const std::vector<std::string> others = {"other database"};
  for (uint32_t seed = 0; seed < 70; ++seed) {
    const DamagedSave copy = DamageSave(save, others, seed);
    EXPECT_EQ(copy.kind, static_cast<SaveDamageKind>(seed % SaveDamageKindCount)) << seed;
    EXPECT_EQ(DamageSave(save, others, seed).bytes, copy.bytes) << "seed " << seed << " twice";
    EXPECT_NE(copy.bytes, save) << copy.what;
    const auto [first, last] = Differences(save, copy.bytes);
    switch (copy.kind) {
      case SaveDamageTruncated:
        EXPECT_LT(copy.bytes.size(), save.size()) << copy.what;
        EXPECT_EQ(save.compare(0, copy.bytes.size(), copy.bytes), 0) << copy.what;
        break;
      case SaveDamageHeaderBytes:
        EXPECT_EQ(copy.bytes.size(), save.size());
        EXPECT_GE(first, 0) << copy.what;
        EXPECT_LT(last, 100) << copy.what;
        break;
      case SaveDamagePageBytes:
        EXPECT_EQ(copy.bytes.size(), save.size());
        EXPECT_GE(first, 1024) << "never the first page: " << copy.what;
        EXPECT_EQ(first / 1024, last / 1024) << "one page: " << copy.what;
        break;
      case SaveDamagePagesSwapped:
      case SaveDamagePageZeroed:
        EXPECT_EQ(copy.bytes.size(), save.size());
        EXPECT_GE(first, 0) << copy.what;
        break;
      case SaveDamageOtherDatabase:
        EXPECT_EQ(copy.bytes, others[0]);
        break;
      default:
        EXPECT_EQ(SavePageSize(copy.bytes), 0) << copy.what;
        break;
    }
  }
}

}  // namespace
