#pragma once
// Good free agents sought by the league clubs that can pay them, whatever
// their boards planned in the summer.

// Every market day, a healthy free agent rated 70 or more whom no club is
// talking to is approached by the computer-run league club with the most
// wage room, enough for his request, among those he would start for (its
// best player of his role rated below him; with money to spare, its weakest
// of his role), that he would talk to (a star does not go down to Serie A2)
// and that talks to no other free agent, unless it has room for him but
// holds four of his role already. A club whose squad, with its deals past
// their boards, makes fourteen goes after him too, and lets the weakest
// player of its most crowded role go only when he signs.
void ChaseGoodFreeAgents();

// Every market day, a computer-run league club short of ten players (with
// its deals past their boards), or without a player of a role, talking to
// no free agent, approaches the best free agent who would talk to it,
// whatever his rating, of a role it lacks if it lacks one (short of ten,
// of any role when none of those would talk to it): the best whose request
// its wage room pays, else the one who asks least. Clubs short of players
// take their free agents in club order, one each.
void FillShortSquads();

// Every market day, a computer club holding more than four players of a
// role, whatever deal left it so, lets the weakest of its most crowded role
// go with the day's releases while it keeps ten or more (the players its
// deals past their boards take away not counted), sparing the players named
// in its deals not yet ended and those a deal brought it today.
void LetCrowdedRolesGo();
