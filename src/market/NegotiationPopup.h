#pragma once

// The negotiation pop-up in layer 6: player contract talks or the club transfer
// pop-up. Reads g_PopupIsPlayer, g_PopupTeamVariant and g_PopupSubject; its
// buttons end it by setting g_PopupPhase to 3.
void BuildNegotiationPopup();
