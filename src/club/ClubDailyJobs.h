#pragma once
// The computer clubs' share of each simulated day.

// Runs the clubs' jobs of the day being simulated (g_CurrentDate), in their
// fixed order and date windows. Always 1.
int RunClubDailyJobs();
// Seconds spent in the negotiation machines by RunClubDailyJobs since the
// program started (the benchmarks read it).
extern double g_ClubMarketSeconds;
// Forgets the meeting band and the objective count kept between calls: at a
// career start and when a game is loaded.
void ResetClubJobCaches();
