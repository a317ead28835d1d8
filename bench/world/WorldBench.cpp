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
//   leader_points_max_S, leader_points_min_S, leader_assists_max_S,
//   leader_assists_min_S, leader_rebounds_max_S, leader_rebounds_min_S
//       the highest and the lowest of the six Serie A1 leaders' figure a
//       game in the league (20 games or more), and the same of the six
//       Serie A2 with _a2 after max or min (leader_rebounds_max_a2_S, ...)
// In late June of season S, before its rollover, over the games of every
// competition:
//   sides_S                 the sides' box scores
//   sides_rebounds_under16_S, sides_rebounds_under22_S   the sides that took
//       fewer than 16 rebounds, and fewer than 22
//   side_rebounds_fewest_S  the fewest rebounds of a side
//   player_games_rebounds_25plus_S, player_games_steals_10plus_S   the
//       games of a player with 25 rebounds or more, with 10 steals or more
//   player_game_rebounds_most_S, player_game_steals_most_S   the most of a
//       player in a game
// And over the run: box_score_event_faults, sides_rebounds_under16,
// sides_rebounds_under22, player_games_rebounds_25plus and
// player_games_steals_10plus, their sums; sides_rebounds_under22_pct, the
// per cent of the sides under 22; side_rebounds_fewest, the fewest;
// player_game_rebounds_most and player_game_steals_most, the most.
// And the run's wall-clock time, seconds.
//
//   bench_world [--seasons N] [--seed S] [master database] [--keep FILE]
//   (default: ten seasons, seed 1, the data folder's 001.rvk; --keep copies
//    the world's database after the last rollover to FILE)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "../BenchHandsOffTurn.h"
#include "../BenchWorkingCopy.h"
#include "WorldBench.h"

#include "db/GameDates.h"
#include "platform/KitClock.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr uint32_t kWallClockBase = 1025481600;  // 1 July 2002, plus the seed
constexpr int kBenchClub = 1;
constexpr int kDefaultSeasons = 10;
constexpr int kJune = 6;
constexpr int kLateJune = 20;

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
                                      "leader_rebounds_min",
                                      "leader_points_max_a2",
                                      "leader_points_min_a2",
                                      "leader_assists_max_a2",
                                      "leader_assists_min_a2",
                                      "leader_rebounds_max_a2",
                                      "leader_rebounds_min_a2"};

}  // namespace

double Number(const std::string& sql) {
  const BenchRows rows = BenchSelect(sql);
  return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0.0 : std::stod(rows[0][0]);
}

double Ratio(double part, double whole) { return whole != 0 ? part / whole : 0.0; }

void Lines::Print() const {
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

std::string AgeOn(double date) { return "CAST((" + std::to_string(date) + "-Nascita)/365 AS INTEGER)"; }

namespace {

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
    if (g_CurrentDate >= DateSerialFromParts(kLateJune, kJune, g_SeasonYear + 1)) {
      events->Measure(season);
      MeasureLeaders(lines, season);
    }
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
