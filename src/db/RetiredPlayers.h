#pragma once
// A retired player's row of `Giocatori` becomes a newcomer's; his seasons'
// statistics and his honours pass to an id of his own, with his name, role
// and nation in `Ritirati`. Those ids lie in a band of their own, above
// every player's and below the 2^30 of the game's ids. Each rollover's
// retired players take a block of them after the last record, no wider than
// the highest player's id (3,318 in the generated world): the band holds
// far more rollovers than the seasons a game can reach.

inline constexpr int kFirstRetiredPlayerId = 1 << 29;
