// Settling a played matchday, and building the fixtures of a phase that starts.

#include "season/SettleRound.h"

#include <string>

#include "db/DbConnection.h"
#include "db/RecordsFixtures.h"
#include "season/Brackets.h"
#include "season/ObjectiveFlags.h"
#include "season/Qualification.h"
#include "season/RoundRobin.h"
#include "season/SeasonSql.h"
#include "season/Standings.h"

namespace {

// The group phases of each competition; every later phase is knock-out.
struct GroupPhases {
  int firstCompetition, lastCompetition;
  int lastGroupPhase;  // 0: none
};
// The ranges cover competitions 1 to 17 without gap or overlap, so the first match decides. A
// competition left out would have all its phases treated as knock-out.
constexpr GroupPhases kGroupPhases[] = {
    {1, 6, 1}, {7, 12, 0}, {13, 13, 2}, {14, 14, 1}, {15, 15, 2}, {16, 17, 1},
};

// Only a league narrows the search by `group`; for the other competitions it is ignored, and a
// fixture in any group counts.
bool HasFixtures(int matchday, int competition, int phase, int group) {
  CalRow9d fixtures;
  const std::string calendar = CalendarTable(competition);
  if (IsLeague(competition)) {
    fixtures.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, "
                  "Situazione FROM %s WHERE ngiornata=%d AND fase=%d AND girone=%d",
                  calendar.c_str(), matchday, phase, group));
  } else {
    fixtures.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, "
                  "Situazione FROM %s WHERE ngiornata=%d AND fase=%d",
                  calendar.c_str(), matchday, phase));
  }
  return !fixtures.Eof();
}

}  // namespace

bool IsGroupPhase(int competition, int phase) {
  for (const GroupPhases& g : kGroupPhases) {
    if (competition >= g.firstCompetition && competition <= g.lastCompetition) {
      // The cups' 0 makes this false for every phase, while competition 13 gets true for phases 1
      // and 2.
      return phase >= 1 && phase <= g.lastGroupPhase;
    }
  }
  return false;
}

int SettleRound(int matchday, int competition, int phase, int group, RoundStandings standings) {
  if (!g_DbConnection.IsOpen()) return 0;
  if (competition < 1 || competition > 17) return -3;
  if (!HasFixtures(matchday, competition, phase, group)) return -2;
  // A knock-out phase ends here, so `standings` has no effect on it.
  if (!IsGroupPhase(competition, phase)) {
    UpdateKnockoutRound(matchday, competition, phase, group, 0);
    return 1;
  }
  // This sets the totals from all the games played instead of adding to them, so settling a
  // matchday twice doesn't count it twice.
  if (standings == RoundStandings::FromResults) UpdateStandings(matchday, competition, phase, group);
  const int clubs = CompetitionFormat(FormatTeams, competition, phase, group);
  // A league's provisional bands follow the table from the first fifth of the season.
  if (IsLeague(competition) && matchday >= (2 * clubs - 2) / 5) {
    UpdateObjectiveFlags(competition, phase, group);
  }
  // With 18 clubs this holds from matchday 18 on, so the call is repeated on each later matchday,
  // not made just once at the end.
  if (matchday > clubs - 1) CloseGroupPhase(matchday, competition, phase, group);
  return 1;
}

int BuildPhaseFixtures(int competition, int phase, int girone) {
  if (competition < 1 || competition > 17 || phase < 1) return -3;
  if (IsNationalCup(competition)) return CreateBracket(competition, phase, 0);
  // Must come before the group test, which is also true for these phases and would build a round
  // robin over the drawn fixtures.
  if ((competition == 13 || competition == 14) && phase == 1) return 1;
  if (IsGroupPhase(competition, phase)) {
    return CreateRoundRobin(competition, phase, IsLeague(competition) ? girone : 0);
  }
  return CreateBracket(competition, phase, girone);
}
