// The daily close of injuries and the recovery note to the manager.

#include <string>

#include "RecordingTestWorld.h"
#include "squad/InjuryRecovery.h"

namespace {

class InjuryRecoveryTest : public RecordingTestWorld {
 protected:
  void AddInjury(int kind, int player, double end, int fitness) {
    DbExecute(
        "INSERT INTO Infermeria(IdInfermeria,IdInfortunio,IdGiocatore,DataInizio,DataFine,FormaFisica,"
        "Archiviato) VALUES(?,?,?,?,?,?,0)",
        ++injuries_, kind, player, end - 10, end, fitness);
  }
  // The player's condition row, unavailable, with a form training has raised.
  void AddCondition(int player) {
    DbExecute("INSERT INTO StatoGiocatori(IdGiocatore,FormaFisica,Morale,Attivo,Utente) VALUES(?,95,80,0,1)",
              player);
  }
  int Open(int player) {
    return Int("SELECT COUNT(*) FROM Infermeria WHERE Archiviato=0 AND IdGiocatore=" +
               std::to_string(player));
  }
  int Notes(int player) {
    return Int("SELECT COUNT(*) FROM News WHERE IdGiocatore1=" + std::to_string(player));
  }
  std::string Condition(int player) {
    return One("SELECT Attivo||'/'||FormaFisica FROM StatoGiocatori WHERE IdGiocatore=" +
               std::to_string(player));
  }

  int injuries_ = 0;
};

TEST_F(InjuryRecoveryTest, ClosesWhatEndsByTheDateAndTellsTheManager) {
  struct Case {
    int player;
    int endsInDays;
    bool managersPlayer;
    int openAfter, notes;
    const char* condition;  // Attivo/FormaFisica
  };
  const Case cases[] = {
      {101, 0, true, 0, 1, "-1/72"},    // ends today: back with the stored form
      {102, 1, true, 1, 0, "0/95"},     // ends tomorrow: still out
      {103, -3, true, 0, 1, "-1/72"},   // a day the loop skipped is caught up
      {201, 0, false, 0, 0, "<none>"},  // a computer club's player: archived only
      {202, -1, false, 0, 0, "<none>"},
  };
  for (const Case& c : cases) {
    AddInjury(7, c.player, g_CurrentDate + c.endsInDays, 72);
    if (c.managersPlayer) AddCondition(c.player);
  }
  RecoverInjuries(g_CurrentDate);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    EXPECT_EQ(Open(c.player), c.openAfter);
    EXPECT_EQ(Notes(c.player), c.notes);
    EXPECT_EQ(Condition(c.player), c.condition);
  }
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Infermeria WHERE Archiviato=-1"), 4);
}

TEST_F(InjuryRecoveryTest, EachDayOfARunClosesItsOwnInjuries) {
  const double first = g_CurrentDate;
  AddInjury(3, 104, first + 2, 80);
  AddCondition(104);
  for (int day = 1; day <= 3; ++day) {
    g_CurrentDate = first + day;
    RecoverInjuries(g_CurrentDate);
  }
  EXPECT_EQ(Open(104), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News WHERE DataNews=" + std::to_string(first + 2)), 1);
  EXPECT_EQ(Notes(104), 1);
}

TEST_F(InjuryRecoveryTest, TwoInjuriesGiveTwoNotesAndTheLaterFormStays) {
  AddInjury(9, 105, g_CurrentDate - 1, 66);  // closed second: its form is the one kept
  AddInjury(2, 105, g_CurrentDate, 77);
  AddCondition(105);
  RecoverInjuries(g_CurrentDate);
  EXPECT_EQ(Notes(105), 2);
  EXPECT_EQ(Condition(105), "-1/66");
}

// Back from his injury, the squad's best player takes up a starter's usual
// minutes and the first option's share of the shots.
TEST_F(InjuryRecoveryTest, ThePlayerBackTakesTheMinutesOfHisPlace) {
  DbExecute("UPDATE Giocatori SET Generale=80 WHERE IdGiocatore=101");
  AddInjury(7, 101, g_CurrentDate, 72);
  AddCondition(101);
  RecoverInjuries(g_CurrentDate);
  EXPECT_EQ(One("SELECT Minuti || '/' || QT FROM Giocatori WHERE IdGiocatore=101"), "34/28");
}

// The note names the player by his surname alone, or, when a team-mate has
// it too, as the live match names him: with his initial, or his first name
// in full when the team-mate's starts with the same letter. A namesake at
// another club changes nothing.
TEST_F(InjuryRecoveryTest, TheNoteNamesThePlayerApartFromHisTeamMates) {
  struct Case {
    int mate;           // the player who becomes a Lekkas, 0 for none
    const char* first;  // his first name
    const char* name;   // the name the note gives Theodoros Lekkas
  };
  const Case cases[] = {
      {0, "", "Lekkas"},
      {206, "Stavros", "Lekkas"},
      {107, "Stavros", "Lekkas T."},
      {107, "Themis", "Lekkas Theodoros"},
  };
  DbExecute("UPDATE Giocatori SET Nome='Theodoros', Cognome='Lekkas' WHERE IdGiocatore=106");
  AddCondition(106);
  DbExecute("UPDATE StatoGiocatori SET Utente=3 WHERE IdGiocatore=106");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DbExecute("UPDATE Giocatori SET Nome=?, Cognome='Lekkas' WHERE IdGiocatore=?", c.first, c.mate);
    AddInjury(1, 106, g_CurrentDate, 70);
    RecoverInjuries(g_CurrentDate);
    EXPECT_EQ(One("SELECT Oggetto FROM News"), std::string(c.name) + " ha recuperato dall'infortunio.");
    EXPECT_EQ(One("SELECT Testo FROM News"),
              std::string(c.name) +
                  " ha recuperato dall'infortunio e da oggi potr\xE0 ritornare ad allenarsi con la squadra.");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM News WHERE Utente=3 AND TipoNews=2 AND Gruppo=200 AND Letta=0 AND "
                  "Idform=0 AND IdAssociato=0 AND IdGiocatore2=0 AND IdGiocatore6=0 AND DataNews=" +
                  std::to_string(g_CurrentDate)),
              1);
    DbExecute("DELETE FROM News");
    DbExecute("UPDATE Giocatori SET Cognome='Altro' WHERE IdGiocatore=?", c.mate);
  }
}

}  // namespace
