#include "market/MarketCaches.h"

#include "market/ManagerShortlist.h"
#include "market/TransferTalks.h"

void ResetMarketDayCaches() {
  g_AgreedPlayers.clear();
  g_AgreedPlayersDate = 0;
  ResetManagerShortlistCache();
}
