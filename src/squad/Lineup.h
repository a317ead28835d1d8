#pragma once
// Automatic line-ups: one starter per role slot (Giocatori.Titolare 1..5)
// chosen among a club's healthy players, and for a club coached by a human
// manager the ten players called up for the next match (Giocatori.Scelto);
// and the usual minutes (Giocatori.Minuti) and shares of the side's shots
// (QT) that follow each player's place in the squad.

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

// A player's place in his squad and what it gives him.
struct SquadPlace {
  int id = 0;        // IdGiocatore
  int generale = 0;  // overall rating
  int slot = 0;      // the role slot he starts in, 0 for none
  int minutes = 0;   // his usual minutes, set by SetUsualMinutes
  int shots = 0;     // his share of the side's shots, set by SetUsualMinutes
};

// The usual minutes and shot shares of a squad from each player's place: the
// starters by Generale play 34, 32, 30, 29 and 27 minutes, the others by
// Generale 16, 12, 9, 7, 4, 2, 2, 1, 1 and then 1 (the ten who play add up to
// 200), and the whole squad by Generale takes 28, 17, 13, 11, 9, 7, 5, 4, 3,
// 3 and then 2 of the shots; the lower id first on a tie.
void SetUsualMinutes(std::vector<SquadPlace>& squad);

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
// player's Scelto is left as it was. The healthy players' usual minutes and
// shot shares follow their new places; an injured player keeps his.
void AutoSelectLineup(int teamId);
// After a club's squad has changed (a release, a recovery, the rollover): a
// computer-run club's line-up is chosen again; a manager's club keeps the
// five he picked, and only its healthy players' usual minutes and shot shares
// follow the places an automatic line-up would give them, which is what each
// of them expects to play.
void FollowSquadChange(int teamId);
// FollowSquadChange for every club.
void FollowEverySquadChange();
