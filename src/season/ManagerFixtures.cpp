// The managers' pending fixtures.

#include "season/ManagerFixtures.h"

#include <algorithm>
#include <string>

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsFixtures.h"
#include "match/MatchFixture.h"
#include "match/QuickSimManager.h"
#include "season/SeasonSql.h"
#include "setup/SetupGlobals.h"
#include "shell/ShellGlobals.h"

namespace {

// The managers' slots whose club is `club`.
int SlotsCoaching(int club) {
  int count = 0;
  for (int slot = 1; slot <= kMaxManagers; ++slot)
    if (g_ManagerTeam[slot] == club) ++count;
  return count;
}

// Removes the first row of the pending list read by `sql` up to `times` times.
void DropFirstRows(const std::string& sql, int times) {
  for (int i = 0; i < times; ++i) {
    Impegni_utenteRow8b pending;
    pending.Open(sql);
    if (pending.Eof()) return;
    pending.Delete();
  }
}

std::string PendingListSql(int slot) {
  return SeasonSql("SELECT * FROM impegni_utente WHERE Id=%d ORDER BY Giornata", slot);
}

// A friendly of the slot's manager: live, or simulated and consumed. The
// manager's earliest friendly leaves Amichevoli either way.
void PlayFriendly(int slot, int interactive) {
  AmichevoliRow5b friendly;
  friendly.Open(
      SeasonSql("SELECT IdAmichevole, Avversario, Data, Casa, IdUtente FROM Amichevoli "
                "WHERE IdUtente = %i ORDER BY Data",
                slot));
  if (interactive) {
    g_MatchCompetition = g_MatchRound = g_MatchGroup = g_MatchPhase = 0;
    g_RequestedScreen = ScreenLiveMatch;
  } else if (!friendly.Eof()) {
    const bool atHome = friendly.Casa != 0;
    const int opponentSlots = SlotsCoaching(friendly.Avversario);
    const int home = atHome ? g_ManagerTeam[slot] : friendly.Avversario;
    const int away = atHome ? friendly.Avversario : g_ManagerTeam[slot];
    const int mode = opponentSlots == 1 ? 0 : atHome ? 1 : 2;
    int homePoints = 0, awayPoints = 0;
    SimulateManagerMatch(home, away, 0, mode, &homePoints, &awayPoints, 0, 0);
    g_LastMatchScore[0] = homePoints;
    g_LastMatchScore[1] = awayPoints;
    DropFirstRows(PendingListSql(slot), opponentSlots + 1);
  }
  if (!friendly.Eof()) friendly.Delete();
}

// A competition game of the slot's manager: live, or simulated, its score
// written into the calendar and its pending rows removed.
void PlayCompetitionGame(int slot, int interactive, const Impegni_utenteRow8b& row) {
  if (interactive) {
    g_MatchCompetition = row.Competizione;
    g_MatchRound = row.Giornata;
    g_MatchGroup = row.Girone;
    g_MatchPhase = row.Fase;
    g_RequestedScreen = ScreenLiveMatch;
    return;
  }
  const int competition = row.Competizione, matchday = row.Giornata, phase = row.Fase;
  const int home = row.Casa, away = row.Fuori;
  CalRow9 fixture;
  const std::string table = CalendarTable(competition);
  if (IsLeague(competition))
    fixture.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                  "FROM %s WHERE Ngiornata=%d AND fase=%d AND girone=%d AND casa=%d AND fuori=%d",
                  table.c_str(), matchday, phase, row.Girone, home, away));
  else
    fixture.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                  "FROM %s WHERE Ngiornata=%d AND fase=%d AND casa=%d AND fuori=%d",
                  table.c_str(), matchday, phase, home, away));
  const int managers = SlotsCoaching(home) + SlotsCoaching(away);
  int mode = g_ManagerTeam[slot] == home ? 1 : 2;
  std::string list = PendingListSql(slot);
  if (managers == 2) {
    const int other = UserSlotOfTeam(g_ManagerTeam[slot] == home ? away : home);
    list = SeasonSql("SELECT * FROM impegni_utente WHERE Id=%d OR Id=%d ORDER BY Giornata",
                     std::min(slot, other), std::max(slot, other));
    mode = 0;
  }
  int homePoints = 0, awayPoints = 0;
  SimulateManagerMatch(home, away, competition, mode, &homePoints, &awayPoints, matchday, phase);
  // A fixture missing from the calendar is a broken database: the write fails and ends the game.
  fixture.SetField("PtCasa", homePoints);
  fixture.SetField("PtFuori", awayPoints);
  fixture.Update();
  DropFirstRows(list, managers);
}

}  // namespace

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

int PlayManagerFixture(int slot, int interactive) {
  if (!g_DbConnection.IsOpen()) return 0;
  Impegni_utenteRow8b pending;
  pending.Open(PendingListSql(slot));
  if (pending.Eof()) return 2;
  if (pending.Giornata == 0) {
    pending.Delete();
    return 1;
  }
  if (pending.Competizione <= 0)
    PlayFriendly(slot, interactive);
  else
    PlayCompetitionGame(slot, interactive, pending);
  return 1;
}
