// The season calendar: the scheduler's day patterns and the scheduling day.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CompetitionWorld.h"
#include "season/SeasonScheduler.h"
#include "season/TodaysRounds.h"

namespace {

using CalendarRow = std::tuple<int, int, int>;  // Giornata, Fase, days from the call's date

// One scheduling call with its expected outcome. The competition, mode and group go into the call,
// result is its return value, and day offsets count from g_CurrentDate as the test sets it. A
// Giornata of 0 marks a phase start, which can share its day with the previous phase's last
// matchday, as {34, 1, 252} and {0, 2, 252} do.
struct ScheduleCase {
  const char* name;
  int competition, mode, group;
  int result;
  std::vector<CalendarRow> present;
  std::vector<int> emptyDays;  // days from the call's date with no row
  int rows;                    // rows written; -1: not checked
};

class SchedulerTest : public CompetitionWorld, public ::testing::WithParamInterface<ScheduleCase> {};

// Reads a competition's rows back as day offsets from the given date. Being a set, it ignores
// writing order and folds identical rows into one, so its size counts distinct rows.
std::set<CalendarRow> WrittenRows(int competition, double from) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText("SELECT Giornata, Fase, Data FROM Impegni WHERE Competizione=" + std::to_string(competition),
                 &names, &rows);
  std::set<CalendarRow> out;
  for (const auto& r : rows) out.insert({std::stoi(r[0]), std::stoi(r[1]), int(std::stod(r[2]) - from)});
  return out;
}

TEST_P(SchedulerTest, WritesTheCompetitionsDates) {
  const ScheduleCase& c = GetParam();
  // Mode 0 is run from 3 August and the other modes from 25 August, the day on which mode 0 puts a
  // league's phase one start: 3 August plus 22 days.
  g_CurrentDate = c.mode == 0 ? DateSerialFromParts(3, 8, 2002) : DateSerialFromParts(25, 8, 2002);
  // A result of 1 does not mean that rows were written: an unknown group or competition also gives
  // 1 with an empty calendar, while an unknown mode gives -3.
  EXPECT_EQ(ScheduleCompetitionDates(c.competition, c.mode, c.group), c.result);
  const std::set<CalendarRow> written = WrittenRows(c.competition, g_CurrentDate);
  // Listed rows are only a sample, so extra rows pass here; the count below catches them where a
  // case gives one.
  for (const CalendarRow& row : c.present) {
    EXPECT_TRUE(written.count(row)) << "matchday " << std::get<0>(row) << " of phase " << std::get<1>(row)
                                    << " on day " << std::get<2>(row);
  }
  for (int day : c.emptyDays) {
    for (const CalendarRow& row : written) EXPECT_NE(std::get<2>(row), day) << "day " << day << " is a pause";
  }
  if (c.rows >= 0) {
    EXPECT_EQ(int(written.size()), c.rows);
  }
  // The query has no WHERE, so it needs a table holding a single row. Competitions 13 and up store
  // group 0 whatever group was passed: the Super Lega case passes 5 and expects 0.
  if (c.mode == 0 && c.rows == 1) {
    EXPECT_EQ(Int("SELECT Girone FROM Impegni"), c.competition >= 13 ? 0 : c.group);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, SchedulerTest,
    ::testing::Values(
        // 03-08-2002 + 61 days = 03-10-2002.
        ScheduleCase{"SuperLegaStartsOnTheThirdOfOctober", 14, 0, 5, 1, {{0, 1, 61}}, {}, 1},
        ScheduleCase{"ALeagueStartsOnTheSeasonStart", 2, 0, 2, 1, {{0, 1, 22}}, {}, 1},
        ScheduleCase{"LeagueOneSerieA1",
                     1,
                     1,
                     1,
                     1,
                     {{1, 1, 28},
                      {2, 1, 32},
                      {10, 1, 84},
                      {11, 1, 98},
                      {16, 1, 130},
                      {34, 1, 252},
                      {0, 2, 252},
                      {1, 2, 263},
                      {2, 2, 266},
                      {3, 2, 269},
                      {0, 3, 269},
                      {5, 3, 280},
                      {0, 5, 291},
                      {1, 5, 293},
                      {5, 5, 301}},
                     {91, 154, 182},
                     // 34 regular-season matchdays, 3 + 5 + 5 + 5 later ones, 4 phase starts
                     34 + 18 + 4},
        ScheduleCase{"LeagueTwoSerieA1MidweekMatchday",
                     2,
                     1,
                     1,
                     1,
                     {{31, 1, 238}, {32, 1, 241}, {33, 1, 245}, {34, 1, 252}, {0, 2, 252}, {1, 2, 264}},
                     {},
                     -1},
        ScheduleCase{"LeagueThreeSerieA1TwoEmptyWeeks", 3, 1, 1, 1, {{6, 1, 77}, {7, 1, 98}}, {84, 91}, -1},
        ScheduleCase{
            "ACupsThreeRounds", 9, 1, 0, 1, {{1, 1, 7}, {0, 2, 7}, {1, 2, 9}, {0, 3, 9}, {1, 3, 11}}, {}, 5},
        ScheduleCase{"NoSuchMode", 1, 2, 1, -3, {}, {}, 0},
        ScheduleCase{"NoSuchLeagueGroup", 1, 1, 3, 1, {}, {}, 0},
        ScheduleCase{"NoSuchCompetition", 18, 0, 0, 1, {}, {}, 0}),
    [](const ::testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });

TEST_F(CompetitionWorld, TheSchedulingDayWritesOnlyThePhaseOneStartsInTheirOrder) {
  g_CurrentDate = DateSerialFromParts(3, 8, 2002);
  // Cleared so that the closing checks can show that the calls below moved all three dates to the
  // current day.
  g_ProcessedDate = g_DrawsDate = g_CommitmentsDate = 0;
  AddClubs(1, 14, 3, 1);
  // A phase start dated on the scheduling day is not looked at.
  DbExecute("INSERT INTO Impegni (Giornata,Data,Competizione,Fase,Girone) VALUES (0,?,3,1,1)", g_CurrentDate);
  PlayTodaysRounds();
  EXPECT_EQ(StartTodaysPhases(), 0);
  EXPECT_EQ(Int("SELECT count(*) FROM CalGre"), 0);
  std::vector<int> order;
  // Competition and group are packed into one number: league 1 gives 101, 102 and 700, the last
  // being competition 7 with group 0.
  for (int league = 1; league <= 6; ++league) {
    order.insert(order.end(), {league * 100 + 1, league * 100 + 2, (league + 6) * 100});
  }
  order.insert(order.end(), {1300, 1400});
  // The row inserted by hand has rowid 1 and is skipped; rowid order then stands for the order of
  // writing.
  EXPECT_EQ(Ints("SELECT Competizione*100+Girone FROM Impegni WHERE rowid>1 ORDER BY rowid"), order);
  EXPECT_EQ(Int("SELECT count(*) FROM Impegni WHERE Giornata<>0 OR Fase<>1"), 0);
  EXPECT_EQ(g_ProcessedDate, g_CurrentDate);
  EXPECT_EQ(g_DrawsDate, g_CurrentDate);
  EXPECT_EQ(g_CommitmentsDate, g_CurrentDate);
}

}  // namespace
