// The live match's plays: who has the ball, who shoots and how, fouls and blocks.

#include <algorithm>

#include "match/LiveMatchEngine.h"
#include "match/LiveMatchState.h"
#include "match/LiveMatchView.h"
#include "match/MatchCommentary.h"
#include "match/QuickSim.h"

namespace {

constexpr int kSetPlayBase = 60;  // a set play weighs this more than its entry
// A set play's shortest length in seconds: forty minutes hold about 75 possessions a side.
constexpr int kSetPlayLength = 15;
constexpr int kFoulRange = 80;
constexpr int kFoulBonus[4] = {0, 30, 15, 3};  // by ShotKind
constexpr int kFoulKindRange = 40;
constexpr int kSideBallFrom = 20;          // r2 from here: a side ball while the team fouls are few
constexpr int kTeamFoulsWithoutBonus = 4;  // up to this many in the quarter, side balls are given
constexpr int kAndOneBelow = 5;            // r2 below this: a two counts with the foul
constexpr int kFullEnergyDivisor = 200;
constexpr int kBlockRange = 440;
// A basket is assisted with half the passers' average Ass and this, in %: a
// point of passing is half a point of the chance, as a point of shooting is.
constexpr int kAssistBase = 25;
// The shooter is drawn by his shot share over this base: a star's 28 beside
// four reserves' 3 to 7 would take half the five's shots.
constexpr int kShooterBase = 30;
// Tenths of a rating point of gap between the sides' eight best for one
// point of the field goals' chance.
constexpr int kStrengthGapPerPoint = 16;

// A side's strength in tenths of a rating point: the mean Generale of its
// best rostered players, whoever is on court.
int SideStrength(int team) {
  int ratings[kMatchRosterRows] = {};
  int rostered = 0;
  for (const MatchRatingRow& r : g_MatchRatings[team]) {
    if (r[RatingId] != 0) ratings[rostered++] = r[RatingGenerale];
  }
  return SideStrengthOf(ratings, rostered);
}

MatchRatingRow& OnCourtRating(int team, int slot) { return g_MatchRatings[team][g_OnCourt[team][slot]]; }
MatchStatRow& OnCourtStats(int team, int slot) { return g_MatchStats[team][g_OnCourt[team][slot]]; }

// The free throws of a foul: the score moves before the commentary.
int ShootFreeThrows(int team, int slot, int throws, bool afterBasket, int kind) {
  MatchStatRow& s = OnCourtStats(team, slot);
  const int tl = FreeThrowThreshold(OnCourtRating(team, slot)[RatingTL]);
  s[BoxTLT] += throws;
  int made = 0;
  bool lastMade = false;
  for (int k = 0; k < throws; ++k) {
    lastMade = SimDraw(100) < tl;
    if (!lastMade) continue;
    ++made;
    s[BoxTLF] += 1;
    s[BoxPunti] += 1;
    s[BoxVal] += 1;
    g_MatchScore[team] += 1;
    ShowScore();
  }
  int code;
  if (afterBasket) {
    code = kind == ShotThree ? (made ? EventThreePlusFreeThrowMade : EventThreePlusFreeThrowMissed)
                             : (made ? EventTwoPlusFreeThrowMade : EventTwoPlusFreeThrowMissed);
  } else {
    code = (throws == 2 ? EventFreeThrows0Of2 : EventFreeThrows0Of3) + made;
  }
  PostCommentary(code, team, slot);
  return lastMade ? FoulLastThrowMade : FoulLastThrowMissed;
}

}  // namespace

int WaitingSlot(int team) {
  for (int k = 0; k < kOnCourt; ++k) {
    if (OnCourtRating(team, k)[RatingAvailable] != 1) return k;
  }
  return -1;
}

int AllOnCourtAvailable(int team) { return WaitingSlot(team) < 0 ? 1 : 0; }

int PickOnCourtPlayer(int team, int column, int floor) {
  int cumulative[kOnCourt];
  bool available[kOnCourt];
  int sum = 0;
  for (int k = 0; k < kOnCourt; ++k) {
    const MatchRatingRow& r = OnCourtRating(team, k);
    // A player who has fouled out or is hurt only waits for his change.
    available[k] = r[RatingAvailable] != 0;
    if (available[k]) sum += std::max(r[column] - floor, 0);
    cumulative[k] = sum;
  }
  // The draw 0..sum-1 goes to the first slot whose cumulative weight exceeds
  // it, so each slot wins exactly its weight's values.
  const int r = SimDraw(sum);
  int first = -1;
  for (int k = 0; k < kOnCourt; ++k) {
    if (!available[k]) continue;
    if (first < 0) first = k;
    if (r < cumulative[k]) return k;
  }
  return std::max(first, 0);
}

int PickShooter(int team) { return PickOnCourtPlayer(team, RatingQT, -kShooterBase); }

int StrengthEdge(int team) { return (SideStrength(team) - SideStrength(1 - team)) / kStrengthGapPerPoint; }

int ChooseShotKind(int team, int slot) {
  const MatchRatingRow& r = OnCourtRating(team, slot);
  const int a = r[RatingQTL];
  const int b = r[RatingQT2];
  const int c = r[RatingQT3];
  const int roll = SimDraw(a + b + c);
  if (roll < a || a + b + c == 0) return ShotPenetration;
  if (roll < a + b) return ShotTwo;
  return ShotThree;
}

int StartPossession(int team) {
  const int w0 = g_PlayWeights[team][0];
  const int w2 = g_PlayWeights[team][2];
  const int w4 = g_PlayWeights[team][4];
  const int r = SimDraw(w0 + w2 + w4 + kSetPlayBase + 1);
  int length;
  if (r <= w0 + kSetPlayBase) {
    int weights = 1;
    for (const auto& entry : g_PlayTable[team]) weights += entry[1];
    const int r2 = SimDraw(100 * weights / 40);
    g_CurrentPlay = PlayFree;
    int cumulative = 0;
    for (const auto& entry : g_PlayTable[team]) {
      cumulative += entry[1];
      if (r2 < cumulative) {
        g_CurrentPlay = entry[0];
        break;
      }
    }
    length = kSetPlayLength + SimDraw(5);
  } else if (r <= w0 + kSetPlayBase + w2) {
    g_CurrentPlay = PlayTransition;
    length = 9 + SimDraw(5);
  } else {
    g_CurrentPlay = PlayFastBreak;
    length = 5 + SimDraw(5);
  }
  return length;
}

int ResolveFoul(int team, int kind, int slot) {
  const int defence = 1 - team;
  int falli = 0;
  for (int k = 0; k < kOnCourt; ++k) falli += OnCourtRating(defence, k)[RatingFalli];
  const int r = SimDraw(kFoulRange);
  if (!(r < falli / 50 - 5 + kFoulBonus[kind])) return FoulNone;

  ++g_TeamFouls[defence];
  const int fouler = PickOnCourtPlayer(defence, RatingFalli);
  const int foulerRow = g_OnCourt[defence][fouler];
  MatchStatRow& foulerStats = g_MatchStats[defence][foulerRow];
  MatchStatRow& shooter = OnCourtStats(team, slot);
  foulerStats[BoxFalliF] += 1;
  foulerStats[BoxVal] -= 1;
  shooter[BoxFalliS] += 1;
  shooter[BoxVal] += 1;
  const int r2 = SimDraw(kFoulKindRange);
  PostCommentary(EventFoul, defence, fouler);

  int result = FoulSideBall;
  if (!(r2 >= kSideBallFrom && g_TeamFouls[defence] <= kTeamFoulsWithoutBonus)) {
    const bool andOne = kind == ShotThree ? r2 == 0 : r2 < kAndOneBelow;
    if (andOne) {
      const bool three = kind == ShotThree;
      const int points = three ? 3 : 2;
      shooter[three ? BoxT3T : BoxT2T] += 1;
      shooter[three ? BoxT3F : BoxT2F] += 1;
      shooter[BoxPunti] += points;
      shooter[BoxVal] += points;
      g_MatchScore[team] += points;
      ShowScore();
      CreditAssist(team, slot);
      result = ShootFreeThrows(team, slot, 1, true, kind);
    } else {
      result = ShootFreeThrows(team, slot, kind == ShotThree ? 3 : 2, false, kind);
    }
  }

  if (foulerStats[BoxFalliF] == kFoulOut) {
    StopMatchTimer();
    g_MatchRatings[defence][foulerRow][RatingAvailable] = 0;
    --g_RosterCount[defence];
    if (IsManagerTeam(defence)) {
      EnableManagersSubstitutions();
      AnnounceMustLeave(defence, fouler);
    } else {
      MakeAiSubstitution(g_MatchSides, fouler);
    }
  }
  ShowTeamFouls();
  return result;
}

void ApplyShotModifiers(int& roll, int slot, int team) {
  const int energy = OnCourtStats(team, slot)[kStatEnergy];
  if (energy != 0) roll += 3 - energy / kFullEnergyDivisor;
  const int defence = 1 - team;
  if (g_Defence[defence][0] == DefenceManToMan) {
    const int marker = g_Matchup[team][slot];
    const int row = g_OnCourt[defence][marker];
    const MatchRatingRow& d = g_MatchRatings[defence][row];
    const int suitability = LoadedRoleSuitability(defence, row, d[RatingRuolo]);
    // Deliberately the better the marker, the harder the shot, as a zone of
    // good defenders makes it: a point of the roll for each ten points of
    // his CDif over 50, as far as he suits his role.
    roll += -3 + ((d[RatingCDif] - 50) * suitability / 100) / 10;
  } else {
    int cdif = 0;
    for (int k = 0; k < kOnCourt; ++k) cdif += OnCourtRating(defence, k)[RatingCDif];
    roll += (cdif - 250) / 50 - 3;
  }
  // The defence's parameter, and the level from which every shot starts.
  roll += g_Defence[defence][1] / 2000 - 8;
}

bool RollBlock(int defendingTeam) {
  int b = 0;
  for (int k = 0; k < kOnCourt; ++k) {
    b += OnCourtRating(defendingTeam, k)[RatingST] - 50 + g_OnCourtModifier[defendingTeam][k];
  }
  return SimDraw(kBlockRange) < b / 5;
}

void CreditAssist(int team, int shooterSlot) {
  int passing = 0;
  for (int k = 0; k < kOnCourt; ++k) {
    if (k != shooterSlot) passing += OnCourtRating(team, k)[RatingAss];
  }
  // Without a teammate who passes there is no assist.
  if (SimDraw(100) >= passing / (kOnCourt - 1) / 2 + kAssistBase || passing == 0) return;
  // The passer is drawn by his passing's excess over the floor: the point
  // guard gives most of the assists.
  const auto weight = [&](int k) { return std::max(OnCourtRating(team, k)[RatingAss] - kRoleShareFloor, 0); };
  int weights = 0;
  for (int k = 0; k < kOnCourt; ++k) {
    if (k != shooterSlot) weights += weight(k);
  }
  int r = SimDraw(weights);
  int passer = -1;
  for (int k = 0; k < kOnCourt && r >= 0; ++k) {
    if (k == shooterSlot) continue;
    passer = k;
    r -= weight(k);
  }
  MatchStatRow& stats = OnCourtStats(team, passer);
  stats[BoxAss] += 1;
  stats[BoxVal] += 1;
}
