#include "market/MarketScreens.h"

#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"

void RegisterMarketScreens() {
  RegisterScreenBuilder(ScreenTransfers, BuildTransfersScreen);
  RegisterScreenBuilder(ScreenCoachingJobs, BuildCoachingJobsScreen);
}
