#pragma once
// The facts kept in memory for the current game day (agreed players,
// favourites, the wages' scale, the previous board meeting's band, the
// rumours' club table, the qualification cache) are dropped when a new
// career starts or a game is loaded, so that nothing of the previous game
// survives.
void ResetDayCaches();
