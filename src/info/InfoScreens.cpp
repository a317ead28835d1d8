#include "info/InfoScreens.h"

#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"

void RegisterInfoScreens() {
  RegisterScreenBuilder(ScreenCalendar, BuildCalendarScreen);
  RegisterScreenBuilder(ScreenStandings, BuildStandingsScreen);
  RegisterScreenBuilder(ScreenEuropeanCups, BuildEuropeanCupsScreen);
  RegisterScreenBuilder(ScreenEventsCalendar, BuildEventsCalendarScreen);
  RegisterScreenBuilder(ScreenRollOfHonour, BuildRollOfHonourScreen);
}
