/*
 * Prices the sponsor offers, records who signs them and starts the European groups. Utente holds
 * the slot of the manager who signed, and 0 marks an offer as still free.
 * NextManagerNeedingSponsor walks the slots in order, so both the screen and SignFirstFreeOffers
 * serve managers one after another.
 */
#include "setup/SponsorRows.h"

#include "db/RecordsStaff.h"
#include "news/TeamLogo.h"
#include "season/RoundRobin.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr char kOffersQuery[] =
    "SELECT NomeSponsor,AnniContratto,SoldiContratto,TipoSponsor,Contratto,IdSponsor,Utente, "
    "Gradimento1,Gradimento2, Gradimento3, Gradimento4,SoldiStop  FROM Sponsor WHERE (TipoSponsor<>3) AND "
    "IdSponsor=?";
constexpr int kCoppaEuropa = 13;
constexpr int kSuperLega = 14;

}  // namespace

// The clubs without a logo of their own show their sponsor's.
bool ClubNeedsSponsor(int club) { return !ClubHasOwnLogo(club); }

int NextManagerNeedingSponsor(int after) {
  for (int slot = after + 1; slot <= g_NumManagers; ++slot)
    if (ClubNeedsSponsor(g_ManagerTeam[slot])) return slot;
  return 0;
}

void RandomizeSponsorOffers() {
  SponsorRow12 row;
  row.Open(
      "SELECT NomeSponsor,AnniContratto,SoldiContratto,TipoSponsor,Contratto,IdSponsor,Utente, Gradimento1,"
      "Gradimento2, Gradimento3, Gradimento4, SoldiStop FROM Sponsor WHERE (Contratto=0) or TipoSponsor=3 "
      "ORDER BY IdSponsor");
  for (; !row.Eof(); row.MoveNext()) {
    const int multiplier = 5 - (GameRand() % 4 + 1);
    // The amount is in thousands. If the first draw is 9, the multiplier is 5 - (1 + 1) = 3; if
    // the second is 180, the base is 30 + 250 = 280, and 840 is stored.
    row.SetField("SoldiContratto", (GameRand() % 150 + 250) * multiplier);
    row.Update();
  }
}

int SponsorOfferMoney(int idSponsor) {
  SponsorRow12 row;
  row.Open(kOffersQuery, idSponsor);
  return row.Eof() ? 0 : row.SoldiContratto;
}

// The query does not test Utente, so callers keep the offers apart: the screen disables a used
// button, and SignFirstFreeOffers asks only for rows with Utente=0. An unknown or contracted
// sponsor changes nothing.
void SignSponsor(int idSponsor, int slot) {
  SponsorRow12 row;
  row.Open(
      "SELECT NomeSponsor,AnniContratto,SoldiContratto,TipoSponsor,Contratto,IdSponsor,Utente, Gradimento1,"
      "Gradimento2, Gradimento3, Gradimento4, SoldiStop FROM Sponsor WHERE Contratto=0 AND TipoSponsor<>3 "
      "AND IdSponsor=?",
      idSponsor);
  if (row.Eof()) return;
  row.SetField("Utente", slot);
  row.Update();
}

int FirstFreeSponsorOffer() {
  SponsorRow12 row;
  row.Open(
      "SELECT NomeSponsor,AnniContratto,SoldiContratto,TipoSponsor,Contratto,IdSponsor,Utente, "
      "Gradimento1,Gradimento2, Gradimento3, Gradimento4,SoldiStop  FROM Sponsor WHERE TipoSponsor<>3 AND "
      "Contratto=0 AND IdSponsor>=1 AND IdSponsor<=6 AND Utente=0 ORDER BY IdSponsor");
  return row.Eof() ? 0 : row.IdSponsor;
}

void SignFirstFreeOffers() {
  // Each signing sets Utente before the next search, which is what moves FirstFreeSponsorOffer on
  // to another row.
  for (int slot = NextManagerNeedingSponsor(0); slot != 0; slot = NextManagerNeedingSponsor(slot)) {
    const int offer = FirstFreeSponsorOffer();
    if (offer == 0) return;
    SignSponsor(offer, slot);
  }
}

void CreateEuropeanGroups() {
  CreateRoundRobin(kCoppaEuropa, 1, 1);
  CreateRoundRobin(kSuperLega, 1, 1);
}
