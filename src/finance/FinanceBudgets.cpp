// Season budgets, wage limits and release costs.

#include "finance/FinanceBudgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "finance/FinanceLedger.h"
#include "finance/FinanceMoney.h"
#include "finance/RoundMoney.h"
#include "news/NewsReports.h"
#include "season/SeasonGlobals.h"

namespace {

constexpr int kPresidentRole = 4;
constexpr int kCapacityBonus = 20;  // the board adds this to the president's capacity
constexpr int64_t kWageOfferCap = 1500000;
constexpr int kWageShares[6] = {100, 80, 75, 70, 65, 50};  // per cent of BudgetDisp by level 1..6
constexpr int kReleaseYears = 3;
// Budget news: money available for the market, or none.
constexpr int kBudgetNewsAvailable = FinanceReportBudget;
constexpr int kBudgetNewsNothing = 9;

// A club's wage bill and the figures of its people.
struct ClubPayroll {
  int64_t wages = 0;          // yearly: players and every staff member
  int64_t staffWages = 0;     // yearly: the staff members alone
  int64_t highest = 0;        // the highest player wage
  int capacity = 0;           // the president's economic capacity; 0 without one
  double managerSince = 0.0;  // the day its manager took it over; 0 without one
};

// Players and staff of the clubs of the list, each in order of club id.
void OpenPayrolls(const std::string& clubs, GiocatoriRow21& players, StaffSquadreRow33& staff) {
  BaseQueryText(5);
  players.Open(AppendQueryText(
      "%s WHERE Giocatori.Idsquadra>0 AND Giocatori.Idsquadra IN (%s) ORDER BY Giocatori.Idsquadra",
      clubs.c_str()));
  BaseQueryText(4);
  staff.Open(AppendQueryText("%s WHERE Staff.Squadra>0 AND Staff.Squadra IN (%s) ORDER BY Staff.Squadra",
                             clubs.c_str()));
}

ClubPayroll ReadPayroll(int club, GiocatoriRow21& players, StaffSquadreRow33& staff) {
  ClubPayroll pay;
  SeekClubRow(players, club, [](const GiocatoriRow21& p) { return p.Idsquadra; });
  for (; !players.Eof() && players.Idsquadra == club; players.MoveNext()) {
    const int64_t wage = static_cast<int64_t>(std::trunc(players.Stipendio));
    pay.wages += wage;
    pay.highest = std::max(pay.highest, wage);
  }
  bool president = false;
  SeekClubRow(staff, club, [](const StaffSquadreRow33& s) { return s.Squadra; });
  for (; !staff.Eof() && staff.Squadra == club; staff.MoveNext()) {
    pay.wages += staff.Stipendio;  // the president and the manager's own row included
    pay.staffWages += staff.Stipendio;
    if (staff.IDStaff < 0) pay.managerSince = staff.InizioContratto;
    if (staff.Ruolo == kPresidentRole && !president) {
      pay.capacity = staff.CapEconomiche;
      president = true;
    }
  }
  return pay;
}

// Budget and BudgetDisp of one yearly row, then the news.
void SetBudget(FinanzeRow23& yearly, ClubPayroll pay, bool toSeasonEnd, int seasonYear) {
  if (toSeasonEnd) pay.wages = WagesToSeasonEnd(pay.wages, g_CurrentDate, seasonYear);
  const int64_t budget = int64_t{yearly.Bilancio} * (pay.capacity + kCapacityBonus) / 100;
  int64_t available = budget - pay.wages;
  // The board keeps at least the highest wage available for the market.
  if (available < pay.highest) available = pay.highest;
  // The budget covers the wages it counts and the money it leaves for the
  // market, so that the two always add up to it, also where the board holds
  // the available money up.
  const int disposable = RoundMoney(ClampMoney(available));
  SetMoneyField(yearly, "Budget", ClampMoney(pay.wages + disposable));
  SetMoneyField(yearly, "BudgetDisp", disposable);
  yearly.Update();
  yearly.RefreshRow();
  NewsFinanceReport().PostBudget(available > 0 ? kBudgetNewsAvailable : kBudgetNewsNothing, yearly,
                                 ClampMoney(pay.wages));
}

ClubPayroll PayrollOf(int team) {
  GiocatoriRow21 players;
  StaffSquadreRow33 staff;
  OpenPayrolls(std::to_string(team), players, staff);
  return ReadPayroll(team, players, staff);
}

}  // namespace

int64_t WagesToSeasonEnd(int64_t yearly, double from, int seasonYear) {
  const int64_t daysLeft = static_cast<int64_t>(DateSerialFromParts(1, 7, seasonYear + 1) - std::trunc(from));
  return daysLeft * yearly / 365;
}

void ComputeSeasonBudget(int team) {
  DbTransaction transaction;
  GameDateParts today;
  today.SplitCurrentDate();
  const std::string clubs = team != 0 ? std::to_string(team) : ManagerClubList();

  // Three lists in order of club id, paired club by club.
  FinanzeRow23 yearly;
  GiocatoriRow21 players;
  StaffSquadreRow33 staff;
  OpenPayrolls(clubs, players, staff);
  BaseQueryText(20);
  yearly.Open(
      AppendQueryText("%s WHERE Anno=%d AND Mese=0 AND IdSquadra>0 AND IdSquadra IN (%s) ORDER BY "
                      "IdSquadra",
                      today.SeasonYear, clubs.c_str()));
  for (; !yearly.Eof(); yearly.MoveNext()) {
    const ClubPayroll pay = ReadPayroll(yearly.IdSquadra, players, staff);
    SetBudget(yearly, pay, team != 0, today.SeasonYear);
  }
}

int CommittedWages(int team) {
  if (team <= 0) return 0;
  const ClubPayroll pay = PayrollOf(team);
  // A budget set when the manager took the club over during the season
  // counted the wages from that day on.
  if (std::trunc(pay.managerSince) > DateSerialFromParts(1, 7, g_SeasonYear))
    return ClampMoney(WagesToSeasonEnd(pay.wages, pay.managerSince, g_SeasonYear));
  return ClampMoney(pay.wages);
}

int StaffWages(int team) { return team <= 0 ? 0 : ClampMoney(PayrollOf(team).staffWages); }

int MaxWageOffer(int team, int level) {
  if (level < 1 || level > 6) return 0;
  FinanzeRow23 yearly;
  if (!OpenYearlyRow(yearly, team, g_SeasonYear)) return 0;
  const int64_t budget = std::clamp<int64_t>(yearly.BudgetDisp, 0, kWageOfferCap);
  return static_cast<int>(budget * kWageShares[level - 1] / 100);
}

int ContractReleaseCost(int wage, double contractEnd) {
  int64_t cost = 0;
  double start = g_CurrentDate;
  for (int year = 0; year < kReleaseYears; ++year) {
    // Days of this year still covered; an ended contract covers none.
    const int64_t days = std::clamp<int64_t>(static_cast<int64_t>(std::trunc(contractEnd - start)), 0, 365);
    // (50 - 12 k) % of the wage for a whole year, worked out exactly before truncating.
    cost += (50 - 12 * year) * days * int64_t{wage} / (100 * 365);
    if (days < 365) break;
    start += 365;
  }
  return RoundMoney(ClampMoney(cost));
}
