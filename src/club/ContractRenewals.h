#pragma once
// The computer clubs' decisions on the contracts that end on the coming
// 1 July, taken between February and May, and the escape clauses used.

// decisionDates true (1 February): every player whose contract ends by 1 July
// gets his decision day. False (each day of February to May): the players
// whose decision day is tomorrow, or on 31 May everyone still undecided.
void RunContractRenewals(bool decisionDates);
