#pragma once
// The managers' pending fixtures (Impegni_utente): a game of a human
// manager's club waits there until the manager plays or simulates it.

// Adds one pending row for the manager of `slot`. A request for matchday 0 (a
// phase-start notice of the calendar and bracket builders) stores nothing.
void AddManagerFixture(int slot, int matchday, int competition, int phase, int group, int bracketSlot,
                       int home, int away);
// Copies today's games of the managers' clubs into their pending lists: in
// August their friendlies, then every fixture of today's matchdays (a game
// between two managers' clubs once for each of them).
void CopyManagerFixtures();
// Adds again, for a game loaded from a file that lacks them (a save edited
// by hand), the pending games of today that CopyManagerFixtures gave and the
// managers have not played: otherwise the day would go on without them and
// leave them never played.
void RestoreManagerFixtures();
// Mode other than 0: 1 when the manager of `slot` plays today (slot 0: when
// any friendly is played today), else 0. Mode 0: what is pending for the
// slot (0: for anyone): -1 nothing, 1 a game first, 2 a phase-start notice first.
int CheckManagerFixtures(int slot, int mode);
// Tells each manager whose club takes part in a phase that starts whom it
// meets first.
void PostPhaseStartNews(int competition, int phase, int group);
// Deals with the first pending row of the manager of `slot`: a phase-start
// notice is dropped; a game is handed to the live match screen when
// `interactive` is set (the row stays for the match screens), otherwise
// simulated at once, its result written and its pending rows removed (both
// managers' rows when both clubs are managers'). 1 done, 2 nothing pending,
// 0 no database connection.
int PlayManagerFixture(int slot, int interactive);
