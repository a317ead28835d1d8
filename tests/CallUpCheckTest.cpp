// The call-up the end of the turn insists on, on a generated club.

#include <string>

#include "MasterCopyWorld.h"
#include "db/DbConnection.h"
#include "squad/CallUpCheck.h"
#include "squad/Lineup.h"
#include "squad/PlayerCondition.h"

namespace {

constexpr int kClub = 3;

class CallUpCheckTest : public MasterCopyWorld {
 protected:
  void SetUp() override {
    MasterCopyWorld::SetUp();
    SetManagers({kClub});
    for (const auto& row : Rows("SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=3"))
      AddPlayerCondition(std::stoi(row[0]), 1, kConditionBaseStart, true);
    AutoSelectLineup(kClub);
  }
  // The id of the n-th player of the club (1-based) of a given call-up state.
  static int Player(const std::string& where, int n = 1) {
    const auto rows = Rows("SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=3 AND " + where +
                           " ORDER BY IdGiocatore LIMIT 1 OFFSET " + std::to_string(n - 1));
    return rows.empty() ? 0 : std::stoi(rows[0][0]);
  }
};

TEST_F(CallUpCheckTest, EachFaultHasItsResult) {
  struct Case {
    const char* name;
    const char* change;  // run before the check; ? is a player
    const char* who;
    int expected;
  };
  const Case cases[] = {
      {"the automatic call-up", "", "", CallUpValid},
      {"an injured player called up", "UPDATE StatoGiocatori SET Attivo=0 WHERE IdGiocatore=?", "Scelto<>0",
       CallUpInjuredPlayer},
      {"an injured player left at home", "UPDATE StatoGiocatori SET Attivo=0 WHERE IdGiocatore=?", "Scelto=0",
       CallUpValid},
      {"eleven called up", "UPDATE Giocatori SET Scelto=-1 WHERE IdGiocatore=?", "Scelto=0", CallUpTooMany},
      {"six called up", "UPDATE Giocatori SET Scelto=0 WHERE IdSquadra=3 AND Titolare=0 AND IdGiocatore<>?",
       "Scelto<>0 AND Titolare=0", CallUpTooFew},
      {"a starter left out", "UPDATE Giocatori SET Scelto=0 WHERE IdGiocatore=?", "Titolare=1",
       CallUpStartersMissing},
  };
  for (const Case& c : cases) {
    DbTransaction transaction;
    if (*c.change) DbExecute(c.change, Player(c.who));
    EXPECT_EQ(CheckCallUp(1), c.expected) << c.name;
    AutoSelectLineup(kClub);
    DbExecute("UPDATE StatoGiocatori SET Attivo=-1");
  }
}

TEST_F(CallUpCheckTest, ASquadWithFewerThanSevenFitPlayersCallsUpAllOfThem) {
  // Seven players, one injured: the six fit ones are all the call-up can hold.
  DbExecute(
      "UPDATE Giocatori SET IdSquadra=0 WHERE IdSquadra=3 AND IdGiocatore NOT IN (SELECT IdGiocatore FROM "
      "Giocatori WHERE IdSquadra=3 ORDER BY Titolare=0, IdGiocatore LIMIT 7)");
  const int injured = Player("Titolare=0");
  DbExecute("UPDATE StatoGiocatori SET Attivo=0 WHERE IdGiocatore=?", injured);
  DbExecute("UPDATE Giocatori SET Scelto=0 WHERE IdGiocatore=?", injured);
  DbExecute("INSERT INTO Infermeria(IdGiocatore,DataInizio,DataFine,Archiviato) VALUES(?,?,?,0)", injured,
            g_CurrentDate, g_CurrentDate + 20);
  AutoSelectLineup(kClub);
  EXPECT_EQ(Rows("SELECT count(*) FROM Giocatori WHERE IdSquadra=3 AND Scelto<>0")[0][0], "6");
  EXPECT_EQ(CheckCallUp(1), CallUpValid);
  // Leaving a fit one at home is still too few.
  DbExecute("UPDATE Giocatori SET Scelto=0 WHERE IdGiocatore=?", Player("Scelto<>0 AND Titolare=0"));
  EXPECT_EQ(CheckCallUp(1), CallUpTooFew);
}

}  // namespace
