#pragma once
// The current game date split into the four numbers the accounts are kept
// by: the season year (the year the running season began: the calendar year
// from July on, the year before from January to June), year, month and day.

struct GameDateParts {
  int SeasonYear = 0;
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31

  // Fills the four fields from g_CurrentDate.
  void SplitCurrentDate();
};
