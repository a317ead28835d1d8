// The season scheduler: fixed day patterns laid out from the call's date.

#include "season/SeasonScheduler.h"

#include <vector>

#include "db/DbConnection.h"
#include "db/RecordsFixtures.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonSql.h"

namespace {

// Days from the scheduling day to each competition's phase-1 start
// (competitions 1 to 17).
constexpr int kFirstStartOffset[18] = {0,   22,  22,  22,  22, 22, 22,  158, 158,
                                       165, 165, 165, 190, 46, 61, 337, 337, 337};

constexpr int kWeek = 7;

struct Midweek {
  int matchday;
  int offset;  // days from the phase-1 start
};

// A phase played on weekends: slot after slot a week apart from `base` days
// after the phase start. A midweek matchday is skipped in the weekly slots
// and played on its own date; a matchday in the pause list is preceded by
// an empty week (two when listed twice).
struct WeeklyPlan {
  int base = 0;
  int matchdays = 0;
  std::vector<Midweek> midweek;
  std::vector<int> pauses;
};

// Where a later phase starts.
enum class Start {
  LastDate,         // on the previous phase's last date
  WeekAfterLast,    // a week after it
  FromSeasonStart,  // at a fixed offset from the phase-1 start
};

// A later phase: its start, then either a weekly plan from that start or
// `matchdays` matchdays, the first `gap` days after the start and the
// others `spacing` days apart.
struct LaterPhase {
  Start start = Start::LastDate;
  int startOffset = 0;  // FromSeasonStart only
  int gap = 0, spacing = 0, matchdays = 0;
  const WeeklyPlan* weekly = nullptr;
};

// Phase 1 is either weekly or, with `weekly` absent, `matchdays` dates from
// `gap` days after the start, `spacing` days apart.
struct CompetitionPlan {
  const WeeklyPlan* weekly = nullptr;
  int gap = 0, spacing = 0, matchdays = 0;
  std::vector<LaterPhase> later;
};

LaterPhase After(int gap, int spacing, int matchdays) {
  return {Start::LastDate, 0, gap, spacing, matchdays};
}
LaterPhase Five(int gap, int spacing) { return After(gap, spacing, 5); }

// The leagues, by league and division.
const WeeklyPlan kLeague1A1{21, 34, {{2, 32}, {16, 130}, {25, 200}, {29, 221}}, {11, 20, 23}};
const WeeklyPlan kLeague1A2{28, 26, {{3, 45}, {9, 80}, {23, 178}}, {16}};
const WeeklyPlan kLeague2A1{14, 34, {{32, 241}}, {20}};
const WeeklyPlan kLeague2A2{35, 26, {}, {8, 16}};
const WeeklyPlan kLeagues345A1{35, 26, {{11, 122}}, {7, 7, 15, 15}};
const WeeklyPlan kLeagues345A2{35, 26, {}, {8, 16}};
const WeeklyPlan kLeague6A1{34, 30, {{27, 262}, {29, 268}}, {8, 11, 11, 14, 17, 28}};
const WeeklyPlan kLeague6A2{34, 26, {{11, 114}, {15, 156}}, {8, 12, 12, 16, 16, 21}};

const CompetitionPlan kLeague1A1Plan{
    &kLeague1A1, 0, 0, 0, {After(11, 3, 3), Five(3, 2), Five(3, 2), Five(2, 2)}};
const CompetitionPlan kLeague1A2Plan{&kLeague1A2, 0, 0, 0, {Five(28, 3), Five(9, 3), Five(9, 3)}};
const CompetitionPlan kLeague2A1Plan{&kLeague2A1, 0, 0, 0, {Five(12, 2), Five(3, 2), Five(4, 3)}};
const CompetitionPlan kLeague2A2Plan{&kLeague2A2, 0, 0, 0, {Five(7, 3), Five(9, 3), Five(9, 3)}};
const CompetitionPlan kLeagues345A1Plan{&kLeagues345A1, 0, 0, 0, {Five(24, 2), Five(4, 2), Five(7, 3)}};
const CompetitionPlan kLeagues345A2Plan{&kLeagues345A2, 0, 0, 0, {Five(7, 3), Five(9, 3), Five(9, 3)}};
const CompetitionPlan kLeague6A1Plan{&kLeague6A1, 0, 0, 0, {Five(2, 2), Five(2, 2), Five(2, 2)}};
const CompetitionPlan kLeague6A2Plan{&kLeague6A2, 0, 0, 0, {Five(2, 2), Five(2, 2), Five(2, 2)}};

// The league plans, [league - 1][division - 1].
const CompetitionPlan* const kLeaguePlans[6][2] = {
    {&kLeague1A1Plan, &kLeague1A2Plan},       {&kLeague2A1Plan, &kLeague2A2Plan},
    {&kLeagues345A1Plan, &kLeagues345A2Plan}, {&kLeagues345A1Plan, &kLeagues345A2Plan},
    {&kLeagues345A1Plan, &kLeagues345A2Plan}, {&kLeague6A1Plan, &kLeague6A2Plan},
};

// The national cups: three single-game rounds, a, b and c days after the start.
CompetitionPlan CupPlan(int a, int b, int c) {
  return {nullptr, a, 0, 1, {After(b - a, 0, 1), After(c - b, 0, 1)}};
}
const CompetitionPlan kCups78 = CupPlan(14, 16, 18);
const CompetitionPlan kCups91011 = CupPlan(7, 9, 11);
const CompetitionPlan kCup12 = CupPlan(11, 13, 15);

// Coppa Europa: two weekly group phases, a semi-final and a final.
const WeeklyPlan kEuroGroups1{14, 14, {}, {7, 7, 10, 10, 12}};
const WeeklyPlan kEuroGroups2{0, 6, {}, {5, 5}};
const CompetitionPlan kCoppaEuropa{
    &kEuroGroups1,
    0,
    0,
    0,
    {{Start::WeekAfterLast, 0, 0, 0, 0, &kEuroGroups2}, {Start::WeekAfterLast, 0, 16, 0, 1}, After(2, 0, 1)}};

// Super Lega: a weekly group phase, two rounds of five-game dates, a
// semi-final and a final.
const WeeklyPlan kSuperLegaGroups{5, 10, {}, {6, 6, 9, 9, 12}};
const CompetitionPlan kSuperLega{
    &kSuperLegaGroups,
    0,
    0,
    0,
    {Five(14, 7), Five(7, 7), {Start::FromSeasonStart, 201, 7, 0, 1}, After(2, 0, 1)}};

// The national-team tournaments.
const CompetitionPlan kNations15{
    nullptr, 14, 1, 3, {After(1, 1, 6), After(1, 0, 1), After(1, 0, 1), After(1, 0, 1)}};
const CompetitionPlan kNations16{
    nullptr, 13, 1, 3, {After(1, 0, 1), After(2, 0, 1), After(2, 0, 1), After(2, 0, 1)}};
const CompetitionPlan kNations17{nullptr, 10, 2, 5, {After(3, 0, 1), After(2, 0, 1), After(2, 0, 1)}};

// The other competitions' plans, from competition 7 on.
const CompetitionPlan* const kOtherPlans[] = {
    &kCups78,      &kCups78,    &kCups91011, &kCups91011, &kCups91011, &kCup12,
    &kCoppaEuropa, &kSuperLega, &kNations15, &kNations16, &kNations17,
};
constexpr int kFirstOtherPlan = 7;

const CompetitionPlan* PlanOf(int competition, int group) {
  if (IsLeague(competition)) {
    return group == 1 || group == 2 ? kLeaguePlans[competition - 1][group - 1] : nullptr;
  }
  return kOtherPlans[competition - kFirstOtherPlan];
}

// Giornata, Competizione, Fase and Girone are 16-bit columns of the calendar.
void AddRow(ImpegniRow5& row, int matchday, double date, int competition, int phase, int group) {
  row.AddNew();
  row.SetField("Giornata", short(matchday));
  row.SetField("Data", date);
  row.SetField("Competizione", short(competition));
  row.SetField("Fase", short(phase));
  row.SetField("Girone", short(group));
  row.Update();
}

// The rows of one competition's calendar, added through one open record.
class CalendarRows {
 public:
  CalendarRows(int competition, int group) : competition_(competition), group_(group) {
    row_.Open("SELECT * FROM Impegni");
  }
  void Add(int matchday, double date, int phase) {
    AddRow(row_, matchday, date, competition_, phase, group_);
  }

 private:
  ImpegniRow5 row_;
  int competition_, group_;
};

// Writes the weekly slots of a phase from `start` (each call works on its
// own copy of the lists, which it clears as it goes); returns the date of
// the last weekly slot.
double WriteWeeklyPhase(WeeklyPlan plan, double start, CalendarRows& rows, int phase) {
  double day = start + plan.base;
  for (int i = 1; i <= plan.matchdays; ++i) {
    day += kWeek;
    for (Midweek& m : plan.midweek) {
      if (i == m.matchday) {
        m.matchday = 0;
        ++i;
      }
    }
    bool pause = false;
    for (int& p : plan.pauses) {
      if (i == p) {
        p = 0;
        --i;
        pause = true;
      }
    }
    if (!pause) rows.Add(i, day, phase);
  }
  return day;
}

void WriteMidweekMatchdays(const WeeklyPlan& plan, double seasonStart, CalendarRows& rows, int phase) {
  for (const Midweek& m : plan.midweek) rows.Add(m.matchday, seasonStart + m.offset, phase);
}

// `count` matchdays, the first `gap` days after `start`; returns the last date.
double WriteSpacedPhase(double start, int gap, int spacing, int count, CalendarRows& rows, int phase) {
  double day = start + gap;
  for (int i = 1; i <= count; ++i, day += spacing) rows.Add(i, day, phase);
  return day - spacing;
}

void WriteSeason(const CompetitionPlan& plan, int competition, int group) {
  CalendarRows rows(competition, group);
  const double seasonStart = g_CurrentDate;
  double last;
  if (plan.weekly != nullptr) {
    last = WriteWeeklyPhase(*plan.weekly, seasonStart, rows, 1);
    WriteMidweekMatchdays(*plan.weekly, seasonStart, rows, 1);
  } else {
    last = WriteSpacedPhase(seasonStart, plan.gap, plan.spacing, plan.matchdays, rows, 1);
  }
  int phase = 1;
  for (const LaterPhase& p : plan.later) {
    ++phase;
    double start = last;
    if (p.start == Start::WeekAfterLast) start = last + kWeek;
    if (p.start == Start::FromSeasonStart) start = seasonStart + p.startOffset;
    rows.Add(0, start, phase);
    if (p.weekly != nullptr) {
      last = WriteWeeklyPhase(*p.weekly, start, rows, phase);
      WriteMidweekMatchdays(*p.weekly, seasonStart, rows, phase);
    } else {
      last = WriteSpacedPhase(start, p.gap, p.spacing, p.matchdays, rows, phase);
    }
  }
}

}  // namespace

void AddImpegniRow(int matchday, double date, int competition, int phase, int group) {
  ImpegniRow5 row;
  row.Open("SELECT * FROM Impegni");
  AddRow(row, matchday, date, competition, phase, group);
}

int ScheduleCompetitionDates(int competition, int mode, int group) {
  if (!g_DbConnection.IsOpen()) return 0;
  if (competition < 1 || competition > 17) return 1;
  if (mode != 0 && mode != 1) return -3;
  // The European and national-team competitions have no groups in the calendar.
  const int rowGroup = competition >= 13 ? 0 : group;
  if (mode == 0) {
    AddImpegniRow(0, g_CurrentDate + kFirstStartOffset[competition], competition, 1, rowGroup);
    return 1;
  }
  const CompetitionPlan* plan = PlanOf(competition, group);
  if (plan != nullptr) WriteSeason(*plan, competition, rowGroup);
  return 1;
}
