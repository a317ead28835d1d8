// The draft, jersey-number, sponsor and cup-draw steps are not screens yet:
// the team choice leaves the rows they would leave and goes on to the
// friendlies. Each manager whose club needs a sponsor signs the first free
// one of the six offers; the European groups are drawn as the sponsor step's
// Avanti draws them.

#include "setup/SetupStepsPending.h"

#include "db/DbConnection.h"
#include "db/RecordsStaff.h"
#include "news/TeamLogo.h"
#include "season/RoundRobin.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr char kFreeOffersQuery[] =
    "SELECT NomeSponsor,AnniContratto,SoldiContratto,TipoSponsor,Contratto,IdSponsor,Utente, "
    "Gradimento1,Gradimento2, Gradimento3, Gradimento4,SoldiStop  FROM Sponsor WHERE TipoSponsor<>3 AND "
    "Contratto=0 AND IdSponsor>=1 AND IdSponsor<=6 AND Utente=0 ORDER BY IdSponsor";
constexpr int kCoppaEuropa = 13;
constexpr int kSuperLega = 14;

void SignSponsors() {
  for (int slot = 1; slot <= g_NumManagers; ++slot) {
    if (!ClubNeedsSponsor(g_ManagerTeam[slot])) continue;
    SponsorRow12 offer;
    offer.Open(kFreeOffersQuery);
    if (offer.Eof()) return;
    offer.SetField("Utente", slot);
    offer.Update();
  }
}

}  // namespace

// The clubs without a logo of their own show their sponsor's.
bool ClubNeedsSponsor(int club) { return !ClubHasOwnLogo(club); }

void WritePendingStepRows() {
  DbTransaction transaction;
  SignSponsors();
  CreateRoundRobin(kCoppaEuropa, 1, 1);
  CreateRoundRobin(kSuperLega, 1, 1);
}

void ContinueAfterTeamChoice() {
  WritePendingStepRows();
  g_RequestedScreen = ScreenFriendlies;
}
