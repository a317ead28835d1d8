// The sequence of drafts and each draft's picking order.

#include "setup/DraftSequence.h"

#include "db/Competitions.h"
#include "db/RecordsPlayers.h"
#include "setup/DraftGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kLeagues = 6;
constexpr int kDivisions = 2;

// Manager slots count from 1, and only those in use are searched.
bool DivisionHoldsAManager(int league, int group) {
  for (int slot = 1; slot <= g_NumManagers; ++slot)
    if (g_ManagerLeague[slot] == league && g_ManagerGroup[slot] == group) return true;
  return false;
}

// The first division from position `first` (0 = Italy A1, 11 = France A2)
// that holds a manager's club becomes the draft; false when there is none.
bool FindDraftFrom(int first) {
  // Position 5 gives league 5 / 2 + 1 = 3 and group 5 % 2 + 1 = 2. If no division matches, the
  // draft globals keep their values.
  for (int i = first; i < kLeagues * kDivisions; ++i) {
    const int league = i / kDivisions + 1, group = i % kDivisions + 1;
    if (!DivisionHoldsAManager(league, group)) continue;
    g_DraftLeague = league;
    g_DraftGroup = group;
    // Runs over all slots, used or not, to clear the marks of the draft before.
    for (int slot = 1; slot <= kMaxManagers; ++slot)
      g_ManagerInDraft[slot] =
          slot <= g_NumManagers && g_ManagerLeague[slot] == league && g_ManagerGroup[slot] == group;
    return true;
  }
  return false;
}

// The inverse of the sum in FindDraftFrom: league 3, group 2 gives 5.
int DraftIndex() { return (g_DraftLeague - 1) * kDivisions + (g_DraftGroup - 1); }

}  // namespace

void AssignDraftLeagues() {
  GameSeedFromClock();
  int leagues[kMaxManagers] = {};
  int count = 0;
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    const int league = g_ManagerLeague[slot];
    if (league == 0) continue;
    // A league with several managers is listed once, so each league has the same weight in the
    // draw.
    bool known = false;
    for (int i = 0; i < count; ++i) known = known || leagues[i] == league;
    if (!known) leagues[count++] = league;
  }
  // Without a league the remainder below would divide by zero.
  if (count == 0) return;
  GiocatoriRow4 player;
  player.Open(
      "SELECT Nome,Cognome,Generale,CampDraft FROM Giocatori WHERE Giocatori.IdSquadra=0 ORDER BY Generale "
      "DESC");
  for (; !player.Eof(); player.MoveNext()) {
    player.SetField("CampDraft", leagues[GameRand() % count]);
    player.Update();
  }
}

void FindFirstDraft() { g_DraftsFinished = !FindDraftFrom(0); }

// Starts one past the current division; after position 11 the search is empty and the drafts are
// finished.
void FindNextDraft() { g_DraftsFinished = !FindDraftFrom(g_DraftLeague > 0 ? DraftIndex() + 1 : 0); }

int DraftTeamCount() { return CompetitionFormat(FormatTeams, g_DraftLeague, 1, g_DraftGroup); }

void ShuffleDraftOrder(int n) {
  for (int& club : g_DraftOrder) club = 0;
  // Index 0 is unused, so the highest position is kDraftOrderSize - 1.
  if (n >= kDraftOrderSize) n = kDraftOrderSize - 1;
  for (int i = 1; i <= n; ++i) {
    GameSeedFromClock();
    // Draws again until the number is new; with i at most n, one is always left.
    for (;;) {
      const int drawn = GameRand() % n + 1;
      bool used = false;
      for (int k = 1; k < i; ++k) used = used || g_DraftOrder[k] == drawn;
      if (used) continue;
      g_DraftOrder[i] = drawn;
      break;
    }
  }
}
