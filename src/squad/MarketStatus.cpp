// The market review of the club players.

#include "squad/MarketStatus.h"

#include <vector>

#include "db/DbConnection.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"
#include "squad/SquadStatus.h"

namespace {

constexpr double kAdultAgeDays = 8760;  // 24 years of 365 days
constexpr int kReviewGapDays = 80;      // the next review comes 80..129 days later
constexpr int kReviewGapSpread = 50;

struct MarketReview {
  int status = StatusNone;
  int market = MarketNotForSale;
};

// A young player is kept the more his potential promises.
MarketAvailability ProspectMarket(int potential) {
  if (potential > 15) return MarketNotForSale;
  if (potential > 10) return MarketBigOfferOnly;
  return MarketNegotiable;
}

// The player's new status and market code; takes the draws of his case.
MarketReview ReviewPlayer(double age, int titolare, int potential, int currentStatus) {
  MarketReview review;
  if (age < kAdultAgeDays) {
    review.status = StatusProspect;
    review.market = ProspectMarket(potential);
    return review;
  }
  if (titolare != 0) {
    review.status = StatusStarter;
    review.market = MarketBigOfferOnly + GameRand() % 2;
  } else {
    const int r1 = GameRand();
    const int r2 = GameRand();
    review.status = r1 % 5 != 0 ? StatusReserve : StatusSixthMan;
    review.market = MarketNegotiable + r2 % 2;
  }
  // A leader is never sold; his leader mark comes back with the squad review.
  if (currentStatus == StatusLeader) review.market = MarketNotForSale;
  return review;
}

// What the review reads of a player.
#define ReviewedPlayerRow_COLUMNS(C)             \
  C(IdGiocatore, DbInt, "Giocatori.IdGiocatore") \
  C(Nascita, DbDate, "Giocatori.Nascita")        \
  C(Titolare, DbInt, "Giocatori.Titolare")       \
  C(Potenziale, DbInt, "Giocatori.Potenziale")   \
  C(Status, DbInt, "Giocatori.Status")
DB_RECORD(ReviewedPlayerRow)

}  // namespace

void UpdateMarketStatus() {
  const double today = g_CurrentDate;
  struct Due {
    int id;
    double age;
    int titolare, potential, status;
  };
  std::vector<Due> due;
  {
    // Squadre holds the free agents as club 0: they are not reviewed.
    ReviewedPlayerRow players;
    players.Open(
        "FROM Giocatori,Squadre WHERE Giocatori.IdSquadra=Squadre.Id AND Giocatori.IdSquadra>0 "
        "AND (Giocatori.ProxUpdate=0 OR Giocatori.ProxUpdate=?)",
        today);
    for (; !players.Eof(); players.MoveNext()) {
      due.push_back({players.IdGiocatore, today - players.Nascita, players.Titolare, players.Potenziale,
                     players.Status});
    }
  }
  for (const Due& p : due) {
    const MarketReview review = ReviewPlayer(p.age, p.titolare, p.potential, p.status);
    const double next = today + kReviewGapDays + GameRand() % kReviewGapSpread;
    DbExecute("UPDATE Giocatori SET Mercato=?,Status=?,OldStatus=?,ProxUpdate=? WHERE IdGiocatore=?",
              review.market, review.status, review.status, next, p.id);
  }
}

void ResetPlayerUpdateDates() { DbExecute("UPDATE Giocatori SET ProxUpdate=0"); }
