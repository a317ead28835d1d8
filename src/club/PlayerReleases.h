#pragma once
// Players released from their contracts: free agents at once, a release cost
// for the club, the wages no longer owed back into a manager's budget.

// Giocatori.Futuro of a player.
enum PlayerFuture {
  FutureNone = 0,
  FutureLeaving = -1,      // he leaves his club on 30 June
  FutureNotRenewed = -10,  // his club lets his contract run out
  FutureRelease = -100,    // marked for release by the next daily run
};

// The fewest players a club keeps: a club of seven releases nobody, and a
// leaving player of a squad this small stays.
constexpr int kSmallestSquad = 7;

// A club of fewer players cannot take the court.
constexpr int kPlayableSquad = 10;

// The number of players on the club's books.
int ClubSquadSize(int club);

// The player a club lets go, 0 for none: the weakest of its most crowded
// role among those holding more than `mostOfARole`, while the squad as it
// stands (its players in deals not yet carried out still in it, and
// `joining`, a player about to sign, 0 for none) holds more than ten: a full
// squad after a signing, a role crowded past four. The roles are counted as
// they will stay (the players its deals past their boards take away, and
// one already marked, not counted). Never let go: a player named in a deal
// not yet ended, whoever makes it and at whatever stage (the club has agreed
// to part with him, or is talking about him), nor one a deal carried out
// today brought (his arrival crowded the role), nor `joining`. The weakest
// of the others goes; with none left in a crowded role, the next most
// crowded is looked at, and when every player that could go is spared
// nobody goes.
int WeakestToLetGo(int club, int mostOfARole, int joining);
// Marks that player for the day's releases.
void MarkWeakestForRelease(int club, int mostOfARole);

// Player 0: releases every marked player (the daily run). A player id (the
// player card): a computer club's player is released at once, a manager's is
// only marked. Nothing happens to a club of exactly seven players.
void ReleasePlayers(int player);
