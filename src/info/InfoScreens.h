#pragma once
// The information screens of the Calendari menu: calendars and brackets (201),
// standings (202), European cups (203), events calendar (204), roll of honour (205).

// Registers their builders, and those of the Statistiche menu's screens
// (info/StatsScreens.h), with the screen dispatcher.
void RegisterInfoScreens();

void BuildCalendarScreen();
void RefreshCalendarScreen();
void BuildStandingsScreen();
void RefreshStandingsScreen();
void BuildEuropeanCupsScreen();
void RefreshCupsScreen();
void BuildEventsCalendarScreen();
void RefreshEventsCalendar();
void BuildRollOfHonourScreen();
void RefreshRollOfHonour();

// List select of the standings and the European group tables: opens the team
// card of the club in hidden cell 10 of the selected row, then clears the
// selection. A row left empty only clears the selection.
void OpenTeamCardFromList();
