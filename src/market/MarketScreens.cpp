/*
 * Ties five market screen ids to the functions that build them. Two of the builders are declared
 * in this file's own header, the others in their screens' headers.
 */
#include "market/MarketScreens.h"

#include "market/NegotiationsScreen.h"
#include "market/PlayerSearchScreen.h"
#include "market/ScoutingScreen.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"

void RegisterMarketScreens() {
  RegisterScreenBuilder(ScreenNegotiations, BuildNegotiationsScreen);
  RegisterScreenBuilder(ScreenScouting, BuildScoutingScreen);
  RegisterScreenBuilder(ScreenTransfers, BuildTransfersScreen);
  RegisterScreenBuilder(ScreenCoachingJobs, BuildCoachingJobsScreen);
  RegisterScreenBuilder(ScreenPlayerSearch, BuildPlayerSearchScreen);
}
