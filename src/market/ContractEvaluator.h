#pragma once
// The player's side of a contract talk: what he asks for, the offer on the
// table, the records of the player, the offering club and its coach, and the
// state of a meeting in the negotiation pop-up.
//
// An offer scores 400 or more when the player accepts it.

#include <array>
#include <unordered_map>
#include <vector>

#include "db/RecordsClubs.h"
#include "db/RecordsMarket.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "season/SeasonGlobals.h"

// The kind of the player's reply in a meeting (the key of its text).
enum ContractReplyKind {
  ContractReplyOpening = 0,
  ContractReplyMeetingSet = 1,
  ContractReplyAwaitingMeeting = 2,
  ContractReplyLapsed = 4,
  ContractObjectionOffer = 10,   // salary and squad place together are not enough
  ContractObjectionSalary = 20,  // the salary is below his minimum
  ContractObjectionYears = 30,
  ContractObjectionClause = 40,
  ContractReplyWithdrawn = 93,
  ContractReplyAgreed = 100,
  ContractRankedHigh = 101,  // he weighs the offer against others: 500 or more
  ContractRankedGood = 102,  // 400 to 499
  ContractRankedLow = 103,   // below 400
};

// The manager's move in a meeting step.
enum ContractAction {
  ContractActionOffer = 0,
  ContractActionProposeMeeting = 1,
  ContractActionAbandon = 93,
};

// How much a veteran minds each year offered beyond what he asked for.
int VeteranExtraYearPenalty(int age, int flessibilita, int ambizione);

class ContractEvaluator {
 public:
  ContractEvaluator() : NextMeeting(g_CurrentDate) {}
  ContractEvaluator(const ContractEvaluator&) = delete;
  ContractEvaluator& operator=(const ContractEvaluator&) = delete;

  // The daily meeting of the talk current in `talk`, the club played by the
  // computer: the score of its offer when 400 or more, else 4 when this was
  // the third meeting, else 1. The offer is left in the Offer fields.
  int EvaluateTalk(TrattativeContrattiSquadreRow17& talk, bool comparison);
  // Opens a manager's meeting on the talk: works out the requests and leaves
  // the player's opening words in g_QueryText.
  void PrepareTalk(TrattativeContrattiSquadreRow17& talk);
  // One step of the manager's meeting on Action (and the Offer fields);
  // returns the reply kind and leaves the player's words in g_QueryText.
  // Every step but an objection the player lets pass is written into the
  // talk, and the talk's negotiation is moved on at once.
  int HoldMeeting();

  // Reads the staff values of the clubs at once into ClubNegotiators, for a
  // run that will evaluate their talks.
  void ReadClubNegotiators(const std::vector<int>& clubs);

  void ComputePlayerRequests();
  void ComputeClubOffer();
  int ScoreOffer();

  int OfferStatus = 0;  // squad place offered, 1 leader .. 5 young prospect
  int OfferSalary = 0;
  int OfferYears = 0;
  bool OfferClause = false;  // the offer includes the escape clause
  int RequestedStatus = 0;   // 0 before the requests are worked out
  int RequestedSalary = 0;
  int RequestedYears = 0;  // at least 1 once computed
  bool RequestedClause = false;
  bool ComparisonMode = false;  // the player weighs this offer against another negotiation
  int ReplyKind = 0;            // the reply of the last meeting step
  int Action = 0;               // the manager's move in the current step
  double NextMeeting;           // 0 when no meeting is fixed
  GiocatoriRow21 PlayerRecord;
  SquadreRow15 ClubRecord;
  // The staff values each club's offers are made by (Ambizione, Valutazione,
  // Flessibilita, TalentScouting, CapDirigenziali), read at the club's first
  // talk: no staff changes while one evaluator serves a run.
  std::unordered_map<int, std::array<int, 5>> ClubNegotiators;
  TrattativeContrattiSquadreRow17* Talk = nullptr;  // the talk's record; not owned
  int Age = 0;
  int OffersThisMeeting = 0;
};
