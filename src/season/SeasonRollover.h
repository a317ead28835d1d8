#pragma once
// The 1 July rollover: the game world turns over to a new season.

// Run by the day loop on the day the date becomes 1 July, after it has
// raised g_SeasonYear to the new season's year. Empties last season's
// tables, settles the contracts ending today, clears the players' problems
// and the managers' training counters, runs the yearly jobs (first board
// meetings, development, retirements, the coaches' shortlists), restores the
// boards' confidence, judges the season, empties the league tables, resets
// the clubs' progress flags, opens the season's roll-of-honour row and
// refreshes the managers' club globals. Builds no calendar.
void StartNewSeason();
