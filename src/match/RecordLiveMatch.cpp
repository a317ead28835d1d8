// Recording the live match.

#include "match/RecordLiveMatch.h"

#include <string>

#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/RecordsFixtures.h"
#include "match/LiveMatchState.h"
#include "match/MatchFixture.h"
#include "match/MatchMorale.h"
#include "match/MatchStatsTables.h"
#include "season/Standings.h"
#include "shell/GameRandom.h"
#include "squad/PlayerThoughts.h"
#include "squad/SquadStatus.h"

namespace {

// The score into the fixture's calendar row: a league's row is found with
// its group, a cup's without. Another code, or no row, writes nothing.
void WriteCalendarScore() {
  const int competition = g_MatchCompetition;
  if (competition < CompetitionLeagueItaly || competition > CompetitionSuperLega) return;
  char table[32] = {};
  CompetitionTableName(TableCalendar, table, competition);
  CalRow9c fixture;
  if (competition <= CompetitionLeagueFrance) {
    fixture.Open(
        std::string("FROM ") + table + " WHERE Ngiornata=? AND fase=? AND girone=? AND casa=? AND fuori=?",
        g_MatchRound, g_MatchPhase, g_MatchGroup, g_MatchTeams[0], g_MatchTeams[1]);
  } else {
    fixture.Open(std::string("FROM ") + table + " WHERE Ngiornata=? AND fase=? AND casa=? AND fuori=?",
                 g_MatchRound, g_MatchPhase, g_MatchTeams[0], g_MatchTeams[1]);
  }
  if (fixture.Eof()) return;
  fixture.SetField("PtCasa", g_MatchScore[0]);
  fixture.SetField("PtFuori", g_MatchScore[1]);
  fixture.Update();
  // The standings count the game with its result, not with the rest of its day.
  SettleGameStandings(competition, g_MatchPhase, g_MatchGroup, g_MatchTeams[0], g_MatchTeams[1]);
}

// The friendly's box score in the match card's layout.
void KeepFriendlyBoxScore() {
  for (int s = 0; s < kMatchTeams; ++s) {
    SimStatRow& totals = g_LastMatchTeamStats[s];
    totals.fill(0);
    for (int j = 0; j < kBoxScoreRows; ++j) {
      SimStatRow& line = g_LastMatchPlayerStats[s][j];
      line.fill(0);
      for (int c = BoxPunti; c <= BoxMin; ++c) {
        line[c] = g_MatchStats[s][j][c];
        totals[c] += line[c];
      }
      line[kSimPlayerIdColumn] = g_MatchStats[s][j][0];
    }
    g_LastMatchScore[s] = g_MatchScore[s];
  }
}

}  // namespace

void RecordLiveMatch(int homeTeam, int awayTeam, int competition, int matchday, int phase) {
  DbTransaction transaction;
  WriteCalendarScore();
  const int clubs[kMatchTeams] = {homeTeam, awayTeam};

  for (int s = 0; s < kMatchTeams; ++s) {
    BoxScoreSide side;
    side.club = clubs[s];
    for (int j = 0; j < kBoxScorePlayers; ++j) {
      side.players[j] = g_MatchStats[s][j].data();
      side.playerIds[j] = g_MatchStats[s][j][0];
    }
    side.totals = g_MatchTeamTotals[s].data();
    RecordSideStatistics(side, competition, matchday, phase);
  }

  // A live competition match always has a manager's club in it.
  for (int s = 0; s < kMatchTeams; ++s) {
    MoraleSide side;
    side.club = clubs[s];
    for (int j = 0; j < kBoxScorePlayers; ++j) {
      side.playerIds[j] = g_MatchStats[s][j][0];
      side.minutes[j] = g_MatchStats[s][j][BoxMin];
    }
    side.ownPoints = g_MatchTeamTotals[s][BoxPunti];
    side.opponentPoints = g_MatchTeamTotals[1 - s][BoxPunti];
    ApplyMatchMorale(side, PlayingTimeTest::EitherWay);
  }
  ReviewPlayerThoughts();

  // Both numbers are always drawn; only a manager's club is reviewed.
  const bool homeReview = GameRand() % 4 == 0;
  if (homeReview && ManagerSlotOfClub(homeTeam) != 0) UpdateSquadStatus(homeTeam);
  const bool awayReview = GameRand() % 4 == 0;
  if (awayReview && ManagerSlotOfClub(awayTeam) != 0) UpdateSquadStatus(awayTeam);
}

void EndLiveMatch() {
  SumTeamMatchStats();
  {
    // The result and the emptied play-by-play are written whole or not at
    // all: on a full disk the match stays over as it was, to be left again
    // once there is room, and is recorded once.
    DbTransaction transaction;
    if (g_MatchCompetition != CompetitionFriendly) {
      RecordLiveMatch(g_MatchTeams[0], g_MatchTeams[1], g_MatchCompetition, g_MatchRound, g_MatchPhase);
    } else {
      KeepFriendlyBoxScore();
    }
    EmptyMatchLog();
  }
  ResetLiveMatch();
}
