// Day serials, their texts, the season start and ages.

#include <gtest/gtest.h>

#include <string>

#include "db/GameDates.h"
#include "season/SeasonGlobals.h"

namespace {

// The serial of a date by the old program's own arithmetic (valid for 1901-2099).
int OldSerial(int day, int month, int year) {
  // Days before each month in a common year; a leap year's extra day is added in the sum below.
  static const int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  // Serial 0 is 30-12-1899, hence the final 1. For 1 July 2002: 37230 + 25 + 181 + 1 + 1 = 37438.
  int s = 365 * (year - 1900) + (year - 1900) / 4 + kBefore[month - 1] + day + 1;
  // The division by 4 counts a leap year's extra day from January on, so it is taken back until
  // March: 29-02-2004 gives 38047 - 1 = 38046.
  if (year % 4 == 0 && month <= 2) s -= 1;
  return s;
}

std::string Text(double serial) {
  // Ten characters of dd-mm-yyyy and the terminator.
  char buf[11];
  DateToText(buf, serial);
  return buf;
}

TEST(GameDates, EveryDayFrom1901To2099RoundTrips) {
  const int first = OldSerial(1, 1, 1901);
  const int last = OldSerial(31, 12, 2099);
  // Asked once, then counted on by the loop, so a weekday that slips anywhere in the range shows.
  int expectedWeekday = static_cast<int>(DateQuery("01-01-1901", DateQueryWeekday));
  EXPECT_EQ(expectedWeekday, 2);  // a Tuesday
  for (int s = first; s <= last; ++s) {
    const std::string t = Text(s);
    ASSERT_EQ(t.size(), 10u);
    const int day = static_cast<int>(DateQuery(t.c_str(), DateQueryDay));
    const int month = static_cast<int>(DateQuery(t.c_str(), DateQueryMonth));
    const int year = static_cast<int>(DateQuery(t.c_str(), DateQueryYear));
    ASSERT_EQ(OldSerial(day, month, year), s) << t;
    ASSERT_EQ(DateQuery(t.c_str(), DateQuerySerial), s) << t;
    ASSERT_EQ(DateQuery(t.c_str(), DateQueryWeekday), expectedWeekday) << t;
    // Weekdays run from 1, Monday, to 7, Sunday, and 7 wraps to 1.
    expectedWeekday = expectedWeekday % 7 + 1;
  }
  EXPECT_EQ(Text(0), "30-12-1899");
  EXPECT_EQ(DateQuery("30-12-1899", DateQuerySerial), 0);
  EXPECT_EQ(DateQuery("30-12-1899", DateQueryWeekday), 6);  // before the reference Monday: floor modulo
}

TEST(GameDates, KnownDaysAndTexts) {
  EXPECT_EQ(Text(37438), "01-07-2002");
  EXPECT_EQ(Text(37500), "01-09-2002");
  EXPECT_EQ(Text(38326), "05-12-2004");
  EXPECT_EQ(Text(38352), "31-12-2004");
  // The fraction of a day does not change the date.
  EXPECT_EQ(Text(38046.75), "29-02-2004");
  EXPECT_EQ(DateQuery("29-02-2004", DateQuerySerial), 38046);
  EXPECT_EQ(DateQuery("01-03-2004", DateQuerySerial), 38047);
  EXPECT_EQ(DateQuery("01-07-2002", DateQueryWeekday), 1);
  EXPECT_EQ(DateQuery("01-01-2004", DateQueryWeekday), 4);
  EXPECT_EQ(DateQuery("29-02-2004", DateQueryWeekday), 7);
  EXPECT_EQ(DateQuery("01-07-2002 and more", DateQuerySerial), 37438);  // only ten characters count
  // Fits a two-digit day in September: 21 characters and the terminator.
  char longText[22];
  DateToLongText(longText, 37438);
  EXPECT_STREQ(longText, "lun. 1 luglio '02");
  DateToLongText(longText, 37500);
  EXPECT_STREQ(longText, "dom. 1 settembre '02");
  DateToLongText(longText, DateQuery("31-12-2099", DateQuerySerial));
  EXPECT_STREQ(longText, "gio. 31 dicembre '99");
}

TEST(GameDates, SeasonStartIsTheFirstSundayFrom25August) {
  // 25 August 2002 is itself a Sunday, the earliest start possible; 31 August, in 2003 and 2008,
  // is the latest.
  EXPECT_EQ(SeasonStartDate(37438), 37493);
  EXPECT_EQ(SeasonStartDate(37300), 37493);  // another day of 2002: the cache
  const struct {
    int year;
    const char* start;
  } kStarts[] = {{2003, "31-08-2003"}, {2004, "29-08-2004"}, {2005, "28-08-2005"}, {2006, "27-08-2006"},
                 {2007, "26-08-2007"}, {2008, "31-08-2008"}, {2009, "30-08-2009"}};
  for (const auto& s : kStarts) {
    // A January day gets the start in August of its own calendar year, not the one already past.
    const std::string jan = "15-01-" + std::to_string(s.year);
    EXPECT_EQ(SeasonStartDate(DateQuery(jan.c_str(), DateQuerySerial)), DateQuery(s.start, DateQuerySerial))
        << s.year;
  }
  EXPECT_EQ(DateQuery("31-08-2008", DateQuerySerial), 39691);
}

TEST(GameDates, AgesCountYearsOf365Days) {
  const double saved = g_CurrentDate;
  g_CurrentDate = 40000.5;
  EXPECT_EQ(AgeInYears(40000 - 365 * 20), 20);
  // Born a day later, he has lived 7299 whole days, one short of 20 times 365.
  EXPECT_EQ(AgeInYears(40000 - 365 * 20 + 1), 19);
  g_CurrentDate = 0;
  EXPECT_EQ(AgeInYears(37408 - 365 * 30), 30);  // measured to 1 June 2002
  // The date is a global shared with other tests; the EXPECT checks above do not return early, so
  // it is put back even when one fails.
  g_CurrentDate = saved;
}

}  // namespace
