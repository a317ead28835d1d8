#pragma once
// What a computer club can still pay its players: its income less its
// running costs and the wages it pays, and a share of what it has in hand.

#include <cstdint>

// The yearly wage a computer club can take on for one more player: the last
// season's income (tickets, season tickets, sponsors, TV, merchandising,
// prizes) less that season's staff, hall, advertising and sundry costs and
// the players' wages it pays now, plus a quarter of its balance above 1.15
// years of those wages up to two years of them, and a half of the balance
// beyond them; a balance below 1.15 years of wages, or in the red, takes a
// quarter of the shortfall off instead, so a club in debt pays it back. In the
// career's first season, before any season has ended, only that share, as
// for a club whose books balance: one that opens below its reserve signs
// nobody until its takings lift its balance above it.
int64_t ClubWageRoom(int club);
// True when a club with this wage room can pay a yearly request.
bool WageRoomPays(int64_t room, int64_t request);
// True when the club's balance is more than two years of its players' wages.
bool ClubHasMoneyToSpare(int club);
