// The market's heavier calls on a copy of the master database on 1 July
// 2002, set up as a career start (line-ups, market status): the head
// coaches' lists, then the mean time of a club's answer to an offer, of
// composing an offer and of opening a negotiation, over many different
// players and clubs; then nine months of the market's daily work
// (MarketRunBench.cpp). One "name: value" per line.
//
//   bench_market [master database]   (default: the data folder's 001.rvk)

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../BenchWorkingCopy.h"

#include "MarketRunBench.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "market/MarketCaches.h"
#include "market/Shortlists.h"
#include "market/TransferEvaluator.h"
#include "market/TransferTalks.h"
#include "platform/KitClock.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "squad/Lineup.h"
#include "squad/MarketStatus.h"

namespace {

constexpr int kSeasonYear = 2002;
constexpr int kCalls = 2000;
constexpr uint32_t kVirtualClockSeconds = 1025481600;  // a fixed wall clock: the same lists every run

using Clock = std::chrono::steady_clock;

std::vector<std::vector<std::string>> Select(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows;
}

struct Player {
  int id = 0;
  int club = 0;
};

double MicrosecondsPerCall(Clock::duration busy, int calls) {
  return std::chrono::duration<double, std::micro>(busy).count() / calls;
}

// A player drawn from the list, and a club other than his.
std::pair<Player, int> DrawDeal(const std::vector<Player>& players, const std::vector<int>& clubs) {
  const int high = GameRand();
  const Player& p = players[(high * 32768 + GameRand()) % players.size()];
  const std::size_t c = GameRand() % clubs.size();
  return {p, clubs[c] != p.club ? clubs[c] : clubs[(c + 1) % clubs.size()]};
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir = OpenBenchWorkingCopy("bench_market", "market", argc > 1 ? argv[1] : "");
  if (dir.empty()) return 1;
  const std::string working = (dir / "tmp.rvk").string();

  KitUseVirtualClock(0, kVirtualClockSeconds);
  GameSrand(kSeasonYear);
  for (int& team : g_ManagerTeam) team = 0;
  g_NumManagers = 1;
  g_SeasonYear = kSeasonYear;
  g_CurrentDate = DateSerialFromParts(1, 7, kSeasonYear);
  ResetMarketDayCaches();

  std::vector<int> clubs;
  std::vector<Player> players;
  {
    DbTransaction transaction;
    for (const auto& row : Select("SELECT Id FROM Squadre WHERE Id>0 ORDER BY Id")) {
      clubs.push_back(std::stoi(row[0]));
      AutoSelectLineup(clubs.back());
    }
    // As at a career start: every player's market code and squad place.
    ResetPlayerUpdateDates();
    UpdateMarketStatus();
  }
  for (const auto& row : Select("SELECT IdGiocatore, IdSquadra FROM Giocatori ORDER BY IdGiocatore"))
    players.push_back({std::stoi(row[0]), std::stoi(row[1])});

  // The head coaches' lists of a career start.
  auto start = Clock::now();
  {
    DbTransaction transaction;
    FillCoachShortlists(0);
  }
  const double coachSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  const int shortlistRows = std::stoi(Select("SELECT COUNT(*) FROM Shortlist")[0][0]);

  GameSrand(kSeasonYear);
  Clock::duration answerBusy{};
  Clock::duration buildBusy{};
  Clock::duration openBusy{};
  {
    DbTransaction transaction;
    // A club's answer to offers of every size.
    for (int k = 0; k < kCalls; ++k) {
      const auto [player, sender] = DrawDeal(players, clubs);
      const Player& offered = players[GameRand() % players.size()];
      DbExecute(
          "INSERT INTO Trattative(Mittente,Destinatario,TipoTrattativa,RIC1,OFF1,OFFSoldi,Progresso,"
          "Tentativi) VALUES(?,?,1,?,?,?,1,1)",
          sender, player.club, player.id, offered.id, GameRand() % 100 * 10000);
    }
    TrattativeRow24b rows;
    BaseQueryText(2);
    rows.Open(AppendQueryText("%s ORDER BY Id"));
    TransferEvaluator answering;
    start = Clock::now();
    for (; !rows.Eof(); rows.MoveNext()) answering.AnswerOffer(rows);
    answerBusy = Clock::now() - start;
    rows.Close();
    DbExecute("DELETE FROM Trattative");

    // Offers composed for one wanted player each.
    for (int k = 0; k < kCalls; ++k) {
      const auto [player, sender] = DrawDeal(players, clubs);
      TransferEvaluator evaluator;
      evaluator.Offer.RIC1 = player.id;
      start = Clock::now();
      evaluator.BuildOffer(sender);
      buildBusy += Clock::now() - start;
    }

    // Negotiations opened by the computer clubs: exchanges and free agents.
    for (int k = 0; k < kCalls; ++k) {
      const auto [player, sender] = DrawDeal(players, clubs);
      TransferOffer offer{player.id, 0, 0, 0, 0, 0, GameRand() % 50 * 10000};
      start = Clock::now();
      OpenTransferNegotiation(sender, offer, 0, 0, 1);
      openBusy += Clock::now() - start;
    }
  }

  std::printf("coach_shortlists_seconds: %.3f\n", coachSeconds);
  std::printf("shortlist_rows: %d\n", shortlistRows);
  std::printf("answer_offer_us: %.1f\n", MicrosecondsPerCall(answerBusy, kCalls));
  std::printf("build_offer_us: %.1f\n", MicrosecondsPerCall(buildBusy, kCalls));
  std::printf("open_negotiation_us: %.1f\n", MicrosecondsPerCall(openBusy, kCalls));

  RunMarketSeasonBench(kSeasonYear);

  DbCloseConnection();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
