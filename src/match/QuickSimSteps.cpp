// The steps of the quick simulation that both kinds of unwatched match share.

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "db/BoundRecord.h"
#include "db/RecordsPlayers.h"
#include "match/QuickSim.h"
#include "shell/GameRandom.h"
#include "squad/Lineup.h"

// The columns of a rostered player that the simulation reads.
// clang-format off
#define SimRosterRow_COLUMNS(C)                        \
  C(IdGiocatore, DbInt, "Giocatori.IdGiocatore")       \
  C(Minuti,      DbInt, "Giocatori.Minuti")            \
  C(Titolare,    DbInt, "Giocatori.Titolare")          \
  C(TL,          DbInt, "Giocatori.TL")                \
  C(T2,          DbInt, "Giocatori.T2")                \
  C(T3,          DbInt, "Giocatori.T3")                \
  C(RO,          DbInt, "Giocatori.RO")                \
  C(RD,          DbInt, "Giocatori.RD")                \
  C(Rec,         DbInt, "Giocatori.Rec")               \
  C(Ass,         DbInt, "Giocatori.Ass")               \
  C(Per,         DbInt, "Giocatori.Per")               \
  C(ST,          DbInt, "Giocatori.ST")                \
  C(Falli,       DbInt, "Giocatori.Falli")             \
  C(Coff,        DbInt, "Giocatori.Coff")              \
  C(QT,          DbInt, "Giocatori.QT")                \
  C(QT2,         DbInt, "Giocatori.QT2")               \
  C(QT3,         DbInt, "Giocatori.QT3")               \
  C(QTL,         DbInt, "Giocatori.QTL")               \
  C(Infortuni,   DbInt, "Giocatori.Infortuni")         \
  C(Generale,    DbInt, "Giocatori.Generale")          \
  C(Hurt,        DbInt, "EXISTS (SELECT 1 FROM Infermeria WHERE Infermeria.IdGiocatore=" \
                        "Giocatori.IdGiocatore AND Archiviato=0)")
// clang-format on
DB_RECORD(SimRosterRow)

namespace {

constexpr int kMinutesCap = 39;  // a draw of this or more ...
constexpr int kMinutesCut = 37;  // ... is cut to this
constexpr int kReserveMinutesOffset = 5;
constexpr int kMinutesDrawRange = 10;
constexpr int kNormaliseSteps = 3999;
constexpr int kNormaliseCycle = 10;       // rows 1..10 visited in turn
constexpr int kMinutesKept = 3;           // a row gives or takes minutes only above this
constexpr int kMinutesLimit = 40;         // ... and takes them only below this
constexpr int kThreePointShooter = 5;     // QT3 above this: the player shoots threes
constexpr int kTwoPointAttemptsCap = 20;  // above this ...
constexpr int kTwoPointAttemptsCut = 19;  // ... the attempts become this
constexpr int kThreePointAttemptsCap = 9;
// A free throw goes in below a third of the TL rating and this: a first
// division's shooters make three in four, a second division's seven in ten,
// the best four in five.
constexpr int kFreeThrowPerPoint = 3;
constexpr int kFreeThrowBase = 49;
// The bonus, of 200, added to every two-point chance: a two-pointer goes in
// about half the time.
constexpr int kTwoPointBonus = 32;
// A field goal's chance moves half a point for each point of the shooter's
// rating away from this level: a league of better shooters scores a little
// more, not as much more as their ratings.
constexpr int kShooterLevel = 70;
constexpr int kFreeThrowRange = 100;
constexpr int kFieldGoalRange = 200;
// A player's defensive boards are his rebounding minutes, with half his
// rating's distance from the neutral one, over this (or one more).
constexpr int kDefensiveReboundDivisor = 9;

int Share(int value, int sum) { return sum != 0 ? value * 100 / sum : 0; }

// A field goal's chance, of kFieldGoalRange, before its bonus and the edge.
int ShotChance(int rating) { return (rating - kShooterLevel) / 2 + kShooterLevel; }

// The chance of the player's two-point shot, of kFieldGoalRange.
int TwoPointChance(const SimPlayer& p, int edge) { return ShotChance(p.t2) + kTwoPointBonus + edge; }

}  // namespace

int SimDraw(int n) {
  const int draw = GameRand();
  return n != 0 ? draw % n : 0;
}

namespace {

// Fills the roster with the first ten players of `query`, starters first,
// then by Generale, then by id; with `healthyOnly` a player with an open
// injury is left out. Returns how many of the query's players have one.
int ReadRoster(SimSide& side, std::string_view query, bool healthyOnly) {
  struct Candidate {
    SimPlayer player;
    int generale = 0;
  };
  std::vector<Candidate> candidates;
  int hurt = 0;
  SimRosterRow rec;
  rec.Open(query, side.club);
  for (; !rec.Eof(); rec.MoveNext()) {
    hurt += rec.Hurt != 0;
    if (healthyOnly && rec.Hurt != 0) continue;
    Candidate c;
    SimPlayer& p = c.player;
    p.id = rec.IdGiocatore;
    p.minuti = rec.Minuti;
    p.titolare = rec.Titolare;
    p.tl = rec.TL;
    p.t2 = rec.T2;
    p.t3 = rec.T3;
    p.ro = rec.RO;
    p.rd = rec.RD;
    p.rec = rec.Rec;
    p.ass = rec.Ass;
    p.per = rec.Per;
    p.st = rec.ST;
    p.falli = rec.Falli;
    p.coff = rec.Coff;
    p.qt = rec.QT;
    p.qt2 = rec.QT2;
    p.qt3 = rec.QT3;
    p.qtl = rec.QTL;
    p.infortuni = rec.Infortuni;
    p.generale = rec.Generale;
    c.generale = rec.Generale;
    candidates.push_back(c);
  }
  // The ids are unique: the order is total.
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.player.titolare != b.player.titolare) return a.player.titolare > b.player.titolare;
    if (a.generale != b.generale) return a.generale > b.generale;
    return a.player.id < b.player.id;
  });
  side.rostered = 0;
  for (const Candidate& c : candidates) {
    if (side.rostered == kBoxScorePlayers) break;
    side.roster[side.rostered++] = c.player;
  }
  if (side.rostered < kSimMinRosterForInjury) side.openToInjury = false;
  return hurt;
}

}  // namespace

void LoadSimRoster(SimSide& side, std::string_view query) { ReadRoster(side, query, false); }

int LoadHealthyRoster(SimSide& side) { return ReadRoster(side, "FROM Giocatori WHERE IdSquadra=?", true); }

void DrawSimMinutes(SimSide& side) {
  for (int j = 0; j < side.rostered; ++j) {
    const SimPlayer& p = side.roster[j];
    side.rows[j][kSimPlayerIdColumn] = p.id;
    int m = p.titolare == 0 ? p.minuti + SimDraw(kMinutesDrawRange) - kReserveMinutesOffset
                            : p.minuti + SimDraw(kMinutesDrawRange);
    if (m >= kMinutesCap) m = kMinutesCut;
    if (m < 0) m = 0;
    side.rows[j][BoxMin] = m;
    side.sumQT += p.qt;
    side.sumQT2 += p.qt2;
    side.sumMin += m;
    side.sumCoff += p.coff;
    if (p.qt3 > kThreePointShooter) side.sumQT3 += p.qt3;
  }
}

void NormaliseSimMinutes(SimSide& side) {
  int d = side.sumMin - kSimTeamMinutes;
  for (int step = 0; d != 0 && step < kNormaliseSteps; ++step) {
    const int row = 1 + step % kNormaliseCycle;
    if (row >= side.rostered) continue;  // no player in the row
    int32_t& m = side.rows[row][BoxMin];
    if (m <= kMinutesKept) continue;  // a reserve drawn at 3 minutes or less stays as drawn
    if (d > 0) {
      --m;
      --d;
    } else if (m < kMinutesLimit) {
      ++m;
      ++d;
    }
  }
  side.sumMin = kSimTeamMinutes + d;
}

SimShares ComputeSimShares(const SimSide& side, int row) {
  const SimPlayer& p = side.roster[row];
  SimShares s;
  s.sQ = Share(p.qt, side.sumQT);
  s.s2 = Share(p.qt2, side.sumQT2);
  s.s3 = Share(p.qt3, side.sumQT3);
  s.sC = Share(p.qt, side.sumCoff);  // QT over the side's COff, as the formula has always been
  return s;
}

int SimRoleMinutes(const SimSide& side, int row, int SimPlayer::*rating, int floor) {
  const auto excess = [&](int j) { return std::max(side.roster[j].*rating - floor, 0); };
  long weighted = 0;
  long minutes = 0;
  for (int j = 0; j < side.rostered; ++j) {
    weighted += long(side.rows[j][BoxMin]) * excess(j);
    minutes += side.rows[j][BoxMin];
  }
  const int m = side.rows[row][BoxMin];
  return weighted != 0 ? int(m * excess(row) * minutes / weighted) : m;
}

int SimReboundMinutes(const SimSide& side, int row) {
  return std::min(SimRoleMinutes(side, row, &SimPlayer::rd),
                  side.rows[row][BoxMin] * kSimReboundShareCap / 10);
}

void SetSimCounter(SimSide& side, int row, int column, int value) {
  side.rows[row][column] = value;
  side.totals[column] += value;
}

void DrawSimAttempts(SimSide& side, int row) {
  const SimPlayer& p = side.roster[row];
  const SimShares s = ComputeSimShares(side, row);
  const int h = side.rows[row][BoxMin] / 2;
  SetSimCounter(side, row, BoxTLT, std::max((s.sC + h + s.sQ) / kSimFreeThrowDivisor, 0));
  int t2t = std::max((s.s2 + h + s.sQ) / kSimTwoPointDivisor, 0);
  if (t2t > kTwoPointAttemptsCap) t2t = kTwoPointAttemptsCut;
  SetSimCounter(side, row, BoxT2T, t2t);
  const int t3t = p.qt3 > kThreePointShooter ? std::max((s.s3 + h + s.sQ) / kSimThreePointDivisor, 0) : 0;
  SetSimCounter(side, row, BoxT3T, std::min(t3t, kThreePointAttemptsCap));
}

void DrawComputerCounters(SimSide& side, int row) {
  const SimPlayer& p = side.roster[row];
  const int m = side.rows[row][BoxMin];
  const auto set = [&](int column, int value) { SetSimCounter(side, row, column, std::max(value, 0)); };

  DrawSimAttempts(side, row);
  // Defensive rebounds, assists and blocks count his minutes weighted by his
  // rating against his side's, so the big men take the boards and the blocks
  // and the point guards give the passes, as in a real game.
  set(BoxRD,
      (SimReboundMinutes(side, row) + (p.rd - kNeutralRating) / 2) / (kDefensiveReboundDivisor + SimDraw(2)));
  set(BoxRO, (m + (p.ro - kNeutralRating) / 2) / (13 + SimDraw(3)));
  set(BoxPer, ((p.per - kNeutralRating) / 20 + (1 + SimDraw(2)) * m) / kSimTurnoverDivisor);
  set(BoxRec, ((p.rec - kNeutralRating) / 20 + (1 + SimDraw(2)) * m) / 20);
  set(BoxAss,
      (SimRoleMinutes(side, row, &SimPlayer::ass, kSimAssistShareFloor) + (p.ass - kNeutralRating) / 2) /
          (12 + SimDraw(4)));
  set(BoxST, ((p.st - kNeutralRating) / 25 + SimDraw(2) * SimRoleMinutes(side, row, &SimPlayer::st)) / 20);
  set(BoxFalliS, ((p.coff - kNeutralRating) / 25 + SimDraw(6) * m) / 40);
  set(BoxFalliF, (p.falli - kNeutralRating) / 15 + SimDraw(2));
}

int SideStrengthOf(int* ratings, int count) {
  const int counted = std::min(count, kSimStrengthPlayers);
  std::partial_sort(ratings, ratings + counted, ratings + count, std::greater<int>());
  long rated = 0;
  for (int j = 0; j < counted; ++j) rated += ratings[j];
  return counted != 0 ? int(10 * rated / counted) : 0;
}

int FreeThrowThreshold(int tl) { return tl / kFreeThrowPerPoint + kFreeThrowBase; }

int SimStrengthEdge(const SimSide& side, const SimSide& other) {
  // The means in tenths of a rating point, so that the edge is not lost to
  // the division, and the weight per ten rating points.
  const auto strength = [](const SimSide& s) {
    int ratings[kBoxScorePlayers] = {};
    for (int j = 0; j < s.rostered; ++j) ratings[j] = s.roster[j].generale;
    return long(SideStrengthOf(ratings, s.rostered));
  };
  const long gap = strength(side) - strength(other);
  const long wide = std::abs(gap);
  const long counted = std::min(wide, 10L * kSimStrengthGapCap) +
                       std::clamp(wide - 10L * kSimClassGap, 0L, 10L * (kSimClassGapCap - kSimClassGap)) / 2;
  return int((gap < 0 ? -counted : counted) * kSimStrengthWeight / 100);
}

namespace {

// What a lead of `lead` beyond `from` costs its side, `per` for each unit
// beyond, up to `cap` (negative for the leader, positive for the side behind).
int CatchUp(int lead, int from, int per, int cap) {
  const int counted = std::clamp((std::abs(lead) - from) * per, 0, cap);
  return lead > 0 ? -counted : counted;
}

}  // namespace

int SimCatchUp(int lead) { return CatchUp(lead, kSimCatchUpFrom, kSimCatchUpPerPoint, kSimCatchUpCap); }

int SimBoardsCatchUp(int lead) {
  return CatchUp(lead, kSimBoardsCatchUpFrom, kSimBoardsCatchUpPerBoard, kSimBoardsCatchUpCap);
}

namespace {

// A shot of the game in time order: a row's attempts of one kind are spread
// evenly over the game, the k-th of n taken at (2k + 1) / 2n of it. The
// quotient of two whole numbers is rounded alike whichever pair gives it, so
// shots taken at the same moment have the same `when`; no two moments of a
// game lie near enough for the rounding to swap them.
struct TimedShot {
  double when;
  int side, row, kind;
};

bool Earlier(const TimedShot& a, const TimedShot& b) {
  if (a.when != b.when) return a.when < b.when;
  return std::tie(a.side, a.row, a.kind) < std::tie(b.side, b.row, b.kind);
}

// The attempts' columns, their made columns and the points of a basket.
constexpr int kAttemptColumns[kSimShotKinds] = {BoxTLT, BoxT2T, BoxT3T};
constexpr int kMadeColumns[kSimShotKinds] = {BoxTLF, BoxT2F, BoxT3F};
constexpr int kShotPoints[kSimShotKinds] = {1, 2, 3};

// Rolls the attempts in time order, each field goal with the shooting
// side's edge and the catch-up of the score as it stands.
void ShootInTurn(SimSide sides[2], const SimAttempts& attempts, int threeBonus, int edge) {
  std::vector<TimedShot> shots;
  for (int s = 0; s < 2; ++s) {
    for (int row = 0; row < sides[s].rostered; ++row) {
      for (int kind = 0; kind < kSimShotKinds; ++kind) {
        const int count = attempts[s][row][kind];
        for (int k = 0; k < count; ++k) shots.push_back({(2.0 * k + 1) / (2.0 * count), s, row, kind});
      }
    }
  }
  std::sort(shots.begin(), shots.end(), Earlier);
  // Shots taken at the same moment see the score as it stood before them, so
  // that neither side's shot sees the other's.
  int homeLead = 0;
  for (size_t k = 0; k < shots.size(); ++k) {
    const TimedShot& shot = shots[k];
    if (k == 0 || shots[k - 1].when != shot.when)
      homeLead = sides[0].totals[BoxPunti] - sides[1].totals[BoxPunti];
    SimSide& side = sides[shot.side];
    const SimPlayer& p = side.roster[shot.row];
    const int lead = shot.side == 0 ? homeLead : -homeLead;
    const int fieldGoal = (shot.side == 0 ? edge : -edge) + SimCatchUp(lead);
    bool made = false;
    if (shot.kind == 0) made = SimDraw(kFreeThrowRange) < FreeThrowThreshold(p.tl);
    if (shot.kind == 1) made = SimDraw(kFieldGoalRange) < TwoPointChance(p, fieldGoal);
    if (shot.kind == 2) made = SimDraw(kFieldGoalRange) < ShotChance(p.t3) + threeBonus + fieldGoal;
    if (!made) continue;
    for (SimStatRow* r : {&side.rows[shot.row], &side.totals}) {
      ++(*r)[kMadeColumns[shot.kind]];
      (*r)[BoxPunti] += kShotPoints[shot.kind];
    }
  }
}

// Shares `total` among `count` weights in proportion, the units left over by
// the division going one each to the largest remainders, the earlier on a
// tie; by nothing when the weights add up to 0.
void ShareOut(int total, const int* weights, int count, int* shares) {
  int sum = 0;
  for (int j = 0; j < count; ++j) sum += weights[j];
  int remainders[kBoxScorePlayers] = {};
  int given = 0;
  for (int j = 0; j < count; ++j) {
    shares[j] = sum != 0 ? total * weights[j] / sum : 0;
    remainders[j] = sum != 0 ? total * weights[j] % sum : 0;
    given += shares[j];
  }
  for (; given < total && sum != 0; ++given) {
    int best = 0;
    for (int j = 1; j < count; ++j) {
      if (remainders[j] > remainders[best]) best = j;
    }
    ++shares[best];
    remainders[best] = -1;
  }
}

// An overtime's share of the game's minutes or attempts, rounded.
int OvertimeShare(int whole) { return (whole * kSimOvertimeMinutes + kSimGameMinutes / 2) / kSimGameMinutes; }

// One overtime: each side's minutes and attempts of each kind are the
// overtime's share of its game's (`minutes`, `game`), shared among its rows as
// they had them; the shots are then taken in turn. Returns false when nobody
// had a shot.
bool PlayOvertime(SimSide sides[2], const int minutes[2][kBoxScorePlayers], const SimAttempts& game,
                  int threeBonus, int edge) {
  SimAttempts attempts = {};
  int shots = 0;
  for (int s = 0; s < 2; ++s) {
    SimSide& side = sides[s];
    const auto share = [&](const int* weights, int* shares) {
      int whole = 0;
      for (int row = 0; row < side.rostered; ++row) whole += weights[row];
      ShareOut(OvertimeShare(whole), weights, side.rostered, shares);
    };
    int extra[kBoxScorePlayers] = {};
    share(minutes[s], extra);
    for (int kind = 0; kind < kSimShotKinds; ++kind) {
      int weights[kBoxScorePlayers] = {}, shares[kBoxScorePlayers] = {};
      for (int row = 0; row < side.rostered; ++row) weights[row] = game[s][row][kind];
      share(weights, shares);
      for (int row = 0; row < side.rostered; ++row) {
        attempts[s][row][kind] = shares[row];
        shots += shares[row];
        for (SimStatRow* r : {&side.rows[row], &side.totals}) (*r)[kAttemptColumns[kind]] += shares[row];
      }
    }
    for (int row = 0; row < side.rostered; ++row) {
      side.rows[row][BoxMin] += extra[row];
      side.sumMin += extra[row];
    }
  }
  ShootInTurn(sides, attempts, threeBonus, edge);
  return shots != 0;
}

}  // namespace

void PlaySimGame(SimSide sides[2], int threeBonus, int edge) {
  SimAttempts attempts = {};
  int minutes[2][kBoxScorePlayers] = {};
  for (int s = 0; s < 2; ++s) {
    for (int row = 0; row < sides[s].rostered; ++row) {
      minutes[s][row] = sides[s].rows[row][BoxMin];
      for (int kind = 0; kind < kSimShotKinds; ++kind)
        attempts[s][row][kind] = sides[s].rows[row][kAttemptColumns[kind]];
    }
  }
  ShootInTurn(sides, attempts, threeBonus, edge);
  for (int overtimes = 0;
       overtimes < kSimMostOvertimes && sides[0].totals[BoxPunti] == sides[1].totals[BoxPunti]; ++overtimes) {
    if (!PlayOvertime(sides, minutes, attempts, threeBonus, edge)) break;
  }
}

namespace {

// The counters whose drawn values weigh the players in the game's events.
enum SimEvent { SimEventDefensive, SimEventOffensive, SimEventSteal, SimEventAssist, kSimEvents };
constexpr int kEventColumns[kSimEvents] = {BoxRD, BoxRO, BoxRec, BoxAss};
// What a player's weight in the event's draw is divided by, with the events
// of its kind he has made in the game; 0: it is not (the assists go to
// whoever runs the offence, however many he has given).
constexpr int kEventCrowding[kSimEvents] = {kSimBoardsCrowding, kSimBoardsCrowding, kSimStealsCrowding, 0};
using SimEventWeights = int[kSimEvents][kBoxScorePlayers];
constexpr int kChanceRange = 100;
// A crowded weight is scaled by this before it is divided.
constexpr int kCrowdedWeightScale = 1000;

// The boards (of either kind) or the steals the row has made in the game.
int MadeInGame(const SimSide& side, int row, int event) {
  const SimStatRow& l = side.rows[row];
  return event == SimEventSteal ? l[BoxRec] : l[BoxRD] + l[BoxRO];
}

// Draws one of the side's players who played, `except` aside, for an event
// of kind `event` by `weights` (a crowded event's weight divided by its
// crowding and the events of its kind he has made in the game), or by his
// minutes when none of them weighs anything; -1 when nobody played.
int DrawEventRow(const SimSide& side, const int* weights, int event, int except) {
  const auto played = [&](int j) { return j != except && side.rows[j][BoxMin] > 0; };
  int weight[kBoxScorePlayers] = {};
  int sum = 0;
  for (int j = 0; j < side.rostered; ++j) {
    if (!played(j)) continue;
    const int crowding = kEventCrowding[event];
    weight[j] = crowding != 0 ? weights[j] * kCrowdedWeightScale / (crowding + MadeInGame(side, j, event))
                              : weights[j];
    sum += weight[j];
  }
  if (sum == 0) {
    for (int j = 0; j < side.rostered; ++j) sum += weight[j] = played(j) ? side.rows[j][BoxMin] : 0;
  }
  if (sum == 0) return -1;
  int r = SimDraw(sum);
  for (int j = 0; j < side.rostered; ++j) {
    r -= weight[j];
    if (r < 0) return j;
  }
  return -1;
}

// Adds `change` to a counter of the row and to its Val, in his line and the
// side's.
void MoveRatedCounter(SimSide& side, int row, int column, int change) {
  for (SimStatRow* r : {&side.rows[row], &side.totals}) {
    (*r)[column] += change;
    (*r)[BoxVal] += change;
  }
}

// One event of kind `event`, drawn among the side's players by `weights`
// (none when nobody played).
void CreditEvent(SimSide& side, const SimEventWeights& weights, int event, int except = -1) {
  const int row = DrawEventRow(side, weights[event], event, except);
  if (row >= 0) MoveRatedCounter(side, row, kEventColumns[event], 1);
}

// The side's players' mean rating in their minutes, `except` aside (0 when
// nobody else played).
int MeanInMinutes(const SimSide& side, int SimPlayer::*rating, int except = -1) {
  long weighted = 0;
  long minutes = 0;
  for (int j = 0; j < side.rostered; ++j) {
    if (j == except) continue;
    weighted += long(side.rows[j][BoxMin]) * (side.roster[j].*rating);
    minutes += side.rows[j][BoxMin];
  }
  return minutes != 0 ? int(weighted / minutes) : 0;
}

// The side's misses that are rebounded: its missed field goals and the last
// of each missed pair of free throws (one draw of two each).
int ReboundedMisses(const SimSide& side) {
  const SimStatRow& t = side.totals;
  int misses = t[BoxT2T] - t[BoxT2F] + t[BoxT3T] - t[BoxT3F];
  for (int k = t[BoxTLT] - t[BoxTLF]; k > 0; --k) misses += SimDraw(2) == 0;
  return misses;
}

// The boards of both sides' misses, taken in turn (a miss of the home side,
// then one of the away side, while both have some), each with the
// defence's edge and the catch-up of the boards the game has given so far.
void CreditBoards(SimSide sides[2], const SimEventWeights weights[2]) {
  int misses[2] = {}, edges[2] = {}, boards[2] = {};
  for (int s = 0; s < 2; ++s) {
    misses[s] = ReboundedMisses(sides[s]);
    edges[s] = MeanInMinutes(sides[1 - s], &SimPlayer::rd) - MeanInMinutes(sides[s], &SimPlayer::ro);
  }
  for (int k = 0; k < std::max(misses[0], misses[1]); ++k) {
    for (int s = 0; s < 2; ++s) {
      if (k >= misses[s]) continue;
      const int defence = 1 - s;
      const int threshold = kDefensiveReboundBase - edges[s] - SimBoardsCatchUp(boards[defence] - boards[s]);
      const int taker = SimDraw(kChanceRange) > threshold ? defence : s;
      CreditEvent(sides[taker], weights[taker], taker == defence ? SimEventDefensive : SimEventOffensive);
      ++boards[taker];
    }
  }
}

// The steals of the side's turnovers and the passes of its baskets.
void CreditBallsAndBaskets(SimSide& shooters, const SimEventWeights& own, SimSide& defence,
                           const SimEventWeights& other) {
  for (int k = 0; k < shooters.totals[BoxPer]; ++k) {
    if (SimDraw(kChanceRange) < kStolenShare) CreditEvent(defence, other, SimEventSteal);
  }
  for (int row = 0; row < shooters.rostered; ++row) {
    const int chance = MeanInMinutes(shooters, &SimPlayer::ass, row) / 2 + kSimAssistBase;
    for (int k = shooters.rows[row][BoxT2F] + shooters.rows[row][BoxT3F]; k > 0; --k) {
      if (SimDraw(kChanceRange) < chance) CreditEvent(shooters, own, SimEventAssist, row);
    }
  }
}

}  // namespace

void CreditSimEvents(SimSide sides[2]) {
  SimEventWeights weights[2] = {};
  for (int s = 0; s < 2; ++s) {
    for (int e = 0; e < kSimEvents; ++e) {
      const int column = kEventColumns[e];
      for (int j = 0; j < sides[s].rostered; ++j) {
        weights[s][e][j] = sides[s].rows[j][column];
        MoveRatedCounter(sides[s], j, column, -weights[s][e][j]);
      }
    }
  }
  CreditBoards(sides, weights);
  CreditBallsAndBaskets(sides[0], weights[0], sides[1], weights[1]);
  CreditBallsAndBaskets(sides[1], weights[1], sides[0], weights[0]);
}

void RateRow(SimSide& side, int row) {
  SimStatRow& l = side.rows[row];
  l[BoxVal] = l[BoxPunti] + l[BoxTLF] + l[BoxT2F] + l[BoxT3F] + l[BoxRD] + l[BoxRO] + l[BoxRec] + l[BoxAss] +
              l[BoxST] + l[BoxFalliS] - l[BoxTLT] - l[BoxT2T] - l[BoxT3T] - l[BoxPer] - l[BoxFalliF];
  side.totals[BoxVal] += l[BoxVal];
}

bool RollInjury(const SimSide& side, int row, int threshold) {
  const int roll = SimDraw(10 * (side.roster[row].infortuni / 5));
  return roll < threshold && side.openToInjury;
}

void MarkSideInjured(SimSide& side) {
  side.injured = true;
  side.openToInjury = false;
}

void ShareFoulsDrawn(SimSide& side, const SimSide& other) {
  int weights[kBoxScorePlayers] = {};
  int sum = 0;
  for (int j = 0; j < side.rostered; ++j) sum += weights[j] = side.rows[j][BoxFalliS];
  if (sum == 0) {
    for (int j = 0; j < side.rostered; ++j) weights[j] = side.rows[j][BoxMin];
  }
  int shares[kBoxScorePlayers] = {};
  ShareOut(other.totals[BoxFalliF], weights, side.rostered, shares);
  for (int j = 0; j < side.rostered; ++j) {
    MoveRatedCounter(side, j, BoxFalliS, shares[j] - side.rows[j][BoxFalliS]);
  }
}

void FinishSimMatch(SimSide sides[2]) {
  CreditSimEvents(sides);
  ShareFoulsDrawn(sides[0], sides[1]);
  ShareFoulsDrawn(sides[1], sides[0]);
  for (int s = 0; s < 2; ++s) {
    if (sides[s].injured) AutoSelectLineup(sides[s].club);
  }
}
