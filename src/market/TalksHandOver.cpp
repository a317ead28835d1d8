// A club whose manager has left it: its open negotiations pass to the club.

#include "market/TalksHandOver.h"

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "market/ContractTalks.h"
#include "market/TransferTalks.h"
#include "season/SeasonGlobals.h"

namespace {

// The bids received that waited for his answer (no meeting day set), and the
// deals whose club waited for him to ask for another meeting: the clubs meet
// on the next meeting day, where the club he left answers as any computer club.
void MeetOnTheBidsHeLeft(int club) {
  TrattativeRow24b deals;
  BaseQueryText(2);
  deals.Open(AppendQueryText("%s WHERE (Progresso=? AND Destinatario=? AND ProxUpdate=0) OR "
                             "(Progresso=? AND (Mittente=? OR Destinatario=?))"),
             int(TransferEvaluating), club, int(TransferAwaitingMeeting), club, club);
  for (; !deals.Eof(); deals.MoveNext()) {
    if (deals.Progresso == TransferAwaitingMeeting) {
      deals.SetField("Progresso", int(TransferMeetingSet));
      deals.SetField("LastUpdate", g_CurrentDate);
    }
    deals.SetField("ProxUpdate", NextMeetingDate(deals.Mittente, deals.Destinatario));
    deals.Update();
  }
}

// His renewals still under talks: the talk and its negotiation are withdrawn
// (the day's purge removes both).
void WithdrawHisRenewals(int club) {
  DbExecute(
      "UPDATE Trattative SET Progresso=?, ProxUpdate=0, LastUpdate=? WHERE TipoTrattativa=? AND Mittente=? "
      "AND Id IN (SELECT IdTrattativa FROM TrattativeContratti WHERE IDSquadra=? AND IdSquadraAttuale=? AND "
      "Progresso IN (?,?))",
      int(TransferSenderWithdrew), g_CurrentDate, int(NegotiationRenewal), club, club, club,
      int(ContractMeetingSet), int(ContractAwaitingMeeting));
  DbExecute(
      "UPDATE TrattativeContratti SET Progresso=?, ProxUpdate=0, LastUpdate=? WHERE IDSquadra=? AND "
      "IdSquadraAttuale=? AND Progresso IN (?,?)",
      int(ContractWithdrawn), g_CurrentDate, club, club, int(ContractMeetingSet),
      int(ContractAwaitingMeeting));
}

// The players who waited for him to propose a meeting meet the club on the
// next meeting day, as a computer club's talks do.
void MeetThePlayersHeLeftWaiting(int club) {
  TrattativeContrattiSquadreRow17 talks;
  BaseQueryText(8);
  talks.Open(AppendQueryText("%s WHERE TrattativeContratti.Progresso=? AND IDSquadra=?"),
             int(ContractAwaitingMeeting), club);
  for (; !talks.Eof(); talks.MoveNext()) {
    talks.SetField("Progresso", int(ContractMeetingSet));
    talks.SetField("LastUpdate", g_CurrentDate);
    talks.SetField("ProxUpdate", NextMeetingDate(talks.IDSquadra, talks.IdSquadraAttuale));
    talks.Update();
  }
}

}  // namespace

void HandTalksToComputerClub(int club) {
  if (club <= 0) return;
  MeetOnTheBidsHeLeft(club);
  WithdrawHisRenewals(club);
  MeetThePlayersHeLeftWaiting(club);
}
