#pragma once
// The summer income of every club: the season-ticket campaign (5, 12, 19
// and 26 July and August), the TV contract (1 August) and the sponsors
// (5 August). The formulas take the numbers drawn, so they can be checked
// apart from the generator.

#include <cstdint>

// One campaign day's sale of season tickets.
struct SeasonTicketSale {
  int64_t tickets = 0;
  int64_t money = 0;
};

// Seats offered to season-ticket holders: three quarters of an arena of
// 8,000 seats or more, four fifths of a smaller one.
int64_t SeasonTicketSeats(int capacity);
// One campaign day at a club (draw: a GameRand() value). The division term
// is kept as it stands, so a club outside the two divisions (Girone 0)
// counts twice the A1 share and holders may outnumber the seats.
SeasonTicketSale SeasonTicketDay(int capacity, int rating, int division, int objective, int draw);
// The season ticket's price: 110 + rating in A1, 50 + rating elsewhere.
int SeasonTicketPrice(int rating, int division);
// The season's TV money, rounded: 40 per season-ticket holder up to
// 400,000, 400,000 more in A1, and 2,000 .. 200,000 by the draw.
int TvRightsMoney(int64_t holders, int division, int draw);
// Sponsor money of a club without a contract: (6 - factorDraw % 4) x
// (trunc(rating x 2.2) + draw % spread) thousands, rounded; spread 130 for
// a manager's club, 150 for a computer club.
int SponsorMoney(int rating, int factorDraw, int draw, int spread);

constexpr int kManagerSponsorSpread = 130;
constexpr int kComputerSponsorSpread = 150;

// The campaign day of every club: holders, takings and balance.
void BookSeasonTickets();
// The TV contract of every club: INDirittiTV takes this season's money
// (replacing what was there), the balance grows by it.
void BookTvRights();
// The sponsors of every club: a manager's contracts, or a drawn sum.
void BookSponsorMoney();
