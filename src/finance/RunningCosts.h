#pragma once
// The running costs and small income of every club: six times a month other
// income, other costs and the arena's costs; on the 27th the wages.

#include <cstdint>

// One booking day's sundry items of a club.
struct SundryItems {
  int64_t otherIncome = 0;
  int64_t otherCosts = 0;
  int64_t arenaCosts = 0;
};

// The three items from the three numbers drawn, in the order drawn (income,
// costs, arena). The arena's cost is worked out in floating point and
// truncated, then divided by the division (1..3): an A2 club pays half.
SundryItems ComputeSundryItems(int rating, int division, int capacity, int incomeDraw, int costDraw,
                               int arenaDraw);
// A month's wages from the yearly wage sum (truncating).
int64_t MonthlyWage(int64_t yearlySum);

// Other income, other costs and arena costs of every club.
void BookSundryItems();
// A month's wages of players and staff of every club with a yearly row.
void BookMonthlyWages();
