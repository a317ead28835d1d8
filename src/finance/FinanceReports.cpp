// Monthly and season reports, board letters and bail-outs.

#include "finance/FinanceReports.h"

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsStaff.h"
#include "finance/FinanceLedger.h"
#include "finance/FinanceMoney.h"
#include "news/NewsReports.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kCareerFirstYear = 2002;  // no season has ended on a career's first 1 July
constexpr int kPresidentRole = 4;
constexpr int kBailOutPerCapacity = 500;

// One letter day at a club: the decision draws, the letter (its template
// draws), then the bail-out draw and the row's change. Returns the money a
// bail-out adds to INAltro (0 without one).
int64_t WriteBoardLetter(FinanzeRow23& yearly, StaffSquadreRow33* president) {
  const int64_t balance = yearly.Bilancio;
  const int step = yearly.Comunicazioni;
  if (balance > kBoardDeficitLimit && step > BoardLetterStepNone) {
    // The deficit has gone: the sequence ends without a word.
    yearly.SetField("Comunicazioni", BoardLetterStepNone);
    yearly.Update();
    return 0;
  }
  const int capacity = president != nullptr ? president->CapEconomiche : 0;
  const int flexibility = president != nullptr ? president->Flessibilita : 0;
  int kind = 0;
  int next = BoardLetterStepNone;
  if (step == BoardLetterStepNone) {
    kind = BoardLetterFirst;
    next = BoardLetterStepWarned;
  } else if (step == BoardLetterStepWarned) {
    if (GameRand() % 100 < BoardLetterChance(capacity)) {
      kind = BoardLetterCovered;
    } else if (GameRand() % 100 < BoardLetterChance(flexibility)) {
      kind = BoardLetterHesitates;
      next = BoardLetterStepHesitating;
    } else {
      kind = BoardLetterRefused;
    }
  } else if (step == BoardLetterStepHesitating) {
    kind = GameRand() % 100 < BoardLetterChance(flexibility) ? BoardLetterCoveredLater : BoardLetterRefused;
  } else {
    return 0;  // a step no letter leads to
  }

  NewsFinanceReport().Post(kind, yearly, president);  // the letter shows the deficit
  int64_t bailOut = 0;
  FinanceRowChanges changes;
  if (kind != BoardLetterFirst && kind != BoardLetterHesitates) {
    // B can lie far below zero: the difference is worked out in 64 bits.
    bailOut = BailOutBalance(capacity, GameRand()) - balance;
    changes.Book(FinanceItemOtherIncome, bailOut);
  }
  yearly.SetField("Comunicazioni", next);
  changes.Save(yearly);
  return bailOut;
}

void PostMonthReports(int year, int month) {
  FinanzeRow23 rows;
  BaseQueryText(20);
  rows.Open(AppendQueryText("%s WHERE Anno=%d AND Mese=%d AND IdSquadra IN (%s) ORDER BY IdSquadra", year,
                            month, ManagerClubList().c_str()));
  for (; !rows.Eof(); rows.MoveNext()) NewsFinanceReport().Post(FinanceReportMonth, rows, nullptr);
}

void PostSeasonReports(int seasonYear) {
  FinanzeRow23 rows;
  BaseQueryText(20);
  rows.Open(AppendQueryText("%s WHERE Anno=%d AND Mese=0 AND IdSquadra IN (%s) ORDER BY IdSquadra",
                            seasonYear, ManagerClubList().c_str()));
  for (; !rows.Eof(); rows.MoveNext()) NewsFinanceReport().Post(FinanceReportSeason, rows, nullptr);
}

}  // namespace

int BoardLetterChance(int value) { return (value - 50) / 2 + 50; }

int64_t BailOutBalance(int capacity, int draw) {
  const int64_t m = int64_t{capacity} * capacity * kBailOutPerCapacity;
  return m + m * (draw % 21 - 10) / 100;
}

void PostFinanceReports() {
  DbTransaction transaction;
  GameDateParts today;
  today.SplitCurrentDate();
  const int month = today.Month == 1 ? 12 : today.Month - 1;
  const int year = today.Month == 1 ? today.Year - 1 : today.Year;
  // On 1 July the rollover has already deleted the month rows: June finds none.
  PostMonthReports(year, month);
  if (month == 6 && today.Year != kCareerFirstYear) PostSeasonReports(today.Year - 1);
}

void SendBoardFinanceLetters() {
  DbTransaction transaction;
  GameDateParts today;
  today.SplitCurrentDate();
  // Only the running season's rows: an old season's deficit is history.
  const char* const troubled = "Anno=%d AND Mese=0 AND IdSquadra>0 AND (Bilancio<%lld OR Comunicazioni>0)";
  char where[160];
  std::snprintf(where, sizeof where, troubled, today.SeasonYear, static_cast<long long>(kBoardDeficitLimit));
  FinanzeRow23 yearly;
  BaseQueryText(20);
  yearly.Open(AppendQueryText("%s WHERE %s ORDER BY IdSquadra", where));
  if (yearly.Eof()) return;
  StaffSquadreRow33 presidents;
  BaseQueryText(4);
  presidents.Open(
      AppendQueryText("%s WHERE Ruolo=%d AND Staff.Squadra IN (SELECT IdSquadra FROM Finanze WHERE %s) ORDER "
                      "BY Staff.Squadra",
                      kPresidentRole, where));

  ManagerAmounts bailOuts{};
  for (; !yearly.Eof(); yearly.MoveNext()) {
    const int club = yearly.IdSquadra;
    StaffSquadreRow33* president =
        SeekClubRow(presidents, club, [](const StaffSquadreRow33& p) { return p.Squadra; }) ? &presidents
                                                                                            : nullptr;
    const int64_t bailOut = WriteBoardLetter(yearly, president);
    const int slot = UserSlotOfTeam(club);
    if (slot > 0) bailOuts[slot] += bailOut;
  }
  AddToManagersMonthlyRows(FinanceItemOtherIncome, bailOuts);
}
