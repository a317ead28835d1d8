// 30 June and the transfer window's deadlines.

#include "club/ContractExpiry.h"

#include <cstdint>

#include "club/PlayerReleases.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsPlayers.h"
#include "finance/FinanceMoney.h"
#include "finance/RoundMoney.h"
#include "market/TransferCompletion.h"
#include "news/NewsCareer.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "squad/Lineup.h"

namespace {

constexpr int kReservedClub = -1;      // players can be under contract with it; it never meets
constexpr int kReservedContracts = 8;  // new contracts at the reserved club per 30 June
constexpr int kReservedWageBase = 900000;
constexpr int kReservedWageSpread = 500000;  // a draw of 0..32767 modulo this: at most 32767

// Player-contract news (Sottogruppo).
constexpr int kNewsReservedContract = 3;
constexpr int kNewsStays = 4;
constexpr int kNewsFreeAgent = 5;

// A new contract at his club for one to three more years, his wage 15 % up.
void Stay(GiocatoriRow21& p, int year) {
  const int extraYears = GameRand() % 3;
  p.SetField("FineContratto", ContractEndDate(year + 1 + extraYears));
  p.SetField("Stipendio", ClampMoney(static_cast<int64_t>(p.Stipendio * 1.15)));
  p.Update();
  p.RefreshRow();  // the news names the new contract's end
  NewsPlayerContract().Post(kNewsStays, p);
}

// A leaving player stays with chance 2 x rating - 158 in 100, at least 8,
// and always when his club would be left with fewer than seven players (a
// release is refused there too) or he is hurt for so long that no club
// would sign him.
void SettleLeavingPlayer(GiocatoriRow21& p, int year) {
  int chance = 2 * p.Generale - 158;
  if (chance <= 0) chance = 8;
  const bool stays = GameRand() % 100 + 1 <= chance;
  if (stays || ClubSquadSize(p.Idsquadra) <= kSmallestSquad || AnyLongInjury(p.Idgiocatore)) {
    // He stays, still marked as leaving: he is decided again next 30 June.
    Stay(p, year);
    return;
  }
  const int club = p.Idsquadra;
  p.SetField("IdSquadra", 0);
  p.SetField("InizioContratto", g_CurrentDate);
  p.SetField("FineContratto", 0.0);
  p.SetField("Stipendio", 0);
  p.SetField("Futuro", int(FutureNone));
  p.SetField("NBAEscape", false);
  p.Update();
  p.RefreshRow();
  NewsPlayerContract().Post(kNewsFreeAgent, p);
  FollowSquadChange(club);
}

// A player of the reserved club whose contract ends: a new one there with
// chance rating - age - 43 in 100, at least 5, while fewer than eight were made.
void SettleReservedPlayer(GiocatoriRow21& p, int year, int* contracts) {
  const int age = static_cast<int>((g_CurrentDate - p.Nascita) / 365);
  int chance = p.Generale - age - 43;
  if (chance <= 0) chance = 5;
  if (GameRand() % 100 + 1 > chance || *contracts >= kReservedContracts) return;
  const int extraYears = GameRand() % 3;
  const int wageDraw = GameRand() % kReservedWageSpread;
  p.SetField("InizioContratto", g_CurrentDate);
  p.SetField("FineContratto", ContractEndDate(year + 1 + extraYears));
  p.SetField("Stipendio", RoundMoney(kReservedWageBase + wageDraw));
  p.SetField("Futuro", int(FutureNone));
  p.Update();
  p.RefreshRow();
  NewsPlayerContract().Post(kNewsReservedContract, p);
  ++*contracts;
}

// The notice to every manager who has a club.
void PostNotice(int sezione) {
  SquadreRow15 clubs;
  BaseQueryText(7);
  clubs.Open(AppendQueryText("%s WHERE Id>0 AND Id IN (%d,%d,%d,%d)", g_ManagerTeam[1], g_ManagerTeam[2],
                             g_ManagerTeam[3], g_ManagerTeam[4]));
  for (; !clubs.Eof(); clubs.MoveNext()) {
    for (int slot = 1; slot <= kMaxManagers; ++slot) {
      if (g_ManagerTeam[slot] == clubs.Id) NewsCoachCareer().PostForManager(sezione, 0, slot, clubs, 0, 0, 0);
    }
  }
}

// 31 March: every transfer negotiation still open, the contract talks of
// transfers and free agents, and every objective go. A deal already made
// official (92) is kept with its talks: its players move the next day.
void CloseTransferWindow() {
  DbExecute(
      "DELETE * FROM TrattativeContratti WHERE (IdSquadra<>IdSquadraAttuale) AND IdTrattativa NOT IN (SELECT "
      "Id "
      "FROM Trattative WHERE Progresso=92)");
  DbExecute("DELETE * FROM Trattative WHERE Progresso<>100 AND Progresso<>92 AND TipoTrattativa<>3");
  DbExecute("DELETE * FROM Obiettivi");
}

}  // namespace

void ReleaseExpiredContracts() {
  const double tomorrow = g_CurrentDate + 1;
  int day = 0, month = 0, year = 0;
  DateSerialToParts(tomorrow, &day, &month, &year);
  GiocatoriRow21 players;
  BaseQueryText(5);
  players.Open(
      AppendQueryText("%s WHERE (IdSquadra=-1 AND FineContratto<=?) OR (Futuro=-1) OR (IdSquadra>0 AND "
                      "FineContratto<=? AND IdGiocatore IN (SELECT IdGiocatore FROM Infermeria WHERE "
                      "Archiviato=0))"),
      tomorrow, tomorrow);
  int contracts = 0;
  for (; !players.Eof(); players.MoveNext()) {
    if (players.Futuro == FutureLeaving) {
      SettleLeavingPlayer(players, year);
    } else if (players.Idsquadra == kReservedClub) {
      SettleReservedPlayer(players, year, &contracts);
    } else if (UserSlotOfTeam(players.Idsquadra) < 1 && AnyLongInjury(players.Idgiocatore)) {
      // A computer club does not let the contract of a player no club would
      // sign run out: he would sit unsigned until he heals.
      players.SetField("Futuro", int(FutureNone));
      Stay(players, year);
    }
  }
}

void MarketDeadline(int kind) {
  switch (kind) {
    case 1:
      PostNotice(NoticeWindowClosing);
      break;
    case 2:
      CloseTransferWindow();
      PostNotice(NoticeWindowClosed);
      break;
    case 3:
      PostNotice(NoticeContractsEnd);
      break;
    default:
      break;
  }
}
