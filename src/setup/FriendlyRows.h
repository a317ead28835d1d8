#pragma once
// The pre-season friendlies of the new game's last step (Amichevoli rows):
// up to five per manager, in August 2002, on a day free for both clubs.
// The screen and the headless driver share these functions.

constexpr int kMaxFriendlies = 5;
constexpr int kNoOpponent = -1;

// Books a friendly of the slot's club against the opponent on the day
// (a day serial, 0 for none picked), at home or away. Returns 0, or the
// message of the first check that fails (nothing written): MsgNoOpponent,
// MsgOwnTeamChosen, MsgChooseFriendlyDate, MsgOwnTeamBusy, MsgOpponentBusy.
int AddFriendlyRow(int slot, int opponent, double date, bool home);
// Deletes the slot's friendly with that number and renumbers the later ones.
void DeleteFriendlyRow(int slot, int friendly);
// The slot's friendlies.
int FriendlyCount(int slot);
