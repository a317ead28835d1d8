// The negotiation pop-up is not built yet: a request shows its picture zooming
// in and closes it again at once. The pop-up's own source replaces this file.
#include "market/NegotiationPopup.h"
#include "shell/FrameRequests.h"

void BuildNegotiationPopup() { g_PopupPhase = OverlayPhaseClose; }
