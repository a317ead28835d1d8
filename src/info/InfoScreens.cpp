// The information screens reached from the toolbar's Statistiche menu.

#include "info/StatsScreens.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"

void RegisterInfoScreens() {
  RegisterScreenBuilder(ScreenPlayerStats, BuildPlayerStatsScreen);
  RegisterScreenBuilder(ScreenTeamStats, BuildTeamStatsScreen);
  RegisterScreenBuilder(ScreenTop50, BuildTop50Screen);
  RegisterScreenBuilder(ScreenStatsChart, BuildStatsChartScreen);
}
