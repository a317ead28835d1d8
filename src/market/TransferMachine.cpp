// The daily transfer machine.

#include "market/TransferMachine.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "db/QueryText.h"
#include "market/ContractTalks.h"
#include "market/TransferCompletion.h"
#include "market/TransferEvaluator.h"
#include "market/TransferTalks.h"
#include "news/NewsTransfer.h"
#include "season/SeasonGlobals.h"

namespace {

constexpr int kLapseDays = 14;  // a wait for a meeting proposal ends after this

// A computer club's answer on its evaluation or meeting day.
void AnswerOnMeetingDay(TrattativeRow24b& row, TransferEvaluator& evaluator) {
  const bool meeting = row.Progresso == TransferMeetingSet;
  const int answer = evaluator.AnswerOffer(row);
  if (answer == TransferContractTalks) {
    for (int player : {row.RIC1, row.RIC2, row.RIC3}) {
      if (player != 0) OpenContractNegotiation(row.Id, player, row.Mittente, row.Destinatario);
    }
    for (int player : {row.OFF1, row.OFF2, row.OFF3}) {
      if (player != 0) OpenContractNegotiation(row.Id, player, row.Destinatario, row.Mittente);
    }
    row.SetField("ProxUpdate", 0.0);
  } else if (answer == TransferMeetingSet || answer == TransferRefusedTooLow ||
             answer == TransferRefusedPlayers) {
    row.SetField("ProxUpdate", NextMeetingDate(row.Mittente, row.Destinatario));
  } else if (answer == TransferCoachVeto) {
    row.SetField("ProxUpdate", 0.0);
  }
  if (meeting) row.SetField("Incontri", row.Incontri + 1);
}

// The players a negotiation names, asked and offered.
int NamedPlayers(const TrattativeRow24b& row) {
  int named = 0;
  for (int player : {row.RIC1, row.RIC2, row.RIC3, row.OFF1, row.OFF2, row.OFF3}) named += player != 0;
  return named;
}

#define TalkCountRow_COLUMNS(C) C(Talks, DbInt, "Talks")
DB_RECORD(TalkCountRow)

// True when a player the deal names has no talk left (released since he
// agreed): the deal would be carried out on fewer players than it names.
bool ShortOfTalks(const TrattativeRow24b& row) {
  TalkCountRow talks;
  talks.Open("SELECT count(*) AS Talks FROM TrattativeContratti WHERE IdTrattativa=?", row.Id);
  return talks.Talks < NamedPlayers(row);
}

// What the negotiation's contract talks add up to: 90 when every player it
// names has a talk and every talk is agreed, 93/94/95 at the first refusal
// or withdrawal (or a player without a talk), else 50 or 88 by the
// meetings of the last open talk read; 0 when it has no talk at all. A
// negotiation's talks are read when it is decided: only its own step adds or
// removes them during the run.
int ReadContractTalks(const TrattativeRow24b& row) {
  TrattativeContrattiSquadreRow17 talks;
  BaseQueryText(8);
  talks.Open(AppendQueryText("%s WHERE Progresso>0 AND IdTrattativa=? ORDER By IdTrattativa"), row.Id);
  int r = 0;
  int count = 0;
  for (; !talks.Eof(); talks.MoveNext()) {
    ++count;
    if (r == TransferPlayerRefused || r == TransferSenderWithdrew || r == TransferReceiverWithdrew) continue;
    const int p = talks.Progresso;
    if (p == ContractNotInterested || p == ContractLapsed || p == ContractTermsRefused ||
        p == ContractRefusedAll || p == ContractRenewalRefused || p == ContractLostToRival) {
      r = TransferPlayerRefused;
    } else if (p == ContractWithdrawn) {
      r = talks.IDSquadra == row.Mittente ? TransferSenderWithdrew : TransferReceiverWithdrew;
    } else if (p == ContractMeetingSet || p == ContractAwaitingMeeting) {
      r = talks.Incontri <= 1 ? TransferContractTalks : TransferContractTalksLong;
    } else if (p == ContractAgreed) {
      if (r == 0) r = TransferAgreed;
    } else if (r != TransferContractTalksLong) {
      r = TransferContractTalks;
    }
  }
  // A player whose talk is gone (purged, or released) cannot sign: a deal
  // short of a talk is refused, never carried out on fewer players than it
  // names.
  const bool open = r == TransferContractTalks || r == TransferContractTalksLong || r == TransferAgreed;
  if (open && count < NamedPlayers(row)) r = TransferPlayerRefused;
  return r;
}

// A player of the deal who closed its talk for another of his talks, and
// the talk he chose (0 when it is gone).
#define LostTalkRow_COLUMNS(C)         \
  C(IdGiocatore, DbInt, "IdGiocatore") \
  C(ChosenClub, DbInt, "ChosenClub")   \
  C(ChosenCurrentClub, DbInt, "ChosenCurrentClub")
DB_RECORD(LostTalkRow)

// The news of a failed exchange (Sottogruppo 93) whose player chose the
// renewal his club offered, or another offer, over the deal's: its words say
// so, never a failure on the wages. Who wins stays the player's decision.
constexpr int kRenewedInsteadSection = 4;
constexpr int kChoseAnotherSection = 5;

// The section of the news of the failed deal: 0 when no player of it chose
// another of his talks.
int LostToAnotherTalkSection(const TrattativeRow24b& row) {
  LostTalkRow lost;
  lost.Open(
      "SELECT lost.IdGiocatore, won.IDSquadra AS ChosenClub, won.IdSquadraAttuale AS ChosenCurrentClub FROM "
      "TrattativeContratti lost LEFT JOIN TrattativeContratti won ON won.IdGiocatore=lost.IdGiocatore AND "
      "won.Progresso=? WHERE lost.IdTrattativa=? AND lost.Progresso=? ORDER BY lost.IdGiocatore",
      int(ContractAgreed), row.Id, int(ContractLostToRival));
  if (lost.Eof()) return 0;
  const bool asked =
      lost.IdGiocatore == row.RIC1 || lost.IdGiocatore == row.RIC2 || lost.IdGiocatore == row.RIC3;
  const bool renewed = lost.ChosenClub != 0 && lost.ChosenClub == lost.ChosenCurrentClub;
  return asked && renewed ? kRenewedInsteadSection : kChoseAnotherSection;
}

// A negotiation in contract talks; returns the news flag, and the section
// of a failure's news in `section` (0: its type's).
bool DecideByContractTalks(TrattativeRow24b& row, int* section) {
  int r = ReadContractTalks(row);
  // Its talks all purged or deleted: nobody is left to sign.
  const bool orphan = r == 0;
  if (orphan) r = TransferPlayerRefused;
  // Stored with the day's other columns, but for an agreement: its checks
  // read it from the table.
  row.SetField("Progresso", r);
  // A deal that ends ends its talks still open. A manager ends one at the
  // desk (he withdraws, or his last meeting fails) before the day's contract
  // talks run: left open, they would meet, and agree, for a deal that is off.
  if (r == TransferPlayerRefused || r == TransferSenderWithdrew || r == TransferReceiverWithdrew)
    CloseOpenTalksOfNegotiation(row.Id);
  switch (r) {
    case TransferPlayerRefused:
      row.SetField("ProxUpdate", 0.0);
      if (orphan || row.TipoTrattativa != NegotiationExchange) return false;
      *section = LostToAnotherTalkSection(row);
      return true;
    case TransferAgreed:
      row.Update();
      row.RefreshRow();
      return CheckTransferSide(row, false);
    case TransferSenderWithdrew:
    case TransferReceiverWithdrew:
      return true;
    default:
      return false;
  }
}

void AdvanceRow(TrattativeRow24b& row, TransferEvaluator& evaluator) {
  // A deal made official at the desk is carried out on the day its news
  // gave, the next: its talks, all agreed, bring it up today too.
  if (row.Progresso == TransferOfficial && row.ProxUpdate > std::floor(g_CurrentDate)) return;
  bool news = true;
  int section = 0;
  switch (row.Progresso) {
    case TransferEvaluating:
    case TransferMeetingSet:
      AnswerOnMeetingDay(row, evaluator);
      break;
    case TransferAwaitingMeeting:
      if (g_CurrentDate - row.LastUpdate >= kLapseDays) row.SetField("Progresso", int(TransferLapsed));
      break;
    case TransferContractTalks:
    case TransferContractTalksLong:
      news = DecideByContractTalks(row, &section);
      break;
    case TransferAgreed:
      CheckTransferSide(row, false);
      news = false;
      break;
    case TransferAuthorised:
      news = CheckTransferSide(row, false);
      break;
    case TransferOfficial:
      if (DealPlayerMovedSinceTalks(row.Id)) {
        row.SetField("Progresso", int(TransferPlayerSignedElsewhere));
        row.SetField("ProxUpdate", 0.0);
        break;
      }
      if (ShortOfTalks(row)) {
        row.SetField("Progresso", int(TransferPlayerRefused));
        row.SetField("ProxUpdate", 0.0);
        news = row.TipoTrattativa == NegotiationExchange;
        break;
      }
      if (!SquadsStillTakeTheDeal(row)) {
        news = false;  // the veto was announced
        break;
      }
      // Dated today before the players move: a club lets go nobody the
      // deal brought it today.
      row.SetField("Progresso", int(TransferCompleted));
      row.SetField("ProxUpdate", 0.0);
      row.SetField("LastUpdate", g_CurrentDate);
      row.Update();
      row.RefreshRow();
      MoveTransferredPlayers(row);
      news = row.TipoTrattativa != NegotiationRenewal;
      break;
    default:
      news = false;
      break;
  }
  row.SetField("LastUpdate", g_CurrentDate);
  row.Update();
  if (news) {
    row.RefreshRow();
    NewsTransferTalks().PostTalksUpdate(row, section);
  }
}

#define DueNegotiationRow_COLUMNS(C) C(Id, DbInt, "Id")
DB_RECORD(DueNegotiationRow)

void AddIds(DueNegotiationRow& due, std::set<int>& ids) {
  for (; !due.Eof(); due.MoveNext()) ids.insert(due.Id);
}

// The ids of the negotiations due today: a wait for a meeting proposal that
// ends today, a meeting or evaluation day reached, a talk moved today, or
// talks that are all agreed. They are chosen first, by one plain question
// each, so that the negotiations' own query reads no other table: a
// negotiation written by the machine leaves the others as they were read.
std::vector<int> NegotiationsDueToday() {
  // The dates go in bound, as whole days like the date texts they stand for.
  const double today = std::floor(g_CurrentDate);
  const double lapse = std::floor(g_CurrentDate - kLapseDays);
  std::set<int> ids;
  DueNegotiationRow due;
  due.Open("SELECT Id FROM Trattative WHERE Progresso=3 AND LastUpdate=?", lapse);
  AddIds(due, ids);
  due.Open("SELECT Id FROM Trattative WHERE ProxUpdate<=? AND ProxUpdate>#01/01/1900#", today);
  AddIds(due, ids);
  due.Open(
      "SELECT IdTrattativa FROM TrattativeContratti GROUP BY IdTrattativa HAVING MAX(LastUpdate=?)=1 OR "
      "MIN(Progresso=100)=1",
      today);
  AddIds(due, ids);
  return {ids.begin(), ids.end()};
}

}  // namespace

void AdvanceTransferNegotiations(TrattativeRow24b* rows) {
  TrattativeRow24b due;
  if (rows == nullptr) {
    const std::vector<int> ids = NegotiationsDueToday();
    if (!ids.empty()) {
      std::string sql = BaseQueryText(2);
      sql += " WHERE Id IN (" + IdListText(ids) + ") ORDER BY Id";
      due.Open(sql);
      rows = &due;
    }
  }
  if (rows != nullptr && !rows->Eof()) {
    TransferEvaluator evaluator;
    for (; !rows->Eof(); rows->MoveNext()) AdvanceRow(*rows, evaluator);
  }
  CancelCompetingNegotiations(nullptr);
}
