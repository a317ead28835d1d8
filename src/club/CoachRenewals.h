#pragma once
// The boards decide whether their head coaches stay beyond the running
// season: a computer club renews or lets its coach go, a manager's board
// offers him a renewal or lets him go.

// Every day from October to April with `allClubs` false (the clubs with a
// league review today), and on 1 May with it true (every club still
// undecided).
void RenewCoachContracts(bool allClubs);
