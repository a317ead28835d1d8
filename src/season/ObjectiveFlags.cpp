// Objective flags: the regular-season bands and the phases reached.

#include "season/ObjectiveFlags.h"

#include <string>

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "season/SeasonSql.h"
#include "season/Standings.h"

namespace {

constexpr int kClubsBase = 40;  // the Squadre base text of the flags

// The last place of each band (1 best to 6 worst) for the group sizes of the leagues.
struct BandLimits {
  int clubs;
  int lastPlace[6];
};
constexpr BandLimits kBands[] = {
    {18, {4, 6, 9, 14, 16, 18}},
    {16, {4, 6, 9, 12, 14, 16}},
    {14, {4, 6, 9, 11, 13, 14}},
};

int BandOfPlace(const BandLimits& limits, int place) {
  for (int band = 0; band < 6; ++band) {
    if (place <= limits.lastPlace[band]) return band + 1;
  }
  return 6;
}

// The Squadre base text of the flags completed with a clause.
std::string ClubsQuery(const std::string& clause) { return BaseQueryText(kClubsBase) + clause; }

// Walks the club cursor (ordered by Id) to the club; false at an end when it is not there.
bool SeekClub(SquadreRow14& clubs, int id) {
  while (clubs.Id < id) {
    clubs.MoveNext();
    if (clubs.Eof()) {
      clubs.MovePrevious();
      return false;
    }
  }
  while (clubs.Id > id) {
    clubs.MovePrevious();
    if (clubs.Bof()) {
      clubs.MoveNext();
      return false;
    }
  }
  return clubs.Id == id;
}

void WriteRegularSeasonBands(int competition, int group) {
  SquadreRow14 clubs;
  clubs.Open(ClubsQuery(SeasonSql(" WHERE IdCampionato=%d AND Girone=%d ORDER BY Id", competition, group)));
  RankByPoints(competition, 1, group);
  const int n = CompetitionFormat(FormatTeams, competition, 1, group);
  const BandLimits* limits = nullptr;
  for (const BandLimits& b : kBands) {
    if (b.clubs == n) limits = &b;
  }
  if (limits == nullptr || clubs.Eof()) return;
  for (int place = 1; place <= n; ++place) {
    if (!SeekClub(clubs, g_StandingsOrder[0][place - 1])) continue;
    clubs.SetField("Raggiunto", -BandOfPlace(*limits, place));
    clubs.Update();
  }
}

bool AmongFirstFour(int club) {
  for (int i = 0; i < 4; ++i) {
    if (g_StandingsOrder[0][i] == club) return true;
  }
  return false;
}

void MarkLeaguePhaseReached(int competition, int phase, int group) {
  SquadreRow14 clubs;
  if (phase == 2) {
    clubs.Open(
        ClubsQuery(SeasonSql(" WHERE IdCampionato=%d AND Girone=%d AND Qualificata=1", competition, group)));
  } else {
    clubs.Open(ClubsQuery(SeasonSql(" WHERE IdCampionato=%d AND Girone=%d AND Raggiunto=%d AND Qualificata=1",
                                    competition, group, phase - 1)));
  }
  // The first four of the first league's Serie A1 go straight to phase 3.
  const bool seededTopFour = competition == 1 && phase == 2 && group == 1;
  if (seededTopFour) RankGroupStandings(1, 1, 1);
  for (; !clubs.Eof(); clubs.MoveNext()) {
    int reached = phase;
    if (seededTopFour) reached = AmongFirstFour(clubs.Id) ? 3 : 2;
    clubs.SetField("Raggiunto", reached);
    clubs.SetField("Qualificata", 0);
    clubs.Update();
  }
  if (phase == 2) {
    DbExecute(
        SeasonSql("UPDATE Squadre SET ProxUpdate=0 WHERE IdCampionato=%d AND Girone=%d", competition, group));
  }
}

void MarkEuropeanPhaseReached(int competition, int phase) {
  SquadreRow14 clubs;
  clubs.Open(ClubsQuery(
      SeasonSql(" WHERE Coppe=%d AND RaggiuntoEU=%d AND QualificataEU=1", competition, phase - 1)));
  for (; !clubs.Eof(); clubs.MoveNext()) {
    clubs.SetField("RaggiuntoEU", phase);
    clubs.SetField("QualificataEU", 0);
    clubs.Update();
  }
}

}  // namespace

void UpdateObjectiveFlags(int competition, int phase, int group) {
  if (!g_DbConnection.IsOpen()) return;
  if (IsLeague(competition)) {
    if (phase == 1) {
      WriteRegularSeasonBands(competition, group);
    } else if (phase > 1) {
      MarkLeaguePhaseReached(competition, phase, group);
    }
  } else if (competition >= 13 && competition <= 17) {
    MarkEuropeanPhaseReached(competition, phase);
  }
}
