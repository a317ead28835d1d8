#pragma once
// Jersey numbers within a club: no two players of a club share one, and none
// wears 0. A player who joins a club keeps his number when he can; the others
// take the club's lowest free numbers from 4 up.

constexpr int kFirstSquadNumber = 4;

// The player has just joined the club: he keeps his number when it is not 0
// and no team-mate wears it, else he takes the club's lowest free number.
void NumberNewcomer(int club, int player);
// The whole squad, in list order (role, then surname): each player keeps his
// number when it is not 0 and nobody before him kept it; the others then take
// the lowest free numbers, in the same order.
void NumberSquad(int club);
// Every club whose squad breaks the rule (a number worn twice, or 0), as
// NumberSquad numbers it: games saved before every newcomer was given a free
// number hold such squads, and their load puts them right.
void NumberClashingSquads();
