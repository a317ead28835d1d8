// The picks of a draft and its end.

#include "setup/DraftPicks.h"

#include <cstdio>

#include "db/DbConnection.h"
#include "db/RecordsClubs.h"
#include "db/RecordsPlayers.h"
#include "setup/DraftSequence.h"
#include "shell/MessageIds.h"
#include "squad/SquadNumbers.h"

int g_DraftTeamCount = 0;
int g_DraftRound = 1;
int g_DraftPosition = 1;
int g_DraftPicks[kDraftOrderSize][kDraftRounds + 1] = {};
int g_DraftRoleCounts[kDraftOrderSize][kDraftRoles + 1] = {};
int g_DraftTurnQueue[kMaxManagers + 1] = {};
int g_DraftTurnIndex = 1;
bool g_DraftStarted = false;
bool g_DraftFreeView = false;
int g_DraftShownClub = 0;

namespace {

constexpr char kPlayerColumns[] =
    "SELECT Giocatori.Numero, Giocatori.Nome, Giocatori.Cognome, Giocatori.Ruolo, Giocatori.IdSquadra, "
    "Giocatori.IdGiocatore, Giocatori.Extra, Giocatori.Generale, Giocatori.Scelto, Giocatori.Nascita, "
    "Giocatori.Nazione, Giocatori.Altezza, Giocatori.Peso, Giocatori.Stipendio, Giocatori.InizioContratto, "
    "Giocatori.FineContratto, Giocatori.Titolare FROM Giocatori,Squadre WHERE "
    "Squadre.Id=Giocatori.IdSquadra ";
constexpr char kByRating[] = " ORDER BY Giocatori.Generale DESC";

// A second player of a role from round 6, a third from round 11.
constexpr int kSecondOfRoleRound = 6;
constexpr int kThirdOfRoleRound = 11;
constexpr int kStarterRounds = 5;
constexpr int kRoleCap = 3;

bool ValidRole(int role) { return role >= 1 && role <= kDraftRoles; }

// The Squadre.Id of the drafted division's club with this calendar slot.
int DivisionClub(int calendarSlot) {
  SquadreRow5b club;
  club.Open(
      "SELECT Id,Nome,IdCampionato,IdCalendario,Girone FROM Squadre WHERE IdCampionato=? AND Girone=? "
      "AND IdCalendario=?",
      g_DraftLeague, g_DraftGroup, calendarSlot);
  return club.Eof() ? 0 : club.Id;
}

// Players of each role a club has chosen (called Scelto) so far.
void ChosenRoles(int club, int counts[kDraftRoles + 1]) {
  for (int r = 0; r <= kDraftRoles; ++r) counts[r] = 0;
  GiocatoriSquadreRow17 chosen;
  chosen.Open(std::string(kPlayerColumns) + "AND Giocatori.IdSquadra=? AND Giocatori.Scelto<>0", club);
  for (; !chosen.Eof(); chosen.MoveNext())
    if (ValidRole(chosen.Ruolo)) ++counts[chosen.Ruolo];
}

// The pool holds a player the one picking may take: any player for a
// computer club, one of a role not yet covered three times for a manager.
bool PoolOffersAPick(int slot) {
  GiocatoriSquadreRow17 pool;
  pool.Open(DraftPoolQuery(kByRating));
  if (slot == 0) return !pool.Eof();
  int counts[kDraftRoles + 1];
  ChosenRoles(g_ManagerTeam[slot], counts);
  for (; !pool.Eof(); pool.MoveNext())
    if (!ValidRole(pool.Ruolo) || counts[pool.Ruolo] < kRoleCap) return true;
  return false;
}

// Nothing to pick: the position passes, and with it a manager's turn.
void PassDraftTurn(int slot) {
  ++g_DraftPosition;
  if (slot != 0) NextDraftTurnManager();
}

// The pick is written: the player joins the club as chosen.
void WritePick(GiocatoriSquadreRow17* player, int club, int titolare) {
  player->SetField("IdSquadra", club);
  player->SetField("Scelto", true);
  player->SetField("Titolare", titolare);
  player->Update();
  g_DraftPicks[g_DraftPosition][g_DraftRound] = player->IdGiocatore;
}

}  // namespace

void ResetDraftState() {
  for (auto& position : g_DraftPicks)
    for (int& pick : position) pick = 0;
  for (auto& club : g_DraftRoleCounts)
    for (int& count : club) count = 0;
  for (int& slot : g_DraftTurnQueue) slot = 0;
  g_DraftStarted = g_DraftsFinished = g_DraftFreeView = false;
  g_DraftRound = g_DraftPosition = g_DraftTurnIndex = 1;
  g_DraftShownClub = 0;
  g_DraftTeamCount = 0;
}

void BuildDraftTurnQueue() {
  for (int& slot : g_DraftTurnQueue) slot = 0;
  int queued = 0;
  for (int position = 1; position <= g_DraftTeamCount && position < kDraftOrderSize; ++position)
    for (int slot = 1; slot <= kMaxManagers; ++slot)
      if (g_ManagerInDraft[slot] == 1 && g_ManagerCalendarSlot[slot] == g_DraftOrder[position] &&
          queued < kMaxManagers)
        g_DraftTurnQueue[++queued] = slot;
}

void NextDraftTurnManager() {
  for (int step = 0; step < kMaxManagers; ++step) {
    g_DraftTurnIndex = g_DraftTurnIndex % kMaxManagers + 1;
    if (g_DraftTurnQueue[g_DraftTurnIndex] != 0) return;
  }
}

bool AdvanceDraftRound() {
  if (g_DraftPosition <= g_DraftTeamCount) return false;
  g_DraftPosition = 1;
  ++g_DraftRound;
  return true;
}

int DraftTurnManager() {
  if (g_DraftPosition < 1 || g_DraftPosition >= kDraftOrderSize) return 0;
  const int slot = g_DraftTurnQueue[g_DraftTurnIndex];
  if (slot == 0 || g_DraftOrder[g_DraftPosition] != g_ManagerCalendarSlot[slot]) return 0;
  return slot;
}

std::string DraftPoolQuery(const char* order) {
  char where[160];
  std::snprintf(
      where, sizeof where,
      "AND ((Squadre.IdCampionato=%i AND Girone=%i) OR Giocatori.IdSquadra=0) AND Giocatori.Scelto=0",
      g_DraftLeague, g_DraftGroup);
  return std::string(kPlayerColumns) + where + order;
}

std::string DraftDivisionQuery(const char* condition) {
  char where[80];
  std::snprintf(where, sizeof where, "AND Squadre.IdCampionato=%i AND Girone=%i ", g_DraftLeague,
                g_DraftGroup);
  return std::string(kPlayerColumns) + where + condition;
}

DraftStep RunDraftStep(int* player) {
  *player = 0;
  AdvanceDraftRound();
  if (g_DraftRound > kDraftRounds) return DraftStepOver;
  const int slot = DraftTurnManager();
  // An empty pool, or none a manager may take, passes the turn on: the
  // draft still ends.
  if (!PoolOffersAPick(slot)) {
    PassDraftTurn(slot);
    return DraftStepPassed;
  }
  if (slot != 0) return DraftStepManagerTurn;
  *player = PickForComputerClub();
  return DraftStepPicked;
}

int PickForComputerClub() {
  const int calendarSlot = g_DraftOrder[g_DraftPosition];
  GiocatoriSquadreRow17 pool;
  pool.Open(DraftPoolQuery(kByRating));
  if (pool.Eof()) return 0;
  int* counts = g_DraftRoleCounts[calendarSlot];
  int titolare = 0;
  bool fits = false;
  for (; !pool.Eof(); pool.MoveNext()) {
    const int role = pool.Ruolo;
    if (!ValidRole(role)) continue;
    const int k = counts[role];
    if (k == 0) titolare = role;
    fits = k == 0 || (k == 1 && g_DraftRound >= kSecondOfRoleRound) ||
           (k == 2 && g_DraftRound >= kThirdOfRoleRound);
    if (fits) break;
  }
  // No pool player fits the role rule: the club takes the best one left,
  // not as a starter.
  if (!fits) {
    pool.MoveFirst();
    titolare = 0;
  }
  if (ValidRole(pool.Ruolo)) ++counts[pool.Ruolo];
  WritePick(&pool, DivisionClub(calendarSlot), titolare);
  ++g_DraftPosition;
  return pool.IdGiocatore;
}

int PickForManager(int player) {
  const int slot = DraftTurnManager();
  if (slot == 0 || player <= 0) return MsgSelectPlayer;
  GiocatoriSquadreRow17 chosen;
  chosen.Open(DraftPoolQuery(" AND Giocatori.IdGiocatore=?"), player);
  if (chosen.Eof()) return MsgSelectPlayer;
  // Three of a role are the most his own club may hold, whichever club the
  // club list shows.
  int counts[kDraftRoles + 1];
  ChosenRoles(g_ManagerTeam[slot], counts);
  if (ValidRole(chosen.Ruolo) && counts[chosen.Ruolo] >= kRoleCap) return MsgRoleCovered;
  WritePick(&chosen, g_ManagerTeam[slot], g_DraftRound <= kStarterRounds ? g_DraftRound : 0);
  ++g_DraftPosition;
  NextDraftTurnManager();
  return 0;
}

void FinishDraftRows() {
  DbExecute(
      "UPDATE Giocatori SET Scelto=0, IdSquadra=0 WHERE Scelto=0 AND IdSquadra IN (SELECT Id FROM Squadre "
      "WHERE "
      "IdCampionato=? AND Girone=?)",
      g_DraftLeague, g_DraftGroup);
  // The drafted squads come from everywhere: no number twice, none 0.
  SquadreRow5b club;
  for (club.Open("SELECT Id,Nome,IdCampionato,IdCalendario,Girone FROM Squadre WHERE IdCampionato=? AND "
                 "Girone=?",
                 g_DraftLeague, g_DraftGroup);
       !club.Eof(); club.MoveNext())
    NumberSquad(club.Id);
  FindNextDraft();
}
