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
#include "match/PreMatchFigures.h"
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

// A draw below n for a gate: the generator's for a computer club's round,
// its mean for the scale of a manager's match. A draw from an empty range
// (n = 0) is taken all the same and counts as 0.
using GateDraw = int64_t (*)(int64_t n);
int64_t RandomDraw(int64_t n) {
  const int draw = GameRand();
  return n > 0 ? draw % n : 0;
}
// The generator's 32,768 numbers taken modulo n (the low remainders come
// once more than the others), to the nearest whole number.
int64_t MeanDraw(int64_t n) {
  constexpr int64_t kNumbers = 32768;
  if (n <= 0) return 0;
  const int64_t rounds = kNumbers / n;
  const int64_t rest = kNumbers % n;
  return (rounds * (n * (n - 1) / 2) + rest * (rest - 1) / 2 + kNumbers / 2) / kNumbers;
}

// A league round: a flat sum by the home club's rating.
int64_t LeagueGate(int rating, GateDraw draw) { return 30000 + 200 * int64_t{rating} + draw(20000); }

// A European round: the share of the arena filled, the spectators, the
// takings, then a cap on either side. The draws come in this order.
int64_t EuropeanGate(int rating, int division, int phase, int capacity, GateDraw draw) {
  int64_t attendance = rating / 5 + 5 * std::min(phase, 4);
  attendance += draw(30) + 1;
  if (division == DivisionA1) attendance += draw(11) + 10;
  int64_t spectators = int64_t{capacity} * attendance / 100;
  spectators -= draw(spectators / 50);
  int64_t money = spectators * (rating / 10 + 9);
  if (money > 1200 * int64_t{rating}) money = 1200 * int64_t{rating} + draw(10000);
  if (money < 200 * int64_t{rating}) money = 200 * int64_t{rating} + draw(1000);
  return money;
}

// The paying spectators (all of them less the season-ticket holders; 60 %
// of all when fewer than 200 would pay) by sector, and what they pay at the
// given prices. Returns the sum of the sectors' takings.
int64_t PayingTakings(int64_t spectators, int holders, const int prices[3], int64_t seats[3],
                      int64_t takings[3]) {
  int64_t paying = spectators - holders;
  if (paying < kFewPaying) paying = spectators * 60 / 100;
  int64_t total = 0;
  for (int sector = 0; sector < 3; ++sector) {
    seats[sector] = paying * kSectorShares[sector] / 100;
    takings[sector] = seats[sector] * prices[sector];
    total += takings[sector];
  }
  return total;
}

// What a computer club of the manager's arena, rating and division takes on
// average at this home match; 0 for a match no computer club is paid for (a
// national cup, a friendly).
int64_t ComputerClubsGate(int club, int competition, int phase) {
  if (!IsLeague(competition) && !IsEuropeanCup(competition)) return 0;
  SquadreRow15 home;
  BaseQueryText(7);
  home.Open(AppendQueryText("%s WHERE Id=%d", club));
  if (home.Eof()) return 0;
  if (IsLeague(competition)) return LeagueGate(home.Generale, MeanDraw);
  ImpiantiRow2 arena;
  arena.Open("SELECT IdSquadra,Capienza FROM Impianti WHERE IdSquadra=?", club);
  return EuropeanGate(home.Generale, home.Girone, phase, arena.Eof() ? 0 : arena.Capienza, MeanDraw);
}

// A manager's league or European home match is paid on the computer clubs'
// scale: their average gate for his club, moved by his prices and his crowd
// as far as his whole crowd's takings at his prices differ from those of the
// crowd expected at the starting prices. The sectors keep their shares.
void ScaleToComputerClubs(int club, int spectators, const int prices[3], int64_t gate, int64_t takings[3]) {
  int64_t seats[3];
  int64_t expected[3];
  const int64_t atStart = PayingTakings(ExpectedAttendance(club, kStartingTicketPrices), 0,
                                        kStartingTicketPrices, seats, expected);
  PayingTakings(spectators, 0, prices, seats, takings);
  for (int sector = 0; sector < 3; ++sector)
    takings[sector] = atStart > 0 ? gate * takings[sector] / atStart : 0;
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

  const int holders = hasYearly ? yearly.Abbonati : 0;
  int64_t seats[3];
  int64_t takings[3];
  PayingTakings(spectators, holders, prices, seats, takings);
  const int64_t gate = ComputerClubsGate(club, competition, phase);
  if (gate > 0) ScaleToComputerClubs(club, spectators, prices, gate, takings);
  const int64_t total = takings[0] + takings[1] + takings[2];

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
    if (IsManagersClub(host)) continue;  // his match card books it
    if (!SeekClubRow(yearly, host, [](const FinanzeRow23& r) { return r.IdSquadra; })) continue;
    if (!SeekClubRow(clubs, host, [](const SquadreRow15& r) { return r.Id; })) continue;
    FinanceRowChanges changes;
    if (IsLeague(competition)) {
      changes.Book(FinanceItemLeagueTickets, LeagueGate(clubs.Generale, RandomDraw));
    } else {
      if (!SeekClubRow(arenas, host, [](const ImpiantiRow2& r) { return r.IdSquadra; })) continue;
      changes.Book(FinanceItemCupTickets,
                   EuropeanGate(clubs.Generale, clubs.Girone, fixtures.Fase, arenas.Capienza, RandomDraw));
    }
    changes.Save(yearly);
  }
}
