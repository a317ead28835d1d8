// Head-coach contract renewals.

#include "club/CoachRenewals.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "club/BoardReviews.h"
#include "club/CoachCareer.h"
#include "club/CoachMarket.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsMarket.h"
#include "db/RecordsStaff.h"
#include "finance/FinanceLedger.h"
#include "news/NewsCareer.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kStaffBase = 4;
constexpr int kClubBase = 7;
constexpr int kNewsLeaves = 1;
constexpr int kNewsRenewed = 9;
constexpr int kNewsRenewalOffer = 10;

// The examined head coaches: contract ending by the end of the running
// season, not yet decided, and (unless every club decides today) a league
// review today. Futuro is bound as Yes/No, so the choice is made here. The
// unary + keeps SQLite off the role index: the clubs, found first, lead to
// their few staff rows. A club already seeking its coach for next season
// has decided: renewing the one it has would seat two on 1 July.
std::string ExaminedCoaches(bool allClubs, const char* clubFilter) {
  char sql[1024];
  std::snprintf(
      sql, sizeof sql,
      "FROM Squadre INNER JOIN Staff ON Squadre.Id=Staff.Squadra WHERE +Staff.Ruolo=1 AND Squadre.Id>0 "
      "AND Staff.FineContratto<=#07/01/%d# AND Staff.Futuro=0%s AND %s AND Squadre.Id NOT IN (SELECT "
      "IdSquadra FROM Obiettivi_Allenatori WHERE Tipo=2)",
      g_SeasonYear + 1, allClubs ? "" : " AND Squadre.ProxUpdate=?", clubFilter);
  return sql;
}

// Today goes in as a parameter: one statement for every day of the season.
void OpenExamined(SquadreStaffRow17& rows, bool allClubs, const std::string& clubFilter) {
  const std::string sql = ExaminedCoaches(allClubs, clubFilter.c_str());
  if (allClubs) {
    rows.Open(sql);
  } else {
    rows.Open(sql, g_CurrentDate);
  }
}

int YearsAtClub(const SquadreStaffRow17& row) {
  return static_cast<int>((g_CurrentDate - row.InizioContratto) / 365);
}

// The confidence total's push towards an early decision.
int Eagerness(const SquadreStaffRow17& row) {
  int v = row.FiduciaTIF + row.FiduciaGIOC + row.FiduciaDir - 250;
  if (v < 0) v = 0;
  if (v > 50) v = 20;
  return v;
}

int RaisedSalary(int salary) {
  const int64_t raised = int64_t{salary} + int64_t{salary} * 15 / 100;
  return raised > INT32_MAX ? INT32_MAX : static_cast<int>(raised);
}

void OpenCoach(StaffSquadreRow33& coach, int staffId) {
  BaseQueryText(kStaffBase);
  coach.Open(AppendQueryText("%s WHERE IdStaff=%d", staffId));
}

void DecideComputerCoach(SquadreStaffRow17& row, bool allClubs) {
  const int month = CurrentMonth();
  if ((month <= 2 || month >= 10) && !allClubs) {
    if (GameRand() % 100 + 1 >= Eagerness(row) + 8) return;  // the board waits for a later review
  }
  int n = row.FiduciaTIF / 2 + row.FiduciaGIOC / 2 + row.FiduciaDir;
  n = n > 140 ? 100 : n - 60;
  const int y = YearsAtClub(row);
  if (y > 3) n -= 15 * y;
  StaffSquadreRow33 coach;
  if (GameRand() % 100 + 1 < n) {
    const int w = 1 + RandomUpTo(2);
    int day = 0, endMonth = 0, endYear = 0;
    DateSerialToParts(row.FineContratto, &day, &endMonth, &endYear);
    const int salary = RaisedSalary(row.Stipendio);
    row.SetField("FineContratto", ContractEndDate(endYear + w));
    row.SetField("Stipendio", salary);
    row.Update();
    row.RefreshRow();
    OpenCoach(coach, row.IdStaff);
    if (coach.Eof()) return;
    NewsCoachCareer news;
    news.PostForCoach(kNewsRenewed, 0, coach, row.Stipendio, w, 0);
    return;
  }
  row.SetField("Futuro", static_cast<int>(CoachLeavingAtSeasonEnd));
  row.Update();
  OpenCoach(coach, row.IdStaff);
  if (!coach.Eof()) {
    NewsCoachCareer news;
    news.PostForCoach(kNewsLeaves, VacancyNextSeason, coach, 0, 0, 0);
  }
  PublishCoachVacancy(row.Id, row.IdCampionato, VacancyNextSeason, row.Generale * kVacancySalaryPerRating,
                      1 + RandomUpTo(4), row.Generale, row.IdStaff, true);
}

bool CommittedElsewhere(int slot) {
  Obiettivi_AllenatoriRow5 rows;
  char sql[160];
  std::snprintf(sql, sizeof sql,
                "SELECT Utente1,Utente2,Utente3,Utente4,IdSquadra FROM Obiettivi_Allenatori WHERE Tipo=2 AND "
                "IdAssunto=%d",
                -slot);
  rows.Open(sql);
  return !rows.Eof();
}

void DecideManager(SquadreStaffRow17& row, bool allClubs) {
  const int slot = UserSlotOfTeam(row.Id);
  if (slot < 1) return;
  if (!allClubs && GameRand() % 100 + 1 >= Eagerness(row) + 5) return;
  SquadreRow15 club;
  BaseQueryText(kClubBase);
  club.Open(AppendQueryText("%s WHERE Id=%d", row.Id));
  if (club.Eof()) return;
  int w = row.FiduciaTIF / 2 + row.FiduciaGIOC / 2 + row.FiduciaDir;
  const int y = YearsAtClub(row);
  if (y > 3) w -= 15 * y;
  if (w < 160) w = GameRand() % 100 < 60 ? 200 : 0;

  NewsCoachCareer news;
  if (CommittedElsewhere(slot) || w < 160) {
    row.SetField("Futuro", static_cast<int>(CoachLeavingAtSeasonEnd));
    row.Update();
    LapseRenewalOffer(slot);
    news.PostForManager(kNewsLeaves, VacancyNextSeason, slot, club, 0, 0, 0);
    PublishCoachVacancy(row.Id, row.IdCampionato, VacancyNextSeason, row.Generale * kVacancySalaryPerRating,
                        1 + RandomUpTo(4), row.Generale, -slot, true);
    return;
  }
  const int salary = RaisedSalary(row.Stipendio);
  const int years = row.FiduciaDir > 85 ? 3 : row.FiduciaDir > 70 ? 2 : 1;
  // The board's review waits for his answer, and a board that offers him a
  // new contract does not judge him the day after either: its league review
  // comes round again as after a regular review. A European review, due the
  // day after a cup result, waits one day.
  const int64_t today = static_cast<int64_t>(g_CurrentDate);
  const bool leagueToday = static_cast<int64_t>(row.ProxUpdate) == today;
  const bool europeToday = static_cast<int64_t>(row.ProxUpdateEuro) == today;
  if (leagueToday) row.SetField("ProxUpdate", NextRegularReviewDate());
  if (europeToday) row.SetField("ProxUpdateEuro", g_CurrentDate + 1);
  if (leagueToday || europeToday) row.Update();
  news.PostForManager(kNewsRenewalOffer, 0, slot, club, salary, years, 0);
}

}  // namespace

void RenewCoachContracts(bool allClubs) {
  const std::string managerClubs = ManagerClubList();
  const std::string computerClubs =
      "Squadre.Id NOT IN (" + managerClubs +
      ") AND IdStaff NOT IN (SELECT IdAssunto FROM Obiettivi_Allenatori WHERE Tipo=2)";
  SquadreStaffRow17 rows;
  OpenExamined(rows, allClubs, computerClubs);
  for (; !rows.Eof(); rows.MoveNext()) DecideComputerCoach(rows, allClubs);

  // The managers themselves: their own Staff rows.
  const std::string ownClubs = "Squadre.Id IN (" + managerClubs + ") AND Staff.IdStaff<0";
  OpenExamined(rows, allClubs, ownClubs);
  for (; !rows.Eof(); rows.MoveNext()) DecideManager(rows, allClubs);
}
