#pragma once
// Round-robin calendars of the group phases: the circle schedule of a
// pairing table, with the clubs placed at random on its positions.

constexpr int kPairingSize = 18;
using PairingTable = int[kPairingSize][kPairingSize];

// For n teams (even, 2 to 18): table[i][j] is the round (1 to n-1) in which
// positions i and j meet, 0 on the diagonal. Reseeds the random generator.
void BuildPairingTable(int n, PairingTable table);
// Writes the fixtures and empty standings of a group phase. girone is the
// division for a league, otherwise only passed on to the managers' notices.
// 1 written; 0 no connection; -1 the clubs, the calendar or the standings
// are not in the expected state; -2 the group draw failed. A refusal writes
// nothing.
int CreateRoundRobin(int competition, int phase, int girone);
