// A new career on the generated world: the managers' rows, their players'
// condition, the first news and the roll of honour.

#include "StartedCareerWorld.h"

namespace {

using NewCareerTest = StartedCareerWorld;

TEST_F(NewCareerTest, TwoManagersGetTheirRowsAndNews) {
  // Club 1 plays in Coppa Europa, club 3 in no European cup.
  ASSERT_EQ(Int("SELECT Coppe FROM Squadre WHERE Id=1"), 13);
  ASSERT_EQ(Int("SELECT Coppe FROM Squadre WHERE Id=3"), 0);
  StartCareer({1, 3});
  EXPECT_EQ(g_CurrentDate, DateSerialFromParts(1, 7, 2002));
  EXPECT_EQ(g_TrainingFromDate, g_CurrentDate);
  EXPECT_EQ(Int("SELECT count(*) FROM AllEsercizi"), 4);
  EXPECT_EQ(Int("SELECT count(*) FROM AllEsercizi WHERE Id=1"), 2);
  EXPECT_EQ(Int("SELECT count(*) FROM Allenamenti"), 14);
  EXPECT_EQ(Int("SELECT count(*) FROM Allenamenti WHERE Utente=2 AND Giorno BETWEEN 1 AND 7"), 7);
  for (int slot = 1; slot <= 2; ++slot) {
    const std::string club = slot == 1 ? "1" : "3";
    const std::string s = std::to_string(slot);
    const int players = Int("SELECT count(*) FROM Giocatori WHERE IdSquadra=" + club);
    EXPECT_EQ(Int("SELECT count(*) FROM AllPers WHERE Utente=" + s), players);
    EXPECT_EQ(Int("SELECT count(*) FROM StatoGiocatori s JOIN Giocatori g ON g.IdGiocatore=s.IdGiocatore "
                  "WHERE s.Utente=" +
                  s + " AND g.IdSquadra=" + club),
              players);
  }
  EXPECT_EQ(Int("SELECT count(*) FROM StatoGiocatori"),
            Int("SELECT count(*) FROM Giocatori WHERE IdSquadra IN (1,3)"))
      << "computer clubs' players get no condition row";
  EXPECT_EQ(Int("SELECT count(*) FROM StatoGiocatori WHERE FormaFisica NOT BETWEEN 80 AND 89 OR Morale NOT "
                "BETWEEN 80 AND 89"),
            0);
  // The arrival, the league objective, and for a European club its entry and its European objective
  // (the budget news of the accounts follows).
  const char* welcome = "SELECT count(*) FROM News WHERE TipoNews=2 AND Gruppo IN (4,5,6) AND Utente=";
  EXPECT_EQ(Int(std::string(welcome) + "1"), 4);
  EXPECT_EQ(Int(std::string(welcome) + "2"), 2);
  EXPECT_EQ(Int("SELECT count(*) FROM Albo"), 1);
  EXPECT_EQ(Int("SELECT count(*) FROM Albo WHERE Anno=2002 AND CampITA=0 AND CoppaEuro=0 AND CoppaSupro=0"),
            1);
}

}  // namespace
