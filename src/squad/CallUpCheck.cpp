// The call-up check of the end of the turn.

#include "squad/CallUpCheck.h"

#include "db/RecordsCondition.h"
#include "db/RecordsPlayers.h"
#include "setup/SetupGlobals.h"

namespace {

// The club's called-up players whose condition row, as the manager sees
// them, says they cannot play.
bool CalledUpPlayerUnavailable(int club, int managerSlot) {
  StatoGiocatoriGiocatoriRow20 condition;
  condition.Open(
      "FROM StatoGiocatori, Giocatori WHERE StatoGiocatori.IdGiocatore=Giocatori.IdGiocatore "
      "AND Giocatori.IdSquadra=? AND Giocatori.Scelto<>0 AND StatoGiocatori.Attivo=0 AND "
      "StatoGiocatori.Utente=?",
      club, managerSlot);
  return !condition.Eof();
}

// The club's players who can play, as the manager's condition rows say.
int AvailablePlayers(int club, int managerSlot) {
  StatoGiocatoriGiocatoriRow20 condition;
  condition.Open(
      "FROM StatoGiocatori, Giocatori WHERE StatoGiocatori.IdGiocatore=Giocatori.IdGiocatore "
      "AND Giocatori.IdSquadra=? AND StatoGiocatori.Attivo<>0 AND StatoGiocatori.Utente=?",
      club, managerSlot);
  return condition.RecordCount();
}

}  // namespace

int CheckCallUp(int managerSlot) {
  if (managerSlot < 1 || managerSlot > kMaxManagers) return CallUpTooFew;
  const int club = g_ManagerTeam[managerSlot];
  if (CalledUpPlayerUnavailable(club, managerSlot)) return CallUpInjuredPlayer;

  GiocatoriRow2 called;
  called.Open("FROM Giocatori WHERE IdSquadra=? AND Scelto<>0", club);
  const int count = called.RecordCount();
  if (count > kCallUpMaxPlayers) return CallUpTooMany;
  // A squad with fewer than seven players fit to play calls up all of them:
  // asking for seven would keep the manager from ever ending his turn.
  if (count < kCallUpMinPlayers && count < AvailablePlayers(club, managerSlot)) return CallUpTooFew;

  GiocatoriRow2 starters;
  starters.Open("FROM Giocatori WHERE IdSquadra=? AND Scelto<>0 AND Titolare>0", club);
  if (starters.RecordCount() < kCallUpStarters) return CallUpStartersMissing;
  return CallUpValid;
}
