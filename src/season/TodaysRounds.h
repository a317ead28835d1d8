#pragma once
// What the calendar holds for today: the matchdays to play and the
// competition phases to start; on the scheduling day, the next season's
// first calendar rows.

// Plays every matchday of today's calendar rows, in the rows' order.
void PlayTodaysRounds();
// Plays a matchday: the games between computer clubs are simulated (a
// manager's game already holds its result), then the round is settled and,
// except in a national cup, the gate money booked. 1 done; 0 no connection;
// -2 the matchday has no fixture.
int PlayRound(int matchday, int competition, int phase, int group);
// Starts today's phases (fixtures, then the dates of a first phase or the
// flags of a later one, then the managers' news); on the scheduling day
// writes the phase-1 start of every club competition instead. 0 done; -3 a
// builder failed: without a connection the day's other phases are left,
// after a refusal they still start (the refused phase gets no dates, flags
// or news).
int StartTodaysPhases();
