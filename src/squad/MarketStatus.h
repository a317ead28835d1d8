#pragma once
// Whether a club would sell a player (Giocatori.Mercato) and the periodic
// review that sets it together with his place in the squad.

enum MarketAvailability {
  MarketNotForSale = 1,    // "Incedibile"
  MarketBigOfferOnly = 2,  // "Cedibile per grossa offerta"
  MarketNegotiable = 3,    // "Se ne può parlare..."
  MarketForSale = 4,       // "Cedibile"
};

// Reviews every club player whose review day (ProxUpdate) is today or not
// set: Mercato, Status and OldStatus from his age, starter place and
// potential, and the next review 80 to 129 days ahead. Free agents are left
// alone. Run once a day.
void UpdateMarketStatus();

// Clears every player's review day, so that the next daily review takes
// them all.
void ResetPlayerUpdateDates();
