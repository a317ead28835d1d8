// The live match's bench work: role modifiers, energy, the computer's
// substitutions, defences and timeouts.

#include <cstdlib>
#include <cstring>

#include "match/LiveMatchEngine.h"
#include "match/LiveMatchState.h"
#include "match/LiveMatchView.h"
#include "match/MatchCommentary.h"
#include "match/QuickSim.h"
#include "squad/RoleRatings.h"

namespace {

constexpr int kEnergyDrainFloor = 10;  // a player at or below this tires no more
constexpr int kComputerDefenceParameter = 400;
constexpr int kTimeoutDelayBase = 2;
constexpr int kFoulTroubleMargin = 15;  // fouls' share of five ahead of the game's share, per cent
constexpr int kTiredEnergy = kFullEnergy * 2 / 5;

struct DefenceChoice {
  int below;  // a draw 0..99 below this picks it
  int type;
  const char* name;
};
constexpr DefenceChoice kComputerDefences[] = {
    {50, DefenceManToMan, "Marcature a uomo"}, {80, DefenceZone32, "Zona 3-2"},
    {90, DefenceZone23, "Zona 2-3"},           {95, DefenceZone131, "Zona 1-3-1"},
    {100, DefenceZonePress, "Zona Press"},
};

MatchRatingRow& Rating(int team, int slot) { return g_MatchRatings[team][g_OnCourt[team][slot]]; }
MatchStatRow& Stats(int team, int slot) { return g_MatchStats[team][g_OnCourt[team][slot]]; }

// Who leaves, in passes; a later pass runs only when the earlier found nobody.
int ChooseLeavingSlot(int team) {
  const int played = g_MatchClock * 100 / kRegulationEnd;  // share of regulation, per cent
  int leaving = -1;
  // Fouls: two in the first quarter, three in the first half, four in the
  // third quarter. (Sitting a player for a single early foul kept the
  // starters to 25 minutes.)
  for (int k = 0; k < kOnCourt; ++k) {
    if (Stats(team, k)[BoxFalliF] * 100 / kFoulOut - played > kFoulTroubleMargin) leaving = k;
  }
  if (leaving >= 0) return leaving;
  // Minutes beyond his usual ones, on the toss of a coin.
  for (int k = 0; k < kOnCourt; ++k) {
    if (Stats(team, k)[BoxMin] - Rating(team, k)[RatingMinuti] > 5 && SimDraw(2) == 0) leaving = k;
  }
  if (leaving >= 0) return leaving;
  // Fatigue: the most tired. A player on the bench gets no energy back, so
  // by the last quarter anyone who has played is behind the clock: only one
  // whose legs are going as well leaves for it.
  for (int k = 0; k < kOnCourt; ++k) {
    const int energy = Stats(team, k)[kStatEnergy];
    if (energy * 100 / kFullEnergy - played < -2 && energy < kTiredEnergy &&
        (leaving < 0 || energy < Stats(team, leaving)[kStatEnergy])) {
      leaving = k;
    }
  }
  if (leaving >= 0) return leaving;
  // Minutes against the share played: the one furthest ahead of his usual
  // minutes (the one who had played most pulled the starters for the bench
  // players' turns). A player with no usual minutes counts 0.
  const auto share = [&](int k) {
    const int usual = Rating(team, k)[RatingMinuti];
    return usual != 0 ? Stats(team, k)[BoxMin] * 100 / usual : 0;
  };
  for (int k = 0; k < kOnCourt; ++k) {
    if (share(k) - played > 10 && (leaving < 0 || share(k) > share(leaving))) leaving = k;
  }
  return leaving;
}

// The bench entry that comes in for the slot, -1 for none: one of the slot's
// own role or next to it, else the one whose role is closest to the leaving
// player's (the first on a tie); of these the one furthest behind his usual
// minutes at this point of the game, so that a rested starter comes back and
// the bench plays its usual share. A change the coach chooses himself waits
// while nobody there is behind his minutes; one he must make does not.
int ChooseIncoming(int team, int slot, bool forced) {
  const int leavingRole = Rating(team, slot)[RatingRuolo];
  const auto behind = [&](int b) {
    const int row = g_Bench[team][b];
    return g_MatchRatings[team][row][RatingMinuti] * g_MatchClock / 60 -
           g_MatchStats[team][row][BoxMin] * kRegulationEnd / 60;
  };
  int near = -1;
  int closest = -1;
  int closestDistance = 0;
  for (int b = 0; b < kOnCourt; ++b) {
    const int row = g_Bench[team][b];
    if (row < 0 || g_MatchRatings[team][row][RatingAvailable] == 0 || !(forced || behind(b) > 0)) continue;
    const int role = g_MatchRatings[team][row][RatingRuolo];
    if (std::abs(role - (slot + 1)) <= 1 && (near < 0 || behind(b) > behind(near))) near = b;
    const int distance = std::abs(role - leavingRole);
    if (closest < 0 || distance < closestDistance) {
      closest = b;
      closestDistance = distance;
    }
  }
  return near >= 0 ? near : closest;
}

void SortOnCourtByRole(int team) {
  for (int i = 0; i < kOnCourt; ++i) {
    for (int j = i + 1; j < kOnCourt; ++j) {
      if (Rating(team, i)[RatingRuolo] > Rating(team, j)[RatingRuolo]) {
        const int row = g_OnCourt[team][i];
        g_OnCourt[team][i] = g_OnCourt[team][j];
        g_OnCourt[team][j] = row;
      }
    }
  }
}

void RequestTimeout(int team) { g_TimeoutCountdown[team] = kTimeoutDelayBase + SimDraw(10); }

}  // namespace

int LoadedRoleSuitability(int team, int row, int role) {
  const MatchRatingRow& r = g_MatchRatings[team][row];
  const RoleSkills skills{r[RatingTL],
                          r[RatingT2] + kRatingT2Offset,
                          r[RatingT3] + kRatingT3Offset,
                          r[RatingRO],
                          r[RatingRD],
                          r[RatingRec],
                          r[RatingAss],
                          r[RatingPer],
                          r[RatingST],
                          r[RatingCDif],
                          r[RatingCoff],
                          r[RatingVel]};
  return RoleSuitability(skills, r[RatingGenerale], r[RatingRuolo], role);
}

void ComputeOnCourtModifiers() {
  for (int t = 0; t < kMatchTeams; ++t) {
    for (int k = 0; k < kOnCourt; ++k) {
      g_OnCourtModifier[t][k] = (LoadedRoleSuitability(t, g_OnCourt[t][k], k + 1) - 50) / 10 - 5;
    }
  }
}

void DrainEnergy() {
  for (int t = 0; t < kMatchTeams; ++t) {
    for (int k = 0; k < kOnCourt; ++k) {
      int& energy = Stats(t, k)[kStatEnergy];
      if (energy > kEnergyDrainFloor) energy -= (100 - Rating(t, k)[RatingFatica]) / 5;
    }
    ShowOnCourtEnergy(t);
  }
}

void MakeAiSubstitution(int sides, int leavingSlot) {
  const int team = sides == SidesTeam1Manager ? 0 : 1;
  const int slot = leavingSlot == -1 ? ChooseLeavingSlot(team) : leavingSlot;
  if (slot < 0) return;
  const int incoming = ChooseIncoming(team, slot, leavingSlot != -1);
  if (incoming < 0) return;
  const int row = g_OnCourt[team][slot];
  g_OnCourt[team][slot] = g_Bench[team][incoming];
  g_Bench[team][incoming] = row;
  PostCommentary(EventSubstitution, team, slot);
  SortOnCourtByRole(team);
  RefreshOnCourtList(team);  // the change shows on court in the second its commentary comes
}

void ChooseComputerDefence() {
  const int team = ComputerTeam();
  const int r = SimDraw(100);
  if (team < 0) return;
  for (const DefenceChoice& choice : kComputerDefences) {
    if (r >= choice.below) continue;
    g_Defence[team][0] = choice.type;
    g_Defence[team][1] = kComputerDefenceParameter;
    std::strncpy(g_DefenceName[team], choice.name, sizeof g_DefenceName[team] - 1);
    return;
  }
}

void RefreshDefences(int mode) {
  if (mode == 0 && g_MatchSides != SidesBothManagers) ChooseComputerDefence();
  // Each side's name is kept in its own slot, whoever chose it.
  ShowDefenceNames(g_DefenceName[0], g_DefenceName[1]);
}

void RequestTimeoutTeam0() { RequestTimeout(0); }
void RequestTimeoutTeam1() { RequestTimeout(1); }
