#pragma once
// Small helpers of the competition code: SQL texts printed into a string
// (never through the shared g_QueryText, which the news items use while a
// caller may still need its text) and the tables of a competition.

#include <cstdarg>
#include <cstdio>
#include <string>

#include "db/Competitions.h"
#include "db/GameDates.h"
#include "season/SeasonGlobals.h"

[[gnu::format(printf, 1, 2)]] inline std::string SeasonSql(const char* pattern, ...) {
  char text[2000];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(text, sizeof text, pattern, args);
  va_end(args);
  return text;
}

inline std::string CalendarTable(int competition) {
  char name[16] = {};
  CompetitionTableName(TableCalendar, name, competition);
  return name;
}

inline std::string StandingsTable(int competition) {
  char name[16] = {};
  CompetitionTableName(TableStandings, name, competition);
  return name;
}

inline bool IsLeague(int competition) { return competition >= 1 && competition <= 6; }
inline bool IsNationalCup(int competition) { return competition >= 7 && competition <= 12; }

// Today as a date literal of the game's SQL, month first: "#8/25/2002#".
inline std::string TodayInSql() {
  int day = 0, month = 0, year = 0;
  DateSerialToParts(g_CurrentDate, &day, &month, &year);
  char text[32];
  std::snprintf(text, sizeof text, "#%d/%d/%d#", month, day, year);
  return text;
}
