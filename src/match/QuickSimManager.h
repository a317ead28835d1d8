#pragma once
// The quick simulation of a human manager's fixture that is not watched:
// the computer match's steps with a manager's call-up, a second set of
// counter formulas, a balance of attempts between the sides, and injuries
// that take the medical staff and the player's fitness into account.

#include "match/QuickSim.h"

// The three-point bonus (a computer match's: his threes go in as often) and
// the injury threshold of a manager's fixture.
constexpr int kSimManagerThreeBonus = kSimComputerThreeBonus;
constexpr int kSimManagerInjuryThreshold = 5;

// The manager's called-up players, starters first, then by Generale.
void LoadCalledUpRoster(SimSide& side);
// The counters of a row of a manager's fixture: his free throws, twos and
// threes as a computer match's (DrawSimAttempts), the rest by formulas of
// their own (eight draws).
void DrawManagerCounters(SimSide& side, int row);
// Moves attempts between the sides by the balls each won: its offensive
// rebounds and steals as its rows drew them before the shots (the weights of
// its boards and steals in play), less the other side's. Of the difference
// d = home RO - away RO + home Rec - away Rec, the home side gains d / 2
// attempts and the away side loses as many (each ball won counts once
// between the sides, not once for each); rows 0..9 in turn give or take a
// free throw, a two or a three. Only rows that hold a player are visited.
void BalanceAttempts(SimSide& home, SimSide& away);

// A whole manager's fixture; mode 1: only the home club is a
// manager's, 2: only the away club, 0: both. Nothing is recorded.
void PlayManagerMatch(int homeClub, int awayClub, int mode, SimSide sides[2]);

// Simulates the fixture: the points go to homePoints and awayPoints; a
// competition match is recorded, a friendly's box score is kept for the
// match card (g_LastMatchPlayerStats, g_LastMatchTeamStats).
void SimulateManagerMatch(int homeClub, int awayClub, int competition, int mode, int* homePoints,
                          int* awayPoints, int matchday, int phase);
