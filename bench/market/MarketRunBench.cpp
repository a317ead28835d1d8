// Nine months of the market, 1 July 2002 to 31 March 2003, one transaction
// a day: the computer clubs bid for their coaches' favourites (a stand-in
// for the clubs' transfer objectives), then the contract machine, the
// transfer machine and the purge run as the clubs' daily jobs run them.
// Prints the processor time of a day's market work, what the run opened and
// completed, and the mean time of one contract meeting.

#include "MarketRunBench.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "finance/FinanceSetup.h"
#include "market/ContractEvaluator.h"
#include "market/ContractMachine.h"
#include "market/MarketCaches.h"
#include "market/NegotiationPurge.h"
#include "market/TransferEvaluator.h"
#include "market/TransferMachine.h"
#include "market/TransferTalks.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"

namespace {

// The processor time of this thread: what one core spends, whatever else
// the machine is busy with.
struct Clock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<Clock, duration>;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(int64_t(t.tv_sec) * 1000000000 + t.tv_nsec));
  }
};

constexpr int kBidChance = 6;  // a club bids on one day in six
constexpr int kMeetings = 2000;

std::vector<std::vector<std::string>> Rows(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows;
}

int Count(const std::string& sql) { return std::stoi(Rows(sql)[0][0]); }

struct Bidder {
  int club = 0;
  int coach = 0;
  std::set<int> asked;  // players it has bid for
};

// The best-graded player of the coach's list that the club has neither nor
// asked for yet; 0 for none.
int NextTarget(Bidder& bidder) {
  ShortlistGiocatoriRow4 list;
  list.Open(
      "SELECT Shortlist.IDAllenatore, Shortlist.IDGiocatore, Shortlist.Qualita, Giocatori.Ruolo FROM "
      "Shortlist "
      "INNER JOIN Giocatori ON Giocatori.IdGiocatore=Shortlist.IDGiocatore WHERE Shortlist.IDAllenatore=? "
      "AND "
      "Giocatori.IdSquadra<>? ORDER BY Shortlist.Qualita DESC",
      bidder.coach, bidder.club);
  for (; !list.Eof(); list.MoveNext()) {
    if (bidder.asked.insert(list.IDGiocatore).second) return list.IDGiocatore;
  }
  return 0;
}

// The stand-in objectives of one day; returns the negotiations opened.
int PlaceBids(std::vector<Bidder>& bidders) {
  int opened = 0;
  for (Bidder& bidder : bidders) {
    if (GameRand() % kBidChance != 0) continue;
    const int target = NextTarget(bidder);
    if (target == 0) continue;
    TransferEvaluator evaluator;
    evaluator.Offer.RIC1 = target;
    evaluator.BuildOffer(bidder.club);
    opened += OpenTransferNegotiation(bidder.club, evaluator.Offer, 0, 0, NegotiationExchange);
  }
  return opened;
}

// The mean time of a contract meeting over talks of drawn players and clubs,
// half of them weighed against another offer.
double EvaluateTalkMicroseconds(const std::vector<int>& players, const std::vector<int>& clubs) {
  DbTransaction transaction;
  for (int k = 0; k < kMeetings; ++k) {
    const int player = players[(GameRand() * 32768 + GameRand()) % players.size()];
    DbExecute(
        "INSERT INTO "
        "TrattativeContratti(IdTrattativa,IdGiocatore,IDSquadra,IdSquadraAttuale,Incontri,Progresso,"
        "LastUpdate,ProxUpdate) VALUES(-1,?,?,0,?,1,?,?)",
        player, clubs[GameRand() % clubs.size()], GameRand() % 3, g_CurrentDate, g_CurrentDate);
  }
  TrattativeContrattiSquadreRow17 talks;
  BaseQueryText(8);
  talks.Open(AppendQueryText("%s WHERE IdTrattativa=-1"));
  ContractEvaluator evaluator;
  int calls = 0;
  const auto start = Clock::now();
  for (; !talks.Eof(); talks.MoveNext()) evaluator.EvaluateTalk(talks, ++calls % 2 == 0);
  const auto busy = Clock::now() - start;
  talks.Close();
  DbExecute("DELETE FROM TrattativeContratti WHERE IdTrattativa=-1");
  return calls > 0 ? std::chrono::duration<double, std::micro>(busy).count() / calls : 0;
}

}  // namespace

void RunMarketSeasonBench(int seasonYear) {
  DbExecute("DELETE FROM Trattative");
  DbExecute("DELETE FROM TrattativeContratti");
  g_SeasonYear = seasonYear;
  g_CurrentDate = DateSerialFromParts(1, 7, seasonYear);
  ResetMarketDayCaches();
  InitClubFinances();
  GameSrand(unsigned(seasonYear) + 1);

  std::vector<Bidder> bidders;
  std::vector<int> clubs;
  for (const auto& row :
       Rows("SELECT Squadra, IDStaff FROM Staff WHERE Ruolo=1 AND Squadra>0 ORDER BY Squadra")) {
    bidders.push_back({std::stoi(row[0]), std::stoi(row[1]), {}});
    clubs.push_back(bidders.back().club);
  }
  std::vector<int> players;
  for (const auto& row : Rows("SELECT IdGiocatore FROM Giocatori ORDER BY IdGiocatore"))
    players.push_back(std::stoi(row[0]));

  const double first = g_CurrentDate;
  const double last = DateSerialFromParts(31, 3, seasonYear + 1);
  int days = 0;
  int opened = 0;
  Clock::duration busy{};
  Clock::duration worst{};
  std::set<int> completed;
  int peakNegotiations = 0;  // rows left at the end of a day
  int peakTalks = 0;
  for (; g_CurrentDate <= last; g_CurrentDate += 1) {
    DbTransaction transaction;
    const auto start = Clock::now();
    opened += PlaceBids(bidders);
    AdvanceContractNegotiations();
    AdvanceTransferNegotiations();
    PurgeClosedNegotiations();
    const auto day = Clock::now() - start;
    busy += day;
    worst = std::max(worst, day);
    ++days;
    for (const auto& row : Rows("SELECT Id FROM Trattative WHERE Progresso=100"))
      completed.insert(std::stoi(row[0]));
    peakNegotiations = std::max(peakNegotiations, Count("SELECT COUNT(*) FROM Trattative"));
    peakTalks = std::max(peakTalks, Count("SELECT COUNT(*) FROM TrattativeContratti"));
  }
  g_CurrentDate = last;

  std::set<int> stillCompleted;
  for (const auto& row : Rows("SELECT Id FROM Trattative WHERE Progresso=100"))
    stillCompleted.insert(std::stoi(row[0]));
  int lost = 0;
  for (int id : completed) lost += stillCompleted.count(id) == 0;
  char sql[200];
  std::snprintf(sql, sizeof sql,
                "SELECT COUNT(*) FROM Giocatori WHERE InizioContratto>=%.0f AND FineContratto<=%.0f", first,
                last);
  const int expired = Count(sql);
  const double evaluateUs = EvaluateTalkMicroseconds(players, clubs);

  const double seconds = std::chrono::duration<double>(busy).count();
  std::printf("days: %d\n", days);
  std::printf("market_seconds: %.3f\n", seconds);
  std::printf("ms_per_day: %.2f\n", days > 0 ? seconds * 1000 / days : 0.0);
  std::printf("ms_worst_day: %.2f\n", std::chrono::duration<double, std::milli>(worst).count());
  std::printf("opened: %d\n", opened);
  std::printf("completed: %d\n", int(completed.size()));
  std::printf("completed_lost: %d\n", lost);
  std::printf("expired_contracts: %d\n", expired);
  std::printf("evaluate_talk_us: %.1f\n", evaluateUs);
  std::printf("peak_negotiations: %d\n", peakNegotiations);
  std::printf("peak_talks: %d\n", peakTalks);
}
