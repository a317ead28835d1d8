// Completing a transfer: board checks, the managers' decisions, the
// execution of an official deal and the end of competing negotiations.

#include "market/TransferCompletion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "club/PlayerReleases.h"
#include "club/TransferObjectives.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/IdList.h"
#include "db/QueryText.h"
#include "db/RecordsCondition.h"
#include "db/RecordsFinance.h"
#include "db/RecordsPlayers.h"
#include "finance/FinanceLedger.h"
#include "finance/GameDateParts.h"
#include "market/NegotiationPurge.h"
#include "market/TransferTalks.h"
#include "news/NewsTransfer.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "squad/DealSquads.h"
#include "squad/SquadCensus.h"
#include "squad/SquadNumbers.h"

int64_t g_BoardRefusals[TransferCheckRoleCrowded + 1] = {};
std::vector<DealBudget> g_DealBudgets;
double g_DealBudgetsDate = 0;

namespace {

constexpr int kLongInjuryDays = 60;  // an injury longer than this in all ...
constexpr int kInjuryDaysLeft = 14;  // ... or with more than this still to go
constexpr int kMinSquad = 7;
constexpr int kPassed = 0;
// The columns of TrattativeContrattiRow12b: a deal's contract talks.
constexpr const char* kTalkColumns =
    "SELECT IdTrattativa, IdGiocatore, IDSquadra, IdSquadraAttuale,Status, Stipendio, Anni, Clausola, "
    "Incontri, "
    "Progresso, LastUpdate, TrattativeContratti.ProxUpdate FROM TrattativeContratti";

bool IsManagerClub(int club) { return UserSlotOfTeam(club) > 0; }
bool IsRenewal(const TrattativeRow24b& row) { return row.Mittente == row.Destinatario; }

int CountPlayers(int a, int b, int c) { return (a > 0) + (b > 0) + (c > 0); }

// Whole days from today to 1 July, when the season's contracts run out.
int64_t DaysLeftInSeason() { return int64_t(DateSerialFromParts(1, 7, g_SeasonYear + 1) - g_CurrentDate); }

// Wages of `days` days of a yearly salary, in whole units.
int64_t WagesForDays(int64_t days, int64_t salary) { return days * salary / 365; }

// The deals past their boards that move players; a renewal moves nobody.
const char* const kPendingDeals = "%s WHERE Progresso IN (%d,%d) AND TipoTrattativa<>%d";

// The club's deals past their boards but `deal`.
void OpenOtherPendingDeals(TrattativeRow24b& others, int club, int deal) {
  BaseQueryText(2);
  AppendQueryText(kPendingDeals, int(TransferAuthorised), int(TransferOfficial), int(NegotiationRenewal));
  others.Open(AppendQueryText("%s AND (Mittente=? OR Destinatario=?) AND Id<>?"), club, club, deal);
}

// What the deal does to the club's available budget: the money it receives
// (less when it pays), the wages it saves on the players it gives and those
// it takes on with the players it signs, for the rest of the season.
int64_t BudgetChangeOf(const TrattativeRow24b& deal, int club) {
  const bool receiver = deal.Destinatario == club;
  const int64_t days = DaysLeftInSeason();
  int64_t net = 0;
  GiocatoriRow21 given;
  BaseQueryText(5);
  given.Open(AppendQueryText("%s WHERE IdGiocatore IN (?,?,?) ORDER BY IdGiocatore"),
             receiver ? deal.RIC1 : deal.OFF1, receiver ? deal.RIC2 : deal.OFF2,
             receiver ? deal.RIC3 : deal.OFF3);
  for (; !given.Eof(); given.MoveNext())
    net = int64_t(std::trunc(double(net) + days * given.Stipendio / 365));
  TrattativeContrattiSquadreRow17 talks;
  BaseQueryText(8);
  talks.Open(AppendQueryText("%s WHERE IdTrattativa=? AND IdSquadra=? ORDER BY IdGiocatore"), deal.Id, club);
  for (; !talks.Eof(); talks.MoveNext()) net -= WagesForDays(days, talks.Stipendio);
  return net + (receiver ? int64_t(deal.OFFSoldi) : -int64_t(deal.OFFSoldi));
}

// The managers' clubs' budgets as their boards see them on the day's first
// check: the available budget less what the deals past their boards and
// not yet carried out will cost (the money of one still to be made official
// counts only once it is: the other board may yet refuse it).
void RefreshDealBudgets() {
  if (g_DealBudgetsDate == g_CurrentDate) return;
  g_DealBudgets.clear();
  GameDateParts parts;
  parts.SplitCurrentDate();
  FinanzeRow23 rows;
  BaseQueryText(20);
  rows.Open(AppendQueryText("%s WHERE mese=0 AND anno=%d AND IdSquadra IN (%d,%d,%d,%d)", parts.SeasonYear,
                            g_ManagerTeam[1], g_ManagerTeam[2], g_ManagerTeam[3], g_ManagerTeam[4]));
  for (; !rows.Eof(); rows.MoveNext()) g_DealBudgets.push_back({rows.IdSquadra, rows.BudgetDisp, {}});
  for (DealBudget& pair : g_DealBudgets) {
    TrattativeRow24b pending;
    OpenOtherPendingDeals(pending, pair.club, 0);
    for (; !pending.Eof(); pending.MoveNext()) {
      const int64_t net = BudgetChangeOf(pending, pair.club);
      if (net > 0 && pending.Progresso != TransferOfficial) continue;
      pair.budget += net;
      pair.charged[pending.Id] = net;
    }
  }
  g_DealBudgetsDate = g_CurrentDate;
}

// The budget pair of a manager's club; a club without a yearly account row
// has nothing to spend.
DealBudget& DealBudgetOf(int club) {
  for (DealBudget& pair : g_DealBudgets) {
    if (pair.club == club) return pair;
  }
  g_DealBudgets.push_back({club, 0, {}});
  return g_DealBudgets.back();
}

// The budget test of the deal for club `club`: what it costs set against
// what the budget still holds. A deal the day's first reading already
// charged is charged once: its charge goes back before it is judged again.
int BudgetTest(const TrattativeRow24b& row, int club) {
  RefreshDealBudgets();
  DealBudget& pair = DealBudgetOf(club);
  if (const auto charged = pair.charged.find(row.Id); charged != pair.charged.end()) {
    pair.budget -= charged->second;
    pair.charged.erase(charged);
  }
  const int64_t net = BudgetChangeOf(row, club);
  if (net < 0 && pair.budget + net < 0) return TransferCheckBudget;
  pair.budget += net;
  pair.charged[row.Id] = net;
  return kPassed;
}

#define SquadPlayerRow_COLUMNS(C)      \
  C(IdGiocatore, DbInt, "IdGiocatore") \
  C(Ruolo, DbInt, "Ruolo")
DB_RECORD(SquadPlayerRow)

// The moves of the club's other deals past their boards; with
// `officialOnly`, of its official ones alone.
PendingMoves PendingSquadMoves(int club, int deal, bool officialOnly) {
  PendingMoves moves;
  TrattativeRow24b others;
  OpenOtherPendingDeals(others, club, deal);
  for (; !others.Eof(); others.MoveNext()) {
    if (!officialOnly || others.Progresso == TransferOfficial) moves.Add(others, club);
  }
  return moves;
}

// A computer club's free-agent deal outside its objectives is its chase of
// a good free agent: a full squad lets its weakest player go when he signs.
bool MakesRoomAtSigning(const TrattativeRow24bFields& row, int club) {
  return club == row.Mittente && row.TipoTrattativa == NegotiationFreeAgent && row.IdObiettivo == 0 &&
         !IsManagerClub(club);
}

// The roles a full squad keeps when a signing makes it let one go: every
// role it holds, a role of one lets nobody go.
constexpr int kKeepsEveryRole = 1;

// The club's squad after this deal and every deal of it still to be carried
// out: two deals checked on the same squad must not together take it past
// its bounds. A chase's signing that takes the squad, as it stands or once
// the deals are done, past 14 lets one player go, and passes only while one
// may go. At completion only the club's official deals count: an
// authorised one is judged when it is made official.
int SquadTest(const TrattativeRow24b& row, int club, int gives, int receives, bool atCompletion) {
  const PendingMoves pending = PendingSquadMoves(club, row.Id, atCompletion);
  const int n = ClubSquadSize(club) - gives + receives;
  const int most = pending.Most(n);
  if (MakesRoomAtSigning(row, club) && std::max(n, most) > kMaxSquad) {
    if (most - 1 > kMaxSquad || WeakestToLetGo(club, kKeepsEveryRole, row.RIC1) == 0)
      return TransferCheckSquadTooBig;
  } else if (most > kMaxSquad) {
    return TransferCheckSquadTooBig;
  }
  if (pending.Least(n) < kMinSquad) return TransferCheckSquadTooSmall;
  return kPassed;
}

// A player a deal moves for the club, in or out; `deal` is 0 for the deal
// being checked, which is certain, then one number for each of the club's
// other deals past their boards.
struct RoleMove {
  int player = 0;
  bool in = false;
  int deal = 0;
};

// The players that the deal and the club's other deals past their boards
// move for the club, the deal's own first, and which of the deals are
// certain (the deal being checked and the official ones).
std::vector<RoleMove> DealAndPendingMoves(const TrattativeRow24bFields& row, int club,
                                          std::vector<bool>* certain) {
  std::vector<RoleMove> moves;
  auto add = [&](const TrattativeRow24bFields& deal, bool official) {
    const bool sender = deal.Mittente == club;
    const int number = int(certain->size());
    for (int id : {deal.RIC1, deal.RIC2, deal.RIC3}) {
      if (id > 0) moves.push_back({id, sender, number});
    }
    for (int id : {deal.OFF1, deal.OFF2, deal.OFF3}) {
      if (id > 0) moves.push_back({id, !sender, number});
    }
    certain->push_back(official);
  };
  add(row, true);
  TrattativeRow24b others;
  OpenOtherPendingDeals(others, club, row.Id);
  for (; !others.Eof(); others.MoveNext()) add(others, others.Progresso == TransferOfficial);
  return moves;
}

// The roles of the players, by id.
std::map<int, int> RolesOf(const std::vector<RoleMove>& moves) {
  std::string ids;
  for (const RoleMove& move : moves) AppendToIdList(&ids, move.player);
  std::map<int, int> roles;
  SquadPlayerRow players;
  players.Open("SELECT IdGiocatore, Ruolo FROM Giocatori WHERE IdGiocatore IN (" + ids + ")");
  for (; !players.Eof(); players.MoveNext()) roles[players.IdGiocatore] = players.Ruolo;
  return roles;
}

// A computer club's board, dealing with another computer club, keeps a
// player of every role it holds and crowds none: it refuses a deal that
// takes a player of a role the squad, with the club's other deals past
// their boards carried out, could be left without, or that brings a player
// of a role it could then hold more than four of, and more than it holds
// now. The chase's signing into a full squad passes, letting one of the most
// crowded role go. A manager's deal is judged without it: a club that sells
// him its only player of a role looks for another as a short club does.
int RoleTest(const TrattativeRow24bFields& row, int club) {
  if (club <= 0 || IsManagerClub(row.Mittente) || IsManagerClub(row.Destinatario) ||
      (MakesRoomAtSigning(row, club) && ClubSquadSize(club) >= kMaxSquad))
    return kPassed;
  std::vector<bool> certain;
  const std::vector<RoleMove> moves = DealAndPendingMoves(row, club, &certain);
  if (moves.empty()) return kPassed;
  const int ofThisDeal =
      CountPlayers(row.RIC1, row.RIC2, row.RIC3) + CountPlayers(row.OFF1, row.OFF2, row.OFF3);
  // A club outside the leagues lets a star it holds too many of go to the
  // leagues, whatever role he leaves empty: its stars belong on their courts.
  for (int k = 0; k < ofThisDeal; ++k) {
    if (!moves[k].in && LetsStarGo(moves[k].player)) return kPassed;
  }
  std::map<int, int> now;
  SquadPlayerRow players;
  players.Open("SELECT IdGiocatore, Ruolo FROM Giocatori WHERE IdSquadra=?", club);
  for (; !players.Eof(); players.MoveNext()) ++now[players.Ruolo];
  std::map<int, int> roleOf = RolesOf(moves);
  std::map<std::pair<int, int>, int> net;  // what each deal does to each role, by (deal, role)
  for (const RoleMove& move : moves) net[{move.deal, roleOf[move.player]}] += move.in ? 1 : -1;
  std::map<int, PendingMoves> byRole;
  std::map<int, int> change;  // what the deal itself does to each role
  for (const auto& [dealAndRole, players] : net) {
    const auto [deal, role] = dealAndRole;
    byRole[role].AddNet(players, certain[deal]);
    if (deal == 0) change[role] = players;
  }
  for (const auto& [role, delta] : change) {
    const int held = now[role];
    if (delta < 0 && held > 0 && byRole[role].Least(held) <= 0) return TransferCheckRoleEmptied;
    const int most = byRole[role].Most(held);
    if (delta > 0 && most > kMostOfARole && most > held) return TransferCheckRoleCrowded;
  }
  return kPassed;
}

void Store(TrattativeRow24b& row) {
  row.Update();
  row.RefreshRow();
}

void SetProgress(TrattativeRow24b& row, int progress) {
  row.SetField("Progresso", progress);
  Store(row);
}

void MakeOfficial(TrattativeRow24b& row) {
  row.SetField("Progresso", int(TransferOfficial));
  row.SetField("ProxUpdate", g_CurrentDate + 1);
  Store(row);
}

void RefuseDeal(TrattativeRow24b& row, int progress, int code) {
  ++g_BoardRefusals[code];
  SetProgress(row, progress);
  NewsTransferTalks().PostTalksUpdate(row, code);
}

}  // namespace

void PendingMoves::Add(const TrattativeRow24b& deal, int club) {
  const int asked = CountPlayers(deal.RIC1, deal.RIC2, deal.RIC3);
  const int offered = CountPlayers(deal.OFF1, deal.OFF2, deal.OFF3);
  AddNet(deal.Mittente == club ? asked - offered : offered - asked, deal.Progresso == TransferOfficial);
}

void PendingMoves::AddNet(int net, bool official) {
  if (official) {
    certain += net;
  } else if (net > 0) {
    maybeGain += net;
  } else {
    maybeLoss -= net;
  }
}

std::map<int, int> SquadsAtMost() {
  std::map<int, PendingMoves> moves;
  TrattativeRow24b deals;
  BaseQueryText(2);
  deals.Open(AppendQueryText(kPendingDeals, int(TransferAuthorised), int(TransferOfficial),
                             int(NegotiationRenewal)));
  for (; !deals.Eof(); deals.MoveNext()) {
    for (int club : {deals.Mittente, deals.Destinatario}) {
      if (club > 0) moves[club].Add(deals, club);
    }
  }
  std::map<int, int> most;
  for (const auto& [club, squad] : CountSquads()) most[club] = moves[club].Most(squad.players);
  for (const auto& [club, pending] : moves) most.emplace(club, pending.Most(0));
  return most;
}

bool AnyLongInjury(int a, int b, int c) {
  InfermeriaRow4 injuries;
  injuries.Open(
      "SELECT IdGiocatore, DataInizio,DataFine,FormaFisica FROM Infermeria WHERE IdGiocatore IN (?,?,?) AND "
      "Archiviato<>-1",
      a, b, c);
  for (; !injuries.Eof(); injuries.MoveNext()) {
    if (injuries.IdGiocatore == 0) continue;
    if (injuries.DataFine - injuries.DataInizio > kLongInjuryDays ||
        injuries.DataFine > g_CurrentDate + kInjuryDaysLeft) {
      return true;
    }
  }
  return false;
}

bool CheckTransferSide(TrattativeRow24b& row, bool cancelNow) {
  const bool renewal = IsRenewal(row);
  if (row.Progresso == TransferAgreed) {
    int status = kPassed;
    const bool managerReceiver = IsManagerClub(row.Destinatario);
    if (!renewal) {
      if (AnyLongInjury(row.OFF1, row.OFF2, row.OFF3)) status = TransferCheckInjury;
      if (status == kPassed && managerReceiver) status = BudgetTest(row, row.Destinatario);
      if (status == kPassed && row.Destinatario > 0) {
        status = SquadTest(row, row.Destinatario, CountPlayers(row.RIC1, row.RIC2, row.RIC3),
                           CountPlayers(row.OFF1, row.OFF2, row.OFF3), false);
      }
      if (status == kPassed) status = RoleTest(row, row.Destinatario);
    }
    if (status != kPassed) {
      RefuseDeal(row, TransferReceiverBoardVeto, status);
      return false;
    }
    if (managerReceiver && !renewal) {
      NewsTransferTalks().PostManagerNotice(row);
      return true;
    }
    SetProgress(row, TransferAuthorised);
  }
  if (row.Progresso == TransferAuthorised) {
    int status = kPassed;
    const bool managerSender = IsManagerClub(row.Mittente);
    if (!renewal) {
      if (AnyLongInjury(row.RIC1, row.RIC2, row.RIC3)) status = TransferCheckInjury;
      if (status == kPassed && managerSender) status = BudgetTest(row, row.Mittente);
      if (status == kPassed) {
        status = SquadTest(row, row.Mittente, CountPlayers(row.OFF1, row.OFF2, row.OFF3),
                           CountPlayers(row.RIC1, row.RIC2, row.RIC3), false);
      }
      if (status == kPassed) status = RoleTest(row, row.Mittente);
    }
    if (status != kPassed) {
      RefuseDeal(row, TransferSenderBoardVeto, status);
      return false;
    }
    if (managerSender && row.TipoTrattativa != NegotiationRenewal) {
      NewsTransferTalks().PostManagerNotice(row);
    } else {
      MakeOfficial(row);
    }
  }
  if (row.Progresso == TransferOfficial && cancelNow) CancelCompetingNegotiations(&row);
  return !renewal;
}

bool BoardsKeepTheRoles(int sender, int receiver, const TransferOffer& offer, int type, int objective) {
  if (type == NegotiationRenewal) return true;
  TrattativeRow24bFields deal{};
  deal.Mittente = sender;
  deal.Destinatario = receiver;
  deal.TipoTrattativa = type;
  deal.IdObiettivo = objective;
  deal.RIC1 = offer.RIC1;
  deal.RIC2 = offer.RIC2;
  deal.RIC3 = offer.RIC3;
  deal.OFF1 = offer.OFF1;
  deal.OFF2 = offer.OFF2;
  deal.OFF3 = offer.OFF3;
  return RoleTest(deal, receiver) == kPassed && RoleTest(deal, sender) == kPassed;
}

bool SquadRoomForDeal(int club, int deal) {
  TrattativeRow24b row;
  BaseQueryText(2);
  row.Open(AppendQueryText("%s WHERE Id=?"), deal);
  if (row.Eof() || IsRenewal(row)) return true;
  const int asked = CountPlayers(row.RIC1, row.RIC2, row.RIC3);
  const int offered = CountPlayers(row.OFF1, row.OFF2, row.OFF3);
  const bool sender = row.Mittente == club;
  return SquadTest(row, club, sender ? offered : asked, sender ? asked : offered, false) !=
         TransferCheckSquadTooBig;
}

bool SquadsStillTakeTheDeal(TrattativeRow24b& row) {
  if (IsRenewal(row)) return true;
  const int asked = CountPlayers(row.RIC1, row.RIC2, row.RIC3);
  const int offered = CountPlayers(row.OFF1, row.OFF2, row.OFF3);
  if (row.Destinatario > 0) {
    const int status = SquadTest(row, row.Destinatario, asked, offered, true);
    if (status != kPassed) {
      RefuseDeal(row, TransferReceiverBoardVeto, status);
      return false;
    }
  }
  const int status = SquadTest(row, row.Mittente, offered, asked, true);
  if (status != kPassed) {
    RefuseDeal(row, TransferSenderBoardVeto, status);
    return false;
  }
  return true;
}

bool DealPlayerMovedSinceTalks(int deal) {
  TrattativeContrattiRow12b moved;
  moved.Open(
      std::string(kTalkColumns) +
          " WHERE IdTrattativa=? AND IdSquadraAttuale<>"
          "(SELECT IdSquadra FROM Giocatori WHERE Giocatori.IdGiocatore=TrattativeContratti.IdGiocatore)",
      deal);
  return !moved.Eof();
}

void OfficialiseOrCancelTransfer(TrattativeRow24b& row, bool officialise) {
  if (!officialise) {
    SetProgress(row, row.Progresso == TransferAgreed ? TransferReceiverWithdrew : TransferSenderWithdrew);
    NewsTransferTalks().PostTalksUpdate(row, 0);
    return;
  }
  if (row.Progresso == TransferAgreed) {
    // The sender's board looks at it when the row comes due tomorrow.
    row.SetField("Progresso", int(TransferAuthorised));
    row.SetField("ProxUpdate", g_CurrentDate + 1);
    Store(row);
    return;
  }
  MakeOfficial(row);
  CancelCompetingNegotiations(&row);
  PurgeClosedNegotiations();
  NewsTransferTalks().PostTalksUpdate(row, 0);
}

namespace {

// The wages a club stops paying and starts paying through the deal.
struct WageChange {
  int64_t out = 0;
  int64_t in = 0;
};

// A manager's club after the deal: its condition rows and line-up, and the
// wage difference for the rest of the season on its available budget.
void SettleManagerClub(int club, int slot, const int in[3], const int out[3], bool both,
                       const WageChange& wages, int64_t days) {
  UpdateSquadsAfterDeal(club, slot, in[0], in[1], in[2], out[0], out[1], out[2], both);
  const int64_t diff = WagesForDays(days, wages.out) - WagesForDays(days, wages.in);
  if (diff > 0) {
    AdjustAvailableBudget(slot, diff, 0);
  } else {
    AdjustAvailableBudget(slot, 0, -diff);
  }
}

double NewContractEnd(const TrattativeContrattiRow12b& talk, double currentEnd) {
  // A contract always runs into a season still to come, even when the talk
  // settled on no years at all.
  const int years = std::max(talk.Anni, 1);
  int endYear = g_SeasonYear;
  if (talk.IDSquadra == talk.IdSquadraAttuale) {
    // A renewal adds its seasons to the contract he already has; one that
    // ran out before this season counts from this season, as a new one.
    int day = 0, month = 0, year = 0;
    DateSerialToParts(currentEnd, &day, &month, &year);
    endYear = std::max(year, g_SeasonYear);
  }
  return ContractEndDate(endYear + years);
}

}  // namespace

void MoveTransferredPlayers(TrattativeRow24b& row) {
  const int receiverSlot = UserSlotOfTeam(row.Destinatario);
  const int senderSlot = UserSlotOfTeam(row.Mittente);
  if (row.OFFSoldi > 0) {
    if (row.Destinatario > 0) BookTransferMoney(true, true, row.Destinatario, row.OFFSoldi);
    BookTransferMoney(false, true, row.Mittente, row.OFFSoldi);
    if (receiverSlot > 0) AdjustAvailableBudget(receiverSlot, row.OFFSoldi, 0);
    if (senderSlot > 0) AdjustAvailableBudget(senderSlot, 0, row.OFFSoldi);
  }

  TrattativeContrattiRow12b talks;
  talks.Open(std::string(kTalkColumns) + " WHERE Idtrattativa=? ORDER BY idgiocatore", row.Id);
  GiocatoriRow22b players;
  players.Open(
      "SELECT Idgiocatore, Giocatori.Nome,Cognome,Ruolo, Giocatori.Generale, InizioContratto,FineContratto,"
      "Stipendio,NBAEscape, Potenziale, Reputazione, Status, Mercato, Condizione, Futuro, Ambizione, "
      "Flessibilita, "
      "Nazione, Nascita, GenAtteso, Giocatori.Idsquadra,OldStatus FROM Giocatori WHERE giocatori.idgiocatore "
      "IN "
      "(SELECT TrattativeContratti.idgiocatore FROM TrattativeContratti WHERE IdTrattativa=?) ORDER BY "
      "giocatori.idgiocatore",
      row.Id);

  WageChange sender;
  WageChange receiver;
  for (; !talks.Eof(); talks.MoveNext()) {
    while (!players.Eof() && players.Idgiocatore < talks.IdGiocatore) players.MoveNext();
    if (players.Eof() || players.Idgiocatore != talks.IdGiocatore) {
      talks.Delete();  // the player is gone: nobody to sign
      continue;
    }
    const int formerClub = players.Idsquadra;
    (formerClub == row.Mittente ? sender : receiver).out += int64_t(players.Stipendio);
    const double contractEnd = NewContractEnd(talks, players.FineContratto);
    players.SetField("IdSquadra", talks.IDSquadra);
    players.SetField("Stipendio", talks.Stipendio);
    players.SetField("InizioContratto", g_CurrentDate);
    players.SetField("FineContratto", contractEnd);
    players.SetField("NBAEscape", talks.Clausola);
    players.SetField("Futuro", 0);
    players.SetField("Status", talks.Status);
    players.SetField("OldStatus", talks.Status);
    players.Update();
    if (talks.IDSquadra != formerClub) NumberNewcomer(talks.IDSquadra, talks.IdGiocatore);
    players.RefreshRow();
    (players.Idsquadra == row.Mittente ? sender : receiver).in += int64_t(players.Stipendio);
    talks.Delete();
  }

  const int64_t days = DaysLeftInSeason();
  const int ric[3] = {row.RIC1, row.RIC2, row.RIC3};
  const int off[3] = {row.OFF1, row.OFF2, row.OFF3};
  for (int club : {row.Mittente, row.Destinatario}) {
    if (club > 0) NoteSquadMoved(club);
  }
  const bool both = receiverSlot > 0 && senderSlot > 0;
  if (receiverSlot > 0) SettleManagerClub(row.Destinatario, receiverSlot, off, ric, both, receiver, days);
  if (senderSlot > 0) SettleManagerClub(row.Mittente, senderSlot, ric, off, both, sender, days);
  if (MakesRoomAtSigning(row, row.Mittente) && ClubSquadSize(row.Mittente) > kMaxSquad)
    MarkWeakestForRelease(row.Mittente, kKeepsEveryRole);
}

namespace {

// The computer clubs' objectives (but the deal's own) forget the players.
// A slot holds a player or, contested, his negated id: both signs are
// listed, so the slots are compared as stored (through their indexes). An
// empty place of the deal goes in as NULL, which matches nothing: an
// objective found only by an empty slot would have nothing to forget.
void DropFromObjectives(int objective, const int deal[6]) {
  ObiettiviRow12 objectives;
  BaseQueryText(1);
  AppendQueryText("%s WHERE Id<>? AND (");
  for (int n = 1; n <= 5; ++n)
    AppendQueryText("%sGiocatore%d IN (?,?,?,?,?,?,?,?,?,?,?,?)%s", n, n < 5 ? " OR " : ")");
  std::vector<DbValue> values{DbMakeValue(objective)};
  for (int n = 1; n <= 5; ++n) {
    for (int k = 0; k < 6; ++k) values.push_back(deal[k] != 0 ? DbMakeValue(deal[k]) : DbValue());
    for (int k = 0; k < 6; ++k) values.push_back(deal[k] != 0 ? DbMakeValue(-deal[k]) : DbValue());
  }
  objectives.OpenWithParams(g_QueryText, values.data(), values.size());
  for (; !objectives.Eof(); objectives.MoveNext()) {
    const int slots[5] = {objectives.Giocatore1, objectives.Giocatore2, objectives.Giocatore3,
                          objectives.Giocatore4, objectives.Giocatore5};
    for (int n = 0; n < 5; ++n) {
      if (slots[n] != 0 && std::find(deal, deal + 6, std::abs(slots[n])) != deal + 6) {
        objectives.SetField("Giocatore" + std::to_string(n + 1), 0);
      }
    }
    objectives.Update();
  }
}

// A deal made official and the players it moves.
struct OfficialDeal {
  int objective = 0;
  int players[6] = {};
};

OfficialDeal DealOf(const TrattativeRow24b& row) {
  return {row.IdObiettivo, {row.RIC1, row.RIC2, row.RIC3, row.OFF1, row.OFF2, row.OFF3}};
}

// Every negotiation naming a player of the deals fails; rows already carried
// out (100) stay in the concluded transfers, and the official deals (92)
// themselves go ahead. One bound statement per deal: an empty place goes in
// as NULL, which matches nothing.
void CancelRowsNaming(const std::vector<OfficialDeal>& deals) {
  static const char* const kColumns[] = {"RIC1", "RIC2", "RIC3", "OFF1", "OFF2", "OFF3"};
  for (const OfficialDeal& deal : deals) {
    if (std::all_of(deal.players, deal.players + 6, [](int player) { return player == 0; })) continue;
    TrattativeRow24b others;
    BaseQueryText(2);
    AppendQueryText("%s WHERE Progresso NOT IN (%d,%d) AND (", int(TransferOfficial), int(TransferCompleted));
    for (int k = 0; k < 6; ++k) AppendQueryText("%s%s IN (?,?,?,?,?,?)%s", kColumns[k], k < 5 ? " OR " : ")");
    std::vector<DbValue> values;
    for (int k = 0; k < 6; ++k) {
      for (int player : deal.players) values.push_back(player != 0 ? DbMakeValue(player) : DbValue());
    }
    others.OpenWithParams(g_QueryText, values.data(), values.size());
    for (; !others.Eof(); others.MoveNext()) {
      others.SetField("Progresso", int(TransferPlayerSignedElsewhere));
      others.Update();
    }
  }
}

}  // namespace

void CancelCompetingNegotiations(TrattativeRow24b* row) {
  std::vector<OfficialDeal> deals;
  if (row != nullptr) {
    deals.push_back(DealOf(*row));
  } else {
    TrattativeRow24b todays;
    BaseQueryText(2);
    // Today goes in bound, as the whole day its date text stood for.
    todays.Open(AppendQueryText("%s WHERE Progresso=%d AND LastUpdate=?", int(TransferOfficial)),
                std::floor(g_CurrentDate));
    for (; !todays.Eof(); todays.MoveNext()) deals.push_back(DealOf(todays));
  }
  if (deals.empty()) return;
  CancelRowsNaming(deals);
  for (const OfficialDeal& deal : deals) DropFromObjectives(deal.objective, deal.players);
}
