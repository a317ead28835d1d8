#pragma once

// The negotiation pop-up in layer 6: player contract talks or the club transfer
// pop-up. Reads g_PopupIsPlayer, g_PopupTeamVariant and g_PopupSubject; its
// buttons end it by setting g_PopupPhase to 3.
void BuildNegotiationPopup();

// Buttons of the pop-up layer shared by the faces: the close button of
// either face, the walk-away of a meeting (contract or club), and the
// coach's veto that turns a bid received down.
constexpr int kPopupCloseButton = 1;
constexpr int kPopupAbandonButton = 3;
constexpr int kPopupVetoButton = 4;
// Button 1 of either face: ends the pop-up and marks the desk's message
// answered when the face asked for it.
void OnPopupCloseClicked();
