#pragma once
// Where the team choice hands over to the steps that follow it.

// After the managers' clubs are confirmed: the rows of the steps between,
// then the friendlies (screen 8) are requested.
void ContinueAfterTeamChoice();
// The rows those steps leave, in one transaction: a sponsor signed for each
// manager whose club needs one, the Coppa Europa and Super Lega groups drawn.
void WritePendingStepRows();
// A manager's club needs a sponsor of its own: Id above 18, or 5 or 15.
bool ClubNeedsSponsor(int club);
