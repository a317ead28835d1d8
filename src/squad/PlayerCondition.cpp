// New condition rows.

#include "squad/PlayerCondition.h"

#include "db/RecordsCondition.h"
#include "shell/GameRandom.h"

namespace {

// Exclusive bound of the draw: the remainder runs from 0 to 9, so a base of 85 gives 85 to 94.
constexpr int kConditionSpread = 10;

}  // namespace

void AddPlayerCondition(int playerId, int managerSlot, int base, bool active) {
  // Form and morale are drawn in separate statements so that each takes its own number from the
  // shared generator in a fixed order; swapping them would exchange the two values for the same
  // random sequence.
  const int form = base + GameRand() % kConditionSpread;
  const int morale = base + GameRand() % kConditionSpread;
  StatoGiocatoriRow17 row;
  row.Open("FROM StatoGiocatori WHERE IdGiocatore<0");  // selects no row: only for adding one
  row.AddNew();
  row.SetField("IdGiocatore", playerId);
  row.SetField("FormaFisica", form);
  row.SetField("Morale", morale);
  row.SetField("Attivo", active);
  for (const char* column : {"Problema1", "Problema2", "Problema3", "Problema4", "Problema5", "Problema6",
                             "Problema7", "Problema8", "Problema9", "All1", "All2", "All3"}) {
    row.SetField(column, 0);
  }
  row.SetField("Utente", managerSlot);
  row.Update();
}
