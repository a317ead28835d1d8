/*
 * Empties the market's cached lists and zeroes their dates together, so no emptied list keeps a
 * current date.
 */
#include "market/MarketCaches.h"

#include "market/ManagerShortlist.h"
#include "market/SalaryScale.h"
#include "market/TransferCompletion.h"
#include "market/TransferTalks.h"

void ResetMarketDayCaches() {
  g_AgreedPlayers.clear();
  g_AgreedPlayersDate = 0;
  ResetManagerShortlistCache();
  g_DealBudgets.clear();
  g_DealBudgetsDate = 0;
  ResetSalaryScale();
}
