#pragma once
// The clubs' part of the day loop, standing in for it where only the clubs,
// the market and the boards are wanted (the driver's `clubdays`, the club
// bench): each day the players' market review, the clubs' daily jobs, the
// date moved on, the managers' negotiation notices of the new day and the
// boards' daily job (not in the times).

// What a career start does for the clubs' jobs: the day caches emptied,
// every player's market review due, the head coaches' lists, the boards'
// first meetings. No transaction of its own.
void StartClubJobs();

struct ClubDayTimes {
  double jobsSeconds = 0;      // the clubs' jobs and the notices, in all
  double worstDaySeconds = 0;  // the slowest day of them
};

// Runs at most `days` days from g_CurrentDate; stops after the day that
// reaches a 1 July (the season's rollover is not run). Returns the days run.
// No transaction of its own.
int RunClubDays(int days, ClubDayTimes* times = nullptr);
