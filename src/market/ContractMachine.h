#pragma once
// The daily contract machine: players answer whether they will talk, the
// due meetings are held with the computer clubs' offers, talks waiting for a
// manager lapse, and a player whose talks are all answered chooses a club.

void AdvanceContractNegotiations();
