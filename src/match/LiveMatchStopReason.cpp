// Why the live match stands still: the line the live screen shows above the
// bench panel while its timer is stopped, read from the state of the match
// and from the play-by-play of the second it stopped on.

#include <optional>
#include <string>

#include "match/LiveMatchEngine.h"
#include "match/LiveMatchState.h"
#include "match/LiveMatchView.h"
#include "match/MatchCommentary.h"
#include "match/MatchScreenParts.h"
#include "squad/PlayerThoughts.h"

namespace {

constexpr const char* kQuarterEnds[] = {"Fine del primo quarto", "Fine del secondo quarto",
                                        "Fine del terzo quarto"};
constexpr const char* kPaused = "Partita in pausa";
constexpr const char* kOvertimeAhead = "Parit\xE0: si gioca un tempo supplementare";

// The commentary's sentence for a player who may play no more.
std::string MustLeave(int team, int row) {
  return FillTextPlaceholders(CommentaryPhrasing(MustLeaveEvent(team, row), 0),
                              {MatchPlayerName(team, row, PlayerNameInText)});
}

bool ValidRow(int team, int row) {
  return team >= 0 && team < kMatchTeams && row >= 0 && row < kMatchRosterRows;
}

// A manager's player who had to leave and has been replaced since.
bool Replaced(int team, int row) {
  if (!IsManagerTeam(team) || !ValidRow(team, row)) return false;
  for (int slot = 0; slot < kOnCourt; ++slot)
    if (g_OnCourt[team][slot] == row) return false;
  return true;
}

// The newest line of the current second that stopped play: a time out, an
// injury, a player sent off (a computer's side posts only his fifth foul
// before its change). Once the manager has made the change, the line has
// nothing left to say (an empty text); nothing stopped play: no value.
std::optional<std::string> StoppingEvent() {
  if (g_MatchLogRecord.RecordCount() == 0) return std::nullopt;
  const std::string now = MatchTimeText(g_MatchClock);
  for (g_MatchLogRecord.MoveLast(); !g_MatchLogRecord.Bof(); g_MatchLogRecord.MovePrevious()) {
    if (now != static_cast<const char*>(g_MatchLogRecord.Tempo)) break;
    const int code = g_MatchLogRecord.IdEvento;
    const int team = g_MatchLogRecord.IdSq;
    const int row = g_MatchLogRecord.IdProtagonista;
    if (code == EventTimeout) return static_cast<const char*>(g_MatchLogRecord.Evento);
    const bool fifthFoul =
        code == EventFoul && ValidRow(team, row) && g_MatchStats[team][row][BoxFalliF] >= kFoulOut;
    if (!fifthFoul && code != EventInjury && code != EventFouledOut && code != EventInjuredOut) continue;
    if (Replaced(team, row)) return "";
    return fifthFoul ? MustLeave(team, row) : static_cast<const char*>(g_MatchLogRecord.Evento);
  }
  return std::nullopt;
}

}  // namespace

std::string LiveStopReason() {
  if (MatchTimerRunning() || LiveMatchOver()) return "";
  for (int team = 0; team < kMatchTeams; ++team) {
    const int slot = IsManagerTeam(team) ? WaitingSlot(team) : -1;
    if (slot >= 0) return MustLeave(team, g_OnCourt[team][slot]);
  }
  const int clock = g_MatchClock;
  if (clock > 0 && clock < kRegulationEnd && clock % kQuarterLength == 0)
    return kQuarterEnds[clock / kQuarterLength - 1];
  if (clock >= kRegulationEnd && clock == g_MatchEndTime - kOvertimeLength) return kOvertimeAhead;
  const std::optional<std::string> event = StoppingEvent();
  if (event) return *event;
  return clock == 0 ? "" : kPaused;
}
