#pragma once
// A human manager takes over or leaves a club: the rows that carry his slot
// while he coaches it (team training, weekly plan, each player's condition
// and individual training).

// Creates the slot's rows for the club and points the slot's globals at it
// (team, name, division, calendar slot, league). The slot holds no such
// rows beforehand.
void ManagerTakesOverClub(int club, int slot);
// Deletes every row that carries the slot, dissolves his call-up and has
// the club's line-up chosen afresh; the club's gate rows and its players'
// thoughts go too. The messages on his desk that wait for his answer for the
// club are closed and the club's open negotiations pass to the club itself
// (as a computer club's). The slot's globals are left to the caller.
void ManagerLeavesClub(int club, int slot);
// Puts right a game saved before a manager's leaving closed his club's
// business: a message on his desk that waits for his answer for a club he no
// longer coaches counts as answered, and a club he left that no manager has
// taken over runs its open negotiations as when he leaves.
void SettleAnswersForClubsLeft();
