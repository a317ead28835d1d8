// Live matches played second by second between clubs of the generated
// world, on a copy of the master database, without screen or sound. Team 1
// is the computer's; team 0 is played by a stand-in that does for it what
// the computer does for team 1 and resumes every stop as the pause button
// does. Prints the time the engine took and the matches' averages per team
// and game, one "name: value" per line.
//
//   bench_live [master database] [--keep FILE] [--manager]
//
// --keep FILE keeps the final database, with the last match's play-by-play.
// --manager plays the first division's matches as a manager who watches them: his side (home
// and away in turn) changes a player only when one cannot go on, with the
// first available bench player, and resumes every stop; the computer runs the
// other side. The lines then come per side, "manager_" and "opponent_" first,
// with the fewest rebounds and the most blocks of a side in a game, the
// computer's starting centre's mean minutes and the fewest players it used.

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../BenchWorkingCopy.h"

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "match/LiveMatchEngine.h"
#include "match/LiveMatchState.h"
#include "match/LiveMatchView.h"
#include "match/MatchFixture.h"
#include "match/RecordLiveMatch.h"
#include "platform/KitClock.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "shell/gui/ClickSound.h"
#include "squad/Lineup.h"

namespace {

constexpr int kMatches = 400;
constexpr int kSeasonYear = 2002;
constexpr unsigned kSeed = 2002;
constexpr int kDaysBetweenMatches = 3;
constexpr int kTickLimit = 20000;  // a match that cannot go on is given up
constexpr uint32_t kVirtualClockSeconds = 1033430400;

std::vector<std::vector<std::string>> Select(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows;
}

double Ratio(double part, double whole) { return whole != 0 ? part / whole : 0; }

// Who played how long: the sides' minutes, their five most used players'
// minutes, and the players on court for the whole game among those who played.
struct Rotation {
  long sides = 0;
  double minutes = 0;
  double topFive = 0;
  long played = 0;
  long wholeGame = 0;

  void Add() {
    const int gameMinutes = g_MatchEndTime / 60;
    for (int t = 0; t < kMatchTeams; ++t) {
      int minutes[kMatchRosterRows];
      for (int i = 0; i < kMatchRosterRows; ++i) {
        minutes[i] = g_MatchStats[t][i][BoxMin];
        this->minutes += minutes[i];
        if (minutes[i] > 0) ++played;
        if (minutes[i] >= gameMinutes) ++wholeGame;
      }
      std::sort(minutes, minutes + kMatchRosterRows, [](int a, int b) { return a > b; });
      for (int i = 0; i < kOnCourt; ++i) topFive += minutes[i] / double(kOnCourt);
      ++sides;
    }
  }
};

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

// Plays one match from its set-up to its end; false when it could not end.
bool PlayMatch(bool manager) {
  SetUpLiveMatch();
  g_LiveMatchSetUp = true;
  // What the live screen's build does to the state.
  RefreshDefences(1);
  RefreshDefences(0);
  DrainEnergy();
  for (int ticks = 0; !LiveMatchOver(); ++ticks) {
    if (ticks > kTickLimit) return false;
    if (manager) {
      WatchingManager(g_MatchSides == SidesTeam0Manager ? 0 : 1);
      LiveMatchTick();
      continue;
    }
    const int before = g_AiSubstitutionClock;
    StandIn(false);
    LiveMatchTick();
    if (g_AiSubstitutionClock < before) StandIn(true);
  }
  return true;
}

// One side's box scores over the matches.
struct SideTotals {
  long games = 0;
  double totals[kMatchStatColumns] = {};
  int fewestRebounds = INT_MAX;
  int mostBlocks = 0;
  double centreMinutes = 0;
  int fewestPlayers = INT_MAX;

  void Add(int team) {
    const MatchStatRow& box = g_MatchTeamTotals[team];
    for (int c = 0; c < kMatchStatColumns; ++c) totals[c] += box[c];
    fewestRebounds = std::min(fewestRebounds, box[BoxRD] + box[BoxRO]);
    mostBlocks = std::max(mostBlocks, box[BoxST]);
    centreMinutes += g_MatchStats[team][g_StartingFive[team][kOnCourt - 1]][BoxMin];
    int players = 0;
    for (int i = 0; i < kMatchRosterRows; ++i) players += g_MatchStats[team][i][BoxMin] > 0;
    fewestPlayers = std::min(fewestPlayers, players);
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
}

}  // namespace

int main(int argc, char** argv) {
  std::string master;
  std::string keep;
  bool manager = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--manager") == 0) {
      manager = true;
    } else if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc) {
      keep = argv[++i];
    } else {
      master = argv[i];
    }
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
  std::vector<int> clubs;
  {
    DbTransaction transaction;
    // The watching manager plays his league: the first division's clubs.
    const char* league = manager ? " AND IdCampionato=1 AND Girone=1" : "";
    for (const auto& row :
         Select(std::string("SELECT Id FROM Squadre WHERE Id>0") + league + " ORDER BY Id")) {
      clubs.push_back(std::stoi(row[0]));
      AutoSelectLineup(clubs.back());
    }
  }
  if (clubs.size() < 2) {
    std::fprintf(stderr, "bench_live: the world has no two clubs\n");
    return 1;
  }

  long matches = 0;
  long logRows = 0;
  long overtimes = 0;
  long unfinished = 0;
  Rotation rotation;
  SideTotals managerSide;
  SideTotals opponentSide;
  double totals[kMatchStatColumns] = {};
  std::chrono::steady_clock::duration busy{};
  const int n = int(clubs.size());
  for (int k = 0; k < kMatches; ++k) {
    const int home = clubs[(2 * k) % n];
    const int away = clubs[(2 * k + 1 + (2 * k / n) * 2) % n];
    if (home == away) continue;
    DbExecute("UPDATE Infermeria SET Archiviato=-1 WHERE Archiviato=0 AND DataFine<=?", g_CurrentDate);
    const bool last = k == kMatches - 1;
    {
      DbTransaction transaction;
      // The watching manager plays at home and away in turn.
      const int managerTeam = manager ? k % 2 : 0;
      SetContext(home, away, managerTeam == 0 ? SidesTeam0Manager : SidesTeam1Manager);
      CallUpStandIn(g_MatchTeams[managerTeam]);
      const auto start = std::chrono::steady_clock::now();
      if (!PlayMatch(manager)) ++unfinished;
      SumTeamMatchStats();
      managerSide.Add(managerTeam);
      opponentSide.Add(1 - managerTeam);
      rotation.Add();
      logRows += g_MatchLogRecord.RecordCount();
      overtimes += (g_MatchEndTime - kRegulationEnd) / kOvertimeLength;
      for (int t = 0; t < kMatchTeams; ++t) {
        for (int c = 0; c < kMatchStatColumns; ++c) totals[c] += g_MatchTeamTotals[t][c];
      }
      if (!(last && !keep.empty())) EndLiveMatch();
      busy += std::chrono::steady_clock::now() - start;
      DbExecute("UPDATE Giocatori SET Scelto=0 WHERE IdSquadra=?", g_MatchTeams[managerTeam]);
    }
    ++matches;
    g_CurrentDate += kDaysBetweenMatches;
  }
  const double seconds = std::chrono::duration<double>(busy).count();
  const double teamGames = 2.0 * matches;
  std::printf("matches: %ld\n", matches);
  std::printf("seconds: %.3f\n", seconds);
  std::printf("ms_per_match: %.3f\n", 1000 * Ratio(seconds, matches));
  std::printf("log_rows_per_match: %.1f\n", Ratio(logRows, matches));
  std::printf("overtimes: %ld\n", overtimes);
  if (manager) {
    PrintSide("manager_", managerSide);
    PrintSide("opponent_", opponentSide);
    PrintLine("opponent_", "centre_minutes", Ratio(opponentSide.centreMinutes, opponentSide.games));
    PrintLine("opponent_", "min_players", opponentSide.fewestPlayers);
  }
  PrintBoxScore("", totals, teamGames);
  std::printf("rebounds: %.2f\n", Ratio(totals[BoxRD] + totals[BoxRO], teamGames));
  std::printf("assists: %.2f\n", Ratio(totals[BoxAss], teamGames));
  std::printf("assisted_pct: %.2f\n", 100 * Ratio(totals[BoxAss], totals[BoxT2F] + totals[BoxT3F]));
  std::printf("turnovers: %.2f\n", Ratio(totals[BoxPer], teamGames));
  std::printf("steals: %.2f\n", Ratio(totals[BoxRec], teamGames));
  std::printf("blocks: %.2f\n", Ratio(totals[BoxST], teamGames));
  std::printf("fouls: %.2f\n", Ratio(totals[BoxFalliF], teamGames));
  std::printf("minutes_per_side: %.2f\n", Ratio(rotation.minutes, rotation.sides));
  std::printf("starter_minutes: %.2f\n", Ratio(rotation.topFive, rotation.sides));
  std::printf("full_game_pct: %.2f\n", 100 * Ratio(rotation.wholeGame, rotation.played));

  DbCloseConnection();
  if (!keep.empty() && !DbCopyDatabaseFile(working, keep)) {
    std::fprintf(stderr, "bench_live: could not write %s\n", keep.c_str());
    return 1;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return unfinished == 0 ? 0 : 1;
}
