/*
 * Chains the cache resets of four modules, so no caller can forget one.
 */
#include "season/DayCaches.h"

#include "club/ClubDailyJobs.h"
#include "market/MarketCaches.h"
#include "news/NewsRumour.h"
#include "season/Qualification.h"

void ResetDayCaches() {
  ResetMarketDayCaches();
  ResetClubJobCaches();
  ResetTransferRumourTable();
  ResetQualificationCache();
}
