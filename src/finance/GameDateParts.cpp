/*
 * Splits the current game date by way of its text form and derives the season year: March 2002
 * gives 2001, July 2002 gives 2002.
 */
#include "finance/GameDateParts.h"

#include "db/GameDates.h"
#include "season/SeasonGlobals.h"

void GameDateParts::SplitCurrentDate() {
  char text[16];
  DateToText(text, g_CurrentDate);
  Day = static_cast<int>(DateQuery(text, DateQueryDay));
  Month = static_cast<int>(DateQuery(text, DateQueryMonth));
  Year = static_cast<int>(DateQuery(text, DateQueryYear));
  SeasonYear = Month > 6 ? Year : Year - 1;
}
