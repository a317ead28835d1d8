// Qualification decisions of group phases and series.

#include "season/Qualification.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsStandings.h"
#include "news/NewsCompetition.h"
#include "season/GroupDraw.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonSql.h"
#include "season/Standings.h"
#include "season/TitleHonours.h"
#include "shell/WaitBox.h"

namespace {

constexpr int kClubsBase = 40;  // the Squadre base text of the flags
constexpr int kCoppaEuropaSixth = 6;

// The flags of every club as they were when the day's first decision came:
// a flag already set is not written again that day.
struct CachedFlags {
  int league = 0;
  int european = 0;
};
struct QualificationCache {
  bool filled = false;
  double date = 0.0;
  std::unordered_map<int, CachedFlags> clubs;
};
QualificationCache g_QualificationCache;

void FillQualificationCache() {
  SquadreRow14 clubs;
  clubs.Open(BaseQueryText(kClubsBase) + std::string(" WHERE Id>0"));
  g_QualificationCache.clubs.clear();
  for (; !clubs.Eof(); clubs.MoveNext()) {
    g_QualificationCache.clubs[clubs.Id] = {clubs.Qualificata, clubs.QualificataEU};
  }
  g_QualificationCache.filled = true;
  g_QualificationCache.date = g_CurrentDate;
}

// The club that was just marked qualified has won its competition's final.
bool WonFinal(const SquadreRow14& club, int competition) {
  switch (competition) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
      return WonLeagueFinal(competition, club.Girone, club.Raggiunto, club.Qualificata);
    case 13:
      return club.RaggiuntoEU == 4;
    case 14:
      return club.RaggiuntoEU == 5;
    default:
      return false;
  }
}

// A place is no longer clinched early by a club that can still end sixth,
// but a game saved by an earlier version during Coppa Europa's first phase
// may hold one: a sixth with such a place that is not the best sixth has it
// withdrawn, so that it is then marked out like the other sixths.
void WithdrawEarlyQualification(int team) {
  if (DbExecute(SeasonSql("UPDATE Squadre SET QualificataEU=0 WHERE Id=%d AND QualificataEU=1", team)) == 0)
    return;
  const auto cached = g_QualificationCache.clubs.find(team);
  if (cached != g_QualificationCache.clubs.end()) cached->second.european = 0;
}

struct GroupFigures {
  int clubs;      // n
  int firstOut;   // Q: the first place that does not go on
  int firstOpen;  // the first place not sure to go on: Q, or Coppa Europa's sixth
  int outFrom;    // L: the places after it are out
  int rounds;     // R
};

void DecideFinalPlaces(int competition, int phase, int group, bool league, const GroupFigures& f,
                       int& bestSixth) {
  TickWaitBox();
  RankGroupStandings(competition, phase, group);
  const int row = league ? 0 : group - 1;
  if (row < 0 || row >= kStandingsGroups) return;
  int clubs[kStandingsClubs];
  for (int i = 0; i < kStandingsClubs; ++i) clubs[i] = g_StandingsOrder[row][i];
  const bool sixthApart = competition == CompetitionCoppaEuropa && phase == 1;
  for (int place = 1; place < f.firstOut && place <= kStandingsClubs; ++place) {
    int value = 1;
    if (sixthApart && place == kCoppaEuropaSixth) {
      if (bestSixth == 0) bestSixth = PickBestSixthPlaced();
      value = clubs[place - 1] == bestSixth ? 1 : -1;
      if (value == -1) WithdrawEarlyQualification(clubs[place - 1]);
    }
    SetQualification(competition, clubs[place - 1], value);
  }
  for (int place = f.outFrom + 1; place <= f.clubs && place <= kStandingsClubs; ++place) {
    SetQualification(competition, clubs[place - 1], -1);
  }
}

struct StandingRow {
  int club;
  int points;
};

// Before the last round: a club beyond the reach of the club in the first
// place not sure to go on goes on, one that can no longer reach the club
// placed L is out.
void DecideClinched(int matchday, int competition, int phase, int group, bool league, const GroupFigures& f) {
  const std::string table = StandingsTable(competition);
  ClaRow7 rows;
  if (league) {
    rows.Open(
        SeasonSql("SELECT NSquadra, Punti, Pf,Ps, Girone, Girone, Giocate FROM %s WHERE girone=%d "
                  "ORDER BY Girone, Punti DESC",
                  table.c_str(), group));
  } else {
    rows.Open(
        SeasonSql("SELECT NSquadra, Punti, Pf,Ps, Girone, Fase, Giocate FROM %s WHERE fase=%d ORDER "
                  "BY Girone, Punti DESC",
                  table.c_str(), phase));
  }
  std::vector<StandingRow> standings;
  for (; !rows.Eof(); rows.MoveNext()) {
    if (rows.Girone == group) standings.push_back({rows.Nsquadra, rows.Punti});
  }
  const int count = static_cast<int>(standings.size());
  if (f.firstOpen < 1 || f.outFrom < 1 || f.firstOpen > count || f.outFrom > count) return;
  const int pointsQ = standings[f.firstOpen - 1].points;
  const int pointsL = standings[f.outFrom - 1].points;
  const int left = (f.rounds - matchday) * kPointsForWin;
  for (const StandingRow& s : standings) {
    if (s.points > pointsQ + left) {
      SetQualification(competition, s.club, 1);
    } else if (s.points + left < pointsL) {
      SetQualification(competition, s.club, -1);
    }
  }
}

}  // namespace

void CloseGroupPhase(int matchday, int competition, int phase, int girone) {
  const bool league = IsLeague(competition) && phase == 1;
  const bool european = (competition == CompetitionCoppaEuropa && (phase == 1 || phase == 2)) ||
                        (competition == CompetitionSuperLega && phase == 1);
  if ((!league && !european) || !g_DbConnection.IsOpen()) return;
  const int firstGroup = league ? girone : 1;
  const int lastGroup = league ? girone : CompetitionFormat(FormatGroups, competition, phase, 1);
  GroupFigures f;
  f.clubs = CompetitionFormat(FormatTeams, competition, phase, firstGroup);
  f.firstOut = CompetitionFormat(FormatBracketFigure, competition, phase, firstGroup);
  // A sixth of Coppa Europa's first phase goes on only as the best sixth of
  // the three groups, known when the phase ends: a place is clinched early
  // only beyond the sixth's reach, so that it is never taken back.
  f.firstOpen = competition == CompetitionCoppaEuropa && phase == 1 ? kCoppaEuropaSixth : f.firstOut;
  f.outFrom = league ? f.clubs - kRelegatedPerDivision : f.firstOut - 1;
  f.rounds = 2 * f.clubs - 2;
  int bestSixth = 0;
  for (int group = firstGroup; group <= lastGroup; ++group) {
    if (matchday >= f.rounds) {
      DecideFinalPlaces(competition, phase, group, league, f, bestSixth);
    } else {
      DecideClinched(matchday, competition, phase, group, league, f);
    }
  }
}

void SetQualification(int competition, int team, int value) {
  const bool league = IsLeague(competition);
  if ((!league && competition != 13 && competition != 14) || !g_DbConnection.IsOpen()) return;
  if (!g_QualificationCache.filled || g_QualificationCache.date != g_CurrentDate) FillQualificationCache();
  const auto cached = g_QualificationCache.clubs.find(team);
  if (cached == g_QualificationCache.clubs.end()) return;
  if ((league ? cached->second.league : cached->second.european) != 0) return;
  SquadreRow14 club;
  club.Open(BaseQueryText(kClubsBase) + SeasonSql(" WHERE Id=%d", team));
  if (club.Eof()) return;
  club.SetField(league ? "Qualificata" : "QualificataEU", value);
  club.SetField(league ? "ProxUpdate" : "ProxUpdateEuro", g_CurrentDate + 1);
  club.Update();
  club.RefreshRow();
  NewsCompetitionResult().PostQualification(club, competition);
  if (value == 1 && WonFinal(club, competition)) {
    const int slot = UserSlotOfTeam(team);
    // A European title is entered with Girone 1, as every title but a league's.
    RecordTitleHonours(team, competition, g_SeasonYear, slot > 0 ? slot : 0, league ? club.Girone : 1);
  }
}

void ResetQualificationCache() {
  g_QualificationCache.filled = false;
  g_QualificationCache.date = 0.0;
  g_QualificationCache.clubs.clear();
}
