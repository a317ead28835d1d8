#pragma once
// Automatic line-ups: one starter per role slot (Giocatori.Titolare 1..5)
// chosen among a club's healthy players, and for a club coached by a human
// manager the ten players called up for the next match (Giocatori.Scelto).

#include <vector>

// The healthy players of a club as the line-up sees them, in the club's row
// order (which breaks every tie).
struct LineupCandidate {
  int id = 0;        // IdGiocatore
  int ruolo = 0;     // natural role 1..5
  int generale = 0;  // overall rating
  int slot = 0;      // the role slot he starts in, 0 for none
};

constexpr int kLineupStarters = 5;
constexpr int kManagerCallUp = 10;

// Hands out the role slots: for each slot 1..5 in turn the best free player
// of that role by Generale, else the best free player of a neighbouring
// role; when fewer than five were found, every player is ranked by role
// (centres first) and Generale and the first five get slots 5, 4, 3, 2, 1.
void ChooseStarters(std::vector<LineupCandidate>& players);
// The call-up order: the starters from slot 5 down, then the others by
// Generale (indices into `players`).
std::vector<int> CallUpOrder(const std::vector<LineupCandidate>& players);

// Rewrites the club's line-up: every player's Titolare is cleared, the
// healthy players get their slots, and the healthy players' Scelto is set
// for the first ten of the call-up order of a manager's club (cleared for
// the rest, and for every player of a computer-run club). An injured
// player's Scelto is left as it was.
void AutoSelectLineup(int teamId);
