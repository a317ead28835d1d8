#pragma once
// bench_competitions --jobs: the rest of the day loop's day around the
// matches (the clubs', the finances' and the boards' jobs), with one human
// manager without a club who refuses every job offered to him.

struct SeasonJobTimes {
  double clubJobsSeconds = 0;
  double boardJobsSeconds = 0;
};

// The jobless manager of slot 1, then what a career start does for the clubs' jobs.
void StartSeasonJobs();
// The day's jobs while the date is still the day being simulated.
void RunJobsOfTheDay(SeasonJobTimes* times);
// The jobs of the new date, then the manager's answers to his offers.
void RunJobsOfTheNewDate(SeasonJobTimes* times);
// Prints the jobs' lines; returns false when a check that must be 0 is not.
bool PrintSeasonJobLines(const SeasonJobTimes& times);
