#pragma once
// Pieces the live match's screens share.

#include <string>

#include "squad/SquadScreens.h"  // RoleWord

// "Surname I." of the live match's player in the team's roster row.
std::string MatchPlayerShortName(int team, int row);
// The in-match screens' button back to the live match.
void AddBackToMatchButton();
