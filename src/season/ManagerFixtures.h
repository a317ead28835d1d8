#pragma once
// The managers' pending fixtures (Impegni_utente): a game of a human
// manager's club waits there until the manager plays or simulates it.

// Adds one pending row for the manager of `slot`. A request for matchday 0 (a
// phase-start notice of the calendar and bracket builders) stores nothing.
void AddManagerFixture(int slot, int matchday, int competition, int phase, int group, int bracketSlot,
                       int home, int away);
// Deals with the first pending row of the manager of `slot`: a phase-start
// notice is dropped; a game is handed to the live match screen when
// `interactive` is set (the row stays for the match screens), otherwise
// simulated at once, its result written and its pending rows removed (both
// managers' rows when both clubs are managers'). 1 done, 2 nothing pending,
// 0 no database connection.
int PlayManagerFixture(int slot, int interactive);
