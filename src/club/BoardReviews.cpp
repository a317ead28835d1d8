// The boards judge their head coaches: three confidence values moved by the
// results against the season's objectives and by the transfer balance.

#include "club/BoardReviews.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "club/BoardVerdicts.h"
#include "club/CoachCareer.h"
#include "club/CoachRenewals.h"
#include "db/GameDates.h"
#include "db/IdList.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "finance/FinanceLedger.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"
#include "shell/WaitBox.h"

namespace {

constexpr int kClubsWithStaffBase = 32;
constexpr int kClubsBase = 40;
constexpr int kFinanceBase = 20;
constexpr int kItaly = 1;
constexpr int kSuperLega = 14;
constexpr int kVerdictThreshold = 60;
constexpr int kFallbackConfidence = 40;  // what a value fallen below 0 becomes

// First review day after the season start, by league (1..6) and division.
constexpr int kFirstReviewOffset[kLastLeague + 1][2] = {
    {0, 0}, {57, 57}, {57, 71}, {71, 71}, {71, 71}, {71, 71}, {77, 71},
};

// The objective a play-off level stands for; Italy's play-offs give one
// level less.
int AchievedObjective(int league, int level) {
  const bool italy = league == kItaly;
  switch (level) {
    case 2:
      return italy ? 4 : 3;
    case 3:
      return italy ? 3 : 2;
    case 4:
      return italy ? 2 : 1;
    case 5:
      return 1;
    default:
      return 4;
  }
}

// The move earned by reaching an objective level t against the objective o;
// a level short of the objective costs a little, it never earns.
int LevelDelta(int objective, int achieved, int ambition, bool deepRun) {
  const int e = objective - achieved;
  if (e > 0) return e * (ambition / 15);
  if (e == 0) return deepRun ? 2 * (ambition / 15) : ambition / 15;
  return -3;
}

bool IsToday(double date) { return static_cast<int64_t>(date) == static_cast<int64_t>(g_CurrentDate); }

// The league part; a regular-season review also sets the next review date.
int LeagueDelta(SquadreStaffRow26& club) {
  const int q = club.Qualificata;
  const int r = club.Raggiunto;
  const int o = club.Obiettivo;
  const int a = club.Ambizione;
  if (q == 0 && r < 0) {
    const int d = o + r;
    const int k = (d >= -4 && d <= 4) ? (a + 25) / 100 + 1 : 3 * a / 100;
    club.SetField("Squadre.ProxUpdate", NextRegularReviewDate());
    return k * d;
  }
  int level = 0;
  if (q == 0 && r > 0) {
    level = r;
  } else if (q == 1) {
    level = r >= 0 ? r + 1 : 2;
  } else if (q == -1 && r >= 0) {
    // Knocked out short of the objective: the further short, the more it costs.
    const int b = AchievedObjective(club.IdCampionato, r);
    return o < b ? -(b - o) * (a / 12) : 0;
  }
  if (level == 0) return 0;
  return LevelDelta(o, AchievedObjective(club.IdCampionato, level), a, level >= 4);
}

int EuropeanDelta(const SquadreStaffRow26& club) {
  const int n = club.RaggiuntoEU + (club.QualificataEU == 1 ? 1 : 0);
  int achieved = 1;
  if (n == 1) achieved = 3;
  if (n == 2) achieved = 2;
  if (n == 3) achieved = club.Coppe == kSuperLega ? 2 : 1;
  return LevelDelta(club.ObiettivoEU, achieved, club.Ambizione, false);
}

// The board's view of the season's transfer balance (INMercato - OUTMercato
// of the club's yearly row), in 64 bits.
int TransferTerm(int64_t balance) {
  if (balance >= 1000000) return 3;
  if (balance >= 500000) return 2;
  if (balance >= 1) return 1;
  if (balance == 0) return 0;
  if (balance > -2000000) return -1;
  return -2;
}

int Bounded(int value) {
  if (value < 0) return kFallbackConfidence;
  return value > 100 ? 100 : value;
}

// The season's transfer balance of each of the given clubs that has a
// yearly row (the reviews write none of them).
std::unordered_map<int, int64_t> TransferBalances(const std::vector<int>& clubs) {
  std::string list;
  for (int club : clubs) AppendToIdList(&list, club);
  std::unordered_map<int, int64_t> balances;
  FinanzeRow23 years;
  BaseQueryText(kFinanceBase);
  // In order of club (a club's rows in the order they were written): SQLite
  // then seeks each club's row instead of going through the whole season.
  years.Open(
      AppendQueryText("%s WHERE Anno=? AND Mese=0 AND IdSquadra IN (%s) ORDER BY IdSquadra", list.c_str()),
      g_SeasonYear);
  for (; !years.Eof(); years.MoveNext()) {
    balances[years.IdSquadra] = int64_t{years.INMercato} - int64_t{years.OUTMercato};
  }
  return balances;
}

// A club without a yearly row has a balance of 0.
void ReviewClub(SquadreStaffRow26& club, const std::unordered_map<int, int64_t>& balances) {
  ++g_CoachCareerCounts.reviews;
  int delta = 0;
  if (IsToday(club.ProxUpdate)) delta = LeagueDelta(club);
  if (IsToday(club.ProxUpdateEuro)) delta = EuropeanDelta(club);
  const auto found = balances.find(club.Id);
  const int64_t balance = found == balances.end() ? 0 : found->second;
  const int fans = Bounded(club.FiduciaTIF + delta + GameRand() % 5 - 2);
  const int players = Bounded(club.FiduciaGIOC + delta + GameRand() % 3 - 1);
  const int board = Bounded(club.FiduciaDIR + delta + TransferTerm(balance));
  club.SetField("FiduciaTIF", fans);
  club.SetField("FiduciaGIOC", players);
  club.SetField("FiduciaDIR", board);
  club.Update();
  if (board <= kVerdictThreshold || players <= kVerdictThreshold || fans <= kVerdictThreshold) {
    club.RefreshRow();
    BoardVerdict(club);
  }
}

}  // namespace

double NextRegularReviewDate() { return g_CurrentDate + 17 + RandomUpTo(9); }

void RunBoardDailyJobs() {
  const int month = CurrentMonth();
  const int day = CurrentDay();
  if (month >= 10 || month <= 4) RenewCoachContracts(false);
  if (month == 5 && day == 1) RenewCoachContracts(true);
  if (month <= 6 || month >= 10) ReviewBoards();
  if (month == 9 && day == 30) ScheduleBoardReviews();
}

void ScheduleBoardReviews() {
  const double seasonStart = SeasonStartDate(g_CurrentDate);
  SquadreRow14 clubs;
  BaseQueryText(kClubsBase);
  clubs.Open(AppendQueryText("%s WHERE IdCampionato IN (1,2,3,4,5,6)"));
  for (; !clubs.Eof(); clubs.MoveNext()) {
    const int division = clubs.Girone == 2 ? 1 : 0;
    const int offset = kFirstReviewOffset[clubs.IdCampionato][division];
    clubs.SetField("ProxUpdate", seasonStart + offset + RandomUpTo(13));
    clubs.SetField("ProxUpdateEuro", 0.0);
    clubs.Update();
  }
}

void ReviewBoards() {
  SquadreStaffRow26 clubs;
  BaseQueryText(kClubsWithStaffBase);
  // Today goes in as a parameter: one statement for every day of the season.
  // The unary + keeps SQLite off the role and league indexes: the day's few
  // clubs are found faster by a pass over the clubs' review dates.
  clubs.Open(AppendQueryText("%s WHERE +Staff.Ruolo=4 AND (Squadre.ProxUpdate=? OR Squadre.ProxUpdateEuro=?) "
                             "AND +Squadre.IdCampionato IN (1,2,3,4,5,6) ORDER BY Id"),
             g_CurrentDate, g_CurrentDate);
  if (clubs.Eof()) return;
  std::vector<int> reviewed;
  for (; !clubs.Eof(); clubs.MoveNext()) reviewed.push_back(clubs.Id);
  const std::unordered_map<int, int64_t> balances = TransferBalances(reviewed);
  for (clubs.MoveFirst(); !clubs.Eof(); clubs.MoveNext()) {
    TickWaitBox();
    if (clubs.CambiaALL) continue;
    ReviewClub(clubs, balances);
  }
}
