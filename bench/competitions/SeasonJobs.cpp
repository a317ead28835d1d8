/*
 * Runs the part of a season's days that is not matches, for one manager without a club, and checks
 * at the end that the coaches' records still agree. The start routine is called once, before the
 * first day; after that each day has one call before g_CurrentDate is raised and one after it. The
 * daily calls open no transaction themselves and work inside the caller's. Results pass through
 * the database, the global career counts and the caller's times, which add up over the season
 * until the closing lines are printed.
 */
#include "SeasonJobs.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "club/BoardReviews.h"
#include "club/ClubDailyJobs.h"
#include "club/CoachCareer.h"
#include "club/ManagerCareer.h"
#include "club/NegotiationNotices.h"
#include "common/ClubDays.h"
#include "db/DbConnection.h"
#include "finance/DailyFinances.h"
#include "setup/SetupGlobals.h"
#include "squad/MarketStatus.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::vector<std::string>> Select(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows;
}

// No row and an empty value both count as 0; std::stol would throw on the empty text.
long Count(const std::string& sql) {
  const auto rows = Select(sql);
  return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0 : std::stol(rows[0][0]);
}

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// He answers every job offer on his desk with a no, as `answer 0` does.
void RefuseEveryOffer() {
  // Select has read the whole list before the loop starts, so the updates below cannot disturb it.
  for (const auto& row : Select("SELECT IdNews, IdAssociato FROM News WHERE Utente=1 AND Sbloccata=0 AND "
                                "Idform=5 ORDER BY IdNews")) {
    AnswerJobOffer(std::stoi(row[1]), false);
    // Marking the news takes it out of the query above; otherwise the same offer would be answered
    // again the next day.
    DbExecute("UPDATE News SET Sbloccata=true WHERE IdNews=?", std::stoi(row[0]));
  }
}

}  // namespace

void StartSeasonJobs() {
  DbTransaction transaction;
  DbExecute("DELETE FROM Utenti");
  // Clears the negative ids, so that -1 is free for the manager's own Staff row below.
  DbExecute("DELETE FROM Staff WHERE IdStaff<0");
  DbExecute(
      "INSERT INTO Utenti (Id,Nome,Cognome,Nazione,RepNAZ,RepEURO,Squadra,SqLove,SqHate) VALUES "
      "(1,'Mario','Rossi',1,75,60,0,'0;0;0','0;0;0')");
  DbExecute(
      "INSERT INTO Staff (IdStaff,Nome,Cognome,Ruolo,Squadra,Futuro,Nazione) VALUES "
      "(-1,'Mario','Rossi',1,0,3,1)");
  g_NumManagers = 1;
  g_CurrentManager = 1;
  std::snprintf(g_ManagerTeamName[1], sizeof g_ManagerTeamName[1], "%s", kNoClubName);
  // Covers the first season; the caller clears the counts again before each later one.
  g_CoachCareerCounts = CoachCareerCounts{};
  StartClubJobs();
}

void RunJobsOfTheDay(SeasonJobTimes* times) {
  UpdateMarketStatus();
  // The clock starts after the market update, so the printed time is that of the club jobs alone.
  const auto start = Clock::now();
  RunClubDailyJobs();
  times->clubJobsSeconds += Since(start);
}

void RunJobsOfTheNewDate(SeasonJobTimes* times) {
  NotifyManagersOfNegotiations();
  RunDailyFinances();
  const auto start = Clock::now();
  RunBoardDailyJobs();
  times->boardJobsSeconds += Since(start);
  // Comes after the board jobs, so an offer they put on his desk is refused the same day and he
  // stays without a club.
  RefuseEveryOffer();
}

bool PrintSeasonJobLines(const SeasonJobTimes& times) {
  const long twoCoachClubs = Count(
      "SELECT COUNT(*) FROM (SELECT Squadra FROM Staff WHERE Ruolo=1 AND Squadra>0 GROUP BY Squadra HAVING "
      "COUNT(*)>1)");
  const long lostCommitments = Count(
      "SELECT COUNT(*) FROM Staff WHERE Futuro=2 AND IdStaff NOT IN (SELECT IdAssunto FROM "
      "Obiettivi_Allenatori "
      "WHERE Tipo=2)");
  // A club without a head coach is counted only if it has no row in Obiettivi_Allenatori either,
  // so one with such a row is let through.
  const long coachless = Count(
      "SELECT COUNT(*) FROM Squadre WHERE IdCampionato IN (1,2,3,4,5,6) AND Id NOT IN (SELECT Squadra FROM "
      "Staff WHERE Ruolo=1) AND Id NOT IN (SELECT IdSquadra FROM Obiettivi_Allenatori)");
  const CoachCareerCounts& c = g_CoachCareerCounts;
  std::printf("club_jobs_seconds: %.3f\n", times.clubJobsSeconds);
  std::printf("board_jobs_seconds: %.3f\n", times.boardJobsSeconds);
  std::printf("reviews: %ld\n", c.reviews);
  std::printf("sackings: %ld\n", c.sackings);
  std::printf("hirings: %ld\n", c.hirings);
  std::printf("job_offers: %ld\n", c.jobOffers);
  std::printf("two_coach_clubs: %ld\n", twoCoachClubs);
  std::printf("lost_commitments: %ld\n", lostCommitments);
  std::printf("coachless_clubs: %ld\n", coachless);
  // Only the three consistency counts decide the result; the reviews, sackings, hirings and offers
  // are printed for information.
  return twoCoachClubs == 0 && lostCommitments == 0 && coachless == 0;
}
