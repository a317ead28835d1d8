/*
 * Advances the global date through the clubs' daily work, timing only the part between the market
 * review and the boards' job.
 */
#include "common/ClubDays.h"

#include <chrono>

#include "club/ClubDailyJobs.h"
#include "club/BoardMeetings.h"
#include "club/BoardReviews.h"
#include "club/NegotiationNotices.h"
#include "db/GameDates.h"
#include "market/MarketCaches.h"
#include "market/Shortlists.h"
#include "season/SeasonGlobals.h"
#include "squad/MarketStatus.h"

void StartClubJobs() {
  ResetClubJobCaches();
  ResetMarketDayCaches();
  ResetPlayerUpdateDates();
  FillCoachShortlists(0);
  ScheduleBoardMeetings();
}

int RunClubDays(int days, ClubDayTimes* times) {
  using Clock = std::chrono::steady_clock;
  int run = 0;
  while (run < days) {
    UpdateMarketStatus();
    const auto start = Clock::now();
    RunClubDailyJobs();
    // The jobs run on the old date, the notices and the boards on the new one.
    g_CurrentDate += 1;
    NotifyManagersOfNegotiations();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (times) {
      times->jobsSeconds += seconds;
      if (seconds > times->worstDaySeconds) times->worstDaySeconds = seconds;
    }
    RunBoardDailyJobs();
    ++run;
    int day = 0, month = 0, year = 0;
    DateSerialToParts(g_CurrentDate, &day, &month, &year);
    // Tested after counting: from 29 June with days = 10, two days run and 2 is returned.
    if (day == 1 && month == 7) break;
  }
  return run;
}
