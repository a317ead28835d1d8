// The one injury a live match may bring.

#include "match/InjuryRecords.h"
#include "match/LiveMatchEngine.h"
#include "match/LiveMatchState.h"
#include "match/MatchCommentary.h"
#include "match/MatchMorale.h"
#include "match/QuickSim.h"

namespace {

// Takes one player out of a live match: it draws the side, the kind of injury and the man, writes
// the record, then has the computer replace him or tells the manager he must leave.
constexpr int kFewestAvailable = 5;  // a side with no more than these loses nobody

}  // namespace

void ApplyInMatchInjury() {
  const std::vector<InjuryKind> kinds = LoadMatchInjuryKinds();
  int team = SimDraw(2);
  // The other side loses a man when the drawn one has five or fewer available; when both have,
  // nobody is hurt.
  if (g_RosterCount[team] <= kFewestAvailable) team = 1 - team;
  if (g_RosterCount[team] <= kFewestAvailable) return;

  const int club = g_MatchTeams[team];
  int g6 = 0;
  int g7 = 0;
  MedicalStaffRatings(club, &g6, &g7);
  const InjuryKind* kind = DrawInjuryKind(kinds);
  if (kind == nullptr) return;  // no kind can happen in a match
  const int slot = PickOnCourtPlayer(team, RatingInfortuni);
  const int row = g_OnCourt[team][slot];
  const int playerId = g_MatchRatings[team][row][RatingId];
  bool managersPlayer = false;
  const int fitness = InjuryBaseFitness(playerId, &managersPlayer);
  const InjuryLength length = MedicalInjuryLength(*kind, fitness, g6, g7);

  // From here WaitForSubstitution holds the clock until he is changed, and the lower count enters
  // EndPossession's test of six defenders for a foul.
  g_MatchRatings[team][row][RatingAvailable] = 0;
  --g_RosterCount[team];
  WriteInjuryRow(kind->id, playerId, length);
  if (managersPlayer) SendInjuredPlayerOff(playerId, length.days, ManagerSlotOfClub(club), false);
  PostCommentary(EventInjury, team, slot);
  if (team == ComputerTeam()) {
    MakeAiSubstitution(g_MatchSides, slot);
  } else {
    AnnounceMustLeave(team, slot);
  }
}
