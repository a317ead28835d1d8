#pragma once
// The yearly ageing of every player: once a season, at the 1 July rollover.

// Moves the fourteen skills of every player (free agents included, highest
// IdGiocatore first) by his age band, potential and role, keeps them within
// 57..87, cuts the potential and rates him again.
void DevelopPlayers();
