// The computer clubs' daily jobs: what runs on which days, and in what order.

#include "club/ClubDailyJobs.h"

#include <chrono>

#include "club/BoardMeetings.h"
#include "club/CoachMarket.h"
#include "club/ContractExpiry.h"
#include "club/ContractRenewals.h"
#include "club/FreeAgentChase.h"
#include "club/PlayerReleases.h"
#include "club/TransferObjectives.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "market/ContractMachine.h"
#include "market/NegotiationPurge.h"
#include "market/Scouting.h"
#include "market/TransferMachine.h"
#include "season/SeasonGlobals.h"

double g_ClubMarketSeconds = 0;

namespace {

// The market rests in April, May and June.
bool MarketMonth(int month) { return month < 4 || month > 6; }
// Renewals are decided from February to May.
bool RenewalMonth(int month) { return month >= 2 && month <= 5; }

// The negotiation machines, then the objectives: a negotiation the machines
// closed today is seen by its objective the same day. The good free agents
// the objectives left are sought last, then the clubs short of players take
// whom they can get, and the clubs crowded in a role let its surplus go.
void RunMarketDay() {
  const auto start = std::chrono::steady_clock::now();
  AdvanceContractNegotiations();
  AdvanceTransferNegotiations();
  g_ClubMarketSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  PrioritiseContestedCandidates();
  PursueTransferObjectives();
  ChaseGoodFreeAgents();
  FillShortSquads();
  LetCrowdedRolesGo();
}

// One step of every scouting assignment due today; one that also starts
// today is selected once and makes one step.
void RunScoutingSteps() {
  ScoutingRow8 searches;
  BaseQueryText(3);
  searches.Open(AppendQueryText("%s WHERE DataProx=? OR DataInizio=?"), g_CurrentDate, g_CurrentDate);
  for (; !searches.Eof(); searches.MoveNext()) RunScoutingAssignment(searches);
}

}  // namespace

int RunClubDailyJobs() {
  int day = 0, month = 0, year = 0;
  DateSerialToParts(g_CurrentDate, &day, &month, &year);

  HoldBoardMeetings();
  if (month == 6 && day == 30) {
    ReleaseExpiredContracts();
    MarketDeadline(3);
  }
  if (month == 2 && day == 1) RunContractRenewals(true);
  if (RenewalMonth(month)) RunContractRenewals(false);
  // A meeting called today is held tomorrow: on the window's last day it would come too late.
  if (MarketMonth(month) && !(month == 3 && day == 31)) CallShortSquadMeetings();
  if (MarketMonth(month)) RunMarketDay();
  if (month == 3 && day == 24) MarketDeadline(1);
  if (month == 3 && day == 31) MarketDeadline(2);
  PurgeClosedNegotiations();
  ReleasePlayers(0);
  SearchCoaches();
  RunScoutingSteps();
  return 1;
}

void ResetClubJobCaches() {
  g_MeetingBand = MeetingBand{};
  g_ObjectiveCount = ObjectiveCount{};
}
