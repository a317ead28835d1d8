/*
 * Converts between calendar dates, dd-mm-yyyy texts and serials, which are day numbers with 30
 * December 1899 as 0. Serials and parts pass through one pair of civil-calendar functions. The
 * long text and the season start first format a serial as text, then read its parts back with
 * DateQuery.
 */
#include "db/GameDates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "db/WorldInvariants.h"
#include "season/SeasonGlobals.h"

namespace {

// Days from 1 March of year 0 style civil arithmetic (proleptic Gregorian).
long long DaysFromCivil(long long y, int m, int d) {
  // January and February count with the year before, so a leap day ends its year and shifts no
  // later month.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // Days since 1 March: for 25 August, (153 * 5 + 2) / 5 = 153, plus 24, gives 177.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;  // days since 1970-01-01
}

void CivilFromDays(long long z, int* year, int* month, int* day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // Leap days are taken out before the division by 365; the last term keeps day 146096, the 29
  // February that ends an era, in year 399 instead of 400.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  *day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *year = static_cast<int>(yoe + era * 400 + (*month <= 2));
}

const long long kSerialEpoch = DaysFromCivil(1899, 12, 30);

int FloorMod(long long a, int m) {
  const long long r = a % m;
  return static_cast<int>(r < 0 ? r + m : r);
}

int g_SeasonStartCacheYear = 0;
double g_SeasonStartCacheSerial = 0;

}  // namespace

double DateSerialFromParts(int day, int month, int year) {
  return static_cast<double>(DaysFromCivil(year, month, day) - kSerialEpoch);
}

void DateSerialToParts(double serial, int* day, int* month, int* year) {
  // Rounding down drops the time of day, also below zero, where a cast alone would land on the
  // next day.
  CivilFromDays(static_cast<long long>(std::floor(serial)) + kSerialEpoch, year, month, day);
}

int DaysInMonth(int month, int year) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

void DateToText(char* dest, double serial) {
  int d, m, y;
  DateSerialToParts(serial, &d, &m, &y);
  std::snprintf(dest, 11, "%02d-%02d-%04d", d, m, y);
}

double DateQuery(const char* text, DateQueryMode mode) {
  char buf[11] = {};
  // At most ten characters are copied, so the zeroed buffer stays terminated; a part missing from
  // the text stays 0.
  std::memcpy(buf, text, strnlen(text, sizeof buf - 1));
  // Day before the first '-', month before the second, then the year.
  int parts[3] = {0, 0, 0};
  int k = 0;
  const char* p = buf;
  while (k < 3) {
    parts[k++] = std::atoi(p);
    const char* dash = std::strchr(p, '-');
    if (dash == nullptr) break;
    p = dash + 1;
  }
  const int day = parts[0];
  const int month = parts[1];
  const int year = parts[2];
  switch (mode) {
    case DateQueryDay:
      return day;
    case DateQueryMonth:
      return month;
    case DateQueryYear:
      return year;
    case DateQueryWeekday:
      // Serial 36521 is Monday 27 December 1999, so Monday gives 1 and Sunday 7; FloorMod keeps
      // earlier dates in that range.
      return FloorMod(static_cast<long long>(DateSerialFromParts(day, month, year)) - 36521, 7) + 1;
    case DateQuerySerial:
    default:
      return DateSerialFromParts(day, month, year);
  }
}

void DateToLongText(char* dest, double serial) {
  static const char* const kDays[] = {"lun. ", "mar. ", "mer. ", "gio. ", "ven. ", "sab. ", "dom. "};
  static const char* const kMonths[] = {" gennaio ",   " febbraio ", " marzo ",    " aprile ",
                                        " maggio ",    " giugno ",   " luglio ",   " agosto ",
                                        " settembre ", " ottobre ",  " novembre ", " dicembre "};
  char shortText[11];
  DateToText(shortText, serial);
  const int weekday = static_cast<int>(DateQuery(shortText, DateQueryWeekday));
  const int day = static_cast<int>(DateQuery(shortText, DateQueryDay));
  const int month = static_cast<int>(DateQuery(shortText, DateQueryMonth));
  // The longest text, such as "mer. 25 settembre '02", has 21 characters, so dest needs 22 bytes.
  std::snprintf(dest, 22, "%s%d%s'%c%c", kDays[weekday - 1], day, kMonths[month - 1], shortText[8],
                shortText[9]);
}

double SeasonStartDate(double serial) {
  char shortText[11];
  DateToText(shortText, serial);
  // This is the calendar year of the serial, so a date in spring gives the start in the August
  // still ahead.
  const int year = static_cast<int>(DateQuery(shortText, DateQueryYear));
  if (year == g_SeasonStartCacheYear) return g_SeasonStartCacheSerial;
  char start[16];
  std::snprintf(start, sizeof start, "25-08-%d", year);
  double result = DateQuery(start, DateQuerySerial);
  if (year >= 2003) {
    const int weekday = static_cast<int>(DateQuery(start, DateQueryWeekday));
    // 25-08-2003 is a Monday, weekday 1, so 6 days are added, giving 31 August; a Sunday adds 0.
    result += (7 - weekday) % 7;  // on to the next Sunday
  }
  g_SeasonStartCacheYear = year;
  g_SeasonStartCacheSerial = result;
  return result;
}

int AgeInYears(double birth) {
  // Until g_CurrentDate is above zero, 1 June 2002 (37408) serves as today.
  const double today = g_CurrentDate > 0 ? std::floor(g_CurrentDate) : 37408.0;
  return static_cast<int>((today - birth) / 365);
}

// A later year is capped, so the result never passes 1 July of kWorldLastCalendarYear.
double ContractEndDate(int year) { return DateSerialFromParts(1, 7, std::min(year, kWorldLastCalendarYear)); }

double LastWritableDate() { return DateSerialFromParts(31, 12, kWorldLastCalendarYear); }

double WritableDate(double serial) { return std::min(serial, LastWritableDate()); }
