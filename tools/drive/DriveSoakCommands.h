#pragma once
#include "drive/Drive.h"

// Driver commands of the long runs: seasons played hands-off with the
// world's rules checked after each rollover, and damaged saves offered to
// the load screen.
//
// `nextseason`: plays `autoplay`'s turns until the 1 July rollover has run
//   (the season year grows), then prints `state` and one line
//   "season YYYY seconds S database BYTES used BYTES peak KB": the real
//   seconds the season took, the working database's size and the bytes of
//   its pages in use, and the process's peak resident memory. Whenever the
//   date moves on the standings must equal the results played (the rollover
//   empties them). Stops as `autoplay` does, printing `state`, when the world
//   stands still (a full disk, the last day). Fails naming the date and the
//   reason when a turn cannot end or the standings differ, or past 400 days.
// `invariants`: checks the world's rules on the working database and prints
//   `invariants ok`, or fails naming the first one broken.
bool DriveNextSeason(const DriveLine& line, std::string* error);
bool DriveInvariants(const DriveLine& line, std::string* error);
// `savefuzz NAME COUNT SEED`: COUNT damaged copies of the save NAME (the
//   seed's draws: cut short, header or page bytes flipped, pages swapped or
//   zeroed, another SQLite file, no database at all), each offered alone to
//   the load screen from the main menu with a player's clicks. A copy must be
//   refused with message 7006, leaving the working database as it was, or,
//   when SQLite's integrity check passes, load and play a turn. Prints
//   "refused R loaded L"; fails naming the first copy that does otherwise.
//   The save itself is put back as it was.
bool DriveSaveFuzz(const DriveLine& line, std::string* error);
