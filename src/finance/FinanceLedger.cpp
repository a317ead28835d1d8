// The ledger: the period rows, the month bookings of the managers' clubs,
// transfer money and the available budget.

#include "finance/FinanceLedger.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "finance/FinanceMoney.h"
#include "finance/RoundMoney.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"

namespace {

// Opening balances of the first season by financial grade 1..10.
constexpr int kOpeningBase[10] = {6500000, 5500000, 4300000, 3200000, 2800000,
                                  2300000, 1700000, 1200000, 900000,  700000};

// A Finanze record on no row, to append rows through.
void OpenFinanceWriter(FinanzeRow23& rows) {
  BaseQueryText(20);
  rows.Open(AppendQueryText("%s WHERE Anno<0"));
}

void AppendFinanceRow(FinanzeRow23& writer, int club, int month, int year, int64_t balance) {
  // Every item, Budget, BudgetDisp, Abbonati and Comunicazioni start at the column default 0.
  writer.AddNew();
  writer.SetField("IdSquadra", club);
  writer.SetField("Mese", month);
  writer.SetField("Anno", year);
  SetMoneyField(writer, "Bilancio", balance);
  writer.Update();
}

// The new season's yearly rows. They are written with the season year,
// which on 1 July (the only day a season opens) is the calendar year.
void OpenSeasonRows(const GameDateParts& today) {
  FinanzeRow23 writer;
  OpenFinanceWriter(writer);
  FinanzeRow23 previous;
  BaseQueryText(20);
  previous.Open(AppendQueryText("%s WHERE Anno=%d AND Mese=0 AND IdSquadra>0 ORDER BY IdSquadra",
                                today.SeasonYear - 1));
  if (!previous.Eof()) {
    for (; !previous.Eof(); previous.MoveNext()) {
      AppendFinanceRow(writer, previous.IdSquadra, 0, today.SeasonYear, previous.Bilancio);
    }
    return;
  }
  // A career's first season: every club, European-only ones too, by grade.
  SquadreRow15 clubs;
  BaseQueryText(7);
  clubs.Open(AppendQueryText("%s WHERE Id>0 ORDER BY Id"));
  for (; !clubs.Eof(); clubs.MoveNext()) {
    AppendFinanceRow(writer, clubs.Id, 0, today.SeasonYear, OpeningBalance(clubs.Gradofin));
  }
}

bool HasMerchandisingMonthRow(int club, const GameDateParts& today) {
  DatiMerchandisingRow10 rows;
  std::snprintf(g_QueryText, sizeof g_QueryText,
                "FROM DatiMerchandising WHERE IdSquadra=%d AND Anno=%d AND Mese=%d", club, today.Year,
                today.Month);
  rows.Open(g_QueryText);
  return !rows.Eof();
}

void OpenMonthRows(const GameDateParts& today, int slot) {
  if (std::all_of(g_ManagerTeam + 1, g_ManagerTeam + kMaxManagers + 1, [](int t) { return t == 0; })) {
    return;
  }
  const int first = slot == 0 ? 1 : slot;
  const int last = slot == 0 ? std::min(g_NumManagers, kMaxManagers) : slot;

  DatiMerchandisingRow10 merchandising;
  merchandising.Open("FROM DatiMerchandising WHERE Anno<0");
  for (int s = first; s <= last; ++s) {
    const int club = g_ManagerTeam[s];
    // A club that passes from one manager to another within the month keeps
    // its one row of the month: a second one would be read twice by the
    // merchandising screen and the trends. A jobless slot's row (club 0) is
    // read by nobody.
    if (club > 0 && HasMerchandisingMonthRow(club, today)) continue;
    merchandising.AddNew();
    merchandising.SetField("IdSquadra", club);
    merchandising.SetField("Mese", today.Month);
    merchandising.SetField("Anno", today.Year);
    for (const char* column : {"INArt1", "INArt2", "INArt3", "INArt4", "INArt5", "INArt6", "INArt7"}) {
      merchandising.SetField(column, 0);
    }
    merchandising.Update();
  }

  const std::string clubs = slot == 0 ? ManagerClubList() : std::to_string(g_ManagerTeam[slot]);
  FinanzeRow23 yearly;
  BaseQueryText(20);
  yearly.Open(AppendQueryText("%s WHERE Anno=%d AND Mese=0 AND IdSquadra IN (%s) ORDER BY IdSquadra",
                              today.SeasonYear, clubs.c_str()));
  FinanzeRow23 writer;
  OpenFinanceWriter(writer);
  for (; !yearly.Eof(); yearly.MoveNext()) {
    // One month row per club and month, whoever opened it first (see above).
    FinanzeRow23 existing;
    if (OpenMonthRow(existing, yearly.IdSquadra, today.Year, today.Month)) continue;
    AppendFinanceRow(writer, yearly.IdSquadra, today.Month, today.Year, 0);
  }
}

// Rows written by one statement of SaveFinanceRows.
constexpr std::size_t kRowsPerStatement = 250;

// The statement that adds a list of changes, one (rowid, change, ...) tuple
// per row, to the given columns. The rows exist, so every tuple takes the
// DO UPDATE branch: SQLite's cheapest way to change many rows by rowid in one
// statement.
std::string AddingUpsert(const std::vector<const char*>& columns, std::size_t rows) {
  const std::string low = std::to_string(std::numeric_limits<DbInt>::min());
  const std::string high = std::to_string(std::numeric_limits<DbInt>::max());
  std::string names = "rowid";
  std::string tuple = "(?";
  std::string sets;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const std::string column = columns[c];
    names += ',' + column;
    tuple += ",?";
    if (c > 0) sets += ',';
    sets += column + "=max(" + low + ",min(" + high + "," + column + "+excluded." + column + "))";
  }
  tuple += ')';
  std::string sql = "INSERT INTO Finanze (" + names + ") VALUES ";
  for (std::size_t r = 0; r < rows; ++r) sql += (r == 0 ? "" : ",") + tuple;
  return sql + " ON CONFLICT(rowid) DO UPDATE SET " + sets;
}

}  // namespace

void FinanceRowChanges::Book(FinanceItem item, int64_t amount) {
  items_[item] += amount;
  balance_ += FinanceItemBalanceSign(item) * amount;
}

void FinanceRowChanges::AddToItem(FinanceItem item, int64_t amount) { items_[item] += amount; }

void FinanceRowChanges::AddToBalance(int64_t amount) { balance_ += amount; }

void FinanceRowChanges::Save(FinanzeRow23& row) const {
  for (int i = 0; i < kFinanceItemCount; ++i) {
    if (items_[i] == 0) continue;
    const FinanceItem item = static_cast<FinanceItem>(i);
    SetMoneyField(row, FinanceItemColumn(item), int64_t{FinanceItemValue(row, item)} + items_[i]);
  }
  if (balance_ != 0) SetMoneyField(row, "Bilancio", int64_t{row.Bilancio} + balance_);
  row.Update();
}

void SaveFinanceRows(const std::vector<FinanceRowUpdate>& rows) {
  // The columns any row changes: the items in column order, then Bilancio.
  std::vector<FinanceItem> items;
  std::vector<const char*> columns;
  for (int i = 0; i < kFinanceItemCount; ++i) {
    const FinanceItem item = static_cast<FinanceItem>(i);
    if (std::any_of(rows.begin(), rows.end(),
                    [&](const FinanceRowUpdate& r) { return r.changes.Item(item) != 0; })) {
      items.push_back(item);
      columns.push_back(FinanceItemColumn(item));
    }
  }
  const bool balance = std::any_of(rows.begin(), rows.end(),
                                   [](const FinanceRowUpdate& r) { return r.changes.Balance() != 0; });
  if (balance) columns.push_back("Bilancio");
  if (columns.empty()) return;
  std::vector<DbValue> values;
  for (std::size_t first = 0; first < rows.size(); first += kRowsPerStatement) {
    const std::size_t count = std::min(kRowsPerStatement, rows.size() - first);
    values.clear();
    for (std::size_t r = first; r < first + count; ++r) {
      const FinanceRowUpdate& row = rows[r];
      values.push_back(DbMakeValue(row.rowid));
      for (FinanceItem item : items) values.push_back(DbMakeValue(row.changes.Item(item)));
      if (balance) values.push_back(DbMakeValue(row.changes.Balance()));
    }
    DbExecuteWithParams(AddingUpsert(columns, count), values.data(), values.size());
  }
}

std::string ManagerClubList() {
  std::string list;
  for (int s = 1; s <= kMaxManagers; ++s) {
    if (s > 1) list += ',';
    list += std::to_string(g_ManagerTeam[s]);
  }
  return list;
}

bool OpenYearlyRow(FinanzeRow23& row, int club, int seasonYear) {
  BaseQueryText(20);
  row.Open(AppendQueryText("%s WHERE IdSquadra=%d AND Anno=%d AND Mese=0", club, seasonYear));
  return !row.Eof();
}

bool OpenMonthRow(FinanzeRow23& row, int club, int year, int month) {
  BaseQueryText(20);
  row.Open(AppendQueryText("%s WHERE IdSquadra=%d AND Anno=%d AND Mese=%d", club, year, month));
  return !row.Eof();
}

int OpeningBalance(int grade) {
  const int64_t base = kOpeningBase[std::clamp(grade, 1, 10) - 1];
  const int64_t variation = 99 - GameRand() % 200;  // -100 .. 99 per cent of a tenth
  return RoundMoney(ClampMoney(base + base / 10 * variation / 100));
}

void OpenFinancePeriodRows(bool monthRows, int slot) {
  if (slot < 0 || slot > kMaxManagers) return;
  DbTransaction transaction;
  GameDateParts today;
  today.SplitCurrentDate();
  if (monthRows) {
    OpenMonthRows(today, slot);
  } else {
    OpenSeasonRows(today);
  }
}

void AddToManagersMonthlyRows(FinanceItem item, const ManagerAmounts& amounts) {
  if (item < 0 || item >= kFinanceMoneyItemCount) return;
  const int managers = std::min(g_NumManagers, kMaxManagers);
  bool any = false;
  for (int s = 1; s <= managers; ++s) any = any || amounts[s] != 0;
  if (!any) return;
  GameDateParts today;
  today.SplitCurrentDate();
  FinanzeRow23 rows;
  BaseQueryText(20);
  rows.Open(AppendQueryText("%s WHERE Anno=%d AND Mese=%d AND IdSquadra IN (%s) ORDER BY IdSquadra",
                            today.Year, today.Month, ManagerClubList().c_str()));
  if (rows.Eof()) return;
  for (int s = 1; s <= managers; ++s) {
    if (amounts[s] == 0) continue;
    rows.MoveFirst();
    if (!SeekClubRow(rows, g_ManagerTeam[s], [](const FinanzeRow23& r) { return r.IdSquadra; })) continue;
    FinanceRowChanges changes;
    changes.Book(item, amounts[s]);
    changes.Save(rows);
  }
}

void BookTransferMoney(bool income, bool transfer, int team, int64_t amount) {
  GameDateParts today;
  today.SplitCurrentDate();
  FinanzeRow23 yearly;
  if (!OpenYearlyRow(yearly, team, today.SeasonYear)) return;
  const FinanceItem item = !transfer ? FinanceItemAdvertising
                           : income  ? FinanceItemTransferIncome
                                     : FinanceItemTransferSpending;
  // The season's balance takes transfer money as the month's does, so the
  // month rows add up to the season and its result to the balance's change.
  FinanceRowChanges changes;
  changes.Book(item, amount);
  changes.Save(yearly);
  const int slot = UserSlotOfTeam(team);
  if (slot <= 0) return;
  ManagerAmounts amounts{};
  amounts[slot] = amount;
  AddToManagersMonthlyRows(item, amounts);
}

void AdjustAvailableBudget(int slot, int64_t income, int64_t cost) {
  if (slot < 1 || slot > kMaxManagers) return;
  FinanzeRow23 yearly;
  if (!OpenYearlyRow(yearly, g_ManagerTeam[slot], g_SeasonYear)) return;
  // Kept to the unit: Budget less BudgetDisp is what the wages and the deals
  // have committed, to the unit.
  const int64_t available = int64_t{yearly.BudgetDisp} + std::llabs(income) - std::llabs(cost);
  SetMoneyField(yearly, "BudgetDisp", ClampMoney(available));
  yearly.Update();
}
