// A season of the computer clubs on a copy of the master database: one
// manager at club 1, the career's accounts and the clubs' start on 1 July
// 2002, then the clubs' part of every day to 1 July 2003, committed every
// seven days. One "name: value" per line.
//
//   bench_club_season [master database] [--keep FILE]
//   (default: the data folder's 001.rvk; --keep copies the final database to FILE)

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../BenchWorkingCopy.h"

#include "club/ClubDailyJobs.h"
#include "common/ClubDays.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "finance/FinanceSetup.h"
#include "market/TransferCompletion.h"
#include "platform/KitClock.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kSeasonYear = 2002;
constexpr int kManagerClub = 1;
constexpr int kManagerYears = 2;        // the manager's first contract
constexpr int kManagerSalary = 300000;  // his yearly wage
constexpr int kDaysPerCommit = 7;
constexpr uint32_t kVirtualClockSeconds = 1025481600;  // a fixed wall clock: the same season every run

std::vector<std::vector<std::string>> Select(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows;
}

long long Number(const std::string& sql) {
  const auto rows = Select(sql);
  return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0 : std::stoll(rows[0][0]);
}

long long RowsCreated(const char* table) {
  return Number(std::string("SELECT seq FROM sqlite_sequence WHERE name='") + table + "'");
}

// The manager of slot 1 takes club 1 as the wizard's team choice leaves him:
// his Utenti row names the club, its head coach is freed, and the manager is
// the club's head coach in a Staff row of his own.
void SeatManager() {
  const auto club = Select("SELECT Nome, IdCampionato, Girone, IdCalendario FROM Squadre WHERE Id=" +
                           std::to_string(kManagerClub));
  g_NumManagers = 1;
  g_CurrentManager = 1;
  for (int slot = 0; slot <= kMaxManagers; ++slot) g_ManagerTeam[slot] = 0;
  g_ManagerTeam[1] = kManagerClub;
  std::snprintf(g_ManagerTeamName[1], sizeof g_ManagerTeamName[1], "%s", club[0][0].c_str());
  g_ManagerLeague[1] = std::stoi(club[0][1]);
  g_ManagerGroup[1] = std::stoi(club[0][2]);
  g_ManagerCalendarSlot[1] = std::stoi(club[0][3]);

  DbExecute("UPDATE Utenti SET Squadra=? WHERE Id=1", kManagerClub);
  DbExecute(
      "UPDATE Staff SET Squadra=0 WHERE IdStaff=(SELECT MIN(IdStaff) FROM Staff WHERE Squadra=? AND Ruolo=1)",
      kManagerClub);
  const auto manager = Select("SELECT Nome, Cognome, Nazione, Eta FROM Utenti WHERE Id=1");
  DbExecute(
      "INSERT INTO Staff(IdStaff,Nome,Cognome,Stipendio,InizioContratto,FineContratto,Squadra,Ruolo,Nazione,"
      "Nascita,Futuro) VALUES(-1,?,?,?,?,?,?,1,?,?,0)",
      manager[0][0], manager[0][1], kManagerSalary, g_CurrentDate,
      DateSerialFromParts(1, 7, kSeasonYear + kManagerYears), kManagerClub, std::stoi(manager[0][2]),
      g_CurrentDate - 365.0 * std::stoi(manager[0][3]));
}

// The clubs whose board meets today, as the meetings select them.
long long MeetingsToday() {
  return Number(
      "SELECT COUNT(*) FROM Staff INNER JOIN Squadre ON Squadre.Id=Staff.Squadra WHERE Staff.Ruolo=2 "
      "AND Squadre.CausaSummit<>4 AND Squadre.Id NOT IN (-1,0," +
      std::to_string(kManagerClub) + ") AND Squadre.DataSummit=" + std::to_string(g_CurrentDate));
}

}  // namespace

int main(int argc, char** argv) {
  std::string master;
  std::string keep;
  if (!ReadBenchArguments(argc, argv, "bench_club_season", &master, &keep)) return 1;
  const std::filesystem::path dir = OpenBenchWorkingCopy("bench_club_season", "club", master);
  if (dir.empty()) return 1;
  const std::string working = (dir / "tmp.rvk").string();

  KitUseVirtualClock(0, kVirtualClockSeconds);
  GameSrand(kSeasonYear);
  g_SeasonYear = kSeasonYear;
  g_CurrentDate = DateSerialFromParts(1, 7, kSeasonYear);
  const double seasonEnd = DateSerialFromParts(1, 7, kSeasonYear + 1);
  {
    DbTransaction transaction;
    SeatManager();
    InitClubFinances();
    StartClubJobs();
  }

  // The contracts that end with the season, at the computer clubs.
  std::map<int, int> expiring;  // player -> club
  for (const auto& row :
       Select("SELECT IdGiocatore, IdSquadra FROM Giocatori WHERE IdSquadra>0 AND IdSquadra<>" +
              std::to_string(kManagerClub) + " AND FineContratto<=" + std::to_string(seasonEnd)))
    expiring[std::stoi(row[0])] = std::stoi(row[1]);
  const long long objectivesBefore = RowsCreated("Obiettivi");
  const long long negotiationsBefore = RowsCreated("Trattative");
  const long long newsBefore = Number("SELECT COUNT(*) FROM News");
  int64_t refusalsBefore[TransferCheckRoleCrowded + 1];
  std::copy(std::begin(g_BoardRefusals), std::end(g_BoardRefusals), refusalsBefore);

  ClubDayTimes times;
  int days = 0;
  long long meetings = 0;
  while (g_CurrentDate < seasonEnd) {
    DbTransaction transaction;
    for (int d = 0; d < kDaysPerCommit && g_CurrentDate < seasonEnd; ++d) {
      meetings += MeetingsToday();
      days += RunClubDays(1, &times);
    }
  }
  const long long managerNews = Number("SELECT COUNT(*) FROM News") - newsBefore;
  // The boards' refusals for a role left empty or crowded, and for the other reasons.
  long long roleRefusals = 0, otherRefusals = 0;
  for (int code = 1; code <= TransferCheckRoleCrowded; ++code) {
    const bool role = code == TransferCheckRoleEmptied || code == TransferCheckRoleCrowded;
    (role ? roleRefusals : otherRefusals) += g_BoardRefusals[code] - refusalsBefore[code];
  }

  long long renewed = 0, notRenewed = 0;
  for (const auto& [player, club] : expiring) {
    const auto row = Select("SELECT IdSquadra, FineContratto, Futuro FROM Giocatori WHERE IdGiocatore=" +
                            std::to_string(player));
    if (row.empty()) continue;
    const int future = std::stoi(row[0][2]);
    if (future == -10) ++notRenewed;
    if (std::stoi(row[0][0]) == club && std::stod(row[0][1]) > seasonEnd && future != -1) ++renewed;
  }
  const long long freed = Number("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=0 AND InizioContratto=" +
                                 std::to_string(seasonEnd - 1));

  std::printf("days: %d\n", days);
  std::printf("club_jobs_seconds: %.3f\n", times.jobsSeconds);
  std::printf("market_seconds: %.3f\n", g_ClubMarketSeconds);
  std::printf("ms_worst_day: %.1f\n", times.worstDaySeconds * 1000);
  std::printf("meetings: %lld\n", meetings);
  std::printf("objectives: %lld\n", RowsCreated("Obiettivi") - objectivesBefore);
  std::printf("negotiations: %lld\n", RowsCreated("Trattative") - negotiationsBefore);
  std::printf("completed: %lld\n", Number("SELECT COUNT(*) FROM Trattative WHERE Progresso=100"));
  std::printf("board_refusals_role: %lld\n", roleRefusals);
  std::printf("board_refusals: %lld\n", otherRefusals);
  std::printf("renewed: %lld\n", renewed);
  std::printf("not_renewed: %lld\n", notRenewed);
  std::printf("freed_30_june: %lld\n", freed);
  std::printf("manager_news: %lld\n", managerNews);

  DbCloseConnection();
  int status = 0;
  if (!keep.empty()) {
    std::error_code ec;
    std::filesystem::copy_file(working, keep, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      std::fprintf(stderr, "bench_club_season: cannot write %s\n", keep.c_str());
      status = 1;
    }
  }
  std::filesystem::remove_all(dir);
  return status;
}
