#pragma once
// The computer club's side of a club-to-club transfer negotiation: the offer
// under discussion, the records a meeting keeps open between calls and the
// state of a live meeting in the negotiation pop-up.

#include "db/RecordsClubs.h"
#include "db/RecordsMarket.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "market/TransferOffer.h"

// What the human manager does in a live meeting (set by the pop-up).
enum TransferAction {
  TransferActionOffer = 1,        // puts the offer of the pop-up on the table
  TransferActionMeetAgain = 2,    // proposes to meet again
  TransferActionAskPlayers = 12,  // as receiver, asks for players in exchange
  TransferActionAskMoney = 13,    // as receiver, asks for more money
  TransferActionAccept = 50,      // as receiver, accepts
  TransferActionSenderWithdraws = 94,
  TransferActionReceiverWithdraws = 95,
};

// The answers of a meeting that keep it open; the others are the states
// 2, 3, 8, 50, 94 and 95 of the negotiation, written into its row.
enum TransferAnswer {
  TransferAnswerRevised = 1,           // a new proposal is on the table, or the club goes on
  TransferAnswerPlayersUnwanted = 12,  // the club does not want the players offered
  TransferAnswerTooLow = 13,           // the club finds the offer too low
};

class TransferEvaluator {
 public:
  TransferEvaluator() = default;
  TransferEvaluator(const TransferEvaluator&) = delete;
  TransferEvaluator& operator=(const TransferEvaluator&) = delete;

  // The receiver's answer to the offer of the negotiation current in `row`
  // (7, 6, 5, 2 or 50), also stored as its Progresso.
  int AnswerOffer(TrattativeRow24b& row);
  // Composes what club `sender` gives for RIC1..RIC3 of Offer: up to three
  // players of its most crowded roles (never its leader, nor one whom
  // either board would refuse for the roles) and money for the rest of the
  // value, in whole tens of thousands; nothing for a free agent.
  void BuildOffer(int sender);
  // The club's second thoughts on the manager's demand `code` (12 players,
  // 13 money) about the offer now in Offer: 1 when it improves the offer.
  int ReviseOffer(int code, TrattativeRow24b& row);
  // Loads the meeting on the negotiation current in `row` and leaves the
  // computer club's opening words in g_QueryText.
  void PrepareMeeting(TrattativeRow24b& row);
  // One exchange of the meeting on Action; returns the answer and leaves the
  // club's words in g_QueryText. An answer that ends the meeting is written
  // into the row, with the contract talks of an agreement and the news.
  int HoldMeeting();

  TransferOffer Offer;
  GiocatoriRow21 Requested;         // the requested players
  GiocatoriRow21 Offered;           // the offered players
  SquadreRow15 Clubs;               // the two clubs of the negotiation
  StaffSquadreRow33 CoachStaff;     // head coach and director of the computer club
  TrattativeRow24b* Row = nullptr;  // the negotiation under discussion; not owned
  int Action = 0;                   // the manager's move in the meeting
  int Answer = 0;                   // the club's last answer
  int Exchanges = 0;                // meeting steps since the meeting was prepared
};
