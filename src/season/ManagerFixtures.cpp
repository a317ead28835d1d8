// The managers' pending fixtures.

#include "season/ManagerFixtures.h"

#include "db/DbConnection.h"
#include "db/RecordsFixtures.h"

void AddManagerFixture(int slot, int matchday, int competition, int phase, int group, int bracketSlot,
                       int home, int away) {
  if (matchday == 0 || !g_DbConnection.IsOpen()) return;
  Impegni_utenteRow8b pending;
  pending.Open("SELECT * FROM Impegni_utente");
  pending.AddNew();
  pending.SetField("Id", slot);
  pending.SetField("Giornata", matchday);
  pending.SetField("Competizione", competition);
  pending.SetField("Fase", phase);
  pending.SetField("Girone", group);
  pending.SetField("Griglia", bracketSlot);
  pending.SetField("Casa", home);
  pending.SetField("Fuori", away);
  pending.Update();
}
