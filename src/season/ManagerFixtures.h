#pragma once
// The managers' pending fixtures (Impegni_utente): a game of a human
// manager's club waits there until the manager plays or simulates it.

// Adds one pending row for the manager of `slot`. A request for matchday 0 (a
// phase-start notice of the calendar and bracket builders) stores nothing.
void AddManagerFixture(int slot, int matchday, int competition, int phase, int group, int bracketSlot,
                       int home, int away);
