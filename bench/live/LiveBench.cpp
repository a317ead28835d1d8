// Live matches played second by second between clubs of the generated
// world, on a copy of the master database, without screen or sound. Team 1
// is the computer's; team 0 is played by a stand-in that does for it what
// the computer does for team 1 and resumes every stop as the pause button
// does. Prints the time the engine took and the matches' averages per team
// and game, one "name: value" per line; then plays the same pairings again
// as the game plays them, each second written whole in its own transaction
// (PlayWholeSecond), and prints that time too, prefixed "whole_second_" (not
// with --keep).
//
//   bench_live [master database] [--keep FILE] [--manager [--division 1|2]] [--pairings]
//
// --keep FILE keeps the final database, with the last match's play-by-play
// (not with --pairings, which is refused with it).
// --manager plays the league matches of the six countries as a manager who
// watches them: each pairing twice, his side at home and then away, so that
// both sides field the same clubs; his side changes a player only when one
// cannot go on, with the first available bench player, and resumes every
// stop; the computer runs the other side. The first divisions are played, then
// the second ones (--division picks one), and the lines come per division and
// side, "a1_manager_", "a1_opponent_", "a2_manager_" and "a2_opponent_" first,
// with the fewest rebounds and the most blocks of a side in a game, the fewest
// players it used, its five most used players' and its starting centre's mean
// minutes, and per 40 minutes the rebounds, blocks and assists of its centres
// (role C) and point guards (role PM); and each division's points a side and
// game, named by country and division ("points_ita1", ..., "points_fra2").
// --pairings plays every league pairing of the six countries' two divisions,
// home and away, live with the computer's coach on both sides, then the same
// pairings in the quick simulation, and prints for each ("live_", "quick_")
// the winning margins, the weaker side's wins (its eight best players' mean
// Generale) by the gap between the sides, the highest-QT player's share of
// his side's field-goal attempts and the sides whose top scorer reached 35
// and 50; and for each division of the live games ("live_a1_", "live_a2_")
// the points, shooting and free throws a side.

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../BenchWorkingCopy.h"
#include "PairingTally.h"

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "match/LiveMatchEngine.h"
#include "match/LiveMatchState.h"
#include "match/LiveMatchView.h"
#include "match/MatchFixture.h"
#include "match/QuickSim.h"
#include "match/RecordLiveMatch.h"
#include "platform/KitClock.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "shell/gui/ClickSound.h"
#include "squad/Lineup.h"
#include "squad/RoleRatings.h"

namespace {

constexpr int kMatches = 400;
constexpr int kSeasonYear = 2002;
constexpr unsigned kSeed = 2002;
constexpr int kDaysBetweenMatches = 3;
constexpr int kTickLimit = 20000;  // a match that cannot go on is given up
constexpr uint32_t kVirtualClockSeconds = 1033430400;
constexpr int kCountries = 6;  // the leagues of Italy, Spain, Greece, Turkey, Germany and France
constexpr const char* kCountryNames[kCountries] = {"ita", "spa", "gre", "tur", "ger", "fra"};

std::vector<std::vector<std::string>> Select(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows;
}

double Ratio(double part, double whole) { return whole != 0 ? part / whole : 0; }

// Team 0's call-up: what the computer would field, its ten best healthy players.
void CallUpStandIn(int club) {
  AutoSelectLineup(club);
  DbExecute(
      "UPDATE Giocatori SET Scelto=-1 WHERE IdGiocatore IN (SELECT IdGiocatore FROM Giocatori WHERE "
      "IdSquadra=? AND IdGiocatore NOT IN (SELECT IdGiocatore FROM Infermeria WHERE Archiviato=0) ORDER BY "
      "Titolare DESC, Generale DESC, IdGiocatore LIMIT 10)",
      club);
}

void SetContext(int home, int away, MatchSideControl sides) {
  g_MatchTeams[0] = home;
  g_MatchTeams[1] = away;
  g_MatchSides = sides;
  g_MatchCompetition = 0;
  g_MatchRound = 0;
  g_MatchPhase = 0;
  g_MatchGroup = 0;
  for (int t = 0; t < kMatchTeams; ++t) {
    const auto rows =
        Select("SELECT Nome,IdCampionato FROM Squadre WHERE Id=" + std::to_string(g_MatchTeams[t]));
    std::snprintf(g_MatchTeamNames[t], sizeof g_MatchTeamNames[t], "%s",
                  rows.empty() ? "" : rows[0][0].c_str());
    g_MatchTeamFlag[t] = rows.empty() ? 0 : std::stoi(rows[0][1]);
  }
}

// Team 0's stand-in between two seconds: replaces an unavailable player at
// once, makes the periodic change when the computer makes its own, and
// resumes the match.
void StandIn(bool computerChanged) {
  for (int k = 0; k < kOnCourt; ++k) {
    if (g_MatchRatings[0][g_OnCourt[0][k]][RatingAvailable] == 0) MakeAiSubstitution(SidesTeam1Manager, k);
  }
  if (computerChanged) MakeAiSubstitution(SidesTeam1Manager, -1);
  if (!MatchTimerRunning() && !LiveMatchOver()) {
    StartMatchTimer();
    ComputeOnCourtModifiers();
  }
}

// The manager's side between two seconds: each unavailable player gives way
// to the first available bench player, as from the bench panel, and every
// stop is resumed as the pause button does.
void WatchingManager(int team) {
  for (int k = 0; k < kOnCourt; ++k) {
    if (g_MatchRatings[team][g_OnCourt[team][k]][RatingAvailable] != 0) continue;
    for (int b = 0; b < kOnCourt; ++b) {
      const int row = g_Bench[team][b];
      if (row < 0 || g_MatchRatings[team][row][RatingAvailable] == 0) continue;
      g_Bench[team][b] = g_OnCourt[team][k];
      g_OnCourt[team][k] = row;
      break;
    }
  }
  if (!MatchTimerRunning() && !LiveMatchOver()) {
    StartMatchTimer();
    ComputeOnCourtModifiers();
  }
}

// One played second: the engine's tick alone, inside the match's one
// transaction, or the game's whole second, one transaction each.
using PlaySecond = void (*)();

// Plays one match from its set-up to its end; false when it could not end.
bool PlayMatch(bool manager, PlaySecond second = LiveMatchTick) {
  {
    DbTransaction setUp;  // as the live screen sets the match up
    SetUpLiveMatch();
  }
  g_LiveMatchSetUp = true;
  // What the live screen's build does to the state.
  RefreshDefences(1);
  RefreshDefences(0);
  DrainEnergy();
  for (int ticks = 0; !LiveMatchOver(); ++ticks) {
    if (ticks > kTickLimit) return false;
    if (manager) {
      WatchingManager(g_MatchSides == SidesTeam0Manager ? 0 : 1);
      second();
      continue;
    }
    const int before = g_AiSubstitutionClock;
    StandIn(false);
    second();
    if (g_AiSubstitutionClock < before) StandIn(true);
  }
  return true;
}

// Rebounds, blocks and assists of the players of one role, and their minutes.
struct RoleTotals {
  double minutes = 0, rebounds = 0, blocks = 0, assists = 0;

  void Add(const MatchStatRow& row) {
    minutes += row[BoxMin];
    rebounds += row[BoxRD] + row[BoxRO];
    blocks += row[BoxST];
    assists += row[BoxAss];
  }
  double Per40(double count) const { return 40 * Ratio(count, minutes); }
};

// The box scores of one side (or of both) over the matches, and who played how long.
struct SideTotals {
  long games = 0;
  double totals[kMatchStatColumns] = {};
  int fewestRebounds = INT_MAX;
  int mostBlocks = 0;
  int fewestPlayers = INT_MAX;
  double topFiveMinutes = 0;  // the five most used players' mean, summed over the games
  double centreMinutes = 0;
  long played = 0;
  long wholeGame = 0;
  RoleTotals roles[kLastPlayerRole + 1];

  void Add(int team) {
    const MatchStatRow& box = g_MatchTeamTotals[team];
    for (int c = 0; c < kMatchStatColumns; ++c) totals[c] += box[c];
    fewestRebounds = std::min(fewestRebounds, box[BoxRD] + box[BoxRO]);
    mostBlocks = std::max(mostBlocks, box[BoxST]);
    centreMinutes += g_MatchStats[team][g_StartingFive[team][kOnCourt - 1]][BoxMin];
    int minutes[kMatchRosterRows];
    int players = 0;
    for (int i = 0; i < kMatchRosterRows; ++i) {
      const MatchStatRow& row = g_MatchStats[team][i];
      minutes[i] = row[BoxMin];
      players += minutes[i] > 0;
      wholeGame += minutes[i] >= g_MatchEndTime / 60;
      const int role = g_MatchRatings[team][i][RatingRuolo];
      if (role >= 1 && role <= kLastPlayerRole) roles[role].Add(row);
    }
    played += players;
    fewestPlayers = std::min(fewestPlayers, players);
    std::sort(minutes, minutes + kMatchRosterRows, [](int a, int b) { return a > b; });
    for (int i = 0; i < kOnCourt; ++i) topFiveMinutes += minutes[i] / double(kOnCourt);
    ++games;
  }
};

void PrintLine(const std::string& prefix, const char* name, double value) {
  std::printf("%s%s: %.2f\n", prefix.c_str(), name, value);
}

// The box-score lines of a side (or of both sides together).
void PrintBoxScore(const std::string& prefix, const double* totals, double teamGames) {
  PrintLine(prefix, "points", Ratio(totals[BoxPunti], teamGames));
  PrintLine(prefix, "fg2_pct", 100 * Ratio(totals[BoxT2F], totals[BoxT2T]));
  PrintLine(prefix, "fg3_pct", 100 * Ratio(totals[BoxT3F], totals[BoxT3T]));
  PrintLine(prefix, "ft_pct", 100 * Ratio(totals[BoxTLF], totals[BoxTLT]));
}

// Who played how long, and what the centres and the point guards did in their minutes.
void PrintRotation(const std::string& prefix, const SideTotals& side) {
  PrintLine(prefix, "starter_minutes", Ratio(side.topFiveMinutes, side.games));
  PrintLine(prefix, "centre_minutes", Ratio(side.centreMinutes, side.games));
  const RoleTotals& c = side.roles[kLastPlayerRole];
  const RoleTotals& pm = side.roles[kFirstPlayerRole];
  PrintLine(prefix, "rebounds_per40_C", c.Per40(c.rebounds));
  PrintLine(prefix, "rebounds_per40_PM", pm.Per40(pm.rebounds));
  PrintLine(prefix, "blocks_per40_C", c.Per40(c.blocks));
  PrintLine(prefix, "blocks_per40_PM", pm.Per40(pm.blocks));
  PrintLine(prefix, "assists_per40_PM", pm.Per40(pm.assists));
  PrintLine(prefix, "assists_per40_C", c.Per40(c.assists));
}

void PrintSide(const std::string& prefix, const SideTotals& side) {
  const double* totals = side.totals;
  const double games = side.games;
  PrintBoxScore(prefix, totals, games);
  PrintLine(prefix, "fta", Ratio(totals[BoxTLT], games));
  PrintLine(prefix, "rebounds", Ratio(totals[BoxRD] + totals[BoxRO], games));
  PrintLine(prefix, "assists", Ratio(totals[BoxAss], games));
  PrintLine(prefix, "steals", Ratio(totals[BoxRec], games));
  PrintLine(prefix, "turnovers", Ratio(totals[BoxPer], games));
  PrintLine(prefix, "blocks", Ratio(totals[BoxST], games));
  PrintLine(prefix, "fouls", Ratio(totals[BoxFalliF], games));
  PrintLine(prefix, "min_rebounds", side.fewestRebounds);
  PrintLine(prefix, "max_blocks", side.mostBlocks);
  PrintLine(prefix, "min_players", side.fewestPlayers);
  PrintRotation(prefix, side);
}

// The clubs that play each other: one league of every club, or the given
// division of each of the six countries.
std::vector<std::vector<int>> Leagues(int division) {
  std::vector<std::vector<int>> leagues;
  if (division == 0) {
    leagues.emplace_back();
    for (const auto& row : Select("SELECT Id FROM Squadre WHERE Id>0 ORDER BY Id"))
      leagues.back().push_back(std::stoi(row[0]));
    return leagues;
  }
  for (int country = 1; country <= kCountries; ++country) {
    leagues.emplace_back();
    for (const auto& row : Select("SELECT Id FROM Squadre WHERE IdCampionato=" + std::to_string(country) +
                                  " AND Girone=" + std::to_string(division) + " ORDER BY Id"))
      leagues.back().push_back(std::stoi(row[0]));
  }
  return leagues;
}

// A side's players and shots as the pairings' tally reads them, from its
// box-score rows and totals.
template <class Row, class Share>
PairingSide TallySide(const Row* rows, int players, const Row& totals, Share qt) {
  PairingSide side;
  side.players = std::min(players, PairingSide::kRows);
  for (int i = 0; i < side.players; ++i) {
    side.qt[i] = qt(i);
    side.attempts[i] = rows[i][BoxT2T] + rows[i][BoxT3T];
    side.points[i] = rows[i][BoxPunti];
  }
  const int columns[PairingSide::kShots][2] = {{BoxT2F, BoxT2T}, {BoxT3F, BoxT3T}, {BoxTLF, BoxTLT}};
  for (int k = 0; k < PairingSide::kShots; ++k) {
    side.made[k] = totals[columns[k][0]];
    side.tried[k] = totals[columns[k][1]];
  }
  return side;
}

PairingSide LiveSide(int team) {
  return TallySide(g_MatchStats[team], kMatchRosterRows, g_MatchTeamTotals[team],
                   [&](int i) { return g_MatchRatings[team][i][RatingQT]; });
}

// What the matches of one run add up to.
struct Run {
  long matches = 0;
  long logRows = 0;
  long overtimes = 0;
  long unfinished = 0;
  long gameSeconds = 0;
  std::chrono::steady_clock::duration busy{};
  SideTotals both, managerSide, opponentSide;
  double leaguePoints[kCountries] = {};  // both sides' points in each league's matches
  long leagueGames[kCountries] = {};     // and their team-games
  PairingTally managerSideShares;        // the watching manager's side alone
};

// Plays the bench's matches among the leagues' clubs, each league in turn:
// each match in one transaction, or with `wholeSeconds` as the game plays it,
// each second in its own (PlayWholeSecond). The last match's state is left
// for --keep when `keepLast` is set.
void PlayMatches(const std::vector<std::vector<int>>& leagues, bool manager, bool keepLast, Run& run,
                 bool wholeSeconds = false) {
  {
    DbTransaction transaction;
    for (const auto& league : leagues)
      for (int club : league) AutoSelectLineup(club);
  }
  // The watching manager plays each pairing twice, at home and then away,
  // so that his side and the computer's field the same clubs.
  const int plays = manager ? 2 : 1;
  for (int k = 0; k < plays * kMatches; ++k) {
    const int pairing = k / plays;
    const size_t league = pairing % leagues.size();
    const std::vector<int>& clubs = leagues[league];
    const int n = int(clubs.size());
    const int j = pairing / int(leagues.size());
    if (n < 2) continue;
    const int home = clubs[(2 * j) % n];
    const int away = clubs[(2 * j + 1 + (2 * j / n) * 2) % n];
    if (home == away) continue;
    DbExecute("UPDATE Infermeria SET Archiviato=-1 WHERE Archiviato=0 AND DataFine<=?", g_CurrentDate);
    const bool last = k == plays * kMatches - 1;
    {
      std::optional<DbTransaction> transaction;
      if (!wholeSeconds) transaction.emplace();
      const int managerTeam = manager ? k % 2 : 0;
      SetContext(home, away, managerTeam == 0 ? SidesTeam0Manager : SidesTeam1Manager);
      CallUpStandIn(g_MatchTeams[managerTeam]);
      const auto start = std::chrono::steady_clock::now();
      if (!PlayMatch(manager, wholeSeconds ? PlayWholeSecond : LiveMatchTick)) ++run.unfinished;
      SumTeamMatchStats();
      run.managerSide.Add(managerTeam);
      run.managerSideShares.AddSide(g_MatchTeamTotals[managerTeam][BoxPunti], LiveSide(managerTeam));
      run.opponentSide.Add(1 - managerTeam);
      for (int t = 0; t < kMatchTeams; ++t) run.both.Add(t);
      if (league < kCountries) {
        run.leaguePoints[league] += g_MatchTeamTotals[0][BoxPunti] + g_MatchTeamTotals[1][BoxPunti];
        run.leagueGames[league] += kMatchTeams;
      }
      run.logRows += g_MatchLogRecord.RecordCount();
      run.overtimes += (g_MatchEndTime - kRegulationEnd) / kOvertimeLength;
      run.gameSeconds += g_MatchClock;
      if (!(last && keepLast)) EndLiveMatch();
      run.busy += std::chrono::steady_clock::now() - start;
      DbExecute("UPDATE Giocatori SET Scelto=0 WHERE IdSquadra=?", g_MatchTeams[managerTeam]);
    }
    ++run.matches;
    g_CurrentDate += kDaysBetweenMatches;
  }
}

// How long the run's matches took, from set-up to end.
void PrintTimes(const std::string& prefix, const Run& run) {
  PrintLine(prefix, "seconds", std::chrono::duration<double>(run.busy).count());
  PrintLine(prefix, "ms_per_match",
            1000 * Ratio(std::chrono::duration<double>(run.busy).count(), run.matches));
  PrintLine(prefix, "us_per_game_second",
            1e6 * Ratio(std::chrono::duration<double>(run.busy).count(), run.gameSeconds));
}

void PrintRun(const std::string& prefix, const Run& run, bool manager) {
  std::printf("%smatches: %ld\n", prefix.c_str(), run.matches);
  PrintTimes(prefix, run);
  PrintLine(prefix, "log_rows_per_match", Ratio(run.logRows, run.matches));
  std::printf("%sovertimes: %ld\n", prefix.c_str(), run.overtimes);
  if (manager) {
    PrintSide(prefix + "manager_", run.managerSide);
    run.managerSideShares.PrintSides(prefix + "manager_");
    PrintSide(prefix + "opponent_", run.opponentSide);
  }
  const double* totals = run.both.totals;
  const double teamGames = run.both.games;
  PrintBoxScore(prefix, totals, teamGames);
  PrintLine(prefix, "rebounds", Ratio(totals[BoxRD] + totals[BoxRO], teamGames));
  PrintLine(prefix, "assists", Ratio(totals[BoxAss], teamGames));
  PrintLine(prefix, "assisted_pct", 100 * Ratio(totals[BoxAss], totals[BoxT2F] + totals[BoxT3F]));
  PrintLine(prefix, "turnovers", Ratio(totals[BoxPer], teamGames));
  PrintLine(prefix, "steals", Ratio(totals[BoxRec], teamGames));
  PrintLine(prefix, "blocks", Ratio(totals[BoxST], teamGames));
  PrintLine(prefix, "fouls", Ratio(totals[BoxFalliF], teamGames));
  PrintLine(prefix, "minutes_per_side", Ratio(run.both.totals[BoxMin], teamGames));
  PrintLine(prefix, "full_game_pct", 100 * Ratio(run.both.wholeGame, run.both.played));
  PrintRotation(prefix, run.both);
}

PairingSide QuickSide(const SimSide& sim) {
  return TallySide(sim.rows, sim.rostered, sim.totals, [&](int i) { return sim.roster[i].qt; });
}

// Every pairing of each of the six countries' two divisions, home and away:
// played live (both sides the computer's) or in the quick simulation.
// tally[0] counts every game, tally[1] and tally[2] those of each division.
// Returns the live games that could not end.
long PlayPairings(bool live, PairingTally tally[3]) {
  long unfinished = 0;
  for (int division = 1; division <= 2; ++division) {
    const auto leagues = Leagues(division);
    {
      DbTransaction transaction;
      for (const auto& league : leagues)
        for (int club : league) AutoSelectLineup(club);
    }
    for (const auto& clubs : leagues) {
      for (int home : clubs) {
        for (int away : clubs) {
          if (home == away) continue;
          DbTransaction transaction;
          DbExecute("UPDATE Infermeria SET Archiviato=-1 WHERE Archiviato=0 AND DataFine<=?", g_CurrentDate);
          const double strength[2] = {ClubStrength(home), ClubStrength(away)};
          int points[2];
          PairingSide sides[2];
          if (live) {
            SetContext(home, away, SidesTeam0Manager);
            CallUpStandIn(home);
            if (!PlayMatch(false)) ++unfinished;
            SumTeamMatchStats();
            for (int t = 0; t < kMatchTeams; ++t) {
              points[t] = g_MatchTeamTotals[t][BoxPunti];
              sides[t] = LiveSide(t);
            }
            EndLiveMatch();
            DbExecute("UPDATE Giocatori SET Scelto=0 WHERE IdSquadra=?", home);
          } else {
            SimSide sim[2];
            PlayComputerMatch(home, away, sim);
            for (int t = 0; t < kMatchTeams; ++t) {
              points[t] = sim[t].totals[BoxPunti];
              sides[t] = QuickSide(sim[t]);
            }
          }
          tally[0].AddGame(strength, points, sides);
          tally[division].AddGame(strength, points, sides);
          ++g_CurrentDate;
        }
      }
    }
  }
  return unfinished;
}

// The pairings mode: the live games, then the quick simulation's.
int RunPairings() {
  long unfinished = 0;
  for (const char* engine : {"live_", "quick_"}) {
    PairingTally tally[3];
    unfinished += PlayPairings(engine[0] == 'l', tally);
    tally[0].Print(engine);
    for (int d = 1; d <= 2; ++d) tally[d].PrintShooting(engine + std::string("a") + std::to_string(d) + "_");
  }
  return unfinished == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string master;
  std::string keep;
  bool manager = false;
  bool pairings = false;
  int division = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--manager") == 0) {
      manager = true;
    } else if (std::strcmp(argv[i], "--pairings") == 0) {
      pairings = true;
    } else if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc) {
      keep = argv[++i];
    } else if (std::strcmp(argv[i], "--division") == 0 && i + 1 < argc) {
      division = std::atoi(argv[++i]);
    } else {
      master = argv[i];
    }
  }
  if (division < 0 || division > 2) {
    std::fprintf(stderr, "bench_live: --division is 1 or 2\n");
    return 1;
  }
  if (pairings && !keep.empty()) {
    std::fprintf(stderr, "bench_live: --keep goes with the default run or --manager, not with --pairings\n");
    return 1;
  }
  const std::filesystem::path dir = OpenBenchWorkingCopy("bench_live", "live", master);
  if (dir.empty()) return 1;
  const std::string working = (dir / "tmp.rvk").string();

  KitUseVirtualClock(0, kVirtualClockSeconds);
  GameSrand(kSeed);
  g_SoundEffectsOn = 0;
  for (int& team : g_ManagerTeam) team = 0;
  g_SeasonYear = kSeasonYear;
  g_CurrentDate = DateSerialFromParts(5, 10, kSeasonYear);
  if (pairings) {
    const int status = RunPairings();
    DbCloseConnection();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return status;
  }

  // The watching manager plays his league: the first divisions, then the second ones.
  std::vector<int> divisions = {0};
  if (manager) divisions = division != 0 ? std::vector<int>{division} : std::vector<int>{1, 2};
  long unfinished = 0;
  for (size_t d = 0; d < divisions.size(); ++d) {
    const auto leagues = Leagues(divisions[d]);
    if (leagues.empty() || leagues[0].size() < 2) {
      std::fprintf(stderr, "bench_live: the world has no two clubs\n");
      return 1;
    }
    Run run;
    PlayMatches(leagues, manager, d + 1 == divisions.size() && !keep.empty(), run);
    std::string prefix;
    if (manager) {
      prefix = 'a';
      prefix += std::to_string(divisions[d]);
      prefix += '_';
    }
    PrintRun(prefix, run, manager);
    if (!manager && keep.empty()) {
      // The same pairings again, each second written whole as the game does.
      Run whole;
      PlayMatches(leagues, false, false, whole, true);
      PrintTimes("whole_second_", whole);
      unfinished += whole.unfinished;
    }
    for (int c = 0; c < kCountries && manager; ++c) {
      const std::string name = std::string("points_") + kCountryNames[c] + std::to_string(divisions[d]);
      PrintLine("", name.c_str(), Ratio(run.leaguePoints[c], run.leagueGames[c]));
    }
    unfinished += run.unfinished;
  }

  DbCloseConnection();
  if (!keep.empty() && !DbCopyDatabaseFile(working, keep)) {
    std::fprintf(stderr, "bench_live: could not write %s\n", keep.c_str());
    return 1;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return unfinished == 0 ? 0 : 1;
}
