#pragma once
// The player's side of a contract talk: what he asks for, the offer on the
// table, the records of the player, the offering club and its coach, and the
// state of a meeting in the negotiation pop-up.

#include "db/RecordsClubs.h"
#include "db/RecordsMarket.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "season/SeasonGlobals.h"

class ContractEvaluator {
 public:
  ContractEvaluator() : NextMeeting(g_CurrentDate) {}
  ContractEvaluator(const ContractEvaluator&) = delete;
  ContractEvaluator& operator=(const ContractEvaluator&) = delete;

  int OfferStatus = 0;  // squad place offered, 1 leader .. 5 young prospect
  int OfferSalary = 0;
  int OfferYears = 0;
  bool OfferClause = false;  // the offer includes the escape clause
  int RequestedStatus = 0;   // 0 before the requests are worked out
  int RequestedSalary = 0;
  int RequestedYears = 0;
  bool RequestedClause = false;
  bool ComparisonMode = false;  // the player weighs this offer against another negotiation
  int ReplyKind = 0;            // the reply of the last meeting step
  int Action = 0;               // the manager's move in the current step
  double NextMeeting;           // 0 when no meeting is fixed
  GiocatoriRow21 PlayerRecord;
  SquadreRow15 ClubRecord;
  StaffSquadreRow33 CoachRecord;
  TrattativeContrattiSquadreRow17* Talk = nullptr;  // the talk's record; not owned
  int Age = 0;
  int OffersThisMeeting = 0;
};
