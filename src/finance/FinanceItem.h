#pragma once
// The items of a club's accounts, in the order of their Finanze columns.

#include <iterator>

#include "db/RecordsFinance.h"

enum FinanceItem {
  FinanceItemLeagueTickets = 0,         // INBigliettiCamp
  FinanceItemCupTickets = 1,            // INBigliettiCoppa
  FinanceItemSeasonTickets = 2,         // INAbbonamenti
  FinanceItemSponsor = 3,               // INSponsor
  FinanceItemTvRights = 4,              // INDirittiTV
  FinanceItemMerchandising = 5,         // INMerchandising
  FinanceItemPrizes = 6,                // INPremi
  FinanceItemTransferIncome = 7,        // INMercato
  FinanceItemOtherIncome = 8,           // INAltro
  FinanceItemPlayerWages = 9,           // OUTStipendiGioc
  FinanceItemStaffWages = 10,           // OUTStipendiStaff
  FinanceItemArenaCosts = 11,           // OUTSpeseImpianto
  FinanceItemTransferSpending = 12,     // OUTMercato
  FinanceItemAdvertising = 13,          // OUTPubblicita
  FinanceItemOtherCosts = 14,           // OUTAltro
  FinanceItemSeasonTicketHolders = 15,  // Abbonati: a count, never booked into month rows
};

constexpr int kFinanceItemCount = 16;
constexpr int kFinanceMoneyItemCount = 15;  // items 0..14 are money

// The rows of the finance screens' income and expense lists, in order: every
// income but the prizes, which nothing books, and every cost. A list's total
// is the sum of its rows.
constexpr FinanceItem kListedIncomeItems[] = {
    FinanceItemLeagueTickets, FinanceItemCupTickets,    FinanceItemSeasonTickets,  FinanceItemSponsor,
    FinanceItemTvRights,      FinanceItemMerchandising, FinanceItemTransferIncome, FinanceItemOtherIncome,
};
constexpr FinanceItem kListedExpenseItems[] = {
    FinanceItemPlayerWages,      FinanceItemStaffWages,  FinanceItemArenaCosts,
    FinanceItemTransferSpending, FinanceItemAdvertising, FinanceItemOtherCosts,
};
constexpr int kListedIncomeCount = int(std::size(kListedIncomeItems));
constexpr int kListedExpenseCount = int(std::size(kListedExpenseItems));

// The item's Finanze column.
const char* FinanceItemColumn(FinanceItem item);
// Income items (0..8) add to Bilancio, cost items (9..14) subtract from it;
// the holders' count changes no balance (0).
int FinanceItemBalanceSign(FinanceItem item);
// The item's value in the row as read.
int FinanceItemValue(const FinanzeRow23& row, FinanceItem item);
