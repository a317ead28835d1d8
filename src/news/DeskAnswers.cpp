// The desk's answers to a concluded transfer, a coaching offer and the
// board's renewal offer: each calls the market or the career code, then
// marks the message answered.

#include "club/ManagerCareer.h"
#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "market/TransferCompletion.h"
#include "news/Desk.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/MessageIds.h"

namespace {

constexpr int kTransferBaseQuery = 2;  // the Trattative row of a deal

void SettleSelectedTransfer(bool officialise) {
  TrattativeRow24b deal;
  BaseQueryText(kTransferBaseQuery);
  deal.Open(AppendQueryText("%s WHERE Id = %i", g_SelectedSubject));
  if (!deal.Eof()) OfficialiseOrCancelTransfer(deal, officialise);
}

void Answered() {
  g_MarkNewsAnswered = 1;
  MarkMessageAnswered();
}

}  // namespace

void OnOfficialiseTransfer() {
  SettleSelectedTransfer(true);
  Answered();
}

void OnCancelTransferClicked() {
  g_MessageCallback = OnCancelTransferConfirmed;
  g_MessageId = MsgCancelNegotiation;
}

void OnCancelTransferConfirmed() {
  SettleSelectedTransfer(false);
  Answered();
}

void OnAcceptJobOffer() {
  AnswerJobOffer(g_SelectedSubject, true);
  Answered();
  ShowDeskHeader(g_CurrentManager);  // the manager's club has changed
}

void OnRefuseJobOffer() {
  AnswerJobOffer(g_SelectedSubject, false);
  Answered();
}

void OnAcceptBoardRenewal() {
  AnswerBoardRenewal(g_CurrentManager, true);
  Answered();
}

void OnRefuseBoardRenewal() {
  AnswerBoardRenewal(g_CurrentManager, false);
  Answered();
}
