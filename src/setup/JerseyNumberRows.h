#pragma once
// The jersey numbers of a squad (Giocatori.Numero) as the new game's number
// screen gives them: 4 to 23, none worn twice.

#include "squad/SquadNumbers.h"

constexpr int kFirstJerseyNumber = kFirstSquadNumber;
constexpr int kLastJerseyNumber = 23;
constexpr int kJerseyNumbers = kLastJerseyNumber - kFirstJerseyNumber + 1;

// A number of the screen: one with a button and a jersey picture.
bool IsScreenJerseyNumber(int number);
// No player of the club wears the number.
bool JerseyNumberIsFree(int club, int number);
// The player takes the number when no team-mate (nor he) wears it: returns 0,
// else the message id MsgJerseyNumberTaken and nothing changes. His former
// number is written to *former.
int GiveJerseyNumber(int club, int player, int number, int* former);
// The squad in list order (role, then surname) gets 4, 5, 6 ... 18; players
// after the fifteenth keep theirs.
void AutoNumberSquad(int club);
// No two players of the club share a number.
bool JerseyNumbersAreUnique(int club);
