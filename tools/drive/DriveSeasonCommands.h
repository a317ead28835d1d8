#pragma once
#include "drive/Drive.h"

// The competition commands, each on the working database (made from the
// master "001.rvk" when none is open, as `sql` does):
// `phase C F G`: builds phase F of competition C (division or group G) as a
//   phase start does, then for a phase after the first records who reached
//   it; prints the builder's result.
bool DrivePhase(const DriveLine& line, std::string* error);
// `round D C F G`: settles matchday D once its scores are written; prints nothing.
bool DriveRound(const DriveLine& line, std::string* error);
// `rank C F G`: ranks the phase's groups; prints the result, then each
//   ranked group as club ids separated by blanks.
bool DriveRank(const DriveLine& line, std::string* error);
// `matchdays N`: the match part of N days from the game date, as the day
//   loop runs it: today's matchdays, today's phase starts, the next day, the
//   injuries that end by it; one transaction per seven days. Prints
//   "phases R" for a day whose phase starts gave R other than 0.
bool DriveMatchdays(const DriveLine& line, std::string* error);
// `takeover CLUB SLOT`: the manager of the slot takes over the club (his
//   per-manager rows, the slot's club globals).
bool DriveTakeOver(const DriveLine& line, std::string* error);
// `leave CLUB SLOT`: the manager of the slot leaves the club.
bool DriveLeave(const DriveLine& line, std::string* error);
