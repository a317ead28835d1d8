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
