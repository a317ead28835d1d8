// Recording a simulated match.

#include "match/RecordSimulatedMatch.h"

#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "match/MatchMorale.h"
#include "match/MatchStatsTables.h"
#include "shell/GameRandom.h"
#include "squad/PlayerThoughts.h"
#include "squad/SquadStatus.h"

// Turns two finished box scores into statistics rows, then into morale and squad changes.
// Statistics are recorded for both sides first. Only a manager's fixture goes on to morale and
// player thoughts, while the squad status draws at the end happen for every competition match.
void RecordSimulatedMatch(int homeTeam, int awayTeam, int competition, int managerFixture,
                          const SimStatRow playerRows[2][kBoxScoreRows], const SimStatRow teamRows[2],
                          int matchday, int phase) {
  if (competition == CompetitionFriendly) return;  // a friendly's box score stays in memory
  DbTransaction transaction;
  const int clubs[2] = {homeTeam, awayTeam};

  for (int s = 0; s < 2; ++s) {
    BoxScoreSide side;
    side.club = clubs[s];
    for (int j = 0; j < kBoxScorePlayers; ++j) {
      // Points into the caller's rows without copying them, so playerRows must stay unchanged
      // until RecordSideStatistics returns.
      side.players[j] = playerRows[s][j].data();
      side.playerIds[j] = playerRows[s][j][kSimPlayerIdColumn];
    }
    side.totals = teamRows[s].data();
    RecordSideStatistics(side, competition, matchday, phase);
  }

  if (managerFixture != 0) {
    for (int s = 0; s < 2; ++s) {
      MoraleSide side;
      side.club = clubs[s];
      for (int j = 0; j < kBoxScorePlayers; ++j) {
        side.playerIds[j] = playerRows[s][j][kSimPlayerIdColumn];
        side.minutes[j] = playerRows[s][j][BoxMin];
      }
      side.ownPoints = teamRows[s][BoxPunti];
      // 1 - s is the other side: 1 for side 0, 0 for side 1.
      side.opponentPoints = teamRows[1 - s][BoxPunti];
      ApplyMatchMorale(side, PlayingTimeTest::TooFewOnly);
    }
    // Runs once, after both sides' morale has been applied.
    ReviewPlayerThoughts();
  }

  // Both numbers are always drawn; computer-run clubs are included.
  const bool homeReview = GameRand() % 4 == 0;
  // A draw divisible by 4 passes, about one match in four.
  if (homeReview) UpdateSquadStatus(homeTeam);
  const bool awayReview = GameRand() % 4 == 0;
  if (awayReview) UpdateSquadStatus(awayTeam);
}
