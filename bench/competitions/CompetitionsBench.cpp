// A whole season of every club competition, run day by day as the day loop
// runs its matches: today's matchdays, today's phase starts, the next day,
// the injuries that end by it. On a copy of the master database with no
// manager's club, the virtual clock and a pinned seed, from 01-07-2002 (the
// career start) to 30-06-2003. Prints the time taken and the season's checks,
// one "name: value" per line.
//
// With --seasons N it plays N seasons, each followed by the 1 July rollover
// as the day loop runs it (the season year raised, StartNewSeason, the new
// yearly accounts: C2's daily finances open them under --jobs) and its
// checks: the time it took, the league divisions not at their size, the
// clubs of each European cup and the players retired. A season's lines are
// taken on 1 July before its rollover.
//
//   bench_competitions [master database] [--keep FILE] [--jobs] [--seasons N]
//     (default: the data folder's 001.rvk and one season without rollover;
//      --keep leaves the final database at FILE; --jobs runs the rest of the
//      day loop's day too: the clubs', the finances' and the boards' jobs,
//      with a manager without a club, see SeasonJobs.h)

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../BenchWorkingCopy.h"

#include "club/CoachCareer.h"
#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "finance/FinanceLedger.h"
#include "finance/FinanceSetup.h"
#include "platform/KitClock.h"
#include "season/Brackets.h"
#include "season/Qualification.h"
#include "season/RoundRobin.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonRollover.h"
#include "season/SeasonSql.h"
#include "season/SettleRound.h"
#include "season/TodaysRounds.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "squad/InjuryRecovery.h"
#include "squad/Lineup.h"
#include "SeasonJobs.h"

namespace {

constexpr int kSeasonYear = 2002;
constexpr int kDaysPerCall = 7;  // the day loop's days per call, one transaction each
constexpr int kLastCompetition = 14;
constexpr uint32_t kVirtualClockSeconds = 1033430400;  // a fixed wall clock: the same season every run
constexpr int kMostSeasons = 20;

std::vector<std::vector<std::string>> Select(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows;
}

long Count(const std::string& sql) {
  const auto rows = Select(sql);
  return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0 : std::stol(rows[0][0]);
}

// The career start as the new career opens the season.
void OpenSeason() {
  DbTransaction transaction;
  InitClubFinances();
  DbExecute("INSERT INTO Albo (Anno) VALUES (?)", kSeasonYear);
  for (const auto& row : Select("SELECT Id FROM Squadre WHERE Id>0 ORDER BY Id"))
    AutoSelectLineup(std::stoi(row[0]));
  CreateRoundRobin(13, 1, 1);
  CreateRoundRobin(14, 1, 1);
}

long PlayedMatches() {
  long matches = 0;
  for (int competition = 1; competition <= kLastCompetition; ++competition) {
    matches += Count("SELECT COUNT(*) FROM " + CalendarTable(competition) + " WHERE PtCasa<>0 OR PtFuori<>0");
  }
  return matches;
}

// Phase starts of the season whose phase got no fixture.
long RefusedPhases(double scheduled) {
  long refused = 0;
  for (const auto& row : Select("SELECT Competizione,Fase,Girone FROM Impegni WHERE Giornata<=0 AND Data<" +
                                std::to_string(g_CurrentDate) + " AND Data<>" + std::to_string(scheduled))) {
    const int competition = std::stoi(row[0]);
    std::string where = " WHERE Fase=" + row[1];
    if (IsLeague(competition)) where += " AND Girone=" + row[2];
    if (Count("SELECT COUNT(*) FROM " + CalendarTable(competition) + where) == 0) ++refused;
  }
  return refused;
}

// Group standings rows whose games, points, points scored or conceded
// differ from the played fixtures of their phase.
long StandingsErrors() {
  long errors = 0;
  for (int competition = 1; competition <= kLastCompetition; ++competition) {
    if (IsNationalCup(competition)) continue;
    const std::string cal = CalendarTable(competition);
    const std::string phase = IsLeague(competition) ? "1" : "s.Fase";
    const std::string games =
        " FROM " + cal + " c WHERE c.Fase=" + phase +
        " AND (c.PtCasa<>0 OR c.PtFuori<>0) AND (c.Casa=s.NSquadra OR c.Fuori=s.NSquadra)";
    errors += Count(
        "SELECT COUNT(*) FROM " + StandingsTable(competition) + " s WHERE s.Giocate<>(SELECT COUNT(*)" +
        games +
        ") OR s.Punti<>(SELECT COALESCE(SUM(CASE WHEN (c.Casa=s.NSquadra AND c.PtCasa>c.PtFuori) OR "
        "(c.Fuori=s.NSquadra AND c.PtFuori>c.PtCasa) THEN 2 ELSE 0 END),0)" +
        games +
        ") OR s.Pf<>(SELECT COALESCE(SUM(CASE WHEN c.Casa=s.NSquadra THEN c.PtCasa ELSE c.PtFuori END),0)" +
        games +
        ") OR s.Ps<>(SELECT COALESCE(SUM(CASE WHEN c.Casa=s.NSquadra THEN c.PtFuori ELSE c.PtCasa END),0)" +
        games + ")");
  }
  return errors;
}

// Knock-out series with no winner.
long UndecidedSeries() {
  long undecided = 0;
  for (int competition = 1; competition <= kLastCompetition; ++competition) {
    for (const auto& row : Select("SELECT DISTINCT Fase,Girone,Griglia FROM " + CalendarTable(competition) +
                                  " ORDER BY Fase,Girone,Griglia")) {
      const int phase = std::stoi(row[0]);
      if (IsGroupPhase(competition, phase)) continue;
      if (SeriesWinner(competition, phase, std::stoi(row[2]), std::stoi(row[1]), false) <= 0) ++undecided;
    }
  }
  return undecided;
}

long Titles(int seasonYear) {
  const auto rows = Select(
      "SELECT "
      "CampITA,CampSPA,CampGRE,CampTUR,CampGER,CampFRA,CoppaNazITA,CoppaNazSPA,CoppaNazGRE,CoppaNazTUR,"
      "CoppaNazGER,CoppaNazFRA,CoppaEuro,CoppaSupro FROM Albo WHERE Anno=" +
      std::to_string(seasonYear));
  long titles = 0;
  if (!rows.empty()) {
    for (const std::string& v : rows[0]) titles += !v.empty() && v != "0";
  }
  return titles;
}

// The season's checks (with --jobs, the jobs' lines too). True when the
// season is sound.
bool ReportSeason(int seasonYear, double scheduled, double seconds, bool jobs,
                  const SeasonJobTimes& jobTimes) {
  // Every phase-start row of a day passed but the scheduling day's was started.
  const long phaseStarts = Count("SELECT COUNT(*) FROM Impegni WHERE Giornata<=0 AND Data<" +
                                 std::to_string(g_CurrentDate) + " AND Data<>" + std::to_string(scheduled));
  const long matches = PlayedMatches();
  const long refusals = RefusedPhases(scheduled);
  const long standingsErrors = StandingsErrors();
  const long undecided = UndecidedSeries();
  const long titles = Titles(seasonYear);
  std::printf("matches: %ld\n", matches);
  std::printf("seconds: %.3f\n", seconds);
  std::printf("matches_per_second: %.0f\n", seconds > 0 ? matches / seconds : 0.0);
  std::printf("phase_starts: %ld\n", phaseStarts);
  std::printf("phase_refusals: %ld\n", refusals);
  std::printf("standings_errors: %ld\n", standingsErrors);
  std::printf("undecided_series: %ld\n", undecided);
  std::printf("titles: %ld\n", titles);
  const bool jobsSound = !jobs || PrintSeasonJobLines(jobTimes);
  return refusals == 0 && standingsErrors == 0 && undecided == 0 && titles == kLastCompetition && jobsSound;
}

// League divisions 1 and 2 whose number of clubs is not their format's.
long DivisionErrors() {
  long errors = 0;
  for (int league = 1; league <= 6; ++league) {
    for (int girone = 1; girone <= 2; ++girone) {
      const long clubs = Count("SELECT COUNT(*) FROM Squadre WHERE IdCampionato=" + std::to_string(league) +
                               " AND Girone=" + std::to_string(girone));
      if (clubs != CompetitionFormat(FormatTeams, league, 1, girone)) ++errors;
    }
  }
  return errors;
}

long RetiredRows() { return Count("SELECT COUNT(*) FROM Giocatori WHERE Descrizione='RITIRATO'"); }

// The 1 July rollover as the day loop runs it, once the date has reached
// 1 July: the new season's year, the rollover, and the new yearly accounts
// unless the day's finances (--jobs) open them.
bool RollSeasonOver(bool openAccounts) {
  const long retiredBefore = RetiredRows();
  const auto start = std::chrono::steady_clock::now();
  g_SeasonYear += 1;
  StartNewSeason();
  if (openAccounts) OpenFinancePeriodRows(false, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const long divisionErrors = DivisionErrors();
  const long coppa = Count("SELECT COUNT(*) FROM Squadre WHERE Coppe=13");
  const long superLega = Count("SELECT COUNT(*) FROM Squadre WHERE Coppe=14");
  std::printf("rollover_seconds: %.3f\n", seconds);
  std::printf("division_errors: %ld\n", divisionErrors);
  std::printf("euro_entries: %ld %ld\n", coppa, superLega);
  std::printf("retired: %ld\n", RetiredRows() - retiredBefore);
  const long places = CompetitionFormat(FormatGroups, 13, 1, 1) * CompetitionFormat(FormatTeams, 13, 1, 1);
  return divisionErrors == 0 && coppa == places && superLega == places;
}

}  // namespace

int main(int argc, char** argv) {
  std::string master;
  std::string keep;
  bool jobs = false;
  int seasons = 0;  // 0: one season without rollover
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc) {
      keep = argv[++i];
    } else if (std::strcmp(argv[i], "--jobs") == 0) {
      jobs = true;
    } else if (std::strcmp(argv[i], "--seasons") == 0 && i + 1 < argc) {
      seasons = std::atoi(argv[++i]);
      if (seasons < 1 || seasons > kMostSeasons) {
        std::fprintf(stderr, "bench_competitions: --seasons takes 1 to %d\n", kMostSeasons);
        return 2;
      }
    } else if (master.empty() && argv[i][0] != '-') {
      master = argv[i];
    } else {
      std::fprintf(stderr,
                   "usage: bench_competitions [master database] [--keep FILE] [--jobs] [--seasons N]\n");
      return 2;
    }
  }
  const std::filesystem::path dir = OpenBenchWorkingCopy("bench_competitions", "competitions", master);
  if (dir.empty()) return 1;
  const std::string working = (dir / "tmp.rvk").string();

  KitUseVirtualClock(0, kVirtualClockSeconds);
  GameSrand(kSeasonYear);
  for (int& team : g_ManagerTeam) team = 0;
  for (int& league : g_ManagerLeague) league = 0;
  for (int& group : g_ManagerGroup) group = 0;
  g_SeasonYear = kSeasonYear;
  g_CurrentDate = DateSerialFromParts(1, 7, kSeasonYear);
  ResetQualificationCache();
  OpenSeason();
  if (jobs) StartSeasonJobs();
  bool sound = true;
  for (int season = 0; season < std::max(seasons, 1); ++season) {
    const int seasonYear = g_SeasonYear;
    const double scheduled = SeasonStartDate(g_CurrentDate) - 22;
    const double last = DateSerialFromParts(30, 6, seasonYear + 1);
    if (seasons > 0) std::printf("season: %d\n", seasonYear);
    if (season > 0) g_CoachCareerCounts = {};
    SeasonJobTimes jobTimes;
    double seconds = 0;
    const auto start = std::chrono::steady_clock::now();
    bool over = false;
    while (!over) {
      DbTransaction transaction;
      for (int d = 0; d < kDaysPerCall && !over; ++d) {
        PlayTodaysRounds();
        StartTodaysPhases();
        if (jobs) RunJobsOfTheDay(&jobTimes);
        g_CurrentDate += 1;
        over = g_CurrentDate > last;
        if (over) seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (over && seasons > 0) {
          sound = ReportSeason(seasonYear, scheduled, seconds, jobs, jobTimes) && sound;
          sound = RollSeasonOver(!jobs) && sound;
        }
        if (jobs) RunJobsOfTheNewDate(&jobTimes);
        RecoverInjuries(g_CurrentDate);
      }
    }
    // Without --seasons the run ends with the season, its lines taken last.
    if (seasons == 0) sound = ReportSeason(seasonYear, scheduled, seconds, jobs, jobTimes) && sound;
  }

  DbCloseConnection();
  bool kept = true;
  if (!keep.empty()) kept = DbCopyDatabaseFile(working, keep);
  if (!kept) std::fprintf(stderr, "bench_competitions: could not write %s\n", keep.c_str());
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return sound && kept ? 0 : 1;
}
