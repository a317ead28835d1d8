#pragma once
// The account book of every club (Finanze): one yearly row per club and
// season (Mese 0, Anno = the season's first year) and, for the managers'
// clubs only, one row per calendar month (Mese 1..12, Anno = the calendar
// year), deleted at the 1 July rollover.
//
// Rules every booking follows:
// - money is added up in 64 bits and written through ClampMoney
//   (FinanceRowChanges does both);
// - lists of rows are paired by club id, each read in order of club id
//   (SeekClubRow), never by position: a club missing from one list books
//   nothing and draws no random number;
// - random numbers are drawn club by club in order of club id, one GameRand()
//   per statement.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "db/RecordsFinance.h"
#include "finance/FinanceItem.h"
#include "finance/GameDateParts.h"
#include "setup/SetupGlobals.h"

// Amounts by manager slot 1..4 (element 0 unused).
using ManagerAmounts = std::array<int64_t, kMaxManagers + 1>;

// The changes of one booking to one Finanze row, added up in 64 bits. Save
// writes each changed column as the row read it plus the change, clamped,
// and stores the row; a change of 0 writes nothing.
class FinanceRowChanges {
 public:
  // The item's column, and Bilancio by the item's sign (income up, cost down).
  void Book(FinanceItem item, int64_t amount);
  // The item's column only.
  void AddToItem(FinanceItem item, int64_t amount);
  void AddToBalance(int64_t amount);
  // Writes into the current row of `row` and stores it (Update).
  void Save(FinanzeRow23& row) const;

  int64_t Item(FinanceItem item) const { return items_[item]; }
  int64_t Balance() const { return balance_; }

 private:
  int64_t items_[kFinanceItemCount] = {};
  int64_t balance_ = 0;
};

// The changes of one Finanze row, found by its rowid.
struct FinanceRowUpdate {
  int64_t rowid;
  FinanceRowChanges changes;
};

// Adds each row's changes to its Finanze row, many rows in one statement:
// every changed column becomes its stored value plus the change, clamped as
// Save clamps it. The rows must be distinct.
void SaveFinanceRows(const std::vector<FinanceRowUpdate>& rows);

// Moves a cursor over rows in order of club id forward to `club`; true when
// it then stands on a row of that club. idOf reads the club id of the
// current row. Seeking the same club again stays on the row it found.
template <class Record, class IdOf>
bool SeekClubRow(Record& rows, int club, IdOf idOf) {
  while (!rows.Eof() && idOf(rows) < club) rows.MoveNext();
  return !rows.Eof() && idOf(rows) == club;
}

// "a,b,c,d": the clubs of the four manager slots (0 for a slot without one),
// for an IN (...) clause.
std::string ManagerClubList();
// Opens the yearly row of a club for a season; false when there is none.
bool OpenYearlyRow(FinanzeRow23& row, int club, int seasonYear);
// Opens the month row of a club; false when there is none.
bool OpenMonthRow(FinanzeRow23& row, int club, int year, int month);

// The first season's opening balance of a club of financial grade 1
// (richest) .. 10; a grade outside that takes the nearest one. One draw.
int OpeningBalance(int grade);

// Kind false: the yearly rows of the new season for every club, carrying
// each club's balance over from the previous season, or, in a career's first
// season, drawing it from the club's financial grade (the slot is ignored).
// Kind true: the month rows of the current month for the managers' clubs,
// all of them (slot 0) or the club of that slot only.
void OpenFinancePeriodRows(bool monthRows, int slot);
// Books each non-zero amount into the current month row of that slot's
// club: the item's column and the month's Bilancio. A slot whose club has no
// month row is skipped. Item 15 (a count) is never booked here.
void AddToManagersMonthlyRows(FinanceItem item, const ManagerAmounts& amounts);
// Transfer money of one club: into INMercato (income) or OUTMercato of the
// yearly row, or OUTPubblicita without the transfer flag, and into the
// season's Bilancio; a manager's month row takes the amount, its Bilancio
// too. A club without a yearly row books nothing.
void BookTransferMoney(bool income, bool transfer, int team, int64_t amount);
// BudgetDisp of the yearly row of the slot's club: + |income| - |cost|, to
// the unit, so that Budget - BudgetDisp stays the wages and deals it
// committed; it may go below 0. Nothing without a yearly row.
void AdjustAvailableBudget(int slot, int64_t income, int64_t cost);
