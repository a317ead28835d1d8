// Releasing players from their contracts.

#include "club/PlayerReleases.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsPlayers.h"
#include "finance/FinanceBudgets.h"
#include "finance/FinanceLedger.h"
#include "market/TransferProgress.h"
#include "news/NewsCareer.h"
#include "season/SeasonGlobals.h"
#include "squad/Lineup.h"

namespace {

#define StayingPlayerRow_COLUMNS(C)    \
  C(IdGiocatore, DbInt, "IdGiocatore") \
  C(Ruolo, DbInt, "Ruolo")             \
  C(Spared, DbInt, "Spared")           \
  C(Leaving, DbInt, "Leaving")
DB_RECORD(StayingPlayerRow)

// Player-contract news (Sottogruppo).
constexpr int kNewsReleaseRefused = 0;
constexpr int kNewsReleased = 1;

// The release of the player current in `player`.
void ReleaseNow(GiocatoriRow21& player) {
  const int club = player.Idsquadra;
  if (ClubSquadSize(club) == kSmallestSquad) {
    NewsPlayerContract().Post(kNewsReleaseRefused, player);
    return;
  }
  NewsPlayerContract().Post(kNewsReleased, player);

  const int wage = static_cast<int>(player.Stipendio);
  const int cost = ContractReleaseCost(wage, player.FineContratto);
  const double seasonEnd = DateSerialFromParts(1, 7, g_SeasonYear + 1);
  const int64_t days = static_cast<int64_t>(seasonEnd - g_CurrentDate);
  const int64_t saved = days * wage / 365;
  BookTransferMoney(false, true, club, cost);
  const int slot = UserSlotOfTeam(club);
  if (slot > 0) AdjustAvailableBudget(slot, saved, cost);

  const int id = player.Idgiocatore;
  player.SetField("IdSquadra", 0);
  player.SetField("Futuro", int(FutureNone));
  player.SetField("Status", 0);
  player.SetField("Stipendio", 0);
  player.SetField("InizioContratto", g_CurrentDate);
  player.SetField("FineContratto", 0.0);
  player.Update();
  // The deals that name him end, and with them the contract talks of the
  // other players in them: left behind, those talks ran on and moved the
  // players of a deal that no longer existed. A deal already carried out is
  // the season's record of a move (the concluded transfers list it until 1
  // July) and stays: a club may release a player it has just signed.
  const std::string dealsNamingHim =
      "(SELECT ID FROM Trattative WHERE (RIC1=? OR RIC2=? OR RIC3=? OR OFF1=? OR OFF2=? OR OFF3=?) AND "
      "Progresso<>" +
      std::to_string(int(TransferCompleted)) + ")";
  DbExecute("DELETE * FROM TrattativeContratti WHERE IdTrattativa IN " + dealsNamingHim, id, id, id, id, id,
            id);
  DbExecute("DELETE * FROM Trattative WHERE ID IN " + dealsNamingHim, id, id, id, id, id, id);
  DbExecute("DELETE * FROM TrattativeContratti WHERE Idgiocatore=?", id);
  if (slot > 0) {
    DbExecute("DELETE * FROM AllPers WHERE IdGiocatore=?", id);
    DbExecute("DELETE * FROM StatoGiocatori WHERE Idgiocatore=?", id);
  }
  FollowSquadChange(club);
}

}  // namespace

int WeakestToLetGo(int club, int mostOfARole, int joining) {
  // Spared: any deal naming him that is not yet ended, or one carried out
  // today. Leaving: a deal past its boards takes him away.
  StayingPlayerRow staying;
  staying.Open(
      std::string("SELECT IdGiocatore, Ruolo, EXISTS (SELECT 1 FROM Trattative WHERE (Progresso IN (") +
          kOpenDealStates +
          ") OR (Progresso=? AND LastUpdate>=?)) AND Giocatori.IdGiocatore IN "
          "(RIC1,RIC2,RIC3,OFF1,OFF2,OFF3)) AS Spared, EXISTS (SELECT 1 FROM Trattative WHERE Progresso IN "
          "(?,?) AND TipoTrattativa<>? AND Giocatori.IdGiocatore IN (RIC1,RIC2,RIC3,OFF1,OFF2,OFF3)) AS "
          "Leaving FROM Giocatori WHERE (IdSquadra=? AND Futuro<>?) OR IdGiocatore=? ORDER BY "
          "Generale,IdGiocatore",
      int(TransferCompleted), std::floor(g_CurrentDate), int(TransferAuthorised), int(TransferOfficial),
      int(NegotiationRenewal), club, int(FutureRelease), joining);
  std::vector<std::pair<int, int>> candidates;  // id, role, weakest first
  std::map<int, int> roles;                     // the players who stay, by role
  int players = 0;                              // the squad as it stands
  for (; !staying.Eof(); staying.MoveNext()) {
    ++players;
    const bool newcomer = staying.IdGiocatore == joining;  // named in the deal that brings him
    if (staying.Leaving && !newcomer) continue;
    ++roles[staying.Ruolo];
    if (!staying.Spared && !newcomer) candidates.emplace_back(staying.IdGiocatore, staying.Ruolo);
  }
  if (players <= kPlayableSquad) return 0;
  std::set<int, std::greater<int>> crowding;  // the sizes of the roles that may let one go, most first
  for (const auto& [role, count] : roles) {
    if (count > mostOfARole) crowding.insert(count);
  }
  for (int count : crowding) {
    for (const auto& [id, role] : candidates) {
      if (roles[role] == count) return id;
    }
  }
  return 0;
}

void MarkWeakestForRelease(int club, int mostOfARole) {
  if (const int weakest = WeakestToLetGo(club, mostOfARole, 0); weakest != 0)
    DbExecute("UPDATE Giocatori SET Futuro=? WHERE IdGiocatore=?", int(FutureRelease), weakest);
}

void ReleasePlayers(int player) {
  GiocatoriRow21 rows;
  BaseQueryText(5);
  if (player == 0) {
    rows.Open(AppendQueryText("%s WHERE Futuro=%d", int(FutureRelease)));
    for (; !rows.Eof(); rows.MoveNext()) ReleaseNow(rows);
    return;
  }
  rows.Open(AppendQueryText("%s WHERE idgiocatore=%d", player));
  if (rows.Eof() || ClubSquadSize(rows.Idsquadra) == kSmallestSquad || rows.Idsquadra == 0) return;
  if (UserSlotOfTeam(rows.Idsquadra) > 0) {
    // A manager's player leaves with the next simulated day.
    rows.SetField("Futuro", int(FutureRelease));
    rows.Update();
    return;
  }
  ReleaseNow(rows);
}

int ClubSquadSize(int club) {
  GiocatoriRow2 squad;
  squad.Open("SELECT COUNT(*),0 FROM Giocatori WHERE IdSquadra=?", club);
  return squad.Eof() ? 0 : squad.IdGiocatore;
}
