// The computer clubs' contract renewals.

#include "club/ContractRenewals.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "club/PlayerReleases.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsPlayers.h"
#include "finance/FinanceBudgets.h"
#include "finance/FinanceLedger.h"
#include "finance/FinanceMoney.h"
#include "finance/WageRoom.h"
#include "market/ContractMoney.h"
#include "market/TransferCompletion.h"
#include "news/NewsCareer.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kFirstDecisionDay = 5;  // decision days fall 5 to 104 days after 1 February
constexpr int kDecisionDaySpread = 100;
constexpr int kNotRenewedFrom = 75;     // a draw of 75..100 lets the contract run out ...
constexpr int kKeptRating = 75;         // ... unless he is rated this much, is this old at most
constexpr int kKeptAge = 30;            // and the club can pay his worth
constexpr int kClauseRating = 88;       // a renewed player rated above this may get the escape clause
constexpr int kClauseChance = 25;       // ... when a draw of 0..99 is above this
constexpr int kSquadKeptInTheRed = 12;  // a club short of money renews nobody while it keeps more

// Player-contract news (Sottogruppo).
constexpr int kNewsEscapeClause = 2;
constexpr int kNewsRenewed = 6;
constexpr int kNewsNotRenewed = 7;

void DrawDecisionDays(double contractsEnd) {
  std::vector<int> players;
  {
    GiocatoriRow21 rows;
    BaseQueryText(5);
    rows.Open(AppendQueryText("%s WHERE FineContratto<=?"), contractsEnd);
    for (; !rows.Eof(); rows.MoveNext()) players.push_back(rows.Idgiocatore);
  }
  for (int id : players) {
    const double day = g_CurrentDate + kFirstDecisionDay + GameRand() % kDecisionDaySpread;
    DbExecute("UPDATE Giocatori SET ProxUpdate=? WHERE IdGiocatore=?", day, id);
  }
}

// Whether the player of `row` uses his escape clause: chance rating + 5 x (17 - age) in 100.
bool UsesEscapeClause(const GiocatoriRow21& row) {
  const int age = AgeInYears(row.Nascita);
  const int chance = row.Generale + 5 * (17 - age);
  return GameRand() % 100 + 1 <= chance;
}

// What the player would ask for a new contract.
int64_t PlayerWorth(const GiocatoriRow21& row) {
  const int age = AgeInYears(row.Nascita);
  return ContractSalaryRequest(row.Generale, row.Ambizione, row.Flessibilita, age, 0);
}

// True when the club can raise the player's wage to what he is worth.
bool PaysWorth(const GiocatoriRow21& row) {
  return WageRoomPays(ClubWageRoom(row.Idsquadra), PlayerWorth(row) - static_cast<int64_t>(row.Stipendio));
}

// A club keeps a good player in his prime whose worth it can pay, whatever
// the draw; a player past thirty goes by the draw.
bool KeepsGoodPlayer(const GiocatoriRow21& row) {
  const int age = AgeInYears(row.Nascita);
  return row.Generale >= kKeptRating && age <= kKeptAge && PaysWorth(row);
}

void Renew(GiocatoriRow21& row, int year) {
  const int extraYears = GameRand() % 3;
  row.SetField("FineContratto", ContractEndDate(year + 1 + extraYears));
  const double wage = row.Stipendio;
  const int64_t worth = PlayerWorth(row);
  // A club that can pay him what he is worth does; otherwise his wage rises
  // by 15 %, never beyond his worth.
  const bool paysWorth = PaysWorth(row);
  row.SetField("Stipendio",
               ClampMoney(paysWorth ? worth : std::min(static_cast<int64_t>(wage * 0.15 + wage), worth)));
  if (!row.NBAEscape) {
    bool clause = false;
    if (row.Generale > kClauseRating) clause = GameRand() % 100 > kClauseChance;
    row.SetField("NBAEscape", clause);
  }
  row.Update();
  row.RefreshRow();
  NewsPlayerContract().Post(kNewsRenewed, row);
}

// A club whose balance no longer pays its wages to the season's end lets a
// contract run out while the players it keeps for next season still make
// more than twelve.
bool CannotAffordRenewal(int club) {
  FinanzeRow23 yearly;
  if (!OpenYearlyRow(yearly, club, g_SeasonYear) ||
      yearly.Bilancio >= WagesToSeasonEnd(CommittedWages(club), g_CurrentDate, g_SeasonYear))
    return false;
  GiocatoriRow21 staying;
  BaseQueryText(5);
  staying.Open(AppendQueryText("%s WHERE IdSquadra=? AND Futuro<>-10 AND Futuro<>-1"), club);
  return staying.RecordCount() > kSquadKeptInTheRed;
}

void DecideContracts(double contractsEnd, int year, int month, int day) {
  GiocatoriRow21 rows;
  BaseQueryText(5);
  if (month == 5 && day == 31) {
    // The last day: every player not decided yet.
    rows.Open(AppendQueryText("%s WHERE IdSquadra>0 AND Futuro<>-10 AND Futuro<>-1 AND FineContratto<=?"),
              contractsEnd);
  } else {
    rows.Open(
        AppendQueryText(
            "%s WHERE IdSquadra>0 AND Futuro<>-10 AND Futuro<>-1 AND FineContratto<=? AND ProxUpdate=?"),
        contractsEnd, g_CurrentDate + 1);
  }
  for (; !rows.Eof(); rows.MoveNext()) {
    // A player hurt for so long that no club would sign him neither uses his
    // escape clause nor is let go by the draw.
    const bool hurt = AnyLongInjury(rows.Idgiocatore);
    if (rows.NBAEscape && !hurt && UsesEscapeClause(rows)) {
      rows.SetField("Futuro", int(FutureLeaving));
      rows.Update();
      NewsPlayerContract().Post(kNewsEscapeClause, rows);
      continue;
    }
    // A manager decides on his own players in the contract talks.
    if (UserSlotOfTeam(rows.Idsquadra) > 0) continue;
    const bool drawnOut = GameRand() % 100 + 1 >= kNotRenewedFrom;
    if ((drawnOut && !hurt && !KeepsGoodPlayer(rows)) || CannotAffordRenewal(rows.Idsquadra)) {
      rows.SetField("Futuro", int(FutureNotRenewed));
      rows.Update();
      NewsPlayerContract().Post(kNewsNotRenewed, rows);
      continue;
    }
    Renew(rows, year);
  }
}

}  // namespace

void RunContractRenewals(bool decisionDates) {
  int day = 0, month = 0, year = 0;
  DateSerialToParts(g_CurrentDate, &day, &month, &year);
  const double contractsEnd = DateSerialFromParts(1, 7, year);
  if (decisionDates) {
    DrawDecisionDays(contractsEnd);
  } else {
    DecideContracts(contractsEnd, year, month, day);
  }
}
