#pragma once
// The contract face of the negotiation pop-up: the manager and a player's
// agent at the table over the terms of one contract talk.

#include <memory>

#include "db/RecordsMarket.h"
#include "market/ContractEvaluator.h"

extern std::unique_ptr<ContractEvaluator> g_PopupContractEvaluator;
extern TrattativeContrattiSquadreRow17 g_PopupContractRow;

// Builds the face into the pop-up layer for player g_PopupSubject and talk
// g_InboxNegotiationId of the current manager's club.
void BuildContractPopup();
// Whether a reply of the evaluator ends the talk.
bool ContractReplyEndsTalk(int reply);
// The word of a requested squad place 1..6; empty otherwise.
const char* RequestedStatusWord(int status);
