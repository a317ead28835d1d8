/*
 * Answers whether players are among a human manager's favourites from an in-memory copy of the
 * lists, refilled by the first question of a later game day. While the wait box is shown, or when
 * a list is too long to hold, the question becomes a database query. One read fills the ids, the
 * counts and the date of all slots together, so they age as one.
 */
#include "market/ManagerShortlist.h"

#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "season/SeasonGlobals.h"
#include "shell/FrameRequests.h"

int g_ManagerShortlistIds[kMaxManagers + 1][kShortlistCacheSize] = {};
int g_ManagerShortlistCount[kMaxManagers + 1] = {};
double g_ManagerShortlistDate = 0;

namespace {

void ReadManagerShortlists() {
  for (int slot = 0; slot <= kMaxManagers; ++slot) g_ManagerShortlistCount[slot] = 0;
  ShortlistRow3 rows;
  BaseQueryText(6);
  // The four slots named, not "Idallenatore<0": the search then goes by the
  // owner's index instead of walking every coach's entry in player order.
  rows.Open(AppendQueryText("%s WHERE Idallenatore IN (-1,-2,-3,-4) ORDER BY IdGiocatore"));
  for (; !rows.Eof(); rows.MoveNext()) {
    const int slot = -rows.IdAllenatore;
    if (slot < 1 || slot > kMaxManagers) continue;
    int& count = g_ManagerShortlistCount[slot];
    if (count == -1) continue;
    // Exactly 300 ids still fit. The 301st row turns the count to -1, and the check above then
    // skips the slot's remaining rows.
    if (count >= kShortlistCacheSize) {
      count = -1;
      continue;
    }
    g_ManagerShortlistIds[slot][count++] = rows.IDGiocatore;
  }
  g_ManagerShortlistDate = g_CurrentDate;
}

}  // namespace

bool AnyOnManagerShortlist(int slot, const int players[6]) {
  if (slot < 1 || slot > kMaxManagers) return false;
  // Only a later date triggers a new read, so going back to an earlier game day needs
  // ResetManagerShortlistCache to zero the date first.
  if (!g_WaitBoxShown && g_ManagerShortlistDate < g_CurrentDate) ReadManagerShortlists();
  if (!g_WaitBoxShown && g_ManagerShortlistCount[slot] != -1) {
    for (int k = 0; k < g_ManagerShortlistCount[slot]; ++k) {
      const int id = g_ManagerShortlistIds[slot][k];
      for (int p = 0; p < 6; ++p) {
        if (players[p] != 0 && players[p] == id) return true;
      }
    }
    return false;
  }
  ShortlistRow3 rows;
  BaseQueryText(6);
  rows.Open(AppendQueryText("%s WHERE Idallenatore=? AND IdGiocatore IN(?,?,?,?,?,?)"), -slot, players[0],
            players[1], players[2], players[3], players[4], players[5]);
  return !rows.Eof();
}

bool IsOnManagerShortlist(int slot, int player) {
  const int players[6] = {player, 0, 0, 0, 0, 0};
  return AnyOnManagerShortlist(slot, players);
}

void ResetManagerShortlistCache() {
  for (int slot = 0; slot <= kMaxManagers; ++slot) g_ManagerShortlistCount[slot] = 0;
  g_ManagerShortlistDate = 0;
}
