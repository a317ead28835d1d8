// Squad changes after a deal.

#include "squad/DealSquads.h"

#include "db/DbConnection.h"
#include "db/RecordsCondition.h"
#include "db/RecordsTraining.h"
#include "squad/Lineup.h"
#include "squad/PlayerCondition.h"

namespace {

// With this many available players or fewer, an injured newcomer is
// declared fit on arrival.
constexpr int kShortSquad = 7;

void DropLeavingConditions(const int (&out)[3]) {
  for (int player : out) {
    if (player != 0) DbExecute("DELETE FROM StatoGiocatori WHERE IdGiocatore=?", player);
  }
}

int ActivePlayers(int managerSlot) {
  StatoGiocatoriRow17 rows;
  rows.Open("FROM StatoGiocatori WHERE Attivo<>0 AND Utente=?", managerSlot);
  return rows.RecordCount();
}

// A newcomer from a computer club gets a fresh condition row; when the
// squad is short, his injury (the first still open) is closed at once,
// without a note.
void AddNewcomerCondition(int playerId, int managerSlot, int& active) {
  InfermeriaRow8 injury;
  injury.Open("FROM Infermeria WHERE IdGiocatore=? AND Archiviato=0 ORDER BY IdInfortunio", playerId);
  bool fit = true;
  if (injury.Eof()) {
    ++active;
  } else if (active <= kShortSquad) {
    injury.SetField("Archiviato", true);
    injury.Update();
  } else {
    fit = false;
  }
  AddPlayerCondition(playerId, managerSlot, kConditionBaseDeal, fit);
}

void TakeInNewcomers(const int (&in)[3], int managerSlot) {
  int active = ActivePlayers(managerSlot);
  for (int player : in) {
    if (player == 0) continue;
    StatoGiocatoriRow17 existing;
    existing.Open("FROM StatoGiocatori WHERE IdGiocatore=?", player);
    if (!existing.Eof()) {
      // He comes from another manager's club: his row changes owner only.
      existing.SetField("Utente", managerSlot);
      existing.Update();
      continue;
    }
    AddNewcomerCondition(player, managerSlot, active);
  }
}

// Only this manager's rows of the leaving players go: in a deal between two
// managers the other club's call has already given them a row of their
// own, which must survive this call.
void ReplaceTrainingRows(const int (&in)[3], const int (&out)[3], int managerSlot) {
  for (int player : out) {
    if (player != 0) DbExecute("DELETE FROM AllPers WHERE IdGiocatore=? AND Utente=?", player, managerSlot);
  }
  AllPersRow15 rows;
  rows.Open("FROM AllPers WHERE IdGiocatore<0");  // selects no row: only for adding one
  for (int player : in) {
    if (player == 0) continue;
    rows.AddNew();
    rows.SetField("IdGiocatore", player);
    rows.SetField("Utente", managerSlot);
    for (const char* column : {"Car1", "Car2", "Car3", "Car4", "Car5", "Car6", "Car7", "Car8", "Car9",
                               "Car10", "Car11", "Car12", "Car13"}) {
      rows.SetField(column, 0);
    }
    rows.Update();
  }
}

}  // namespace

void UpdateSquadsAfterDeal(int teamId, int managerSlot, int in1, int in2, int in3, int out1, int out2,
                           int out3, bool bothManagers) {
  if (teamId == 0) return;
  if (managerSlot != 0) {
    const int in[3] = {in1, in2, in3};
    const int out[3] = {out1, out2, out3};
    if (!bothManagers) DropLeavingConditions(out);
    TakeInNewcomers(in, managerSlot);
    ReplaceTrainingRows(in, out, managerSlot);
  }
  AutoSelectLineup(teamId);
}
