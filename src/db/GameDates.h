#pragma once
// Game dates: day serials (whole days since 30 December 1899, held in a
// double), their short text "dd-mm-yyyy", the long Italian text, the season
// start and ages.

// What DateQuery returns.
enum DateQueryMode {
  DateQuerySerial = 0,
  DateQueryDay = 1,
  DateQueryMonth = 2,
  DateQueryYear = 3,
  DateQueryWeekday = 4,  // 1 Monday .. 7 Sunday
};

// Writes the short text of the serial (10 characters and a zero; dest holds at least 11 bytes).
void DateToText(char* dest, double serial);
// Reads a short text "dd-mm-yyyy" (only its first ten characters).
double DateQuery(const char* text, DateQueryMode mode);
// Writes the long form, e.g. "lun. 1 luglio '02" (dest holds at least 22 bytes).
void DateToLongText(char* dest, double serial);
// The serial of the season start of the serial's calendar year: the first
// Sunday on or after 25 August (2002: 25 August itself).
double SeasonStartDate(double serial);
// The 1 July on which a contract meant to end in `year` ends: no later than
// the summer the last season ends, the last 1 July a saved game may hold.
double ContractEndDate(int year);
// The last day a saved game may hold: 31 December of the year the last
// season ends in. Every date the game writes ahead of today (an injury's
// end, a review, a meeting) is cut to it by WritableDate.
double LastWritableDate();
double WritableDate(double serial);
// Whole years of 365 days from a birth date to the current game date (1 June 2002 before a game starts).
int AgeInYears(double birth);

// Calendar helpers shared with the SQL adapter.
double DateSerialFromParts(int day, int month, int year);
void DateSerialToParts(double serial, int* day, int* month, int* year);
int DaysInMonth(int month, int year);
