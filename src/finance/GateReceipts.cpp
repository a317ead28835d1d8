// Gate receipts of computer clubs' rounds and of the managers' home matches.

#include "finance/GateReceipts.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFixtures.h"
#include "finance/FinanceLedger.h"
#include "finance/FinanceMoney.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"

namespace {

// Ticket prices of a manager without a price row.
constexpr int kDefaultPrices[3] = {60, 40, 30};  // VIP, normal, terrace
// Shares of the paying spectators by sector, per cent.
constexpr int kSectorShares[3] = {4, 26, 70};
constexpr int kFewPaying = 200;  // below this many paying, 60 % of all spectators pay

bool IsLeague(int competition) {
  return competition >= CompetitionLeagueItaly && competition <= CompetitionLeagueFrance;
}

bool IsEuropeanCup(int competition) {
  return competition == CompetitionCoppaEuropa || competition == CompetitionSuperLega;
}

bool IsManagersClub(int club) { return UserSlotOfTeam(club) > 0; }

// The prices of the slot's price row, or the default ones.
void ReadTicketPrices(int slot, int prices[3]) {
  DatiPartiteRow15b row;
  std::snprintf(g_QueryText, sizeof g_QueryText, "FROM DatiPartite WHERE IdSquadra=%d AND Giornata=0", -slot);
  row.Open(g_QueryText);
  if (row.Eof()) {
    std::copy(kDefaultPrices, kDefaultPrices + 3, prices);
    return;
  }
  prices[0] = row.BigliettiVIP;
  prices[1] = row.BigliettiNORM;
  prices[2] = row.BigliettiCURVA;
}

// A league round: a flat sum by the home club's rating.
int64_t LeagueGate(int rating) { return 30000 + 200 * int64_t{rating} + GameRand() % 20000; }

// A European round: the share of the arena filled, the spectators, the
// takings, then a cap on either side. The draws come in this order.
int64_t EuropeanGate(int rating, int division, int phase, int capacity) {
  int64_t attendance = rating / 5 + 5 * std::min(phase, 4);
  attendance += GameRand() % 30 + 1;
  if (division == DivisionA1) attendance += GameRand() % 11 + 10;
  int64_t spectators = int64_t{capacity} * attendance / 100;
  const int64_t spread = spectators / 50;
  const int draw = GameRand();  // taken even when the spread is 0
  if (spread > 0) spectators -= draw % spread;
  int64_t money = spectators * (rating / 10 + 9);
  if (money > 1200 * int64_t{rating}) money = 1200 * int64_t{rating} + GameRand() % 10000;
  if (money < 200 * int64_t{rating}) money = 200 * int64_t{rating} + GameRand() % 1000;
  return money;
}

std::string JoinIds(const std::vector<int>& ids) {
  std::string list;
  for (int id : ids) {
    if (!list.empty()) list += ',';
    list += std::to_string(id);
  }
  return list.empty() ? "0" : list;
}

}  // namespace

int BookHomeMatchReceipts(int club, int spectators, int competition, int phase, int group, int round,
                          int opponent) {
  const int slot = UserSlotOfTeam(club);
  if (slot <= 0) return 0;
  DbTransaction transaction;
  int prices[3];
  ReadTicketPrices(slot, prices);
  GameDateParts today;
  today.SplitCurrentDate();
  FinanzeRow23 yearly;
  const bool hasYearly = OpenYearlyRow(yearly, club, today.SeasonYear);
  FinanzeRow23 month;
  const bool hasMonth = OpenMonthRow(month, club, today.Year, today.Month);

  int64_t paying = int64_t{spectators} - (hasYearly ? yearly.Abbonati : 0);
  if (paying < kFewPaying) paying = int64_t{spectators} * 60 / 100;
  int64_t seats[3];
  int64_t takings[3];
  int64_t total = 0;
  for (int sector = 0; sector < 3; ++sector) {
    seats[sector] = paying * kSectorShares[sector] / 100;
    takings[sector] = seats[sector] * prices[sector];
    total += takings[sector];
  }

  DatiPartiteRow15b match;
  match.Open("FROM DatiPartite WHERE Id<0");
  match.AddNew();
  match.SetField("IdSquadra", club);
  match.SetField("Data", g_CurrentDate);
  match.SetField("Spettatori", spectators);
  match.SetField("BigliettiVIP", ClampMoney(seats[0]));
  match.SetField("BigliettiNORM", ClampMoney(seats[1]));
  match.SetField("BigliettiCURVA", ClampMoney(seats[2]));
  SetMoneyField(match, "IncassoVIP", takings[0]);
  SetMoneyField(match, "IncassoNORM", takings[1]);
  SetMoneyField(match, "IncassoCURVA", takings[2]);
  match.SetField("Competizione", competition);
  match.SetField("Fase", phase);
  match.SetField("Girone", group);
  match.SetField("Giornata", round);
  match.SetField("Avversario", opponent);
  match.Update();

  FinanceRowChanges changes;
  changes.Book(competition >= CompetitionFriendly && competition <= CompetitionLeagueFrance
                   ? FinanceItemLeagueTickets
                   : FinanceItemCupTickets,
               total);
  if (hasYearly) changes.Save(yearly);
  if (hasMonth) changes.Save(month);
  return ClampMoney(total);
}

void BookRoundGateReceipts(int round, int competition, int phase, int group) {
  // The national cups bring no gate money; the national teams' tournaments
  // are played by nations, which keep no accounts.
  if (!IsLeague(competition) && !IsEuropeanCup(competition)) return;
  DbTransaction transaction;
  char table[16];
  CompetitionTableName(TableCalendar, table, competition);
  CalRow9 fixtures;
  if (IsLeague(competition)) {
    std::snprintf(g_QueryText, sizeof g_QueryText,
                  "SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione FROM %s "
                  "WHERE ngiornata=%d AND fase=%d AND girone=%d ORDER BY Casa",
                  table, round, phase, group);
  } else {
    std::snprintf(g_QueryText, sizeof g_QueryText,
                  "SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione FROM %s "
                  "WHERE ngiornata=%d AND fase=%d ORDER BY Casa",
                  table, round, phase);
  }
  fixtures.Open(g_QueryText);
  std::vector<int> hosts;
  for (; !fixtures.Eof(); fixtures.MoveNext()) hosts.push_back(fixtures.Casa);
  if (hosts.empty()) return;
  const std::string hostList = JoinIds(hosts);

  // The hosts' yearly rows, clubs and (for a European round) arenas, each in
  // order of club id.
  GameDateParts today;
  today.SplitCurrentDate();
  FinanzeRow23 yearly;
  BaseQueryText(20);
  yearly.Open(AppendQueryText("%s WHERE Anno=%d AND Mese=0 AND IdSquadra IN (%s) ORDER BY IdSquadra",
                              today.SeasonYear, hostList.c_str()));
  SquadreRow15 clubs;
  BaseQueryText(7);
  clubs.Open(AppendQueryText("%s WHERE Id IN (%s) ORDER BY Id", hostList.c_str()));
  ImpiantiRow2 arenas;
  if (!IsLeague(competition)) {
    std::snprintf(g_QueryText, sizeof g_QueryText,
                  "SELECT IdSquadra,Capienza FROM Impianti WHERE IdSquadra IN (%s) ORDER BY IdSquadra",
                  hostList.c_str());
    arenas.Open(g_QueryText);
  }

  for (fixtures.MoveFirst(); !fixtures.Eof(); fixtures.MoveNext()) {
    const int host = fixtures.Casa;
    if (IsManagersClub(host) || IsManagersClub(fixtures.Fuori)) continue;
    if (!SeekClubRow(yearly, host, [](const FinanzeRow23& r) { return r.IdSquadra; })) continue;
    if (!SeekClubRow(clubs, host, [](const SquadreRow15& r) { return r.Id; })) continue;
    FinanceRowChanges changes;
    if (IsLeague(competition)) {
      changes.Book(FinanceItemLeagueTickets, LeagueGate(clubs.Generale));
    } else {
      if (!SeekClubRow(arenas, host, [](const ImpiantiRow2& r) { return r.IdSquadra; })) continue;
      changes.Book(FinanceItemCupTickets,
                   EuropeanGate(clubs.Generale, clubs.Girone, fixtures.Fase, arenas.Capienza));
    }
    changes.Save(yearly);
  }
}
