#pragma once
// Every club's squad as the clubs' daily jobs count it: its players,
// whether it holds no player of some role, and the most it holds of one.

#include <map>
#include <string>

struct SquadCensus {
  int players = 0;
  bool lacksARole = false;
  int mostOfARole = 0;
};

// Counts every club's squad now, by club (a club without players is not
// listed). A squad's roles are read again only when its number of players
// changed since the last count, or a deal carried out since moved its
// players: a player keeps his role for life, so most days the count reads no
// more than the squads' sizes.
const std::map<int, SquadCensus>& CountSquads();
// The count taken today or yesterday (the last market day's), else a count
// taken now.
const std::map<int, SquadCensus>& RecentSquadCensus();
// A deal carried out has moved the club's players: its roles are read again
// at the next count.
void NoteSquadMoved(int club);
// The clubs of the count whose squads hold no player of some role, as the
// ids of an IN (...) list ("" for none).
std::string ClubsWithoutARole(const std::map<int, SquadCensus>& census);
