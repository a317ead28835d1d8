#pragma once
// The storage floor of a simulated season: the database work of its matches
// done as plainly as SQLite allows, to measure the season bench against on
// the same machine in the same run.

#include <string>

// Seconds taken by the reads and writes of `matches` matches (per match 32
// keyed reads of a squad, 22 box-score inserts and 22 season-row updates)
// with prepared statements, one transaction per day of 37 matches, on a new
// database file at `path` opened as the game opens its working copy. The
// file is removed afterwards.
double TimeSeasonStorageFloor(int matches, const std::string& path);
