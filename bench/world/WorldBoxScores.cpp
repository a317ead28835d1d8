// bench_world's box scores: the league games' figures per team and game,
// the roles' and the leaders', the margins' shape and the events of play.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "WorldBench.h"
#include "season/SeasonGlobals.h"
#include "squad/RoleRatings.h"

namespace {

// What the centres and the point guards did per 40 minutes on court in the
// season's league games so far.
void MeasureRoles(Lines* lines, int season) {
  // Keyed by role number, with the minutes first because per40 divides by v[0]. The query's column
  // order has to match these positions.
  std::map<int, std::vector<double>> roles;  // minutes, rebounds, blocks, assists
  for (const auto& r : BenchSelect("SELECT g.Ruolo, SUM(s.Min), SUM(s.RD+s.RO), SUM(s.ST), SUM(s.Ass) "
                                   "FROM Story s JOIN Giocatori g ON g.IdGiocatore=s.NumG "
                                   "WHERE s.Evento BETWEEN 1 AND 6 GROUP BY g.Ruolo")) {
    roles[std::stoi(r[0])] = {std::stod(r[1]), std::stod(r[2]), std::stod(r[3]), std::stod(r[4])};
  }
  // A role without box-score rows gets an empty vector from the map's operator[] and reads as 0.
  // Otherwise the season's totals are scaled: 900 rebounds in 3600 minutes give 40 * 900 / 3600 =
  // 10.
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

// The counters of a box-score line.
constexpr const char* kCounters[] = {"Punti", "TLF", "TLT", "T2F", "T2T", "T3F",    "T3T",    "RD",
                                     "RO",    "Per", "Rec", "Ass", "ST",  "FalliF", "FalliS", "Val"};

// The team line of the club `club` in the league game `c`.
std::string TeamLine(const std::string& alias, const std::string& club, const std::string& league) {
  // This is the ON condition of a join, so the query around it must name the calendar table `c`.
  // The line is tied to the game by club, league and round, as Story lines are in Faults.
  return alias + ".IdSq=" + club + " AND " + alias + ".Evento=" + league + " AND " + alias + ".Fase=1 AND " +
         alias + ".Giornata=c.Ngiornata AND " + alias + ".Totali=0";
}
// The faults of a side's box score: a score other than its team line's
// points, a line whose points are not its baskets', a team line other than
// the sum of its players' lines (1 when it has none).
std::string Faults(const std::string& team, const std::string& score) {
  // Builds one OR chain, so a team line that differs from its players' sums in several counters
  // still adds a single 1.
  std::string sums;
  for (const char* counter : kCounters)
    sums += std::string(sums.empty() ? "" : " OR ") + "SUM(p." + counter + ")<>" + team + "." + counter;
  const auto baskets = [](const std::string& line) {
    return "(" + line + ".Punti<>" + line + ".TLF+2*" + line + ".T2F+3*" + line + ".T3F)";
  };
  // SQLite comparisons yield 0 or 1, so the terms add up to a count. The brackets that baskets()
  // returns also serve as those of SUM, which counts the faulty player lines. Without player lines
  // the inner sum is NULL, and IFNULL makes it 1. A line of 80 points with 10 free throws, 20 twos
  // and 10 threes passes: 10+40+30=80.
  return "(" + team + ".Punti<>" + score + ")+" + baskets(team) + "+IFNULL((SELECT SUM" + baskets("p") +
         "+(" + sums + ") FROM Story p WHERE p.IdSq=" + team + ".IdSq AND p.Evento=" + team +
         ".Evento AND p.Fase=1 AND p.Giornata=" + team + ".Giornata),1)";
}

}  // namespace

bool TenthSeason(int season, int seasons) {
  // A run shorter than kBoxScoreEvery seasons still gets its opening and its last season.
  return season <= 1 || season % kBoxScoreEvery == 0 || season == seasons;
}

void MeasureBoxScores(Lines* lines, int season) {
  // A StorySq row here is one team in one game, so COUNT(*) is the number of team games, two for a
  // full game, and the means below are per side.
  const BenchRows sums = BenchSelect(
      "SELECT COUNT(*),SUM(Punti),SUM(T2F),SUM(T2T),SUM(T3F),SUM(T3T),SUM(TLF),SUM(TLT),SUM(RD)+SUM(RO),"
      "SUM(Ass),SUM(FalliF) FROM StorySq WHERE Totali=0 AND Evento BETWEEN 1 AND 6");
  // Over no rows SUM gives NULL, which arrives as an empty string that std::stod would throw on.
  const auto value = [&](int k) { return sums[0][k].empty() ? 0.0 : std::stod(sums[0][k]); };
  const double teamGames = value(0);
  // Before any league game is played nothing is set for the season, neither here nor by
  // MeasureRoles.
  if (teamGames == 0) return;
  lines->Set("points", season, Ratio(value(1), teamGames));
  // The shares come from the season's totals, not from a mean of the games' shares: 5 of 10 and 30
  // of 40 make 70, not 62.5.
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
    // The country indexes kLeagues below, so one outside the leagues has to be dropped first.
    if (country < 1 || country > kLeagueCount) continue;
    // r[1] is the division, so the line's name ends in the league's name and 1 or 2.
    lines->Set(std::string("points_") + kLeagues[country - 1].name + r[1], season, std::stod(r[2]));
  }
  MeasureRoles(lines, season);
}

void MeasureLeaders(Lines* lines, int season) {
  // The second member is SQL put in brackets by the query below. Rebounds need them: (200+100)/30
  // is 10 a game, while without them only the second term would be divided.
  const std::pair<const char*, const char*> stats[] = {
      {"points", "s.Punti"}, {"assists", "s.Ass"}, {"rebounds", "s.RD+s.RO"}};
  for (int division = 1; division <= 2; ++division) {
    const std::string suffix = division == 1 ? "" : "_a2";
    for (const auto& [name, figure] : stats) {
      // These fold the countries' leaders, so the max line is the best leader of any country and
      // the min line the weakest one.
      double most = 0, least = 0;
      for (int country = 1; country <= kLeagueCount; ++country) {
        // The floor on Partite keeps a player with one or two big games from leading on his
        // average.
        const double leader =
            Number(std::string("SELECT MAX(1.0*(") + figure +
                   ")/s.Partite) FROM StatCampionato s JOIN Squadre q ON q.Id=s.IdSq "
                   "WHERE q.Girone=" +
                   std::to_string(division) + " AND q.IdCampionato=" + std::to_string(country) +
                   " AND s.Anno=" + std::to_string(g_SeasonYear) +
                   " AND s.Partite>=" + std::to_string(kEnoughGames));
        most = std::max(most, leader);
        // The first country sets the minimum. Starting the comparison from 0 would leave it at 0.
        least = country == 1 ? leader : std::min(least, leader);
      }
      lines->Set(std::string("leader_") + name + "_max" + suffix, season, most);
      lines->Set(std::string("leader_") + name + "_min" + suffix, season, least);
    }
  }
}

void MarginShape::Read() {
  for (int k = 0; k < kLeagueCount; ++k) {
    const std::string league = std::to_string(k + 1);
    // The query starts at the earlier of the two divisions' last read rounds, so that repeated
    // calls in a season need not go through the whole calendar. It includes that round, which may
    // have been half played at the last call.
    for (const auto& r : BenchSelect(
             "SELECT c.rowid, c.Girone, c.Ngiornata, c.PtCasa, c.PtFuori, h.T2T+h.T3T, a.T2T+a.T3T, " +
             Faults("h", "c.PtCasa") + "+" + Faults("a", "c.PtFuori") + " FROM " + kLeagues[k].calendar +
             " c JOIN StorySq h ON " + TeamLine("h", "c.Casa", league) + " JOIN StorySq a ON " +
             TeamLine("a", "c.Fuori", league) +
             " WHERE c.Fase=1 AND c.Girone IN (1,2) AND c.PtCasa+c.PtFuori>0 AND c.Ngiornata>=" +
             std::to_string(std::min(lastDay_[k][0], lastDay_[k][1])))) {
      // Games of a round read before come back here and are dropped. The league is part of the key
      // because a rowid is unique only within its own table.
      if (!seen_.insert({k, std::stol(r[0])}).second) continue;
      int& last = lastDay_[k][std::stoi(r[1]) - 1];
      last = std::max(last, std::stoi(r[2]));
      // A NULL among the compared figures makes the whole expression NULL, and that counts as one
      // fault. Level games are checked too, since they are skipped only afterwards.
      faults_ += r[7].empty() ? 1 : std::stoi(r[7]);
      const int margin = std::stoi(r[3]) - std::stoi(r[4]);
      if (margin == 0) continue;
      ++decided_;
      homeWins_ += margin > 0;
      const int won = std::abs(margin);
      // A margin above kMarginBins still counts as decided, so the printed shares can add up to
      // less than 100.
      if (won <= kMarginBins) {
        ++bins_[won - 1];
        ++(margin > 0 ? homeBins_ : awayBins_)[won - 1];
      }
      // The loser's shots from the field minus the winner's: a home win with 60 attempts against
      // 66 gives 6.
      const int fgaGap = margin > 0 ? std::stoi(r[6]) - std::stoi(r[5]) : std::stoi(r[5]) - std::stoi(r[6]);
      // upper_bound finds the first start above the margin, and the band is the one before it.
      // With starts of 1, 6 and 11, a margin of 6 gives 2 - 1 = 1. The starts must ascend and the
      // first be at most 1, or the index would be -1.
      const int band =
          int(std::upper_bound(kBandStarts.begin(), kBandStarts.end(), won) - kBandStarts.begin()) - 1;
      fgaGaps_[band] += fgaGap;
      ++bandGames_[band];
    }
  }
}

void MarginShape::NewSeason() {
  // Call this before the first Read of a new season. Old last rounds would shut out the new
  // season's early games, and old keys any game whose rowid comes again. The counts stay, as Print
  // reports on the whole run.
  seen_.clear();
  for (auto& days : lastDay_) days[0] = days[1] = 0;
}

void MarginShape::Print() const {
  for (int n = 1; n <= kMarginBins; ++n)
    std::printf("margin_share_%d: %.2f\n", n, 100 * Ratio(bins_[n - 1], decided_));
  for (size_t b = 0; b < kBandStarts.size(); ++b) {
    const double gap = Ratio(fgaGaps_[b], bandGames_[b]);
    // A band ends one below the next one's start. The last has no upper end, so its name carries
    // its start alone.
    if (b + 1 < kBandStarts.size())
      std::printf("loser_fga_gap_%d_%d: %.2f\n", kBandStarts[b], kBandStarts[b + 1] - 1, gap);
    else
      std::printf("loser_fga_gap_%d: %.2f\n", kBandStarts[b], gap);
  }
  std::printf("home_wins_pct: %.2f\n", 100 * Ratio(homeWins_, decided_));
  // Margin n sits in bin n - 1, and Read fills bins up to kMarginBins, so kLastEvenMargin must not
  // go beyond that.
  for (int n = kFirstEvenMargin; n <= kLastEvenMargin; n += 2)
    std::printf("home_wins_by_%d: %d\naway_wins_by_%d: %d\n", n, homeBins_[n - 1], n, awayBins_[n - 1]);
  std::printf("box_score_faults: %d\n", faults_);
}
void CounterEvents::Measure(int season) {
  // The parts store their values by line name and season, so measuring a season again replaces its
  // figures rather than adding to them.
  MeasureSpread(season);
  MeasureFaults(season);
  MeasureTails(season);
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

void CounterEvents::Print() const {
  for (const auto& [name, seasons] : lines_) {
    for (const auto& [season, value] : seasons) std::printf("%s_%d: %.2f\n", name.c_str(), season, value);
  }
  // A line over the run: its seasons' values folded by `fold`, the first's on.
  const auto over = [&](const char* name, auto fold) {
    // A line that was never measured folds to 0.
    const auto found = lines_.find(name);
    if (found == lines_.end() || found->second.empty()) return 0.0;
    // Starting from the first season's value rather than from 0 lets the same fold serve for a
    // minimum.
    double run = found->second.begin()->second;
    for (auto s = std::next(found->second.begin()); s != found->second.end(); ++s) run = fold(run, s->second);
    return run;
  };
  const auto sum = [](double a, double b) { return a + b; };
  for (const char* name : {"box_score_event_faults", "sides_rebounds_under16", "sides_rebounds_under22",
                           "player_games_rebounds_25plus", "player_games_steals_10plus"})
    std::printf("%s: %d\n", name, int(over(name, sum)));
  // Divides the run's totals, so a season with more games weighs more than it would in a mean of
  // yearly shares.
  std::printf("sides_rebounds_under22_pct: %.3f\n",
              100 * Ratio(over("sides_rebounds_under22", sum), over("sides", sum)));
  std::printf("side_rebounds_fewest: %d\n",
              int(over("side_rebounds_fewest", [](double a, double b) { return std::min(a, b); })));
  for (const char* name : {"player_game_rebounds_most", "player_game_steals_most"})
    std::printf("%s: %d\n", name, int(over(name, [](double a, double b) { return std::max(a, b); })));
}

void CounterEvents::MeasureTails(int season) {
  // Evento>0 takes in more than the league games 1 to 6 used by the other queries. The limits come
  // from constants, but the line names spell them as figures: a changed constant needs new names
  // here and in Print.
  const BenchRows sides =
      BenchSelect("SELECT COUNT(*), SUM(RD+RO<" + std::to_string(kFewRebounds) + "), SUM(RD+RO<" +
                  std::to_string(kFewerRebounds) + "), MIN(RD+RO) FROM StorySq WHERE Totali=0 AND Evento>0");
  const BenchRows players = BenchSelect("SELECT SUM(RD+RO>=" + std::to_string(kManyGameRebounds) +
                                        "), SUM(Rec>=" + std::to_string(kManyGameSteals) +
                                        "), MAX(RD+RO), MAX(Rec) FROM Story WHERE Evento>0");
  // COUNT gives 0 over no rows, but SUM, MIN and MAX give NULL, which is read as 0.
  const auto value = [](const BenchRows& rows, int k) {
    return rows.empty() || rows[0][k].empty() ? 0.0 : std::stod(rows[0][k]);
  };
  lines_["sides"][season] = value(sides, 0);
  lines_["sides_rebounds_under22"][season] = value(sides, 1);
  lines_["sides_rebounds_under16"][season] = value(sides, 2);
  lines_["side_rebounds_fewest"][season] = value(sides, 3);
  lines_["player_games_rebounds_25plus"][season] = value(players, 0);
  lines_["player_games_steals_10plus"][season] = value(players, 1);
  lines_["player_game_rebounds_most"][season] = value(players, 2);
  lines_["player_game_steals_most"][season] = value(players, 3);
}

void CounterEvents::MeasureSpread(int season) {
  double reboundSds = 0, assistSds = 0;
  int rebounders = 0, passers = 0;
  // The sample deviation from running sums. Games of 4, 6 and 8 give n=3, sum 18 and squares 116:
  // (116 - 108) / 2 = 4, so 2. Rounding can push the difference just below 0, hence the max. It
  // needs n above 1, which rests on kEnoughGames.
  const auto sd = [](double n, double sum, double squares) {
    return std::sqrt(std::max(0.0, (squares - sum * sum / n) / (n - 1)));
  };
  for (const auto& r :
       BenchSelect("SELECT COUNT(*), SUM(RD+RO), SUM((RD+RO)*(RD+RO)), SUM(Ass), SUM(Ass*Ass) "
                   "FROM Story WHERE Evento BETWEEN 1 AND 6 AND Min>0 GROUP BY NumG HAVING "
                   "COUNT(*)>=" +
                   std::to_string(kEnoughGames))) {
    const double n = std::stod(r[0]);
    // Compares the total with the average asked for times the games. A player who passes both
    // tests counts in both groups.
    if (std::stod(r[1]) >= kManyRebounds * n) {
      reboundSds += sd(n, std::stod(r[1]), std::stod(r[2]));
      ++rebounders;
    }
    if (std::stod(r[3]) >= kManyAssists * n) {
      assistSds += sd(n, std::stod(r[3]), std::stod(r[4]));
      ++passers;
    }
  }
  // The mean of the players' own deviations, so differences between one player's level and
  // another's do not enter.
  lines_["rebound_game_sd"][season] = Ratio(reboundSds, rebounders);
  lines_["assist_game_sd"][season] = Ratio(assistSds, passers);
}

void CounterEvents::MeasureFaults(int season) {
  // A side is at fault if the rebounds off the other's misses outnumber those misses, its steals
  // exceed the other's turnovers, or its assists exceed its own baskets. With 35 misses, 25
  // defensive and 11 offensive rebounds make 36, a fault. The OR caps a side at 1, so a game adds
  // at most 2.
  const auto over = [](const std::string& side, const std::string& other) {
    return "((" + side + ".RD+" + other + ".RO>" + other + ".T2T-" + other + ".T2F+" + other + ".T3T-" +
           other + ".T3F+" + other + ".TLT-" + other + ".TLF) OR " + side + ".Rec>" + other + ".Per OR " +
           side + ".Ass>" + side + ".T2F+" + side + ".T3F)";
  };
  // Unlike TeamLine, this takes the phase from the game, so the check is not confined to phase 1.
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
