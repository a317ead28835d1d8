// The day loop: one short function naming the steps of a day, in the order
// the game runs them.

#include "season/DayLoop.h"

#include "club/BoardReviews.h"
#include "club/ClubDailyJobs.h"
#include "club/NegotiationNotices.h"
#include "db/DbConnection.h"
#include "db/WholeOrRestore.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsNews.h"
#include "db/WorldInvariants.h"
#include "finance/DailyFinances.h"
#include "season/GameStateReset.h"
#include "season/ManagerFixtures.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonRollover.h"
#include "season/SeasonSql.h"
#include "season/TodaysRounds.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/MessageIds.h"
#include "shell/WaitBox.h"
#include "squad/InjuryRecovery.h"
#include "squad/MarketStatus.h"

int g_LastAdvanceResult = 0;

namespace {

constexpr int kNewsBaseQuery = 11;
constexpr int kAllManagers = 0;
constexpr int kPendingMode = 0;
constexpr int kPendingGameFirst = 1;
constexpr double kLastPreSeasonFriendlies = 37500;  // 01-09-2002: the first pre-season ends
constexpr int kSchedulingDayLead = 22;              // days before the season start

void RaiseToToday(double& date) {
  if (g_CurrentDate > date) date = g_CurrentDate;
}

// News 120 days old or older goes.
void PurgeOldNews() {
  int day = 0, month = 0, year = 0;
  DateSerialToParts(g_CurrentDate - kNewsLifeDays, &day, &month, &year);
  DbExecute(SeasonSql("DELETE * FROM News WHERE Datanews<=#%d/%d/%d#", month, day, year));
}

bool IsSchedulingDay(double date) { return SeasonStartDate(date) - kSchedulingDayLead == date; }

bool IsFirstOfJuly(double date) {
  int day = 0, month = 0, year = 0;
  DateSerialToParts(date, &day, &month, &year);
  return day == 1 && month == 7;
}

// The last day of the last season: the rollover after it would start a
// season no saved game may hold.
bool IsLastDay() { return g_SeasonYear >= kWorldLastSeason && IsFirstOfJuly(g_CurrentDate + 1.0); }

// One day: the matchdays and phases of the day being left, then the jobs of
// the day reached. True when the loop stops after it: news that blocks, a
// manager's game, or the scheduling day (left at once: its injuries wait
// for the next call).
bool RunOneDay() {
  TickWaitBox();
  PlayTodaysRounds();
  StartTodaysPhases();
  UpdateMarketStatus();
  RunClubDailyJobs();

  g_CurrentDate += 1.0;
  PurgeOldNews();
  if (g_CurrentDate == kLastPreSeasonFriendlies) DbExecute("DELETE * FROM Amichevoli");
  if (IsFirstOfJuly(g_CurrentDate)) {
    g_SeasonYear += 1;  // the rollover already names the new season
    StartNewSeason();
  }
  NotifyManagersOfNegotiations();
  RunDailyFinances();
  RunBoardDailyJobs();

  bool stop = HasBlockingNews();
  CopyManagerFixtures();
  if (CheckManagerFixtures(kAllManagers, kPendingMode) == kPendingGameFirst) stop = true;
  if (IsSchedulingDay(g_CurrentDate)) return true;
  RecoverInjuries(g_CurrentDate);
  return stop;
}

}  // namespace

bool HasBlockingNews() {
  NewsRow19b news;
  BaseQueryText(kNewsBaseQuery);
  news.Open(AppendQueryText("%s WHERE (TipoNews>0 AND Tiponews<=%d) AND letta=false", g_OptSimStep + 1));
  return !news.Eof();
}

int AdvanceDays() {
  if (!g_DbConnection.IsOpen()) return AdvanceNoConnection;
  if (g_CurrentDate == 0) return AdvanceNoGame;
  RaiseToToday(g_CommitmentsDate);
  if (CheckManagerFixtures(kAllManagers, kPendingMode) == kPendingGameFirst) return AdvanceManagerGame;
  RaiseToToday(g_ProcessedDate);
  if (CheckManagerFixtures(kAllManagers, kPendingMode) > 0) return AdvanceManagerNotice;
  // Each day is written whole or not at all: a day the disk has no room for
  // is undone, in the database and in memory, and the game stays at the
  // last whole day.
  for (int pass = 0; pass < kMaxDaysPerAdvance; ++pass) {
    if (IsLastDay()) return pass == 0 ? AdvanceLastDayReached : AdvanceDaysDone;
    bool stop = false;
    if (!RunWholeOrRestore(MarkGameState, RestoreGameState, [&stop] { stop = RunOneDay(); }))
      return AdvanceDiskFull;
    if (stop) break;
  }
  return AdvanceDaysDone;
}

int AdvanceDaysTellingThePlayer() {
  const int result = AdvanceDays();
  if (result == AdvanceDiskFull) RequestNotice(MsgDiskFull);
  if (result == AdvanceLastDayReached) RequestNotice(MsgLastSeasonOver);
  return result;
}
