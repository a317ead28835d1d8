// The quick simulation of a human manager's fixture.

#include "match/QuickSimManager.h"

#include <algorithm>

#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/RecordsPlayers.h"
#include "match/MatchFixture.h"
#include "match/MatchMorale.h"
#include "match/RecordSimulatedMatch.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kHighestRecordedCompetition = 14;

// Players of a manager's club whose condition row says they are out.
int CountInactivePlayers(int club) {
  GiocatoriRow2 rec;
  rec.Open(
      "SELECT COUNT(*),0 FROM StatoGiocatori INNER JOIN Giocatori ON "
      "StatoGiocatori.IdGiocatore=Giocatori.IdGiocatore WHERE Giocatori.IdSquadra=? AND NOT "
      "StatoGiocatori.Attivo",
      club);
  return rec.Eof() ? 0 : rec.IdGiocatore;
}

// The injury of the row's player, with the club's medical staff and his
// fitness; a manager's player also leaves the call-up and his manager is told,
// and that the automatic line-up replaces his own after the match.
void InjureRow(SimSide& side, int row) {
  int g6 = 0;
  int g7 = 0;
  MedicalStaffRatings(side.club, &g6, &g7);
  const InjuryKind* kind = DrawInjuryKind(MatchInjuryKinds());
  if (kind == nullptr) return;
  const int playerId = side.roster[row].id;
  bool managersPlayer = false;
  const int fitness = InjuryBaseFitness(playerId, &managersPlayer);
  const InjuryLength length = MedicalInjuryLength(*kind, fitness, g6, g7);
  WriteInjuryRow(kind->id, playerId, length);
  if (managersPlayer) SendInjuredPlayerOff(playerId, length.days, ManagerSlotOfClub(side.club), true);
  MarkSideInjured(side);
}

// After the shots, every rostered row is rated and rolled for an injury.
void RateAndInjure(SimSide& side) {
  for (int row = 0; row < side.rostered; ++row) {
    RateRow(side, row);
    if (RollInjury(side, row, kSimManagerInjuryThreshold)) InjureRow(side, row);
  }
}

void AdjustAttempt(SimSide& side, int row, int column, int change) {
  side.rows[row][column] += change;
  side.totals[column] += change;
}

void BalanceSide(SimSide& side, int balance) {
  static constexpr int kColumns[3] = {BoxTLT, BoxT2T, BoxT3T};
  for (int row = 0; row < side.rostered && balance != 0; ++row) {
    const int column = kColumns[row % 3];
    if (balance < 0) {
      AdjustAttempt(side, row, column, 1);
      ++balance;
    } else if (side.rows[row][column] > 0) {
      AdjustAttempt(side, row, column, -1);
      --balance;
    }
  }
}

}  // namespace

void LoadCalledUpRoster(SimSide& side) {
  LoadSimRoster(side, "FROM Giocatori WHERE IdSquadra=? AND Giocatori.Scelto");
}

void DrawManagerCounters(SimSide& side, int row) {
  const SimPlayer& p = side.roster[row];
  const int m = side.rows[row][BoxMin];
  const auto set = [&](int column, int value) { SetSimCounter(side, row, column, std::max(value, 0)); };

  // His free throws, twos and threes are drawn as a computer match's, from
  // his minutes and his shares of the side's shots: his games go to the line
  // as often as the other games of his league.
  DrawSimAttempts(side, row);
  // Defensive rebounds, assists and blocks count his minutes weighted by his
  // rating against his side's, as in a computer match.
  set(BoxRD, ((p.rd - kNeutralRating) / 2 + (1 + SimDraw(4)) * SimReboundMinutes(side, row)) / 20);
  set(BoxRO, ((p.ro - kNeutralRating) / 10 + (1 + SimDraw(2)) * m) / 30);
  set(BoxPer, ((p.per - kNeutralRating) / 20 + (1 + SimDraw(2)) * m) / kSimTurnoverDivisor);
  set(BoxRec, ((p.rec - kNeutralRating) / 20 + (1 + SimDraw(2)) * m) / 20);
  set(BoxAss, ((p.ass - kNeutralRating) / 25 +
               (1 + SimDraw(4)) * SimRoleMinutes(side, row, &SimPlayer::ass, kSimAssistShareFloor)) /
                  20);
  set(BoxST, ((p.st - kNeutralRating) / 25 + SimDraw(2) * SimRoleMinutes(side, row, &SimPlayer::st)) / 20);
  set(BoxFalliS, ((p.coff - kNeutralRating) / 25 + SimDraw(6) * m) / 40);
  set(BoxFalliF, (p.falli - kNeutralRating) / 15 + SimDraw(2));
}

void BalanceAttempts(SimSide& home, SimSide& away) {
  const int d = home.totals[BoxRO] - away.totals[BoxRO] + home.totals[BoxRec] - away.totals[BoxRec];
  // Only rows that hold a player are visited, so the totals add up.
  BalanceSide(home, -d / 2);
  BalanceSide(away, d / 2);
}

void PlayManagerMatch(int homeClub, int awayClub, int mode, SimSide sides[2]) {
  GameSeedFromClock();
  sides[0] = SimSide{};
  sides[1] = SimSide{};
  sides[0].club = homeClub;
  sides[1].club = awayClub;
  const bool managers[2] = {mode == 0 || mode == 1, mode == 0 || mode == 2};
  for (int s = 0; s < 2; ++s) {
    SimSide& side = sides[s];
    if (managers[s]) {
      if (CountInactivePlayers(side.club) > kSimMaxOpenInjuries) side.openToInjury = false;
      LoadCalledUpRoster(side);
    } else if (LoadHealthyRoster(side) > kSimMaxOpenInjuries) {
      side.openToInjury = false;
    }
    DrawSimMinutes(side);
    NormaliseSimMinutes(side);
    for (int row = 0; row < side.rostered; ++row) {
      if (side.rows[row][BoxMin] != 0) DrawManagerCounters(side, row);
    }
  }
  BalanceAttempts(sides[0], sides[1]);
  const int edge = SimStrengthEdge(sides[0], sides[1]);
  PlaySimGame(sides, kSimManagerThreeBonus, edge);
  for (int s = 0; s < 2; ++s) RateAndInjure(sides[s]);
  FinishSimMatch(sides);
}

void SimulateManagerMatch(int homeClub, int awayClub, int competition, int mode, int* homePoints,
                          int* awayPoints, int matchday, int phase) {
  DbTransaction transaction;
  SimSide sides[2];
  PlayManagerMatch(homeClub, awayClub, mode, sides);

  SimStatRow playerRows[2][kBoxScoreRows];
  SimStatRow teamRows[2];
  for (int s = 0; s < 2; ++s) {
    for (int j = 0; j < kBoxScoreRows; ++j) playerRows[s][j] = sides[s].rows[j];
    teamRows[s] = sides[s].totals;
  }
  *homePoints = teamRows[0][BoxPunti];
  *awayPoints = teamRows[1][BoxPunti];
  if (competition == CompetitionFriendly) {
    for (int s = 0; s < 2; ++s) {
      for (int j = 0; j < kBoxScoreRows; ++j) g_LastMatchPlayerStats[s][j] = playerRows[s][j];
      g_LastMatchTeamStats[s] = teamRows[s];
    }
    return;
  }
  RecordSimulatedMatch(homeClub, awayClub, std::min(competition, kHighestRecordedCompetition), 1, playerRows,
                       teamRows, matchday, phase);
}
