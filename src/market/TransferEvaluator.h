#pragma once
// The computer club's side of a club-to-club transfer negotiation: the offer
// under discussion, the records a meeting keeps open between calls and the
// state of a live meeting in the negotiation pop-up.

#include "db/RecordsClubs.h"
#include "db/RecordsMarket.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "market/TransferOffer.h"

class TransferEvaluator {
 public:
  TransferEvaluator() = default;
  TransferEvaluator(const TransferEvaluator&) = delete;
  TransferEvaluator& operator=(const TransferEvaluator&) = delete;

  TransferOffer Offer;
  GiocatoriRow21 Requested;         // the requested players
  GiocatoriRow21 Offered;           // the offered players
  GiocatoriRow21 Squad;             // the sender's squad
  SquadreRow15 Clubs;               // the two clubs of the negotiation
  StaffSquadreRow33 CoachStaff;     // head coach and director of the computer club
  TrattativeRow24b* Row = nullptr;  // the negotiation under discussion; not owned
  int Action = 0;                   // the manager's move in the meeting
  int Answer = 0;                   // the club's last answer
  int Exchanges = 0;                // meeting steps since the meeting was prepared
};
