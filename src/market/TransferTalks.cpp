// Opening a transfer negotiation.

#include "market/TransferTalks.h"

#include <algorithm>
#include <string>

#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsMarket.h"
#include "db/RecordsPlayers.h"
#include "market/ContractTalks.h"
#include "market/ManagerShortlist.h"
#include "market/Shortlists.h"
#include "market/TransferCompletion.h"
#include "news/NewsContract.h"
#include "news/NewsTransfer.h"
#include "season/SeasonGlobals.h"

std::vector<int> g_AgreedPlayers;
double g_AgreedPlayersDate = 0;

namespace {

void RefreshAgreedPlayers() {
  if (g_AgreedPlayersDate == g_CurrentDate) return;
  g_AgreedPlayers.clear();
  TrattativeContrattiSquadreRow17 talks;
  BaseQueryText(8);
  talks.Open(AppendQueryText("%s WHERE Progresso=%d ORDER BY IdGiocatore", int(ContractAgreed)));
  for (; !talks.Eof(); talks.MoveNext()) g_AgreedPlayers.push_back(talks.IdGiocatore);
  g_AgreedPlayersDate = g_CurrentDate;
}

// The first player of the offer (in the order of the agreed list) who has
// already agreed with a club; 0 for none.
int AgreedPlayerOf(const TransferOffer& offer) {
  const int players[6] = {offer.RIC1, offer.RIC2, offer.RIC3, offer.OFF1, offer.OFF2, offer.OFF3};
  for (int agreed : g_AgreedPlayers) {
    for (int player : players) {
      if (player != 0 && player == agreed) return agreed;
    }
  }
  return 0;
}

// Whether a computer club may bid for the players it asks for: each of them
// would move to it (one who would not refuses it at his contract talk, once
// both clubs have agreed: a sale that fails where the seller cannot see it
// coming), and none is in a deal of the club's still open.
bool ComputerClubMayAsk(int sender, const TransferOffer& offer) {
  SquadreRow15 club;
  BaseQueryText(7);
  club.Open(AppendQueryText("%s WHERE Id=?"), sender);
  if (club.Eof()) return false;
  for (int asked : {offer.RIC1, offer.RIC2, offer.RIC3}) {
    if (asked == 0) continue;
    GiocatoriRow21 player;
    BaseQueryText(5);
    player.Open(AppendQueryText("%s WHERE IdGiocatore=?"), asked);
    if (player.Eof() || !PlayerWillMove(player.Generale, player.Flessibilita, club.Generale, club.Girone))
      return false;
    GiocatoriRow2 open;
    open.Open(std::string("SELECT COUNT(*),0 FROM Trattative WHERE Mittente=? AND ? IN (RIC1,RIC2,RIC3) AND "
                          "Progresso IN (") +
                  kOpenDealStates + ")",
              sender, asked);
    if (open.IdGiocatore > 0) return false;
  }
  return true;
}

void PostSignedElsewhere(int player) {
  TrattativeContrattiSquadreRow17 talk;
  BaseQueryText(8);
  talk.Open(AppendQueryText("%s WHERE IdGiocatore=%d AND Progresso=%d", player, int(ContractAgreed)));
  // The deal may have been carried out since the list was read.
  if (!talk.Eof()) NewsContractTalks().PostWithCode(TransferPlayerSignedElsewhere, talk);
}

}  // namespace

int OpenTransferNegotiation(int sender, TransferOffer& offer, int objective, int priority, int type) {
  if (offer.RIC1 == 0) return 0;
  RefreshAgreedPlayers();

  GiocatoriRow21 player;
  BaseQueryText(5);
  player.Open(AppendQueryText("%s WHERE IdGiocatore=?"), offer.RIC1);
  if (player.Eof()) return 0;
  const int receiver = player.Idsquadra;
  // A club cannot exchange players with itself: the bid would open a talk
  // that looks like a renewal, which no machine ever meets.
  if (receiver == sender && type != NegotiationRenewal) return 0;
  if (receiver < 1 || receiver == sender) {
    offer.RIC2 = offer.RIC3 = 0;
    offer.OFF1 = offer.OFF2 = offer.OFF3 = 0;
  }
  const int kind = type == NegotiationRenewal ? NegotiationRenewal
                   : receiver > 0             ? NegotiationExchange
                                              : NegotiationFreeAgent;
  const int senderSlot = UserSlotOfTeam(sender);
  if (senderSlot < 1 && kind != NegotiationRenewal && !ComputerClubMayAsk(sender, offer)) return 0;
  // A computer club does not open talks that a board would refuse for its
  // roles once every player had agreed terms.
  if (!BoardsKeepTheRoles(sender, receiver, offer, kind, objective)) return 0;

  const int agreed = AgreedPlayerOf(offer);
  if (agreed != 0) {
    if (senderSlot < 1) return 0;
    PostSignedElsewhere(agreed);
  }
  const bool taken = agreed != 0;

  TrattativeRow24b row;
  BaseQueryText(2);
  row.Open(AppendQueryText("%s WHERE Id<0"));  // selects no row: only for adding one
  row.AddNew();
  row.SetField("Mittente", sender);
  row.SetField("Destinatario", receiver);
  row.SetField("RIC1", offer.RIC1);
  row.SetField("RIC2", offer.RIC2);
  row.SetField("RIC3", offer.RIC3);
  row.SetField("OFF1", offer.OFF1);
  row.SetField("OFF2", offer.OFF2);
  row.SetField("OFF3", offer.OFF3);
  row.SetField("OFFSoldi", offer.OFFSoldi);
  for (const char* column : {"NEG1", "NEG2", "NEG3", "NEGSoldi"}) row.SetField(column, 0);
  row.SetField("DataInizio", g_CurrentDate);
  row.SetField("LastUpdate", g_CurrentDate);
  row.SetField("Tentativi", 1);
  row.SetField("Incontri", 0);
  row.SetField("IdObiettivo", objective);
  row.SetField("Priorita", priority);
  row.SetField("Elimina", false);
  const bool opensTalk = kind != NegotiationExchange;
  row.SetField("TipoTrattativa", kind);
  if (kind == NegotiationRenewal) {
    row.SetField("Progresso", int(taken ? TransferPlayerSignedElsewhere : TransferContractTalks));
    row.SetField("ProxUpdate", 0.0);
  } else if (receiver > 0) {
    // A manager answers a bid in the pop-up; a computer club on its meeting day.
    row.SetField("ProxUpdate", UserSlotOfTeam(receiver) > 0 ? 0.0 : NextMeetingDate(sender, receiver));
    row.SetField("Progresso", int(taken ? TransferPlayerSignedElsewhere : TransferEvaluating));
  } else {
    row.SetField("Progresso", int(taken ? TransferPlayerSignedElsewhere : TransferContractTalks));
    row.SetField("ProxUpdate", 0.0);
  }
  row.Update();
  row.RefreshRow();
  // Also for a row stored as taken: the day's purge removes both.
  if (opensTalk)
    OpenContractNegotiation(row.Id, offer.RIC1, sender, kind == NegotiationRenewal ? receiver : 0);

  if (senderSlot > 0 && kind != NegotiationRenewal) {
    for (int requested : {offer.RIC1, offer.RIC2, offer.RIC3}) {
      if (requested != 0 && !IsOnManagerShortlist(senderSlot, requested)) {
        AddToShortlist(-senderSlot, requested, kFavouriteGrade);
      }
    }
  }
  if (!taken) NewsTransferTalks().PostTalksUpdate(row, 0);
  return 1;
}

void PostTransferTalksUpdate(TrattativeRow24b& deal) { NewsTransferTalks().PostTalksUpdate(deal, 0); }

std::string IdListText(const std::vector<int>& ids) {
  std::size_t length = 1;
  while (length < ids.size()) length *= 2;
  std::string list;
  for (std::size_t k = 0; k < length; ++k) {
    if (k > 0) list += ',';
    list += std::to_string(ids.empty() ? 0 : ids[std::min(k, ids.size() - 1)]);
  }
  return list;
}
