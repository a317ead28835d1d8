// The player search: the typed prefix as a LIKE parameter, the role filter
// and the order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MarketTestWorld.h"
#include "db/RecordsPlayers.h"
#include "market/PlayerSearchScreen.h"

namespace {

// Checks which players a typed prefix finds and in what order. Named adds players with chosen
// names; Found runs the built query with the prefix as its parameter and returns the ids in row
// order, so each comparison covers the order as well as the matches. The texts refused before a
// search are checked apart, without the fixture.
class PlayerSearchScreenTest : public MarketTestWorld {
 protected:
  static void Named(int id, int club, int role, const char* nome, const char* cognome) {
    AddPlayer(id, club, role, 60);
    DbExecute("UPDATE Giocatori SET Nome=?, Cognome=? WHERE IdGiocatore=?", nome, cognome, id);
  }
  static std::vector<int> Found(const std::string& text, int field = SearchBySurname, int role = 0,
                                int sort = 0) {
    std::vector<int> ids;
    GiocatoriSquadreRow10 rows;
    for (rows.Open(BuildPlayerSearchQuery(field, role, sort), PlayerSearchPattern(text)); !rows.Eof();
         rows.MoveNext())
      ids.push_back(rows.IdGiocatore);
    return ids;
  }
};

TEST_F(PlayerSearchScreenTest, PrefixIsMatchedLiterally) {
  Named(1, kRivalClub, 1, "Luca", "D'Angelo");
  Named(2, kRivalClub, 5, "Ugo", "Dangelo");
  Named(3, kForeignClub, 2, "Ali", "K\xFC\xE7\xFCk");  // Küçük
  Named(4, kForeignClub, 3, "Kai", "Kolb");
  Named(5, kRivalClub, 4, "Ivo", "Di_Bari");
  Named(6, kRivalClub, 4, "Eva", "Dix");
  Named(7, 0, 4, "Bo", "Dallas");  // a free agent
  // Letter case does not matter: "d'a" reaches D'Angelo, while its apostrophe keeps Dangelo out.
  const struct {
    const char* text;
    std::vector<int> found;
  } cases[] = {
      {"D'", {1}},    {"d'a", {1}}, {"Di_", {5}},  // '_' is no wildcard: "Dix" stays out
      {"K\xF6", {}},                               // "Kö" does not find "Küçük"
      {"k\xFC", {3}}, {"Dal", {7}}, {"Z", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(c.text), c.found) << c.text;
  EXPECT_EQ(Found("Lup", SearchByClub, 0, 0), (std::vector<int>{6, 5, 1, 2}));  // by first name
  // Role 4 leaves out D'Angelo and Dangelo, and the rest come by surname: Dallas, Di_Bari, Dix.
  EXPECT_EQ(Found("D", SearchBySurname, 4, 0), (std::vector<int>{7, 5, 6}));
  EXPECT_EQ(Found("U", SearchByName), (std::vector<int>{2}));
}

TEST(PlayerSearchScreen, TextsThatSearchNothing) {
  EXPECT_FALSE(PlayerSearchTextUsable(""));
  EXPECT_FALSE(PlayerSearchTextUsable("Ro%"));
  EXPECT_FALSE(PlayerSearchTextUsable("\"Ro"));
  EXPECT_TRUE(PlayerSearchTextUsable("D'Angelo"));
  // The escape character is itself escaped, as '_' is; only the '%' added at the end acts as a
  // wildcard.
  EXPECT_EQ(PlayerSearchPattern("a_b\\c"), "a\\_b\\\\c%");
}

}  // namespace
