#pragma once
// The day loop: the game date advances up to seven days a call, and every
// day runs the matchdays, the phase starts and the daily jobs of every part
// of the game in one fixed order. It stops early when a manager must act.

// What AdvanceDays did.
enum AdvanceResult {
  AdvanceNoConnection = 0,
  AdvanceManagerGame = 1,     // a manager's game is pending; no day advanced
  AdvanceDaysDone = 2,        // one to seven days advanced
  AdvanceManagerNotice = 3,   // a phase-start notice is pending first; no day advanced
  AdvanceDiskFull = 4,        // the disk filled: that day was undone, the days before it stand
  AdvanceLastDayReached = 5,  // the last day of the last season: no day advanced
  AdvanceNoGame = -4,         // no game date (no game loaded)
};

constexpr int kMaxDaysPerAdvance = 7;
constexpr int kNewsLifeDays = 120;  // news this many days old or older is deleted

// The result of the last AdvanceDays called by the end of the turn.
extern int g_LastAdvanceResult;

// Each day commits on its own: the caller holds no transaction. The days end
// on 30 June of the last season's second year: a saved game's dates stay
// within the years its load accepts.
int AdvanceDays();
// AdvanceDays' result, with its notice requested when the player must be
// told (a full disk, the last day reached).
int AdvanceDaysTellingThePlayer();
// True when an unread news item of kind 1 to StepSim + 1 waits for any manager.
bool HasBlockingNews();
