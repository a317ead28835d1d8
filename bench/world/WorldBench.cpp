// A hands-off world over several seasons, on a copy of the master database:
// a career starts at club 1, its manager resigns on the first day, and the
// computer runs every club until the last season's rollover. "League clubs"
// are the clubs of Serie A1 and A2 of the six leagues. One "name: value" per
// line, S the season (1 = 2002/03, 0 the opening):
//
// At the opening and after the rollover that ends season S:
//   mean_rating_S   the mean Generale of the league clubs' players
//   rated_80_S      the league clubs' players rated 80 or more
//   made_80_S       those of them made by the game (new players of a rollover)
//   best_age_band_S the first age of the band (17-20, 21-24, 25-28, 29-32,
//       33 and more) whose league players have the best mean Generale
//   home_share_S    the per cent of the Serie A1 players of each country who
//       are of that country, the mean of the six
//   t3_gap_S        the league guards' (roles 1 and 2) mean T3 minus the
//       league centres'
//   ass_gap_S       the league point guards' mean Ass minus that of the
//       best other role
//   namesakes_pct_S the per cent of the world's players who share their full
//       name (first name and surname) with another player
// After the rollover that ends season S:
//   wage_ratio_S    the league players' mean wage over the opening one
//   balance_median_ratio_S  the league clubs' median yearly balance of
//       season S over their median opening balance
//   red_pct_S       the per cent of league clubs whose season S ended below 0
//   richest_ratio_S the richest league club's balance of season S over the
//       richest opening balance
//   bailouts_S      the clubs whose president covered their deficit in
//       season S (every club of the world)
// After the rollover that ends season S, for the clubs that played season S
// in Serie A1 or A2 (money in thousands a club):
//   mean_INBigliettiCamp_S, mean_INBigliettiCoppa_S, mean_INAbbonamenti_S,
//   mean_INSponsor_S, mean_INDirittiTV_S, mean_INMerchandising_S,
//   mean_INMercato_S, mean_INAltro_S, mean_OUTStipendiGioc_S,
//   mean_OUTStipendiStaff_S, mean_OUTSpeseImpianto_S, mean_OUTMercato_S,
//   mean_OUTAltro_S   the mean of each item of their season S yearly rows
//   holders_median_ratio_S, holders_mean_ratio_S   their median and mean
//       Abbonati over season 1's (the opening world has sold none)
//   fees_out_S, fees_in_S   the transfer fees they paid to clubs outside
//       the leagues, and received from them
//   releases_S      what they paid to release players (their OUTMercato
//       less the fees they paid)
//   bailout_money_S what their presidents put in to cover deficits
//   league_bailouts_S   the clubs among them whose president covered a
//       deficit
//   club_rating_mean_S, club_rating_sd_S   the mean and the spread of their
//       clubs' Generale (Squadre) during season S
//   a1_capacity_mean_S  the mean arena of the Serie A1 clubs of season S
//   entrants_balance_S, leavers_balance_S   the mean season S balance of
//       the clubs that joined the leagues at the rollover, and of those that
//       left them (thousands)
// At the end of the first turn on or after 1 October of season S (the
// summer market done):
//   squad_min_S, squad_avg_S   the smallest and the average league squad
//   free_agents_S, free_agents_70_S, free_agents_80_S   the players without
//       a club, and those of them rated 70 or more and 80 or more
//   league_share_80_S   the per cent of the world's players rated 80 or more
//       who are at league clubs
//   outside_80_most_S   the most of them at one club outside the leagues
//   players_38_S, players_40_S   the players at clubs aged 38 or more, and
//       40 or more, on 1 October
// At the opening and on 1 October of season S, as above:
//   clubs_role_5plus_S, clubs_role_7plus_S   the league clubs holding five or
//       more, and seven or more, players of one role
//   clubs_role_missing_S   the league clubs without a player of some role
// In late June of season S, before its rollover (the six Serie A1 and their
// regular season; their champions are read after the rollover, when every
// final has been played):
//   strength_win_corr_S     the correlation between a club's eight best
//       players' mean Generale and its regular-season win share, the mean of
//       the six
//   strength_win_corr_min_S the lowest of the six
//   strongest_place_max_S   the worst regular-season place of an A1's
//       strongest club (by its eight best)
//   strongest_top6_S        the A1s whose strongest club finished in the top six
//   champion_place_max_S    the worst regular-season place of the champions
//   champions_top4_S        the champions that finished the regular season
//       in its top four
//   champions_losing_S      the champions with a losing regular-season record
//   top_scorer_top3_S       the A1s whose top scorer (points a game, 20 games
//       or more) is one of his club's three best-rated players
//   minutes_80_S            the mean minutes a game of the league players
//       rated 80 or more with 20 league games or more
//   minutes_80_under20_pct_S  the per cent of them under 20 minutes a game
//   minutes_40_players_S    the league players of 20 games or more who play
//       39.5 minutes a game or more
// The regular-season games of the twelve league divisions of season S, each
// side's strength (its eight best players' mean Generale) read before the
// turn that played the game:
//   margin_mean_S           the mean winning margin
//   margin_le5_pct_S, margin_ge20_pct_S, margin_ge40_pct_S   the per cent
//       of games won by 5 points or fewer, by 20 or more, by 40 or more
//   weaker_wins_pct_S       the per cent of games between sides half a point
//       or more apart that the weaker side won
//   weaker_wins_pct_gap7_S  the same for sides 7 points or more apart
//   games_gap7_S            the games between sides 7 points or more apart
//   unbeaten_S, winless_S   the clubs that lost no game, or won none
// Over the run:
//   strongest_title_pct     the per cent of the six Serie A1 titles won by
//       the league's strongest club on 1 October
// And over the run, the regular-season games of the twelve league divisions:
//   margin_share_N          the per cent of the games decided that were won
//       by N points, N 1..30
//   loser_fga_gap_1_6, loser_fga_gap_7_13, loser_fga_gap_14_20,
//   loser_fga_gap_21_27, loser_fga_gap_28   the loser's mean field-goal
//       attempts minus the winner's in the games won by 1-6, 7-13, 14-20,
//       21-27 and 28 or more points
//   home_wins_pct           the per cent of the games decided that the home
//       side won
//   home_wins_by_N, away_wins_by_N   the games won by N points by the home
//       side and by the away side, N 12, 14, ..., 22
//   box_score_faults        the faults in their box scores: a score other
//       than the team line's points, a line whose points are not its
//       baskets', a team line other than the sum of its players' lines
// The quick simulation's league games of the first, every tenth and the last
// season, per team and game (shooting in per cent), before that season's
// rollover:
//   points_S, fg2_pct_S, fg3_pct_S, ft_pct_S, rebounds_S, assists_S, fouls_S
//   points_ita1_S, points_ita2_S, ..., points_fra2_S   each division's points
//   rebounds_per40_C_S, rebounds_per40_PM_S, blocks_per40_C_S,
//   blocks_per40_PM_S, assists_per40_PM_S, assists_per40_C_S   the centres'
//       and the point guards' per 40 minutes on court
//   leader_points_max_S, leader_points_min_S, leader_assists_max_S,
//   leader_assists_min_S, leader_rebounds_max_S, leader_rebounds_min_S
//       the highest and the lowest of the six Serie A1 leaders' figure a
//       game (20 games or more)
// At the opening and after the rollover that ends season S:
//   skill_TL_S, skill_T2_S, ..., skill_Vel_S   the league players' mean of
//       each skill but the rating
// and at the opening, every tenth season and the last, by age band:
//   skill_TL_age21_S, ..._age25_S, ..._age29_S, ..._age33_S   the same for
//       the league players aged 21-24, 25-28, 29-32 and 33 or more
// In late June of season S, before its rollover, over the league games of
// the six countries (both divisions, every phase):
//   rebound_game_sd_S, assist_game_sd_S   the mean per-game standard
//       deviation of the players of 20 games or more who average 8 rebounds
//       or more, and 5 assists or more
//   box_score_event_faults_S   the sides over a bound of the events: more
//       defensive rebounds, with the other side's offensive ones, than the
//       other side missed field goals and free throws, more steals than the
//       other side's turnovers, more assists than made field goals
//   rebounds_a1_S, assists_a1_S, steals_a1_S, turnovers_a1_S and the same
//       with a2   per team and game in each division
// And over the run box_score_event_faults, their sum.
// And the run's wall-clock time, seconds.
//
//   bench_world [--seasons N] [--seed S] [master database] [--keep FILE]
//   (default: ten seasons, seed 1, the data folder's 001.rvk; --keep copies
//    the world's database after the last rollover to FILE)

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../BenchHandsOffTurn.h"
#include "../BenchLeague.h"
#include "../BenchWorkingCopy.h"

#include "club/ManagerCareer.h"
#include "common/CareerSetup.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/IdList.h"
#include "finance/FinanceReports.h"
#include "match/QuickSim.h"
#include "platform/KitClock.h"
#include "season/NewCareer.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "squad/RoleRatings.h"

namespace {

constexpr uint32_t kWallClockBase = 1025481600;  // 1 July 2002, plus the seed
constexpr int kBenchClub = 1;
constexpr int kDefaultSeasons = 10;
constexpr int kOctober = 10;
constexpr int kJune = 6;
constexpr int kLateJune = 20;
constexpr int kBoxScoreEvery = 10;  // the box score's seasons between the first and the last

double Number(const std::string& sql) {
  const BenchRows rows = BenchSelect(sql);
  return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0.0 : std::stod(rows[0][0]);
}

double Ratio(double part, double whole) { return whole != 0 ? part / whole : 0.0; }

// The lines by name and season, printed in this order.
constexpr const char* kLineOrder[] = {"mean_rating",
                                      "rated_80",
                                      "made_80",
                                      "best_age_band",
                                      "home_share",
                                      "t3_gap",
                                      "ass_gap",
                                      "namesakes_pct",
                                      "wage_ratio",
                                      "balance_median_ratio",
                                      "red_pct",
                                      "richest_ratio",
                                      "bailouts",
                                      "mean_INBigliettiCamp",
                                      "mean_INBigliettiCoppa",
                                      "mean_INAbbonamenti",
                                      "mean_INSponsor",
                                      "mean_INDirittiTV",
                                      "mean_INMerchandising",
                                      "mean_INMercato",
                                      "mean_INAltro",
                                      "mean_OUTStipendiGioc",
                                      "mean_OUTStipendiStaff",
                                      "mean_OUTSpeseImpianto",
                                      "mean_OUTMercato",
                                      "mean_OUTAltro",
                                      "holders_median_ratio",
                                      "holders_mean_ratio",
                                      "fees_out",
                                      "fees_in",
                                      "releases",
                                      "bailout_money",
                                      "league_bailouts",
                                      "club_rating_mean",
                                      "club_rating_sd",
                                      "a1_capacity_mean",
                                      "entrants_balance",
                                      "leavers_balance",
                                      "squad_min",
                                      "squad_avg",
                                      "free_agents",
                                      "free_agents_70",
                                      "free_agents_80",
                                      "league_share_80",
                                      "outside_80_most",
                                      "players_38",
                                      "players_40",
                                      "clubs_role_5plus",
                                      "clubs_role_7plus",
                                      "clubs_role_missing",
                                      "strength_win_corr",
                                      "strength_win_corr_min",
                                      "strongest_place_max",
                                      "strongest_top6",
                                      "champion_place_max",
                                      "champions_top4",
                                      "champions_losing",
                                      "top_scorer_top3",
                                      "minutes_80",
                                      "minutes_80_under20_pct",
                                      "minutes_40_players",
                                      "margin_mean",
                                      "margin_le5_pct",
                                      "margin_ge20_pct",
                                      "margin_ge40_pct",
                                      "weaker_wins_pct",
                                      "weaker_wins_pct_gap7",
                                      "games_gap7",
                                      "unbeaten",
                                      "winless",
                                      "points",
                                      "fg2_pct",
                                      "fg3_pct",
                                      "ft_pct",
                                      "rebounds",
                                      "assists",
                                      "fouls",
                                      "points_ita1",
                                      "points_ita2",
                                      "points_spa1",
                                      "points_spa2",
                                      "points_gre1",
                                      "points_gre2",
                                      "points_tur1",
                                      "points_tur2",
                                      "points_ger1",
                                      "points_ger2",
                                      "points_fra1",
                                      "points_fra2",
                                      "rebounds_per40_C",
                                      "rebounds_per40_PM",
                                      "blocks_per40_C",
                                      "blocks_per40_PM",
                                      "assists_per40_PM",
                                      "assists_per40_C",
                                      "leader_points_max",
                                      "leader_points_min",
                                      "leader_assists_max",
                                      "leader_assists_min",
                                      "leader_rebounds_max",
                                      "leader_rebounds_min"};

constexpr const char* kSkillLinePrefix = "skill_";

struct Lines {
  std::map<std::string, std::map<int, double>> values;

  void Set(const std::string& name, int season, double value) { values[name][season] = value; }
  void Print() const {
    for (const char* name : kLineOrder) {
      const auto line = values.find(name);
      if (line == values.end()) continue;
      for (const auto& [season, value] : line->second) std::printf("%s_%d: %.2f\n", name, season, value);
    }
    for (const auto& [name, seasons] : values) {
      if (name.rfind(kSkillLinePrefix, 0) != 0) continue;
      for (const auto& [season, value] : seasons) std::printf("%s_%d: %.2f\n", name.c_str(), season, value);
    }
  }
};

const std::string kLeaguePlayers = std::string("FROM Giocatori WHERE IdSquadra IN (") + kLeagueClubs + ")";

// A player's age in whole years of 365 days on `date`, as the game counts it.
std::string AgeOn(double date) { return "CAST((" + std::to_string(date) + "-Nascita)/365 AS INTEGER)"; }

// The first age of the band of league players with the best mean Generale.
double BestAgeBand() {
  const std::string age = AgeOn(g_CurrentDate);
  const BenchRows bands =
      BenchSelect("SELECT MAX(17,MIN(33,17+4*CAST((" + age + "-17)/4 AS INTEGER))) b, AVG(Generale) " +
                  kLeaguePlayers + " GROUP BY b ORDER BY AVG(Generale) DESC LIMIT 1");
  return bands.empty() ? 0 : std::stod(bands[0][0]);
}

// The six first divisions' mean share of players of their own country (the
// leagues' codes are their nations').
double HomeShare() {
  return Number(
      "SELECT 100*AVG(share) FROM (SELECT AVG(g.Nazione=s.IdCampionato) share FROM Giocatori g "
      "JOIN Squadre s ON s.Id=g.IdSquadra WHERE s.IdCampionato BETWEEN 1 AND 6 AND s.Girone=1 "
      "GROUP BY s.IdCampionato)");
}

// How far the league's roles keep their shape: the guards' threes over the
// centres', the point guards' passing over the best other role's.
void MeasureRoleShape(Lines* lines, int season) {
  std::map<int, double> t3, ass;
  for (const auto& r : BenchSelect("SELECT Ruolo, AVG(T3), AVG(Ass) " + kLeaguePlayers + " GROUP BY Ruolo")) {
    t3[std::stoi(r[0])] = std::stod(r[1]);
    ass[std::stoi(r[0])] = std::stod(r[2]);
  }
  lines->Set("t3_gap", season,
             Number("SELECT AVG(T3) " + kLeaguePlayers + " AND Ruolo IN (1,2)") - t3[kLastPlayerRole]);
  double bestOther = 0;
  for (const auto& [role, value] : ass) {
    if (role != kFirstPlayerRole) bestOther = std::max(bestOther, value);
  }
  lines->Set("ass_gap", season, ass[kFirstPlayerRole] - bestOther);
}

void MeasureLevel(Lines* lines, int season) {
  lines->Set("mean_rating", season, Number("SELECT AVG(Generale) " + kLeaguePlayers));
  lines->Set("rated_80", season, Number("SELECT COUNT(*) " + kLeaguePlayers + " AND Generale>=80"));
  lines->Set("made_80", season,
             Number("SELECT COUNT(*) " + kLeaguePlayers + " AND Generale>=80 AND Descrizione='RITIRATO'"));
  lines->Set("best_age_band", season, BestAgeBand());
  lines->Set("home_share", season, HomeShare());
  MeasureRoleShape(lines, season);
  lines->Set("namesakes_pct", season,
             100 * Ratio(Number("SELECT SUM(c) FROM (SELECT COUNT(*) c FROM Giocatori GROUP BY Nome, Cognome "
                                "HAVING c>1)"),
                         Number("SELECT COUNT(*) FROM Giocatori")));
}

// The league players' mean of every skill but the rating, and at the
// opening, every tenth season and the last, the same by age band (21-24,
// 25-28, 29-32, 33 and more).
constexpr const char* kSkillColumns[] = {"TL",  "T2",     "T3", "RO",    "RD",   "Rec",  "Ass",
                                         "Per", "Fatica", "ST", "Falli", "CDif", "COff", "Vel"};
constexpr int kSkillBandFirstAge = 21;
constexpr int kSkillBandYears = 4;
constexpr int kSkillBands = 4;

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
  const BenchRows bands = BenchSelect("SELECT " + band + " b" + columns + " " + kLeaguePlayers + " AND " +
                                      age + ">=" + std::to_string(kSkillBandFirstAge) + " GROUP BY b");
  for (int k = 0; k < int(std::size(kSkillColumns)); ++k) {
    const std::string name = kSkillLinePrefix + std::string(kSkillColumns[k]);
    if (!all.empty() && !all[0][k + 1].empty()) lines->Set(name, season, std::stod(all[0][k + 1]));
    if (!byAge) continue;
    for (const auto& r : bands) {
      const int first = kSkillBandFirstAge + kSkillBandYears * std::stoi(r[0]);
      lines->Set(name + "_age" + std::to_string(first), season, std::stod(r[k + 1]));
    }
  }
}

// The seasons whose box score is printed: the first, every tenth and the
// last.
bool TenthSeason(int season, int seasons) {
  return season <= 1 || season % kBoxScoreEvery == 0 || season == seasons;
}

// Where the world's players rated 80 or more are, and how old the players at
// clubs are on 1 October.
void MeasureStarsAndAges(Lines* lines, int season) {
  const double stars = Number("SELECT COUNT(*) FROM Giocatori WHERE Generale>=80");
  lines->Set("league_share_80", season,
             100 * Ratio(Number("SELECT COUNT(*) " + kLeaguePlayers + " AND Generale>=80"), stars));
  lines->Set("outside_80_most", season,
             Number(std::string("SELECT COUNT(*) c FROM Giocatori WHERE Generale>=80 AND IdSquadra>0 AND "
                                "IdSquadra NOT IN (") +
                    kLeagueClubs + ") GROUP BY IdSquadra ORDER BY c DESC LIMIT 1"));
  const std::string age = AgeOn(DateSerialFromParts(1, kOctober, g_SeasonYear));
  lines->Set("players_38", season,
             Number("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra>0 AND " + age + ">=38"));
  lines->Set("players_40", season,
             Number("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra>0 AND " + age + ">=40"));
}

// How the league squads share their players among the five roles.
void MeasureSquadRoles(Lines* lines, int season) {
  constexpr int kCrowded = 5, kVeryCrowded = 7;
  std::map<std::string, std::array<int, kLastPlayerRole + 1>> clubs;
  for (const auto& r : BenchSelect(std::string("SELECT Id FROM (") + kLeagueClubs + ")")) clubs[r[0]] = {};
  for (const auto& r :
       BenchSelect("SELECT IdSquadra, Ruolo, COUNT(*) " + kLeaguePlayers + " GROUP BY IdSquadra, Ruolo")) {
    const int role = std::stoi(r[1]);
    if (role >= kFirstPlayerRole && role <= kLastPlayerRole) clubs[r[0]][role] = std::stoi(r[2]);
  }
  int crowded = 0, veryCrowded = 0, missing = 0;
  for (const auto& [club, roles] : clubs) {
    const auto most = *std::max_element(roles.begin() + kFirstPlayerRole, roles.end());
    crowded += most >= kCrowded;
    veryCrowded += most >= kVeryCrowded;
    missing += std::count(roles.begin() + kFirstPlayerRole, roles.end(), 0) > 0;
  }
  lines->Set("clubs_role_5plus", season, crowded);
  lines->Set("clubs_role_7plus", season, veryCrowded);
  lines->Set("clubs_role_missing", season, missing);
}

// The clubs waiting for their president's answer to a deficit, with what
// their season's other income holds: the bail-out is booked there, and it is
// always more than the deficit that opened the letters.
constexpr double kDeficitLimit = -kBoardDeficitLimit;

std::map<std::string, double> ClubsAwaitingPresident() {
  std::map<std::string, double> income;
  for (const auto& r :
       BenchSelect("SELECT IdSquadra, INAltro FROM Finanze WHERE Mese=0 AND Comunicazioni>0 AND Anno=" +
                   std::to_string(g_SeasonYear)))
    income[r[0]] = std::stod(r[1]);
  return income;
}

// The bail-outs paid since `before` was read, each added to `money` by club.
int BailOutsSince(const std::map<std::string, double>& before, int seasonYear, std::map<int, double>* money) {
  int paid = 0;
  for (const auto& [club, income] : before) {
    const double now =
        Number("SELECT INAltro FROM Finanze WHERE Mese=0 AND Anno=" + std::to_string(seasonYear) +
               " AND IdSquadra=" + club);
    if (now - income <= kDeficitLimit) continue;
    ++paid;
    (*money)[std::stoi(club)] += now - income;
  }
  return paid;
}

constexpr const char* kFinanceItems[] = {
    "INBigliettiCamp",  "INBigliettiCoppa", "INAbbonamenti", "INSponsor",       "INDirittiTV",
    "INMerchandising",  "INMercato",        "INAltro",       "OUTStipendiGioc", "OUTStipendiStaff",
    "OUTSpeseImpianto", "OUTMercato",       "OUTAltro"};
constexpr double kThousand = 1000;

std::string IdList(const std::map<int, std::vector<double>>& clubs) {
  std::string list;
  for (const auto& [club, figures] : clubs) AppendToIdList(&list, club);
  return list.empty() ? "0" : list;
}

// Where a season's money of the league clubs comes from and goes: their
// yearly items, their season-ticket holders, the fees that cross the
// leagues' border, their releases and bail-outs, and the clubs that cross it
// at the rollover.
class SeasonMoney {
 public:
  // Before each turn: the league clubs with their Generale, Girone and arena.
  void ReadLeague() {
    league_.clear();
    for (const auto& r :
         BenchSelect(std::string("SELECT s.Id, s.Generale, s.Girone, i.Capienza FROM Squadre s "
                                 "LEFT JOIN Impianti i ON i.IdSquadra=s.Id WHERE s.Id IN (") +
                     kLeagueClubs + ")"))
      league_[std::stoi(r[0])] = {std::stod(r[1]), std::stod(r[2]), r[3].empty() ? 0 : std::stod(r[3])};
  }

  // After each turn: the deals it completed, by the league of before it.
  void ReadDeals() {
    for (const auto& r : BenchSelect("SELECT Id, Mittente, Destinatario, OFFSoldi FROM Trattative WHERE "
                                     "Progresso=100 AND OFFSoldi>0")) {
      const int payer = std::stoi(r[1]), payee = std::stoi(r[2]);
      const double fee = std::stod(r[3]);
      if (!seen_.insert({std::stol(r[0]), payer, payee, fee}).second) continue;
      const bool payerIn = league_.count(payer) > 0, payeeIn = league_.count(payee) > 0;
      if (payerIn) feesPaid_ += fee;
      if (payerIn && !payeeIn) feesOut_ += fee;
      if (!payerIn && payeeIn) feesIn_ += fee;
    }
  }

  std::map<int, double>* BailOuts() { return &bailOuts_; }

  // After the rollover that ends the season that began in `seasonYear`.
  void Measure(Lines* lines, int season, int seasonYear) {
    const double clubs = double(league_.size());
    std::string columns;
    for (const char* item : kFinanceItems) columns += std::string(", SUM(") + item + ")";
    const BenchRows sums = BenchSelect("SELECT COUNT(*)" + columns +
                                       " FROM Finanze WHERE Mese=0 AND Anno=" + std::to_string(seasonYear) +
                                       " AND IdSquadra IN (" + IdList(league_) + ")");
    for (int k = 0; k < int(std::size(kFinanceItems)); ++k)
      lines->Set(std::string("mean_") + kFinanceItems[k], season,
                 Ratio(std::stod(sums[0][k + 1]), clubs) / kThousand);
    std::vector<double> holders;
    for (const auto& r :
         BenchSelect("SELECT Abbonati FROM Finanze WHERE Mese=0 AND Anno=" + std::to_string(seasonYear) +
                     " AND IdSquadra IN (" + IdList(league_) + ")"))
      holders.push_back(std::stod(r[0]));
    const double median = BenchMedian(holders);
    double mean = 0;
    for (double h : holders) mean += h;
    mean = Ratio(mean, double(holders.size()));
    if (season == 1) {
      firstMedian_ = median;
      firstMean_ = mean;
    }
    lines->Set("holders_median_ratio", season, Ratio(median, firstMedian_));
    lines->Set("holders_mean_ratio", season, Ratio(mean, firstMean_));
    const double outMercato = std::stod(sums[0][1 + 11]);
    lines->Set("fees_out", season, Ratio(feesOut_, clubs) / kThousand);
    lines->Set("fees_in", season, Ratio(feesIn_, clubs) / kThousand);
    lines->Set("releases", season, Ratio(outMercato - feesPaid_, clubs) / kThousand);
    double bailOut = 0;
    int bailedOut = 0;
    for (const auto& [club, money] : bailOuts_) {
      if (league_.count(club) == 0) continue;
      bailOut += money;
      ++bailedOut;
    }
    lines->Set("bailout_money", season, Ratio(bailOut, clubs) / kThousand);
    lines->Set("league_bailouts", season, bailedOut);
    double sum = 0, squares = 0, a1Seats = 0, a1Clubs = 0;
    for (const auto& [club, f] : league_) {
      sum += f[0];
      squares += f[0] * f[0];
      if (f[1] == 1) {
        a1Seats += f[2];
        ++a1Clubs;
      }
    }
    lines->Set("club_rating_mean", season, Ratio(sum, clubs));
    lines->Set("club_rating_sd", season,
               std::sqrt(std::max(0.0, Ratio(squares, clubs) - Ratio(sum * sum, clubs * clubs))));
    lines->Set("a1_capacity_mean", season, Ratio(a1Seats, a1Clubs));
    const std::map<int, std::vector<double>> before = league_;
    ReadLeague();
    const auto meanBalance = [&](const std::map<int, std::vector<double>>& from,
                                 const std::map<int, std::vector<double>>& notIn) {
      std::map<int, std::vector<double>> crossing;
      for (const auto& [club, f] : from)
        if (!notIn.count(club)) crossing[club] = f;
      if (crossing.empty()) return 0.0;
      return Number("SELECT AVG(Bilancio) FROM Finanze WHERE Mese=0 AND Anno=" + std::to_string(seasonYear) +
                    " AND IdSquadra IN (" + IdList(crossing) + ")") /
             kThousand;
    };
    lines->Set("entrants_balance", season, meanBalance(league_, before));
    lines->Set("leavers_balance", season, meanBalance(before, league_));
    feesOut_ = feesIn_ = feesPaid_ = 0;
    bailOuts_.clear();
  }

 private:
  std::map<int, std::vector<double>> league_;  // Generale, Girone, Capienza
  std::set<std::tuple<long, int, int, double>> seen_;
  std::map<int, double> bailOuts_;
  double feesOut_ = 0, feesIn_ = 0, feesPaid_ = 0;
  double firstMedian_ = 0, firstMean_ = 0;
};

double MeanWage() { return Number("SELECT AVG(Stipendio) " + kLeaguePlayers); }

void MeasureSquads(Lines* lines, int season) {
  const BenchRows squads =
      BenchSelect(std::string("SELECT (SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=c.Id) FROM (") +
                  kLeagueClubs + ") c");
  double smallest = squads.empty() ? 0 : 1e9, total = 0;
  for (const auto& r : squads) {
    smallest = std::min(smallest, std::stod(r[0]));
    total += std::stod(r[0]);
  }
  lines->Set("squad_min", season, smallest);
  lines->Set("squad_avg", season, Ratio(total, double(squads.size())));
  lines->Set("free_agents", season, Number("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=0"));
  lines->Set("free_agents_70", season,
             Number("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=0 AND Generale>=70"));
  lines->Set("free_agents_80", season,
             Number("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=0 AND Generale>=80"));
  MeasureStarsAndAges(lines, season);
}

// The six leagues (their codes 1..6), their standings, their calendar and
// the roll of honour's column of their champions.
struct League {
  const char* name;
  const char* standings;
  const char* calendar;
  const char* champion;
};
constexpr League kLeagues[] = {
    {"ita", "ClaIta", "CalIta", "CampITA"}, {"spa", "ClaSpa", "CalSpa", "CampSPA"},
    {"gre", "ClaGre", "CalGre", "CampGRE"}, {"tur", "ClaTur", "CalTur", "CampTUR"},
    {"ger", "ClaGer", "CalGer", "CampGER"}, {"fra", "ClaFra", "CalFra", "CampFRA"}};
constexpr int kLeagueCount = 6;
constexpr int kWinPoints = 2;
constexpr int kEnoughGames = 20;

// A Serie A1 club after its regular season.
struct A1Club {
  int id = 0;
  double strength = 0;  // its eight best players' mean Generale
  double winShare = 0;
  bool losing = false;
};

// The league's Serie A1 clubs in the order of its regular season.
std::vector<A1Club> RegularSeason(const League& league) {
  std::vector<A1Club> clubs;
  for (const auto& r : BenchSelect(
           std::string("SELECT c.NSquadra, c.Punti, c.Giocate, (SELECT AVG(Generale) FROM (SELECT Generale "
                       "FROM Giocatori WHERE IdSquadra=c.NSquadra ORDER BY Generale DESC LIMIT ") +
           std::to_string(kSimStrengthPlayers) + ")) FROM " + league.standings +
           " c WHERE c.Girone=1 ORDER BY c.Punti DESC, c.PF-c.PS DESC")) {
    const double wins = std::stod(r[1]) / kWinPoints;
    const double games = std::stod(r[2]);
    clubs.push_back(
        {std::stoi(r[0]), r[3].empty() ? 0 : std::stod(r[3]), Ratio(wins, games), 2 * wins < games});
  }
  return clubs;
}

double Correlation(const std::vector<A1Club>& clubs) {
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
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
}

// Whether the A1's top scorer of the regular season is one of his club's
// three best-rated players.
bool TopScorerAmongBest(int country) {
  const BenchRows top = BenchSelect(
      "SELECT s.NGioc, s.IdSq FROM StatCampionato s JOIN Squadre q ON q.Id=s.IdSq WHERE q.IdCampionato=" +
      std::to_string(country) + " AND q.Girone=1 AND s.Anno=" + std::to_string(g_SeasonYear) +
      " AND s.Partite>=" + std::to_string(kEnoughGames) + " ORDER BY 1.0*s.Punti/s.Partite DESC LIMIT 1");
  if (top.empty()) return false;
  return Number("SELECT COUNT(*) FROM (SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=" + top[0][1] +
                " ORDER BY Generale DESC LIMIT 3) WHERE IdGiocatore=" + top[0][0]) > 0;
}

using RegularSeasons = std::vector<std::vector<A1Club>>;

// Where the six champions of the season that began in `seasonYear` finished
// its regular season.
void MeasureChampions(Lines* lines, int season, const RegularSeasons& standings, int seasonYear) {
  int championWorst = 0, championsTop4 = 0, championsLosing = 0;
  for (int k = 0; k < int(standings.size()); ++k) {
    const std::vector<A1Club>& clubs = standings[k];
    const int champion = int(Number(std::string("SELECT ") + kLeagues[k].champion +
                                    " FROM Albo WHERE Anno=" + std::to_string(seasonYear)));
    const auto won =
        std::find_if(clubs.begin(), clubs.end(), [&](const A1Club& c) { return c.id == champion; });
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

// Whether the six Serie A1 follow their clubs' strength, and whether their
// best play most; the regular seasons are kept for the champions.
void MeasureStrengthAndMinutes(Lines* lines, int season, RegularSeasons* standings) {
  double corrSum = 0, corrMin = 1;
  int strongestWorst = 0, strongestTop6 = 0, scorers = 0;
  standings->clear();
  for (int k = 0; k < kLeagueCount; ++k) {
    standings->push_back(RegularSeason(kLeagues[k]));
    const std::vector<A1Club>& clubs = standings->back();
    if (clubs.empty()) continue;
    const double corr = Correlation(clubs);
    corrSum += corr;
    corrMin = std::min(corrMin, corr);
    const auto strongest = std::max_element(
        clubs.begin(), clubs.end(), [](const A1Club& a, const A1Club& b) { return a.strength < b.strength; });
    const int strongestPlace = int(strongest - clubs.begin()) + 1;
    strongestWorst = std::max(strongestWorst, strongestPlace);
    strongestTop6 += strongestPlace <= 6;
    scorers += TopScorerAmongBest(k + 1);
  }
  lines->Set("strength_win_corr", season, corrSum / kLeagueCount);
  lines->Set("strength_win_corr_min", season, corrMin);
  lines->Set("strongest_place_max", season, strongestWorst);
  lines->Set("strongest_top6", season, strongestTop6);
  lines->Set("top_scorer_top3", season, scorers);

  const BenchRows players = BenchSelect(
      "SELECT g.Generale, 1.0*SUM(s.Min)/SUM(s.Partite) FROM StatCampionato s JOIN Giocatori g ON "
      "g.IdGiocatore=s.NGioc WHERE s.Anno=" +
      std::to_string(g_SeasonYear) + " AND g.IdSquadra IN (" + kLeagueClubs +
      ") GROUP BY s.NGioc HAVING SUM(s.Partite)>=" + std::to_string(kEnoughGames));
  double starMinutes = 0;
  int stars = 0, starsUnder20 = 0, fortyMinutes = 0;
  for (const auto& r : players) {
    const double minutes = std::stod(r[1]);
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

// Every league club's strength: its eight best players' mean Generale.
std::map<int, double> LeagueStrengths() {
  std::map<int, double> strengths;
  for (const auto& r : BenchSelect(
           std::string(
               "SELECT IdSquadra, AVG(Generale) FROM (SELECT IdSquadra, Generale, ROW_NUMBER() OVER "
               "(PARTITION BY IdSquadra ORDER BY Generale DESC) k FROM Giocatori WHERE IdSquadra IN (") +
           kLeagueClubs + ")) WHERE k<=" + std::to_string(kSimStrengthPlayers) + " GROUP BY IdSquadra"))
    strengths[std::stoi(r[0])] = std::stod(r[1]);
  return strengths;
}

// The regular-season games of the twelve league divisions, each read once,
// as the turns play them.
class LeagueGames {
 public:
  // Reads the games played since the last call, with the strengths the
  // sides had before the turn that played them.
  void Read(const std::map<int, double>& strengths) {
    for (int k = 0; k < kLeagueCount; ++k) {
      for (const auto& r :
           BenchSelect(std::string("SELECT rowid, Casa, Fuori, PtCasa, PtFuori FROM ") +
                       kLeagues[k].calendar + " WHERE Fase=1 AND Girone IN (1,2) AND PtCasa+PtFuori>0")) {
        if (!seen_.insert({k, std::stol(r[0])}).second) continue;
        const int home = std::stoi(r[1]), away = std::stoi(r[2]);
        const auto strength = [&](int club) {
          const auto found = strengths.find(club);
          return found == strengths.end() ? 0.0 : found->second;
        };
        const int margin = std::stoi(r[3]) - std::stoi(r[4]);
        games_.push_back({home, away, strength(home) - strength(away), margin});
      }
    }
  }

  // The season's lines; the games are then forgotten.
  void Measure(Lines* lines, int season) {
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
      ++(homeWon ? records[g.home].first : records[g.home].second);
      ++(homeWon ? records[g.away].second : records[g.away].first);
      if (std::abs(g.gap) < kUnevenGap) continue;
      const bool upset = homeWon == (g.gap < 0);
      ++uneven;
      upsets += upset;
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
    games_.clear();
    seen_.clear();
  }

 private:
  static constexpr int kCloseMargin = 5;
  static constexpr int kWideMargin = 20;
  static constexpr int kHugeMargin = 40;
  static constexpr double kUnevenGap = 0.5;
  static constexpr double kFarApartGap = 7;
  struct Game {
    int home, away;
    double gap;  // the home side's strength minus the away side's
    int margin;  // the home side's points minus the away side's
  };
  std::vector<Game> games_;
  std::set<std::pair<int, long>> seen_;
};

// Over the run, the regular-season games of the twelve league divisions: how
// the winning margins spread, who shoots more in a decided game, who wins,
// and whether the box scores add up.
class MarginShape {
 public:
  // Reads the games played since the last call.
  void Read() {
    for (int k = 0; k < kLeagueCount; ++k) {
      const std::string league = std::to_string(k + 1);
      for (const auto& r : BenchSelect(
               "SELECT c.rowid, c.Girone, c.Ngiornata, c.PtCasa, c.PtFuori, h.T2T+h.T3T, a.T2T+a.T3T, " +
               Faults("h", "c.PtCasa") + "+" + Faults("a", "c.PtFuori") + " FROM " + kLeagues[k].calendar +
               " c JOIN StorySq h ON " + TeamLine("h", "c.Casa", league) + " JOIN StorySq a ON " +
               TeamLine("a", "c.Fuori", league) +
               " WHERE c.Fase=1 AND c.Girone IN (1,2) AND c.PtCasa+c.PtFuori>0 AND c.Ngiornata>=" +
               std::to_string(std::min(lastDay_[k][0], lastDay_[k][1])))) {
        if (!seen_.insert({k, std::stol(r[0])}).second) continue;
        int& last = lastDay_[k][std::stoi(r[1]) - 1];
        last = std::max(last, std::stoi(r[2]));
        faults_ += r[7].empty() ? 1 : std::stoi(r[7]);
        const int margin = std::stoi(r[3]) - std::stoi(r[4]);
        if (margin == 0) continue;
        ++decided_;
        homeWins_ += margin > 0;
        const int won = std::abs(margin);
        if (won <= kMarginBins) {
          ++bins_[won - 1];
          ++(margin > 0 ? homeBins_ : awayBins_)[won - 1];
        }
        const int fgaGap = margin > 0 ? std::stoi(r[6]) - std::stoi(r[5]) : std::stoi(r[5]) - std::stoi(r[6]);
        const int band =
            int(std::upper_bound(kBandStarts.begin(), kBandStarts.end(), won) - kBandStarts.begin()) - 1;
        fgaGaps_[band] += fgaGap;
        ++bandGames_[band];
      }
    }
  }
  // A new season's calendars start from their first matchday.
  void NewSeason() {
    seen_.clear();
    for (auto& days : lastDay_) days[0] = days[1] = 0;
  }
  void Print() const {
    for (int n = 1; n <= kMarginBins; ++n)
      std::printf("margin_share_%d: %.2f\n", n, 100 * Ratio(bins_[n - 1], decided_));
    for (size_t b = 0; b < kBandStarts.size(); ++b) {
      const std::string last = b + 1 < kBandStarts.size() ? "_" + std::to_string(kBandStarts[b + 1] - 1) : "";
      std::printf("loser_fga_gap_%d%s: %.2f\n", kBandStarts[b], last.c_str(),
                  Ratio(fgaGaps_[b], bandGames_[b]));
    }
    std::printf("home_wins_pct: %.2f\n", 100 * Ratio(homeWins_, decided_));
    for (int n = kFirstEvenMargin; n <= kLastEvenMargin; n += 2)
      std::printf("home_wins_by_%d: %d\naway_wins_by_%d: %d\n", n, homeBins_[n - 1], n, awayBins_[n - 1]);
    std::printf("box_score_faults: %d\n", faults_);
  }

 private:
  static constexpr int kMarginBins = 30;
  static constexpr int kFirstEvenMargin = 12, kLastEvenMargin = 22;
  static constexpr std::array<int, 5> kBandStarts = {1, 7, 14, 21, 28};
  static constexpr const char* kCounters[] = {"Punti", "TLF", "TLT", "T2F", "T2T", "T3F",    "T3T",    "RD",
                                              "RO",    "Per", "Rec", "Ass", "ST",  "FalliF", "FalliS", "Val"};

  // The team line of the club `club` in the league game `c`.
  static std::string TeamLine(const std::string& alias, const std::string& club, const std::string& league) {
    return alias + ".IdSq=" + club + " AND " + alias + ".Evento=" + league + " AND " + alias +
           ".Fase=1 AND " + alias + ".Giornata=c.Ngiornata AND " + alias + ".Totali=0";
  }
  // The faults of a side's box score: a score other than its team line's
  // points, a line whose points are not its baskets', a team line other than
  // the sum of its players' lines (1 when it has none).
  static std::string Faults(const std::string& team, const std::string& score) {
    std::string sums;
    for (const char* counter : kCounters)
      sums += std::string(sums.empty() ? "" : " OR ") + "SUM(p." + counter + ")<>" + team + "." + counter;
    const auto baskets = [](const std::string& line) {
      return "(" + line + ".Punti<>" + line + ".TLF+2*" + line + ".T2F+3*" + line + ".T3F)";
    };
    return "(" + team + ".Punti<>" + score + ")+" + baskets(team) + "+IFNULL((SELECT SUM" + baskets("p") +
           "+(" + sums + ") FROM Story p WHERE p.IdSq=" + team + ".IdSq AND p.Evento=" + team +
           ".Evento AND p.Fase=1 AND p.Giornata=" + team + ".Giornata),1)";
  }

  int lastDay_[kLeagueCount][2] = {};
  std::set<std::pair<int, long>> seen_;
  int decided_ = 0, homeWins_ = 0, faults_ = 0;
  int bins_[kMarginBins] = {}, homeBins_[kMarginBins] = {}, awayBins_[kMarginBins] = {};
  double fgaGaps_[kBandStarts.size()] = {};
  int bandGames_[kBandStarts.size()] = {};
};

// Each Serie A1's strongest club on 1 October, and how many of them went on
// to win their league.
struct StrongestTitles {
  std::vector<int> clubs;  // per league, this season's
  int won = 0, seasons = 0;

  void Choose(const std::map<int, double>& strengths) {
    clubs.clear();
    for (int k = 0; k < kLeagueCount; ++k) {
      int best = 0;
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
      clubs.push_back(best);
    }
  }
  void Count(int seasonYear) {
    for (int k = 0; k < int(clubs.size()); ++k) {
      ++seasons;
      won += clubs[k] != 0 && clubs[k] == int(Number(std::string("SELECT ") + kLeagues[k].champion +
                                                     " FROM Albo WHERE Anno=" + std::to_string(seasonYear)));
    }
    clubs.clear();
  }
};

// What the centres and the point guards did per 40 minutes on court in the
// season's league games so far.
void MeasureRoles(Lines* lines, int season) {
  std::map<int, std::vector<double>> roles;  // minutes, rebounds, blocks, assists
  for (const auto& r : BenchSelect("SELECT g.Ruolo, SUM(s.Min), SUM(s.RD+s.RO), SUM(s.ST), SUM(s.Ass) "
                                   "FROM Story s JOIN Giocatori g ON g.IdGiocatore=s.NumG "
                                   "WHERE s.Evento BETWEEN 1 AND 6 GROUP BY g.Ruolo")) {
    roles[std::stoi(r[0])] = {std::stod(r[1]), std::stod(r[2]), std::stod(r[3]), std::stod(r[4])};
  }
  const auto per40 = [&](int role, int k) {
    const std::vector<double>& v = roles[role];
    return v.empty() ? 0.0 : 40 * Ratio(v[k], v[0]);
  };
  lines->Set("rebounds_per40_C", season, per40(kLastPlayerRole, 1));
  lines->Set("rebounds_per40_PM", season, per40(kFirstPlayerRole, 1));
  lines->Set("blocks_per40_C", season, per40(kLastPlayerRole, 2));
  lines->Set("blocks_per40_PM", season, per40(kFirstPlayerRole, 2));
  lines->Set("assists_per40_PM", season, per40(kFirstPlayerRole, 3));
  lines->Set("assists_per40_C", season, per40(kLastPlayerRole, 3));
}

// The six Serie A1 leaders' figures a game so far (20 games or more): the
// highest and the lowest of the six, for points, assists and rebounds.
void MeasureLeaders(Lines* lines, int season) {
  const std::pair<const char*, const char*> stats[] = {
      {"points", "s.Punti"}, {"assists", "s.Ass"}, {"rebounds", "s.RD+s.RO"}};
  for (const auto& [name, figure] : stats) {
    double most = 0, least = 0;
    for (int country = 1; country <= kLeagueCount; ++country) {
      const double leader = Number(std::string("SELECT MAX(1.0*(") + figure +
                                   ")/s.Partite) FROM StatCampionato s JOIN Squadre q ON q.Id=s.IdSq "
                                   "WHERE q.Girone=1 AND q.IdCampionato=" +
                                   std::to_string(country) + " AND s.Anno=" + std::to_string(g_SeasonYear) +
                                   " AND s.Partite>=" + std::to_string(kEnoughGames));
      most = std::max(most, leader);
      least = country == 1 ? leader : std::min(least, leader);
    }
    lines->Set(std::string("leader_") + name + "_max", season, most);
    lines->Set(std::string("leader_") + name + "_min", season, least);
  }
}

// The season's league games so far, per team and game.
void MeasureBoxScores(Lines* lines, int season) {
  const BenchRows sums = BenchSelect(
      "SELECT COUNT(*),SUM(Punti),SUM(T2F),SUM(T2T),SUM(T3F),SUM(T3T),SUM(TLF),SUM(TLT),SUM(RD)+SUM(RO),"
      "SUM(Ass),SUM(FalliF) FROM StorySq WHERE Totali=0 AND Evento BETWEEN 1 AND 6");
  const auto value = [&](int k) { return sums[0][k].empty() ? 0.0 : std::stod(sums[0][k]); };
  const double teamGames = value(0);
  if (teamGames == 0) return;
  lines->Set("points", season, Ratio(value(1), teamGames));
  lines->Set("fg2_pct", season, 100 * Ratio(value(2), value(3)));
  lines->Set("fg3_pct", season, 100 * Ratio(value(4), value(5)));
  lines->Set("ft_pct", season, 100 * Ratio(value(6), value(7)));
  lines->Set("rebounds", season, Ratio(value(8), teamGames));
  lines->Set("assists", season, Ratio(value(9), teamGames));
  lines->Set("fouls", season, Ratio(value(10), teamGames));
  for (const auto& r : BenchSelect(
           "SELECT q.IdCampionato, q.Girone, 1.0*SUM(s.Punti)/COUNT(*) FROM StorySq s JOIN Squadre q ON "
           "q.Id=s.IdSq WHERE s.Totali=0 AND s.Evento BETWEEN 1 AND 6 AND q.Girone IN (1,2) GROUP BY 1,2")) {
    const int country = std::stoi(r[0]);
    if (country < 1 || country > kLeagueCount) continue;
    lines->Set(std::string("points_") + kLeagues[country - 1].name + r[1], season, std::stod(r[2]));
  }
  MeasureRoles(lines, season);
  MeasureLeaders(lines, season);
}

// What the league games' box scores say of the events of play: whether a
// player's rebounds and assists vary from game to game, whether any side
// took more boards, steals or assists than the events allow, and the
// counters per team and game in each division.
class CounterEvents {
 public:
  // Over the season's league games so far.
  void Measure(int season) {
    MeasureSpread(season);
    MeasureFaults(season);
    for (const auto& r : BenchSelect("SELECT q.Girone, AVG(s.RD+s.RO), AVG(s.Ass), AVG(s.Rec), AVG(s.Per) "
                                     "FROM StorySq s JOIN Squadre q "
                                     "ON q.Id=s.IdSq WHERE s.Totali=0 AND s.Evento BETWEEN 1 AND 6 AND "
                                     "q.Girone IN (1,2) GROUP BY 1")) {
      const std::string division = "_a" + r[0];
      lines_["rebounds" + division][season] = std::stod(r[1]);
      lines_["assists" + division][season] = std::stod(r[2]);
      lines_["steals" + division][season] = std::stod(r[3]);
      lines_["turnovers" + division][season] = std::stod(r[4]);
    }
  }
  void Print() const {
    int faults = 0;
    for (const auto& [name, seasons] : lines_) {
      for (const auto& [season, value] : seasons) std::printf("%s_%d: %.2f\n", name.c_str(), season, value);
    }
    const auto found = lines_.find("box_score_event_faults");
    if (found != lines_.end()) {
      for (const auto& [season, value] : found->second) faults += int(value);
    }
    std::printf("box_score_event_faults: %d\n", faults);
  }

 private:
  static constexpr double kManyRebounds = 8, kManyAssists = 5;

  // The mean per-game standard deviation of the players of 20 league games
  // or more who average 8 rebounds or more, and of those who average 5
  // assists or more.
  void MeasureSpread(int season) {
    double reboundSds = 0, assistSds = 0;
    int rebounders = 0, passers = 0;
    const auto sd = [](double n, double sum, double squares) {
      return std::sqrt(std::max(0.0, (squares - sum * sum / n) / (n - 1)));
    };
    for (const auto& r :
         BenchSelect("SELECT COUNT(*), SUM(RD+RO), SUM((RD+RO)*(RD+RO)), SUM(Ass), SUM(Ass*Ass) "
                     "FROM Story WHERE Evento BETWEEN 1 AND 6 AND Min>0 GROUP BY NumG HAVING "
                     "COUNT(*)>=" +
                     std::to_string(kEnoughGames))) {
      const double n = std::stod(r[0]);
      if (std::stod(r[1]) >= kManyRebounds * n) {
        reboundSds += sd(n, std::stod(r[1]), std::stod(r[2]));
        ++rebounders;
      }
      if (std::stod(r[3]) >= kManyAssists * n) {
        assistSds += sd(n, std::stod(r[3]), std::stod(r[4]));
        ++passers;
      }
    }
    lines_["rebound_game_sd"][season] = Ratio(reboundSds, rebounders);
    lines_["assist_game_sd"][season] = Ratio(assistSds, passers);
  }

  // The sides of the league games whose box score breaks a bound of the
  // events, the two sides of a game read from the calendar.
  void MeasureFaults(int season) {
    const auto over = [](const std::string& side, const std::string& other) {
      return "((" + side + ".RD+" + other + ".RO>" + other + ".T2T-" + other + ".T2F+" + other + ".T3T-" +
             other + ".T3F+" + other + ".TLT-" + other + ".TLF) OR " + side + ".Rec>" + other + ".Per OR " +
             side + ".Ass>" + side + ".T2F+" + side + ".T3F)";
    };
    const auto line = [](const std::string& alias, const std::string& club, const std::string& league) {
      return " JOIN StorySq " + alias + " ON " + alias + ".IdSq=" + club + " AND " + alias +
             ".Evento=" + league + " AND " + alias + ".Fase=c.Fase AND " + alias +
             ".Giornata=c.Ngiornata AND " + alias + ".Totali=0";
    };
    int faults = 0;
    for (int k = 0; k < kLeagueCount; ++k) {
      const std::string league = std::to_string(k + 1);
      faults += int(Number("SELECT SUM(" + over("h", "a") + "+" + over("a", "h") + ") FROM " +
                           kLeagues[k].calendar + " c" + line("h", "c.Casa", league) +
                           line("a", "c.Fuori", league) + " WHERE c.PtCasa+c.PtFuori>0"));
    }
    lines_["box_score_event_faults"][season] = faults;
  }

  std::map<std::string, std::map<int, double>> lines_;
};

// The career, the manager's resignation, then turn after turn until the
// last season's rollover.
bool PlaySeasons(int seasons, Lines* lines, double* strongestTitlePct, MarginShape* margins,
                 CounterEvents* events) {
  if (!StartBenchCareer(kBenchClub, "bench_world", true)) return false;
  MeasureLevel(lines, 0);
  MeasureSkills(lines, 0, true);
  MeasureSquadRoles(lines, 0);
  const double openingWage = MeanWage();
  const std::vector<double> openingBalances = LeagueBalances(kCareerStartYear);
  const double openingBalance = BenchMedian(openingBalances);
  const double openingRichest =
      openingBalances.empty() ? 0 : *std::max_element(openingBalances.begin(), openingBalances.end());
  int squadsMeasured = 0;
  int bailOuts = 0;
  RegularSeasons standings;
  SeasonMoney money;
  LeagueGames games;
  StrongestTitles strongest;
  while (g_SeasonYear < kCareerStartYear + seasons) {
    const int season = g_SeasonYear - kCareerStartYear + 1;
    // The box scores are gone after the rollover: the last turn before it
    // leaves them.
    if (TenthSeason(season, seasons)) MeasureBoxScores(lines, season);
    if (g_CurrentDate >= DateSerialFromParts(kLateJune, kJune, g_SeasonYear + 1))
      MeasureStrengthAndMinutes(lines, season, &standings);
    if (g_CurrentDate >= DateSerialFromParts(kLateJune, kJune, g_SeasonYear + 1)) events->Measure(season);
    const int seasonYear = g_SeasonYear;
    const std::map<std::string, double> awaiting = ClubsAwaitingPresident();
    const std::map<int, double> strengths = LeagueStrengths();
    money.ReadLeague();
    {
      DbTransaction transaction;
      PlayHandsOffTurn();
    }
    bailOuts += BailOutsSince(awaiting, seasonYear, money.BailOuts());
    money.ReadDeals();
    if (g_SeasonYear == seasonYear) {
      games.Read(strengths);
      margins->Read();
    }
    if (g_SeasonYear != seasonYear) {
      games.Measure(lines, season);
      margins->NewSeason();
      strongest.Count(seasonYear);
      MeasureChampions(lines, season, standings, seasonYear);
      MeasureLevel(lines, season);
      MeasureSkills(lines, season, season % kBoxScoreEvery == 0 || season == seasons);
      lines->Set("wage_ratio", season, Ratio(MeanWage(), openingWage));
      const std::vector<double> balances = LeagueBalances(g_SeasonYear - 1);
      const auto red = std::count_if(balances.begin(), balances.end(), [](double b) { return b < 0; });
      lines->Set("balance_median_ratio", season, Ratio(BenchMedian(balances), openingBalance));
      lines->Set("red_pct", season, 100 * Ratio(double(red), double(balances.size())));
      lines->Set(
          "richest_ratio", season,
          Ratio(balances.empty() ? 0 : *std::max_element(balances.begin(), balances.end()), openingRichest));
      lines->Set("bailouts", season, bailOuts);
      bailOuts = 0;
      money.Measure(lines, season, seasonYear);
    } else if (squadsMeasured < season && g_CurrentDate >= DateSerialFromParts(1, kOctober, g_SeasonYear)) {
      MeasureSquads(lines, season);
      MeasureSquadRoles(lines, season);
      strongest.Choose(LeagueStrengths());
      squadsMeasured = season;
    }
  }
  *strongestTitlePct = 100 * Ratio(strongest.won, strongest.seasons);
  return true;
}

bool ReadArguments(int argc, char** argv, int* seasons, unsigned* seed, std::string* master,
                   std::string* keep) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--seasons" || arg == "--seed") && i + 1 < argc) {
      const long value = std::strtol(argv[++i], nullptr, 10);
      if (value < (arg == "--seasons" ? 1 : 0)) return false;
      if (arg == "--seasons")
        *seasons = int(value);
      else
        *seed = unsigned(value);
    } else if (arg == "--keep" && i + 1 < argc) {
      *keep = argv[++i];
    } else if (master->empty() && arg.rfind("--", 0) != 0) {
      *master = arg;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int seasons = kDefaultSeasons;
  unsigned seed = 1;
  std::string master;
  std::string keep;
  if (!ReadArguments(argc, argv, &seasons, &seed, &master, &keep)) {
    std::fprintf(stderr, "usage: bench_world [--seasons N] [--seed S] [master database] [--keep FILE]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  KitUseVirtualClock(0, kWallClockBase + seed);
  GameSrand(seed);
  const std::filesystem::path dir = OpenBenchWorkingCopy("bench_world", "world", master);
  if (dir.empty()) return 1;
  Lines lines;
  double strongestTitlePct = 0;
  MarginShape margins;
  CounterEvents events;
  const bool played = PlaySeasons(seasons, &lines, &strongestTitlePct, &margins, &events);
  DbCloseConnection();
  const bool kept = keep.empty() || DbCopyDatabaseFile((dir / "tmp.rvk").string(), keep);
  if (!kept) std::fprintf(stderr, "bench_world: could not write %s\n", keep.c_str());
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  lines.Print();
  std::printf("strongest_title_pct: %.2f\n", strongestTitlePct);
  margins.Print();
  events.Print();
  std::printf("seconds: %.1f\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return played && kept ? 0 : 1;
}
