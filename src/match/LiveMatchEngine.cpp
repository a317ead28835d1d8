// The live match engine: one game second per call.

#include "match/LiveMatchEngine.h"

#include <cstdlib>

#include "match/LiveMatchState.h"
#include "match/LiveMatchView.h"
#include "match/MatchCommentary.h"
#include "match/QuickSim.h"

namespace {

constexpr int kDefenceChangeRange = 800;
constexpr int kInjuryRange = 3000;
constexpr int kCatchUpGap = 17;
constexpr int kCatchUpBonus = 20;
constexpr int kDrainEvery = 10;
constexpr int kAiSubstitutionEvery = 150;
constexpr int kFoulsNeedDefenders = 6;  // a side with fewer available commits no fouls
constexpr int kPaintRoll = 10;          // a made two below this roll was scored in the paint
// The rebound contest's edge, five times the rating gap, over this: a point of
// rating is a point of the chance, so a mismatch under the basket tilts a game
// without leaving a side with a dozen rebounds in forty minutes.
constexpr int kReboundEdgeDivisor = 5;
constexpr int kStealBase = 18;  // the ball is lost when a draw 0..99 is at most this, less the cover's edge
constexpr int kComputerTimeoutRange = 250;

MatchRatingRow& Rating(int team, int slot) { return g_MatchRatings[team][g_OnCourt[team][slot]]; }
MatchStatRow& Stats(int team, int slot) { return g_MatchStats[team][g_OnCourt[team][slot]]; }

int ModifierSum(int team) {
  int sum = 0;
  for (int k = 0; k < kOnCourt; ++k) sum += g_OnCourtModifier[team][k];
  return sum;
}

void RefreshBothLists() {
  RefreshOnCourtList(0);
  RefreshOnCourtList(1);
}

// A side with an unavailable player on court waits for a manager's change.
bool WaitForSubstitution() {
  for (int t = 0; t < kMatchTeams; ++t) {
    if (AllOnCourtAvailable(t) == 0) {
      StopMatchTimer();
      EnableManagersSubstitutions();
      return true;
    }
  }
  return false;
}

// Quarters, overtimes and the end: true when a period ended (the tick stops).
bool EndOfPeriod() {
  const int clock = g_MatchClock;
  const bool quarter = clock == kQuarterLength || clock == 2 * kQuarterLength || clock == 3 * kQuarterLength;
  // At or past the end: a clock that ran on beyond it still ends the match.
  const bool last = clock >= g_MatchEndTime;
  if (!quarter && !last) return false;
  StopMatchTimer();
  PlayPeriodBuzzer();
  if (last) {
    if (g_MatchScore[0] == g_MatchScore[1]) {
      g_MatchEndTime += kOvertimeLength;
      EnableManagersSubstitutions();
      ShowPeriodCaption("Overtime");
    } else {
      ShowMatchOver();
      ShowPeriodCaption("Fine gara");
    }
    return true;
  }
  for (int t = 0; t < kMatchTeams; ++t) {
    g_TimeoutsLeft[t] = 1;
    g_TeamFouls[t] = 0;
  }
  ShowTimeoutsLeft();
  ShowTeamFouls();
  g_MatchPaused = true;
  EnableTimeoutButton(0, false);
  EnableTimeoutButton(1, false);
  EnableManagersSubstitutions();
  ShowPeriodCaption(clock < 2 * kQuarterLength   ? "2' quarto"
                    : clock < 3 * kQuarterLength ? "3' quarto"
                                                 : "4' quarto");
  return true;
}

struct ShotTable {
  int rating;      // MatchRatingColumn
  int perPoint;    // rating points for one point of the chance
  int difficulty;  // then taken off: a two is made about one time in two, a three one in three
  int attempt, made;
  int eventMade, eventMissed;
  int points;
};
// A drive's and a two's chance rise half a point for each rating point, as
// in the quick simulation; a three's a third of a point, so that a first
// division's shooters make about three in eight and a second division's one
// in three.
constexpr ShotTable kShots[4] = {
    {},
    {RatingCoff, 2, -20, BoxT2T, BoxT2F, EventPenetrationMade, EventPenetrationMissed, 2},
    {RatingT2, 2, -11, BoxT2T, BoxT2F, EventTwoMade, EventTwoMissed, 2},
    {RatingT3, 3, -19, BoxT3T, BoxT3F, EventThreeMade, EventThreeMissed, 3},
};

// The shot of a possession without a foul; false when the ball stays loose.
bool TakeShot(int team, int kind, int slot, const int bonus[kMatchTeams]) {
  const int defence = 1 - team;
  int roll = SimDraw(100);
  ApplyShotModifiers(roll, slot, team);
  MatchStatRow& shooter = Stats(team, slot);
  if (RollBlock(defence)) {
    const int blocker = PickOnCourtPlayer(defence, RatingST, kRoleShareFloor);
    PostCommentary(EventBlock, defence, blocker);
    shooter[BoxT2T] += 1;  // a blocked three counts as a two-point attempt
    shooter[BoxVal] -= 1;
    Stats(defence, blocker)[BoxST] += 1;
    Stats(defence, blocker)[BoxVal] += 1;
    RefreshBothLists();
    return false;  // the blocked ball is loose, as a missed one
  }
  const ShotTable& shot = kShots[kind];
  shooter[shot.attempt] += 1;
  if (roll < ShotThreshold(team, kind, slot) + bonus[team]) {
    shooter[shot.made] += 1;
    shooter[BoxPunti] += shot.points;
    shooter[BoxVal] += shot.points;
    g_MatchScore[team] += shot.points;
    PostCommentary(shot.eventMade, team, slot);  // the log shows the score with the basket
    CreditAssist(team, slot);
    if (kind == ShotThree) {
      g_PointSplits[team][SplitThrees] += 3;
    } else if (kind == ShotPenetration || roll < kPaintRoll) {
      g_PointSplits[team][SplitPaint] += 2;
    }
    RefreshOnCourtList(team);
    ShowScore();
    return true;
  }
  shooter[BoxVal] -= 1;
  PostCommentary(shot.eventMissed, team, slot);
  return false;
}

void Rebound(int team, int slot) {
  const int defence = 1 - team;
  if (SimDraw(100) > kDefensiveReboundBase - ReboundEdge(team, slot)) {
    g_PossessionTeam = defence;
    const int k = PickOnCourtPlayer(defence, RatingRD, kRoleShareFloor);
    Stats(defence, k)[BoxRD] += 1;
    Stats(defence, k)[BoxVal] += 1;
    PostCommentary(EventDefensiveRebound, defence, k);
  } else {
    const int k = PickOnCourtPlayer(team, RatingRO, kRoleShareFloor);
    Stats(team, k)[BoxRO] += 1;
    Stats(team, k)[BoxVal] += 1;
    PostCommentary(EventOffensiveRebound, team, k);
  }
}

void EndPossession(const int bonus[kMatchTeams]) {
  const int team = g_PossessionTeam;
  const int slot = PickShooter(team);
  const int kind = ChooseShotKind(team, slot);
  int foul = FoulNone;
  if (g_RosterCount[1 - team] >= kFoulsNeedDefenders) foul = ResolveFoul(team, kind, slot);
  bool loose = true;
  if (foul == FoulLastThrowMade) {
    loose = false;
  } else if (foul == FoulNone) {
    loose = !TakeShot(team, kind, slot, bonus);
  }
  RefreshBothLists();
  if (foul != FoulSideBall) {
    if (loose) {
      Rebound(team, slot);
    } else {
      g_PossessionTeam = 1 - team;
    }
  }
  g_PossessionLength = StartPossession(g_PossessionTeam);
  g_PossessionCountdown = g_PossessionLength;
  if (g_MatchSides != SidesBothManagers && g_AiSubstitutionClock >= kAiSubstitutionEvery) {
    MakeAiSubstitution(g_MatchSides, -1);
    g_AiSubstitutionClock = 0;
  }
}

void CheckSteal() {
  if (g_PossessionCountdown != g_PossessionLength / 2) return;
  const int team = g_PossessionTeam;
  const int defence = 1 - team;
  const int attack = 5 * Rating(team, 0)[RatingRO] + ModifierSum(team);
  const int cover = 5 * Rating(defence, 0)[RatingRD] + ModifierSum(defence);
  if (!(SimDraw(100) <= kStealBase - (cover - attack) / 15)) return;
  const int loser = PickOnCourtPlayer(team, RatingPer);
  Stats(team, loser)[BoxPer] += 1;
  Stats(team, loser)[BoxVal] -= 1;
  g_PossessionTeam = defence;
  if (SimDraw(100) >= kStolenShare) {
    PostCommentary(EventTurnover, team, loser);
    return;
  }
  const bool counted = g_CurrentPlay >= 0 && g_CurrentPlay < kPlayIds;
  if (counted) g_PlayCounters[team][g_CurrentPlay][CounterStealBalance] -= 1;
  const int stealer = PickOnCourtPlayer(defence, RatingRec);
  Stats(defence, stealer)[BoxRec] += 1;
  Stats(defence, stealer)[BoxVal] += 1;
  PostCommentary(EventSteal, defence, stealer);
  if (counted) g_PlayCounters[defence][g_CurrentPlay][CounterStealBalance] += 1;
}

// A requested timeout is taken once it is due and the side has the ball.
void TakeDueTimeout() {
  const int team = g_PossessionTeam;
  if (g_TimeoutCountdown[team] != 0) return;
  PostCommentary(EventTimeout, team, 0);
  g_MatchPaused = true;
  StopMatchTimer();
  EnableManagersSubstitutions();
  g_TimeoutCountdown[0] = -1;
  g_TimeoutCountdown[1] = -1;
  --g_TimeoutsLeft[team];
  ShowTimeoutsLeft();
  if (g_TimeoutsLeft[team] <= 0) EnableTimeoutButton(team, false);
}

void ConsiderComputerTimeout() {
  const int team = ComputerTeam();
  if (team < 0) return;
  const int r = SimDraw(kComputerTimeoutRange);  // drawn whenever the computer plays
  const int minute = g_MatchClock % kQuarterLength / 60;
  if (minute > 3 && minute < 10 && g_TimeoutsLeft[team] > 0 && r < 2) {
    team == 0 ? RequestTimeoutTeam0() : RequestTimeoutTeam1();
  }
}

}  // namespace

int ShotThreshold(int team, int kind, int slot) {
  const ShotTable& shot = kShots[kind];
  return Rating(team, slot)[shot.rating] / shot.perPoint - shot.difficulty + g_OnCourtModifier[team][slot] +
         StrengthEdge(team);
}

int ReboundEdge(int team, int slot) {
  const int defence = 1 - team;
  const int attack = 5 * Rating(team, slot)[RatingRO] + ModifierSum(team);
  const int cover = 5 * Rating(defence, slot)[RatingRD] + ModifierSum(defence);
  return (cover - attack) / kReboundEdgeDivisor;
}

bool LiveMatchOver() { return g_MatchClock >= g_MatchEndTime; }

void LiveMatchTick() {
  if (SimDraw(kDefenceChangeRange) == 0) RefreshDefences(0);
  if (WaitForSubstitution()) return;
  g_MatchPaused = false;
  for (int t = 0; t < kMatchTeams; ++t) EnableTimeoutButton(t, IsManagerTeam(t) && g_TimeoutsLeft[t] > 0);

  ++g_MatchClock;
  ++g_AiSubstitutionClock;
  const bool fullMinute = g_MatchClock % 60 == 0;
  // Minutes past the table (more than twelve overtimes) are not kept.
  if (fullMinute && g_MatchClock / 60 < kMatchMinutes) {
    for (int t = 0; t < kMatchTeams; ++t) g_ScoreByMinute[t][g_MatchClock / 60] = g_MatchScore[t];
  }

  int bonus[kMatchTeams] = {0, 0};
  if (std::abs(g_MatchScore[0] - g_MatchScore[1]) > kCatchUpGap) {
    const int trailing = g_MatchScore[0] < g_MatchScore[1] ? 0 : 1;
    bonus[trailing] = kCatchUpBonus;
    bonus[1 - trailing] = -kCatchUpBonus;
  }

  // An injury stops the play of this second, but the second still counts:
  // its minute for the ten on court and the end of its period.
  const bool injury = !g_InjuryDone && SimDraw(kInjuryRange) == 0;
  if (injury) {
    ApplyInMatchInjury();
    StopMatchTimer();
    EnableManagersSubstitutions();
    g_InjuryDone = true;
  }

  ShowClock(g_MatchClock);
  if (fullMinute) {
    for (int t = 0; t < kMatchTeams; ++t) {
      for (int k = 0; k < kOnCourt; ++k) Stats(t, k)[BoxMin] += 1;
    }
  }
  if (EndOfPeriod() || injury) return;
  if (g_MatchClock % kDrainEvery == 0) DrainEnergy();
  for (int& countdown : g_TimeoutCountdown) {
    if (countdown > 0) --countdown;
  }

  if (--g_PossessionCountdown == 0) {
    EndPossession(bonus);
  } else {
    CheckSteal();
  }
  RefreshSelectedPlayer();
  TakeDueTimeout();
  ConsiderComputerTimeout();
}
