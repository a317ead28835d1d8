#pragma once
// Club-to-club transfer negotiations (table Trattative): their kinds, their
// states and how one is opened, with the contract talks it needs.

#include <string>
#include <vector>

#include "db/RecordsMarket.h"
#include "market/TransferOffer.h"

// Trattative.TipoTrattativa.
enum NegotiationType {
  NegotiationExchange = 1,   // "SCAMBIO": a player of another club
  NegotiationFreeAgent = 2,  // "FREEAGENT": a player without a club
  NegotiationRenewal = 3,    // "RINNOVO": a new contract for one of the club's own players
  NegotiationStaff = 4,      // "STAFF": shown by the negotiations screen only
};

// Trattative.Progresso; no other value is stored.
enum TransferProgress {
  TransferEvaluating = 1,
  TransferMeetingSet = 2,
  TransferAwaitingMeeting = 3,
  TransferRefusedTooLow = 5,
  TransferRefusedPlayers = 6,
  TransferCoachVeto = 7,
  TransferLapsed = 8,
  TransferSenderGaveUp = 10,
  TransferRoleFilled = 11,
  TransferContractTalks = 50,
  TransferContractTalksLong = 88,
  TransferAgreed = 90,
  TransferAuthorised = 91,
  TransferOfficial = 92,
  TransferPlayerRefused = 93,
  TransferSenderWithdrew = 94,
  TransferReceiverWithdrew = 95,
  TransferSenderBoardVeto = 96,
  TransferReceiverBoardVeto = 97,
  TransferPlayerSignedElsewhere = 98,
  TransferCompleted = 100,
};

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
// already agreed elsewhere, or a bid (not a renewal) for the sender's own
// player. A manager's bid for an agreed player is stored as
// TransferPlayerSignedElsewhere with the player's contract news.
int OpenTransferNegotiation(int sender, TransferOffer& offer, int objective, int priority, int type);

// The club whose manager a message of `form` on `deal` waits for: the
// receiver of a bid to evaluate; the side whose turn it is to make the deal
// official (the sender once it is authorised); for a meeting, the sender when
// a manager holds it, else the receiver, but a manager's own bid (it names no
// objective) stays its sender's while no manager holds the receiver. 0 for a
// form that waits for no answer on a deal.
int ClubAnsweringDeal(int form, const TrattativeRow24b& deal);

// Announces the state now written in `deal` (the news of its progress, code 0).
void PostTransferTalksUpdate(TrattativeRow24b& deal);

// The ids as the list of an IN (...) in a query text: "4,17,23,23". The last
// id is repeated up to a power of two: the numbers of a list go in as
// parameters, and a few statements then serve every count.
std::string IdListText(const std::vector<int>& ids);
