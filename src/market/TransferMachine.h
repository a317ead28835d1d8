#pragma once
// The daily transfer machine: computer clubs answer offers and meet, lapsed
// waits end, finished contract talks decide their negotiation, agreed deals
// pass the boards and official deals are carried out.

#include "db/RecordsMarket.h"

// Moves on every negotiation due today (rows null: the clubs' daily run), or
// the negotiations of `rows` from its current row on (a manager's contract
// meeting has just changed one of their talks). Either way the deals made
// official today then cancel the negotiations competing with them.
void AdvanceTransferNegotiations(TrattativeRow24b* rows = nullptr);
