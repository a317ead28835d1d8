#pragma once
// Pieces the live match's screens share.

#include <string>

#include "squad/SquadScreens.h"  // RoleWord

// "Surname I." of the live match's player in the team's roster row.
std::string MatchPlayerShortName(int team, int row);
// The name the live match gives the player in the team's roster row where it
// names him alone (the commentary, the line of a stop, the selected player's
// line, the bench): his surname, or "Surname I." when a team-mate in the
// match has the same one.
std::string MatchPlayerName(int team, int row);
// The in-match screens' button back to the live match.
void AddBackToMatchButton();
