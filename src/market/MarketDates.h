#pragma once
// Dates as the market's SQL texts write them: month/day/year between #s.

#include <cstdio>
#include <string>

#include "db/GameDates.h"

// "m/d/yyyy" of a day serial, for a #...# literal.
inline std::string SqlDateText(double serial) {
  int day = 0, month = 0, year = 0;
  DateSerialToParts(serial, &day, &month, &year);
  char text[24];
  std::snprintf(text, sizeof text, "%d/%d/%d", month, day, year);
  return text;
}
