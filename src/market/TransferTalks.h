#pragma once
// Club-to-club transfer negotiations (table Trattative): their kinds, their
// states and how one is opened, with the contract talks it needs.

#include <string>
#include <vector>

#include "db/RecordsMarket.h"
#include "market/TransferOffer.h"
#include "market/TransferProgress.h"

// The players with an agreed contract talk, read at the first opening of a
// game day and kept for the rest of it (every one of them: no cap).
extern std::vector<int> g_AgreedPlayers;
extern double g_AgreedPlayersDate;

// Opens a negotiation of club `sender` for the players of `offer` (RIC1 must
// be set): an exchange with RIC1's club, a free-agent signing or, for `type`
// 3, a renewal. A free agent's or a renewal's offer keeps only RIC1 and the
// money (the rest is cleared in `offer`) and gets its contract talk at once.
// A human manager's requested players join his favourites. Returns 1 when a
// row was added; 0 when not: no RIC1, a bid of a computer club for a player
// already agreed elsewhere, who would not move to it or whom a deal of its
// still open names, or a bid (not a renewal) for the sender's own player. A manager's bid for an agreed
// player is stored as TransferPlayerSignedElsewhere with the player's contract news.
int OpenTransferNegotiation(int sender, TransferOffer& offer, int objective, int priority, int type);

// Announces the state now written in `deal` (the news of its progress, code 0).
void PostTransferTalksUpdate(TrattativeRow24b& deal);

// The ids as the list of an IN (...) in a query text: "4,17,23,23". The last
// id is repeated up to a power of two: the numbers of a list go in as
// parameters, and a few statements then serve every count.
std::string IdListText(const std::vector<int>& ids);
