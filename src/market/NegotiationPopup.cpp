// The negotiation pop-up's common part: which face a request asks for, and
// the close button that both faces share.
#include "market/NegotiationPopup.h"

#include "market/ContractPopup.h"
#include "market/TransferPopup.h"
#include "news/Desk.h"
#include "shell/FrameRequests.h"

void BuildNegotiationPopup() {
  // The contract face and the club meetings of variants 2 and 3 always
  // answer an inbox message.
  g_MarkNewsAnswered = g_PopupIsPlayer == 1 || g_PopupTeamVariant > 1;
  if (g_PopupIsPlayer == 1) {
    BuildContractPopup();
    return;
  }
  if (g_PopupIsPlayer == 0) {
    BuildTransferPopup();
    return;
  }
  // A kind without a face closes again at once.
  g_PopupPhase = OverlayPhaseClose;
}

void OnPopupCloseClicked() {
  g_PopupPhase = OverlayPhaseClose;
  MarkMessageAnswered();
}
