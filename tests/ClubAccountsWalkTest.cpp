// The walk of the season's yearly rows the periodic bookings share, and the
// writing of many rows' changes at once.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "FinanceTestWorld.h"
#include "finance/ClubAccountsWalk.h"

namespace {

// Checks WalkClubAccounts against a small set of Finanze rows made by hand. The fixture sets out
// the awkward cases: a row of another season, a club without a Squadre row, a rowid out of club
// order and a club without an arena. One test records what the callback is given; the others
// compare the tables once the walk has returned.
class ClubAccountsWalkTest : public FinanceWorld {
 protected:
  void SetUp() override {
    FinanceWorld::SetUp();
    SetDate(4, 10, 2002);
    // Balance is 1000 times the club id and holders 10 times, so a figure can be traced to its
    // club: club 7 starts with 7000 and 70.
    for (int club = 1; club <= 8; ++club) AddYearlyRow(club, 2002, 1000 * club, 0, 10 * club);
    AddYearlyRow(1, 2001, 5);  // the season before
    AddYearlyRow(9, 2002, 0);  // no Squadre row
    // Club 2's row written again: its rowid is now after club 9's.
    DbExecute("DELETE FROM Finanze WHERE IdSquadra=2");
    AddYearlyRow(2, 2002, 2000, 0, 20);
    DbExecute("DELETE FROM Impianti WHERE IdSquadra=4");
  }

  struct Visit {
    int id;
    int capacity;
    int slot;
    int holders;
  };

  static std::vector<Visit> Walk(bool arenas) {
    std::vector<Visit> visits;
    WalkClubAccounts(arenas, [&](ClubAccounts& a) {
      visits.push_back({a.id, a.capacity, a.slot, a.holders});
    });
    return visits;
  }

  static std::vector<int> Ids(const std::vector<Visit>& visits) {
    std::vector<int> ids;
    for (const Visit& v : visits) ids.push_back(v.id);
    return ids;
  }
};

TEST_F(ClubAccountsWalkTest, GoesUpTheClubIdsPassingOverClubsMissingARow) {
  struct Case {
    bool arenas;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {false, {1, 2, 3, 4, 5, 6, 7, 8}}, {true, {1, 2, 3, 5, 6, 7, 8}},  // club 4 has no arena
  };
  for (const Case& c : cases) {
    const std::vector<Visit> visits = Walk(c.arenas);
    EXPECT_EQ(Ids(visits), c.ids) << "arenas " << c.arenas;
    for (const Visit& v : visits) {
      EXPECT_EQ(v.holders, 10 * v.id);
      // Clubs 1 and 3 hold slots 1 and 2; the other clubs get 0.
      EXPECT_EQ(v.slot, v.id == 1 ? 1 : v.id == 3 ? 2 : 0);
      EXPECT_EQ(v.capacity, !c.arenas ? 0 : v.id == 1 ? 10000 : v.capacity);
    }
  }
}

TEST_F(ClubAccountsWalkTest, WritesEachClubsChangesClampedAfterTheWalk) {
  // Five below the int limit, so club 6's income of 600 has to stop at 2147483647 instead of
  // wrapping.
  DbExecute("UPDATE Finanze SET Bilancio=? WHERE IdSquadra=6", std::numeric_limits<int>::max() - 5);
  DbExecute("UPDATE Finanze SET OUTAltro=? WHERE IdSquadra=7", std::numeric_limits<int>::max() - 1);
  const std::string untouched = Line("SELECT * FROM Finanze WHERE IdSquadra=9 OR Anno=2001 ORDER BY rowid");
  WalkClubAccounts(false, [](ClubAccounts& a) {
    // Income raises the balance and costs lower it: club 7 ends at 7000 + 700 - 50 = 7650, though
    // its cost item stops at the limit. Club 8's 80 holders less 80 leave 0 and do not touch its
    // balance.
    a.changes.Book(FinanceItemOtherIncome, 100 * a.id);
    if (a.id == 7) a.changes.Book(FinanceItemOtherCosts, 50);
    if (a.id == 8) a.changes.AddToItem(FinanceItemSeasonTicketHolders, -80);
  });
  EXPECT_EQ(Line("SELECT IdSquadra, INAltro, OUTAltro, Abbonati, Bilancio FROM Finanze WHERE Anno=2002 AND "
                 "IdSquadra IN (2, 6, 7, 8) ORDER BY IdSquadra"),
            "2\t200\t0\t20\t2200\n"
            "6\t600\t0\t60\t2147483647\n"
            "7\t700\t2147483647\t70\t7650\n"
            "8\t800\t0\t0\t8800");
  EXPECT_EQ(Line("SELECT * FROM Finanze WHERE IdSquadra=9 OR Anno=2001 ORDER BY rowid"), untouched);
  // Eight clubs, the 2001 row and club 9 make ten: booking updates rows and adds none.
  EXPECT_EQ(Value("SELECT count(*) FROM Finanze"), 10);
}

TEST_F(ClubAccountsWalkTest, AWalkThatBooksNothingWritesNothing) {
  const std::string before = Accounts();
  WalkClubAccounts(true, [](ClubAccounts&) {});
  EXPECT_EQ(Accounts(), before);
}

}  // namespace
