#pragma once
// The pre-season friendlies of the new game's last step (Amichevoli rows):
// up to five per manager, in August 2002, on a day free for both clubs.
// The screen and the headless driver share these functions.

#include <string>

constexpr int kMaxFriendlies = 5;
constexpr int kNoOpponent = -1;

// Books a friendly of the slot's club against the opponent on the day
// (a day serial, 0 for none picked), at home or away. Returns 0, or the
// message of the first check that fails (nothing written): MsgNoOpponent,
// MsgOwnTeamChosen, MsgChooseFriendlyDate, MsgOwnTeamBusy, MsgOpponentBusy.
int AddFriendlyRow(int slot, int opponent, double date, bool home);
// Deletes the slot's friendly with that number and renumbers the later ones.
void DeleteFriendlyRow(int slot, int friendly);
// The friendlies the slot booked (numbered 1..count).
int FriendlyCount(int slot);
// The friendlies the slot's club plays: those he booked and those another
// manager booked against his club.
int ClubFriendlyCount(int slot);
// The query text of the friendlies the slot's club plays, by date.
std::string ClubFriendliesQuery(int slot);

// A friendly seen from the side of the slot's club: the club he plays and
// whether he plays at home. `bookedBy`, `opponent` and `home` are the row's
// IdUtente, Avversario and Casa.
struct FriendlySide {
  int otherClub;
  bool atHome;
};
FriendlySide FriendlyFor(int slot, int bookedBy, int opponent, bool home);
