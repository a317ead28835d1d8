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

// The number of players on the club's books.
int ClubSquadSize(int club);

// Player 0: releases every marked player (the daily run). A player id (the
// player card): a computer club's player is released at once, a manager's is
// only marked. Nothing happens to a club of exactly seven players.
void ReleasePlayers(int player);
