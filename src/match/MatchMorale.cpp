// Problem values, morale and thoughts of the managers' players after a match.

#include "match/MatchMorale.h"

#include <algorithm>
#include <cstdlib>

#include "db/RecordsCondition.h"
#include "db/RecordsPlayerSheets.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "squad/PlayerThoughts.h"

namespace {

constexpr int kPlayingTimeMargin = 10;
constexpr int kMoraleLoss = 2;
constexpr int kMoraleGain = 3;
constexpr int kMoraleMin = 50;
constexpr int kMoraleMax = 99;
constexpr int kPersonalEventBelow = 20;
constexpr int kPersonalEventRange = 9000;

// A personal event: the first row whose bound the draw stays under.
struct PersonalEvent {
  int below;
  int moraleLoss;
  int base;
};
// The bounds are cumulative over draws of 0 to 8999: 0-9 cost 10 morale, 10-29 cost 20, 30-79 cost
// 40 and the rest nothing. The last bound equals the range, so the search always ends inside the
// table.
constexpr PersonalEvent kPersonalEvents[] = {
    {10, 10, 99},
    {30, 20, 69},
    {80, 40, 39},
    {kPersonalEventRange, 0, 0},
};

// Takes a long long so that the sum cannot overflow before it is cut to the signed 16-bit range.
int Clamp16(long long value) { return static_cast<int>(std::clamp<long long>(value, -32768, 32767)); }

int MinutesPlayed(const MoraleSide& side, int playerId) {
  for (int j = 0; j < kBoxScorePlayers; ++j) {
    if (side.playerIds[j] == playerId) return side.minutes[j];
  }
  return 0;  // not in the match: the empty row
}

void UpdateConditionRow(StatoGiocatoriRow17& row, const MoraleSide& side, PlayingTimeTest test, int slot) {
  GiocatoriRow33 player;
  player.Open("FROM Giocatori WHERE IdGiocatore=?", row.IdGiocatore);
  if (player.RecordCount() == 0) return;

  const int id = row.IdGiocatore;
  // The old values are kept because RaisePlayerThought gets both the new and the old one.
  const int p1 = row.Problema1;
  const int p2 = row.Problema2;
  const int p3 = row.Problema3;
  const int p4 = row.Problema4;
  int morale = row.Morale;
  bool untroubled = true;

  const int played = MinutesPlayed(side, id);
  // Usual 25 minutes against 10 played leave 15, more than the margin, and raise the first problem
  // by 15 / 2 = 7. A player missing from the side counts as 0 played.
  const int shortfall = player.Minuti - played;
  const bool playingTimeHurts = test == PlayingTimeTest::TooFewOnly
                                    ? shortfall > kPlayingTimeMargin
                                    : std::abs(shortfall) > kPlayingTimeMargin;
  if (playingTimeHurts) {
    morale -= kMoraleLoss;
    untroubled = false;
    const int raised = Clamp16(p1 + std::abs(shortfall) / 2LL);
    row.SetField("Problema1", raised);
    RaisePlayerThought(raised, p1, id, 1, slot);
  } else {
    row.SetField("Problema1", CalmedProblemValue(p1));
  }

  if (side.ownPoints < side.opponentPoints) {
    morale -= kMoraleLoss;
    untroubled = false;
    // Drawn on a defeat only. Losing by 20 adds 20 / 4 = 5 less a draw of 0 to 4, so 1 to 5. A tie
    // is no defeat and calms the value.
    const int r = GameRand() % 5;
    const int raised = Clamp16(p2 + std::abs(side.ownPoints - side.opponentPoints) / 4LL - r);
    row.SetField("Problema2", raised);
    RaisePlayerThought(raised, p2, id, 2, slot);
  } else {
    row.SetField("Problema2", CalmedProblemValue(p2));
  }

  // A higher Status than before is the setback: going from 1 to 3 adds 8.
  if (player.OldStatus < player.Status) {
    morale -= kMoraleLoss;
    untroubled = false;
    const int raised = Clamp16(p3 + 4LL * (player.Status - player.OldStatus));
    row.SetField("Problema3", raised);
    RaisePlayerThought(raised, p3, id, 3, slot);
  } else {
    row.SetField("Problema3", CalmedProblemValue(p3));
  }

  // A fresh event waits until the last one has faded. A draw of 50 stores 39 + 3 = 42; three
  // matches calm it to 32, 22 and 12, and the next one draws again.
  if (p4 < kPersonalEventBelow) {
    const int r = GameRand() % kPersonalEventRange;
    const PersonalEvent* event = kPersonalEvents;
    while (r >= event->below) ++event;
    morale -= event->moraleLoss;
    if (event->moraleLoss != 0) untroubled = false;
    row.SetField("Problema4", event->base + 3);
    RaisePlayerThought(event->base + 2, event->base, id, 4, slot);
  } else {
    row.SetField("Problema4", CalmedProblemValue(p4));
  }

  // One trouble of any kind cancels the gain.
  if (untroubled) morale += kMoraleGain;
  // The losses add up, to 46 at worst, so the floor is applied once at the end.
  row.SetField("Morale", std::clamp(morale, kMoraleMin, kMoraleMax));
  row.Update();
}

}  // namespace

int ManagerSlotOfClub(int club) {
  int slot = 0;
  for (int u = 1; u <= kMaxManagers; ++u) {
    if (g_ManagerTeam[u] == club) slot = u;
  }
  return slot;
}

int CalmedProblemValue(int value) {
  // Values of 10 or less stay as they are: 25 goes to 15, then 5, and remains there.
  if (value > 10) value -= 10;
  return std::clamp(value, 0, 99);
}

void ApplyMatchMorale(const MoraleSide& side, PlayingTimeTest test) {
  const int slot = ManagerSlotOfClub(side.club);
  StatoGiocatoriRow17 row;
  row.Open("FROM StatoGiocatori WHERE Attivo AND Utente=?", slot);
  for (; !row.Eof(); row.MoveNext()) UpdateConditionRow(row, side, test, slot);
}
