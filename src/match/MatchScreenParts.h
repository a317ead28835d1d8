#pragma once
// Pieces the live match's screens share.

#include <string>

#include "squad/SquadScreens.h"  // RoleWord
#include "squad/TeamMateNames.h"

// The live match's player in the team's roster row, named where he stands as
// his team-mates in the match tell him apart (TeamMateNames.h).
std::string MatchPlayerName(int team, int row, PlayerNameForm form);
// The player's name in a player line (the selected player's, the bench's):
// his surname cut where it would run into the points, so that the letters
// that tell him apart from a team-mate still show.
std::string PlayerLineName(int team, int row);
// The in-match screens' button back to the live match.
void AddBackToMatchButton();
