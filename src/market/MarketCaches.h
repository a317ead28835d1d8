#pragma once
// The market's day caches: facts read from the database at most once per
// game day and never written back.

// Empties the agreed players, the managers' favourites, their deal budgets
// and the wages' scale, so that the next question reads the tables again.
// Called at the start of a career and when a game is loaded.
void ResetMarketDayCaches();
