#pragma once
// The finance calendar alone, day by day, standing in for the day loop in
// the headless driver and the finance benchmark.

#include <functional>

// Moves the game on `days` days as the day loop will for the accounts: the
// date moves on; on 1 July the season year grows and the rollover deletes
// the month rows of Finanze and the match rows of DatiPartite; then the
// day's finances run. One transaction spans `daysPerCommit` days (0: all of
// them). `onDay`, when given, gets each day's date and the seconds the day
// took, a commit that ends with it included.
void RunFinanceDays(int days, int daysPerCommit,
                    const std::function<void(double date, double seconds)>& onDay);
