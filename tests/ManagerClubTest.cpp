// A manager takes over or leaves a club, and the game-state reset.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CompetitionWorld.h"
#include "match/MatchFixture.h"
#include "season/GameStateReset.h"
#include "season/ManagerClub.h"
#include "setup/DraftGlobals.h"

namespace {

// Checks the rows and globals that follow a manager into and out of a club, and the reset of the
// game state. The fixture builds two clubs of different size, so the row counts tell whose players
// were used. Taking over fills four tables under the manager's slot and leaving empties them,
// which the tests read through SlotRows. The reset test needs no clubs: it alters the globals,
// resets twice and compares the snapshots from ResetState.
constexpr int kSlot = 2;
constexpr int kClub = 7;
constexpr int kOtherClub = 8;

class ManagerClubWorld : public CompetitionWorld {
 protected:
  void SetUp() override {
    CompetitionWorld::SetUp();
    DbExecute(
        "INSERT INTO Squadre (Id,Nome,IdCampionato,Girone,IdCalendario) VALUES (7,'Aquile',2,1,5),"
        "(8,'Lupi',4,2,9)");
    // The ids run from 701 to 712 and from 801 to 809, so club 7 has twelve players and club 8 has
    // nine.
    for (int k = 1; k <= 12; ++k) AddPlayer(kClub * 100 + k, kClub);
    for (int k = 1; k <= 9; ++k) AddPlayer(kOtherClub * 100 + k, kOtherClub);
    // Player 703 is injured; 704's injury is archived.
    DbExecute("INSERT INTO Infermeria (IdGiocatore,Archiviato) VALUES (703,0),(704,-1)");
  }

  static void AddPlayer(int id, int club) {
    // Ruolo and Generale are derived from the id, so they vary but stay repeatable: 703 gives 703
    // % 5 + 1 = 4 and 50 + 703 % 30 = 63.
    DbExecute(
        "INSERT INTO Giocatori (IdGiocatore,Nome,Cognome,IdSquadra,Ruolo,Generale) VALUES (?,'N','C',?,?,?)",
        id, club, id % 5 + 1, 50 + id % 30);
  }

  // Rows of the four per-manager tables carrying the slot.
  static std::vector<int> SlotRows(int slot) {
    const std::string s = std::to_string(slot);
    // AllEsercizi keeps the slot in Id, the other three tables in Utente. The order of the counts
    // has to match Step::rows.
    return {Int("SELECT count(*) FROM AllEsercizi WHERE Id=" + s),
            Int("SELECT count(*) FROM AllPers WHERE Utente=" + s),
            Int("SELECT count(*) FROM StatoGiocatori WHERE Utente=" + s),
            Int("SELECT count(*) FROM Allenamenti WHERE Utente=" + s)};
  }
};

TEST_F(ManagerClubWorld, TakingOverCreatesTheSlotsRowsAndLeavingRemovesThem) {
  struct Step {
    const char* what;
    void (*action)();
    std::vector<int> rows;  // AllEsercizi, AllPers, StatoGiocatori, Allenamenti
  };
  // The steps build on each other, so their order matters. Player 712 is moved by plain SQL and
  // his rows stay; leaving must then clear them too, although he is no longer in the squad, and
  // the second takeover of club 7 counts 11. The lambdas must not capture anything, as action is a
  // plain function pointer.
  const Step steps[] = {
      {"take over a club of 12", [] { ManagerTakesOverClub(kClub, kSlot); }, {2, 12, 12, 7}},
      {"a player leaves the club",
       [] { DbExecute("UPDATE Giocatori SET IdSquadra=0 WHERE IdGiocatore=712"); },
       {2, 12, 12, 7}},
      {"leave", [] { ManagerLeavesClub(kClub, kSlot); }, {0, 0, 0, 0}},
      {"take over the other club", [] { ManagerTakesOverClub(kOtherClub, kSlot); }, {2, 9, 9, 7}},
      {"leave it and take over the first again",
       [] {
         ManagerLeavesClub(kOtherClub, kSlot);
         ManagerTakesOverClub(kClub, kSlot);
       },
       {2, 11, 11, 7}},
  };
  for (const Step& step : steps) {
    step.action();
    EXPECT_EQ(SlotRows(kSlot), step.rows) << step.what;
    EXPECT_EQ(SlotRows(1), (std::vector<int>{0, 0, 0, 0})) << step.what;
  }
  EXPECT_EQ(g_ManagerTeam[kSlot], kClub);
  EXPECT_STREQ(g_ManagerTeamName[kSlot], "Aquile");
  EXPECT_EQ(g_ManagerLeague[kSlot], 2);
  EXPECT_EQ(g_ManagerGroup[kSlot], 1);
  EXPECT_EQ(g_ManagerCalendarSlot[kSlot], 5);
  // Player 704 is missing from the list because an archived injury no longer keeps him out.
  EXPECT_EQ(Ints("SELECT IdGiocatore FROM StatoGiocatori WHERE Attivo=0"), (std::vector<int>{703}));
  EXPECT_EQ(Int("SELECT count(*) FROM StatoGiocatori WHERE FormaFisica<80 OR FormaFisica>89 OR Morale<80 OR "
                "Morale>89"),
            0);
  EXPECT_EQ(Ints("SELECT Tipo FROM AllEsercizi ORDER BY Tipo"), (std::vector<int>{0, 1}));
  EXPECT_EQ(Ints("SELECT Giorno FROM Allenamenti ORDER BY Giorno"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ManagerClubWorld, LeavingDissolvesTheCallUpAndDeletesTheClubsRows) {
  ManagerTakesOverClub(kClub, kSlot);
  DbExecute("UPDATE Giocatori SET Scelto=1");
  // Id holds the manager's slot here: the row of slot 2 must go and that of slot 1 must stay.
  DbExecute("INSERT INTO Impegni_utente (Id,Giornata) VALUES (2,1),(1,1)");
  DbExecute("INSERT INTO DatiPartite (IdSquadra) VALUES (7),(8)");
  DbExecute("INSERT INTO Pensieri (IdGiocatore) VALUES (701),(801)");
  g_ManagerTeam[kSlot] = 0;  // resigned: the club is a computer club again
  ManagerLeavesClub(kClub, kSlot);
  EXPECT_EQ(Int("SELECT count(*) FROM Giocatori WHERE IdSquadra=7 AND Scelto<>0"), 0);
  EXPECT_EQ(Int("SELECT count(*) FROM Giocatori WHERE IdSquadra=7 AND Titolare>0"), 5) << "a new line-up";
  EXPECT_EQ(Ints("SELECT Id FROM Impegni_utente"), (std::vector<int>{1}));
  EXPECT_EQ(Ints("SELECT IdSquadra FROM DatiPartite"), (std::vector<int>{8}));
  EXPECT_EQ(Ints("SELECT IdGiocatore FROM Pensieri"), (std::vector<int>{801}));
}

// The globals the reset writes, as one comparable record.
std::vector<std::string> ResetState() {
  std::vector<std::string> s;
  for (int v : g_DraftOrder) s.push_back(std::to_string(v));
  for (int slot = 0; slot <= kMaxManagers; ++slot) {
    for (int v : {g_ManagerTeam[slot], g_ManagerLeague[slot], g_ManagerGroup[slot],
                  g_ManagerCalendarSlot[slot], g_ManagerInDraft[slot]}) {
      s.push_back(std::to_string(v));
    }
    s.push_back(g_ManagerTeamName[slot]);
    s.push_back(g_ManagerName[slot]);
  }
  // A braced list in a range loop needs one element type, hence the casts to double. to_string
  // keeps six decimals, enough for flags and whole day numbers.
  for (double v : {double(g_NumManagers), double(g_CurrentManager), double(g_OptAgeing), double(g_OptSacking),
                   double(g_DraftLeague), double(g_DraftGroup), double(g_OptSimStep), double(g_OptTeamOffers),
                   double(g_OptDraft), g_CurrentDate, g_ProcessedDate, g_DrawsDate, g_CommitmentsDate,
                   g_TrainingFromDate, double(g_SeasonYear), double(g_MatchResultReady)}) {
    s.push_back(std::to_string(v));
  }
  return s;
}

TEST_F(CompetitionWorld, TheResetLeavesOneEmptySlotAndIsTheSameTwice) {
  // Read before the reset, because the reset must leave the turn flag as it found it.
  const int turnDone = g_ManagerTurnDone[1];
  g_NumManagers = 3;
  g_CurrentManager = 2;
  g_ManagerTeam[3] = 40;
  std::strcpy(g_ManagerTeamName[3], "Lupi");
  std::strcpy(g_ManagerName[0], "Mario Rossi");
  g_DraftOrder[20] = 5;
  g_ManagerInDraft[4] = 1;
  g_DraftLeague = 2;
  g_OptSimStep = 2;
  g_OptAgeing = false;
  g_OptDraft = true;
  g_CurrentDate = 37500;
  g_TrainingFromDate = 37400;
  g_SeasonYear = 2005;
  g_MatchResultReady = true;
  ResetGameState();
  const std::vector<std::string> once = ResetState();
  // The first call starts from altered globals, the second from reset ones, so a result that
  // depends on the earlier state shows as a difference. Equal snapshots do not prove the values
  // right, so single checks follow.
  ResetGameState();
  EXPECT_EQ(ResetState(), once);
  EXPECT_EQ(g_NumManagers, 1);
  EXPECT_EQ(g_CurrentManager, 1);
  EXPECT_EQ(g_ManagerTeam[3], 0);
  EXPECT_STREQ(g_ManagerTeamName[3], "");
  EXPECT_STREQ(g_ManagerName[0], "");
  EXPECT_EQ(g_DraftOrder[20], 0);
  EXPECT_EQ(g_CurrentDate, 0.0);
  EXPECT_EQ(g_SeasonYear, 2002);
  EXPECT_TRUE(g_OptAgeing);
  EXPECT_FALSE(g_OptDraft);
  EXPECT_FALSE(g_MatchResultReady);
  EXPECT_EQ(g_ManagerTurnDone[1], turnDone) << "the turn flags stay";
}

}  // namespace
