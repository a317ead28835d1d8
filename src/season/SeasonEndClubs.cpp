// The season's end for the clubs: ratings, promotion and relegation,
// objectives, European places, financial grades, the next season's European
// groups and the managers' news.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "club/BoardVerdicts.h"
#include "club/TransferObjectives.h"
#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFinance.h"
#include "finance/FinanceLedger.h"
#include "news/NewsCompetition.h"
#include "season/Brackets.h"
#include "season/RoundRobin.h"
#include "season/SeasonEnd.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonSql.h"
#include "season/Standings.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kClubsBase = 7;
constexpr int kFinanceBase = 20;
constexpr int kFlagsBase = 40;
constexpr int kLowestRating = 50;
constexpr int kHighestRating = 100;
constexpr int kChampionRatingCap = 90;
constexpr int kSerieA1Hall = 7000;  // the seats a Serie A1 club's hall holds at least
constexpr int kPullToDivision = 3;  // a league club moves a third of the way to its division's mean rating
constexpr int kLeagues = 6;
constexpr int kEuropeanObjectiveBand = 8;  // eight Coppa Europa clubs to each objective, strongest first
constexpr const char* kLeagueClubs = " WHERE IdCampionato IN(1,2,3,4,5,6)";

// Serie A1 or A2: a club below them plays no league season to be judged by.
bool PlaysInLeague(const ClubRating& club) { return PlaysInTheLeagues(club.league, club.division); }

void RateClubs() {
  SquadreRow14 clubs;
  BaseQueryText(kFlagsBase);
  clubs.Open(AppendQueryText("%s%s", kLeagueClubs));
  std::vector<ClubRating> list;
  for (; !clubs.Eof(); clubs.MoveNext())
    list.push_back({clubs.IdCampionato, clubs.Girone, clubs.Generale,
                    SeasonRating(OutcomeOf(clubs), clubs.Generale, clubs.Obiettivo, clubs.ObiettivoEU)});
  if (list.empty()) return;
  const std::vector<int> ratings = RateLeagueClubs(list);
  clubs.MoveFirst();
  for (const int rating : ratings) {
    clubs.SetField("Generale", rating);
    clubs.Update();
    clubs.MoveNext();
  }
}

// The relegated go down, Serie A2's final winners up, and one club per
// league comes back from below Serie A2.
void PromoteAndRelegate() {
  int state[kLeagues + 1] = {};
  SquadreRow14 clubs;
  BaseQueryText(kFlagsBase);
  clubs.Open(AppendQueryText("%s%s", kLeagueClubs));
  for (; !clubs.Eof(); clubs.MoveNext()) {
    const SeasonOutcome o = OutcomeOf(clubs);
    const int id = clubs.Id;
    int girone = NextSeasonDivision(o.league, o.girone, o.raggiunto, o.qualificata);
    // Serie A1 fills a hall of its size: a promoted club builds its own up to it.
    if (girone == DivisionA1 && o.girone != DivisionA1) {
      DbExecute("UPDATE Impianti SET Capienza=? WHERE IdSquadra=? AND Capienza<?", kSerieA1Hall, id,
                kSerieA1Hall);
      DbExecute("UPDATE Squadre SET Capienza=? WHERE Id=? AND Capienza<?", kSerieA1Hall, id, kSerieA1Hall);
    }
    if (o.girone == DivisionThirdLevel && o.league >= 1 && o.league <= kLeagues) {
      int& s = state[o.league];
      if (s == 0) {
        const int draw = GameRand() % 2 + 1;
        if (draw == 1) {
          girone = 2;
          s = -1;
        } else {
          s = -2;
        }
      } else if (s == -2) {
        girone = 2;
        s = -1;
      }
    }
    if (girone != o.girone) clubs.SetField("Girone", girone);
    // A manager never coaches a club below Serie A2: one that goes down, or
    // is still down in a game saved before, loses him now.
    const int slot = UserSlotOfTeam(id);
    if (girone == DivisionThirdLevel && slot > 0) {
      SquadreRow15 club;
      BaseQueryText(kClubsBase);
      club.Open(AppendQueryText("%s WHERE Id=%i", id));
      if (!club.Eof()) ManagerLeavesTeam(slot, club, true);
    }
    clubs.Update();
  }
}

int ObjectiveByRank(int league, int girone, int rank) {
  // The last rank of objectives 1 to 4; every rank after gets 5.
  static constexpr int kBigSerieA1[4] = {4, 8, 12, 15};
  static constexpr int kLeague6SerieA1[4] = {3, 7, 10, 13};
  static constexpr int kOther[4] = {3, 6, 9, 12};
  const int* bands = kOther;
  if (girone == 1 && (league == 1 || league == 2)) bands = kBigSerieA1;
  if (girone == 1 && league == 6) bands = kLeague6SerieA1;
  for (int objective = 1; objective <= 4; ++objective) {
    if (rank <= bands[objective - 1]) return objective;
  }
  return 5;
}

// The new season's objective from the club's rank in its group.
void SetLeagueObjectives() {
  SquadreRow14 clubs;
  BaseQueryText(kFlagsBase);
  clubs.Open(
      AppendQueryText("%s WHERE Id>0 AND IdCampionato IN(1,2,3,4,5,6) ORDER BY IdCampionato,Girone,"
                      "Generale DESC"));
  int league = -1;
  int girone = -1;
  int rank = 0;
  for (; !clubs.Eof(); clubs.MoveNext()) {
    if (clubs.IdCampionato != league || clubs.Girone != girone) {
      league = clubs.IdCampionato;
      girone = clubs.Girone;
      rank = 0;
    }
    ++rank;
    clubs.SetField("Obiettivo", ObjectiveByRank(league, girone, rank));
    clubs.Update();
    clubs.RefreshRow();
  }
}

bool Listed(const std::vector<int>& list, int club) {
  return std::find(list.begin(), list.end(), club) != list.end();
}

std::string IdList(const std::vector<int>& clubs) {
  std::string text;
  for (int club : clubs) text += SeasonSql("%d,", club);
  return text + "-100";
}

// The domestic entrants of one league: the Serie A1 finalists and the best
// of the regular season for competition 13, the losing semi-finalists and
// the next of the regular season for competition 14.
void ListLeagueEntrants(int league, std::vector<int>& coppa, std::vector<int>& superLega, int& places13,
                        int& places14) {
  const int p13 = CompetitionFormat(FormatCoppaEuropaPlaces, league, 1, 1);
  const int p14 = CompetitionFormat(FormatSuperLegaPlaces, league, 1, 1);
  places13 += p13;
  places14 += p14;
  RankGroupStandings(league, 1, 1);
  int order[kStandingsClubs];
  std::copy(g_StandingsOrder[0], g_StandingsOrder[0] + kStandingsClubs, order);
  const int clubs = std::min(CompetitionFormat(FormatTeams, league, 1, 1), kStandingsClubs);
  SeasonOutcome serieA1;
  serieA1.league = league;
  serieA1.girone = 1;
  const int last = serieA1.LastPhase();

  std::vector<int> list13;
  for (const bool loser : {false, true}) {
    const int club = SeriesWinner(league, last, 1, 1, loser);
    if (club > 0) list13.push_back(club);
  }
  int position = 0;
  if (p13 > 2) {
    for (; position < clubs && static_cast<int>(list13.size()) < p13; ++position) {
      if (order[position] > 0 && !Listed(list13, order[position])) list13.push_back(order[position]);
    }
  }
  std::vector<int> list14;
  for (const int slot : {1, 2}) {
    const int club = SeriesWinner(league, last - 1, slot, 1, true);
    if (club > 0 && !Listed(list13, club)) list14.push_back(club);
  }
  for (; position < clubs && static_cast<int>(list14.size()) < p14; ++position) {
    const int club = order[position];
    if (club > 0 && !Listed(list13, club) && !Listed(list14, club)) list14.push_back(club);
  }
  coppa.insert(coppa.end(), list13.begin(), list13.end());
  superLega.insert(superLega.end(), list14.begin(), list14.end());
}

int CompetitionSize(int competition) {
  return CompetitionFormat(FormatGroups, competition, 1, 1) *
         CompetitionFormat(FormatTeams, competition, 1, 1);
}

// The places left go to clubs from outside the six leagues, drawn by their
// rating, pass after pass in table order. Only clubs without a place are
// drawn (one counted twice would leave a competition a club short), and the
// draw ends when no club can take a place any more.
void DrawForeignEntrants(int count13, int count14) {
  const int size13 = CompetitionSize(13);
  const int size14 = CompetitionSize(14);
  struct Candidate {
    int id;
    int generale;
    bool placed;
  };
  std::vector<Candidate> candidates;
  SquadreRow15 clubs;
  BaseQueryText(kClubsBase);
  clubs.Open(AppendQueryText("%s WHERE Id>0 AND IdCampionato NOT IN(1,2,3,4,5,6)"));
  for (; !clubs.Eof(); clubs.MoveNext()) candidates.push_back({clubs.Id, clubs.Generale, false});
  clubs.Close();
  // r is 1..100: a place needs r below the rating (minus 10 for Coppa Europa).
  const auto canTake = [&](const Candidate& c) {
    return !c.placed && ((count13 < size13 && c.generale - 10 > 1) || (count14 < size14 && c.generale > 1));
  };
  while ((count13 < size13 || count14 < size14) &&
         std::any_of(candidates.begin(), candidates.end(), canTake)) {
    for (Candidate& c : candidates) {
      if (count13 >= size13 && count14 >= size14) break;
      if (c.placed) continue;
      const int r = GameRand() % 100 + 1;
      int competition = 0;
      if (count13 < size13 && r < c.generale - 10) {
        competition = 13;
        ++count13;
      } else if (count14 < size14 && r < c.generale) {
        competition = 14;
        ++count14;
      }
      if (competition == 0) continue;
      c.placed = true;
      DbExecute(SeasonSql("UPDATE Squadre SET Coppe=%d WHERE Id=%d", competition, c.id));
    }
  }
}

void EnterCompetition(int competition, const std::vector<int>& domestic) {
  SquadreRow15 clubs;
  BaseQueryText(kClubsBase);
  // Strongest first: the eight strongest Coppa Europa clubs are asked for the
  // most, as their managers' news tells them.
  clubs.Open(AppendQueryText("%s WHERE Coppe=%d OR Id IN (%s) ORDER BY Generale DESC, Id", competition,
                             IdList(domestic).c_str()));
  for (int n = 0; !clubs.Eof(); clubs.MoveNext(), ++n) {
    if (clubs.Coppe != competition) clubs.SetField("Coppe", competition);
    clubs.SetField("ObiettivoEU", competition == 13 ? 1 + n / kEuropeanObjectiveBand : 1);
    clubs.Update();
  }
}

// Decides who plays Coppa Europa and Super Lega next season.
void AssignEuropeanPlaces() {
  std::vector<int> coppa;
  std::vector<int> superLega;
  int count13 = 0;
  int count14 = 0;
  for (int league = 1; league <= kLeagues; ++league)
    ListLeagueEntrants(league, coppa, superLega, count13, count14);
  DbExecute("UPDATE Squadre SET Coppe=0");
  DrawForeignEntrants(count13, count14);
  EnterCompetition(13, coppa);
  EnterCompetition(14, superLega);
}

int FinancialGrade(int bilancio) {
  static constexpr int kFloors[] = {10000000, 5000000, 3000000, 2000000, 1000000, 500000, 250000, 100000, 0};
  for (int grade = 1; grade <= 9; ++grade) {
    if (bilancio >= kFloors[grade - 1]) return grade;
  }
  return 10;
}

// Each club's grade from the yearly accounts of the season just ended; a
// club without such a row keeps its grade.
void GradeFinances() {
  FinanzeRow23 accounts;
  BaseQueryText(kFinanceBase);
  accounts.Open(AppendQueryText("%s WHERE Mese=0 AND Anno=%d ORDER BY IdSquadra", g_SeasonYear - 1));
  SquadreRow15 clubs;
  BaseQueryText(kClubsBase);
  clubs.Open(AppendQueryText("%s WHERE Id>0 ORDER BY Id"));
  for (; !clubs.Eof(); clubs.MoveNext()) {
    if (!SeekClubRow(accounts, clubs.Id, [](const FinanzeRow23& r) { return r.IdSquadra; })) continue;
    clubs.SetField("Gradofin", FinancialGrade(accounts.Bilancio));
    clubs.Update();
  }
}

void PostManagersObjectives() {
  SquadreRow15 clubs;
  BaseQueryText(kClubsBase);
  clubs.Open(AppendQueryText("%s WHERE Id IN (%d,%d,%d,%d) AND Id>0", g_ManagerTeam[1], g_ManagerTeam[2],
                             g_ManagerTeam[3], g_ManagerTeam[4]));
  for (; !clubs.Eof(); clubs.MoveNext()) {
    NewsSeasonObjective().Post(true, clubs);
    if (clubs.Coppe == 13 || clubs.Coppe == 14) {
      NewsCompetitionResult().PostEuropeanEntry(clubs, clubs.Coppe);
      NewsSeasonObjective().Post(false, clubs);
    }
  }
}

}  // namespace

// The last value that applies, each one computed from the rating the club
// had at the start.
int SeasonRating(const SeasonOutcome& o, int generale, int obiettivo, int obiettivoEU) {
  const int g = generale;
  int rating = g;
  bool nationalDone = false;
  bool europeanDone = false;
  if (o.Champion()) {
    rating = std::min(g + o.LeagueLevel() + 3, kChampionRatingCap);
    nationalDone = true;
  } else if (o.Relegated()) {
    rating = g - 3;
    nationalDone = true;
  }
  if (o.EuropeanWinner()) {
    rating = g + (o.coppe == 13 ? 7 : 5);
    europeanDone = true;
  }
  if (!nationalDone) rating = g + obiettivo - o.PhaseLevel();
  if (o.InEurope() && !europeanDone) {
    int x = obiettivoEU - o.EuropeanPhaseLevel();
    if (x == 0) x = 1;
    rating = x > 0 ? g + 2 * x : g + x;
  }
  return std::clamp(rating, kLowestRating, kHighestRating);
}

std::vector<int> RateLeagueClubs(const std::vector<ClubRating>& clubs) {
  // Each country's two divisions: their clubs' ratings before the season's
  // judgement, then what the judgement gave them together.
  struct Division {
    int sum = 0;
    int clubs = 0;
  };
  std::map<std::pair<int, int>, Division> divisions;
  std::map<int, Division> gained;
  for (const ClubRating& c : clubs) {
    if (!PlaysInLeague(c)) continue;
    divisions[{c.league, c.division}].sum += c.rating;
    ++divisions[{c.league, c.division}].clubs;
  }
  std::vector<int> changes;
  for (const ClubRating& c : clubs) {
    int change = 0;
    if (PlaysInLeague(c)) {
      const Division& d = divisions[{c.league, c.division}];
      change = c.earned - c.rating + (d.sum / d.clubs - c.rating) / kPullToDivision;
      gained[c.league].sum += change;
      ++gained[c.league].clubs;
    }
    changes.push_back(change);
  }
  std::map<int, int> handed;  // the clubs of each country that have given back their share
  std::vector<int> ratings;
  for (size_t k = 0; k < clubs.size(); ++k) {
    const ClubRating& c = clubs[k];
    int change = changes[k];
    if (PlaysInLeague(c)) {
      const Division& g = gained[c.league];
      const int rest = g.sum % g.clubs;
      change -= g.sum / g.clubs + (handed[c.league]++ < std::abs(rest) ? (rest > 0 ? 1 : -1) : 0);
    }
    ratings.push_back(std::clamp(c.rating + change, kLowestRating, kHighestRating));
  }
  return ratings;
}

void EvaluateSeasonClubs() {
  RateClubs();
  PromoteAndRelegate();
  SetLeagueObjectives();
  AssignEuropeanPlaces();
  GradeFinances();
  DbExecute("UPDATE Giocatori SET Futuro=0");
  DbExecute("UPDATE Squadre SET CambiaAll=0");
  CreateRoundRobin(13, 1, 1);
  CreateRoundRobin(14, 1, 1);
  PostManagersObjectives();
}
