#pragma once
// Gate money of the home matches: a whole round of computer clubs' matches
// right after it is played, and a manager's home match, at his own ticket
// prices, when its match card is shown.

// The ticket prices a manager starts a career with: VIP, normal, terrace.
inline constexpr int kStartingTicketPrices[3] = {50, 30, 20};

// Books a manager's home match: a DatiPartite match row and the takings in
// the yearly and month rows (league tickets for codes 0..6, cup tickets
// otherwise). A league or European match is paid what a computer club of
// his arena, rating and division takes on average, moved by his prices and
// crowd against the starting prices and the crowd expected at them; a
// national cup or a friendly is paid his paying spectators' takings.
// Returns the takings; 0, with nothing written, when the club is not a
// manager's.
int BookHomeMatchReceipts(int club, int spectators, int competition, int phase, int group, int round,
                          int opponent);
// Books the gate money of a played round of a league (codes 1..6) or a
// European club competition (13, 14) into the home clubs' yearly rows.
// A manager's home match books nothing here (his match card does), and
// neither do the national cups and the national teams' tournaments; a
// computer club hosting a manager's club is paid as for any other guest.
void BookRoundGateReceipts(int round, int competition, int phase, int group);
