#pragma once
// The accounts of a new career.

// Each manager's default ticket and merchandise prices, then the first
// season as 1 July opens it: every club's yearly row with its opening
// balance, July's month rows of the managers' clubs and their budgets.
void InitClubFinances();
