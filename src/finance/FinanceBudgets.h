#pragma once
// The board's money rules for the managers' clubs: the season budget, the
// highest wage a manager may offer, and what releasing a player costs.

#include <cstdint>

// Team-role levels of a wage offer, as the negotiation pop-up lists them.
enum WageLevel {
  WageLevelLeader = 1,
  WageLevelStarter = 2,
  WageLevelSixthMan = 3,
  WageLevelBench = 4,
  WageLevelProspect = 5,
  WageLevelLowest = 6,
};

// Sets Budget and BudgetDisp of the running season's yearly row from the
// balance, the president's economic capacity and the wage bill, and tells
// the manager (budget news, kind 8 or 9). Team 0: every manager's club; a
// club id: that club alone, its wages counted only to the end of the season
// (a manager taking over during the season).
void ComputeSeasonBudget(int team);
// The wage bill the club's season budget counts, as committed: the players'
// and staff's yearly wages, or, when its manager took it over during the
// season, their wages from that day to the season's end.
int CommittedWages(int team);
// The yearly wages of the club's staff, the president and the manager
// included; 0 for no club.
int StaffWages(int team);
// The part of a yearly wage bill paid from the day `from` to the end of the
// season that starts in seasonYear.
int64_t WagesToSeasonEnd(int64_t yearly, double from, int seasonYear);
// The highest yearly wage the club may offer for a role level 1..6: a share
// of BudgetDisp (at most 1,500,000); 0 for another level, without a
// yearly row, or when the budget is spent (a BudgetDisp below zero, which
// would give a limit below the lowest wage, nothing).
int MaxWageOffer(int team, int level);
// What releasing a player now costs: half a yearly wage for the first year
// still covered, 38 % for the second, 26 % for the third, each in proportion
// to the days covered; 0 for a contract that has ended.
int ContractReleaseCost(int wage, double contractEnd);
