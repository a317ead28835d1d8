// bench_world's figures of the world: its players' level and skills, and
// whether its leagues' results follow their clubs' strength.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "WorldBench.h"
#include "match/QuickSim.h"
#include "season/SeasonGlobals.h"
#include "squad/RoleRatings.h"

namespace {

constexpr int kWinPoints = 2;

// The first age of the band of league players with the best mean Generale.
double BestAgeBand() {
  // Bands start at 17, 21, 25, 29 and 33. Age 26 gives 9/4, cut to 2, so 17+8=25. Age 40 gives 37,
  // which MIN brings down to 33. The result is 0 when there are no league players.
  const std::string age = AgeOn(g_CurrentDate);
  const BenchRows bands =
      BenchSelect("SELECT MAX(17,MIN(33,17+4*CAST((" + age + "-17)/4 AS INTEGER))) b, AVG(Generale) " +
                  kLeaguePlayers + " GROUP BY b ORDER BY AVG(Generale) DESC LIMIT 1");
  return bands.empty() ? 0 : std::stod(bands[0][0]);
}

// The six first divisions' mean share of players of their own country (the
// leagues' codes are their nations').
double HomeShare() {
  // The comparison is 0 or 1, so its average is a share. Averaging by league first gives the
  // leagues equal weight whatever their number of players: one at 60 and five at 30 make 35.
  return Number(
      "SELECT 100*AVG(share) FROM (SELECT AVG(g.Nazione=s.IdCampionato) share FROM Giocatori g "
      "JOIN Squadre s ON s.Id=g.IdSquadra WHERE s.IdCampionato BETWEEN 1 AND 6 AND s.Girone=1 "
      "GROUP BY s.IdCampionato)");
}

// How far the league's roles keep their shape: the guards' threes over the
// centres', the point guards' passing over the best other role's.
void MeasureRoleShape(Lines* lines, int season) {
  // A role with no players is missing from the maps, and operator[] below then reads it as 0.
  std::map<int, double> t3, ass;
  for (const auto& r : BenchSelect("SELECT Ruolo, AVG(T3), AVG(Ass) " + kLeaguePlayers + " GROUP BY Ruolo")) {
    t3[std::stoi(r[0])] = std::stod(r[1]);
    ass[std::stoi(r[0])] = std::stod(r[2]);
  }
  // The two guard roles are averaged together in a query of their own, since a mean of their two
  // means would ignore how many players each has.
  lines->Set("t3_gap", season,
             Number("SELECT AVG(T3) " + kLeaguePlayers + " AND Ruolo IN (1,2)") - t3[kLastPlayerRole]);
  double bestOther = 0;
  for (const auto& [role, value] : ass) {
    if (role != kFirstPlayerRole) bestOther = std::max(bestOther, value);
  }
  // Positive while the point guards pass best, negative once another role's mean overtakes theirs.
  lines->Set("ass_gap", season, ass[kFirstPlayerRole] - bestOther);
}

}  // namespace

void MeasureLevel(Lines* lines, int season) {
  lines->Set("mean_rating", season, Number("SELECT AVG(Generale) " + kLeaguePlayers));
  lines->Set("rated_80", season, Number("SELECT COUNT(*) " + kLeaguePlayers + " AND Generale>=80"));
  // A subset of rated_80: the same count narrowed by the Descrizione mark.
  lines->Set("made_80", season,
             Number("SELECT COUNT(*) " + kLeaguePlayers + " AND Generale>=80 AND Descrizione='RITIRATO'"));
  lines->Set("best_age_band", season, BestAgeBand());
  lines->Set("home_share", season, HomeShare());
  MeasureRoleShape(lines, season);
  // Counts the bearers of shared names, not the names: one name held by three players and another
  // by two make 5, which is 2.5 among 200. Both queries run over the whole Giocatori table, not
  // just the league players.
  lines->Set("namesakes_pct", season,
             100 * Ratio(Number("SELECT SUM(c) FROM (SELECT COUNT(*) c FROM Giocatori GROUP BY Nome, Cognome "
                                "HAVING c>1)"),
                         Number("SELECT COUNT(*) FROM Giocatori")));
}

namespace {

// The league players' mean of every skill but the rating, and at the
// opening, every tenth season and the last, the same by age band (21-24,
// 25-28, 29-32, 33 and more).
constexpr const char* kSkillColumns[] = {"TL",  "T2",     "T3", "RO",    "RD",   "Rec",  "Ass",
                                         "Per", "Fatica", "ST", "Falli", "CDif", "COff", "Vel"};
constexpr int kSkillBandFirstAge = 21;
constexpr int kSkillBandYears = 4;
constexpr int kSkillBands = 4;

}  // namespace

// Both queries put one column ahead of the skills, a 0 or the band, so skill k is in column k + 1
// of either. The order of kSkillColumns fixes that match.
void MeasureSkills(Lines* lines, int season, bool byAge) {
  std::string columns;
  for (const char* skill : kSkillColumns) columns += std::string(", AVG(") + skill + ")";
  const std::string age = AgeOn(g_CurrentDate);
  // The database divides as the game's SQL does, in fractions: the band is
  // the whole part.
  const std::string band = "MIN(" + std::to_string(kSkillBands - 1) + ",CAST((" + age + "-" +
                           std::to_string(kSkillBandFirstAge) + ")/" + std::to_string(kSkillBandYears) +
                           " AS INTEGER))";
  const BenchRows all = BenchSelect("SELECT 0" + columns + " " + kLeaguePlayers);
  // The age floor is needed because the cast cuts towards zero: age 19 gives -2/4, which becomes 0
  // and would land among the 21 to 24 year olds.
  const BenchRows bands = BenchSelect("SELECT " + band + " b" + columns + " " + kLeaguePlayers + " AND " +
                                      age + ">=" + std::to_string(kSkillBandFirstAge) + " GROUP BY b");
  for (int k = 0; k < int(std::size(kSkillColumns)); ++k) {
    const std::string name = kSkillLinePrefix + std::string(kSkillColumns[k]);
    // An aggregate without GROUP BY returns a row even when no player matches, with NULL averages.
    // The line then gets no value for the season.
    if (!all.empty() && !all[0][k + 1].empty()) lines->Set(name, season, std::stod(all[0][k + 1]));
    if (!byAge) continue;
    for (const auto& r : bands) {
      // Turns the band's index back into its first age: band 2 is 21 + 4*2 = 29.
      const int first = kSkillBandFirstAge + kSkillBandYears * std::stoi(r[0]);
      lines->Set(name + "_age" + std::to_string(first), season, std::stod(r[k + 1]));
    }
  }
}

namespace {

// The league's Serie A1 clubs in the order of its regular season.
std::vector<A1Club> RegularSeason(const League& league) {
  std::vector<A1Club> clubs;
  // The order is by points, then points difference, and callers take an index plus one as the
  // club's place. The inner LIMIT picks the best-rated players before the average is taken.
  for (const auto& r : BenchSelect(
           std::string("SELECT c.NSquadra, c.Punti, c.Giocate, (SELECT AVG(Generale) FROM (SELECT Generale "
                       "FROM Giocatori WHERE IdSquadra=c.NSquadra ORDER BY Generale DESC LIMIT ") +
           std::to_string(kSimStrengthPlayers) + ")) FROM " + league.standings +
           " c WHERE c.Girone=1 ORDER BY c.Punti DESC, c.PF-c.PS DESC")) {
    // This holds as long as wins alone earn points: 40 points from 30 games are 20 wins, a share
    // of 0.667.
    const double wins = std::stod(r[1]) / kWinPoints;
    const double games = std::stod(r[2]);
    // A club without players has a NULL average and gets strength 0. An even record is not losing:
    // with 14 wins in 28 games, 28 < 28 is false.
    clubs.push_back(
        {std::stoi(r[0]), r[3].empty() ? 0 : std::stod(r[3]), Ratio(wins, games), 2 * wins < games});
  }
  return clubs;
}

double Correlation(const std::vector<A1Club>& clubs) {
  // Pearson's coefficient, from -1 to 1. Strengths 60, 70, 80 with shares 0.2, 0.5, 0.8 give xy=6,
  // xx=200, yy=0.18, so 6 / 6 = 1.
  const double n = double(clubs.size());
  double sx = 0, sy = 0;
  for (const A1Club& c : clubs) {
    sx += c.strength;
    sy += c.winShare;
  }
  double xy = 0, xx = 0, yy = 0;
  for (const A1Club& c : clubs) {
    xy += (c.strength - sx / n) * (c.winShare - sy / n);
    xx += (c.strength - sx / n) * (c.strength - sx / n);
    yy += (c.winShare - sy / n) * (c.winShare - sy / n);
  }
  // When the strengths or the shares are all equal the coefficient is undefined, and 0 is returned
  // instead of dividing by zero. An empty list ends here too.
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
}

// Whether the A1's top scorer of the regular season is one of his club's
// three best-rated players.
bool TopScorerAmongBest(int country) {
  // The top scorer is the one with the best average per game, among those with enough games.
  const BenchRows top = BenchSelect(
      "SELECT s.NGioc, s.IdSq FROM StatCampionato s JOIN Squadre q ON q.Id=s.IdSq WHERE q.IdCampionato=" +
      std::to_string(country) + " AND q.Girone=1 AND s.Anno=" + std::to_string(g_SeasonYear) +
      " AND s.Partite>=" + std::to_string(kEnoughGames) + " ORDER BY 1.0*s.Punti/s.Partite DESC LIMIT 1");
  if (top.empty()) return false;
  // The three best are picked first and the scorer looked for among them. The club is the one he
  // scored for, so a player who has since moved to another is not found.
  return Number("SELECT COUNT(*) FROM (SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=" + top[0][1] +
                " ORDER BY Generale DESC LIMIT 3) WHERE IdGiocatore=" + top[0][0]) > 0;
}

}  // namespace

// Takes the tables that MeasureStrengthAndMinutes filled, which must have run first. Entry k
// belongs to kLeagues[k], and a club's position in it is its place.
void MeasureChampions(Lines* lines, int season, const RegularSeasons& standings, int seasonYear) {
  int championWorst = 0, championsTop4 = 0, championsLosing = 0;
  for (int k = 0; k < int(standings.size()); ++k) {
    const std::vector<A1Club>& clubs = standings[k];
    const int champion = int(Number(std::string("SELECT ") + kLeagues[k].champion +
                                    " FROM Albo WHERE Anno=" + std::to_string(seasonYear)));
    const auto won =
        std::find_if(clubs.begin(), clubs.end(), [&](const A1Club& c) { return c.id == champion; });
    // A league whose champion is not in its table is left out of the three figures. If none is
    // found, champion_place_max is 0.
    if (won == clubs.end()) continue;
    const int place = int(won - clubs.begin()) + 1;
    championWorst = std::max(championWorst, place);
    championsTop4 += place <= 4;
    championsLosing += won->losing;
  }
  lines->Set("champion_place_max", season, championWorst);
  lines->Set("champions_top4", season, championsTop4);
  lines->Set("champions_losing", season, championsLosing);
}

void MeasureStrengthAndMinutes(Lines* lines, int season, RegularSeasons* standings) {
  // The minimum starts at 1, the highest value a correlation can take.
  double corrSum = 0, corrMin = 1;
  int strongestWorst = 0, strongestTop6 = 0, scorers = 0;
  standings->clear();
  for (int k = 0; k < kLeagueCount; ++k) {
    // Pushed before the check for an empty table, so that the index keeps matching kLeagues for
    // MeasureChampions.
    standings->push_back(RegularSeason(kLeagues[k]));
    const std::vector<A1Club>& clubs = standings->back();
    if (clubs.empty()) continue;
    const double corr = Correlation(clubs);
    corrSum += corr;
    corrMin = std::min(corrMin, corr);
    // Of clubs equal in strength, max_element returns the first, which is the better placed one.
    const auto strongest = std::max_element(
        clubs.begin(), clubs.end(), [](const A1Club& a, const A1Club& b) { return a.strength < b.strength; });
    const int strongestPlace = int(strongest - clubs.begin()) + 1;
    strongestWorst = std::max(strongestWorst, strongestPlace);
    strongestTop6 += strongestPlace <= 6;
    scorers += TopScorerAmongBest(k + 1);
  }
  // Divides by the full number of leagues, so one with an empty table counts as 0.
  lines->Set("strength_win_corr", season, corrSum / kLeagueCount);
  lines->Set("strength_win_corr_min", season, corrMin);
  lines->Set("strongest_place_max", season, strongestWorst);
  lines->Set("strongest_top6", season, strongestTop6);
  lines->Set("top_scorer_top3", season, scorers);

  // Grouping by player merges his rows of the year, for instance from two clubs, before the games
  // floor applies. The average is total minutes over total games.
  const BenchRows players = BenchSelect(
      "SELECT g.Generale, 1.0*SUM(s.Min)/SUM(s.Partite) FROM StatCampionato s JOIN Giocatori g ON "
      "g.IdGiocatore=s.NGioc WHERE s.Anno=" +
      std::to_string(g_SeasonYear) + " AND g.IdSquadra IN (" + kLeagueClubs +
      ") GROUP BY s.NGioc HAVING SUM(s.Partite)>=" + std::to_string(kEnoughGames));
  double starMinutes = 0;
  int stars = 0, starsUnder20 = 0, fortyMinutes = 0;
  for (const auto& r : players) {
    const double minutes = std::stod(r[1]);
    // Counted before the rating test, so this covers all the players read and not just those rated
    // 80 or more.
    fortyMinutes += minutes >= 39.5;
    if (std::stoi(r[0]) < 80) continue;
    ++stars;
    starMinutes += minutes;
    starsUnder20 += minutes < 20;
  }
  lines->Set("minutes_80", season, Ratio(starMinutes, stars));
  lines->Set("minutes_80_under20_pct", season, 100 * Ratio(starsUnder20, stars));
  lines->Set("minutes_40_players", season, fortyMinutes);
}

std::map<int, double> LeagueStrengths() {
  std::map<int, double> strengths;
  // Ranks the players within each club and averages the best kSimStrengthPlayers, the same measure
  // RegularSeason uses. A smaller squad is averaged over the players it has, and a club with none
  // gets no entry.
  for (const auto& r : BenchSelect(
           std::string(
               "SELECT IdSquadra, AVG(Generale) FROM (SELECT IdSquadra, Generale, ROW_NUMBER() OVER "
               "(PARTITION BY IdSquadra ORDER BY Generale DESC) k FROM Giocatori WHERE IdSquadra IN (") +
           kLeagueClubs + ")) WHERE k<=" + std::to_string(kSimStrengthPlayers) + " GROUP BY IdSquadra"))
    strengths[std::stoi(r[0])] = std::stod(r[1]);
  return strengths;
}

void LeagueGames::Read(const std::map<int, double>& strengths) {
  for (int k = 0; k < kLeagueCount; ++k) {
    for (const auto& r :
         BenchSelect(std::string("SELECT rowid, Casa, Fuori, PtCasa, PtFuori FROM ") + kLeagues[k].calendar +
                     " WHERE Fase=1 AND Girone IN (1,2) AND PtCasa+PtFuori>0")) {
      // Read can be called again during a season. A game keeps the strength gap from the call that
      // first met it, so later squad changes do not touch it.
      if (!seen_.insert({k, std::stol(r[0])}).second) continue;
      const int home = std::stoi(r[1]), away = std::stoi(r[2]);
      const auto strength = [&](int club) {
        const auto found = strengths.find(club);
        // A club without an entry counts as strength 0, which makes its gap the other side's full
        // strength.
        return found == strengths.end() ? 0.0 : found->second;
      };
      const int margin = std::stoi(r[3]) - std::stoi(r[4]);
      games_.push_back({home, away, strength(home) - strength(away), margin});
    }
  }
}

void LeagueGames::Measure(Lines* lines, int season) {
  int decided = 0, close = 0, wide = 0, huge = 0, uneven = 0, upsets = 0, farApart = 0, farUpsets = 0;
  double margins = 0;
  std::map<int, std::pair<int, int>> records;  // wins, losses
  for (const Game& g : games_) {
    const int margin = std::abs(g.margin);
    if (margin == 0) continue;
    ++decided;
    margins += margin;
    close += margin <= kCloseMargin;
    wide += margin >= kWideMargin;
    huge += margin >= kHugeMargin;
    const bool homeWon = g.margin > 0;
    // The winner's first and the loser's second figure go up, so a club in the map has at least
    // one decided game and cannot be both unbeaten and winless.
    ++(homeWon ? records[g.home].first : records[g.home].second);
    ++(homeWon ? records[g.away].second : records[g.away].first);
    if (std::abs(g.gap) < kUnevenGap) continue;
    // The gap is home minus away. At gap 8 with a home defeat both sides are false, hence equal:
    // an upset. At gap -8 a home win makes both true.
    const bool upset = homeWon == (g.gap < 0);
    ++uneven;
    upsets += upset;
    // Reached only past the kUnevenGap test, so kFarApartGap must not be the smaller of the two.
    if (std::abs(g.gap) < kFarApartGap) continue;
    ++farApart;
    farUpsets += upset;
  }
  lines->Set("margin_mean", season, Ratio(margins, decided));
  lines->Set("margin_le5_pct", season, 100 * Ratio(close, decided));
  lines->Set("margin_ge20_pct", season, 100 * Ratio(wide, decided));
  lines->Set("margin_ge40_pct", season, 100 * Ratio(huge, decided));
  lines->Set("weaker_wins_pct", season, 100 * Ratio(upsets, uneven));
  lines->Set("weaker_wins_pct_gap7", season, 100 * Ratio(farUpsets, farApart));
  lines->Set("games_gap7", season, farApart);
  int unbeaten = 0, winless = 0;
  for (const auto& [club, record] : records) {
    unbeaten += record.second == 0;
    winless += record.first == 0;
  }
  lines->Set("unbeaten", season, unbeaten);
  lines->Set("winless", season, winless);
  // Ends the season's collection. Without this the next season's games would be added to these,
  // and those sharing a rowid skipped. A Read of the same calendar after this would take its games
  // afresh.
  games_.clear();
  seen_.clear();
}
void StrongestTitles::Choose(const std::map<int, double>& strengths) {
  clubs.clear();
  for (int k = 0; k < kLeagueCount; ++k) {
    int best = 0;
    // Starts below 0 so that even a club of strength 0 can be chosen. The strict comparison with
    // the order by Id gives a tie to the lowest Id.
    double most = -1;
    for (const auto& r : BenchSelect("SELECT Id FROM Squadre WHERE Girone=1 AND IdCampionato=" +
                                     std::to_string(k + 1) + " ORDER BY Id")) {
      const int club = std::stoi(r[0]);
      const auto found = strengths.find(club);
      if (found != strengths.end() && found->second > most) {
        most = found->second;
        best = club;
      }
    }
    // A league with no rated club stores 0, which keeps the positions in step with kLeagues.
    clubs.push_back(best);
  }
}

void StrongestTitles::Count(int seasonYear) {
  for (int k = 0; k < int(clubs.size()); ++k) {
    // Counts one per league, so a year adds as many as there are leagues chosen for, including
    // those with no club.
    ++seasons;
    // The test for 0 keeps a league without a chosen club from matching a champion that reads as
    // 0.
    won += clubs[k] != 0 && clubs[k] == int(Number(std::string("SELECT ") + kLeagues[k].champion +
                                                   " FROM Albo WHERE Anno=" + std::to_string(seasonYear)));
  }
  // Each Count needs its own Choose: a second call straight after finds no clubs and adds nothing.
  clubs.clear();
}
