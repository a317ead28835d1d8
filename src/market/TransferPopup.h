#pragma once
// The club face of the negotiation pop-up: a bid for a player of another
// club (variant 0), the answer to a bid received (1) and a transfer meeting
// (2, or 3 when the manager's club is the one asked for players).

#include <memory>

#include "db/RecordsMarket.h"
#include "market/TransferEvaluator.h"
#include "market/TransferOffer.h"

constexpr int kPopupSquadIds = 50;  // one id per combo box item

extern std::unique_ptr<TransferEvaluator> g_PopupTransferEvaluator;
extern TrattativeRow24b g_PopupNegotiationRow;
extern int g_PopupOfferedIds[kPopupSquadIds];
extern int g_PopupRequestedIds[kPopupSquadIds];

void BuildTransferPopup();
// Moves the players of each side up over empty slots: a lone player in the
// third slot becomes the first.
void CloseOfferGaps(TransferOffer& offer);
// The money limit of a bid: the available budget in whole tens of thousands
// (0 below 10,000 or for a negative budget), as spinner steps.
int BidMoneySteps(int availableBudget);
// The Progresso a refusal writes: 7 coach's veto, 5 too little money,
// 6 unwanted players, for the buttons' values 1, 2 and 3.
int RefusalProgress(int value);
