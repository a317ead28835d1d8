/*
 * Pairs nine screen ids with the functions that build them and hands each pair to the screen
 * dispatcher. Registering builds no screen by itself, and a new information screen needs its own
 * pair here.
 */
#include "info/InfoScreens.h"

#include "info/StatsScreens.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"

void RegisterInfoScreens() {
  RegisterScreenBuilder(ScreenCalendar, BuildCalendarScreen);
  RegisterScreenBuilder(ScreenStandings, BuildStandingsScreen);
  RegisterScreenBuilder(ScreenEuropeanCups, BuildEuropeanCupsScreen);
  RegisterScreenBuilder(ScreenEventsCalendar, BuildEventsCalendarScreen);
  RegisterScreenBuilder(ScreenRollOfHonour, BuildRollOfHonourScreen);
  RegisterScreenBuilder(ScreenPlayerStats, BuildPlayerStatsScreen);
  RegisterScreenBuilder(ScreenTeamStats, BuildTeamStatsScreen);
  RegisterScreenBuilder(ScreenTop50, BuildTop50Screen);
  RegisterScreenBuilder(ScreenStatsChart, BuildStatsChartScreen);
}
